// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/workbook.h"

#include <QFile>
#include <QTemporaryDir>

#include <locale.h>

namespace orvelis {
namespace {

// This is the width given by TableWorkbook to every column it sets.
constexpr double ColumnWidth = 14;

// The C library's numbers in the "C" locale for as long as it lives. The library writes the workbook's
// numbers with printf, which follows the locale the toolkit set from the user's: in a Russian one "23,5",
// which a spreadsheet reads as 23.
class TPointNumbers
{
public:
    // m_c is declared before m_previous, so newlocale runs before uselocale. uselocale changes
    // only the calling thread and returns the locale that the destructor puts back.
    TPointNumbers() : m_c(newlocale(LC_NUMERIC_MASK, "C", nullptr)), m_previous(uselocale(m_c)) {}
    ~TPointNumbers()
    {
        // The previous locale is restored before m_c is freed, because POSIX leaves freeing a
        // locale that is still in use undefined.
        uselocale(m_previous);
        freelocale(m_c);
    }
    // Without copies, each locale is restored and freed exactly once.
    TPointNumbers(const TPointNumbers&) = delete;
    TPointNumbers& operator=(const TPointNumbers&) = delete;

private:
    locale_t m_c;
    locale_t m_previous;
};

QByteArray ReadBack(const QString& fileName)
{
    QFile file(fileName);
    // A failed open throws, carrying Qt's error text; otherwise the whole file is returned.
    if (!file.open(QIODevice::ReadOnly)) {
        throw EWorkbookError(
            QStringLiteral("книга не прочлась из временной папки (%1)").arg(file.errorString()));
    }
    return file.readAll();
}

// "0", "0.0", "0.0000": the number format that shows the decimals.
QByteArray DecimalsCode(int decimals)
{
    // 3 gives "0.000", while 0 or a negative count gives "0".
    return decimals > 0 ? "0." + QByteArray(decimals, '0') : QByteArray("0");
}

} // namespace

QByteArray WorkbookBytes(const QString& sheetName, const std::function<void(TWorkbook& book)>& fill)
{
    // The folder is declared first so that it is destroyed last, after the book. On destruction it
    // removes itself and book.xlsx.
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        throw EWorkbookError(QStringLiteral("нет временной папки (%1)").arg(folder.errorString()));
    }
    const QString fileName = folder.filePath(QStringLiteral("book.xlsx"));
    // The C locale is set before the book exists and stays in force through Close and ReadBack. If
    // fill throws, Close is skipped and the destructor frees the book without writing it.
    const TPointNumbers pointNumbers;
    TWorkbook book(fileName, folder.path(), sheetName);
    fill(book);
    book.Close();
    return ReadBack(fileName);
}

lxw_row_t WriteTable(const TWorkbook& book, const std::vector<TTableColumn>& columns, lxw_row_t top)
{
    for (std::size_t col = 0; col < columns.size(); ++col) {
        const TTableColumn& column = columns[col];
        const auto c = static_cast<lxw_col_t>(col);
        // Every column gets its own number format, even when the decimals repeat.
        book.Text(top, c, column.Header, book.Label());
        lxw_format* decimals = book.NumberFormat(DecimalsCode(column.Decimals).constData());
        for (std::size_t row = 0; row < column.Values.size(); ++row) {
            // Number leaves the cell empty for an absent or non-finite value.
            book.Number(top + 1 + static_cast<lxw_row_t>(row), c, column.Values[row], decimals);
        }
        for (std::size_t row = 0; row < column.Words.size(); ++row) {
            book.Text(top + 1 + static_cast<lxw_row_t>(row), c, column.Words[row], nullptr);
        }
    }
    // The freeze keeps rows 0 through top fixed and no columns. For example, with top 3 the header
    // sits on row 3, the data starts on row 4, and the call returns 4.
    Xlsx().worksheet_freeze_panes(book.Sheet(), top + 1, 0);
    return top + 1;
}

QByteArray TableWorkbook(const TTable& table, const QString& sheetName)
{
    return WorkbookBytes(sheetName, [&table](TWorkbook& book) {
        for (std::size_t i = 0; i < table.Inputs.size(); ++i) {
            const TTableInput& input = table.Inputs[i];
            const auto col = static_cast<lxw_col_t>(i);
            book.Text(0, col, input.Label, book.Label());
            // input.Number is an optional, so a set but non-finite number still leaves row 1
            // empty.
            if (input.Number) {
                book.Number(1, col, input.Number, nullptr);
            } else {
                book.Text(1, col, input.Text, nullptr);
            }
        }
        // The width reaches across the wider of the inputs line and the table.
        const auto columns = static_cast<lxw_col_t>(std::max(table.Inputs.size(), table.Columns.size()));
        Xlsx().worksheet_set_column(book.Sheet(), 0, columns, ColumnWidth, nullptr);
        // With inputs, rows 0 and 1 hold the labels and values, row 2 stays empty and the table
        // starts on row 3; with none, the table starts on row 0.
        WriteTable(book, table.Columns, table.Inputs.empty() ? 0 : 3);
    });
}

} // namespace orvelis
