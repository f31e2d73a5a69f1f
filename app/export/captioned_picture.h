// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/chart/chart_legend.h"

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QStringList>

#include <functional>

class QPainter;
class QWidget;

namespace orvelis {

// What a picture handed out says of itself: caption lines over the chart (what it shows, then the day and
// the inputs), and a legend under it naming every line it draws, or none.
struct TPictureCaption
{
    QStringList Lines;
    QList<chart::TLegendEntry> Legend;
};

// A widget as a picture with its caption above and its legend below, all on white, in pixels of the widget's
// own size. With neither lines nor legend it is the widget alone. A chart's own legend, which lies over its
// plot, is left out where the picture has a legend of its own.
class TCaptionedPicture
{
public:
    TCaptionedPicture(QWidget& widget, TPictureCaption caption);

    QSizeF Size() const;
    // Where the widget's top left corner lies in the picture.
    QPointF WidgetPlace() const { return {0, m_captionHeight}; }

    // Paints the picture at the painter's origin; `drawWidget` draws the widget at its own origin, to which
    // the painter is moved.
    void Paint(QPainter& painter, const std::function<void(QPainter&)>& drawWidget) const;

private:
    void PaintCaption(QPainter& painter) const;
    void PaintLegend(QPainter& painter) const;
    double CaptionHeight() const;
    double LegendHeight() const;
    double WholeDevicePixels(double height) const;

    QWidget& m_widget;
    TPictureCaption m_caption;
    double m_captionHeight;
};

} // namespace orvelis
