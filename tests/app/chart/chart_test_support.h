// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/chart/chart.h"
#include "tests/support/pixel_probe.h"

#include <QImage>
#include <QList>
#include <QPointF>

// Adds the points in the order given, each with an empty label and the colour given.
void AddPoints(TLineSeries& series, const QList<QPointF>& points, const QColor& color = Qt::red);

// The pixel of the chart's viewport where the data point `value` is drawn; valid once the chart was drawn.
QPoint PixelOf(const TChart& chart, QPointF value);
