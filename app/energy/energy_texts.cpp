// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/energy/energy_texts.h"

#include "app/day/date_text.h"
#include "app/day/day_texts.h"
#include "app/day/plotted_day.h"
#include "app/locale/regional_format.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace orvelis {
namespace {

// An empty year gives 0 instead of dividing by zero.
double YearMean(const std::vector<double>& year)
{
    return year.empty() ? 0
                        : std::accumulate(year.begin(), year.end(), 0.0) / static_cast<double>(year.size());
}

} // namespace

QString PowerText(double watts, const TRegionalFormat& format)
{
    // A polar night's 0 without the sign that rounding a tiny negative would give.
    return format.Fixed(watts == 0 ? 0.0 : watts, 1) + QStringLiteral(" Вт/м²");
}

QString DifferenceText(double watts, const TRegionalFormat& format)
{
    // The sign is chosen from the value as it will be shown: 0.04 rounds to 0.0 and gets no sign,
    // −0.06 rounds to −0.1 and gets "−"; PowerText then writes only the magnitude, so the sign is
    // not doubled.
    const double rounded = std::round(watts * 10) / 10;
    const QString sign = rounded > 0 ? QStringLiteral("+") : (rounded < 0 ? QStringLiteral("−") : QString());
    return sign + PowerText(std::abs(rounded), format);
}

QString LatitudeText(double degrees, const TRegionalFormat& format)
{
    // The magnitude is written to a tenth, then a trailing separator and zero are cut, so 56.0
    // becomes "56" while 56.5 keeps its tenth; a value that rounds to zero, such as −0.03, gives
    // "0°" with no hemisphere.
    QString number = format.Fixed(std::abs(degrees), 1);
    if (number.endsWith(format.SeparatorText() + QLatin1Char('0'))) {
        number.chop(format.SeparatorText().size() + 1);
    }
    if (number == QStringLiteral("0")) {
        return QStringLiteral("0°");
    }
    return number + (degrees > 0 ? QStringLiteral("° с. ш.") : QStringLiteral("° ю. ш."));
}

QString YearSummaryText(const std::vector<double>& year, const TRegionalFormat& format)
{
    // max_element and min_element return the first of equal extremes, and dayOf turns an iterator
    // into a day number, index 0 being day 1.
    const auto highest = std::max_element(year.begin(), year.end());
    const auto lowest = std::min_element(year.begin(), year.end());
    const auto dayOf = [&year](std::vector<double>::const_iterator at) {
        return static_cast<std::int32_t>(at - year.begin()) + 1;
    };
    return QStringLiteral("Наибольшая за сутки — %1, %2; наименьшая — %3, %4; средняя за год — %5.")
        .arg(PowerText(*highest, format), DateText(dayOf(highest)), PowerText(*lowest, format),
             DateText(dayOf(lowest)), PowerText(YearMean(year), format));
}

QString ValueWithComparison(double value, std::optional<double> other, std::optional<long double> otherTilt,
                            const TRegionalFormat& format)
{
    QString text = PowerText(value, format);
    // The comparison is added only when both the other value and its tilt are given; either alone
    // leaves the plain value.
    if (other && otherTilt) {
        text += QStringLiteral("; при наклоне %1: %2, разность %3")
                    .arg(InputDegrees(*otherTilt, format), PowerText(*other, format),
                         DifferenceText(value - *other, format));
    }
    return text;
}

} // namespace orvelis
