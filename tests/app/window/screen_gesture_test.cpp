// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/window/window_fixture.h"
#include "tests/support/months.h"
#include "tests/support/mouse_drag.h"
#include "tests/support/paint_wait.h"
#include "tests/support/pixel_probe.h"

#include <QTest>

#include <utility>

namespace {

// In the chart's own pixels: towards the lower right zooms, back towards the upper left restores.
const TDrag ZoomIn{Qt::LeftButton, {298, 218}, {448, 288}};
const TDrag ZoomInAltitude{Qt::LeftButton, {100, 30}, {300, 120}};
const TDrag ZoomInAgain{Qt::LeftButton, {150, 40}, {330, 150}};
const TDrag Restore{Qt::LeftButton, {300, 150}, {100, 30}};
const TDrag Pan{Qt::RightButton, {300, 120}, {200, 60}};

using TSpans = std::pair<orvelis::chart::TAxisSpan, orvelis::chart::TAxisSpan>;

TSpans Spans(TChart& chart)
{
    return {chart.BottomAxisSpan(), chart.LeftAxisSpan()};
}

} // namespace

// On a real X server, what the screen shows of a chart after gestures is what the chart draws afresh at the
// range they leave: no label, line or tick of an earlier range stays behind. (The offscreen platform repaints
// more than an X server does and would not show such a fault, so this suite runs under Xvfb.)
class ScreenGestureTest : public QObject
{
    Q_OBJECT

private slots:
    void screenShowsOnlyTheNewRange_data();
    void screenShowsOnlyTheNewRange();
};

void ScreenGestureTest::screenShowsOnlyTheNewRange_data()
{
    QTest::addColumn<QByteArray>("chart");
    QTest::addColumn<TGestures>("gestures");
    QTest::addColumn<bool>("fullView"); // where the last gesture leaves the chart

    QTest::newRow("zoom on the azimuth chart") << QByteArray("Chart2") << TGestures{ZoomIn} << false;
    QTest::newRow("zoom on the altitude chart") << QByteArray("Chart1") << TGestures{ZoomInAltitude} << false;
    QTest::newRow("restore after a zoom, azimuth")
        << QByteArray("Chart2") << TGestures{ZoomIn, Restore} << true;
    QTest::newRow("restore after a zoom, altitude")
        << QByteArray("Chart1") << TGestures{ZoomInAltitude, Restore} << true;
    QTest::newRow("pan and its restore") << QByteArray("Chart2") << TGestures{Pan, Restore} << true;
    QTest::newRow("two zooms in a row") << QByteArray("Chart2") << TGestures{ZoomIn, ZoomInAgain} << false;
}

void ScreenGestureTest::screenShowsOnlyTheNewRange()
{
    QFETCH(QByteArray, chart);
    QFETCH(TGestures, gestures);
    QFETCH(bool, fullView);
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    QVERIFY(WaitForPaints());
    TChart& gestured = *window.Chart(chart.constData());
    // Every gesture of a row changes the view, so that each one's drawing is what the screen is judged on.
    for (const TDrag& drag : gestures) {
        const TSpans before = Spans(gestured);
        QVERIFY(DragOn(gestured.viewport(), drag, TPace::Hand));
        QVERIFY(Spans(gestured) != before);
    }
    QCOMPARE(gestured.Navigation().FullView(), fullView);
    gestured.clearFocus(); // the click's focus frame is not what is compared
    QVERIFY(WaitForPaints());

    const QImage onScreen = OnScreen(gestured);
    const QImage drawnAfresh = gestured.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onScreen, drawnAfresh);
}

QTEST_MAIN(ScreenGestureTest)
#include "screen_gesture_test.moc"
