// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/day_events.h"

#include <QString>

namespace orvelis {

class TRegionalFormat;

// The writers of the day's numbers as every view, file and spoken description shows them, so that no two
// places tell the same day apart.

// An input angle back in degrees, rounded to six significant digits, which gives back what was typed: the
// checks turned it into radians with 3.1416 for pi.
double Degrees(long double radians);

// An input angle as the user typed it, in degrees: at most six significant digits, written out without an
// exponent and without trailing zeros, with the regional separator: "23,5", "0,00001", "40".
QString InputNumber(long double radians, const TRegionalFormat& format);
// The same with its degree sign: "23,5°".
QString InputDegrees(long double radians, const TRegionalFormat& format);

// A time of solar time as shown: hours to the nearest minute, counted in minutes since 0:00.
int ShownMinutes(double hours);

// "3:18": a time of solar time to the nearest minute, the hours without a leading zero; 24:00 at the end.
QString ClockText(double hours);

// "17 ч 23 мин": a span of whole minutes.
QString DurationText(int minutes);

// "57,40°": an altitude or azimuth with two decimals in the given format; what rounds to zero reads "0,00°",
// whichever side it lies on.
QString AngleText(double degrees, const TRegionalFormat& format);

// "полярный день", "полярная ночь", or empty for a day on which the Sun rises and sets.
QString PolarStateText(solar::TDayKind kind);

} // namespace orvelis
