// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shell/font_fallbacks.h"

#include <QFont>
#include <QStringList>

namespace orvelis {

void InstallFontFallbacks()
{
    // Tried in this order when the family asked for is missing.
    const QStringList metricCompatible{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), metricCompatible);
    // These are added to any substitutions the two families already have.
    QFont::insertSubstitutions(QStringLiteral("Arial"), metricCompatible);
}

} // namespace orvelis
