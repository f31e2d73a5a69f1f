// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/captioned_picture.h"

#include "app/chart/chart.h"
#include "app/chart/chart_look.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

#include <cmath>
#include <utility>

namespace orvelis {
namespace {

// Margin in pixels around the text of the caption and legend bands, and the left inset of each
// legend stroke.
constexpr double Padding = 6;
// A legend row is a 28-pixel sample stroke, a 6-pixel gap, then the entry's text, so the text
// starts 6 + 28 + 6 = 40 pixels from the left.
constexpr double StrokeLength = 28;
constexpr double StrokeGap = 6;
// A height so large that only the width limits the wrapping when a caption line is measured.
constexpr double LargeRoom = 1e6;

// The chart's own letters, a little larger for the caption's first line.
QFont CaptionFont(bool first)
{
    QFont font = chart::AxisFont();
    font.setPixelSize(first ? 13 : 12);
    font.setBold(first);
    return font;
}

QFont LegendFont()
{
    QFont font = chart::AxisFont();
    font.setBold(false);
    return font;
}

// A line's height wrapped to the width.
double WrappedHeight(const QString& text, const QFont& font, double width)
{
    // PaintCaption draws each line in a box of exactly this measured height, so the caption's
    // measured height and its painted height agree.
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, LargeRoom), Qt::TextWordWrap, text).height();
}

// The chart's own legend, lying over its lines, is put away while the picture is drawn.
class TPlotLegendPutAway
{
public:
    // Only a widget that is a TChart, and only when putAway is set, has its legend saved and
    // cleared. For any other widget the guard does nothing.
    TPlotLegendPutAway(QWidget& widget, bool putAway)
        : m_chart(putAway ? qobject_cast<TChart*>(&widget) : nullptr)
    {
        if (m_chart != nullptr) {
            m_entries = m_chart->Legend();
            m_chart->SetLegend({});
        }
    }
    // Puts the saved entries back when the guard leaves scope, including during stack unwinding if
    // drawWidget throws.
    ~TPlotLegendPutAway()
    {
        if (m_chart != nullptr) {
            m_chart->SetLegend(m_entries);
        }
    }
    // Copying is deleted so that the saved legend is restored once and only once.
    TPlotLegendPutAway(const TPlotLegendPutAway&) = delete;
    TPlotLegendPutAway& operator=(const TPlotLegendPutAway&) = delete;

private:
    TChart* m_chart;
    QList<chart::TLegendEntry> m_entries;
};

} // namespace

// The caption height is computed once, from the widget's width at construction. Size, WidgetPlace
// and PaintLegend all reuse it.
TCaptionedPicture::TCaptionedPicture(QWidget& widget, TPictureCaption caption)
    : m_widget(widget), m_caption(std::move(caption)), m_captionHeight(CaptionHeight())
{
}

QSizeF TCaptionedPicture::Size() const
{
    // The width is the widget's. The height stacks the caption band, the widget and the legend
    // band, and a band is 0 when its list is empty, so with neither lines nor legend the size is
    // the widget's own.
    return {static_cast<double>(m_widget.width()), m_captionHeight + m_widget.height() + LegendHeight()};
}

// A band's height rounded up to whole pixels of the screen, so that the widget's image below it lands on
// whole pixels and is copied unchanged.
double TCaptionedPicture::WholeDevicePixels(double height) const
{
    const double ratio = m_widget.devicePixelRatioF();
    // For example, at ratio 1.5 a height of 40.3 becomes ceil(60.45) / 1.5 = 61 / 1.5 ≈ 40.67,
    // which is exactly 61 device pixels.
    return std::ceil(height * ratio) / ratio;
}

double TCaptionedPicture::CaptionHeight() const
{
    if (m_caption.Lines.isEmpty()) {
        return 0;
    }
    // Padding goes above and below the lines. The first line uses the larger bold font and the
    // rest the regular one, each wrapped to the widget's width minus both paddings.
    double height = 2 * Padding;
    for (qsizetype i = 0; i < m_caption.Lines.size(); ++i) {
        height += WrappedHeight(m_caption.Lines[i], CaptionFont(i == 0), m_widget.width() - 2 * Padding);
    }
    return WholeDevicePixels(height);
}

double TCaptionedPicture::LegendHeight() const
{
    if (m_caption.Legend.isEmpty()) {
        return 0;
    }
    const double lineSpacing = QFontMetricsF(LegendFont()).lineSpacing();
    // Each legend entry takes one line spacing and never wraps, so three entries give 2 x 6 + 3 x
    // spacing before rounding up.
    return WholeDevicePixels(2 * Padding + lineSpacing * static_cast<double>(m_caption.Legend.size()));
}

void TCaptionedPicture::Paint(QPainter& painter, const std::function<void(QPainter&)>& drawWidget) const
{
    // The whole picture is filled white first, so the gaps between bands and the rounding slack
    // are not left transparent.
    painter.fillRect(QRectF(QPointF(), Size()), Qt::white);
    PaintCaption(painter);
    {
        // The chart's own legend is cleared only inside this block, while drawWidget runs. It
        // returns before the picture's legend is painted.
        const TPlotLegendPutAway putAway(m_widget, !m_caption.Legend.isEmpty());
        // save and restore keep the translation from reaching PaintLegend, which works in the
        // picture's own coordinates.
        painter.save();
        painter.translate(WidgetPlace());
        drawWidget(painter);
        painter.restore();
    }
    PaintLegend(painter);
}

void TCaptionedPicture::PaintCaption(QPainter& painter) const
{
    painter.setPen(Qt::black);
    double top = Padding;
    const double width = m_widget.width() - 2 * Padding;
    for (qsizetype i = 0; i < m_caption.Lines.size(); ++i) {
        const QFont font = CaptionFont(i == 0);
        painter.setFont(font);
        const QRectF box(Padding, top, width, WrappedHeight(m_caption.Lines[i], font, width));
        painter.drawText(box, Qt::TextWordWrap, m_caption.Lines[i]);
        // Each line starts where the last one's measured box ended, so the lines stack with no
        // added spacing.
        top = box.bottom();
    }
}

void TCaptionedPicture::PaintLegend(QPainter& painter) const
{
    const QFont font = LegendFont();
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    // One entry a row, under the chart, so that none lies over a line.
    double top = m_captionHeight + m_widget.height() + Padding;
    for (const chart::TLegendEntry& entry : m_caption.Legend) {
        // The stroke sits at the row's vertical middle, in the entry's colour and dash style at
        // width 2. The text baseline is the row's top plus the ascent.
        const double middle = top + metrics.lineSpacing() / 2;
        painter.setPen(QPen(entry.Color, 2, entry.Style));
        painter.drawLine(QPointF(Padding, middle), QPointF(Padding + StrokeLength, middle));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(Padding + StrokeLength + StrokeGap, top + metrics.ascent()), entry.Text);
        top += metrics.lineSpacing();
    }
}

} // namespace orvelis
