// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/data_out.h"

#include "app/export/file_saving.h"
#include "app/export/sample_table.h"
#include "app/export/save_dialog.h"
#include "app/export/start_folder.h"
#include "app/export/widget_export.h"

#include <QClipboard>
#include <QGuiApplication>

namespace orvelis {

void CopySamples(TRuns runs, const TRegionalFormat& format)
{
    QGuiApplication::clipboard()->setText(SamplesAsTabText(runs, format));
}

void CopyImage(QWidget& widget)
{
    QGuiApplication::clipboard()->setImage(ExportedImage(widget));
}

void SaveSamples(TSaveDialog& dialog, TRuns runs)
{
    dialog.InitialDir = StartFolder(TSavedKind::Document);
    if (!dialog.Execute()) {
        return;
    }
    SaveDataFile(dialog.FileName, SamplesAsCsv(runs));
}

} // namespace orvelis
