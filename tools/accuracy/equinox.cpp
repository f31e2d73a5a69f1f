// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/equinox.h"

#include "tools/accuracy/angles.h"
#include "tools/accuracy/solar_time.h"

namespace orvelis::accuracy {

double MarchEquinox(TEclipticSource sun, int year)
{
    constexpr double DegreesPerDay = 360 / 365.2422;
    double julianDay = MidnightJulianDay({year, 3, 20});
    // Newton's steps on the longitude, which grows by close to a degree a day.
    for (int step = 0; step < 8; ++step) {
        julianDay -= Centred(sun(julianDay).lng) / DegreesPerDay;
    }
    return julianDay;
}

} // namespace orvelis::accuracy
