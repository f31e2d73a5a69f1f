// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/line_series.h"

#include <QPen>

#include <algorithm>

TLineSeries::TLineSeries(QLineSeries& line, int penWidth, std::function<void()> changed)
    : m_line(line), m_penWidth(penWidth), m_changed(std::move(changed))
{
    // The Qt series shows only the bare line; each point's label stays in m_points.
    m_line.setPointsVisible(false);
    m_line.setPointLabelsVisible(false);
}

void TLineSeries::SetPenStyle(Qt::PenStyle style)
{
    m_penStyle = style;
    Changed();
}

void TLineSeries::Clear()
{
    m_points.clear();
    m_ySpan.reset();
    Changed();
}

void TLineSeries::AddXY(double x, double y, const QString& label, const QColor& color)
{
    // The points are sorted, so the first one beyond x is where an out-of-order point goes.
    const auto after =
        m_points.empty() || m_points.back().X <= x
            ? m_points.end()
            : std::upper_bound(m_points.begin(), m_points.end(), x,
                               [](double value, const TPoint& point) { return value < point.X; });
    // E.g. with X 1, 3, 5, a new point at X 3 goes after the existing 3 and before the 5, so
    // points with equal X keep the order they were added in.
    m_points.insert(after, {x, y, label, color});
    // The Y span only grows as points are added; points are never removed one at a time, so only
    // Clear resets it.
    m_ySpan = m_ySpan ? orvelis::chart::TAxisSpan{std::min(m_ySpan->Min, y), std::max(m_ySpan->Max, y)}
                      : orvelis::chart::TAxisSpan{y, y};
    Changed();
}

std::optional<orvelis::chart::TAxisSpan> TLineSeries::XSpan() const
{
    if (m_points.empty()) {
        return std::nullopt;
    }
    // The points are sorted, so the first and last hold the smallest and largest X.
    return orvelis::chart::TAxisSpan{m_points.front().X, m_points.back().X};
}

std::optional<orvelis::chart::TAxisSpan> TLineSeries::YSpan() const
{
    return m_ySpan;
}

void TLineSeries::Withdraw()
{
    // A synchronised Qt series already holds the current points and is kept, and an empty one
    // needs no clearing.
    if (!m_synchronised && m_line.count() > 0) {
        m_line.clear();
    }
}

void TLineSeries::Synchronise()
{
    if (m_synchronised) {
        return;
    }
    // Set before the early return, so an empty series also counts as up to date.
    m_synchronised = true;
    QList<QPointF> points;
    points.reserve(Count());
    for (const TPoint& point : m_points) {
        points.append({point.X, point.Y});
    }
    m_line.replace(points);
    if (m_points.empty()) {
        return;
    }
    // The chart has styled the Qt series by its theme when it took it; this pen replaces that.
    const QPen pen(m_points.back().Color, m_penWidth, m_penStyle, Qt::RoundCap, Qt::RoundJoin);
    // The pen is set only when it differs from the one the series has.
    if (m_line.pen() != pen) {
        m_line.setPen(pen);
    }
}

void TLineSeries::Changed()
{
    // Marks the points out of date before the chart is told.
    m_synchronised = false;
    m_changed();
}
