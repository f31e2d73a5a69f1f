// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/energy/energy_map_view.h"

#include "app/chart/axis_ticks.h"
#include "app/chart/chart_look.h"
#include "app/day/date_text.h"
#include "app/energy/energy_texts.h"
#include "app/locale/regional_format.h"
#include "app/year/year_readout.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace orvelis {
namespace {

// Room for the latitude labels on the left, the months below, the legend on the right.
constexpr QMargins PlotMargins{70, 12, 160, 30};
// The space between the plot and the legend bar; LegendWidth sizes both the bar and the
// polar-night swatch.
constexpr int LegendGap = 22;
constexpr int LegendWidth = 18;
// Latitude labels every 30 degrees, starting from the south edge.
constexpr int LatitudeLabelStep = 30;
// About this many contour lines over the scale's span.
constexpr double ContourCount = 10;

// A line drawn twice, wide and light under narrow and dark, to show on every colour of the map.
void DrawMarkLine(QPainter& painter, QLineF line, Qt::PenStyle style)
{
    painter.setPen(QPen(Qt::white, 4, style));
    painter.drawLine(line);
    painter.setPen(QPen(Qt::black, 2, style));
    painter.drawLine(line);
}

} // namespace

TEnergyMapView::TEnergyMapView(const TRegionalFormat& format, QWidget* parent)
    : QWidget(parent), m_format(format)
{
    // Strong focus is needed for the arrow keys, and mouse tracking makes a move without a button
    // update the reading.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setMinimumSize(480, 300);
    setFont(chart::AxisFont());
}

void TEnergyMapView::SetField(const solar::TInsolationMap& map, const solar::TInsolationMap* other)
{
    // The scale comes from the field, and the contour step is what TTickStep::AtLeast gives for a
    // tenth of the scale's span.
    m_field.emplace(TMapField{map, other});
    m_scale = m_field->Scale();
    m_contourStep = chart::TTickStep::AtLeast((m_scale.Max - m_scale.Min) / ContourCount).Value();
    // An empty picture has a null size, which never matches the plot, so the next paint makes the
    // picture again.
    m_picture = {};
    update();
}

void TEnergyMapView::SetPlotted(double latitude, std::int32_t day)
{
    // Only the marks move; the costly picture is kept.
    m_plottedLatitude = latitude;
    m_plottedDay = day;
    update();
}

void TEnergyMapView::ShowReading(TMapPlace place)
{
    // Repaints and signals only when the place changes, so pointer moves within one place cost
    // nothing.
    if (m_read != place) {
        m_read = place;
        update();
        emit readingChanged();
    }
}

void TEnergyMapView::HideReading()
{
    // Signals only if a reading was shown.
    if (m_read) {
        m_read.reset();
        update();
        emit readingChanged();
    }
}

QRect TEnergyMapView::PlotRect() const
{
    return rect().marginsRemoved(PlotMargins);
}

QPoint TEnergyMapView::PixelOf(TMapPlace place) const
{
    const QRect plot = PlotRect();
    // Each day takes an equal column with its centre at day - 0.5. On a plot 730 px wide in a
    // 365-day year, day 1 lies 1 px from the left.
    const double x = plot.left() + (place.Day - 0.5) / solar::DaysInYear * plot.width();
    // North is at the top: y is the latitude's distance below the north edge, as a share of the
    // whole span.
    const double y =
        plot.top() + (solar::TInsolationMap::NorthLatitude - place.Latitude) /
                         double(solar::TInsolationMap::NorthLatitude - solar::TInsolationMap::SouthLatitude) *
                         plot.height();
    return QPointF(x, y).toPoint();
}

std::optional<TMapPlace> TEnergyMapView::PlaceAt(QPoint at) const
{
    const QRect plot = PlotRect();
    if (!plot.contains(at)) {
        return std::nullopt;
    }
    // The inverse of PixelOf, read at the pixel's centre. The first pixel of a 730 px plot gives
    // day 0.5 + 0.5 / 730 × 365 = 0.75, which rounds to 1.
    const double day = 0.5 + (at.x() - plot.left() + 0.5) / plot.width() * solar::DaysInYear;
    const double latitude = solar::TInsolationMap::NorthLatitude -
                            (at.y() - plot.top() + 0.5) / plot.height() *
                                (solar::TInsolationMap::NorthLatitude - solar::TInsolationMap::SouthLatitude);
    // Rounding at the edges can step outside the ranges, so both the latitude and the day are
    // clamped.
    return TMapPlace{std::clamp(static_cast<int>(std::lround(latitude)), solar::TInsolationMap::SouthLatitude,
                                solar::TInsolationMap::NorthLatitude),
                     std::clamp(static_cast<std::int32_t>(std::lround(day)), 1, solar::DaysInYear)};
}

