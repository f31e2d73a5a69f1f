// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/chart.h"

#include "app/chart/chart_look.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QMouseEvent>

#include <cmath>

namespace {

// The legend in the axis font, not bold.
QFont LegendFont()
{
    QFont font = orvelis::chart::AxisFont();
    font.setBold(false);
    return font;
}

// Asks the chart to bring itself up to date from the event loop, ahead of the repaint that follows.
QEvent::Type UpToDateRequest()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace

TChart::TChart(QWidget* parent)
    : TReadableView(new QChart, {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Escape},
                    parent),
      m_bottomAxis(*chart(), Qt::AlignBottom, orvelis::chart::AxisFont()),
      m_leftAxis(*chart(), Qt::AlignLeft, orvelis::chart::AxisFont()),
      m_navigation(*this, m_bottomAxis, m_leftAxis, [this] { ScheduleUpdate(); }),
      m_legend(new orvelis::chart::TChartLegend(*chart(), LegendFont()))
{
    // Lines drawn without antialiasing keep their full colour and width, as on a bitmap.
    setRenderHint(QPainter::Antialiasing, false);
    orvelis::chart::ApplyPlainLook(*chart());
    orvelis::chart::FrameBackWall(*chart());
    ApplyTitle();
    ApplyBackground();
}

TChart::~TChart() = default;

void TChart::setTitleText(const QString& text)
{
    m_titleText = text;
    ApplyTitle();
}

void TChart::setTitleVisible(bool visible)
{
    m_titleVisible = visible;
    ApplyTitle();
}

QString TChart::bottomAxisTitle() const
{
    return m_bottomAxis.Axis().titleText();
}

void TChart::setBottomAxisTitle(const QString& title)
{
    m_bottomAxis.Axis().setTitleText(title);
    ScheduleUpdate();
}

QString TChart::leftAxisTitle() const
{
    return m_leftAxis.Axis().titleText();
}

void TChart::setLeftAxisTitle(const QString& title)
{
    m_leftAxis.Axis().setTitleText(title);
    ScheduleUpdate();
}

void TChart::setBackColor(const QColor& color)
{
    m_backColor = color;
    ApplyBackground();
}

void TChart::setGradientVisible(bool visible)
{
    m_gradientVisible = visible;
    ApplyBackground();
}

void TChart::setGradientStartColor(const QColor& color)
{
    m_gradientStartColor = color;
    ApplyBackground();
}

void TChart::setMarginLeft(int pixels)
{
    SetMargins({pixels, m_margins.top(), m_margins.right(), m_margins.bottom()});
}

void TChart::setMarginTop(int pixels)
{
    SetMargins({m_margins.left(), pixels, m_margins.right(), m_margins.bottom()});
}

void TChart::setMarginRight(int pixels)
{
    SetMargins({m_margins.left(), m_margins.top(), pixels, m_margins.bottom()});
}

void TChart::setMarginBottom(int pixels)
{
    SetMargins({m_margins.left(), m_margins.top(), m_margins.right(), pixels});
}

void TChart::SetNumberLocale(const QLocale& locale)
{
    m_bottomAxis.SetLocale(locale);
    m_leftAxis.SetLocale(locale);
    ScheduleUpdate();
}

TLineSeries* TChart::AddSeries(int penWidth)
{
    const QList<QGraphicsItem*> drawn = AddLine(penWidth);
    if (m_lowestLine == nullptr && !drawn.isEmpty()) {
        m_lowestLine = drawn.constFirst();
    }
    return m_series.back().get();
}

TLineSeries* TChart::AddSeriesBeneath(int penWidth)
{
    // Qt draws lines of the same stacking in the order they were added, so the new one is moved down.
    for (QGraphicsItem* item : AddLine(penWidth)) {
        if (m_lowestLine != nullptr) {
            item->stackBefore(m_lowestLine);
        }
    }
    return m_series.back().get();
}

// Adds a line series and gives the items Qt made to draw it: the chart's children that are new.
QList<QGraphicsItem*> TChart::AddLine(int penWidth)
{
    const QList<QGraphicsItem*> before = chart()->childItems();
    auto* line = new QLineSeries; // the chart takes it
    chart()->addSeries(line);
    line->attachAxis(&m_bottomAxis.SeriesAxis());
    line->attachAxis(&m_leftAxis.SeriesAxis());
    m_series.push_back(std::make_unique<TLineSeries>(*line, penWidth, [this] { ScheduleUpdate(); }));
    QList<QGraphicsItem*> made = chart()->childItems();
    made.removeIf([&before](const QGraphicsItem* item) { return before.contains(item); });
    return made;
}

void TChart::SetLegend(const QList<orvelis::chart::TLegendEntry>& entries)
{
    m_legend->SetEntries(entries);
    ScheduleUpdate();
}

orvelis::chart::TAxisSpan TChart::BottomAxisSpan()
{
    BringUpToDate();
    return m_bottomAxis.Span();
}

orvelis::chart::TAxisSpan TChart::LeftAxisSpan()
{
    BringUpToDate();
    return m_leftAxis.Span();
}

QStringList TChart::BottomAxisLabels()
{
    BringUpToDate();
    return m_bottomAxis.Labels();
}

QStringList TChart::LeftAxisLabels()
{
    BringUpToDate();
    return m_leftAxis.Labels();
}

bool TChart::event(QEvent* event)
{
    if (event->type() != UpToDateRequest()) {
        return QChartView::event(event);
    }
    m_requestPosted = false;
    BringUpToDate();
    return true;
}

bool TChart::eventFilter(QObject* watched, QEvent* event)
{
    // The window is about to repaint what has been marked for it, perhaps before the posted request comes
    // (a rubber band hidden at a drag's end marks its own area first): bring the chart up to date now, so
    // that the places its changed items leave are marked too and that repaint draws no stale item.
    if (watched == window() && event->type() == QEvent::UpdateRequest) {
        BringUpToDate();
    }
    return QChartView::eventFilter(watched, event);
}

void TChart::showEvent(QShowEvent* event)
{
    // Installing a filter again moves it to the front rather than adding it twice.
    window()->installEventFilter(this);
    QChartView::showEvent(event);
}

void TChart::paintEvent(QPaintEvent* event)
{
    // Normally up to date before any paint (see eventFilter). A drawing that comes first, into an image,
    // brings it up to date itself; the scene's account of where changed items left cannot run inside a paint,
    // so the view is repainted once more afterwards.
    if (Refresh()) {
        viewport()->update();
    }
    QChartView::paintEvent(event);
}

void TChart::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    ScheduleUpdate();
}

