// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/chart/chart_test_support.h"

#include <QTest>

// Tick labels on a chart the size of the main window's altitude chart.
class AxisLabelsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void labelsRoundValuesInsideTheSpan_data();
    void labelsRoundValuesInsideTheSpan();
    void emptyChartSpansZeroToZeroWithOneLabel();
    void labelsFollowTheNumberLocale();
    void relabelsWhenTheChartIsResized();
};

namespace {

// A chart of 529 x 209 pixels whose data run from the corner (x0, y0) to (x1, y1).
void ShowCorners(TChart& chart, QPointF from, QPointF to)
{
    // The two points alone make up the data, so each axis span equals the corners exactly.
    // labelsRoundValuesInsideTheSpan checks this before it checks the labels.
    chart.resize(529, 209);
    AddPoints(*chart.AddSeries(2), {from, to});
}

} // namespace

// Resets the process-wide default QLocale to C after each test function, so no test depends on a
// default left behind by another. Labels such as "1,000" and "0.25" are expected under this
// default.
void AxisLabelsTest::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void AxisLabelsTest::labelsRoundValuesInsideTheSpan_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QStringList>("bottom");
    QTest::addColumn<QStringList>("left");

    // Labels are the multiples of a round step that lie inside the span. For 0..24 the step is 2,
    // which gives 13 labels. For -10.4..57.4 the step is 10: -20 lies below the span and 60 lies
    // above it, so only -10..50 remain.
    QTest::newRow("hours of a day and altitudes")
        << QPointF(0, -10.4) << QPointF(24, 57.4)
        << QStringList{"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20", "22", "24"}
        << QStringList{"-10", "0", "10", "20", "30", "40", "50"};
    // Ticks 0 and 360 fall just outside 0.1357..359.86, so the labels start at 50 and end at 350,
    // although the span covers almost the whole circle.
    QTest::newRow("azimuths along both axes") << QPointF(0.1357, 0.1357) << QPointF(359.86, 359.86)
                                              << QStringList{"50", "100", "150", "200", "250", "300", "350"}
                                              << QStringList{"50", "100", "150", "200", "250", "300", "350"};
    QTest::newRow("a span below one needs decimals")
        << QPointF(0.25, 0.2) << QPointF(0.75, 0.5)
        << QStringList{"0.25", "0.3", "0.35", "0.4", "0.45", "0.5", "0.55", "0.6", "0.65", "0.7", "0.75"}
        << QStringList{"0.2", "0.25", "0.3", "0.35", "0.4", "0.45", "0.5"};
    // Values from 1000 up carry a group separator, a comma under the C default set in cleanup.
    QTest::newRow("thousands are grouped")
        << QPointF(0, 0) << QPointF(4000, 1000)
        << QStringList{"0", "500", "1,000", "1,500", "2,000", "2,500", "3,000", "3,500", "4,000"}
        << QStringList{"0", "200", "400", "600", "800", "1,000"};
    // Zero is written as plain "0" between negative and positive labels, without a sign or
    // trailing decimals.
    QTest::newRow("zero between negatives and positives is plain zero")
        << QPointF(-0.7, -0.3) << QPointF(0.7, 0.3)
        << QStringList{"-0.6", "-0.4", "-0.2", "0", "0.2", "0.4", "0.6"}
        << QStringList{"-0.3", "-0.2", "-0.1", "0", "0.1", "0.2", "0.3"};
}

void AxisLabelsTest::labelsRoundValuesInsideTheSpan()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QStringList, bottom);
    QFETCH(QStringList, left);
    TChart chart;
    ShowCorners(chart, from, to);

    // The axis spans are the data spans without padding. Only the labels are rounded.
    QCOMPARE(chart.BottomAxisSpan(), (orvelis::chart::TAxisSpan{from.x(), to.x()}));
    QCOMPARE(chart.LeftAxisSpan(), (orvelis::chart::TAxisSpan{from.y(), to.y()}));
    QCOMPARE(chart.BottomAxisLabels(), bottom);
    QCOMPARE(chart.LeftAxisLabels(), left);
}

void AxisLabelsTest::emptyChartSpansZeroToZeroWithOneLabel()
{
    TChart chart;
    chart.resize(529, 305);
    // A series with no points collapses both spans to 0..0, and each axis still shows the single
    // label "0".
    chart.AddSeries(2);

    QCOMPARE(chart.BottomAxisSpan(), (orvelis::chart::TAxisSpan{0, 0}));
    QCOMPARE(chart.LeftAxisSpan(), (orvelis::chart::TAxisSpan{0, 0}));
    QCOMPARE(chart.BottomAxisLabels(), QStringList{"0"});
    QCOMPARE(chart.LeftAxisLabels(), QStringList{"0"});
}

void AxisLabelsTest::labelsFollowTheNumberLocale()
{
    TChart chart;
    ShowCorners(chart, {0, 0.2}, {4000, 0.6});
    // On 0..4000 the step is 500, so index 2 is the tick at 1000.
    QCOMPARE(chart.BottomAxisLabels().at(2), "1,000");

    // Setting the chart's number locale relabels without a resize. The group separator becomes a
    // period and the decimal separator becomes a comma, so 0.2 reads "0,2".
    chart.SetNumberLocale(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(chart.BottomAxisLabels().at(2), "1.000");
    QCOMPARE(chart.LeftAxisLabels().at(0), "0,2");
}

void AxisLabelsTest::relabelsWhenTheChartIsResized()
{
    TChart chart;
    ShowCorners(chart, {0, 0}, {24, 1});
    // The chart is shown and exposed so that the later resize goes through a real layout. At 529
    // pixels wide, 0..24 gets the 13 labels of step 2.
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QCOMPARE(chart.BottomAxisLabels().size(), 13);

    // At 200 pixels wide there is room for fewer labels, so the step grows to 5. The next tick,
    // 25, lies beyond the span.
    chart.resize(200, 209);
    QCOMPARE(chart.BottomAxisLabels(), (QStringList{"0", "5", "10", "15", "20"}));
}

QTEST_MAIN(AxisLabelsTest)
#include "axis_labels_test.moc"
