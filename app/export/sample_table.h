// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/day/plotted_day.h"
#include "app/export/table.h"

#include <vector>

namespace orvelis {

class TRegionalFormat;

// The runs' samples as one table: the time "Время, ч" with one decimal, then the plotted day's "Высота, град"
// and "Азимут, град" with four, then each pin's two, headed "Высота, град (<name>)" and "Азимут, град
// (<name>)". A sample's time is its nominal time, the multiple of 0.2 h nearest the sampler's running clock
// (0.8, not 0.7999999999999999), so that a lookup of 12 finds the noon row.
std::vector<TTableColumn> SampleTable(const TDayRuns& runs);

// The sample's nominal time in hours.
double NominalTime(const solar::TPathSample& sample);

// The samples' table as the data writers give it out, the plotted day's inputs (tilt, latitude, day and
// month) as its inputs line, in label and value cells.
TTable DayTable(const TDayRuns& runs, const TRegionalFormat& format);

} // namespace orvelis
