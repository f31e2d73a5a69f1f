// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace orvelis::chart {

// The smallest and largest value an axis shows, in the units of the values plotted against it.
struct TAxisSpan
{
    double Min = 0;
    double Max = 0;

    bool operator==(const TAxisSpan&) const = default;
};

} // namespace orvelis::chart
