// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solar/season_geometry.h"

#include "solar/lit_arc.h"

#include <algorithm>
#include <cmath>

namespace solar {
namespace {

using Ext = long double;

// Radians to the window's degrees, as the model turns its altitudes into degrees.
double Degrees(Ext radians)
{
    return static_cast<double>(radians * 180 / PiApprox);
}

// As the sampler takes an altitude from the sine of its angle.
Ext ArcSin(Ext x)
{
    x = std::clamp(x, Ext{-1}, Ext{1});
    return std::atan2(x, std::sqrt(1 - x * x));
}

} // namespace

TSeasonGeometry SeasonGeometry(const TPreparedDay& day)
{
    TSeasonGeometry g{};
    g.Latitude = Degrees(std::atan2(day.SinLatitude, day.CosLatitude));
    g.Tilt = Degrees(std::atan2(day.SinTilt, day.CosTilt));
    // The Sun seen from the planet is minus the orbit vector. Adding 0 turns a -0 of no tilt into 0.
    g.Declination = Degrees(ArcSin(-Ext{day.Pz} / day.OrbitLength)) + 0.0;
    g.SubsolarLatitude = g.Declination;

    const detail::TOrbitTerms orbit = detail::OrbitTermsOf(day);
    const detail::TLitArc arc = detail::LitArcOf(detail::ArcTermsOf(orbit, day.CosLatitude, day.Zz));
    switch (arc.Kind) {
    case detail::TArcKind::WholeDay:
        g.LitShare = 1;
        break;
    case detail::TArcKind::None:
        g.LitShare = 0;
        break;
    case detail::TArcKind::Partial:
        g.LitShare = std::clamp(detail::LitPhase(arc, orbit) / static_cast<double>(2 * PiApprox), 0.0, 1.0);
        break;
    }
    // The scalar product A cos(psi) + B is least, and the Sun highest, where it is B - |A|.
    const Ext least = Ext{day.Pz} * day.Zz - std::fabs(orbit.Reach * day.CosLatitude);
    g.NoonHeight = Degrees(-ArcSin(least / day.OrbitLength));

    g.Tropic = g.Tilt;
    g.PolarCircle = 90 - g.Tilt;
    if (g.Declination != 0) {
        const double edge = RightAngle - std::fabs(g.Declination);
        const bool north = g.Declination > 0;
        g.PolarDay = TPolarCap{north, north ? edge : -edge};
        g.PolarNight = TPolarCap{!north, north ? -edge : edge};
    }
    return g;
}

} // namespace solar
