// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <libnova/ln_types.h>

namespace orvelis::accuracy {

// A source of the Sun's apparent equatorial coordinates (degrees) for a Julian day, in the form libnova's
// rise and set search takes; libnova's own ln_get_solar_equ_coords is one.
using TEquatorialSource = void (*)(double julianDay, ln_equ_posn* position);

// The Sun's apparent ecliptic longitude and latitude of date, degrees, for a Julian day (universal time is
// taken for dynamical time: 69 s in 2025, 0.001 degrees of the Sun's motion), from libnova's VSOP87 position,
// made right where the library is not: libnova 0.16 returns the Sun's longitude on the fixed equinox of J2000
// (0.34 degrees behind in 2025) and applies 1/360 of the aberration. Here the general precession since J2000
// and the whole aberration are added.
ln_lnlat_posn ApparentEcliptic(double julianDay);

// libnova's own apparent ecliptic position, as it comes.
ln_lnlat_posn LibraryEcliptic(double julianDay);

// A source of the Sun's apparent ecliptic longitude and latitude, degrees, for a Julian day.
using TEclipticSource = ln_lnlat_posn (*)(double julianDay);

// The same Sun in apparent equatorial coordinates of date, turned through the mean obliquity as libnova's
// conversion does (the nutation in obliquity left out moves the declination by at most 0.003 degrees).
void ApparentSun(double julianDay, ln_equ_posn* position);

// The mean obliquity of the ecliptic of date, degrees: 23.436 in 2025.
double MeanObliquity(double julianDay);

struct THorizontal
{
    double Altitude; // degrees above the horizon, geometric: no refraction
    double Azimuth;  // degrees from north through east, 0 to 360
};

// The Sun seen from latitude (degrees, north positive) at longitude 0, at a Julian day of universal time.
THorizontal SunAt(TEquatorialSource sun, double julianDay, double latitude);

// A place on the sky (apparent equatorial coordinates of date, degrees) seen from latitude at longitude 0, at
// a Julian day of universal time.
THorizontal SeenFrom(const ln_equ_posn& place, double julianDay, double latitude);

// Turns libnova's azimuth, counted from south through west, into one counted from north through east.
double AzimuthFromNorth(double azimuthFromSouth);

} // namespace orvelis::accuracy
