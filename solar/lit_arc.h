// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/prepared_day.h"

#include <cmath>
#include <numbers>

// Where over the span 0..24 h of solar time the model's Sun is above the horizon, in closed form: the lit
// share and the day's energy read it. Internal to the core.
//
// The sampler's scalar product of the orbit and zenith vectors is A cos(psi) + B of the phase psi = H - Theta
// (as DayEvents has it: A = |(Px, Py)| cos(latitude), B = Pz Zz, Theta the direction of (Px, Py)), and the
// sine of the altitude is minus that product over the orbit vector's length. The Sun is up on one arc of
// phase a turn, centred where the product is least: psi = pi when A > 0, psi = 0 when A < 0 (the model's 90
// degrees lie a little past the pole, where the cosine of the latitude is negative). Its half-width h0 =
// acos(B / |A|). The clock turns the phase by 3.1416 per 12 h, so the span 0..24 h covers 2 * 3.1416 radians
// of phase: a whole turn and 1.5e-5 radians (0.2 s) more.
namespace solar::detail {

// The span's ends in phase measured from the arc's centre, for one of the two centres.
struct TSpanFromCentre
{
    double Start, End;       // at 0 h and 24 h, radians, reduced into [-pi, pi)
    double SinStart, SinEnd; // their sines
    double Turns;            // whole turns between: the span is Turns * 2 pi + End - Start radians of phase
};

// What a day's curve shares across latitudes: everything but the latitude's cosine and sine.
struct TOrbitTerms
{
    long double Reach;       // |(Px, Py)|: A = Reach cos(latitude), as DayEvents has it
    long double Pz;          // B = Pz Zz
    double ReachRounded;     // Reach rounded to a double
    double PzRounded;        // Pz, a double in the prepared day
    double OrbitLength;      // the norm's first factor; the zenith vector's length is 1 to its last bits
    double InverseLength;    // 1 / OrbitLength
    TSpanFromCentre AtNoon;  // measured from psi = pi, the centre when A > 0
    TSpanFromCentre AtNight; // measured from psi = 0, the centre when A < 0
};

TOrbitTerms OrbitTermsOf(const TPreparedDay& day);

enum class TArcKind
{
    Partial,  // the Sun rises and sets: 0 < h0 < pi
    WholeDay, // polar day: h0 = pi
    None      // polar night: h0 = 0
};

// One latitude's terms of the curve: |A| and B, and the arc's kind, decided as DayEvents decides polar day
// and night on the same A and B, so that the two agree on every day.
struct TArcTerms
{
    TArcKind Kind;
    bool AtNoon;        // the arc is centred on psi = pi (A > 0), else on psi = 0
    double Amplitude;   // |A|
    double Level;       // B
    double BelowTop;    // |A| - B; 0 unless the Sun rises and sets
    double AboveBottom; // |A| + B; 0 unless the Sun rises and sets
};

// The terms in DayEvents' extended precision, each difference rounded once to a double.
inline TArcTerms ExtendedArcTermsOf(const TOrbitTerms& orbit, long double cosLatitude, double zz)
{
    const long double a = orbit.Reach * cosLatitude;
    const long double b = orbit.Pz * zz;
    TArcTerms terms{};
    terms.AtNoon = a > 0;
    terms.Amplitude = static_cast<double>(std::fabs(a));
    terms.Level = static_cast<double>(b);
    // As DayEvents: where |B| >= |A| the product keeps the sign of B all day.
    if (!(std::fabs(b) < std::fabs(a))) {
        terms.Kind = b < 0 ? TArcKind::WholeDay : TArcKind::None;
        return terms;
    }
    terms.Kind = TArcKind::Partial;
    terms.BelowTop = static_cast<double>(std::fabs(a) - b);
    terms.AboveBottom = static_cast<double>(std::fabs(a) + b);
    return terms;
}

// The terms at the latitude whose cosine and sine (Zz, as the prepared day rounds it) are given. In double
// precision, which rounds A and B within 3e-16 of themselves, where |A| - B and |A| + B are both further from
// 0 than 1e-3 |A|: there the kind is DayEvents' and neither difference loses more than 1e-12 of itself.
// Nearer, where the Sun barely rises or barely sets, the extended precision decides and keeps the short arc
// accurate.
inline TArcTerms ArcTermsOf(const TOrbitTerms& orbit, long double cosLatitude, double zz)
{
    const double a = orbit.ReachRounded * static_cast<double>(cosLatitude);
    const double b = orbit.PzRounded * zz;
    const double amplitude = std::fabs(a);
    const double belowTop = amplitude - b, aboveBottom = amplitude + b, margin = 1e-3 * amplitude;
    if (belowTop > margin && aboveBottom > margin) {
        return {TArcKind::Partial, a > 0, amplitude, b, belowTop, aboveBottom};
    }
    if (belowTop < -margin) {
        return {TArcKind::None, a > 0, amplitude, b, 0, 0};
    }
    if (aboveBottom < -margin) {
        return {TArcKind::WholeDay, a > 0, amplitude, b, 0, 0};
    }
    return ExtendedArcTermsOf(orbit, cosLatitude, zz);
}

// One latitude's arc.
struct TLitArc
{
    TArcKind Kind;
    bool AtNoon;      // centred on psi = pi (A > 0), else on psi = 0
    double Amplitude; // |A|
    double Level;     // B
    double HalfWidth; // h0, radians of phase, 0 .. pi
    double Root;      // |A| sin h0 = sqrt(A * A - B * B); 0 in polar day and night
};

// The arc of the terms: h0 from sin(h0 / 2) = sqrt((|A| - B) / 2|A|), which rounding keeps at most 1, and
// accurate where the arc is short.
inline TLitArc LitArcOf(const TArcTerms& terms)
{
    TLitArc arc{terms.Kind, terms.AtNoon, terms.Amplitude, terms.Level, 0, 0};
    switch (terms.Kind) {
    case TArcKind::WholeDay:
        arc.HalfWidth = std::numbers::pi;
        break;
    case TArcKind::None:
        break;
    case TArcKind::Partial:
        arc.HalfWidth = 2 * std::asin(std::sqrt(terms.BelowTop / (2 * terms.Amplitude)));
        arc.Root = std::sqrt(terms.BelowTop * terms.AboveBottom);
        break;
    }
    return arc;
}

// The lit part of the arc from its start, -h0, up to the phase u from its centre: u clamped to +-h0.
inline double ClampedToArc(double u, double halfWidth)
{
    return u < -halfWidth ? -halfWidth : u > halfWidth ? halfWidth : u;
}

// The phase, radians, over which the Sun is up within the span: 0 .. 2 * 3.1416.
inline double LitPhase(const TLitArc& arc, const TOrbitTerms& orbit)
{
    if (arc.Kind == TArcKind::None) {
        return 0;
    }
    const double h0 = arc.HalfWidth;
    const TSpanFromCentre& span = arc.AtNoon ? orbit.AtNoon : orbit.AtNight;
    return span.Turns * 2 * h0 + ClampedToArc(span.End, h0) - ClampedToArc(span.Start, h0);
}

// The integral of max(0, -(A cos psi + B)) over the span's phase, radians: the altitude's sine integrated
// over the phase, before the orbit vector's length divides it. Where an end of the span falls within the arc,
// its sine is the span's; elsewhere no sine is taken.
inline double LitIntegral(const TLitArc& arc, const TOrbitTerms& orbit)
{
    if (arc.Kind == TArcKind::None) {
        return 0;
    }
    const double h0 = arc.HalfWidth;
    // Over the whole arc: the integral of |A| cos v - B for v from -h0 to h0.
    const double whole = 2 * (arc.Root - arc.Level * h0);
    // From the arc's start up to u, whose sine is given.
    const auto upTo = [&](double u, double sinU) {
        if (u <= -h0) {
            return 0.0;
        }
        if (u >= h0) {
            return whole;
        }
        return arc.Amplitude * sinU + arc.Root - arc.Level * (u + h0);
    };
    const TSpanFromCentre& span = arc.AtNoon ? orbit.AtNoon : orbit.AtNight;
    const double integral =
        span.Turns * whole + upTo(span.End, span.SinEnd) - upTo(span.Start, span.SinStart);
    return integral > 0 ? integral : 0;
}

} // namespace solar::detail
