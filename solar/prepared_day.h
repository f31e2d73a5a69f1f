// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace solar {

// A day to compute: what CheckInputs stores for it, without the rest of the state.
struct TDayInputs
{
    long double Tilt;     // axis tilt, radians (the window accepts 0 to 40 degrees)
    long double Latitude; // latitude, radians (the window accepts 0 to 90 degrees)
    // 1 for 1 January .. 365 for 31 December (solar/calendar.h). Any other value runs the orbit on beyond the
    // year, the day arithmetic wrapping at 32 bits as the model's does.
    std::int32_t DayNumber;
};

// What every sample of a day shares: the orbit vector, the clock offset and the sines and cosines of the
// day's fixed angles, rounded as the model rounds them.
struct TPreparedDay
{
    std::int32_t ReducedDay; // day number - 82, wrapping at 32 bits; the state's D after SamplePath
    long double Q;           // orbit angle, radians: 2 * ReducedDay, wrapping, * 3.1416 / 365
    double Offset;           // clock offset, hours: (ReducedDay - 82) / 365 * 24 + 5.4
    double Px, Py, Pz; // orbit vector: the planet seen from the Sun, equatorial frame, of length about 1
    double Zz;         // z of the observer's zenith vector: the sine of the latitude
    long double SinTilt, CosTilt; // of the axis tilt
    long double SinLatitude, CosLatitude;
    long double SinQ, CosQ;  // of the orbit angle
    long double OrbitLength; // length of (Px, Py, Pz) as rounded, the first factor of every norm
};

// Prepares a day for its samples and its key numbers; the same values as SamplePath's preparation stores.
TPreparedDay PrepareDay(const TDayInputs& inputs);

// The sines and cosines of a place's tilt and latitude, which all its days share.
struct TPlaceAngles
{
    long double SinTilt, CosTilt, SinLatitude, CosLatitude;
};

TPlaceAngles PlaceAngles(long double tilt, long double latitude); // radians

// PrepareDay for many days of one place: the same values as PrepareDay({tilt, latitude, dayNumber}), without
// taking the place's sines and cosines again.
TPreparedDay PrepareDay(const TPlaceAngles& place, std::int32_t dayNumber);

} // namespace solar
