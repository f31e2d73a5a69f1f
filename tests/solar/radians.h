// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/solar_state.h"

// Degrees to radians as CheckInputs converts them: the product first.
inline long double Radians(double degrees)
{
    return degrees * solar::PiApprox / 180;
}
