// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solar/lit_arc.h"

#include "solar/solar_state.h"

#include <cmath>
#include <numbers>

namespace solar::detail {
namespace {

using Ext = long double;

constexpr Ext Pi = std::numbers::pi_v<Ext>;
constexpr Ext Turn = 2 * Pi;

// The span's ends, psi at 0 h and at 24 h, measured from the centre.
TSpanFromCentre SpanFrom(Ext start, Ext end, Ext centre)
{
    const auto reduce = [centre](Ext psi, double& reduced) {
        const Ext fromCentre = psi - centre;
        const Ext turns = std::floor((fromCentre + Pi) / Turn);
        reduced = static_cast<double>(fromCentre - turns * Turn);
        return turns;
    };
    TSpanFromCentre span{};
    const Ext turnsBefore = reduce(start, span.Start);
    span.Turns = static_cast<double>(reduce(end, span.End) - turnsBefore);
    span.SinStart = std::sin(span.Start);
    span.SinEnd = std::sin(span.End);
    return span;
}

} // namespace

TOrbitTerms OrbitTermsOf(const TPreparedDay& day)
{
    TOrbitTerms orbit{};
    orbit.Reach = std::hypot(Ext{day.Px}, Ext{day.Py});
    orbit.Pz = day.Pz;
    orbit.ReachRounded = static_cast<double>(orbit.Reach);
    orbit.PzRounded = day.Pz;
    orbit.OrbitLength = static_cast<double>(day.OrbitLength);
    orbit.InverseLength = 1 / orbit.OrbitLength;
    // The sampler's rotation angle H = (t + offset) * 3.1416 / 12 at the span's ends, less Theta.
    const Ext theta = std::atan2(Ext{day.Py}, Ext{day.Px});
    const Ext start = Ext{day.Offset} * PiApprox / 12 - theta;
    const Ext end = (24 + Ext{day.Offset}) * PiApprox / 12 - theta;
    orbit.AtNoon = SpanFrom(start, end, Pi);
    orbit.AtNight = SpanFrom(start, end, 0);
    return orbit;
}

} // namespace solar::detail
