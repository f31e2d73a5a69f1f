// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/day_events.h"
#include "solar/solar_state.h"

#include <QString>

class QFontMetrics;

namespace orvelis {

class TRegionalFormat;

// What a plot was drawn for, so that the line still names it when the fields have changed since.
struct TPlottedDay
{
    int DayNumber;   // 1 for 1 January .. 365 for 31 December
    double Latitude; // degrees
    double Tilt;     // degrees
};

// The plotted day of a state whose inputs were just accepted, before the run takes the equinox off its day
// number.
TPlottedDay PlottedDay(const solar::TSolarState& state);

// The day's key numbers as one Russian line no wider than `width` pixels in `metrics`' font: the date, with
// the latitude and tilt where they fit, then the horizon crossings in the order they come, the time above
// the horizon and the highest altitude with its time, or the polar day's span of altitudes, or the polar
// night's highest altitude, or the one altitude of a day on which it does not change. Where the full wording
// does not fit, a shorter one. Times are hours and minutes of solar time; the time above the horizon adds up
// from the times shown, so a day that rises and then sets lasts exactly from the one to the other. Numbers
// are written in the given regional format.
QString DaySummaryText(const TPlottedDay& day, const solar::TDayEvents& events, const TRegionalFormat& format,
                       const QFontMetrics& metrics, int width);

} // namespace orvelis
