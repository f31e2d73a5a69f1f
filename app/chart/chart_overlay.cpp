// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/chart_overlay.h"

#include "app/chart/screen_only.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

namespace orvelis::chart {
namespace {

constexpr double MarkerRadius = 3.5;
constexpr double BoxPadding = 4;
constexpr double BoxGap = 8; // between the line and the box
// Lines kept laid out: the readouts of some days, which a pointer going to and fro shows again.
constexpr qsizetype LaidOutLinesKept = 256;

} // namespace

TChartOverlay::TChartOverlay(QWidget& viewport) : QWidget(&viewport)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setProperty(ScreenOnlyProperty, true);
    setGeometry(viewport.rect());
    viewport.installEventFilter(this);
    show();
}

void TChartOverlay::SetFocusFrame(bool shown)
{
    if (m_focusFrame == shown) {
        return;
    }
    m_focusFrame = shown;
    update();
}

void TChartOverlay::ChartChanged()
{
    DropUnderlay();
}

void TChartOverlay::ShowReadout(const TReadoutPicture& picture)
{
    // Only what the old and the new readout cover is repainted, from a picture of the chart taken once:
    // the chart's scene is not drawn again while the readout moves.
    if (m_underlay.isNull()) {
        TakeUnderlay();
    }
    if (m_readoutShown) {
        update(ReadoutArea());
    }
    m_readout = picture;
    m_readoutShown = true;
    update(ReadoutArea());
}

void TChartOverlay::HideReadout()
{
    if (!m_readoutShown) {
        return;
    }
    m_readoutShown = false;
    update(ReadoutArea());
    // Whatever comes next (a drag's rubber band, a new range) is drawn by the chart itself again.
    DropUnderlay();
}

bool TChartOverlay::event(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        m_laidOut.clear();
    }
    // Drawn into an image, the overlay paints nothing and must not hide the chart beneath.
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == DrawingForImageProperty) {
        setAttribute(Qt::WA_OpaquePaintEvent,
                     !m_underlay.isNull() && !property(DrawingForImageProperty).toBool());
    }
    return QWidget::event(event);
}

void TChartOverlay::TakeUnderlay()
{
    setProperty(DrawingForImageProperty, true);
    m_underlay = parentWidget()->grab();
    // Opaque from here on (see event()): the picture stands for the chart beneath.
    setProperty(DrawingForImageProperty, false);
}

void TChartOverlay::DropUnderlay()
{
    m_underlay = QPixmap();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

bool TChartOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize) {
        DropUnderlay();
        setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}

void TChartOverlay::paintEvent(QPaintEvent*)
{
    if (property(DrawingForImageProperty).toBool()) {
        return;
    }
    QPainter painter(this);
    if (!m_underlay.isNull()) {
        painter.drawPixmap(0, 0, m_underlay);
    }
    if (m_focusFrame) {
        // A thin dotted frame just inside the chart's edge, as the classic focus rectangle of other controls.
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
    if (!m_readoutShown) {
        return;
    }
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawLine(m_readout.Line);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::yellow);
    for (const QPointF& marker : m_readout.Markers) {
        painter.drawEllipse(marker, MarkerRadius, MarkerRadius);
    }
    const QRectF box = TextBox();
    painter.setBrush(QColor(255, 255, 225));
    painter.drawRect(box);
    // Line by line at the spacing the box was measured with: laid out as one text, the lines take whole
    // pixels each, and a long readout outgrows its box.
    const QFontMetricsF metrics(font());
    QPointF top = box.topLeft() + QPointF(BoxPadding, BoxPadding);
    for (const QString& line : m_readout.Text) {
        painter.drawStaticText(top, LaidOut(line).Text);
        top.ry() += metrics.lineSpacing();
    }
}

const TChartOverlay::TLaidOutLine& TChartOverlay::LaidOut(const QString& line) const
{
    if (const auto known = m_laidOut.constFind(line); known != m_laidOut.cend()) {
        return *known;
    }
    if (m_laidOut.size() >= LaidOutLinesKept) {
        m_laidOut.clear();
    }
    QStaticText text(line);
    text.setTextFormat(Qt::PlainText);
    text.prepare(QTransform(), font());
    return *m_laidOut.insert(line, {text, QFontMetricsF(font()).horizontalAdvance(line)});
}

QRect TChartOverlay::ReadoutArea() const
{
    const double reach = MarkerRadius + 2;
    QRectF area = QRectF(m_readout.Line.p1(), m_readout.Line.p2()).normalized().adjusted(-2, -2, 2, 2);
    for (const QPointF& marker : m_readout.Markers) {
        area |= QRectF(marker - QPointF(reach, reach), marker + QPointF(reach, reach));
    }
    area |= TextBox().adjusted(-1, -1, 1, 1);
    return area.toAlignedRect();
}

QRectF TChartOverlay::TextBox() const
{
    const QFontMetricsF metrics(font());
    double widest = 0;
    for (const QString& line : m_readout.Text) {
        widest = std::max(widest, LaidOut(line).Width);
    }
    const QSizeF size(widest + 2 * BoxPadding + 1,
                      metrics.lineSpacing() * static_cast<double>(m_readout.Text.size()) + 2 * BoxPadding);
    // Right of the line, or left of it where the box would leave the chart.
    const double x = m_readout.Line.x1();
    const double left = x + BoxGap + size.width() <= width() ? x + BoxGap : x - BoxGap - size.width();
    // Below the line's top, raised where the box would run off the chart's foot.
    const double top = std::max(
        0.0, std::min(std::min(m_readout.Line.y1(), m_readout.Line.y2()) + BoxGap, height() - size.height()));
    return {QPointF(left, top), size};
}

} // namespace orvelis::chart
