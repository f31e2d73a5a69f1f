// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/accuracy/real_sun.h"

namespace orvelis::accuracy {

// The instant of the March equinox of the year by the given Sun, a Julian day: its apparent longitude passes
// 0. Dynamical time, as the Sun's position takes it (69 s ahead of universal time in 2025).
double MarchEquinox(TEclipticSource sun, int year);

} // namespace orvelis::accuracy
