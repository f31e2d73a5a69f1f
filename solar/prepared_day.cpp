// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solar/prepared_day.h"

#include "solar/solar_state.h"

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

} // namespace

TPlaceAngles PlaceAngles(long double tilt, long double latitude)
{
    return {std::sin(tilt), std::cos(tilt), std::sin(latitude), std::cos(latitude)};
}

TPreparedDay PrepareDay(const TPlaceAngles& place, std::int32_t dayNumber)
{
    TPreparedDay day{};
    day.ReducedDay = Wrapping(std::int64_t{dayNumber} - 82);
    day.Q = static_cast<Ext>(Wrapping(std::int64_t{2} * day.ReducedDay)) * PiApprox / 365;
    day.SinTilt = place.SinTilt;
    day.CosTilt = place.CosTilt;
    day.SinLatitude = place.SinLatitude;
    day.CosLatitude = place.CosLatitude;
    day.SinQ = std::sin(day.Q);
    day.CosQ = std::cos(day.Q);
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
