// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/real_sun.h"

#include <libnova/earth.h>
#include <libnova/nutation.h>
#include <libnova/sidereal_time.h>
#include <libnova/solar.h>
#include <libnova/transform.h>

#include <cmath>

namespace orvelis::accuracy {
namespace {

constexpr double J2000 = 2451545.0;
constexpr double DaysPerCentury = 36525.0;
constexpr double ArcSecondsPerDegree = 3600.0;
constexpr double AberrationAtOneUnit = 20.4898; // arc seconds, at one astronomical unit

// General precession in longitude since J2000 (IAU 1976), degrees.
double PrecessionSinceJ2000(double julianDay)
{
    const double t = (julianDay - J2000) / DaysPerCentury;
    return (5029.0966 * t + 1.11113 * t * t) / ArcSecondsPerDegree;
}

} // namespace

ln_lnlat_posn ApparentEcliptic(double julianDay)
{
    ln_lnlat_posn ecliptic = LibraryEcliptic(julianDay);
    // The library took off the aberration divided by 1296000 rather than by 3600: the rest comes off here.
    const double aberration = AberrationAtOneUnit / ArcSecondsPerDegree / ln_get_earth_solar_dist(julianDay);
    ecliptic.lng += PrecessionSinceJ2000(julianDay) - aberration * (1 - 1 / 360.0);
    return ecliptic;
}

ln_lnlat_posn LibraryEcliptic(double julianDay)
{
    ln_lnlat_posn ecliptic{};
    ln_get_solar_ecl_coords(julianDay, &ecliptic);
    return ecliptic;
}

void ApparentSun(double julianDay, ln_equ_posn* position)
{
    ln_lnlat_posn ecliptic = ApparentEcliptic(julianDay);
    ln_get_equ_from_ecl(&ecliptic, julianDay, position);
}

double MeanObliquity(double julianDay)
{
    ln_nutation nutation{};
    ln_get_nutation(julianDay, &nutation);
    return nutation.ecliptic;
}

THorizontal SunAt(TEquatorialSource sun, double julianDay, double latitude)
{
    ln_equ_posn place{};
    sun(julianDay, &place);
    return SeenFrom(place, julianDay, latitude);
}

THorizontal SeenFrom(const ln_equ_posn& place, double julianDay, double latitude)
{
    ln_equ_posn equatorial = place; // libnova takes its arguments by pointers to non-const
    ln_lnlat_posn observer{0, latitude};
    ln_hrz_posn horizontal{};
    // Apparent right ascension goes with apparent sidereal time; ln_get_hrz_from_equ takes the mean one.
    ln_get_hrz_from_equ_sidereal_time(&equatorial, &observer, ln_get_apparent_sidereal_time(julianDay),
                                      &horizontal);
    return {horizontal.alt, AzimuthFromNorth(horizontal.az)};
}

double AzimuthFromNorth(double azimuthFromSouth)
{
    return std::fmod(azimuthFromSouth + 180, 360);
}

} // namespace orvelis::accuracy
