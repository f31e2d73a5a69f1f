// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/day/compare_tilt.h"

#include "solar/conversions.h"
#include "solar/solar_state.h"

namespace orvelis {

TCompareTilt ReadCompareTilt(const QString& text, char32_t decimalSeparator)
{
    if (text.trimmed().isEmpty()) {
        return {};
    }
    const QByteArray utf8 = text.toUtf8();
    long double degrees = 0;
    try {
        degrees =
            solar::StrToFloat({utf8.constData(), static_cast<std::size_t>(utf8.size())}, decimalSeparator);
    } catch (const solar::EConvertError&) {
        return {std::nullopt, QStringLiteral("Наклон для сравнения записан неверно: нужно число от 0 до 40, "
                                             "дробная часть — через «%1».")
                                  .arg(QString::fromUcs4(&decimalSeparator, 1))};
    }
    if (degrees < 0) {
        return {std::nullopt, QStringLiteral("Наклон для сравнения не может быть меньше 0 град")};
    }
    if (degrees > 40) {
        return {std::nullopt, QStringLiteral("Наклон для сравнения - не более 40 град")};
    }
    // Scaled as the main window scales its tilt, so that the same text gives the same curves.
    return {degrees * solar::PiApprox / 180, {}};
}

} // namespace orvelis
