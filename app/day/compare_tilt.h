// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

namespace orvelis {

// The text of the field "сравнить с наклоном", read as the main window reads its tilt: degrees written with
// the regional decimal separator, 0 to 40, kept in radians as the window keeps its tilt.
struct TCompareTilt
{
    std::optional<long double> Radians; // none for an empty text or a wrong one
    QString Problem;                    // what is wrong with the text, in Russian; empty when nothing is
};

TCompareTilt ReadCompareTilt(const QString& text, char32_t decimalSeparator);

} // namespace orvelis
