// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/solar_state.h"

// The altitude steps of a sample, shared by the sampler and by ModelAltitude, so that the model's curve
// passes through every sample's altitude to the last bit. Internal to the core.
namespace solar::detail {

// What the altitude steps take from the prepared day besides the state's own fields.
struct TAltitudeFactors
{
    long double CosPhi;      // cosine of the latitude
    long double OrbitLength; // length of the orbit vector, the first factor of every norm
};

// From the latitude and the orbit vector that SamplePath's preparation left in the state.
TAltitudeFactors AltitudeFactors(const TSolarState& state);

// At solar time state.T: the rotation angle H, the zenith vector, the scalar product, the norm and their
// quotient C, stored in the state, and sin H and cos H for the azimuth steps. False at a value too large for
// a double or a zero norm.
bool ComputeQuotient(TSolarState& state, const TAltitudeFactors& factors, long double& sinH,
                     long double& cosH);

// The altitude of the quotient c, degrees, stored in state.Altitude; false when 1 - c*c is negative.
bool StoreAltitude(TSolarState& state, double c);

// The solar time of the sample after the one at t, hours: 0.2 h added in extended precision.
double NextSampleTime(double t);

} // namespace solar::detail
