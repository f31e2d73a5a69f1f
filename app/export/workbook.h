// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/export/table.h"

#include <QByteArray>
#include <QString>

#include "app/export/xlsx_library.h"

#include <xlsxwriter.h>

#include <functional>
#include <optional>
#include <stdexcept>

namespace orvelis {

// A workbook that could not be put together; Reason says why, in Russian.
struct EWorkbookError : std::runtime_error
{
    explicit EWorkbookError(const QString& reason) : std::runtime_error(reason.toStdString()), Reason(reason)
    {
    }
    QString Reason;
};

inline QByteArray ToUtf8(const QString& text)
{
    return text.toUtf8();
}

// One workbook being put together in a temporary folder.
class TWorkbook
{
public:
    TWorkbook(const QString& fileName, const QString& temporaryFolder, const QString& sheetName)
        : m_tmpdir(ToUtf8(temporaryFolder)), m_options{LXW_FALSE, m_tmpdir.data(), LXW_FALSE},
          m_book(Xlsx().workbook_new_opt(ToUtf8(fileName).constData(), &m_options)),
          m_sheetName(ToUtf8(sheetName))
    {
        if (m_book == nullptr) {
            throw EWorkbookError(QStringLiteral("не хватило памяти"));
        }
        m_sheet = Xlsx().workbook_add_worksheet(m_book, m_sheetName.constData());
        m_label = Format([](lxw_format* f) {
            Xlsx().format_set_bold(f);
            Xlsx().format_set_text_wrap(f);
        });
    }
    ~TWorkbook()
    {
        if (m_book != nullptr) {
            Xlsx().lxw_workbook_free(m_book);
        }
    }
    TWorkbook(const TWorkbook&) = delete;
    TWorkbook& operator=(const TWorkbook&) = delete;

    lxw_format* Format(void (*setUp)(lxw_format*)) const
    {
        lxw_format* format = Xlsx().workbook_add_format(m_book);
        setUp(format);
        return format;
    }
    lxw_format* NumberFormat(const char* code) const
    {
        lxw_format* format = Xlsx().workbook_add_format(m_book);
        Xlsx().format_set_num_format(format, code);
        return format;
    }

    void Number(lxw_row_t row, lxw_col_t col, std::optional<double> value, lxw_format* format) const
    {
        if (value && std::isfinite(*value)) {
            Xlsx().worksheet_write_number(m_sheet, row, col, *value, format);
        }
    }
    void Text(lxw_row_t row, lxw_col_t col, const QString& text, lxw_format* format) const
    {
        Xlsx().worksheet_write_string(m_sheet, row, col, ToUtf8(text).constData(), format);
    }

    // A scatter chart with straight lines, for the caller to fill.
    lxw_chart* Chart() const { return Xlsx().workbook_add_chart(m_book, LXW_CHART_SCATTER_STRAIGHT); }
    void Insert(lxw_row_t row, lxw_col_t col, lxw_chart* chart, double scale) const
    {
        lxw_chart_options options{};
        options.x_scale = scale;
        options.y_scale = scale;
        Xlsx().worksheet_insert_chart_opt(m_sheet, row, col, chart, &options);
    }

    // Writes the file and releases the workbook.
    void Close()
    {
        const lxw_error error = Xlsx().workbook_close(m_book);
        m_book = nullptr;
        if (error != LXW_NO_ERROR) {
            throw EWorkbookError(QStringLiteral("книга не записалась во временную папку (%1)")
                                     .arg(QString::fromUtf8(Xlsx().lxw_strerror(error))));
        }
    }

    lxw_worksheet* Sheet() const { return m_sheet; }
    const char* SheetName() const { return m_sheetName.constData(); }
    lxw_format* Label() const { return m_label; }

private:
    QByteArray m_tmpdir;
    lxw_workbook_options m_options;
    lxw_workbook* m_book;
    QByteArray m_sheetName;
    lxw_worksheet* m_sheet = nullptr;
    lxw_format* m_label = nullptr;
};

// A workbook of one sheet, put together by `fill` in a temporary folder, with the C library's numbers
// written with a "." whatever the user's locale; its bytes. Throws EWorkbookError when it cannot be written.
QByteArray WorkbookBytes(const QString& sheetName, const std::function<void(TWorkbook& book)>& fill);

// The table's header at row `top`, frozen on screen, and its rows below: numbers as numbers shown with the
// column's decimals, words as text, an empty cell for a missing value. Returns the row of the first cell.
lxw_row_t WriteTable(const TWorkbook& book, const std::vector<TTableColumn>& columns, lxw_row_t top);

// Any table as a workbook of one sheet: a row of the inputs' labels and a row of their values (numbers where
// they are numbers), then the table below an empty row.
QByteArray TableWorkbook(const TTable& table, const QString& sheetName);

} // namespace orvelis
