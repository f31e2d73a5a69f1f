// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/day/day_texts.h"

#include "app/locale/regional_format.h"
#include "solar/solar_state.h"

#include <algorithm>
#include <cmath>

namespace orvelis {
namespace {

// Six significant digits: Degrees rounds to them and DecimalsOf sizes the fixed text by them, so
// both agree on what was typed.
constexpr int SignificantDigits = 6;

// Hours and minutes into the pattern's %1 and %2: hours without a leading zero, minutes with one.
QString HoursAndMinutes(const QString& pattern, int minutes)
{
    // Whole minutes split at 60, the minutes padded to two digits: 198 gives "3:18" with "%1:%2",
    // and 1440 gives "24:00".
    return pattern.arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// The decimals that six significant digits of the value need.
int DecimalsOf(double value)
{
    // Zero has no logarithm, and it needs no decimals.
    if (value == 0) {
        return 0;
    }
    // The power of ten of the leading digit: 23.5 gives 1 and so 4 decimals, 0.25 gives -1 and so
    // 6, and 123456 gives 5 and so none.
    const int leading = static_cast<int>(std::floor(std::log10(std::abs(value))));
    return std::max(0, SignificantDigits - 1 - leading);
}

} // namespace

double Degrees(long double radians)
{
    // Undoes the radians with the same pi constant, then writes the result to six significant
    // digits and reads it back, which drops the noise the two conversions leave in the last
    // digits.
    return QString::number(static_cast<double>(radians * 180 / solar::PiApprox), 'g', SignificantDigits)
        .toDouble();
}

QString InputNumber(long double radians, const TRegionalFormat& format)
{
    const double degrees = Degrees(radians);
    // The fixed text carries the decimals that six digits need, such as "23,5000". The trailing
    // zeros and then a bare separator are cut, so it reads "23,5", and "40,0000" becomes "40".
    // Text without a separator keeps its zeros, as "123456" does.
    QString text = format.Fixed(degrees, DecimalsOf(degrees));
    const QString separator = format.SeparatorText();
    if (text.contains(separator)) {
        while (text.endsWith(QLatin1Char('0'))) {
            text.chop(1);
        }
        if (text.endsWith(separator)) {
            text.chop(separator.size());
        }
    }
    return text;
}

QString InputDegrees(long double radians, const TRegionalFormat& format)
{
    return InputNumber(radians, format) + QStringLiteral("°");
}

int ShownMinutes(double hours)
{
    // 3.3 hours gives 198 minutes; a half minute rounds away from zero.
    return static_cast<int>(std::lround(hours * 60));
}

QString ClockText(double hours)
{
    return HoursAndMinutes(QStringLiteral("%1:%2"), ShownMinutes(hours));
}

QString DurationText(int minutes)
{
    return HoursAndMinutes(QStringLiteral("%1 ч %2 мин"), minutes);
}

QString AngleText(double degrees, const TRegionalFormat& format)
{
    constexpr double HalfTheLastDecimal = 0.005;
    // Values within half the last decimal of zero, such as -0.004, are written as 0.0, so no
    // "-0,00°" appears.
    return format.Fixed(std::abs(degrees) < HalfTheLastDecimal ? 0.0 : degrees, 2) + QStringLiteral("°");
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

} // namespace orvelis
