// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/solar_state.h"
#include "tests/fuzz/fuzz_commands.h"

namespace fuzz {

// Presses the plot button once on the persisting state: CheckInputs, then, when it accepts, CheckPath. Checks
// that only CheckInputs' own messages appear, each at most once and in step order; that the outcome and
// InputError agree with whether any message appeared; that a failed conversion or month check keeps the
// stored value; that EConvertError escapes only from the second reading of a text whose format message was
// shown, with nothing shown after that reading's step; that the day-in-month message comes only for a day
// that the month lacks; and that an accepted command stores a tilt within 0 .. 40 degrees and a latitude
// within 0 .. 90 degrees (in radians of PiApprox) and the calendar's day number, 1 .. 365. Aborts on any
// violation.
void CheckCommand(const TFuzzCommand& command, solar::TSolarState& state);

} // namespace fuzz
