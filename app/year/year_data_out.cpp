// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/year/year_data_out.h"

#include "app/export/chart_image.h"
#include "app/export/file_saving.h"
#include "app/export/save_dialog.h"
#include "app/export/start_folder.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

namespace orvelis {
namespace {

// InitialDir is set on every call, just before Execute, so each save opens in the start folder for
// its kind.
bool AskForFile(TSaveDialog& dialog, TSavedKind kind)
{
    dialog.InitialDir = StartFolder(kind);
    return dialog.Execute();
}

} // namespace

const std::vector<TTableFileType>& TableFileTypes()
{
    // The list is built once and kept. CSV takes program numbers whatever `format` is, so a saved
    // file's numbers never follow the regional format the clipboard uses.
    static const std::vector<TTableFileType> types{
        {QStringLiteral("CSV (*.csv)"), [](const TTableSource& table, const TRegionalFormat&) {
             return CsvBytes(table(ProgramNumbers()));
         }}};
    return types;
}

void CopyTable(const TTableSource& table, const TRegionalFormat& format)
{
    QGuiApplication::clipboard()->setText(TabText(table(RegionalNumbers(format))));
}

void SaveTable(TSaveDialog& dialog, const TTableSource& table, const TRegionalFormat& format)
{
    if (!AskForFile(dialog, TSavedKind::Document)) {
        return;
    }
    const std::vector<TTableFileType>& types = TableFileTypes();
    // FilterIndex counts from 1 and is clamped to 1..types.size(): with the one CSV type, an index
    // of 0 or 3 still picks CSV, never an index past the list.
    const auto chosen =
        static_cast<std::size_t>(std::clamp(dialog.FilterIndex, 1, static_cast<int>(types.size())));
    SaveDataFile(dialog.FileName, types[chosen - 1].Bytes(table, format));
}

void SaveImage(TSaveDialog& dialog, QWidget& widget)
{
    if (!AskForFile(dialog, TSavedKind::Picture)) {
        return;
    }
    SaveDataFile(dialog.FileName, WidgetPng(widget));
}

void PrepareTableDialog(TSaveDialog& dialog)
{
    QStringList filters;
    // The filters go in the order of TableFileTypes, so the dialog's FilterIndex picks the
    // matching entry in SaveTable.
    for (const TTableFileType& type : TableFileTypes()) {
        filters << type.Filter;
    }
    dialog.Filter = filters.join(QStringLiteral(";;"));
}

void PrepareImageDialog(TSaveDialog& dialog)
{
    dialog.Filter = QStringLiteral("PNG (*.png)");
}

} // namespace orvelis
