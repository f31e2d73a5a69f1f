#include "tools/accuracy/real_day_times.h"

#include <libnova/rise_set.h>

#include <algorithm>

namespace orvelis::accuracy {
namespace {

constexpr double HalfHour = 1.0 / 48; // days

// Where in [from, to] the Sun's altitude passes horizon; the guess when it does not pass there.
double Crossing(TEquatorialSource sun, double latitude, double horizon, double from, double to, double guess)
{
    const auto above = [&](double julianDay) { return SunAt(sun, julianDay, latitude).Altitude > horizon; };
    const bool aboveAtStart = above(from);
    if (aboveAtStart == above(to)) {
        return guess;
    }
    // 30 halvings bring an hour's bracket below a millisecond.
    for (int step = 0; step < 30; ++step) {
        const double middle = (from + to) / 2;
        (above(middle) == aboveAtStart ? from : to) = middle;
    }
    return (from + to) / 2;
}

} // namespace

std::optional<ln_rst_time> LibraryRiseAndSet(TEquatorialSource sun, const TCalendarDate& date,
                                             double latitude, double horizon, TDayKind& kind)
{
    ln_lnlat_posn observer{0, latitude};
    ln_rst_time times{};
    // 1: above the horizon all day, -1: below it all day.
    const int outcome = ln_get_body_rst_horizon(MidnightJulianDay(date), &observer, sun, horizon, &times);
    kind = outcome == 1 ? TDayKind::PolarDay : outcome == -1 ? TDayKind::PolarNight : TDayKind::RisesAndSets;
    return outcome == 0 ? std::optional(times) : std::nullopt;
}

TDayTimes RealDayTimes(TEquatorialSource sun, const TCalendarDate& date, double latitude, double horizon)
{
    TDayKind kind = TDayKind::RisesAndSets;
    const std::optional<ln_rst_time> search = LibraryRiseAndSet(sun, date, latitude, horizon, kind);
    if (!search) {
        return {kind};
    }
    // The rise is looked for before the transit, the set after it.
    const double noon = JulianDayOfSolarTime(sun, date, 12);
    const double rise = Crossing(sun, latitude, horizon, search->rise - HalfHour,
                                 std::min(search->rise + HalfHour, noon), search->rise);
    const double set = Crossing(sun, latitude, horizon, std::max(search->set - HalfHour, noon),
                                search->set + HalfHour, search->set);
    // The day length in hours of apparent solar time, the model's clock as it is read here.
    const double sunrise = SolarTime(sun, rise);
    const double sunset = SolarTime(sun, set);
    return {TDayKind::RisesAndSets, sunrise, sunset, sunset - sunrise};
}

} // namespace orvelis::accuracy
