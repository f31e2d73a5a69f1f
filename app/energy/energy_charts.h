// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace orvelis {

class TLatitudeChart;
class TMonthChart;

// A year of daily values with the name its legend gives it.
struct TNamedYear
{
    std::vector<double> Values; // W/m², 1 January first
    QString Name;
};

// The place's year: its daily insolation, the equator's for comparison and, when compared, the place's at
// the other tilt; the noted dates and the plotted day marked.
void ShowPlaceYear(TMonthChart& chart, const std::vector<TNamedYear>& years, std::int32_t plottedDay);

// The yearly mean by latitude, -90 to 90 by one degree, of the tilt and, when compared, of the other; the
// plotted latitude marked.
void ShowLatitudeMeans(TLatitudeChart& chart, const std::vector<TNamedYear>& means, double plottedLatitude);

} // namespace orvelis
