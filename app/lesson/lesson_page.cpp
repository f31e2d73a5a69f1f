// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/lesson/lesson_page.h"

#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <numeric>

namespace orvelis {
namespace {

// Page margin in millimetres, applied to all four sides by SetUp. CellPadding and TitleGap are in
// painter units before the fit-to-page scale, so they shrink along with the table.
constexpr double MarginMillimetres = 15;
constexpr double CellPadding = 4;
constexpr double TitleGap = 12;

// Qt tries the listed families in order, so the second is used only where the first is not
// installed.
QFont PageFont(double points, bool bold)
{
    QFont font(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The painter's area on such a device is the A4 landscape page less 15 mm on each side, and Paint
// fits the table into that area.
void SetUp(QPagedPaintDevice& device)
{
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                    QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
                    QPageLayout::Millimeter));
}

// Each column as wide as its widest line of text, the header's lines included.
std::vector<double> ColumnWidths(const TLessonPage& page, const QFontMetricsF& header,
                                 const QFontMetricsF& cell)
{
    // One width per header, so the header count fixes the number of columns: row cells beyond it
    // are ignored, and short rows keep the header's width.
    std::vector<double> widths;
    for (const QString& text : page.Headers) {
        double width = 0;
        // Header texts hold a line break (name, then tilt), so a header is as wide as its longest
        // line, not its whole text.
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            width = std::max(width, header.horizontalAdvance(line));
        }
        widths.push_back(width + 2 * CellPadding);
    }
    for (const QStringList& row : page.Rows) {
        for (qsizetype i = 0; i < row.size() && i < static_cast<qsizetype>(widths.size()); ++i) {
            const auto column = static_cast<std::size_t>(i);
            widths[column] = std::max(widths[column], cell.horizontalAdvance(row[i]) + 2 * CellPadding);
        }
    }
    return widths;
}

// One bordered cell per width, drawn even when the row has no text for it. Cells are laid out from
// x = 0 because Paint has already translated the painter to the area's corner.
void DrawRow(QPainter& painter, const QStringList& texts, const std::vector<double>& widths, double top,
             double height)
{
    double left = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const QRectF cell(left, top, widths[i], height);
        painter.drawRect(cell);
        if (static_cast<qsizetype>(i) < texts.size()) {
            painter.drawText(cell.adjusted(CellPadding, 0, -CellPadding, 0), Qt::AlignCenter,
                             texts[static_cast<qsizetype>(i)]);
        }
        left += widths[i];
    }
}

void Paint(QPainter& painter, const QRectF& area, const TLessonPage& page)
{
    const QFont titleFont = PageFont(14, true);
    const QFont headerFont = PageFont(9, true);
    const QFont cellFont = PageFont(9, false);
    const QFontMetricsF header(headerFont, painter.device());
    const QFontMetricsF cell(cellFont, painter.device());
    const std::vector<double> widths = ColumnWidths(page, header, cell);
    const double width = std::accumulate(widths.begin(), widths.end(), 0.0);
    // Room for two lines, because every header from LessonHeaders is a column name plus a tilt
    // line.
    const double headerHeight = 2 * header.height() + 2 * CellPadding;
    const double rowHeight = cell.height() + 2 * CellPadding;
    const double titleHeight = QFontMetricsF(titleFont, painter.device()).height() + TitleGap;
    const double height = titleHeight + headerHeight + rowHeight * static_cast<double>(page.Rows.size());
    // The scale only shrinks and never enlarges. For example, a table 1200 wide in an area 800
    // wide gives a scale of 0.667, and a table that already fits is drawn at 1.
    const double scale = std::min({1.0, area.width() / width, area.height() / height});

    // Saving first and restoring at the end keeps the translation, scale, pen and font from
    // leaking into the caller's later painting.
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    painter.setPen(QPen(Qt::black, 0.75));
    painter.setBrush(Qt::NoBrush);
    painter.setFont(titleFont);
    // The title's box is at least the area's width in unscaled units, so after scaling the title
    // can run across the whole printable width even over a narrow table.
    painter.drawText(QRectF(0, 0, std::max(width, area.width() / scale), titleHeight),
                     Qt::AlignLeft | Qt::AlignTop, page.Title);
    painter.setFont(headerFont);
    DrawRow(painter, page.Headers, widths, titleHeight, headerHeight);
    painter.setFont(cellFont);
    double top = titleHeight + headerHeight;
    for (const QStringList& row : page.Rows) {
        DrawRow(painter, row, widths, top, rowHeight);
        top += rowHeight;
    }
    painter.restore();
}

} // namespace

TPageDrawing LessonDrawing(const TLessonPage& page)
{
    // The lambda keeps a reference to page, so the page must outlive every use of the returned
    // drawing. The window builds it locally and uses it within the same call.
    return {SetUp, [&page](QPainter& painter, const QRectF& area) { Paint(painter, area, page); }};
}

} // namespace orvelis
