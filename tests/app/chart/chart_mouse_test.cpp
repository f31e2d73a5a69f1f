// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/chart/chart_test_support.h"
#include "tests/support/mouse_drag.h"

#include <QTest>

#include <cmath>
#include <memory>
#include <optional>

using Span = orvelis::chart::TAxisSpan;

// Zooming, restoring and panning with the mouse, on a shown chart whose data run from (0, 0) to (24, 360).
class ChartMouseTest : public QObject
{
    Q_OBJECT

private slots:
    // A fresh chart is built for each test function and data row, so no zoom or pan carries over.
    // It is exposed so that mouse events reach its viewport.
    void init();
    void cleanup();
    void dragRightAndDownZoomsToTheRectangle();
    void leftDragAfterAZoom_data();
    void leftDragAfterAZoom();
    void releasedComesOnALeftReleaseOverTheChart_data();
    void releasedComesOnALeftReleaseOverTheChart();
    void releasedComesBeforeTheZoom();
    void zoomOutlivesAReplotFromReleased();
    void zoomGoesWhereTheRectangleWasDrawn();
    void rightDragPansOnlyWithPanningOn_data();
    void rightDragPansOnlyWithPanningOn();

private:
    void Drag(Qt::MouseButton button, QPoint from, QPoint to);
    // The point is mapped through the chart's current axes, so after a zoom it gives pixels on the
    // zoomed axes.
    QPoint At(double x, double y) const { return PixelOf(*m_chart, {x, y}); }

    std::unique_ptr<TChart> m_chart;
    TLineSeries* m_series = nullptr;
};

namespace {

// These are the data's extents, and therefore the spans of the full view.
const Span Hours{0, 24};
const Span Degrees{0, 360};

double Width(const Span& span)
{
    return span.Max - span.Min;
}

} // namespace

void ChartMouseTest::init()
{
    m_chart = std::make_unique<TChart>();
    m_chart->resize(529, 305);
    m_series = m_chart->AddSeries(2);
    AddPoints(*m_series, {{0, 0}, {24, 360}});
    m_chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_chart.get()));
}

void ChartMouseTest::cleanup()
{
    m_chart.reset();
}

void ChartMouseTest::Drag(Qt::MouseButton button, QPoint from, QPoint to)
{
    // The mouse events go to the chart's viewport, not to the chart widget itself.
    DragOn(m_chart->viewport(), button, from, to);
}

void ChartMouseTest::dragRightAndDownZoomsToTheRectangle()
{
    // In data terms this drags from upper left to lower right, since y grows upward. On screen it
    // is a right-and-down drag.
    Drag(Qt::LeftButton, At(6, 270), At(18, 90));

    // Within a pixel or two of the values under the corners.
    const Span bottom = m_chart->BottomAxisSpan();
    const Span left = m_chart->LeftAxisSpan();
    // The tolerances differ because 0.15 hour and 4 degrees are each about a pixel or two at this
    // chart's scale.
    QVERIFY2(std::abs(bottom.Min - 6) < 0.15 && std::abs(bottom.Max - 18) < 0.15,
             qPrintable(QString("%1 .. %2").arg(bottom.Min).arg(bottom.Max)));
    QVERIFY2(std::abs(left.Min - 90) < 4 && std::abs(left.Max - 270) < 4,
             qPrintable(QString("%1 .. %2").arg(left.Min).arg(left.Max)));
    // Relabelled for the narrower span: whole hours now, odd ones too.
    const QStringList labels = m_chart->BottomAxisLabels();
    // After zooming to about 6..18, the step shrinks to 1, so odd hours such as 7 and 17 appear.
    QVERIFY2(labels.contains("7") && labels.contains("17"), qPrintable(labels.join(' ')));
}

void ChartMouseTest::leftDragAfterAZoom_data()
{
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<bool>("restores");

    // Any direction except right-and-down restores the full view. The rows show the drag needs at
    // least 17 pixels along both axes; 16 along either one, or a straight move, counts as a click.
    QTest::newRow("up and left restores") << QPoint(-60, -60) << true;
    QTest::newRow("up and right restores") << QPoint(60, -60) << true;
    QTest::newRow("down and left restores") << QPoint(-60, 60) << true;
    QTest::newRow("17 pixels up and left restores") << QPoint(-17, -17) << true;
    QTest::newRow("16 pixels up is a click") << QPoint(-60, -16) << false;
    QTest::newRow("16 pixels left is a click") << QPoint(-16, -60) << false;
    QTest::newRow("straight left is a click") << QPoint(-150, 0) << false;
}

void ChartMouseTest::leftDragAfterAZoom()
{
    QFETCH(QPoint, move);
    QFETCH(bool, restores);
    Drag(Qt::LeftButton, At(6, 270), At(18, 90));
    // The zoomed span is kept to show that a click leaves it unchanged.
    const Span zoomed = m_chart->BottomAxisSpan();

    const QPoint from = At(12, 180);
    Drag(Qt::LeftButton, from, from + move);
    // A restore brings back both full spans, not only the bottom one.
    QCOMPARE(m_chart->BottomAxisSpan(), restores ? Hours : zoomed);
    if (restores)
        QCOMPARE(m_chart->LeftAxisSpan(), Degrees);
}

