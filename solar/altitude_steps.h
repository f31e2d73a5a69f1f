// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/prepared_day.h"
#include "solar/solar_state.h"

// The altitude steps of a sample, shared by the sampler and by ModelAltitude, so that the model's curve
// passes through every sample's altitude to the last bit. Internal to the core.
namespace solar::detail {

// At solar time values.T of the prepared day: the rotation angle H, the zenith vector, the scalar product,
// the norm and their quotient C, stored in values, and sin H and cos H for the azimuth steps. False at a
// value too large for a double or a zero norm.
bool ComputeQuotient(const TPreparedDay& day, TSampleValues& values, long double& sinH, long double& cosH);

// The altitude of the quotient c, degrees, stored in values.Altitude; false when 1 - c*c is negative.
bool StoreAltitude(TSampleValues& values, double c);

// The solar time of the sample after the one at t, hours: 0.2 h added in extended precision.
double NextSampleTime(double t);

} // namespace solar::detail
