// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/plotted_day.h"

#include "app/locale/regional_format.h"
#include "solar/calendar.h"
#include "solar/solar_state.h"

#include <array>
#include <cstddef>

namespace orvelis {

namespace {

std::size_t Month(const solar::TMonthDay& date)
{
    return static_cast<std::size_t>(date.MonthPosition);
}

} // namespace

double Degrees(long double radians)
{
    return QString::number(static_cast<double>(radians * 180 / solar::PiApprox), 'g', 6).toDouble();
}

QString InputNumber(long double radians, const TRegionalFormat& format)
{
    return QString::number(Degrees(radians), 'g', 6).replace(QLatin1Char('.'), format.SeparatorText());
}

QString DateText(const solar::TDayInputs& inputs)
{
    static const std::array<const char*, 12> months{"января",   "февраля", "марта",  "апреля",
                                                    "мая",      "июня",    "июля",   "августа",
                                                    "сентября", "октября", "ноября", "декабря"};
    const std::optional<solar::TMonthDay> date = solar::MonthDayOf(inputs.DayNumber);
    return date ? QStringLiteral("%1 %2").arg(date->Day).arg(QString::fromUtf8(months.at(Month(*date))))
                : QStringLiteral("день %1").arg(inputs.DayNumber);
}

QString MonthName(const solar::TDayInputs& inputs)
{
    static const std::array<const char*, 12> months{"январь",   "февраль", "март",   "апрель",
                                                    "май",      "июнь",    "июль",   "август",
                                                    "сентябрь", "октябрь", "ноябрь", "декабрь"};
    const std::optional<solar::TMonthDay> date = solar::MonthDayOf(inputs.DayNumber);
    return date ? QString::fromUtf8(months.at(Month(*date))) : QString();
}

QString InputsText(const solar::TDayInputs& inputs, const TRegionalFormat& format)
{
    return QStringLiteral("наклон оси %1°, широта %2°, %3")
        .arg(InputNumber(inputs.Tilt, format), InputNumber(inputs.Latitude, format), DateText(inputs));
}

} // namespace orvelis