void ChartMouseTest::releasedComesOnALeftReleaseOverTheChart_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<int>("emissions");

    // The chart is 529 pixels wide, so a release at x=600 is outside it.
    QTest::newRow("left click") << Qt::LeftButton << QPoint(200, 100) << 1;
    QTest::newRow("left drag ending over the chart") << Qt::LeftButton << QPoint(400, 250) << 1;
    QTest::newRow("left drag ending outside") << Qt::LeftButton << QPoint(600, 250) << 0;
    QTest::newRow("right click") << Qt::RightButton << QPoint(200, 100) << 0;
}

void ChartMouseTest::releasedComesOnALeftReleaseOverTheChart()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, end);
    QFETCH(int, emissions);
    int count = 0;
    // The counter is captured by reference and the test object is the connection's context.
    connect(m_chart.get(), &TChart::released, this, [&count] { ++count; });

    Drag(button, QPoint(200, 100), end);
    QCOMPARE(count, emissions);
}

void ChartMouseTest::releasedComesBeforeTheZoom()
{
    std::optional<Span> seen;
    // The handler records the span the chart has at the moment released is emitted.
    connect(m_chart.get(), &TChart::released, this, [this, &seen] { seen = m_chart->BottomAxisSpan(); });

    Drag(Qt::LeftButton, At(6, 270), At(18, 90));
    // The handler saw the full span, so released was emitted before the zoom was applied.
    QCOMPARE(seen, Hours);
    QVERIFY(Width(m_chart->BottomAxisSpan()) < 13);
}

void ChartMouseTest::zoomOutlivesAReplotFromReleased()
{
    // As the window does: the release re-plots the same data, then the chart zooms.
    connect(m_chart.get(), &TChart::released, this, [this] {
        // Clearing and refilling inside the handler stands in for the window's replot. The zoom
        // that follows must not be undone by it.
        m_series->Clear();
        AddPoints(*m_series, {{0, 0}, {24, 360}});
    });

    Drag(Qt::LeftButton, At(6, 270), At(18, 90));
    // Drawing makes the chart apply any pending updates before the spans are read.
    m_chart->grab();
    QVERIFY(Width(m_chart->BottomAxisSpan()) < 13);
    // The result shows the refill replaced the points rather than adding to them.
    QCOMPARE(m_series->Count(), 2);
}

void ChartMouseTest::zoomGoesWhereTheRectangleWasDrawn()
{
    Drag(Qt::LeftButton, At(6, 270), At(18, 90));
    QVERIFY(Width(m_chart->BottomAxisSpan()) < 13); // brought up to date, so that At() reads the zoomed axes
    // These corners are pixels on the zoomed axes.
    const QPoint from = At(9, 240);
    const QPoint to = At(15, 120);
    // As the window's new plot may: back to the full view and redrawn there (a message shown meanwhile
    // repaints the chart) before the zoom is carried out.
    connect(m_chart.get(), &TChart::released, this, [this] {
        // The handler returns to the full view before the zoom is carried out. The zoom must still
        // cover 9..15, the values under the rectangle as it was drawn, not what those pixels mean
        // in the full view.
        m_chart->Navigation().ShowFullView();
        QCOMPARE(m_chart->BottomAxisSpan(), Hours);
    });

    Drag(Qt::LeftButton, from, to);
    const Span bottom = m_chart->BottomAxisSpan();
    QVERIFY2(std::abs(bottom.Min - 9) < 0.1 && std::abs(bottom.Max - 15) < 0.1,
             qPrintable(QString("%1 .. %2").arg(bottom.Min).arg(bottom.Max)));
}

void ChartMouseTest::rightDragPansOnlyWithPanningOn_data()
{
    QTest::addColumn<bool>("panning");
    QTest::newRow("panning on") << true;
    QTest::newRow("panning off") << false;
}

void ChartMouseTest::rightDragPansOnlyWithPanningOn()
{
    QFETCH(bool, panning);
    m_chart->setPanning(panning);

    // Dragging the point at (12, 180) to where (10, 150) was shows (12, 180) there.
    Drag(Qt::RightButton, At(12, 180), At(10, 150));
    const Span bottom = m_chart->BottomAxisSpan();
    const Span left = m_chart->LeftAxisSpan();
    if (panning) {
        // Moving (12, 180) to where (10, 150) was shifts the view by 2 hours and 30 degrees. The
        // bottom span therefore starts near 2 and the left span near 30, and the widths are
        // unchanged.
        QVERIFY2(std::abs(bottom.Min - 2) < 0.15, qPrintable(QString::number(bottom.Min)));
        QVERIFY2(std::abs(left.Min - 30) < 4, qPrintable(QString::number(left.Min)));
        QCOMPARE(Width(bottom), Width(Hours));
    } else {
        QCOMPARE(bottom, Hours);
        QCOMPARE(left, Degrees);
    }

    // A left drag of 100 pixels up and left restores the full view whether or not the chart was
    // panned.
    Drag(Qt::LeftButton, QPoint(300, 200), QPoint(200, 100));
    QCOMPARE(m_chart->BottomAxisSpan(), Hours);
    QCOMPARE(m_chart->LeftAxisSpan(), Degrees);
}

QTEST_MAIN(ChartMouseTest)
#include "chart_mouse_test.moc"
