// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/export/table.h"
#include "app/year/sun_paths.h"
#include "solar/year_events.h"

#include <vector>

namespace orvelis {

class TRegionalFormat;
struct TYearComparison;

// The year at the place `place` (its tilt and latitude are the table's inputs): one row a day, 1 January
// first: the date, the day number, the first rising and the first setting crossing in hours of solar time,
// in whichever order they come, the time above the horizon in hours, the highest altitude and its time, the
// lowest altitude, and the polar state; a crossing that does not come that day is an empty cell. With a
// comparison, the same columns of the other tilt's day follow, their headers naming its tilt, and its tilt
// is one more input.
TTable YearTable(const std::vector<solar::TYearDay>& year, const solar::TDayInputs& place,
                 const TRegionalFormat& format, const TYearComparison* comparison);

// The diagram's paths at the place: one row a sample, path by path: the date, the day number, the time in
// hours, the altitude and the azimuth; a value that failed is an empty cell.
TTable PathTable(const std::vector<TSunPath>& paths, const solar::TDayInputs& place,
                 const TRegionalFormat& format);

} // namespace orvelis
