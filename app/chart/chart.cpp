#include "app/chart/chart.h"

#include "app/chart/drag_gesture.h"

#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QRubberBand>

#include <cmath>

namespace {

// Bold 11-pixel Arial, or its metric twin where Arial is not installed.
QFont AxisFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

// Asks the chart to bring itself up to date from the event loop, ahead of the repaint that follows.
QEvent::Type UpToDateRequest()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

chart::TAxisSpan Shifted(const chart::TAxisSpan& span, double by)
{
    return {span.Min + by, span.Max + by};
}

} // namespace

TChart::TChart(QWidget* parent)
    : QChartView(new QChart, parent), m_bottomAxis(*chart(), Qt::AlignBottom, AxisFont()),
      m_leftAxis(*chart(), Qt::AlignLeft, AxisFont()),
      m_rubberBand(new QRubberBand(QRubberBand::Rectangle, viewport()))
{
    setFrameShape(QFrame::NoFrame);
    // Lines drawn without antialiasing keep their full colour and width, as on a bitmap.
    setRenderHint(QPainter::Antialiasing, false);
    QChart& c = *chart();
    c.setAnimationOptions(QChart::NoAnimation);
    c.legend()->hide();
    c.layout()->setContentsMargins(0, 0, 0, 0);
    c.setBackgroundRoundness(0);
    c.setBackgroundPen(Qt::NoPen);
    c.setDropShadowEnabled(false);
    FrameBackWall();
    c.setTitleFont(AxisFont());
    c.setTitleBrush(Qt::black);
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

TLineSeries* TChart::AddSeries(int penWidth)
{
    auto* line = new QLineSeries; // the chart takes it
    chart()->addSeries(line);
    line->attachAxis(&m_bottomAxis.Axis());
    line->attachAxis(&m_leftAxis.Axis());
    m_series.push_back(std::make_unique<TLineSeries>(*line, penWidth, [this] { ScheduleUpdate(); }));
    return m_series.back().get();
}

chart::TAxisSpan TChart::BottomAxisSpan() const
{
    BringUpToDate();
    return m_bottomAxis.Span();
}

chart::TAxisSpan TChart::LeftAxisSpan() const
{
    BringUpToDate();
    return m_leftAxis.Span();
}

QStringList TChart::BottomAxisLabels() const
{
    BringUpToDate();
    return m_bottomAxis.Labels();
}

QStringList TChart::LeftAxisLabels() const
{
    BringUpToDate();
    return m_leftAxis.Labels();
}

bool TChart::event(QEvent* event)
{
    if (event->type() != UpToDateRequest())
        return QChartView::event(event);
    BringUpToDate();
    return true;
}

void TChart::paintEvent(QPaintEvent* event)
{
    BringUpToDate();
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
    m_dragButton = event->button();
    m_dragStart = m_dragLast = event->position().toPoint();
    if (m_dragButton == Qt::LeftButton) {
        m_rubberBand->setGeometry(QRect(m_dragStart, QSize()));
        m_rubberBand->show();
    }
    event->accept();
}

void TChart::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (m_dragButton == Qt::LeftButton)
        m_rubberBand->setGeometry(QRect(m_dragStart, at).normalized());
    else if (m_dragButton == Qt::RightButton && m_panning)
        Pan(at - m_dragLast);
    m_dragLast = at;
    event->accept();
}

void TChart::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != m_dragButton) {
        QChartView::mouseReleaseEvent(event);
        return;
    }
    m_dragButton = Qt::NoButton;
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_rubberBand->hide();
    const QPoint end = event->position().toPoint();
    if (viewport()->rect().contains(end))
        emit released();
    FinishLeftDrag(end);
}

void TChart::FrameBackWall()
{
    // The back wall is a black frame around the plot with nothing filled. Qt's own plot-area frame lies
    // under the grid, whose dotted lines at the ends of the ranges would cover it, so this one lies above the
    // grid and below the lines.
    auto* frame = new QGraphicsRectItem(chart()); // the chart owns it
    frame->setPen(QPen(Qt::black, 1));
    frame->setZValue(2.5);
    connect(chart(), &QChart::plotAreaChanged, chart(),
            [frame](const QRectF& plot) { frame->setRect(plot); });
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
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, m_gradientStartColor);
    gradient.setColorAt(1, Qt::white);
    chart()->setBackgroundBrush(gradient);
}

