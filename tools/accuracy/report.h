// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>

namespace orvelis::accuracy {

// The first and last year the comparison is made for: the precession added to libnova's Sun and its
// Gregorian dates hold well within them.
inline constexpr int FirstYear = 1900;
inline constexpr int LastYear = 2100;

// The whole comparison of the model at the Earth's tilt with the real Sun of the year, as Markdown: the
// largest differences, where they come from date by date, a table for each site, the defaults on the noted
// dates and what the corrections to libnova change.
void PrintReport(std::ostream& out, int year);

} // namespace orvelis::accuracy
