// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/reading/day_summary.h"

#include "app/locale/regional_format.h"

#include <QStringList>

#include <cmath>

namespace orvelis {
namespace {

// Hours and minutes into the pattern's %1 and %2, rounded to the nearest minute: hours without a leading
// zero, minutes with one.
QString HoursAndMinutes(const QString& pattern, double hours)
{
    const int minutes = static_cast<int>(std::lround(hours * 60));
    return pattern.arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString ClockText(double hours)
{
    return HoursAndMinutes(QStringLiteral("%1:%2"), hours);
}

// "57,40°" with a comma as the separator.
QString AngleText(double degrees, const TRegionalFormat& format)
{
    return format.Fixed(degrees, 2) + QStringLiteral("°");
}

QString HighestText(const solar::TAltitudeAt& highest, const TRegionalFormat& format)
{
    return QStringLiteral("наибольшая высота %1 в %2")
        .arg(AngleText(highest.Altitude, format), ClockText(highest.T));
}

// Every crossing in its turn, so that a day which sets before it rises reads "Заход 0:40, восход 23:10".
QString CrossingsText(const std::vector<solar::THorizonCrossing>& crossings)
{
    QStringList parts;
    for (const solar::THorizonCrossing& crossing : crossings) {
        const QString word =
            crossing.Kind == solar::TCrossing::Rising ? QStringLiteral("восход") : QStringLiteral("заход");
        parts << word + QLatin1Char(' ') + ClockText(crossing.T);
    }
    QString text = parts.join(QStringLiteral(", "));
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

} // namespace

QString DaySummaryText(const solar::TDayEvents& events, const TRegionalFormat& format)
{
    switch (events.Kind) {
    case solar::TDayKind::PolarDay:
        return QStringLiteral("Полярный день: Солнце не заходит; высота от %1 до %2")
            .arg(AngleText(events.Lowest.Altitude, format), AngleText(events.Highest.Altitude, format));
    case solar::TDayKind::PolarNight:
        return QStringLiteral("Полярная ночь: Солнце не восходит; ") + HighestText(events.Highest, format);
    case solar::TDayKind::RisesAndSets:
        break;
    }
    return QStringLiteral("%1, день %2; %3")
        .arg(CrossingsText(events.Crossings),
             HoursAndMinutes(QStringLiteral("%1 ч %2 мин"), events.DayLength),
             HighestText(events.Highest, format));
}

} // namespace orvelis