void TChart::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
        QChartView::mousePressEvent(event);
        return;
    }
    emit pointerLeft();
    m_navigation.Press(event->button(), event->position().toPoint());
    event->accept();
}

void TChart::mouseMoveEvent(QMouseEvent* event)
{
    if (m_navigation.DragButton() == Qt::NoButton) {
        TrackPointer(event->position().toPoint());
    } else {
        m_navigation.Move(event->position().toPoint());
    }
    event->accept();
}

void TChart::TrackPointer(QPoint at)
{
    const QPointF inChart = chart()->mapFromScene(mapToScene(at));
    if (chart()->plotArea().contains(inChart)) {
        emit pointedAt(at);
    } else {
        emit pointerLeft();
    }
}

void TChart::ShowReadout(double x, const QList<double>& values, const QStringList& text)
{
    BringUpToDate();
    const orvelis::chart::TAxisSpan bottom = m_bottomAxis.DrawnSpan();
    const orvelis::chart::TAxisSpan left = m_leftAxis.DrawnSpan();
    if (x < bottom.Min || x > bottom.Max) {
        HideReadout();
        return;
    }
    Overlay().ShowReadout(ColumnReadout(x, left, values, text));
    SetReading(orvelis::chart::TChartReading{x, bottom, text});
}

void TChart::HideReadout()
{
    Overlay().HideReadout();
    SetReading(std::nullopt);
}

// The pointer moving within one sample shows the same reading again: only a new one is announced.
void TChart::SetReading(std::optional<orvelis::chart::TChartReading> reading)
{
    if (reading == m_reading) {
        return;
    }
    m_reading = std::move(reading);
    orvelis::chart::AnnounceReading(*this);
}

