// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/compare/pin_name.h"

#include "app/locale/short_decimal.h"
#include "app/reading/date_text.h"
#include "solar/solar_state.h"

namespace orvelis {
namespace {

// Back from the radians the checks stored, by the same 3.1416; the decimals typed come back as typed.
QString Degrees(long double radians, const TRegionalFormat& format)
{
    return ShortDecimal(static_cast<double>(radians * 180 / solar::PiApprox), format) + QStringLiteral("°");
}

} // namespace

QString PlotName(const TPlotInputs& inputs, const TRegionalFormat& format)
{
    // The date as entered: a day beyond its month's end is named so, not as the day it runs on to.
    return QStringLiteral("%1, %2, %3")
        .arg(Degrees(inputs.Day.Tilt, format), Degrees(inputs.Day.Latitude, format),
             DateText({inputs.DayOfMonth, inputs.MonthPosition}));
}

} // namespace orvelis
