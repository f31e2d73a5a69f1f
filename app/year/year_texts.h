// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/year_events.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace orvelis {

class TRegionalFormat;

// "22 июня": the date of a day number of the model's year, 1 to 365; "день № 400" beyond it.
QString DateText(std::int32_t dayNumber);

// "янв" to "дек": the short name of the month at position 0 to 11, for an axis.
QString ShortMonthName(int position);

// "3:18": hours of solar time to the nearest minute, the hours without a leading zero.
QString ClockText(double hours);

// "17 ч 23 мин": a span of hours to the nearest minute.
QString DurationText(double hours);

// "57,40°": degrees with two decimals in the given format.
QString DegreesText(double degrees, const TRegionalFormat& format);

// "полярный день", "полярная ночь", or empty for a day on which the Sun rises and sets.
QString PolarStateText(solar::TDayKind kind);

// The readout's lines for a day of the year: its date, then sunrise and sunset, the day's length and the
// highest altitude with its time; on a polar day or night, the state and the span of altitudes instead.
QStringList YearDayText(const solar::TYearDay& day, const TRegionalFormat& format);

} // namespace orvelis
