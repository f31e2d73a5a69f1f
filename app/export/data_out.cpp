// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/data_out.h"

#include "app/chart/chart.h"
#include "app/export/chart_image.h"
#include "app/export/day_workbook.h"
#include "app/export/file_errors.h"
#include "app/export/file_saving.h"
#include "app/export/sample_table.h"
#include "app/export/save_dialog.h"
#include "app/export/start_folder.h"
#include "app/export/table_text.h"
#include "app/export/workbook.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

namespace orvelis {
namespace {

// The bottom axis title comes first, then the left one, in the order TAxisTitles is initialised.
TAxisTitles TitlesOf(const TChart& chart)
{
    return {chart.bottomAxisTitle(), chart.leftAxisTitle()};
}

QByteArray DataFile(TDataFileType type, const TTable& table, const TRegionalFormat& format,
                    const std::function<QByteArray()>& workbook)
{
    // The workbook case breaks out of the switch, so `workbook` is called only on that path. A
    // FilterIndex outside the three enumerators also falls through to it.
    switch (type) {
    case TDataFileType::SpreadsheetCsv:
        return TableRegionalCsv(table, format);
    case TDataFileType::Csv:
        return TableProgramCsv(table);
    case TDataFileType::Workbook:
        break;
    }
    return workbook();
}

} // namespace

// The filters are listed in TDataFileType's order: workbook, spreadsheet CSV, then CSV.
const QString DataFileTypes =
    QStringLiteral("Книга Excel (*.xlsx);;CSV для электронных таблиц (*.csv);;CSV (*.csv)");

void CopyTable(const TTable& table, const TRegionalFormat& format)
{
    QGuiApplication::clipboard()->setText(TableTabText(table, format));
}

void CopySamples(const TDayRuns& runs, const TRegionalFormat& format)
{
    CopyTable(DayTable(runs, format), format);
}

void CopyImage(QWidget& widget, const TPictureCaption& caption)
{
    QGuiApplication::clipboard()->setImage(CaptionedImage(widget, caption));
}

void SaveData(TSaveDialog& dialog, const TTable& table, const TRegionalFormat& format,
              const std::function<QByteArray()>& workbook)
{
    dialog.Filter = DataFileTypes;
    // A cancelled dialog returns here, before any file content is built.
    if (!AskWhereToSave(dialog, TSavedKind::Document)) {
        return;
    }
    QByteArray bytes;
    // Only workbook errors are converted, into EFileSaveError with the file name in native
    // separators. Other exceptions pass through unchanged.
    try {
        bytes = DataFile(static_cast<TDataFileType>(dialog.FilterIndex), table, format, workbook);
    } catch (const EWorkbookError& error) {
        throw EFileSaveError(QDir::toNativeSeparators(dialog.FileName), error.Reason);
    }
    SaveDataFile(dialog.FileName, bytes);
}

void SaveDayData(TSaveDialog& dialog, const TDayRuns& runs, const TDayCharts& charts,
                 const TRegionalFormat& format)
{
    // The lambda captures runs and charts by reference, which holds because it runs only inside
    // SaveData. The CSV types use DayTable, while the workbook rebuilds its own table from runs.
    SaveData(dialog, DayTable(runs, format), format,
             [&] { return DayWorkbook(runs, TitlesOf(charts.Altitude), TitlesOf(charts.Azimuth)); });
}

} // namespace orvelis
