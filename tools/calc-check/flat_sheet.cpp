// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/calc-check/flat_sheet.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>

namespace calc_check {
namespace {

// Caps the sheet, because a repeat count can be huge. For example, a trailing empty row repeated a
// million times adds rows only until the sheet holds 200.
constexpr std::size_t MostRows = 200;
constexpr std::size_t MostColumns = 20;

// A repeat count of an element: empty rows and columns are written once with how often they repeat.
std::size_t Repeated(const QXmlStreamReader& reader, const QString& attribute)
{
    // A missing attribute reads as 0, so max() turns an absent, zero or negative count into one
    // copy.
    const qsizetype count = reader.attributes().value(attribute).toLongLong();
    return static_cast<std::size_t>(std::max<qsizetype>(count, 1));
}

std::vector<TCell> ReadRow(QXmlStreamReader& reader)
{
    std::vector<TCell> row;
    // Reads the row's children up to its end element; anything other than a cell or a covered cell
    // is skipped whole.
    while (reader.readNextStartElement()) {
        if (reader.name() != QStringLiteral("table-cell") &&
            reader.name() != QStringLiteral("covered-table-cell")) {
            reader.skipCurrentElement();
            continue;
        }
        const std::size_t repeated = Repeated(reader, QStringLiteral("table:number-columns-repeated"));
        const QXmlStreamAttributes attributes = reader.attributes();
        // The type and stored value come from attributes; the shown text joins all the cell's p
        // paragraphs with no separator between them.
        TCell cell{attributes.value(QStringLiteral("office:value-type")).toString(),
                   attributes.value(QStringLiteral("office:value")).toString(), QString()};
        while (reader.readNextStartElement()) {
            if (reader.name() == QStringLiteral("p")) {
                cell.Text += reader.readElementText(QXmlStreamReader::IncludeChildElements);
            } else {
                reader.skipCurrentElement();
            }
        }
        // The repeated cell is copied until the row reaches 20 cells, so later cells in a long row
        // are dropped.
        for (std::size_t i = 0; i < repeated && row.size() < MostColumns; ++i) {
            row.push_back(cell);
        }
    }
    return row;
}

} // namespace

TSheet ReadFlatSheet(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QXmlStreamReader reader(&file);
    TSheet sheet;
    bool inTable = false;
    // Only the first table is read. Stopping at its end element leaves later sheets unread, and a
    // file with no table gives an empty sheet.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QStringLiteral("table") && inTable) {
            break;
        }
        if (!reader.isStartElement()) {
            continue;
        }
        if (reader.name() == QStringLiteral("table")) {
            inTable = true;
        } else if (inTable && reader.name() == QStringLiteral("table-row")) {
            // ReadRow consumes the row's end element, so the outer loop resumes after the row.
            const std::size_t repeated = Repeated(reader, QStringLiteral("table:number-rows-repeated"));
            const std::vector<TCell> row = ReadRow(reader);
            for (std::size_t i = 0; i < repeated && sheet.size() < MostRows; ++i) {
                sheet.push_back(row);
            }
        }
    }
    return sheet;
}

TCell CellAt(const TSheet& sheet, std::size_t row, std::size_t column)
{
    // Outside the sheet, or past a short row, the default cell has an empty type, so Number() is
    // false and its text is empty.
    if (row >= sheet.size() || column >= sheet[row].size()) {
        return {};
    }
    return sheet[row][column];
}

} // namespace calc_check
