// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/angles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvelis::accuracy {
namespace {

constexpr double Radians = std::numbers::pi / 180;
constexpr double HoursPerDay = 24;

} // namespace

double Centred(double degrees)
{
    // For 190, floor(370 / 360) is 1, giving -170; 180 gives -180 and -180 stays, keeping the
    // upper end open.
    return degrees - 360 * std::floor((degrees + 180) / 360);
}

double AzimuthDifference(double model, double real)
{
    return Centred(model - real);
}

double ClockDifference(double model, double real)
{
    // std::remainder rounds the quotient to the nearest whole day, so the result lies within half
    // a day: model 0.5 h and real 23.5 h give -23, then 1 h, then 60 minutes.
    return std::remainder(model - real, HoursPerDay) * 60;
}

double Separation(double altitude1, double azimuth1, double altitude2, double azimuth2)
{
    // The spherical law of cosines, with altitudes in the place of latitudes.
    const double cosine = std::sin(altitude1 * Radians) * std::sin(altitude2 * Radians) +
                          std::cos(altitude1 * Radians) * std::cos(altitude2 * Radians) *
                              std::cos((azimuth1 - azimuth2) * Radians);
    // Rounding can carry the cosine of two close directions just past 1.
    return std::acos(std::clamp(cosine, -1.0, 1.0)) / Radians;
}

} // namespace orvelis::accuracy
