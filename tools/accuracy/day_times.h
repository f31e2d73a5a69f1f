// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/day_events.h"

namespace orvelis::accuracy {

using solar::TDayKind;

// Sunrise and sunset of one day in hours of apparent solar time at longitude 0 (0 to 24), and the hours the
// Sun spends above the horizon; the times are meaningful only when the Sun rises and sets, and either is not
// a number on such a day when the Sun does not rise within it, or sets only before it rises.
struct TDayTimes
{
    TDayKind Kind = TDayKind::PolarNight;
    double Sunrise = 0;
    double Sunset = 0;
    double DayLength = 0;
};

} // namespace orvelis::accuracy