void TChart::SetMargins(const QMargins& margins)
{
    m_margins = margins;
    ScheduleUpdate();
}

void TChart::ScheduleUpdate()
{
    if (m_outOfDate)
        return; // a request is on its way already
    m_outOfDate = true;
    // Brought up to date from the event loop, the chart changes before it is drawn and is drawn once; a
    // paint or an accessor that comes first brings it up to date itself.
    QCoreApplication::postEvent(this, new QEvent(UpToDateRequest()));
}

void TChart::BringUpToDate() const
{
    // A chart not shown gets no resize events; it is laid out at the widget's size all the same.
    const bool resized = chart()->size() != QSizeF(size());
    if (!m_outOfDate && !resized)
        return;
    m_outOfDate = false;
    if (resized)
        chart()->resize(size());
    for (const auto& series : m_series)
        series->Synchronise();
    if (m_fullView) {
        m_bottomAxis.SetSpan(DataSpan(&TLineSeries::XSpan));
        m_leftAxis.SetSpan(DataSpan(&TLineSeries::YSpan));
    }
    // The labels change the room the axes take, and that room changes which labels fit: a second round
    // settles it.
    UpdateAxes();
    LayOut();
    if (UpdateAxes())
        LayOut();
}

bool TChart::UpdateAxes() const
{
    const QRectF plot = chart()->plotArea();
    const bool bottomChanged = m_bottomAxis.Update(plot.width());
    const bool leftChanged = m_leftAxis.Update(plot.height());
    return bottomChanged || leftChanged;
}

void TChart::LayOut() const
{
    // A label on the plot's right or top edge reaches beyond it; Qt leaves no room for that.
    const QRectF plot = chart()->plotArea();
    const auto right = static_cast<int>(std::ceil(m_bottomAxis.HighEndOverhang(plot.width())));
    const auto top = static_cast<int>(std::ceil(m_leftAxis.HighEndOverhang(plot.height())));
    chart()->setMargins(m_margins + QMargins(0, top, right, 0));
    chart()->layout()->activate();
}

chart::TAxisSpan TChart::DataSpan(TSeriesSpan span) const
{
    std::optional<chart::TAxisSpan> all;
    for (const auto& series : m_series) {
        const std::optional<chart::TAxisSpan> one = (*series.*span)();
        if (one)
            all = all ? chart::TAxisSpan{std::min(all->Min, one->Min), std::max(all->Max, one->Max)} : one;
    }
    return all.value_or(chart::TAxisSpan{});
}

QPointF TChart::ValueAt(QPoint pixel) const
{
    const QPointF at = chart()->mapFromScene(mapToScene(pixel));
    const QRectF plot = chart()->plotArea();
    const chart::TAxisSpan x = m_bottomAxis.DrawnSpan();
    const chart::TAxisSpan y = m_leftAxis.DrawnSpan();
    return {x.Min + (at.x() - plot.left()) / plot.width() * (x.Max - x.Min),
            y.Max - (at.y() - plot.top()) / plot.height() * (y.Max - y.Min)};
}

void TChart::ZoomIn(QPoint from, QPoint to)
{
    const QPointF topLeft = ValueAt(from);
    const QPointF bottomRight = ValueAt(to);
    ShowSpans({topLeft.x(), bottomRight.x()}, {bottomRight.y(), topLeft.y()});
}

void TChart::Pan(QPoint move)
{
    // The data follow the pointer: a move right shows smaller values, a move down larger ones.
    const QPointF shift = ValueAt(QPoint()) - ValueAt(move);
    ShowSpans(Shifted(m_bottomAxis.DrawnSpan(), shift.x()), Shifted(m_leftAxis.DrawnSpan(), shift.y()));
}

void TChart::ShowSpans(const chart::TAxisSpan& bottom, const chart::TAxisSpan& left)
{
    m_fullView = false;
    m_bottomAxis.SetSpan(bottom);
    m_leftAxis.SetSpan(left);
    ScheduleUpdate();
}

void TChart::FinishLeftDrag(QPoint end)
{
    switch (chart::ClassifyLeftDrag(m_dragStart, end)) {
    case chart::TLeftDrag::ZoomIn:
        ZoomIn(m_dragStart, end);
        break;
    case chart::TLeftDrag::FullView:
        m_fullView = true;
        ScheduleUpdate();
        break;
    case chart::TLeftDrag::Click:
        break;
    }
}
