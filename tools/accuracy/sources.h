// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/accuracy/solar_time.h"

namespace orvelis::accuracy {

// What makes the model's Sun of a date differ from the real one, whatever the site. Declinations and their
// parts in degrees, model minus real.
struct TDateSources
{
    double ModelDeclination;
    double RealDeclination; // at 12 h apparent solar time
    // The parts of the declination difference. Tilt: 23.5 degrees against the real obliquity. Equinox: the
    // model's uniform orbit from day 82 against a uniform one from the real equinox. Ellipse: that uniform
    // orbit against the real Sun's motion on its ellipse.
    double Tilt, Equinox, Ellipse;
    double RealDrift;      // how far the real declination moves from 0 h to 24 h; the model's stays put
    double ModelTransit;   // minutes from 12 h of the model's clock to its highest altitude; the real Sun
                           // transits at 12 h exactly
    double OrbitLongitude; // the model's orbit angle minus the real Sun's apparent longitude, degrees
    double Separation;     // the largest angle on the sky between the two Suns over the day, degrees
};

TDateSources DateSources(const TCalendarDate& date);

} // namespace orvelis::accuracy
