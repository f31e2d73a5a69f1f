// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/prepared_day.h"
#include "solar/solar_path.h"

#include <string>
#include <vector>

namespace fuzz {

// What is wrong with DayEvents and ModelAltitude for the prepared day and the samples of its run, or nothing.
// The curve passes through every sample's altitude to the last bit. The crossings lie within 0..24 h, ascend
// and alternate kinds, and each is a sign change of the curve within a second (within half the gap to a
// nearer neighbour). Between consecutive crossings and the span's ends, the curve at the middle of each
// stretch lies above or below the horizon as the crossings say, and DayLength is the sum of the stretches
// above. The kind is RisesAndSets exactly when there are crossings; Sunrise and Sunset are the first rising
// and the first setting after it. Highest and Lowest are points of the curve within 0..24 h that no sample
// passes.
std::string DayEventsFault(const solar::TPreparedDay& day, const std::vector<solar::TPathSample>& samples);

} // namespace fuzz
