// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/locale/regional_format.h"

namespace orvelis {
namespace {

char32_t FirstCharacter(const QString& symbol)
{
    const QList<uint> characters = symbol.toUcs4();
    // toUcs4 splits the symbol into code points, so only the first code point of a longer symbol
    // is kept; an empty symbol falls back to '.'.
    return characters.isEmpty() ? U'.' : static_cast<char32_t>(characters.front());
}

} // namespace

TRegionalFormat TRegionalFormat::FromSystem()
{
    return TRegionalFormat(QLocale::system());
}

TRegionalFormat::TRegionalFormat(const QLocale& locale)
    : m_locale(locale), m_separator(FirstCharacter(locale.decimalPoint()))
{
}

QString TRegionalFormat::Fixed(double value, int decimals) const
{
    // With 'f', QString::number always writes '.', whatever the locale, so it is swapped for the
    // separator: 57.4 with 2 decimals gives "57.40", then "57,40".
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), SeparatorText());
}

} // namespace orvelis
