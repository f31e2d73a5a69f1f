// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/accuracy/angles.h"
#include "tools/accuracy/comparison.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

namespace orvelis::accuracy {

// One kind of difference as a day's comparison gives it: the day's largest and where it falls, in hours of
// solar time (for a sunrise or sunset, the model's); none where the day has none.
using TReading = std::optional<TExtreme> (*)(const TDayComparison&);

// An angle's largest; none on a day on which no sample counted, which leaves it at exactly zero.
template <TExtreme TDayComparison::*Measure> std::optional<TExtreme> Angle(const TDayComparison& comparison)
{
    const TExtreme& extreme = comparison.*Measure;
    return extreme.Difference == 0 ? std::nullopt : std::optional(extreme);
}

// The model's sunrise or sunset minus the real Sun's by one horizon, minutes the short way round the clock;
// none unless both rise and set, or where the model's span holds no sunset after its sunrise.
template <TDayTimes TDayComparison::*Real, double TDayTimes::*Time>
std::optional<TExtreme> ClockShift(const TDayComparison& comparison)
{
    const TDayTimes& model = comparison.Model;
    const TDayTimes& real = comparison.*Real;
    if (model.Kind != TDayKind::RisesAndSets || real.Kind != TDayKind::RisesAndSets ||
        std::isnan(model.*Time)) {
        return std::nullopt;
    }
    return TExtreme{ClockDifference(model.*Time, real.*Time), model.*Time};
}

// The model's day length minus the real one by one horizon, minutes; none unless both rise and set.
template <TDayTimes TDayComparison::*Real>
std::optional<TExtreme> DayLengthShift(const TDayComparison& comparison)
{
    const TDayTimes& model = comparison.Model;
    const TDayTimes& real = comparison.*Real;
    if (model.Kind != TDayKind::RisesAndSets || real.Kind != TDayKind::RisesAndSets) {
        return std::nullopt;
    }
    return TExtreme{(model.DayLength - real.DayLength) * 60, model.Sunrise};
}

struct TDifferenceKind
{
    std::string_view Heading; // a table's column
    TReading Read;
    int Decimals; // as the tables show it
    bool HasSign; // model minus real; an angle on the sky has none
    bool HasTime; // a day's largest over its samples falls at a solar time
};

inline constexpr TDifferenceKind SkyAngle{"on the sky (°)", Angle<&TDayComparison::Separation>, 2, false,
                                          true};
inline constexpr TDifferenceKind AltitudeShift{"Δ altitude (°)", Angle<&TDayComparison::Altitude>, 2, true,
                                               true};
inline constexpr TDifferenceKind AzimuthShift{"Δ azimuth (°)", Angle<&TDayComparison::Azimuth>, 2, true,
                                              true};
inline constexpr TDifferenceKind AzimuthUpShift{"Δ azimuth, Suns up (°)", Angle<&TDayComparison::AzimuthUp>,
                                                2, true, true};
inline constexpr TDifferenceKind BranchJump{"branch jump, Sun up (°)", Angle<&TDayComparison::Branch>, 2,
                                            true, true};
inline constexpr TDifferenceKind SunriseShift{
    "sunrise Δ (min)", ClockShift<&TDayComparison::Geometric, &TDayTimes::Sunrise>, 1, true, false};
inline constexpr TDifferenceKind SunsetShift{
    "sunset Δ (min)", ClockShift<&TDayComparison::Geometric, &TDayTimes::Sunset>, 1, true, false};
inline constexpr TDifferenceKind DayLengthDifference{
    "day length Δ (min)", DayLengthShift<&TDayComparison::Geometric>, 1, true, false};
inline constexpr TDifferenceKind AlmanacSunriseShift{
    "sunrise Δ, -0.8333°", ClockShift<&TDayComparison::Almanac, &TDayTimes::Sunrise>, 1, true, false};
inline constexpr TDifferenceKind AlmanacSunsetShift{
    "sunset Δ, -0.8333°", ClockShift<&TDayComparison::Almanac, &TDayTimes::Sunset>, 1, true, false};
inline constexpr TDifferenceKind AlmanacDayLengthDifference{
    "day length Δ, -0.8333°", DayLengthShift<&TDayComparison::Almanac>, 1, true, false};

// The kinds of the tables: where the Sun stands, then when it rises and sets.
inline constexpr std::array<TDifferenceKind, 5> SkyKinds{SkyAngle, AltitudeShift, AzimuthShift,
                                                         AzimuthUpShift, BranchJump};
inline constexpr std::array<TDifferenceKind, 6> TimeKinds{SunriseShift,        SunsetShift,
                                                          DayLengthDifference, AlmanacSunriseShift,
                                                          AlmanacSunsetShift,  AlmanacDayLengthDifference};

} // namespace orvelis::accuracy
