// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

namespace orvelis::chart {

// Writes an axis value as the picture "#,##0.###" does: the locale's group separator every three digits, at
// most three decimals after the locale's decimal point, trailing zeros dropped, no decimal point when none
// remain, and no minus sign on a value that rounds to zero.
QString FormatAxisNumber(double value, const QLocale& locale);

} // namespace orvelis::chart
