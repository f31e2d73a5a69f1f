// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/chart/chart_test_support.h"

#include <QTest>

using Span = orvelis::chart::TAxisSpan;

// Checks a line series on a bare chart: the order it keeps its points in, each point's label and
// colour, clearing, and the axis spans drawn from all series.
class LineSeriesTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsPointsInAscendingX_data();
    void keepsPointsInAscendingX();
    void eachPointKeepsItsLabelAndColour();
    void clearRemovesEveryPoint();
    void axesSpanTheDataOfAllSeries();
};

// Each row gives the Xs in input order and, for each stored point in turn, the input position it
// came from.
void LineSeriesTest::keepsPointsInAscendingX_data()
{
    // Each point's Y is its place in the input, so the order of equal Xs shows too.
    QTest::addColumn<QList<double>>("xs");
    QTest::addColumn<QList<double>>("ysInOrder");

    QTest::newRow("ascending points are appended") << QList<double>{0, 0.2, 0.4} << QList<double>{0, 1, 2};
    QTest::newRow("a point below the last is inserted") << QList<double>{0, 2, 1} << QList<double>{0, 2, 1};
    // Row {5, 6, 3}: the X 3 is below both earlier points, so input 2 is stored first, followed by
    // inputs 0 and 1.
    QTest::newRow("a point below all goes first") << QList<double>{5, 6, 3} << QList<double>{2, 0, 1};
    QTest::newRow("an equal X is appended after its twin")
        << QList<double>{1, 1, 1} << QList<double>{0, 1, 2};
    // Row {1, 1, 3, 1}: the last X 1 is stored after the two earlier 1s but before the 3, which
    // gives the input positions 0, 1, 3, 2.
    QTest::newRow("an inserted point goes after its equals")
        << QList<double>{1, 1, 3, 1} << QList<double>{0, 1, 3, 2};
    // Each new X is below every earlier one, so each is stored first and the order ends reversed.
    QTest::newRow("descending points end reversed") << QList<double>{3, 2, 1, 0} << QList<double>{3, 2, 1, 0};
}

void LineSeriesTest::keepsPointsInAscendingX()
{
    QFETCH(QList<double>, xs);
    QFETCH(QList<double>, ysInOrder);
    TChart chart;
    TLineSeries& series = *chart.AddSeries(2);
    // The Y of each point is its input index, so the stored Ys reveal where each point was placed.
    for (qsizetype i = 0; i < xs.size(); ++i)
        series.AddXY(xs[i], static_cast<double>(i), QString(), Qt::red);

    QCOMPARE(series.Count(), xs.size());
    for (int i = 0; i < series.Count(); ++i) {
        QCOMPARE(series.Y(i), ysInOrder[i]);
        // The stored Y leads back to the input index. In the "a point below all goes first" row,
        // stored point 0 has Y 2, so its X must be xs[2] = 3.
        QCOMPARE(series.X(i), xs[static_cast<qsizetype>(ysInOrder[i])]);
    }
}

void LineSeriesTest::eachPointKeepsItsLabelAndColour()
{
    TChart chart;
    TLineSeries& series = *chart.AddSeries(2);
    // The points are added in descending X so that they swap places; the labels and colours must
    // move with them.
    series.AddXY(2, 20, "b", Qt::blue);
    series.AddXY(1, 10, "a", Qt::red);

    QCOMPARE(series.Label(0), "a");
    QCOMPARE(series.Color(0), QColor(Qt::red));
    QCOMPARE(series.Label(1), "b");
    QCOMPARE(series.Color(1), QColor(Qt::blue));
}

void LineSeriesTest::clearRemovesEveryPoint()
{
    TChart chart;
    TLineSeries& series = *chart.AddSeries(2);
    AddPoints(series, {{0, 5}, {24, 7}});
    QCOMPARE(chart.BottomAxisSpan(), (Span{0, 24}));

    series.Clear();
    QCOMPARE(series.Count(), 0);
    // With no points left, the bottom span falls to {0, 0}.
    QCOMPARE(chart.BottomAxisSpan(), (Span{0, 0}));
    // A point added after Clear is stored normally.
    AddPoints(series, {{3, 1}});
    QCOMPARE(series.Count(), 1);
    QCOMPARE(series.X(0), 3.0);
}

void LineSeriesTest::axesSpanTheDataOfAllSeries()
{
    TChart chart;
    TLineSeries& altitude = *chart.AddSeries(2);
    TLineSeries& horizon = *chart.AddSeries(3);
    AddPoints(altitude, {{0.2, -10.4}, {12, 57.4}, {23.8, -10.4}});
    AddPoints(horizon, {{0, 0}, {24, 0}});
    // The bottom span is the union of both series' Xs: the horizon's 0 and 24 enclose the
    // altitude's 0.2 to 23.8.
    QCOMPARE(chart.BottomAxisSpan(), (Span{0, 24}));
    QCOMPARE(chart.LeftAxisSpan(), (Span{-10.4, 57.4}));

    altitude.Clear();
    // Clearing the altitude leaves only the horizon: its Xs 0 to 24 and its constant Y 0.
    QCOMPARE(chart.BottomAxisSpan(), (Span{0, 24}));
    QCOMPARE(chart.LeftAxisSpan(), (Span{0, 0}));
    AddPoints(altitude, {{30, 1}});
    // The new X 30 reaches past the horizon's 24, and its Y 1 joins the horizon's 0 to give {0,
    // 1}.
    QCOMPARE(chart.BottomAxisSpan(), (Span{0, 30}));
    QCOMPARE(chart.LeftAxisSpan(), (Span{0, 1}));
}

QTEST_MAIN(LineSeriesTest)
#include "line_series_test.moc"
