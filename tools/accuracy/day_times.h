#pragma once

namespace orvelis::accuracy {

enum class TDayKind
{
    RisesAndSets,
    PolarDay,
    PolarNight
};

// Sunrise and sunset of one day, in hours of apparent solar time at longitude 0 (0 to 24); they are
// meaningful only when the Sun rises and sets.
struct TDayTimes
{
    TDayKind Kind = TDayKind::PolarNight;
    double Sunrise = 0;
    double Sunset = 0;

    double DayLength() const { return Sunset - Sunrise; }
};

} // namespace orvelis::accuracy
