// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

namespace orvelis::chart {

enum class TLeftDrag
{
    Click,
    ZoomIn,
    FullView
};

// What a left-button drag from `from` to `to` (pixels, y down) asks of a chart: a drag over more than 16
// pixels in both directions zooms in when it goes right and down and restores the full view when it goes
// any other way; anything shorter is a click.
TLeftDrag ClassifyLeftDrag(QPoint from, QPoint to);

} // namespace orvelis::chart
