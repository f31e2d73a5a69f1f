// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/chart_image.h"

#include "app/chart/screen_only.h"
#include "app/export/widget_export.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QWidget>

#include <cmath>

namespace orvelis {
namespace {

// Converts per inch to per metre: 96 dpi is 96 / 0.0254 ≈ 3779.5 dots per metre.
constexpr double InchesPerMetre = 1 / 0.0254;

} // namespace

void DrawWidget(QWidget& widget, QPainter& painter)
{
    // The guard lives only through the render call, so the screen-only children are out of the
    // drawing only while it runs.
    const TScreenOnlyLeftOut screenOnly(widget);
    // Renders at the painter's origin and under its current transformation, drawing the window
    // background and the children.
    widget.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

QImage CaptionedImage(QWidget& widget, const TPictureCaption& caption)
{
    const TCaptionedPicture picture(widget, caption);
    const double ratio = widget.devicePixelRatioF();
    // The image is sized in device pixels, the picture's size times the ratio, and tagged with
    // that ratio so painting happens in widget pixels. For example, 529 x 209 at ratio 2 gives
    // 1058 x 418.
    QImage image((picture.Size() * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    // Taken while the picture is painted, as it leaves out what the caption says instead.
    picture.Paint(painter, [&](QPainter& at) { at.drawImage(QPointF(), ExportedImage(widget)); });
    // The painter must end before the image is returned, so all painting has finished.
    painter.end();
    return image;
}

QByteArray WidgetPng(QWidget& widget, const TPictureCaption& caption)
{
    QImage image = CaptionedImage(widget, caption);
    // At ratio 1 this is lround(3779.5) = 3780 dots per metre. At ratio 2 it is lround(7559.06) =
    // 7559, so the image shows at the widget's on-screen size.
    const int dotsPerMetre =
        static_cast<int>(std::lround(ScreenDpi * image.devicePixelRatio() * InchesPerMetre));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray WidgetSvg(QWidget& widget, const TPictureCaption& caption, const QString& title)
{
    const TCaptionedPicture picture(widget, caption);
    // The size is rounded to whole pixels and used for both the SVG size and its view box, so one
    // user unit is one picture pixel.
    const QSize size = picture.Size().toSize();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(), size));
    svg.setResolution(ScreenDpi);
    svg.setTitle(title);
    svg.setDescription(QCoreApplication::applicationName());
    QPainter painter(&svg);
    // The vector outputs draw the widget itself rather than the bitmap that CaptionedImage uses.
    picture.Paint(painter, [&](QPainter& at) { DrawWidget(widget, at); });
    painter.end();
    return bytes;
}

QByteArray WidgetPdf(QWidget& widget, const TPictureCaption& caption, const QString& title)
{
    const TCaptionedPicture picture(widget, caption);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(ScreenDpi);
    // The page is the picture's size in pixels divided by 96, in inches, matched exactly rather
    // than to a standard size. With no margins and resolution 96, painter units are picture
    // pixels.
    pdf.setPageSize(QPageSize(picture.Size() / ScreenDpi, QPageSize::Inch, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF());
    pdf.setTitle(title);
    pdf.setCreator(QCoreApplication::applicationName());
    QPainter painter(&pdf);
    picture.Paint(painter, [&](QPainter& at) { DrawWidget(widget, at); });
    painter.end();
    return bytes;
}

} // namespace orvelis
