// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/decimal_separator.h"

#include <QLocale>

namespace orvelis {

char32_t RegionalDecimalSeparator()
{
    const QList<uint> symbol = QLocale::system().decimalPoint().toUcs4();
    // Only the first code point of the symbol is kept, and an empty symbol falls back to '.'.
    return symbol.isEmpty() ? U'.' : static_cast<char32_t>(symbol.front());
}

QString FixedText(double value, int decimals, char32_t separator)
{
    // QString::number writes '.', which is then swapped for the separator.
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QString::fromUcs4(&separator, 1));
}

} // namespace orvelis