void TEnergyMapView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Without a field only the white background is painted.
    if (!m_field) {
        return;
    }
    const QRect plot = PlotRect();
    // The picture is the costly part; it is made again only for a new field or size.
    if (m_picture.size() != plot.size()) {
        // MapPicture draws the field at the plot's size and contour step; the pixmap of it is
        // drawn on each paint.
        m_picture = MapPicture(*m_field, plot.size(), m_contourStep);
        m_pixmap = QPixmap::fromImage(m_picture);
    }
    painter.drawPixmap(plot.topLeft(), m_pixmap);
    painter.setPen(Qt::black);
    // Shrunk by one pixel so that the frame falls on the plot's last row and column, not outside
    // them.
    painter.drawRect(plot.adjusted(0, 0, -1, -1));
    PaintAxes(painter, plot);
    PaintLegend(painter, plot);
    PaintMarks(painter, plot);
}

void TEnergyMapView::PaintAxes(QPainter& painter, QRect plot) const
{
    const QFontMetrics metrics(font());
    for (int latitude = solar::TInsolationMap::SouthLatitude;
         latitude <= solar::TInsolationMap::NorthLatitude; latitude += LatitudeLabelStep) {
        // Day 1 only completes the place; just its y is used.
        const int y = PixelOf({latitude, 1}).y();
        painter.drawLine(plot.left() - 4, y, plot.left(), y);
        const QString label = LatitudeText(latitude, m_format);
        painter.drawText(plot.left() - 6 - metrics.horizontalAdvance(label), y + metrics.ascent() / 2, label);
    }
    for (int month = 0; month < 12; ++month) {
        const std::int32_t first = MonthStep(1, month);
        // A month's tick sits on the boundary between days, half a day's width left of the centre
        // of its first day.
        const int x = PixelOf({0, first}).x() - plot.width() / (2 * solar::DaysInYear);
        painter.drawLine(x, plot.bottom(), x, plot.bottom() + 4);
        // December's right boundary is the end of the year, one day past the last.
        const std::int32_t next = month == 11 ? solar::DaysInYear + 1 : MonthStep(1, month + 1);
        // The month's name is centred between its two boundaries.
        const int middle = (x + PixelOf({0, next}).x() - plot.width() / (2 * solar::DaysInYear)) / 2;
        const QString name = ShortMonthName(month);
        painter.drawText(middle - metrics.horizontalAdvance(name) / 2, plot.bottom() + 6 + metrics.ascent(),
                         name);
    }
}

void TEnergyMapView::PaintLegend(QPainter& painter, QRect plot) const
{
    const QRect bar(plot.right() + LegendGap, plot.top(), LegendWidth, plot.height() * 3 / 4);
    for (int y = 0; y < bar.height(); ++y) {
        // Each row of the bar shows the value at its centre, with Max at the top and Min at the
        // bottom.
        const double value = m_scale.Max - (m_scale.Max - m_scale.Min) * (y + 0.5) / bar.height();
        painter.setPen(QColor(m_scale.Colour(value)));
        painter.drawLine(bar.left(), bar.top() + y, bar.right(), bar.top() + y);
    }
    painter.setPen(Qt::black);
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    const QFontMetrics metrics(font());
    const chart::TTickStep step = chart::TTickStep::AtLeast(m_contourStep);
    // The ticks TicksWithin gives for the contour step within the scale, labelled as whole W/m².
    for (const double value : step.TicksWithin(m_scale.Min, m_scale.Max)) {
        const int y =
            bar.top() +
            static_cast<int>(std::lround((m_scale.Max - value) / (m_scale.Max - m_scale.Min) * bar.height()));
        painter.drawLine(bar.right(), y, bar.right() + 4, y);
        painter.drawText(bar.right() + 7, y + metrics.ascent() / 2,
                         m_format.Locale().toString(value, 'f', 0));
    }
    // The unit goes above the bar and names a difference when the scale is diverging.
    painter.drawText(bar.left(), bar.top() - 2 + metrics.ascent() - metrics.height(),
                     m_scale.Diverging ? QStringLiteral("разность, Вт/м²") : QStringLiteral("Вт/м²"));
    // The polar night's swatch, hatched as on the map.
    const QRect swatch(bar.left(), bar.bottom() + 16, LegendWidth, LegendWidth);
    painter.fillRect(swatch, QColor(PolarNightColour));
    painter.fillRect(swatch, QBrush(QColor(90, 90, 90), Qt::BDiagPattern));
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    painter.drawText(swatch.right() + 6, swatch.top() + metrics.ascent(), QStringLiteral("полярная ночь"));
    const int below = swatch.bottom() + 6 + metrics.ascent();
    // Below the swatch the contour step is given, so that the map's lines can be read as values.
    painter.drawText(bar.left(), below, QStringLiteral("изолинии через"));
    painter.drawText(bar.left(), below + metrics.height(),
                     QStringLiteral("%1 Вт/м²").arg(m_format.Locale().toString(m_contourStep, 'f', 0)));
}

