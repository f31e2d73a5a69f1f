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

QByteArray PictureFile(TPictureFileType type, QWidget& widget, const QString& title)
{
    switch (type) {
    case TPictureFileType::Svg:
        return WidgetSvg(widget, title);
    case TPictureFileType::Pdf:
        return WidgetPdf(widget, title);
    case TPictureFileType::Png:
        break;
    }
    return WidgetPng(widget);
}

} // namespace

const QString PictureFileTypes = QStringLiteral("PNG (*.png);;SVG (*.svg);;PDF (*.pdf)");

void SaveChartPicture(TSaveDialog& dialog, TChart& chart)
{
    SavePicture(dialog, chart, chart.leftAxisTitle());
}

void SavePicture(TSaveDialog& dialog, QWidget& widget, const QString& title)
{
    dialog.Filter = PictureFileTypes;
    dialog.InitialDir = StartFolder(TSavedKind::Picture);
    if (!dialog.Execute()) {
        return;
    }
    SaveDataFile(dialog.FileName,
                 PictureFile(static_cast<TPictureFileType>(dialog.FilterIndex), widget, title));
}

} // namespace orvelis
