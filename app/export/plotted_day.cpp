// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/plotted_day.h"

#include "app/locale/regional_format.h"
#include "solar/solar_state.h"

namespace orvelis {

// Rounds the degrees to six significant digits by way of text, so an input kept in radians comes
// back as it was written: 23.4399999997 becomes "23.44" and then 23.44.
double Degrees(long double radians)
{
    return QString::number(static_cast<double>(radians * 180 / solar::PiApprox), 'g', 6).toDouble();
}

QString InputNumber(long double radians, const TRegionalFormat& format)
{
    // Rounds the same way a second time for display, then puts the region's decimal separator in
    // place of the dot: 23.44 gives "23,44" where the separator is a comma.
    return QString::number(Degrees(radians), 'g', 6).replace(QLatin1Char('.'), format.SeparatorText());
}

QString InputsText(const TPlottedDay& day, const TRegionalFormat& format)
{
    return QStringLiteral("наклонение оси %1°, широта %2°, %3")
        .arg(InputNumber(day.Inputs.Tilt, format), InputNumber(day.Inputs.Latitude, format), day.Date);
}

} // namespace orvelis
