// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/compare/pin_name.h"

#include "app/locale/short_decimal.h"
#include "solar/solar_state.h"

#include <QStringList>

namespace orvelis {
namespace {

// The months as a date names them, in the genitive.
const QStringList MonthsOfADate{
    QStringLiteral("января"),  QStringLiteral("февраля"), QStringLiteral("марта"),
    QStringLiteral("апреля"),  QStringLiteral("мая"),     QStringLiteral("июня"),
    QStringLiteral("июля"),    QStringLiteral("августа"), QStringLiteral("сентября"),
    QStringLiteral("октября"), QStringLiteral("ноября"),  QStringLiteral("декабря")};

// Back from the radians the checks stored, by the same 3.1416; the decimals typed come back as typed.
QString Degrees(long double radians, const TRegionalFormat& format)
{
    return ShortDecimal(static_cast<double>(radians * 180 / solar::PiApprox), format) + QStringLiteral("°");
}

} // namespace

QString PlotName(const TPlotInputs& inputs, const TRegionalFormat& format)
{
    return QStringLiteral("%1, %2, %3 %4")
        .arg(Degrees(inputs.Day.Tilt, format), Degrees(inputs.Day.Latitude, format))
        .arg(inputs.DayOfMonth)
        .arg(MonthsOfADate.value(inputs.MonthPosition));
}

} // namespace orvelis
