// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

namespace calc_check {

// A cell as the spreadsheet took it: its type ("float", "time", "string"..., empty for an empty cell), its
// value as the file stores a number ("12") and the text it shows ("12,0").
struct TCell
{
    QString Type;
    QString Value;
    QString Text;
    bool Number() const { return !Type.isEmpty() && Type != QStringLiteral("string"); }
};

// The first sheet of a flat OpenDocument spreadsheet (.fods) as rows of cells, up to 200 rows of 20 cells;
// empty when the file cannot be read.
using TSheet = std::vector<std::vector<TCell>>;
TSheet ReadFlatSheet(const QString& path);

// The cell at (row, column), counted from 0; an empty one outside the sheet.
TCell CellAt(const TSheet& sheet, std::size_t row, std::size_t column);

} // namespace calc_check
