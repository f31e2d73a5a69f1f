// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>

namespace orvelis::chart {

// Bold 11-pixel Arial, or its metric twin where Arial is not installed: the font of every text on a chart.
QFont AxisFont();

// A line one pixel wide at any scale, in `color` and `style`: drawn by the painter's fast path for thin lines
// rather than stroked as an outline.
QPen HairlinePen(const QColor& color, Qt::PenStyle style = Qt::SolidLine);

// The charts' plain look: flat, still, no legend, square corners without a border or shadow, nothing between
// the chart's edges and its margins, and the title black in the axis font.
void ApplyPlainLook(QChart& chart);

// An axis as the charts draw theirs: its labels and title black in the axis font, a black line, a dotted grey
// grid and no shades. After the axis is added to its chart, whose theme would style it again.
void StyleAxis(QAbstractAxis& axis);

// A background from the start colour at the top to white at the bottom of whatever it fills.
QBrush TopDownGradient(const QColor& start);

// The back wall of a chart with a rectangular plot: a black frame around the plot with nothing filled.
void FrameBackWall(QChart& chart);

} // namespace orvelis::chart
