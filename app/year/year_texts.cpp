// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/year/year_texts.h"

#include "app/day/date_text.h"
#include "app/day/events_text.h"
#include "app/year/year_comparison.h"

namespace orvelis {

// The first line is always the date. A polar day and a polar night return at once with two lines
// after it: the state, then the altitude span or the highest altitude.
QStringList YearDayText(const solar::TYearDay& day, const TRegionalFormat& format)
{
    const solar::TDayEvents& events = day.Events;
    QStringList lines{DateText(day.DayNumber)};
    switch (events.Kind) {
    case solar::TDayKind::PolarDay:
        return lines << QStringLiteral("Полярный день: Солнце не заходит")
                     << AltitudeSpanText(events, format, FullWording);
    case solar::TDayKind::PolarNight:
        return lines << QStringLiteral("Полярная ночь: Солнце не восходит")
                     << HighestText(events, format, FullWording);
    case solar::TDayKind::RisesAndSets:
        break;
    }
    // Rising and setting, in their given order, share one line joined by ", ", so an ordinary day
    // has four lines.
    return lines << CrossingTexts(events.Crossings, FullWording).join(QStringLiteral(", "))
                 << DayLengthText(events.Crossings, FullWording) << HighestText(events, format, FullWording);
}

QStringList ComparedDayText(const solar::TYearDay& day, const TYearComparison& comparison,
                            const TRegionalFormat& format)
{
    // The other tilt's day of the same date, at index DayNumber − 1 of the comparison's year.
    const solar::TYearDay& other = comparison.Year[static_cast<std::size_t>(day.DayNumber - 1)];
    // mid(1) drops each YearDayText date line, so the date appears only once, at the top.
    return QStringList{DateText(day.DayNumber), TiltName(comparison.PlottedDegrees) + QLatin1Char(':')}
           << YearDayText(day, format).mid(1) << comparison.Name + QLatin1Char(':')
           << YearDayText(other, format).mid(1);
}

} // namespace orvelis
