// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/chart_axis.h"

#include "app/chart/axis_number_format.h"
#include "app/chart/axis_ticks.h"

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
    : m_drawn(chart, alignment, TLabelPlace::OnValue, font), m_metrics(font)
{
}

TAxisSpan TChartAxis::DrawnSpan() const
{
    return m_span.Min < m_span.Max ? m_span : TAxisSpan{m_span.Min, m_span.Min + 1};
}

bool TChartAxis::Update(double axisPixels)
{
    const TCategories categories = RoundCategories(axisPixels);
    const bool relabelled = categories.Labels != Labels();
    m_drawn.Show(DrawnSpan(), categories);
    return relabelled;
}

TCategories TChartAxis::RoundCategories(double axisPixels) const
{
    // The categories begin at the span's low end and end at the ticks, each labelled with its tick.
    TCategories categories{DrawnSpan().Min, {}, {}};
    if (!(m_span.Min < m_span.Max)) {
        categories.Ends = {m_span.Min}; // one value, drawn over a span of one
        categories.Labels = Formatted(categories.Ends, m_locale);
        return categories;
    }
    const double span = m_span.Max - m_span.Min;
    const double pixelsPerUnit = std::max(axisPixels, 1.0) / span;
    // The finest step worth trying, then coarser ones until the labels stand apart.
    auto step =
        TTickStep::AtLeast(std::max({span / MostSteps, m_metrics.height() / pixelsPerUnit, FinestStep}));
    for (;; step = step.Next()) {
        categories.Ends = step.TicksWithin(m_span.Min, m_span.Max);
        categories.Labels = Formatted(categories.Ends, m_locale);
        if (step.Value() * pixelsPerUnit >= NeededSpacing(categories.Labels)) {
            return categories;
        }
    }
}

double TChartAxis::HighEndOverhang(double axisPixels) const
{
    const TCategories& shown = m_drawn.Categories();
    if (shown.Ends.empty()) {
        return 0;
    }
    // A label is centred on its tick, along the axis.
    const bool vertical = Axis().orientation() == Qt::Vertical;
    const double halfLabel = (vertical ? m_metrics.height() : LabelWidth(shown.Labels.last())) / 2;
    const TAxisSpan drawn = DrawnSpan();
    const double gap = (drawn.Max - shown.Ends.back()) / (drawn.Max - drawn.Min) * axisPixels;
    return std::max(0.0, halfLabel - gap);
}

double TChartAxis::NeededSpacing(const QStringList& labels) const
{
    if (Axis().orientation() == Qt::Vertical) {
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

} // namespace orvelis::chart
