// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/chart/sample_charts.h"
#include "tests/support/mouse_drag.h"
#include "tests/support/paint_wait.h"
#include "tests/support/pixel_probe.h"

#include <QTest>

#include <memory>

namespace {

// Zooms towards the lower right, restores towards the upper left, pans with the right button.
const TDrag ZoomIn{Qt::LeftButton, {150, 60}, {400, 180}};
const TDrag ZoomInAgain{Qt::LeftButton, {200, 40}, {330, 140}};
const TDrag Restore{Qt::LeftButton, {400, 180}, {150, 60}};
const TDrag Pan{Qt::RightButton, {300, 120}, {200, 60}};

// Shows the chart inside a window, as the main window holds it: repaints of a child cover only what
// changed, where those of a window of its own often cover all of it.
bool ShowAndWait(TChart& chart, QWidget& window)
{
    window.resize(700, 600);
    chart.setParent(&window);
    chart.move(152, 8);
    window.show();
    return QTest::qWaitForWindowExposed(&window) && WaitForPaints();
}

// The focus frame is not what is compared: a click gives it to one chart, showing a window to the other.
bool Unfocus(TChart& chart)
{
    chart.clearFocus();
    return WaitForPaints();
}

TChart& ChartOf(TSampleCharts& charts, int number)
{
    return number == 1 ? charts.Chart1 : charts.Chart2;
}

} // namespace

// A chart brought to a range by gestures looks exactly like a chart drawn at that range from the start.
class GestureDrawingTest : public QObject
{
    Q_OBJECT

private slots:
    void gesturesLeaveNoStaleDrawing_data();
    void gesturesLeaveNoStaleDrawing();
};

void GestureDrawingTest::gesturesLeaveNoStaleDrawing_data()
{
    QTest::addColumn<int>("chart");
    QTest::addColumn<TGestures>("gestures");

    QTest::newRow("zoom on the altitude chart") << 1 << TGestures{ZoomIn};
    QTest::newRow("zoom on the azimuth chart") << 2 << TGestures{ZoomIn};
    QTest::newRow("restore after a zoom, altitude") << 1 << TGestures{ZoomIn, Restore};
    QTest::newRow("restore after a zoom, azimuth") << 2 << TGestures{ZoomIn, Restore};
    QTest::newRow("pan on the azimuth chart") << 2 << TGestures{Pan};
    QTest::newRow("restore after a pan") << 2 << TGestures{Pan, Restore};
    QTest::newRow("two zooms in a row, altitude") << 1 << TGestures{ZoomIn, ZoomInAgain};
    QTest::newRow("two zooms in a row, azimuth") << 2 << TGestures{ZoomIn, ZoomInAgain};
}

void GestureDrawingTest::gesturesLeaveNoStaleDrawing()
{
    QFETCH(int, chart);
    QFETCH(TGestures, gestures);
    QWidget usedWindow;
    TSampleCharts used;
    used.PlotMidsummer();
    TChart& gestured = ChartOf(used, chart);
    QVERIFY(ShowAndWait(gestured, usedWindow));
    for (const TDrag& drag : gestures)
        QVERIFY(DragOn(gestured.viewport(), drag, TPace::Hand));
    QVERIFY(Unfocus(gestured));

    QWidget freshWindow;
    TSampleCharts fresh;
    fresh.PlotMidsummer();
    TChart& drawnAtRange = ChartOf(fresh, chart);
    if (!gestured.Navigation().FullView())
        drawnAtRange.Navigation().ShowSpans(gestured.BottomAxisSpan(), gestured.LeftAxisSpan());
    QVERIFY(ShowAndWait(drawnAtRange, freshWindow));
    QVERIFY(Unfocus(drawnAtRange));

    QCOMPARE(drawnAtRange.BottomAxisLabels(), gestured.BottomAxisLabels());
    const QImage expected = OnScreen(drawnAtRange);
    QVERIFY(!expected.isNull());
    QCOMPARE(OnScreen(gestured), expected);
}

QTEST_MAIN(GestureDrawingTest)
#include "gesture_drawing_test.moc"
