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

constexpr double InchesPerMetre = 1 / 0.0254;

} // namespace

void DrawWidget(QWidget& widget, QPainter& painter)
{
    const TScreenOnlyLeftOut screenOnly(widget);
    widget.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

QByteArray WidgetPng(QWidget& widget)
{
    QImage image = ExportedImage(widget);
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

QByteArray WidgetSvg(QWidget& widget, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(widget.size());
    svg.setViewBox(QRect(QPoint(), widget.size()));
    svg.setResolution(ScreenDpi);
    svg.setTitle(title);
    svg.setDescription(QCoreApplication::applicationName());
    QPainter painter(&svg);
    DrawWidget(widget, painter);
    painter.end();
    return bytes;
}

QByteArray WidgetPdf(QWidget& widget, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(ScreenDpi);
    pdf.setPageSize(
        QPageSize(QSizeF(widget.size()) / ScreenDpi, QPageSize::Inch, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF());
    pdf.setTitle(title);
    pdf.setCreator(QCoreApplication::applicationName());
    QPainter painter(&pdf);
    DrawWidget(widget, painter);
    painter.end();
    return bytes;
}

} // namespace orvelis
