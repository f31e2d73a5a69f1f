// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/drawn_axis.h"

#include "app/chart/chart_look.h"

namespace orvelis::chart {
namespace {

// Where the room-taking category ends: so far below the axis's range of 0 to 1 that Qt draws neither its
// label nor its grid line, at any size of the plot.
constexpr double FarBelow = -1000;

// The chart's theme styles only what an axis has not been given when it is added, so an axis styled first
// is laid out in its own fonts from the start, and the theme's font is never looked up.
QCategoryAxis* StyledAxis(QChart& chart, Qt::Alignment alignment, const QFont& font)
{
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setTruncateLabels(false);
    StyleAxis(*axis);
    axis->setLabelsFont(font);
    axis->setTitleFont(font);
    axis->setRange(0, 1);
    chart.addAxis(axis, alignment);
    return axis;
}

QValueAxis* HiddenAxis(QChart& chart, Qt::Alignment alignment, const QFont& font)
{
    auto* axis = new QValueAxis;
    axis->setVisible(false);
    axis->setLabelsFont(font);
    axis->setTitleFont(font);
    chart.addAxis(axis, alignment);
    return axis;
}

} // namespace

TDrawnAxis::TDrawnAxis(QChart& chart, Qt::Alignment alignment, TLabelPlace place, const QFont& font)
    : m_axis(StyledAxis(chart, alignment, font)), m_seriesAxis(HiddenAxis(chart, alignment, font)),
      m_marks(chart, m_axis->orientation(), place, font, m_axis->gridLinePen(), m_axis->linePen())
{
    m_plotAreaWatch = QObject::connect(&chart, &QChart::plotAreaChanged, [this] { PlaceMarks(); });
}

TDrawnAxis::~TDrawnAxis()
{
    QObject::disconnect(m_plotAreaWatch);
}

void TDrawnAxis::Show(const TAxisSpan& drawn, const TCategories& categories)
{
    // A chart laid out again shows its axes again, most of them unchanged: the bottom one of a day's chart
    // at every step.
    if (m_marksPlaced && drawn == m_drawn && categories == m_categories) {
        return;
    }
    if (categories.Labels != m_categories.Labels) {
        TakeRoomOf(categories.Labels);
    }
    m_drawn = drawn;
    m_categories = categories;
    if (m_seriesAxis->min() != drawn.Min || m_seriesAxis->max() != drawn.Max) {
        m_seriesAxis->setRange(drawn.Min, drawn.Max);
    }
    PlaceMarks();
}

void TDrawnAxis::TakeRoomOf(const QStringList& labels)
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

void TDrawnAxis::PlaceMarks()
{
    m_marksPlaced = m_marks.Place(m_drawn, m_categories);
}

} // namespace orvelis::chart