void TEnergyMapView::PaintMarks(QPainter& painter, QRect plot) const
{
    // Worked out here rather than with PixelOf, whose place holds a whole latitude, so a
    // fractional plotted latitude keeps its exact height.
    const double y =
        plot.top() + (solar::TInsolationMap::NorthLatitude - m_plottedLatitude) /
                         double(solar::TInsolationMap::NorthLatitude - solar::TInsolationMap::SouthLatitude) *
                         plot.height();
    // Only the x of the plotted day's column is used.
    const double x = PixelOf({0, m_plottedDay}).x();
    DrawMarkLine(painter, QLineF(plot.left(), y, plot.right(), y), Qt::DashLine);
    DrawMarkLine(painter, QLineF(x, plot.top(), x, plot.bottom()), Qt::DashLine);
    if (m_read) {
        // The point read, as a ring that shows on any colour.
        const QPoint at = PixelOf(*m_read);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 4));
        painter.drawEllipse(at, 6, 6);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawEllipse(at, 6, 6);
    }
    // A highlight frame shows while the map has focus; the focus handlers repaint to add or remove
    // it.
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void TEnergyMapView::Step(int key)
{
    // The first key shows the plotted point where it is.
    if (!m_read) {
        // The plotted latitude is rounded to the nearest whole degree.
        ShowReading({static_cast<int>(std::lround(m_plottedLatitude)), m_plottedDay});
        return;
    }
    TMapPlace place = *m_read;
    switch (key) {
    case Qt::Key_Left:
        // The steps stop at the first and last day and at the map's edge latitudes.
        place.Day = std::max(1, place.Day - 1);
        break;
    case Qt::Key_Right:
        place.Day = std::min(solar::DaysInYear, place.Day + 1);
        break;
    case Qt::Key_Up:
        place.Latitude = std::min(solar::TInsolationMap::NorthLatitude, place.Latitude + 1);
        break;
    case Qt::Key_Down:
        place.Latitude = std::max(solar::TInsolationMap::SouthLatitude, place.Latitude - 1);
        break;
    case Qt::Key_PageUp:
        // The page keys move by MonthStep, one step back or forward.
        place.Day = MonthStep(place.Day, -1);
        break;
    case Qt::Key_PageDown:
        place.Day = MonthStep(place.Day, 1);
        break;
    case Qt::Key_Home:
        place.Day = 1;
        break;
    case Qt::Key_End:
        place.Day = solar::DaysInYear;
        break;
    // Other keys leave the place as it is, and ShowReading then does nothing.
    default:
        break;
    }
    ShowReading(place);
}

void TEnergyMapView::keyPressEvent(QKeyEvent* event)
{
    // Keys with any modifier other than the keypad's go to the base class, so modified keys pass
    // on, while keypad arrows still step.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        Step(event->key());
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter chooses only a point that is already being read.
        if (m_read) {
            emit chosen(*m_read);
        }
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TEnergyMapView::mouseMoveEvent(QMouseEvent* event)
{
    // Outside the plot the reading is hidden.
    if (const std::optional<TMapPlace> place = PlaceAt(event->position().toPoint())) {
        ShowReading(*place);
    } else {
        HideReading();
    }
}

void TEnergyMapView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A left double click chooses the place under it at once, whether or not it is being read.
    if (event->button() == Qt::LeftButton) {
        if (const std::optional<TMapPlace> place = PlaceAt(event->position().toPoint())) {
            emit chosen(*place);
        }
    }
}

void TEnergyMapView::leaveEvent(QEvent*)
{
    // A focused map keeps its keyboard reading when the pointer leaves it.
    if (!hasFocus()) {
        HideReading();
    }
}

void TEnergyMapView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Repaints to show the focus frame.
    update();
}

void TEnergyMapView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Repaints to drop the focus frame.
    update();
}

// A right click, the Menu key or Shift+F10: at the point read, or the map's centre for the keys without one.
void TEnergyMapView::contextMenuEvent(QContextMenuEvent* event)
{
    QPoint at = event->pos();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        at = m_read ? PixelOf(*m_read) : PlotRect().center();
    }
    // The point goes out in screen coordinates for whoever opens the menu.
    emit menuRequested(mapToGlobal(at));
}

} // namespace orvelis
