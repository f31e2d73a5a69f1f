// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/day_events.h"

#include <QString>

namespace orvelis {

class TRegionalFormat;

// The day's key numbers as one Russian line for the window: the horizon crossings in the order they come,
// the day length and the highest altitude with its time, or the polar day's span of altitudes, or the polar
// night's highest altitude. Times are hours and minutes of solar time, altitudes degrees with two decimals
// written in the given regional format.
QString DaySummaryText(const solar::TDayEvents& events, const TRegionalFormat& format);

} // namespace orvelis
