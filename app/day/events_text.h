// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/day_events.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orvelis {

class TRegionalFormat;

// The words that one wording of a day's events uses; the short one is for lines the full one makes too wide.
struct TWording
{
    QString Rising;
    QString Setting;
    QString AboveHorizon;
    QString Highest;
};
extern const TWording FullWording;
extern const TWording ShortWording;

// The minutes above the horizon between 0:00 and 24:00, added up from the crossings' times as shown, so that
// a day that rises and then sets lasts exactly from the one shown time to the other.
int MinutesAboveHorizon(const std::vector<solar::THorizonCrossing>& crossings);

// The same for any day: the whole 24 hours of a polar day, none of a polar night.
int MinutesAboveHorizon(const solar::TDayEvents& events);

// Every crossing in its turn, so that a day which sets before it rises reads "заход 0:40, восход 23:10".
QStringList CrossingTexts(const std::vector<solar::THorizonCrossing>& crossings, const TWording& words);

// The time above the horizon: "день 17 ч 23 мин" where the Sun rises once and then sets once, otherwise the
// sum of its parts within the 24 hours, named as such.
QString DayLengthText(const std::vector<solar::THorizonCrossing>& crossings, const TWording& words);

// The highest altitude and its time, "наибольшая высота 57,40° в 12:00"; on a day whose altitude does not
// change in the shown decimals (the pole), "высота весь день 23,44°", since its time would say nothing.
QString HighestText(const solar::TDayEvents& events, const TRegionalFormat& format, const TWording& words);

// A polar day's span, "высота от 3,10° до 13,20°", or its one altitude as HighestText words it.
QString AltitudeSpanText(const solar::TDayEvents& events, const TRegionalFormat& format,
                         const TWording& words);

// The day's events as parts of one sentence: the polar state and the altitudes, or the crossings, the time
// above the horizon and the highest altitude.
QStringList EventsTexts(const solar::TDayEvents& events, const TRegionalFormat& format,
                        const TWording& words);

} // namespace orvelis
