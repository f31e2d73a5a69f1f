// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/axis_marks.h"

#include <QGraphicsItemGroup>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvelis::chart {
namespace {

// The stacking Qt Charts gives an axis's grid, and its line, ticks and labels.
constexpr double GridZ = 2;
constexpr double AxisZ = 3;
// Qt Charts' room between an axis line and its labels, which is also the length of a tick, and the margin
// of a label's text.
constexpr double LabelPadding = 4;
constexpr double TextMargin = 0.5;
// Labels laid out and kept beyond those shown, for spans shown before; zooming makes ever new texts.
constexpr qsizetype MostKeptLabels = 128;

// A grid line or tick drawn as Qt draws one, whose bounds are the box of its line widened by a pixel. Qt
// strokes the outline of a line with a pen a pixel wide each time it is asked for its bounds, and the scene
// asks for those of every item at every paint.
class TMarkLine : public QGraphicsLineItem
{
public:
    using QGraphicsLineItem::QGraphicsLineItem;

    QRectF boundingRect() const override
    {
        return QRectF(line().p1(), line().p2()).normalized().adjusted(-1, -1, 1, 1);
    }
    QPainterPath shape() const override
    {
        QPainterPath box;
        box.addRect(boundingRect());
        return box;
    }
};

} // namespace

TAxisMarks::TAxisMarks(QChart& chart, Qt::Orientation orientation, TLabelPlace place, const QFont& font,
                       const QPen& gridPen, const QPen& tickPen)
    : m_chart(chart), m_orientation(orientation), m_place(place), m_font(font), m_gridPen(gridPen),
      m_tickPen(tickPen)
{
}

bool TAxisMarks::Place(const TAxisSpan& drawn, const TCategories& categories)
{
    const QRectF plot = m_chart.plotArea();
    const std::optional<double> axisLine = AxisLine(plot);
    std::vector<double> points;
    if (axisLine && !plot.isEmpty() && drawn.Min < drawn.Max) {
        // The ends in pixels, in Qt's own arithmetic.
        const bool vertical = m_orientation == Qt::Vertical;
        const double range = drawn.Max - drawn.Min;
        const double scale = (vertical ? plot.height() : plot.width()) / range;
        const auto pixel = [&](double value) {
            return vertical ? -(value - drawn.Min) * scale + plot.bottom()
                            : (value - drawn.Min) * scale + plot.left();
        };
        points.push_back(pixel(categories.Start));
        for (const double end : categories.Ends) {
            points.push_back(pixel(end));
        }
    }
    PlaceLines(plot, axisLine.value_or(0), points);
    PlaceLabels(plot, axisLine.value_or(0), points, categories.Labels);
    return axisLine.has_value();
}

QSizeF TAxisMarks::LabelSize(const QString& text)
{
    return Label(text).boundingRect().size();
}

TTextLabel& TAxisMarks::Label(const QString& text)
{
    auto known = m_labels.find(text);
    if (known != m_labels.end()) {
        return **known;
    }
    // Qt measures the room of a label so, then lays the text out again in a width of exactly that, which is
    // the same line.
    auto* item = new TTextLabel(text, m_font, TextMargin, &m_chart);
    item->setZValue(AxisZ);
    item->setVisible(false);
    m_labels.insert(text, item);
    return *item;
}

QGraphicsLineItem& TAxisMarks::PooledLine(std::vector<QGraphicsLineItem*>& pool, std::size_t index,
                                          const QPen& pen, double z)
{
    if (index == pool.size()) {
        auto* line = new TMarkLine(&m_chart);
        line->setAcceptedMouseButtons({});
        line->setPen(pen);
        line->setZValue(z);
        pool.push_back(line);
    }
    return *pool[index];
}

void TAxisMarks::PlaceLines(const QRectF& plot, double axisLine, const std::vector<double>& points)
{
    const bool vertical = m_orientation == Qt::Vertical;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double at = points[i];
        QGraphicsLineItem& grid = PooledLine(m_gridLines, i, m_gridPen, GridZ);
        QGraphicsLineItem& tick = PooledLine(m_tickLines, i, m_tickPen, AxisZ);
        if (vertical) {
            grid.setLine(plot.left(), at, plot.right(), at);
            tick.setLine(axisLine - LabelPadding, at, axisLine, at);
        } else {
            grid.setLine(at, plot.top(), at, plot.bottom());
            tick.setLine(at, axisLine, at, axisLine + LabelPadding);
        }
        const bool inside =
            vertical ? at >= plot.top() && at <= plot.bottom() : at >= plot.left() && at <= plot.right();
        grid.setVisible(inside);
        tick.setVisible(inside);
    }
    for (std::size_t i = points.size(); i < m_gridLines.size(); ++i) {
        m_gridLines[i]->setVisible(false);
        m_tickLines[i]->setVisible(false);
    }
}

