// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/chart/chart_test_support.h"

#include <QTest>

#include <cstdlib>

// What the charts draw, read back from their pixels.
class ChartDrawingTest : public QObject
{
    Q_OBJECT

private slots:
    void emptyChartDrawsBackgroundAndAxisTexts();
    void gradientRunsFromItsStartColourAtTheTopToWhite();
    void linesTakeTheColourAndWidthOfTheirSeries();
    void lastBottomLabelShowsWhole();
    void topLeftLabelShowsWhole();
    void visibleEmptyTitleTakesOneLine();
};

namespace {

// The colours are distinct from one another. None of them counts as dark, since each has a channel
// at 0xFF.
const QColor Pink(0xFF, 0x80, 0xFF);
const QColor Red(0xFF, 0x00, 0x00);
const QColor Blue(0x00, 0x00, 0xFF);

// Dark means every channel is below 100. This picks out text ink and excludes the pink background
// and pure red or blue lines.
bool IsDark(const QColor& color)
{
    return color.red() < 100 && color.green() < 100 && color.blue() < 100;
}

// Both bounds are inclusive, following QRect's bottom() and right().
int DarkPixelsIn(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += IsDark(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// The smallest rectangle holding every dark pixel of the area.
QRect InkIn(const QImage& image, const QRect& area)
{
    // A null QRect united with a 1x1 rect becomes that rect. The result stays null if no pixel is
    // dark. The area is clipped to the image so pixelColor is never read out of range.
    QRect ink;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (IsDark(image.pixelColor(x, y)))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The length of the unbroken run of `color` through `at`, going up and down.
int VerticalRun(const QImage& image, QPoint at, const QColor& color)
{
    int top = at.y();
    while (top > 0 && image.pixelColor(at.x(), top - 1) == color)
        --top;
    int bottom = at.y();
    while (bottom + 1 < image.height() && image.pixelColor(at.x(), bottom + 1) == color)
        ++bottom;
    // The function returns 0 when the starting pixel itself has another colour, for example when a
    // line is drawn a pixel off.
    return image.pixelColor(at) == color ? bottom - top + 1 : 0;
}

bool IsNear(const QColor& actual, const QColor& expected, int tolerance)
{
    // Each channel may differ by up to the tolerance, which allows for gradient and antialiasing
    // rounding.
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

} // namespace

void ChartDrawingTest::emptyChartDrawsBackgroundAndAxisTexts()
{
    TChart chart;
    chart.resize(529, 305);
    chart.setBackColor(Pink);
    chart.setBottomAxisTitle("СОЛНЕЧНОЕ ВРЕМЯ, часы");
    chart.setLeftAxisTitle("АЗИМУТ, град");
    chart.AddSeries(2);

    const QImage image = chart.grab().toImage();
    const QRect plot = chart.chart()->plotArea().toRect();
    // This ensures the rectangles built from the plot area below are not degenerate.
    QVERIFY(plot.width() > 400 && plot.height() > 200);
    QCOMPARE(image.pixelColor(0, 0), Pink);
    QCOMPARE(image.pixelColor(528, 304), Pink);
    // With no points drawn, the plot centre shows only the background.
    QCOMPARE(image.pixelColor(plot.center()), Pink);
    // The bottom axis's label and title below the plot, the left axis's beside it.
    QVERIFY(DarkPixelsIn(image,
                         QRect(plot.left(), plot.bottom() + 3, plot.width(), 305 - plot.bottom() - 3)) > 100);
    QVERIFY(DarkPixelsIn(image, QRect(0, plot.top(), plot.left() - 3, plot.height())) > 100);
}

void ChartDrawingTest::gradientRunsFromItsStartColourAtTheTopToWhite()
{
    TChart chart;
    chart.resize(529, 209);
    // The first row should show the start colour and the last row, 208 in a 209-pixel-high chart,
    // should show white.
    chart.setGradientStartColor(QColor(0x80, 0x80, 0xFF));
    chart.setGradientVisible(true);

    const QImage image = chart.grab().toImage();
    QVERIFY(IsNear(image.pixelColor(0, 0), QColor(0x80, 0x80, 0xFF), 2));
    QVERIFY(IsNear(image.pixelColor(0, 208), Qt::white, 2));
}

void ChartDrawingTest::linesTakeTheColourAndWidthOfTheirSeries()
{
    TChart chart;
    chart.resize(529, 209);
    TLineSeries& altitude = *chart.AddSeries(2);
    TLineSeries& horizon = *chart.AddSeries(3);
    // Each colour is given to its points through AddPoints. The red path has flat stretches at
    // y=20 and y=50.
    AddPoints(altitude, {{0, -10}, {4, 50}, {8, 20}, {16, 20}, {20, 50}, {24, -10}}, Red);
    AddPoints(horizon, {{0, 0}, {24, 0}}, Blue);

    const QImage image = chart.grab().toImage();
    for (const QPointF& onRed : {QPointF(2, 20), QPointF(6, 35), QPointF(12, 20), QPointF(22, 20)})
        QVERIFY2(HasColourNear(image, PixelOf(chart, onRed), Red), qPrintable(QString::number(onRed.x())));
    // At (12, 20) the red line runs horizontally between (8, 20) and (16, 20). Its vertical run is
    // therefore the pen width: 2 for the series from AddSeries(2).
    QCOMPARE(VerticalRun(image, PixelOf(chart, {12, 20}), Red), 2);
    for (const QPointF& onBlue : {QPointF(0.5, 0), QPointF(12, 0), QPointF(23.5, 0)})
        QVERIFY2(HasColourNear(image, PixelOf(chart, onBlue), Blue), qPrintable(QString::number(onBlue.x())));
    // The horizon at y=0 is horizontal, so its run of 3 is the width of the series from
    // AddSeries(3).
    QCOMPARE(VerticalRun(image, PixelOf(chart, {12, 0}), Blue), 3);
}

void ChartDrawingTest::lastBottomLabelShowsWhole()
{
    TChart chart;
    chart.resize(529, 209);
    AddPoints(*chart.AddSeries(2), {{0, 0}, {24, 45}});

    const QImage image = chart.grab().toImage();
    QCOMPARE(chart.BottomAxisLabels().last(), "24");
    const QPoint tick = PixelOf(chart, {24, 0});
    // The label "24", centred under its tick: about as wide on the right as on the left (the tick's pixel may
    // round either way), and clear of the chart's edge.
    const QRect ink = InkIn(image, QRect(tick.x() - 15, tick.y() + 6, 40, 14));
    // The label must spread at least 4 pixels left of its tick, so it is not pushed aside to stay
    // inside the chart.
    QVERIFY(tick.x() - ink.left() >= 4);
    QVERIFY(std::abs((ink.right() - tick.x()) - (tick.x() - ink.left())) <= 3);
    // The ink must end before the image's last column, which means the label is not cut at the
    // edge.
    QVERIFY(ink.right() < image.width() - 1);
}

void ChartDrawingTest::topLeftLabelShowsWhole()
{
    TChart chart;
    chart.resize(529, 209);
    // With the title hidden, the top label sits nearest the chart's top edge, the case where it
    // could be cut.
    chart.setTitleVisible(false);
    AddPoints(*chart.AddSeries(2), {{0, 0}, {24, 50}});

    const QImage image = chart.grab().toImage();
    QCOMPARE(chart.LeftAxisLabels().last(), "50");
    const QPoint tick = PixelOf(chart, {0, 50});
    // The label "50", centred beside its tick and clear of the chart's top edge.
    const QRect ink = InkIn(image, QRect(tick.x() - 25, 0, 20, tick.y() + 10));
    QVERIFY(tick.y() - ink.top() >= 3);
    QVERIFY(std::abs((ink.bottom() - tick.y()) - (tick.y() - ink.top())) <= 3);
    // No ink on row 0 means the label was not cut at the top.
    QVERIFY(ink.top() > 0);
}

void ChartDrawingTest::visibleEmptyTitleTakesOneLine()
{
    // This chart has title text but hides it. The other has no text but shows its title, so only
    // visibility differs in the comparison.
    TChart untitled;
    untitled.setTitleText("TChart");
    untitled.setTitleVisible(false);
    TChart emptyTitle;
    emptyTitle.setTitleText(QString());
    emptyTitle.setTitleVisible(true);
    for (TChart* chart : {&untitled, &emptyTitle}) {
        chart->resize(529, 305);
        // Grabbing lays the chart out so that plotArea is up to date.
        chart->grab();
    }

    const double lineHeight = QFontMetricsF(emptyTitle.chart()->titleFont()).height();
    // A visible title reserves at least one line of height even when its text is empty.
    QVERIFY(emptyTitle.chart()->plotArea().top() - untitled.chart()->plotArea().top() >= lineHeight);
}

QTEST_MAIN(ChartDrawingTest)
#include "chart_drawing_test.moc"
