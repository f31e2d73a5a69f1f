// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/export/captioned_picture.h"

#include <QString>

class QWidget;
class TSaveDialog;

namespace orvelis {

// The types "Сохранить изображение…" offers, in the order of the dialog's FilterIndex.
enum class TPictureFileType
{
    Png = 1,
    Svg,
    Pdf
};
extern const QString PictureFileTypes;

// Asks for a file name and type, opening first in StartFolder's pictures, and saves the widget as shown there
// under its caption: PNG in the screen's device pixels, SVG or PDF as vectors (WidgetPng, WidgetSvg,
// WidgetPdf), the vector files titled `title`, or with the caption's lines where it is empty (a widget that
// draws its own caption). A cancel writes nothing; the file is replaced whole or not at all, and a failure
// leaves the command with EFileSaveError.
void SavePicture(TSaveDialog& dialog, QWidget& widget, const TPictureCaption& caption,
                 const QString& title = {});

} // namespace orvelis
