// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/day/plotted_day.h"

#include <QByteArray>
#include <QRectF>

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace orvelis {

class TRegionalFormat;

// What the day's page shows: a heading with the inputs, the altitude chart, the key-numbers line, the
// azimuth chart, and the model's one-line accuracy note. The charts are drawn as shown, as vectors.
struct TDayPage
{
    const TPlottedDay& Day;
    QWidget& AltitudeChart;
    QWidget& AzimuthChart;
    const TRegionalFormat& Format;
};

// The inputs as the page's heading gives them: "Наклонение оси 23,5°, широта 56,1°, 22 июня".
QString InputsLine(const TPlottedDay& day, const TRegionalFormat& format);

// The model's accuracy in one line, as the page gives it.
extern const QString AccuracyNote;

// Sets up a printer or a PDF writer for the page: A4 portrait with 15 mm margins.
void SetUpDayPage(QPagedPaintDevice& device);

// Draws the page into `area` (in the painter's units, at 96 an inch), scaled down to fit where the area is
// smaller than an A4 page's within its margins.
void PaintDayPage(QPainter& painter, const QRectF& area, const TDayPage& page);

// The page as a one-page PDF file.
QByteArray DayPagePdf(const TDayPage& page);

struct TPageDrawing;
// The page's set-up and drawing, for a printer or a PDF writer.
TPageDrawing DayDrawing(const TDayPage& page);

} // namespace orvelis