void TChart::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != m_navigation.DragButton()) {
        QChartView::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    const QPoint end = event->position().toPoint();
    const bool menu = event->button() == Qt::RightButton && !m_navigation.Moved();
    const std::optional<orvelis::chart::TLeftDrag> drag = m_navigation.Release(end);
    if (menu) {
        QContextMenuEvent request(QContextMenuEvent::Mouse, end, event->globalPosition().toPoint());
        m_menuFromRelease = true;
        contextMenuEvent(&request);
        m_menuFromRelease = false;
    }
    if (!drag) {
        return;
    }
    if (viewport()->rect().contains(end)) {
        emit released();
    }
    m_navigation.Finish(*drag);
}

void TChart::ApplyTitle()
{
    // A lone blank keeps the line of an empty title; Qt leaves out an empty one.
    const QString shown = m_titleText.isEmpty() ? QStringLiteral(" ") : m_titleText;
    chart()->setTitle(m_titleVisible ? shown : QString());
    ScheduleUpdate();
}

void TChart::ApplyBackground()
{
    if (!m_gradientVisible) {
        chart()->setBackgroundBrush(m_backColor);
        return;
    }
    chart()->setBackgroundBrush(orvelis::chart::TopDownGradient(m_gradientStartColor));
}

void TChart::SetMargins(const QMargins& margins)
{
    m_margins = margins;
    ScheduleUpdate();
}

void TChart::ScheduleUpdate()
{
    m_outOfDate = true;
    if (m_requestPosted) {
        return;
    }
    m_requestPosted = true;
    // Brought up to date from the event loop, the chart changes before it is drawn and is drawn once; a
    // repaint of the window or an accessor that comes first brings it up to date itself.
    QCoreApplication::postEvent(this, new QEvent(UpToDateRequest()));
}

void TChart::BringUpToDate()
{
    // The scene works out which parts of the view its changed items leave from a queued call. Were a paint
    // to come first, it would record the items' new places as where they were drawn, and the old places
    // would never be repainted: the stale labels of a previous range. So that call runs now.
    if (Refresh()) {
        AccountForChanges();
    }
}

bool TChart::Refresh()
{
    // A chart not shown gets no resize events; it is laid out at the widget's size all the same.
    const bool resized = chart()->size() != QSizeF(size());
    if (!m_outOfDate && !resized) {
        return false;
    }
    m_outOfDate = false;
    if (resized) {
        chart()->resize(size());
    }
    for (const auto& series : m_series) {
        series->Withdraw();
    }
    if (m_navigation.FullView()) {
        m_bottomAxis.SetSpan(DataSpan(&TLineSeries::XSpan));
        m_leftAxis.SetSpan(DataSpan(&TLineSeries::YSpan));
    }
    // The top and right labels reach out beyond the plot as far as the labels that fit put them.
    SettleLayout([this](const QRectF& plot) { return UpdateAxes(plot); },
                 [this](const QRectF& plot) { return Margins(plot); });
    for (const auto& series : m_series) {
        series->Synchronise();
    }
    return true;
}

bool TChart::UpdateAxes(const QRectF& plot)
{
    const bool bottomChanged = m_bottomAxis.Update(plot.width());
    const bool leftChanged = m_leftAxis.Update(plot.height());
    return bottomChanged || leftChanged;
}

QMargins TChart::Margins(const QRectF& plot) const
{
    // A label on the plot's right or top edge reaches beyond it; Qt leaves no room for that.
    const auto right = static_cast<int>(std::ceil(m_bottomAxis.HighEndOverhang(plot.width())));
    const auto top = static_cast<int>(std::ceil(m_leftAxis.HighEndOverhang(plot.height())));
    return m_margins + QMargins(0, top, right, 0);
}

orvelis::chart::TAxisSpan TChart::DataSpan(TSeriesSpan span) const
{
    std::optional<orvelis::chart::TAxisSpan> all;
    for (const auto& series : m_series) {
        const std::optional<orvelis::chart::TAxisSpan> one = (*series.*span)();
        if (one) {
            all = all ? orvelis::chart::TAxisSpan{std::min(all->Min, one->Min), std::max(all->Max, one->Max)}
                      : one;
        }
    }
    return all.value_or(orvelis::chart::TAxisSpan{});
}
