// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/picture_out.h"

#include "app/chart/chart.h"
#include "app/export/chart_image.h"
#include "app/export/file_saving.h"
#include "app/export/save_dialog.h"
#include "app/export/start_folder.h"

namespace orvelis {
namespace {

QByteArray PictureFile(TPictureFileType type, TChart& chart)
{
    switch (type) {
    case TPictureFileType::Svg:
        return WidgetSvg(chart, chart.leftAxisTitle());
    case TPictureFileType::Pdf:
        return WidgetPdf(chart, chart.leftAxisTitle());
    case TPictureFileType::Png:
        break;
    }
    return WidgetPng(chart);
}

} // namespace

const QString PictureFileTypes = QStringLiteral("PNG (*.png);;SVG (*.svg);;PDF (*.pdf)");

void SaveChartPicture(TSaveDialog& dialog, TChart& chart)
{
    dialog.Filter = PictureFileTypes;
    dialog.InitialDir = StartFolder(TSavedKind::Picture);
    if (!dialog.Execute()) {
        return;
    }
    SaveDataFile(dialog.FileName, PictureFile(static_cast<TPictureFileType>(dialog.FilterIndex), chart));
}

} // namespace orvelis
