// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/window/window_fixture.h"

#include "app/export/widget_export.h"
#include "tests/support/months.h"

#include <QTest>

// The readout of values under the pointer and by keys, on both charts at once, and what it leaves out.
class ReadoutTest : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts from a fresh window that has plotted 22 June with the default tilt and
    // latitude texts, so both charts hold a full day of samples.
    void init();
    // Destroying the fixture restores the message operations it captured, before the next init
    // builds another.
    void cleanup() { m_window.reset(); }
    void hoverSnapsToTheNearestSampleOnBothCharts_data();
    void hoverSnapsToTheNearestSampleOnBothCharts();
    void snapsToSamplesInViewAfterAZoom();
    void leavingTheChartsOrDraggingHidesIt();
    void keysStepThroughTheSamples();
    void aMissingAzimuthReadsNoValue();
    void hoverAndFocusChangeNoExportedPixel();

private:
    // The name must be one of the form's chart names, since the found pointer is dereferenced as
    // it is.
    TChart& Chart(const char* name) const { return *m_window->Chart(name); }
    QPoint PixelAt(TChart& chart, double t, double value) const;
    void Hover(TChart& chart, double t, double value) const;
    QStringList ShownText(const char* chart) const;

    std::unique_ptr<TWindowFixture> m_window;
};

QPoint ReadoutTest::PixelAt(TChart& chart, double t, double value) const
{
    // Without this step, mapToPosition could still map with the plot area from before the latest
    // plot or zoom.
    chart.BottomAxisSpan(); // brought up to date
    const QPointF inChart = chart.chart()->mapToPosition({t, value});
    // Chart item coordinates go to the scene and then to viewport pixels, which are the pixels
    // that mouse events on the viewport take.
    return chart.mapFromScene(chart.chart()->mapToScene(inChart));
}

void ReadoutTest::Hover(TChart& chart, double t, double value) const
{
    // The move has no button pressed, so only the hover readout reacts, not a zoom or a pan.
    QTest::mouseMove(chart.viewport(), PixelAt(chart, t, value));
}

QStringList ReadoutTest::ShownText(const char* chart) const
{
    const orvelis::chart::TChartOverlay& overlay = Chart(chart).Overlay();
    // An empty list stands for a hidden readout, so the tests check hiding with isEmpty.
    return overlay.ReadoutShown() ? overlay.Readout().Text : QStringList{};
}

void ReadoutTest::init()
{
    m_window = std::make_unique<TWindowFixture>();
    m_window->Plot("22", June);
    QVERIFY(m_window->Shown.isEmpty());
}

void ReadoutTest::hoverSnapsToTheNearestSampleOnBothCharts_data()
{
    QTest::addColumn<QByteArray>("chart");
    QTest::addColumn<double>("t");
    QTest::addColumn<QStringList>("text");

    // Samples lie 0.2 h apart, so 12.05 snaps to 12.0, and 5.93 snaps to 6.0, which is 0.07 away
    // against 0.13 for 5.8.
    const QStringList noon{"12.0 ч", "высота 57.40°", "азимут 179.75°"};
    const QStringList six{"6.0 ч", "высота 19.41°", "азимут 76.48°"};
    QTest::newRow("noon on the altitude chart") << QByteArray("Chart1") << 12.05 << noon;
    QTest::newRow("near 6 h on the azimuth chart") << QByteArray("Chart2") << 5.93 << six;
}

void ReadoutTest::hoverSnapsToTheNearestSampleOnBothCharts()
{
    QFETCH(QByteArray, chart);
    QFETCH(double, t);
    QFETCH(QStringList, text);

    // The value 50 is the same in both rows, so only the time chooses the sample, on whichever
    // chart is hovered.
    Hover(Chart(chart.constData()), t, 50);
    QCOMPARE(ShownText("Chart1"), text);
    QCOMPARE(ShownText("Chart2"), text);
    // The line stands at the sample's time on both charts, each with a marker on its own curve.
    const QStringList hours = text.front().split(' ');
    // "12.0 ч" splits at the space into "12.0", which reads as 12.0.
    const double sampleTime = hours.front().toDouble();
    for (const char* name : {"Chart1", "Chart2"}) {
        const auto& readout = Chart(name).Overlay().Readout();
        // One pixel of slack covers PixelAt's rounding to whole pixels.
        QVERIFY(std::abs(readout.Line.x1() - PixelAt(Chart(name), sampleTime, 0).x()) <= 1);
        QCOMPARE(readout.Markers.size(), 1);
    }
}