void TAxisMarks::PlaceLabels(const QRectF& plot, double axisLine, const std::vector<double>& points,
                             const QStringList& labels)
{
    QList<TTextLabel*> shown;
    const QMarginsF margins = m_chart.margins();
    // The horizontal extent Qt gives a bottom axis: the chart less its margins, in whole pixels.
    const auto axisLeft = static_cast<int>(margins.left());
    const int axisRight =
        axisLeft + static_cast<int>(m_chart.size().width() - margins.left() - margins.right());
    // A label that would cover the one below it is left out, as Qt leaves it out.
    double lowestTop = std::numeric_limits<double>::infinity();
    // A category is named between its two ends; ends beyond the names go unnamed.
    const auto namedEnds = std::min(points.size(), static_cast<std::size_t>(labels.size()) + 1);
    for (std::size_t i = 0; i + 1 < namedEnds; ++i) {
        TTextLabel& label = Label(labels[static_cast<qsizetype>(i)]);
        const std::optional<QPoint> at = LabelPosition(plot, axisLine, points[i], points[i + 1], label);
        if (!at) {
            continue;
        }
        label.setPos(*at);
        const bool visible = m_orientation == Qt::Vertical
                                 ? at->y() + label.boundingRect().height() <= lowestTop
                                 : at->x() >= axisLeft - 1.0 && at->x() - 1 <= axisRight;
        if (visible) {
            lowestTop = at->y();
            shown.append(&label);
        }
    }
    for (TTextLabel* item : std::as_const(m_shownLabels)) {
        if (!shown.contains(item)) {
            item->setVisible(false);
        }
    }
    for (TTextLabel* item : std::as_const(shown)) {
        item->setVisible(true);
    }
    m_shownLabels = shown;
    ForgetUnusedLabels();
}

std::optional<QPoint> TAxisMarks::LabelPosition(const QRectF& plot, double axisLine, double low, double high,
                                                const TTextLabel& label) const
{
    // Qt leaves out a centred label that does not fit in the part of its category inside the plot, at an end.
    const QRectF box = label.boundingRect();
    const QPointF centre = box.center();
    if (m_orientation == Qt::Vertical) {
        const double lower = std::min(low, plot.bottom());
        const double upper = std::max(high, plot.top());
        const double room = lower - upper;
        if (m_place == TLabelPlace::Centred && room < box.height() &&
            (lower == plot.bottom() || upper == plot.top())) {
            return std::nullopt;
        }
        const double y = m_place == TLabelPlace::Centred ? lower - room / 2.0 : upper;
        return QPointF(axisLine - box.width() - LabelPadding, y - centre.y()).toPoint();
    }
    const double left = std::max(low, plot.left());
    const double right = std::min(high, plot.right());
    const double room = right - left;
    if (m_place == TLabelPlace::Centred && room < box.width() &&
        (left == plot.left() || right == plot.right())) {
        return std::nullopt;
    }
    const double x = m_place == TLabelPlace::Centred ? left + room / 2.0 : right;
    return QPointF(x - centre.x(), axisLine + LabelPadding).toPoint();
}

void TAxisMarks::ForgetUnusedLabels()
{
    if (m_labels.size() <= MostKeptLabels) {
        return;
    }
    for (auto label = m_labels.begin(); label != m_labels.end();) {
        if (m_shownLabels.contains(*label)) {
            ++label;
        } else {
            delete *label;
            label = m_labels.erase(label);
        }
    }
}

std::optional<double> TAxisMarks::AxisLine(const QRectF& plot) const
{
    // Qt draws the axis line where its own layout put the axis, in whole pixels of its own rounding; the
    // ticks and labels start from it. It is the first line of the axis's group of lines.
    const bool vertical = m_orientation == Qt::Vertical;
    for (const QGraphicsItem* group : m_chart.childItems()) {
        if (group->type() != QGraphicsItemGroup::Type || group->zValue() != AxisZ ||
            group->childItems().isEmpty()) {
            continue;
        }
        const auto* item = qgraphicsitem_cast<const QGraphicsLineItem*>(group->childItems().constFirst());
        if (item == nullptr) {
            continue;
        }
        const QLineF line = item->line();
        if (vertical && line.x1() == line.x2() && line.y1() == plot.top() && line.y2() == plot.bottom() &&
            std::abs(line.x1() - plot.left()) <= 1) {
            return line.x1();
        }
        if (!vertical && line.y1() == line.y2() && line.x1() == plot.left() && line.x2() == plot.right() &&
            std::abs(line.y1() - plot.bottom()) <= 1) {
            return line.y1();
        }
    }
    return std::nullopt;
}

} // namespace orvelis::chart
