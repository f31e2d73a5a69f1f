// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/reading/date_text.h"

#include <QStringList>

namespace orvelis {
namespace {

// Index 0 is January. The months are in the genitive, as a date inside a sentence needs.
const QStringList MonthsOfDates{
    QStringLiteral("января"),  QStringLiteral("февраля"), QStringLiteral("марта"),
    QStringLiteral("апреля"),  QStringLiteral("мая"),     QStringLiteral("июня"),
    QStringLiteral("июля"),    QStringLiteral("августа"), QStringLiteral("сентября"),
    QStringLiteral("октября"), QStringLiteral("ноября"),  QStringLiteral("декабря")};

} // namespace

QString DateText(const solar::TMonthDay& date)
{
    // MonthPosition is a 0-based index, so 5 gives "июня". value() returns an empty string when
    // the position is out of range, instead of failing.
    return QStringLiteral("%1 %2").arg(date.Day).arg(MonthsOfDates.value(date.MonthPosition));
}

} // namespace orvelis
