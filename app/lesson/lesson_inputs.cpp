// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/lesson/lesson_inputs.h"

#include "app/day/date_text.h"
#include "app/lesson/lesson_setup.h"
#include "solar/conversions.h"
#include "solar/messages.h"

#include <QRegularExpression>

namespace orvelis {
namespace {

QString Message(std::string_view text)
{
    // The explicit size means the view does not need to end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<long double> Number(const QString& text, char32_t decimalSeparator)
{
    // Only EConvertError becomes nullopt; any other exception passes through.
    try {
        return solar::StrToFloat(text.toStdString(), decimalSeparator);
    } catch (const solar::EConvertError&) {
        return std::nullopt;
    }
}

// The month whose genitive name DateText writes, 0 .. 11, or -1.
int MonthOfName(const QString& name)
{
    for (int position = 0; position < 12; ++position) {
        // Dropping the first two characters of the text for day 1 leaves the month's name, which
        // is compared with the input after lowering its case.
        if (DateText(solar::TMonthDay{1, position}).mid(2) == name.toLower()) {
            return position;
        }
    }
    return -1;
}

} // namespace

TReading<long double> ReadLatitude(const QString& text, char32_t decimalSeparator)
{
    const std::optional<long double> degrees = Number(text, decimalSeparator);
    if (!degrees) {
        return {std::nullopt, Message(solar::messages::LatitudeFormat)};
    }
    // Both limits are accepted, so -90 and 90 are valid, while 90.5 is rejected.
    if (*degrees < -90 || *degrees > 90) {
        return {std::nullopt, QStringLiteral("Широта места должна быть от -90 до 90 град")};
    }
    return {InputRadians(*degrees), {}};
}

TReading<long double> ReadTilt(const QString& text, char32_t decimalSeparator)
{
    const std::optional<long double> degrees = Number(text, decimalSeparator);
    if (!degrees) {
        return {std::nullopt, Message(solar::messages::TiltFormat)};
    }
    if (*degrees < 0) {
        return {std::nullopt, Message(solar::messages::TiltBelowZero)};
    }
    // The tilt range 0 through 40 is inclusive.
    if (*degrees > 40) {
        return {std::nullopt, Message(solar::messages::TiltAboveForty)};
    }
    return {InputRadians(*degrees), {}};
}

TReading<solar::TMonthDay> ReadDate(const QString& text)
{
    // The pattern matches a day and a month of one or two digits each, joined by '.', ',', '/' or
    // a space: "22.06" and "1/3" match.
    static const QRegularExpression numbers(QStringLiteral("^(\\d{1,2})[.,/ ](\\d{1,2})$"));
    static const QRegularExpression named(QStringLiteral("^(\\d{1,2}) +(\\S+)$"));
    // simplified trims the ends and turns each run of spaces into one.
    const QString date = text.simplified();
    int month = -1;
    QRegularExpressionMatch match = numbers.match(date);
    if (match.hasMatch()) {
        // "06" gives position 5. "13" gives 12, which IsMonthPosition rejects below.
        month = match.captured(2).toInt() - 1;
    } else if ((match = named.match(date)).hasMatch()) {
        month = MonthOfName(match.captured(2));
    }
    // When the numeric pattern fails, `match` holds the named attempt, so a failed match here
    // means neither pattern matched. An unknown name leaves the month at -1.
    if (!match.hasMatch() || !solar::IsMonthPosition(month)) {
        return {std::nullopt, QStringLiteral("Дату пишите числом и месяцем, например: 22 июня или 22.06")};
    }
    const std::int32_t day = match.captured(1).toInt();
    // The day is checked against its month, so "31.04" and a day of 0 are rejected.
    if (!solar::DayNumber(day, month)) {
        return {std::nullopt, Message(solar::messages::DayNotInMonth)};
    }
    return {solar::TMonthDay{day, month}, {}};
}

} // namespace orvelis
