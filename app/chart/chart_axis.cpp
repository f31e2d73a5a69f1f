// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/chart_axis.h"

#include "app/chart/axis_number_format.h"
#include "app/chart/axis_ticks.h"
#include "app/chart/chart_look.h"

#include <QSignalBlocker>

#include <algorithm>

namespace orvelis::chart {
namespace {

// The finest step the number format can tell apart.
constexpr double FinestStep = 0.001;
// At most this many steps along an axis, so that 0 to 24 goes in steps of 2.
constexpr double MostSteps = 13;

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
    : m_axis(new QCategoryAxis), m_metrics(font)
{
    // The chart's theme styles an axis as it is added, so the styling comes after.
    chart.addAxis(m_axis, alignment);
    m_axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_axis->setTruncateLabels(false);
    StyleAxis(*m_axis);
    m_axis->setLabelsFont(font);
    m_axis->setTitleFont(font);
}

TAxisSpan TChartAxis::DrawnSpan() const
{
    return m_span.Min < m_span.Max ? m_span : TAxisSpan{m_span.Min, m_span.Min + 1};
}

bool TChartAxis::Update(double axisPixels)
{
    const std::vector<double> ticks = RoundTicks(axisPixels);
    const QStringList labels = Formatted(ticks, m_locale);
    // The categories first: a new range makes Qt lay out the labels it has at once.
    const TAxisSpan drawn = DrawnSpan();
    const bool relabelled = ticks != m_ticks || labels != m_labels;
    if (relabelled) {
        Apply(ticks, labels, drawn.Min);
    } else if (drawn.Min != m_start) {
        MoveStart(drawn.Min);
    }
    if (m_axis->min() != drawn.Min || m_axis->max() != drawn.Max) {
        m_axis->setRange(drawn.Min, drawn.Max);
    }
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

void TChartAxis::MoveStart(double start)
{
    m_start = start;
    // The range moves with the start, and Qt lays the axis out for the new range; were the categories to
    // announce the start as well, it would lay the whole chart out once more.
    const QSignalBlocker quiet(m_axis);
    m_axis->setStartValue(start);
}

void TChartAxis::Apply(const std::vector<double>& ticks, const QStringList& labels, double start)
{
    m_ticks = ticks;
    m_labels = labels;
    m_start = start;
    for (const QString& old : m_axis->categoriesLabels()) {
        m_axis->remove(old);
    }
    m_axis->setStartValue(start);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        m_axis->append(labels[static_cast<qsizetype>(i)], ticks[i]);
    }
}

} // namespace orvelis::chart
