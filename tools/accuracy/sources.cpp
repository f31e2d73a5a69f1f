// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/sources.h"

#include "tools/accuracy/angles.h"
#include "tools/accuracy/comparison.h"
#include "tools/accuracy/equinox.h"
#include "tools/accuracy/model_sun.h"

#include <cmath>
#include <numbers>

namespace orvelis::accuracy {
namespace {

constexpr double Radians = std::numbers::pi / 180;
constexpr double TropicalYear = 365.2422; // days
// The site whose model day gives the separation. The angle between two Suns on the sky does not depend on
// where they are seen from, but for the samples the clock mirrors and those whose azimuth fails; through 2025
// the largest of a day is the same from every site to 0.001 degrees, but at the equator on the model's
// equinox, when no azimuth is found.
constexpr TSite Site{"56.1", 56.1};

// The declination of a Sun at ecliptic longitude on an ecliptic of the given obliquity, degrees.
double Declination(double obliquity, double longitude)
{
    return std::asin(std::sin(obliquity * Radians) * std::sin(longitude * Radians)) / Radians;
}

double RealDeclination(double julianDay)
{
    ln_equ_posn equatorial{};
    ApparentSun(julianDay, &equatorial);
    return equatorial.dec;
}

} // namespace

TDateSources DateSources(const TCalendarDate& date)
{
    const TModelDay model = ModelDay(Site.LatitudeText, date.Day, date.Month - 1);
    const double noon = JulianDayOfSolarTime(ApparentSun, date, 12);
    const double modelTilt = static_cast<double>(model.State.Tilt) / Radians;
    const double modelLongitude = static_cast<double>(model.State.Q) / Radians;
    const double realLongitude = ApparentEcliptic(noon).lng;
    const double uniformLongitude = 360 * (noon - MarchEquinox(ApparentEcliptic, date.Year)) / TropicalYear;
    return {ModelDeclination(model.State),
            RealDeclination(noon),
            Declination(modelTilt, realLongitude) - Declination(MeanObliquity(noon), realLongitude),
            Declination(modelTilt, modelLongitude) - Declination(modelTilt, uniformLongitude),
            Declination(modelTilt, uniformLongitude) - Declination(modelTilt, realLongitude),
            RealDeclination(JulianDayOfSolarTime(ApparentSun, date, 24)) -
                RealDeclination(JulianDayOfSolarTime(ApparentSun, date, 0)),
            (ModelTransit(model.State) - 12) * 60,
            Centred(modelLongitude - realLongitude),
            CompareDay(RealDay(ApparentSun, date), Site).Separation.Difference};
}

} // namespace orvelis::accuracy