void ReadoutTest::snapsToSamplesInViewAfterAZoom()
{
    TChart& azimuth = Chart("Chart2");
    // Zooms the azimuth chart alone to 10.1 to 13.9 h and 100 to 260 degrees.
    azimuth.Navigation().ShowSpans({10.1, 13.9}, {100, 260});
    // Of the two samples next to 10.15, the sample at 10.0 lies outside a view that starts at
    // 10.1, and 10.2 lies inside it and is also the nearer.
    Hover(azimuth, 10.15, 180);
    QCOMPARE(ShownText("Chart2").front(), "10.2 ч");
    // The altitude chart still shows the whole day and the same moment.
    QCOMPARE(ShownText("Chart1").front(), "10.2 ч");
}

void ReadoutTest::leavingTheChartsOrDraggingHidesIt()
{
    TChart& altitude = Chart("Chart1");
    Hover(altitude, 12, 20);
    QVERIFY(!ShownText("Chart1").isEmpty());
    QTest::mouseMove(altitude.viewport(), QPoint(1, 1)); // outside the plot
    QVERIFY(ShownText("Chart1").isEmpty());
    // Leaving one chart hides the readout on the other chart as well.
    QVERIFY(ShownText("Chart2").isEmpty());

    Hover(altitude, 12, 20);
    // The right button starts a pan drag, which hides the readout even though the pointer is still
    // over the curve.
    QTest::mousePress(altitude.viewport(), Qt::RightButton, {}, PixelAt(altitude, 12, 20));
    QVERIFY(ShownText("Chart1").isEmpty());
    // The release ends the drag that the press began.
    QTest::mouseRelease(altitude.viewport(), Qt::RightButton, {}, PixelAt(altitude, 12, 20));
}

void ReadoutTest::keysStepThroughTheSamples()
{
    TChart& azimuth = Chart("Chart2");
    // Keys reach the readout only through the focused chart.
    azimuth.setFocus();
    QTest::keyClick(&azimuth, Qt::Key_Home);
    QCOMPARE(ShownText("Chart2").front(), "0.0 ч");
    QTest::keyClick(&azimuth, Qt::Key_Right);
    QTest::keyClick(&azimuth, Qt::Key_Right);
    // Two 0.2 h steps from 0.0 give 0.4, read on the altitude chart to show that the keys move
    // both readouts.
    QCOMPARE(ShownText("Chart1").front(), "0.4 ч");
    QTest::keyClick(&azimuth, Qt::Key_Left);
    QCOMPARE(ShownText("Chart2").front(), "0.2 ч");
    QTest::keyClick(&azimuth, Qt::Key_End);
    // End goes to the last of the day's 121 samples, shown as 24.0.
    QCOMPARE(ShownText("Chart2").front(), "24.0 ч");
    QTest::keyClick(&azimuth, Qt::Key_Right); // stays on the last
    QCOMPARE(ShownText("Chart2").front(), "24.0 ч");
    QTest::keyClick(&azimuth, Qt::Key_Escape);
    QVERIFY(ShownText("Chart1").isEmpty());
    QVERIFY(ShownText("Chart2").isEmpty());
}

void ReadoutTest::aMissingAzimuthReadsNoValue()
{
    // Latitude 0 with tilt 0: every azimuth fails, every altitude is plotted.
    m_window->Type(m_window->Edit("Edit1"), "0");
    m_window->Type(m_window->Edit("Edit2"), "0");
    m_window->Press("Button1");
    Hover(Chart("Chart1"), 12, 20);
    QCOMPARE(ShownText("Chart1").last(), "азимут нет значения");
    // With no azimuth points plotted, the azimuth chart has no curve to put a marker on.
    QVERIFY(Chart("Chart2").Overlay().Readout().Markers.isEmpty());
}

void ReadoutTest::hoverAndFocusChangeNoExportedPixel()
{
    for (const char* name : {"Chart1", "Chart2"}) {
        TChart& chart = Chart(name);
        // Exported before any focus or hover, as the image that the later export must equal.
        const QImage plain = orvelis::ExportedImage(chart);
        chart.setFocus();
        QVERIFY(chart.Overlay().FocusFrame());
        Hover(chart, 12, 20);
        QVERIFY(chart.Overlay().ReadoutShown());
        // Equal images mean that neither the focus frame nor the readout reaches the exported
        // pixels.
        QCOMPARE(orvelis::ExportedImage(chart), plain);
    }
}

QTEST_MAIN(ReadoutTest)
#include "readout_test.moc"
