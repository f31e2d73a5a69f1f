// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <limits>

// The model computes in the x87 extended format, whose 64-bit mantissa gives its results their last bits.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the solar core needs a long double with a 64-bit mantissa, as on x86-64 with GCC or Clang");

namespace solar {

// 3.1416 stands for pi everywhere in the model: degree-radian conversions, orbit and rotation angles.
inline constexpr long double PiApprox = 3.1416L;

// The working values of one sample, from its solar time to its azimuth. The window's command samples on the
// program-wide state's own set, so that they keep their last values after a run (a value that a failed sample
// did not reach keeps the one before); a day sampled as a value starts from a fresh set.
struct TSampleValues
{
    double T = 0;  // solar time of the current sample, hours
    double H = 0;  // rotation angle of the observer, radians
    double Zx = 0; // zenith vector of the observer, equatorial frame; its z is the prepared day's
    double Zy = 0;
    double Dot = 0;      // scalar product of the orbit and zenith vectors
    double Norm = 0;     // product of their lengths
    double C = 0;        // Dot / Norm
    double Altitude = 0; // degrees
    double E = 0;        // east component of the orbit vector at the observer
    double N = 0;        // north component
    double TanA = 0;     // azimuth tangent
    double CosA = 0;     // signed azimuth cosine
    // Azimuth sine, CosA * TanA: nothing reads it, but the model stores it with the sample's other values, so
    // it stays in the state.
    double SinA = 0;
    std::int32_t S = 0; // azimuth sign, -1 or +1
    double Azimuth = 0; // degrees
};

// The program-wide calculation state. It starts at zero and carries its values from one command to the next:
// a conversion that fails leaves the previous value in place.
struct TSolarState : TSampleValues
{
    long double Tilt = 0;     // axis tilt, radians
    long double Latitude = 0; // latitude, radians
    std::int32_t Day = 0;     // day of the month as last converted
    std::int32_t D = 0;       // day number; SamplePath replaces it by D - 82
    std::uint8_t InputError = 0;
    std::uint8_t AzimuthFault = 0;

    // What SamplePath prepared for the whole day; with the sample values, they keep their last values.
    long double Q = 0; // orbit angle, radians
    double Offset = 0; // clock offset, hours
    double Px = 0;     // orbit vector: the planet seen from the Sun, equatorial frame
    double Py = 0;
    double Pz = 0;
    double Zz = 0; // z of the zenith vector: the sine of the latitude
};

} // namespace solar
