// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/export/table.h"

#include <QByteArray>
#include <QString>

namespace orvelis {

class TRegionalFormat;

// The writers of every table the program gives out as text; a failed or missing value is an empty cell.

// Tab-separated text for a spreadsheet, the header row first, numbers with the table's decimals in the given
// regional format; every row ends in a line feed.
QString TableTabText(const TTable& table, const TRegionalFormat& format);

// CSV for programs (RFC 4180) in UTF-8: comma-separated, CR LF line ends, fields quoted where they hold a
// comma, a quote or a line break; the header row first, numbers with a ".": exact ones with their decimals,
// measurements in the fewest digits that read back to the same double.
QByteArray TableProgramCsv(const TTable& table);

// CSV for the user's own spreadsheet, opened by a double click: where the regional decimal separator is a
// comma, fields separated by ";" and decimals written with ","; elsewhere "," and ".". UTF-8 with a
// byte-order mark, CR LF line ends; the inputs line first, then the header row, numbers with the table's
// decimals.
QByteArray TableRegionalCsv(const TTable& table, const TRegionalFormat& format);

} // namespace orvelis
