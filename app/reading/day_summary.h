// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/day_events.h"
#include "solar/prepared_day.h"

#include <QString>

class QFontMetrics;

namespace orvelis {

class TRegionalFormat;

// The key numbers `events` of an accepted plot's `day` (day number 1 .. 365) as one Russian line no wider
// than `width` pixels in `metrics`' font: the date, with the latitude and tilt where they fit, then the
// horizon crossings in the order they come, the time above the horizon and the highest altitude with its
// time, or the polar day's span of altitudes, or the polar night's highest altitude, or the one altitude of a
// day on which it does not change. Where the full wording does not fit, a shorter one. Times are hours and
// minutes of solar time; the time above the horizon adds up from the times shown, so a day that rises and
// then sets lasts exactly from the one to the other. Numbers are written in the given regional format.
QString DaySummaryText(const solar::TDayInputs& day, const solar::TDayEvents& events,
                       const TRegionalFormat& format, const QFontMetrics& metrics, int width);

} // namespace orvelis
