// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/widget_export.h"

#include "app/chart/screen_only.h"
#include "app/export/bitmap_encoder.h"
#include "app/export/file_saving.h"

namespace orvelis {

QImage ExportedImage(QWidget& widget)
{
    // Rounded as the toolkit rounds a widget's own image on a scaled screen, so that the sizes agree.
    const qreal ratio = widget.devicePixelRatio();
    QImage image((QSizeF(widget.rect().size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    const TScreenOnlyLeftOut screenOnly(widget);
    widget.render(&image);
    return image.convertToFormat(QImage::Format_RGB32);
}

void ExportWidgetBitmap(QWidget& widget, const QString& fileName)
{
    QSaveFile file(fileName);
    ExportWidgetBitmap(widget, file);
}

void ExportWidgetBitmap(QWidget& widget, QSaveFile& file)
{
    SaveFileBytes(file, EncodeBitmap32(ExportedImage(widget)));
}

} // namespace orvelis
