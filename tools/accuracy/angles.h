// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace orvelis::accuracy {

// An angle in degrees brought into [-180, 180).
double Centred(double degrees);

// Model minus real azimuth the short way round, degrees in [-180, 180).
double AzimuthDifference(double model, double real);

// Model minus real time of day, hours of the clock (0 to 24) in, minutes out, the short way round the clock:
// a sunset a minute after midnight, read as 0.02 h, is a minute after one at 24 h.
double ClockDifference(double model, double real);

// The angle on the sky between two directions given by altitude and azimuth, all in degrees.
double Separation(double altitude1, double azimuth1, double altitude2, double azimuth2);

} // namespace orvelis::accuracy
