// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/table_text.h"

#include "app/export/csv_record.h"
#include "app/locale/regional_format.h"

#include <QLocale>

#include <functional>

namespace orvelis {
namespace {

// Writes a number as a cell's text.
using TNumberText = std::function<QString(double value, const TTableColumn& column)>;
// Joins and ends a row's cells.
using TLine = std::function<QString(const QStringList& cells)>;

// One header cell for each column, its Header, in column order; every writer starts its output
// with this line.
QStringList HeaderRow(const std::vector<TTableColumn>& columns)
{
    QStringList cells;
    for (const TTableColumn& column : columns) {
        cells << column.Header;
    }
    return cells;
}

QString Cell(const TTableColumn& column, std::size_t row, const TNumberText& number)
{
    // Words come before Values at the same row, so a column that holds text at a row shows that
    // text even if it also has a number there.
    if (row < column.Words.size()) {
        return column.Words[row];
    }
    // A row past the end of both lists, or an empty optional, gives an empty cell. For example,
    // with no Words and Values {1.5, nullopt}, row 0 is formatted from 1.5, while rows 1 and 2 are
    // empty.
    const std::optional<double> value = row < column.Values.size() ? column.Values[row] : std::nullopt;
    return value ? number(*value, column) : QString();
}

// The header row, then one row a line.
QString Rows(const std::vector<TTableColumn>& columns, const TNumberText& number, const TLine& line)
{
    // The header line is written even when there are no data rows, and every data row has one cell
    // for each column.
    QString out = line(HeaderRow(columns));
    for (std::size_t row = 0; row < RowCount(columns); ++row) {
        QStringList cells;
        for (const TTableColumn& column : columns) {
            cells << Cell(column, row, number);
        }
        out += line(cells);
    }
    return out;
}

TLine CsvLine(QChar separator)
{
    return [separator](const QStringList& cells) { return CsvRecord(cells, separator); };
}

TNumberText FixedIn(const TRegionalFormat& format)
{
    // The lambda captures the format by value, so it stays valid after FixedIn returns.
    return
        [format](double value, const TTableColumn& column) { return format.Fixed(value, column.Decimals); };
}

} // namespace

QString TableTabText(const TTable& table, const TRegionalFormat& format)
{
    // Cells are joined as they stand, with no quoting, and each line gets its own '\n'.
    return Rows(table.Columns, FixedIn(format),
                [](const QStringList& cells) { return cells.join(QLatin1Char('\t')) + QLatin1Char('\n'); });
}

QByteArray TableProgramCsv(const TTable& table)
{
    // The C locale always writes "." as the decimal separator, whatever the user's locale is. The
    // lambda holds `point` by reference, which is valid because the lambda is used only inside
    // this call.
    const TRegionalFormat point(QLocale::c());
    const auto number = [&point](double value, const TTableColumn& column) {
        return column.Exact ? point.Fixed(value, column.Decimals) : ShortestNumberText(value);
    };
    return Rows(table.Columns, number, CsvLine(QLatin1Char(','))).toUtf8();
}

QByteArray TableRegionalCsv(const TTable& table, const TRegionalFormat& format)
{
    // A comma decimal separator would clash with comma-separated fields, so ';' is used instead;
    // 23.5 with one decimal then reads "23,5;…".
    const QChar separator = format.DecimalSeparator() == U',' ? QLatin1Char(';') : QLatin1Char(',');
    const TLine line = CsvLine(separator);
    QStringList inputs;
    // The inputs go on a single line as label, text, label, text: two inputs make four fields.
    for (const TTableInput& input : table.Inputs) {
        inputs << input.Label << input.Text;
    }
    const QString text = line(inputs) + Rows(table.Columns, FixedIn(format), line);
    // The three bytes go in front of the encoded text rather than into the QString, so that they
    // appear exactly once, at the very start.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace orvelis
