// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solar/day_events.h"

#include "solar/altitude_steps.h"
#include "solar/solar_path.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace solar {
namespace {

using Ext = long double;

// The clock's angle runs at 3.1416 per 12 h, but the sine and cosine of it turn once per true 2 pi.
constexpr Ext Turn = 2 * std::numbers::pi_v<Ext>;
constexpr double SpanEnd = 24; // hours of solar time

// The sampler's scalar product as A cos(psi) + B of the phase psi = H - Theta. The altitude falls as the
// product grows and is above the horizon where the product is negative.
struct TCurve
{
    Ext A;      // length of (Px, Py) times the cosine of the latitude
    Ext B;      // Pz times Zz, the sine of the latitude as the sampler stores it
    Ext Theta;  // direction of (Px, Py), radians
    Ext Offset; // clock offset, hours
};

TCurve CurveOf(const TPreparedDay& day)
{
    return {std::hypot(Ext{day.Px}, Ext{day.Py}) * day.CosLatitude, Ext{day.Pz} * day.Zz,
            std::atan2(Ext{day.Py}, Ext{day.Px}), day.Offset};
}

// std::floor(x) for |x| < 2^62, without the switches of the x87 rounding mode that std::floor makes, which
// cost a year's key numbers a tenth of their time: adding 1.5 * 2^63, where a long double's last bit is worth
// 1, rounds x to the nearest whole number, and that is one too many where it rounded up.
Ext Floor(Ext x)
{
    constexpr Ext Whole = 0x1.8p63L;
    const Ext nearest = (x + Whole) - Whole;
    return nearest > x ? nearest - 1 : nearest;
}

// Calls visit with each solar time within 0..24 h at which the phase is psi modulo a full turn, ascending.
template <class TVisit> void ForEachTimeAtPhase(const TCurve& c, Ext psi, TVisit visit)
{
    const Ext turnsBefore = Floor((c.Offset * PiApprox / 12 - c.Theta - psi) / Turn);
    // The span is just over one turn long, so it holds one or two of these times.
    for (int n = 0; n < 3; ++n) {
        const Ext rotation = (turnsBefore + n) * Turn + c.Theta + psi; // the sampler's H, radians
        const double t = static_cast<double>(rotation * 12 / PiApprox - c.Offset);
        if (t >= 0 && t <= SpanEnd) {
            visit(t);
        }
    }
}

std::vector<THorizonCrossing> CrossingsOf(const TCurve& c)
{
    std::vector<THorizonCrossing> crossings;
    // Where |B| >= |A| the product keeps the sign of B: the Sun at most touches the horizon.
    if (!(std::fabs(c.B) < std::fabs(c.A))) {
        return crossings;
    }
    const Ext alpha = std::acos(-c.B / c.A);
    // Past the phase +alpha the product falls when A is positive: the Sun rises there.
    const TCrossing atPlus = c.A > 0 ? TCrossing::Rising : TCrossing::Setting;
    const TCrossing atMinus = c.A > 0 ? TCrossing::Setting : TCrossing::Rising;
    crossings.reserve(3);
    ForEachTimeAtPhase(c, alpha, [&](double t) { crossings.push_back({t, atPlus}); });
    ForEachTimeAtPhase(c, -alpha, [&](double t) { crossings.push_back({t, atMinus}); });
    std::sort(crossings.begin(), crossings.end(),
              [](const THorizonCrossing& x, const THorizonCrossing& y) { return x.T < y.T; });
    return crossings;
}

void FindSunriseAndSunset(TDayEvents& events)
{
    for (const THorizonCrossing& crossing : events.Crossings) {
        if (!events.Sunrise && crossing.Kind == TCrossing::Rising) {
            events.Sunrise = crossing.T;
        } else if (events.Sunrise && !events.Sunset && crossing.Kind == TCrossing::Setting) {
            events.Sunset = crossing.T;
        }
    }
}

double HoursAbove(const std::vector<THorizonCrossing>& crossings, bool aboveAtStart)
{
    double hours = 0;
    double from = 0;
    bool above = aboveAtStart;
    for (const THorizonCrossing& crossing : crossings) {
        if (above) {
            hours += crossing.T - from;
        }
        above = crossing.Kind == TCrossing::Rising;
        from = crossing.T;
    }
    return above ? hours + (SpanEnd - from) : hours;
}

// The times of the samples, accumulated as the sampler accumulates them.
const std::array<double, SamplesPerDay>& SampleTimes()
{
    static const std::array<double, SamplesPerDay> times = [] {
        std::array<double, SamplesPerDay> out{};
        for (std::size_t i = 1; i < out.size(); ++i) {
            out[i] = detail::NextSampleTime(out[i - 1]);
        }
        return out;
    }();
    return times;
}

// The sample time nearest to t (hours, 0 <= t <= 24), the earlier of two as near.
double NearestSampleTime(double t)
{
    const std::array<double, SamplesPerDay>& times = SampleTimes();
    // The accumulated times stay within 1e-13 h of 0.2 h apart, so the first time not before t is within one
    // of the guess: the search needs only the three around it.
    const auto guess = static_cast<std::ptrdiff_t>(std::clamp(t / 0.2, 0.0, double{SamplesPerDay - 1}));
    const auto from = times.begin() + std::max<std::ptrdiff_t>(guess - 1, 0);
    const auto to = times.begin() + std::min<std::ptrdiff_t>(guess + 2, SamplesPerDay);
    const auto after = std::min(std::lower_bound(from, to, t), times.end() - 1);
    if (after == times.begin()) {
        return *after;
    }
    return *after - t < t - *(after - 1) ? *after : *(after - 1);
}

// Whether the sample may stand level with the curve's extreme at time t or beyond it. Over a phase distance d
// the curve's quotient moves away from its extreme by |A| (1 - cos d) >= 0.49 |A| d^2 (|d| is at most
// 3.1416 / 120, half a sample's step); the two quotients as rounded are each within a few units of 1e-16 of
// the curve's. Beyond a margin of thousands of those roundings the sample stands lower, to the last bit.
bool MayRivalTheExtreme(const TCurve& curve, double t, double sample)
{
    constexpr Ext Flat = 1e-12; // the quotient's rounding at both points, with the margin
    const Ext distance = (Ext{sample} - t) * PiApprox / 12;
    return !(0.49L * std::fabs(curve.A) * distance * distance > Flat);
}

// The curve's extreme at phase psi, where the product is least (highest Sun) or greatest (lowest). The sample
// next to it is a candidate too, where it is near enough: the rounded curve is flat to its last bits there,
// and may stand a last bit higher at the sample than at the exact phase.
template <class TBeyond>
TAltitudeAt Extreme(const TPreparedDay& day, const TCurve& curve, Ext psi, TBeyond beyond)
{
    std::optional<TAltitudeAt> best;
    const auto consider = [&](double candidate) {
        const double altitude = ModelAltitude(day, candidate);
        if (!best || beyond(altitude, best->Altitude)) {
            best = TAltitudeAt{candidate, altitude};
        }
    };
    ForEachTimeAtPhase(curve, psi, [&](double t) {
        consider(t);
        const double sample = NearestSampleTime(t);
        if (MayRivalTheExtreme(curve, t, sample)) {
            consider(sample);
        }
    });
    return *best; // the span holds a whole turn, so every phase at least once
}

} // namespace

