// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/data_out.h"

#include "app/chart/chart.h"
#include "app/export/day_workbook.h"
#include "app/export/file_errors.h"
#include "app/export/file_saving.h"
#include "app/export/sample_table.h"
#include "app/export/save_dialog.h"
#include "app/export/start_folder.h"
#include "app/export/widget_export.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

namespace orvelis {
namespace {

TAxisTitles TitlesOf(const TChart& chart)
{
    return {chart.bottomAxisTitle(), chart.leftAxisTitle()};
}

QByteArray DataFile(TDataFileType type, const TDayRuns& runs, const TDayCharts& charts,
                    const TRegionalFormat& format)
{
    switch (type) {
    case TDataFileType::SpreadsheetCsv:
        return SamplesAsRegionalCsv(runs, format);
    case TDataFileType::Csv:
        return SamplesAsCsv(runs);
    case TDataFileType::Workbook:
        break;
    }
    return DayWorkbook(runs, TitlesOf(charts.Altitude), TitlesOf(charts.Azimuth));
}

} // namespace

const QString DataFileTypes =
    QStringLiteral("Книга Excel (*.xlsx);;CSV для электронных таблиц (*.csv);;CSV (*.csv)");

void CopySamples(const TDayRuns& runs, const TRegionalFormat& format)
{
    QGuiApplication::clipboard()->setText(SamplesAsTabText(runs, format));
}

void CopyImage(QWidget& widget)
{
    QGuiApplication::clipboard()->setImage(ExportedImage(widget));
}

void SaveDayData(TSaveDialog& dialog, const TDayRuns& runs, const TDayCharts& charts,
                 const TRegionalFormat& format)
{
    dialog.Filter = DataFileTypes;
    dialog.InitialDir = StartFolder(TSavedKind::Document);
    if (!dialog.Execute()) {
        return;
    }
    QByteArray bytes;
    try {
        bytes = DataFile(static_cast<TDataFileType>(dialog.FilterIndex), runs, charts, format);
    } catch (const EWorkbookError& error) {
        throw EFileSaveError(QDir::toNativeSeparators(dialog.FileName), error.Reason);
    }
    SaveDataFile(dialog.FileName, bytes);
}

} // namespace orvelis
