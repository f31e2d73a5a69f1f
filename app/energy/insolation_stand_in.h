// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/calendar.h"

#include <cstddef>
#include <vector>

// A stand-in for the core's daily insolation while the view is built; it goes when the core has its own.
namespace solar {

inline constexpr double SolarConstant = 1361; // W/m²
inline constexpr int MapSouth = -90;
inline constexpr int MapNorth = 90;
inline constexpr int MapLatitudes = MapNorth - MapSouth + 1;

// The daily mean insolation on a level surface at the top of the atmosphere, W/m², on a day 1..365.
double DailyInsolation(long double tilt, long double latitude, std::int32_t dayNumber);
// DaysInYear values, 1 January first.
std::vector<double> YearInsolation(long double tilt, long double latitude);

// The year of every whole latitude from -90 to 90 degrees.
struct TInsolationMap
{
    std::vector<double> Values; // MapLatitudes rows of DaysInYear, the South Pole first

    double At(int latitudeDegrees, std::int32_t dayNumber) const
    {
        return Values[static_cast<std::size_t>(latitudeDegrees - MapSouth) * DaysInYear +
                      static_cast<std::size_t>(dayNumber - 1)];
    }
};
TInsolationMap InsolationMap(long double tilt);

} // namespace solar
