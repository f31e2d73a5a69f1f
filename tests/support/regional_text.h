// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/locale/regional_format.h"

#include <QRegularExpression>
#include <QString>

namespace regional_text {

// The regional separator the window writes with, so that the texts hold in any locale the test runs in.
inline QString Separator()
{
    return orvelis::TRegionalFormat::FromSystem().SeparatorText();
}

// The decimal points of a text, between digits, in the regional separator; the points of abbreviations stay.
inline QString Regional(const char* text)
{
    static const QRegularExpression decimalPoint(QStringLiteral("(\\d)\\.(\\d)"));
    return QString::fromUtf8(text).replace(decimalPoint,
                                           QStringLiteral("\\1") + Separator() + QStringLiteral("\\2"));
}

} // namespace regional_text
