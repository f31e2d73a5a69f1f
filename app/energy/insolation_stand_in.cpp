// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/energy/insolation_stand_in.h"

#include "solar/prepared_day.h"
#include "solar/solar_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace solar {

// The Sun's sine of height over the day is taken as mean + swing·cos(hour angle), and the result
// is the solar constant times its average over the whole day, counting only the part above the
// horizon; setting is the hour angle of sunset, 0 to π.
double DailyInsolation(long double tilt, long double latitude, std::int32_t dayNumber)
{
    const TPreparedDay day = PrepareDay({tilt, latitude, dayNumber});
    const double orbit = static_cast<double>(day.OrbitLength);
    const double mean = -day.Pz * static_cast<double>(day.SinLatitude) / orbit;
    const double swing = std::hypot(day.Px, day.Py) * static_cast<double>(day.CosLatitude) / orbit;
    // If -mean/swing is above 1, the Sun never rises: setting is 0 and the day gives 0. Below -1
    // it never sets: setting is π and the day gives SolarConstant·mean. A zero swing picks one of
    // the two by the sign of mean.
    const double setting =
        std::acos(std::clamp(swing > 0 ? -mean / swing : (mean > 0 ? -1.0 : 1.0), -1.0, 1.0));
    return SolarConstant / std::numbers::pi * (mean * setting + swing * std::sin(setting));
}

std::vector<double> YearInsolation(long double tilt, long double latitude)
{
    std::vector<double> year;
    for (std::int32_t day = 1; day <= DaysInYear; ++day) {
        year.push_back(DailyInsolation(tilt, latitude, day));
    }
    return year;
}

TInsolationMap InsolationMap(long double tilt)
{
    TInsolationMap map;
    for (int latitude = MapSouth; latitude <= MapNorth; ++latitude) {
        // Degrees become radians, and the rows go from south to north, the order in which
        // TInsolationMap::At finds them.
        const std::vector<double> year = YearInsolation(tilt, latitude * PiApprox / 180);
        map.Values.insert(map.Values.end(), year.begin(), year.end());
    }
    return map;
}

} // namespace solar
