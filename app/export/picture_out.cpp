// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/picture_out.h"

#include "app/export/chart_image.h"
#include "app/export/file_saving.h"
#include "app/export/save_dialog.h"
#include "app/export/start_folder.h"

namespace orvelis {
namespace {

// Picks the writer for the chosen type. Only the vector files take the title; PNG carries the
// caption alone. Png breaks out of the switch, so PNG is also what any value outside the enum
// gets, such as a FilterIndex of 0 cast to the type.
QByteArray PictureFile(TPictureFileType type, QWidget& widget, const TPictureCaption& caption,
                       const QString& title)
{
    switch (type) {
    case TPictureFileType::Svg:
        return WidgetSvg(widget, caption, title);
    case TPictureFileType::Pdf:
        return WidgetPdf(widget, caption, title);
    case TPictureFileType::Png:
        break;
    }
    return WidgetPng(widget, caption);
}

} // namespace

const QString PictureFileTypes = QStringLiteral("PNG (*.png);;SVG (*.svg);;PDF (*.pdf)");

void SavePicture(TSaveDialog& dialog, QWidget& widget, const TPictureCaption& caption, const QString& title)
{
    dialog.Filter = PictureFileTypes;
    if (!AskWhereToSave(dialog, TSavedKind::Picture)) {
        return;
    }
    // FilterIndex counts from 1, as the enum does, so index 2 gives Svg. An empty title is
    // replaced by the caption's lines joined by ". ": lines "A" and "B" give "A. B".
    SaveDataFile(dialog.FileName,
                 PictureFile(static_cast<TPictureFileType>(dialog.FilterIndex), widget, caption,
                             title.isEmpty() ? caption.Lines.join(QStringLiteral(". ")) : title));
}

} // namespace orvelis
