// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/axis_number_format.h"
#include "app/chart/chart_axis.h"
#include "app/chart/chart_look.h"

#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using orvelis::chart::TAxisSpan;
using orvelis::chart::TChartAxis;

// The kit's own grid lines, ticks and labels against those Qt Charts draws for a category axis with its
// labels on the values, which the charts were drawn with before.
class AxisMarksTest : public QObject
{
    Q_OBJECT

private slots:
    void marksAreDrawnAsQtDrawsThem_data();
    void marksAreDrawnAsQtDrawsThem();
    void centredLabelsAreDrawnAsQtDrawsThem();
    void aNewSpanWithTheSameLabelsLaysOutNothingAgain();
};

namespace {

// A bare chart in the look of the program's charts, laid out at `size` in a scene of its own.
struct TBareChart
{
    // The chart is added to the scene first, which takes ownership. The look and the margins are
    // the same for the kit's chart and Qt's chart, so their pictures can differ only in the axes.
    explicit TBareChart(QSize size)
    {
        scene.addItem(chart);
        orvelis::chart::ApplyPlainLook(*chart);
        orvelis::chart::FrameBackWall(*chart);
        chart->setMargins(QMargins(12, 12, 16, 12));
        chart->resize(size);
    }

    // Activating the layout computes plotArea synchronously, without an event loop. Fit reads
    // plotArea right after this.
    void LayOut() const { chart->layout()->activate(); }

    // Both sides render the chart's rect onto a white RGB32 image of the chart's size, so QImage
    // equality compares every pixel.
    QImage Picture()
    {
        LayOut();
        QImage image(chart->size().toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(), chart->rect());
        return image;
    }

    QGraphicsScene scene;
    QChart* chart = new QChart; // owned by the scene
};

// An axis as the charts had it: Qt's own category axis.
void AddQtAxis(QChart& chart, Qt::Alignment alignment, const QString& title, TAxisSpan drawn,
               const orvelis::chart::TCategories& categories, QCategoryAxis::AxisLabelsPosition place)
{
    // The axis is styled with the same StyleAxis and AxisFont as the kit's axes, and truncation is
    // off, so only the drawing code differs. Labels are indexed by position in Ends, so Labels
    // must be at least as long as Ends.
    auto* axis = new QCategoryAxis;
    chart.addAxis(axis, alignment);
    axis->setLabelsPosition(place);
    axis->setTruncateLabels(false);
    orvelis::chart::StyleAxis(*axis);
    axis->setLabelsFont(orvelis::chart::AxisFont());
    axis->setTitleFont(orvelis::chart::AxisFont());
    axis->setTitleText(title);
    axis->setStartValue(categories.Start);
    for (std::size_t i = 0; i < categories.Ends.size(); ++i) {
        axis->append(categories.Labels[static_cast<qsizetype>(i)], categories.Ends[i]);
    }
    // The range is set after the categories, to the span the kit actually drew.
    axis->setRange(drawn.Min, drawn.Max);
}

// The categories of a round-valued axis: one from the span's low end to each tick, labelled with the tick.
orvelis::chart::TCategories RoundValued(const TChartAxis& axis)
{
    // Each category starts at the drawn span's low end and ends at its label read back as a
    // C-locale number. For example, "50" ends at 50, so category i ends on tick i, where on-value
    // placement draws its label.
    orvelis::chart::TCategories categories{axis.DrawnSpan().Min, {}, axis.Labels()};
    for (const QString& label : categories.Labels) {
        categories.Ends.push_back(QLocale::c().toDouble(label));
    }
    return categories;
}

void Fit(TChartAxis& axis, const QChart& chart)
{
    // A vertical axis gets the plot height as its length and a horizontal axis gets the plot
    // width. The number of ticks that fit depends on this length.
    const bool vertical = axis.Axis().orientation() == Qt::Vertical;
    axis.Update(vertical ? chart.plotArea().height() : chart.plotArea().width());
}

} // namespace

void AxisMarksTest::marksAreDrawnAsQtDrawsThem_data()
{
    QTest::addColumn<TAxisSpan>("bottom");
    QTest::addColumn<TAxisSpan>("left");
    QTest::addColumn<QSize>("size");
    QTest::newRow("hours and altitudes") << TAxisSpan{0, 24} << TAxisSpan{-10.37, 57.41} << QSize(529, 209);
    QTest::newRow("azimuths") << TAxisSpan{0, 24} << TAxisSpan{0.1357, 359.86} << QSize(529, 305);
    QTest::newRow("a zoom between round values")
        << TAxisSpan{3.3, 7.9} << TAxisSpan{12.34, 12.91} << QSize(529, 209);
    QTest::newRow("decimals across zero") << TAxisSpan{-0.7, 0.7} << TAxisSpan{-0.3, 0.3} << QSize(700, 480);
    // A zero-width span on both axes, the degenerate case.
    QTest::newRow("one value") << TAxisSpan{5, 5} << TAxisSpan{-2, -2} << QSize(300, 200);
    QTest::newRow("a small chart") << TAxisSpan{0, 24} << TAxisSpan{-89.5, 89.5} << QSize(160, 120);
}

