// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/chart_legend.h"

#include "app/chart/chart_look.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtCharts/QChart>

#include <algorithm>

namespace orvelis::chart {
namespace {

constexpr double Inset = 4;         // from the plot's corner
constexpr double Padding = 3;       // inside the box
constexpr double StrokeLength = 24; // long enough for two periods of a dash-dot-dot pattern
constexpr double StrokeGap = 4;     // between the stroke and the name
// Above the lines and the back wall's frame, below nothing the chart draws.
constexpr double LegendZ = 6;

} // namespace

TChartLegend::TChartLegend(QChart& chart, const QFont& font) : QGraphicsItem(&chart), m_font(font)
{
    setZValue(LegendZ);
    setVisible(false);
    const auto place = [this](const QRectF& plot) { setPos(plot.topLeft() + QPointF(Inset, Inset)); };
    place(chart.plotArea());
    QObject::connect(&chart, &QChart::plotAreaChanged, &chart, place);
}

void TChartLegend::SetEntries(const QList<TLegendEntry>& entries)
{
    if (entries == m_entries) {
        return;
    }
    prepareGeometryChange();
    m_entries = entries;
    const QFontMetricsF metrics(m_font);
    double widest = 0;
    for (const TLegendEntry& entry : m_entries) {
        widest = std::max(widest, metrics.horizontalAdvance(entry.Text));
    }
    m_size = {2 * Padding + StrokeLength + StrokeGap + widest,
              2 * Padding + metrics.lineSpacing() * static_cast<double>(m_entries.size())};
    setVisible(!m_entries.isEmpty());
    update();
}

QRectF TChartLegend::boundingRect() const
{
    return {QPointF(0, 0), m_size};
}

void TChartLegend::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(HairlinePen(Qt::black));
    painter->setBrush(Qt::white);
    painter->drawRect(boundingRect().adjusted(0, 0, -1, -1));
    painter->setFont(m_font);
    const QFontMetricsF metrics(m_font);
    double top = Padding;
    for (const TLegendEntry& entry : m_entries) {
        const double middle = top + metrics.lineSpacing() / 2;
        // Two pixels thick, so that the colour reads more surely than on the one-pixel line it names.
        painter->setPen(QPen(entry.Color, 2, entry.Style, Qt::FlatCap));
        painter->drawLine(QPointF(Padding, middle), QPointF(Padding + StrokeLength, middle));
        painter->setPen(Qt::black);
        painter->drawText(QPointF(Padding + StrokeLength + StrokeGap, top + metrics.ascent()), entry.Text);
        top += metrics.lineSpacing();
    }
}

} // namespace orvelis::chart
