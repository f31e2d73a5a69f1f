// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/axis_number_format.h"

#include <cmath>

namespace orvelis::chart {
namespace {

// Puts the separator before each digit that has a multiple of three digits after it, never before
// the first: "1234567" gets one at i = 1 (six left) and i = 4 (three left), giving 1,234,567.
QString Grouped(const QString& digits, const QString& separator)
{
    QString text;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const qsizetype left = digits.size() - i;
        if (i > 0 && left % 3 == 0) {
            text += separator;
        }
        text += digits[i];
    }
    return text;
}

} // namespace

QString FormatAxisNumber(double value, const QLocale& locale)
{
    // Infinities and NaN have no digits to group, so the locale writes them whole.
    if (!std::isfinite(value)) {
        return locale.toString(value);
    }
    // The C formatting rounds to thousandths; the locale only supplies the separators afterwards.
    const QString fixed = QString::number(std::abs(value), 'f', 3);
    // Fixed notation with three decimals always writes a point for a finite value, so the split
    // below finds one.
    const qsizetype point = fixed.indexOf(u'.');
    QString decimals = fixed.mid(point + 1);
    while (decimals.endsWith(u'0')) {
        decimals.chop(1);
    }
    const QString whole = fixed.left(point);

    // -0.0004 becomes "0.000": whole "0" and no decimals left, so the minus sign is dropped.
    const bool roundsToZero = whole == u"0" && decimals.isEmpty();
    QString text = value < 0 && !roundsToZero ? locale.negativeSign() : QString();
    text += Grouped(whole, locale.groupSeparator());
    if (!decimals.isEmpty()) {
        text += locale.decimalPoint() + decimals;
    }
    return text;
}

} // namespace orvelis::chart
