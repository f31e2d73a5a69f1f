// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/day_page.h"

#include "app/export/chart_image.h"
#include "app/export/page_out.h"

#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QWidget>

#include <algorithm>

namespace orvelis {
namespace {

// The margin on each side is used both for the device's page layout and for DesignSize, so the
// design fills exactly the printable area.
constexpr double MarginMillimetres = 15;
// Vertical space, in design units, left after each text block and each chart.
constexpr double Gap = 10;

// An A4 page within its margins, in units of 1/96 inch.
QSizeF DesignSize()
{
    const QSizeF page = QPageSize(QPageSize::A4).size(QPageSize::Inch) * ScreenDpi;
    const double margins = 2 * MarginMillimetres / 25.4 * ScreenDpi;
    // A4 is 210 x 297 mm, about 793.7 x 1122.5 units at 96 an inch. The 15 mm margins remove about
    // 113.4 from each dimension, leaving about 680.3 x 1009.1.
    return page - QSizeF(margins, margins);
}

QFont PageFont(double points, bool bold = false)
{
    QFont font(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Lays the page's parts out from the top, each below the last.
class TPageColumn
{
public:
    TPageColumn(QPainter& painter, double width) : m_painter(painter), m_width(width) {}

    void Text(const QString& text, const QFont& font)
    {
        m_painter.setFont(font);
        // The 1e4 height leaves only the width to limit wrapping. The column then advances by the
        // height the text actually used, plus Gap.
        const QRectF box(0, m_top, m_width, 1e4);
        const QRectF used = m_painter.boundingRect(box, Qt::AlignLeft | Qt::TextWordWrap, text);
        m_painter.drawText(box, Qt::AlignLeft | Qt::TextWordWrap, text);
        m_top += used.height() + Gap;
    }

    // The widget scaled to the column's width. It is recorded first: drawn straight onto a printer, the
    // toolkit would draw it as a bitmap.
    void Widget(QWidget& widget)
    {
        QPicture picture;
        QPainter recorder(&picture);
        DrawWidget(widget, recorder);
        // The recorder must end before the picture is played back.
        recorder.end();
        // The widget is scaled to fill the column's width. For example, a 529-pixel chart in a
        // 680.3-unit column scales by about 1.29, and its height grows by the same factor.
        const double scale = m_width / widget.width();
        m_painter.save();
        m_painter.translate(0, m_top);
        m_painter.scale(scale, scale);
        m_painter.drawPicture(0, 0, picture);
        m_painter.restore();
        m_top += widget.height() * scale + Gap;
    }

private:
    QPainter& m_painter;
    double m_width;
    double m_top = 0;
};

} // namespace

QString InputsLine(const TPlottedDay& day, const TRegionalFormat& format)
{
    QString text = InputsText(day, format);
    if (!text.isEmpty()) {
        // Only the first character is raised to upper case, and an empty text is returned as it
        // is.
        text[0] = text[0].toUpper();
    }
    return text;
}

const QString AccuracyNote = QStringLiteral(
    "Модель: круговая орбита, π = 3,1416; при наклоне оси Земли её Солнце отстоит от настоящего "
    "до 2,65° на небе.");

void SetUpDayPage(QPagedPaintDevice& device)
{
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                    QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
                    QPageLayout::Millimeter));
}

void PaintDayPage(QPainter& painter, const QRectF& area, const TDayPage& page)
{
    const QSizeF design = DesignSize();
    // The scale never exceeds 1, so a larger area shows the page at design size from its top left.
    // A smaller area shrinks both axes by the tighter ratio: an area 340 wide and 1200 high gives
    // about min(1, 0.5, 1.19) = 0.5.
    const double scale = std::min({1.0, area.width() / design.width(), area.height() / design.height()});
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    painter.setPen(Qt::black);
    TPageColumn column(painter, design.width());
    // The parts go top to bottom in a fixed order: title, inputs, altitude chart, key numbers,
    // azimuth chart, then the note.
    column.Text(QStringLiteral("Высота и азимут Солнца за сутки"), PageFont(16, true));
    column.Text(InputsLine(page.Day, page.Format), PageFont(12));
    column.Widget(page.AltitudeChart);
    column.Text(page.Day.KeyNumbers, PageFont(11));
    column.Widget(page.AzimuthChart);
    column.Text(AccuracyNote, PageFont(9));
    painter.restore();
}

TPageDrawing DayDrawing(const TDayPage& page)
{
    // The drawing lambda holds `page` by reference, so the returned TPageDrawing is usable only
    // while that page and what it refers to still exist.
    return {SetUpDayPage,
            [&page](QPainter& painter, const QRectF& area) { PaintDayPage(painter, area, page); }};
}

QByteArray DayPagePdf(const TDayPage& page)
{
    // The inputs line also serves as the PDF's title.
    return PagePdf(InputsLine(page.Day, page.Format), DayDrawing(page));
}

} // namespace orvelis
