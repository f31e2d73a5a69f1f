// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/chart_axis.h"

#include "app/chart/axis_number_format.h"
#include "app/chart/axis_ticks.h"
#include "app/chart/chart_look.h"

#include <algorithm>

namespace orvelis::chart {
namespace {

// The finest step the number format can tell apart.
constexpr double FinestStep = 0.001;
// At most this many steps along an axis, so that 0 to 24 goes in steps of 2.
constexpr double MostSteps = 13;

// Where the room-taking category of an axis ends: so far below its range of 0 to 1 that Qt draws neither
// its label nor its grid line, at any size of the plot.
constexpr double FarBelow = -1000;

// A category axis with its label on the value, at `alignment` on the chart.
QCategoryAxis* StyledAxis(QChart& chart, Qt::Alignment alignment, const QFont& font)
{
    auto* axis = new QCategoryAxis;
    // The chart's theme styles an axis as it is added, so the styling comes after.
    chart.addAxis(axis, alignment);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setTruncateLabels(false);
    StyleAxis(*axis);
    axis->setLabelsFont(font);
    axis->setTitleFont(font);
    return axis;
}

QStringList Formatted(const std::vector<double>& ticks, const QLocale& locale)
{
    QStringList labels;
    for (const double tick : ticks) {
        labels << FormatAxisNumber(tick, locale);
    }
    return labels;
}

} // namespace

TChartAxis::TChartAxis(QChart& chart, Qt::Alignment alignment, const QFont& font)
    : m_axis(StyledAxis(chart, alignment, font)), m_seriesAxis(new QValueAxis), m_metrics(font),
      m_marks(chart, m_axis->orientation(), font, m_axis->gridLinePen(), m_axis->linePen())
{
    chart.addAxis(m_seriesAxis, alignment);
    m_seriesAxis->setVisible(false);
    m_axis->setRange(0, 1);
    m_plotAreaWatch = QObject::connect(&chart, &QChart::plotAreaChanged, [this] { PlaceMarks(); });
}

TChartAxis::~TChartAxis()
{
    QObject::disconnect(m_plotAreaWatch);
}

TAxisSpan TChartAxis::DrawnSpan() const
{
    return m_span.Min < m_span.Max ? m_span : TAxisSpan{m_span.Min, m_span.Min + 1};
}

bool TChartAxis::Update(double axisPixels)
{
    m_ticks = RoundTicks(axisPixels);
    const QStringList labels = Formatted(m_ticks, m_locale);
    const bool relabelled = labels != m_labels;
    if (relabelled) {
        m_labels = labels;
        TakeRoomOf(labels);
    }
    const TAxisSpan drawn = DrawnSpan();
    if (m_seriesAxis->min() != drawn.Min || m_seriesAxis->max() != drawn.Max) {
        m_seriesAxis->setRange(drawn.Min, drawn.Max);
    }
    PlaceMarks();
    return relabelled;
}

std::vector<double> TChartAxis::RoundTicks(double axisPixels) const
{
    if (!(m_span.Min < m_span.Max)) {
        return {m_span.Min}; // one value, drawn over a span of one
    }
    const double span = m_span.Max - m_span.Min;
    const double pixelsPerUnit = std::max(axisPixels, 1.0) / span;
    // The finest step worth trying, then coarser ones until the labels stand apart.
    auto step =
        TTickStep::AtLeast(std::max({span / MostSteps, m_metrics.height() / pixelsPerUnit, FinestStep}));
    for (;; step = step.Next()) {
        std::vector<double> ticks = step.TicksWithin(m_span.Min, m_span.Max);
        if (step.Value() * pixelsPerUnit >= NeededSpacing(Formatted(ticks, m_locale))) {
            return ticks;
        }
    }
}

double TChartAxis::HighEndOverhang(double axisPixels) const
{
    if (m_ticks.empty()) {
        return 0;
    }
    // A label is centred on its tick, along the axis.
    const bool vertical = m_axis->orientation() == Qt::Vertical;
    const double halfLabel = (vertical ? m_metrics.height() : LabelWidth(m_labels.last())) / 2;
    const TAxisSpan drawn = DrawnSpan();
    const double gap = (drawn.Max - m_ticks.back()) / (drawn.Max - drawn.Min) * axisPixels;
    return std::max(0.0, halfLabel - gap);
}

double TChartAxis::NeededSpacing(const QStringList& labels) const
{
    if (m_axis->orientation() == Qt::Vertical) {
        return 1.5 * m_metrics.height();
    }
    double widest = 0;
    for (const QString& label : labels) {
        widest = std::max(widest, LabelWidth(label));
    }
    // A blank a line high between neighbours keeps them apart.
    return widest + m_metrics.height();
}

double TChartAxis::LabelWidth(const QString& label) const
{
    auto known = m_labelWidths.constFind(label);
    if (known == m_labelWidths.cend()) {
        known = m_labelWidths.insert(label, m_metrics.horizontalAdvance(label));
    }
    return *known;
}

void TChartAxis::TakeRoomOf(const QStringList& labels)
{
    // Qt makes an axis as wide as its widest label and as high as its highest; all are one line high.
    QString widest;
    double widestWidth = -1;
    for (const QString& label : labels) {
        const double width = m_marks.LabelSize(label).width();
        if (width > widestWidth) {
            widest = label;
            widestWidth = width;
        }
    }
    if (widest == m_widestLabel) {
        return;
    }
    m_widestLabel = widest;
    for (const QString& old : m_axis->categoriesLabels()) {
        m_axis->remove(old);
    }
    if (!widest.isEmpty()) {
        m_axis->setStartValue(FarBelow - 1);
        m_axis->append(widest, FarBelow);
    }
}

void TChartAxis::PlaceMarks()
{
    m_marks.Place(DrawnSpan(), m_ticks, m_labels);
}

} // namespace orvelis::chart