void AxisMarksTest::marksAreDrawnAsQtDrawsThem()
{
    QFETCH(TAxisSpan, bottom);
    QFETCH(TAxisSpan, left);
    QFETCH(QSize, size);
    const QString across = QStringLiteral("СОЛНЕЧНОЕ ВРЕМЯ, часы");
    const QString up = QStringLiteral("НАД ГОРИЗОНТОМ, град");

    TBareChart kit(size);
    TChartAxis bottomAxis(*kit.chart, Qt::AlignBottom, orvelis::chart::AxisFont());
    TChartAxis leftAxis(*kit.chart, Qt::AlignLeft, orvelis::chart::AxisFont());
    bottomAxis.Axis().setTitleText(across);
    leftAxis.Axis().setTitleText(up);
    bottomAxis.SetSpan(bottom);
    leftAxis.SetSpan(left);
    // The width of one axis's labels changes the plot area, which changes the other axis's length
    // and therefore its ticks. Layout and fitting are repeated so both axes settle before the
    // comparison.
    for (int round = 0; round < 3; ++round) {
        kit.LayOut();
        Fit(bottomAxis, *kit.chart);
        Fit(leftAxis, *kit.chart);
    }

    // Qt's chart is given the kit's drawn spans and ticks, so any difference lies in how the marks
    // are drawn, not in which marks are chosen.
    TBareChart qt(size);
    AddQtAxis(*qt.chart, Qt::AlignBottom, across, bottomAxis.DrawnSpan(), RoundValued(bottomAxis),
              QCategoryAxis::AxisLabelsPositionOnValue);
    AddQtAxis(*qt.chart, Qt::AlignLeft, up, leftAxis.DrawnSpan(), RoundValued(leftAxis),
              QCategoryAxis::AxisLabelsPositionOnValue);

    const QImage drawn = kit.Picture();
    const QImage expected = qt.Picture();
    // The plot areas are compared first, so a layout difference is reported apart from a pixel
    // difference.
    QCOMPARE(kit.chart->plotArea(), qt.chart->plotArea());
    QVERIFY2(drawn == expected, "the kit's marks differ from Qt's in some pixel");
}

void AxisMarksTest::centredLabelsAreDrawnAsQtDrawsThem()
{
    // Months of a year seen from the 10th of January: the first one's part in view is too narrow for its
    // name, which Qt leaves out.
    const orvelis::chart::TCategories months{
        0.5,
        {31.5, 59.5, 90.5, 120.5, 151.5, 181.5, 212.5, 243.5, 273.5, 304.5, 334.5, 365.5},
        {"янв", "фев", "мар", "апр", "май", "июн", "июл", "авг", "сен", "окт", "ноя", "дек"}};
    // The span starts at 27.5, inside January's category 0.5..31.5, which leaves only 4 units of
    // January in view.
    const TAxisSpan drawn{27.5, 365.5};
    TBareChart kit(QSize(760, 240));
    orvelis::chart::TDrawnAxis axis(*kit.chart, Qt::AlignBottom, orvelis::chart::TLabelPlace::Centred,
                                    orvelis::chart::AxisFont());
    // The left axis gives both charts the same left margin. The chart is laid out again after Fit
    // because fitting changes the left axis's labels.
    TChartAxis heights(*kit.chart, Qt::AlignLeft, orvelis::chart::AxisFont());
    heights.SetSpan({0, 60});
    axis.Show(drawn, months);
    kit.LayOut();
    Fit(heights, *kit.chart);
    kit.LayOut();

    TBareChart qt(QSize(760, 240));
    AddQtAxis(*qt.chart, Qt::AlignBottom, QString(), drawn, months, QCategoryAxis::AxisLabelsPositionCenter);
    AddQtAxis(*qt.chart, Qt::AlignLeft, QString(), heights.DrawnSpan(), RoundValued(heights),
              QCategoryAxis::AxisLabelsPositionOnValue);

    QVERIFY2(kit.Picture() == qt.Picture(), "the kit's marks differ from Qt's in some pixel");
}

void AxisMarksTest::aNewSpanWithTheSameLabelsLaysOutNothingAgain()
{
    TBareChart kit(QSize(529, 209));
    TChartAxis axis(*kit.chart, Qt::AlignLeft, orvelis::chart::AxisFont());
    axis.SetSpan({-10.37, 57.41});
    kit.LayOut();
    Fit(axis, *kit.chart);
    kit.LayOut();
    const QList<QGraphicsItem*> before = kit.scene.items();
    const QImage first = kit.Picture();

    // The spies are created after the first layout, so they count only what the second span
    // causes.
    QSignalSpy categories(&axis.Axis(), &QCategoryAxis::categoriesChanged);
    QSignalSpy range(&axis.Axis(), &QValueAxis::rangeChanged);
    // A span shifted by about a quarter unit still has ticks -10..50 in steps of 10. Update
    // returns false for this case, and neither signal fires.
    axis.SetSpan({-10.12, 57.65});
    QVERIFY(!axis.Update(kit.chart->plotArea().height()));

    QCOMPARE(categories.count(), 0);
    QCOMPARE(range.count(), 0);
    // The scene keeps the same items, but the picture changes because the existing labels moved to
    // the shifted positions.
    QCOMPARE(kit.scene.items(), before); // the same labels, moved
    QVERIFY(kit.Picture() != first);
}

QTEST_MAIN(AxisMarksTest)
#include "axis_marks_test.moc"
