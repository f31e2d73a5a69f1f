// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace orvelis {

// One CSV record (RFC 4180): the fields joined by commas, each in quotes, its own quotes doubled, where it
// holds a comma, a quote or a line break; ended by CR LF.
QString CsvRecord(const QStringList& fields);

// A number as CSV for programs writes it: with a ".", in the fewest digits that read back to the same double.
QString ShortestNumberText(double value);

} // namespace orvelis
