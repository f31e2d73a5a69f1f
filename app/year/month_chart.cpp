// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/year/month_chart.h"

#include "app/chart/chart_look.h"
#include "app/day/date_text.h"
#include "solar/calendar.h"

#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace orvelis {
namespace {

static_assert(TMonthChart::YearEnd == solar::DaysInYear + 0.5);

constexpr QMargins Margins{2, 2, 8, 2};
// Months as categories a day wide each, named in their middle, a grid line between two.
chart::TCategories Months()
{
    chart::TCategories months{TMonthChart::YearStart, {}, {}};
    for (int month = 0; month < 12; ++month) {
        const std::optional<std::int32_t> next = solar::DayNumber(1, month + 1);
        months.Ends.push_back(next ? *next - 0.5 : TMonthChart::YearEnd);
        months.Labels << ShortMonthName(month);
    }
    return months;
}

} // namespace

TMonthChart::TMonthChart(QWidget* parent)
    : chart::TReadableChart(new QChart,
                            {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
                             Qt::Key_End, Qt::Key_Return, Qt::Key_Enter},
                            parent),
      m_monthAxis(*chart(), Qt::AlignBottom, chart::TLabelPlace::Centred, chart::AxisFont()),
      m_leftAxis(*chart(), Qt::AlignLeft, chart::AxisFont()),
      m_series(*chart(), [this](QAbstractSeries& series) {
          series.attachAxis(&m_monthAxis.SeriesAxis());
          series.attachAxis(&m_leftAxis.SeriesAxis());
      })
{
    // Lines drawn without antialiasing keep their full colour and width, as on the main window's charts.
    setRenderHint(QPainter::Antialiasing, false);
    chart::FrameBackWall(*chart());
    m_monthAxis.Show({YearStart, YearEnd}, Months());
    QLegend& legend = *chart()->legend();
    legend.setAlignment(Qt::AlignBottom);
    legend.setFont(chart::AxisFont());
    legend.setLabelColor(Qt::black);
    chart()->setMargins(Margins);
}

void TMonthChart::SetTitle(const QString& title)
{
    chart()->setTitle(title);
}

void TMonthChart::SetLeftAxisTitle(const QString& title)
{
    m_leftAxis.Axis().setTitleText(title);
}

void TMonthChart::SetNumberLocale(const QLocale& locale)
{
    m_leftAxis.SetLocale(locale);
}

void TMonthChart::Begin()
{
    HideReadout();
    m_series.Begin();
}

void TMonthChart::SetLeftSpan(chart::TAxisSpan span)
{
    m_leftAxis.SetSpan(span);
}

void TMonthChart::AddLine(const QList<QPointF>& points, const QPen& pen, const QString& legend,
                          QLegend::MarkerShape marker)
{
    QLineSeries& line = m_series.Line(legend);
    Place(line, points);
    line.setPen(pen);
    // Set on every line: the pool hands a series on to another line in the next drawing.
    for (QLegendMarker* entry : chart()->legend()->markers(&line)) {
        entry->setShape(marker);
    }
}

void TMonthChart::AddBand(const QList<QPointF>& upper, const QList<QPointF>& lower, const QColor& fill,
                          const QString& legend)
{
    QAreaSeries& band = m_series.Band(legend);
    Place(*band.upperSeries(), upper);
    Place(*band.lowerSeries(), lower);
    band.setBrush(fill);
    band.setPen(Qt::NoPen);
}

void TMonthChart::AddDayLine(std::int32_t day, const QPen& pen, const QString& legend)
{
    const chart::TAxisSpan span = m_leftAxis.DrawnSpan();
    const auto x = static_cast<double>(day);
    AddLine({{x, span.Min}, {x, span.Max}}, pen, legend);
}

// A line that keeps its points is not drawn again: on a new date at the same place only the date's mark
// moves. Another line leaves its old points at once and gets its new ones after the layout, so that Qt places
// it once rather than at each round of the layout.
void TMonthChart::Place(QXYSeries& series, const QList<QPointF>& points)
{
    if (series.points() == points) {
        return;
    }
    series.clear();
    m_waiting.push_back({&series, points});
}

void TMonthChart::Finish()
{
    m_series.End();
    m_drawn = true;
    TakeSize();
    Settle();
    for (const TWaitingPoints& waiting : m_waiting) {
        waiting.Series->replace(waiting.Points);
    }
    m_waiting.clear();
    AccountForChanges();
}

void TMonthChart::Settle()
{
    SettleLayout([this](const QRectF& plot) { return m_leftAxis.Update(plot.height()); },
                 [this](const QRectF& plot) {
                     const auto top = static_cast<int>(std::ceil(m_leftAxis.HighEndOverhang(plot.height())));
                     return Margins + QMargins(0, top, 0, 0);
                 });
}

std::optional<std::int32_t> TMonthChart::DayAt(QPoint at) const
{
    if (!InPlot(at)) {
        return std::nullopt;
    }
    const double day = std::round(ValueAt(at).x());
    return static_cast<std::int32_t>(std::clamp(day, 1.0, static_cast<double>(solar::DaysInYear)));
}

void TMonthChart::ShowDayReadout(std::int32_t day, const QList<double>& values, const QStringList& text)
{
    ShowReadout(ColumnReadout(static_cast<double>(day), m_leftAxis.DrawnSpan(), values, text));
}

void TMonthChart::resizeEvent(QResizeEvent* event)
{
    // As the window is first shown, a chart passes through the sizes of the layouts being set up; it takes
    // the last one as it is drawn or painted, so that Qt lays it out once rather than at each.
    if (!m_drawn) {
        m_sizeWaiting = true;
        return;
    }
    chart::TReadableChart::resizeEvent(event);
    Settle();
}

void TMonthChart::paintEvent(QPaintEvent* event)
{
    TakeSize();
    chart::TReadableChart::paintEvent(event);
}

void TMonthChart::TakeSize()
{
    if (!m_sizeWaiting) {
        return;
    }
    m_sizeWaiting = false;
    QResizeEvent resize(size(), QSize());
    chart::TReadableChart::resizeEvent(&resize);
}

} // namespace orvelis
