// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/locale/short_decimal.h"

#include "app/locale/regional_format.h"

namespace orvelis {
namespace {

constexpr int MostDecimals = 6;

} // namespace

QString ShortDecimal(double value, const TRegionalFormat& format)
{
    QString text = QString::number(value, 'f', MostDecimals);
    while (text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    // A value that rounds to zero from below is written as zero, not "-0".
    if (text == QStringLiteral("-0")) {
        text = QStringLiteral("0");
    }
    return text.replace(QLatin1Char('.'), format.SeparatorText());
}

} // namespace orvelis