double ModelAltitude(const TPreparedDay& day, double t)
{
    TSampleValues values;
    values.T = t;
    Ext sinH = 0;
    Ext cosH = 0;
    // At the zenith and the nadir rounding can push the quotient a last bit beyond 1, where a sample fails.
    if (!detail::ComputeQuotient(day, values, sinH, cosH) ||
        !detail::StoreAltitude(values, std::clamp(values.C, -1.0, 1.0))) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return values.Altitude;
}

TDayEvents DayEvents(const TPreparedDay& day)
{
    const TCurve curve = CurveOf(day);
    TDayEvents events{};
    events.Crossings = CrossingsOf(curve);
    const bool aboveAtStart =
        events.Crossings.empty() ? curve.B < 0 : events.Crossings.front().Kind == TCrossing::Setting;
    events.Kind = !events.Crossings.empty() ? TDayKind::RisesAndSets
                  : aboveAtStart            ? TDayKind::PolarDay
                                            : TDayKind::PolarNight;
    FindSunriseAndSunset(events);
    events.DayLength = HoursAbove(events.Crossings, aboveAtStart);
    // The product A cos(psi) + B is least at psi = pi when A is positive, at 0 otherwise.
    const Ext highestPhase = curve.A > 0 ? std::numbers::pi_v<Ext> : 0;
    events.Highest = Extreme(day, curve, highestPhase, std::greater<>());
    events.Lowest = Extreme(day, curve, std::numbers::pi_v<Ext> - highestPhase, std::less<>());
    return events;
}

} // namespace solar
