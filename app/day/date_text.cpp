// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/day/date_text.h"

#include <QStringList>

namespace orvelis {
namespace {

// Month names in the form used after a day number, at positions 0 for January to 11 for December.
const QStringList MonthsOfDates{
    QStringLiteral("января"),  QStringLiteral("февраля"), QStringLiteral("марта"),
    QStringLiteral("апреля"),  QStringLiteral("мая"),     QStringLiteral("июня"),
    QStringLiteral("июля"),    QStringLiteral("августа"), QStringLiteral("сентября"),
    QStringLiteral("октября"), QStringLiteral("ноября"),  QStringLiteral("декабря")};

const QStringList ShortMonths{QStringLiteral("янв"), QStringLiteral("фев"), QStringLiteral("мар"),
                              QStringLiteral("апр"), QStringLiteral("май"), QStringLiteral("июн"),
                              QStringLiteral("июл"), QStringLiteral("авг"), QStringLiteral("сен"),
                              QStringLiteral("окт"), QStringLiteral("ноя"), QStringLiteral("дек")};

} // namespace

QString DateText(const solar::TMonthDay& date)
{
    // For example, {22, 5} gives "22 июня". A position outside 0 to 11 gives an empty month name,
    // because QStringList::value returns an empty string there.
    return QStringLiteral("%1 %2").arg(date.Day).arg(MonthsOfDates.value(date.MonthPosition));
}

QString DateText(std::int32_t dayNumber)
{
    // MonthDayOf gives no date for some day numbers, and those are written by number instead.
    const std::optional<solar::TMonthDay> date = solar::MonthDayOf(dayNumber);
    // A day the checks let through beyond the year has no date.
    return date ? DateText(*date) : QStringLiteral("день № %1").arg(dayNumber);
}

QString ShortMonthName(int position)
{
    // Three-letter month names at the same positions. A position outside 0 to 11 gives an empty
    // string.
    return ShortMonths.value(position);
}

} // namespace orvelis
