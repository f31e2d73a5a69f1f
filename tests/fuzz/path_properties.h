// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/solar_state.h"

namespace fuzz {

// Runs SamplePath on a state whose inputs were accepted and checks the run: 121 samples from 0 h, 0.2 h apart
// (to 1e-9 h), 61 of them before noon and each on the branch its clock gives, finite values, altitudes within
// [-90, 90] degrees and azimuths within [0, 360] (to 1e-9), an azimuth only where there is an altitude,
// AzimuthFault set exactly when a sample failed, and D reduced by 82. The same state run through a sink that
// throws from the horizon point of one sample must hand over the same points in order (start, then altitude,
// horizon and azimuth per sample), lose only the rest of that sample, and set AzimuthFault. The same day
// sampled as a value (SampleDay of PrepareDay) must give the same samples to the bit and the same fault, and
// its key numbers must hold what DayEventsFault checks. Aborts on any violation.
void CheckPath(solar::TSolarState& state);

} // namespace fuzz
