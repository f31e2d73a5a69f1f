// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/energy/latitude_chart.h"

#include "app/chart/chart_look.h"

#include <QGraphicsLayout>

#include <algorithm>
#include <cmath>

namespace orvelis {
namespace {

// The extra right margin, with the margins that Settle adds for the labels that overhang at the
// top and right.
constexpr QMargins Margins{2, 2, 8, 2};
// Bounds Settle's loop in case the labels and the plot area never stop changing each other.
constexpr int MostLayoutRounds = 5;
constexpr chart::TAxisSpan Latitudes{-90, 90};

} // namespace

TLatitudeChart::TLatitudeChart(QWidget* parent)
    : chart::TReadableChart(new QChart,
                            {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
                             Qt::Key_End, Qt::Key_Return, Qt::Key_Enter},
                            parent),
      m_latitudeAxis(*chart(), Qt::AlignBottom, chart::AxisFont()),
      m_leftAxis(*chart(), Qt::AlignLeft, chart::AxisFont()),
      m_series(*chart(), [this](QAbstractSeries& series) {
          // Each line the pool makes is attached to both axes, so that it is placed by their
          // spans.
          series.attachAxis(&m_latitudeAxis.SeriesAxis());
          series.attachAxis(&m_leftAxis.SeriesAxis());
      })
{
    setRenderHint(QPainter::Antialiasing, false);
    chart::FrameBackWall(*chart());
    m_latitudeAxis.SetSpan(Latitudes);
    m_latitudeAxis.Axis().setTitleText(QStringLiteral("ШИРОТА, град (юг — минус)"));
    QLegend& legend = *chart()->legend();
    legend.setAlignment(Qt::AlignBottom);
    legend.setFont(chart::AxisFont());
    legend.setLabelColor(Qt::black);
    chart()->setMargins(Margins);
}

void TLatitudeChart::SetLeftAxisTitle(const QString& title)
{
    m_leftAxis.Axis().setTitleText(title);
}

void TLatitudeChart::SetNumberLocale(const QLocale& locale)
{
    m_latitudeAxis.SetLocale(locale);
    m_leftAxis.SetLocale(locale);
}

void TLatitudeChart::Begin(chart::TAxisSpan leftSpan)
{
    // The old readout is hidden because its markers were placed for the old lines and span.
    HideReadout();
    m_series.Begin();
    m_leftAxis.SetSpan(leftSpan);
}

void TLatitudeChart::AddLine(const QList<QPointF>& points, const QPen& pen, const QString& legend)
{
    QLineSeries& line = m_series.Line(legend);
    // The replace is skipped when the points are the same, so a redraw with unchanged data does
    // not replace the series' points.
    if (line.points() != points) {
        line.replace(points);
    }
    line.setPen(pen);
}

void TLatitudeChart::AddLatitudeLine(double latitude, const QPen& pen, const QString& legend)
{
    // The line runs through the left axis's span as drawn, so it must be added after Begin has set
    // that span.
    const chart::TAxisSpan span = m_leftAxis.DrawnSpan();
    AddLine({{latitude, span.Min}, {latitude, span.Max}}, pen, legend);
}

void TLatitudeChart::Finish()
{
    m_series.End();
    // From now on a resize settles the axes again (see resizeEvent).
    m_drawn = true;
    Settle();
    AccountForChanges();
}

// The labels change the room each axis takes, and that room which labels fit.
void TLatitudeChart::Settle()
{
    // In each round both axes are labelled for the current plot size. The margins then grow by how
    // far the top and right end labels reach past the plot, and the layout is redone. The loop
    // stops when neither axis's labels changed and the plot area stayed the same.
    for (int round = 0; round < MostLayoutRounds; ++round) {
        const QRectF plot = chart()->plotArea();
        const bool across = m_latitudeAxis.Update(plot.width());
        const bool up = m_leftAxis.Update(plot.height());
        const auto top = static_cast<int>(std::ceil(m_leftAxis.HighEndOverhang(plot.height())));
        const auto right = static_cast<int>(std::ceil(m_latitudeAxis.HighEndOverhang(plot.width())));
        chart()->setMargins(Margins + QMargins(0, top, right, 0));
        chart()->layout()->activate();
        if (!across && !up && chart()->plotArea() == plot) {
            break;
        }
    }
    // The readout overlay is told once the plot area has settled, so it follows the final
    // geometry.
    Overlay().ChartChanged();
}

std::optional<int> TLatitudeChart::LatitudeAt(QPoint at) const
{
    if (!InPlot(at)) {
        return std::nullopt;
    }
    // The nearest whole degree, e.g. 45.6 becomes 46. The clamp keeps a point on the plot's very
    // edge within -90 to 90.
    return std::clamp(static_cast<int>(std::lround(ValueAt(at).x())), -90, 90);
}

void TLatitudeChart::ShowLatitudeReadout(int latitude, const QList<double>& values, const QStringList& text)
{
    const chart::TAxisSpan span = m_leftAxis.DrawnSpan();
    const auto x = static_cast<double>(latitude);
    // The readout's line runs from the span's top (Max) down to its bottom (Min) at that latitude.
    chart::TReadoutPicture picture{{PixelOf({x, span.Max}), PixelOf({x, span.Min})}, {}, text};
    for (const double value : values) {
        picture.Markers.append(PixelOf({x, value}));
    }
    ShowReadout(picture);
}

void TLatitudeChart::resizeEvent(QResizeEvent* event)
{
    chart::TReadableChart::resizeEvent(event);
    // Before the first Finish nothing has been drawn, so there is nothing to settle.
    if (m_drawn) {
        Settle();
    }
}

} // namespace orvelis
