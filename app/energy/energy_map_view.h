// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/energy/map_picture.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace orvelis {

class TRegionalFormat;

// A point of the map: a whole latitude in degrees, -90 .. 90, and a day number, 1 .. 365.
struct TMapPlace
{
    int Latitude;
    std::int32_t Day;

    bool operator==(const TMapPlace&) const = default;
};

// The map of daily insolation over latitude and the year, with its legend in W/m² and the plotted latitude
// and date marked. The coloured picture is made once for a field and a size and kept: a new plotted day only
// moves the marks. The pointer reads any point, and so do the keys while the map has the focus (Left and
// Right a day, Up and Down a degree, Page Up and Page Down a month, Home and End the year's ends); Return, or
// a double click, chooses the point read.
class TEnergyMapView : public QWidget
{
    Q_OBJECT

public:
    // Its numbers are written in `format`, the owner's.
    explicit TEnergyMapView(const TRegionalFormat& format, QWidget* parent = nullptr);

    // The maps to show, which must stay until the next call; `other`, when given, turns the map into the
    // difference. Drops the kept picture.
    void SetField(const solar::TInsolationMap& map, const solar::TInsolationMap* other);
    // The plotted latitude in degrees and day number.
    void SetPlotted(double latitude, std::int32_t day);

    std::optional<TMapPlace> Read() const { return m_read; }
    void ShowReading(TMapPlace place);
    void HideReading();

    // Where the map's picture lies, and a place's pixel in it; the place under a pixel, if any.
    QRect PlotRect() const;
    QPoint PixelOf(TMapPlace place) const;
    std::optional<TMapPlace> PlaceAt(QPoint at) const;
    // The kept picture, made when first painted.
    const QImage& Picture() const { return m_picture; }
    const TColourScale& Scale() const { return m_scale; }

signals:
    // The reading moved to another point, or went.
    void readingChanged();
    void chosen(TMapPlace place);
    // A context menu is asked for, at a place in global screen pixels.
    void menuRequested(QPoint globalAt);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void PaintAxes(QPainter& painter, QRect plot) const;
    void PaintLegend(QPainter& painter, QRect plot) const;
    void PaintMarks(QPainter& painter, QRect plot) const;
    void Step(int key);

    std::optional<TMapField> m_field;
    TColourScale m_scale;
    double m_contourStep = 100;
    QImage m_picture; // of m_field at PlotRect's size
    QPixmap m_pixmap; // the same, as the screen takes it
    const TRegionalFormat& m_format;
    double m_plottedLatitude = 0;
    std::int32_t m_plottedDay = 1;
    std::optional<TMapPlace> m_read;
};

} // namespace orvelis
