// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solar/prepared_day.h"

#include "solar/calendar.h"
#include "solar/solar_state.h"

#include <array>
#include <cmath>

namespace solar {
namespace {

using Ext = long double;

// The model's day arithmetic is 32-bit and wraps without an overflow check.
std::int32_t Wrapping(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

Ext Squared(Ext x)
{
    return x * x;
}

// The orbit angle of the reduced day: 2 * ReducedDay, wrapping, * 3.1416 / 365.
Ext OrbitAngle(std::int32_t reducedDay)
{
    return static_cast<Ext>(Wrapping(std::int64_t{2} * reducedDay)) * PiApprox / 365;
}

struct TOrbitSines
{
    Ext Sin, Cos;
};

// The sine and cosine of the orbit angle, the costliest part of a day's preparation: taken once for each day
// of the year, which every place shares, and afresh for a day beyond it.
TOrbitSines OrbitSines(std::int32_t dayNumber, Ext q)
{
    static const std::array<TOrbitSines, DaysInYear> year = [] {
        std::array<TOrbitSines, DaysInYear> sines{};
        for (std::int32_t d = 1; d <= DaysInYear; ++d) {
            const Ext angle = OrbitAngle(d - 82);
            sines[static_cast<std::size_t>(d - 1)] = {std::sin(angle), std::cos(angle)};
        }
        return sines;
    }();
    if (dayNumber >= 1 && dayNumber <= DaysInYear) {
        return year[static_cast<std::size_t>(dayNumber - 1)];
    }
    return {std::sin(q), std::cos(q)};
}

} // namespace

TPlaceAngles PlaceAngles(long double tilt, long double latitude)
{
    return {std::sin(tilt), std::cos(tilt), std::sin(latitude), std::cos(latitude)};
}

TPreparedDay PrepareDay(const TPlaceAngles& place, std::int32_t dayNumber)
{
    TPreparedDay day{};
    day.ReducedDay = Wrapping(std::int64_t{dayNumber} - 82);
    day.Q = OrbitAngle(day.ReducedDay);
    day.SinTilt = place.SinTilt;
    day.CosTilt = place.CosTilt;
    day.SinLatitude = place.SinLatitude;
    day.CosLatitude = place.CosLatitude;
    const TOrbitSines sines = OrbitSines(dayNumber, day.Q);
    day.SinQ = sines.Sin;
    day.CosQ = sines.Cos;
    day.Px = static_cast<double>(day.CosQ);
    day.Py = static_cast<double>(day.SinQ * day.CosTilt);
    day.Pz = static_cast<double>(-day.SinTilt * day.SinQ);
    day.Zz = static_cast<double>(day.SinLatitude);
    day.OrbitLength = std::sqrt(Squared(day.Px) + Squared(day.Py) + Squared(day.Pz));
    // 82 days come off twice; the 5.4 h all but cancel the second 82 (82 / 365 * 24 = 5.39 h).
    day.Offset =
        static_cast<double>(static_cast<Ext>(Wrapping(std::int64_t{day.ReducedDay} - 82)) / 365 * 24 + 5.4L);
    return day;
}

TPreparedDay PrepareDay(const TDayInputs& inputs)
{
    return PrepareDay(PlaceAngles(inputs.Tilt, inputs.Latitude), inputs.DayNumber);
}

} // namespace solar
