// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

namespace orvelis {

// The user's regional way of writing numbers, read from the system in one place. The window holds the one
// instance in force, reads it again when the system announces a change, and every writer of numbers (the
// input checks, the axes, the readout, the key numbers, the copied data) takes it from there.
class TRegionalFormat
{
public:
    // The system's format as it is now.
    static TRegionalFormat FromSystem();

    explicit TRegionalFormat(const QLocale& locale);

    // The first character of the decimal symbol; "." when the locale gives none.
    char32_t DecimalSeparator() const { return m_separator; }

    // The value with exactly `decimals` decimals and this format's decimal separator: "57,40".
    QString Fixed(double value, int decimals) const;

    // The separator alone, as text.
    QString SeparatorText() const { return QString::fromUcs4(&m_separator, 1); }

    // For the axis labels, which also group thousands.
    const QLocale& Locale() const { return m_locale; }

private:
    QLocale m_locale;
    char32_t m_separator;
};

} // namespace orvelis
