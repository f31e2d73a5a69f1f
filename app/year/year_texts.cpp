// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/year/year_texts.h"

#include "app/locale/regional_format.h"
#include "app/reading/date_text.h"
#include "solar/calendar.h"

#include <array>
#include <cmath>

namespace orvelis {
namespace {

const std::array<const char*, 12> ShortMonths{"янв", "фев", "мар", "апр", "май", "июн",
                                              "июл", "авг", "сен", "окт", "ноя", "дек"};

int Minutes(double hours)
{
    return static_cast<int>(std::lround(hours * 60));
}

QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString DateText(std::int32_t dayNumber)
{
    const std::optional<solar::TMonthDay> date = solar::MonthDayOf(dayNumber);
    // A day the checks let through beyond the year has no date.
    return date ? DateText(*date) : QStringLiteral("день № %1").arg(dayNumber);
}

QString ShortMonthName(int position)
{
    return QString::fromUtf8(ShortMonths[static_cast<std::size_t>(position)]);
}

QString ClockText(double hours)
{
    const int minutes = Minutes(hours);
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(TwoDigits(minutes % 60));
}

QString DurationText(double hours)
{
    const int minutes = Minutes(hours);
    return QStringLiteral("%1 ч %2 мин").arg(minutes / 60).arg(TwoDigits(minutes % 60));
}

QString DegreesText(double degrees, const TRegionalFormat& format)
{
    return format.Fixed(degrees, 2) + QStringLiteral("°");
}

QString PolarStateText(solar::TDayKind kind)
{
    switch (kind) {
    case solar::TDayKind::PolarDay:
        return QStringLiteral("полярный день");
    case solar::TDayKind::PolarNight:
        return QStringLiteral("полярная ночь");
    case solar::TDayKind::RisesAndSets:
        break;
    }
    return QString();
}

QStringList YearDayText(const solar::TYearDay& day, const TRegionalFormat& format)
{
    const solar::TDayEvents& events = day.Events;
    const QString highest =
        QStringLiteral("наибольшая высота %1 в %2")
            .arg(DegreesText(events.Highest.Altitude, format), ClockText(events.Highest.T));
    QStringList lines{DateText(day.DayNumber)};
    switch (events.Kind) {
    case solar::TDayKind::PolarDay:
        return lines << QStringLiteral("Полярный день: Солнце не заходит")
                     << QStringLiteral("высота от %1 до %2")
                            .arg(DegreesText(events.Lowest.Altitude, format),
                                 DegreesText(events.Highest.Altitude, format));
    case solar::TDayKind::PolarNight:
        return lines << QStringLiteral("Полярная ночь: Солнце не восходит") << highest;
    case solar::TDayKind::RisesAndSets:
        break;
    }
    const auto clock = [](const std::optional<double>& t) { return t ? ClockText(*t) : QStringLiteral("—"); };
    return lines << QStringLiteral("восход %1, заход %2").arg(clock(events.Sunrise), clock(events.Sunset))
                 << QStringLiteral("день %1").arg(DurationText(events.DayLength)) << highest;
}

} // namespace orvelis
