// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace orvelis {

// One CSV record (RFC 4180): the fields joined by the separator (a comma, or ";" for a spreadsheet whose
// decimals are commas), each in quotes, its own quotes doubled, where it holds the separator, a quote or a
// line break; ended by CR LF.
QString CsvRecord(const QStringList& fields, QChar separator = QLatin1Char(','));

// A number as CSV for programs writes it: with a ".", in the fewest digits that read back to the same double.
QString ShortestNumberText(double value);

} // namespace orvelis
