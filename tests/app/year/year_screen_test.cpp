// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/window/window_fixture.h"

#include "app/year/month_chart.h"
#include "app/year/sun_path_chart.h"
#include "app/year/year_entry.h"
#include "app/year/year_window.h"
#include "tests/support/months.h"
#include "tests/support/paint_wait.h"
#include "tests/support/pixel_probe.h"

#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

// The pixels in which two images of the same size differ by more than the last bits of a gradient, which an X
// server's partial repaints round otherwise than a drawing afresh.
int StrongDifferences(const QImage& a, const QImage& b)
{
    constexpr int Tolerance = 8;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            const int most = std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                       std::abs(p.blue() - q.blue())});
            count += most > Tolerance ? 1 : 0;
        }
    }
    return count;
}

} // namespace

// On a real X server, what the screen shows of the year window's charts after a new plot is what they draw
// afresh: no line of the last plot stays behind. (The offscreen platform repaints more than an X server does
// and would not show such a fault, so this suite runs under Xvfb.)
class YearScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void screenShowsOnlyTheNewPlot_data();
    void screenShowsOnlyTheNewPlot();
};

void YearScreenTest::screenShowsOnlyTheNewPlot_data()
{
    QTest::addColumn<QByteArray>("chart");
    QTest::addColumn<bool>("chosenThere"); // the date is chosen by Return on the chart, or plotted as typed
    QTest::addColumn<QString>("latitude");
    QTest::newRow("a date chosen on the height chart") << QByteArray("HeightChart") << true << QString();
    QTest::newRow("a date chosen on the day chart") << QByteArray("DayChart") << true << QString();
    QTest::newRow("another latitude, the day chart")
        << QByteArray("DayChart") << false << QStringLiteral("80");
    QTest::newRow("another latitude, the sky") << QByteArray("SunPathChart") << false << QStringLiteral("80");
}

void YearScreenTest::screenShowsOnlyTheNewPlot()
{
    QFETCH(QByteArray, chart);
    QFETCH(bool, chosenThere);
    QFETCH(QString, latitude);
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    window.Form->YearEntry().Entry().trigger();
    orvelis::TYearWindow& year = *window.Form->YearEntry().Window();
    QVERIFY(QTest::qWaitForWindowExposed(&year));
    if (chart == "SunPathChart") {
        year.findChild<QTabWidget*>(QStringLiteral("YearTabs"))->setCurrentIndex(1);
    }
    auto& drawn = *year.findChild<orvelis::chart::TReadableChart*>(QString::fromLatin1(chart));
    QVERIFY(WaitForPaints());
    if (chosenThere) {
        // The plotted day, a month on, and plotted from the chart, the readout shown and hidden on the way.
        year.activateWindow();
        drawn.setFocus();
        QTRY_VERIFY(drawn.hasFocus());
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Return}) {
            QTest::keyClick(&drawn, key);
            QVERIFY(WaitForPaints());
        }
        QCOMPARE(window.Combo("ComboBox1")->currentIndex(), July);
    } else {
        window.Type(window.Edit("Edit2"), latitude);
        window.Press("Button1");
    }
    // The focus stays: taking it away would repaint the whole chart, and hide what the plot left behind.
    QVERIFY(WaitForPaints());
    const QImage onScreen = OnScreen(drawn);
    const QImage drawnAfresh = drawn.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onScreen.size(), drawnAfresh.size());
    QCOMPARE(StrongDifferences(onScreen, drawnAfresh), 0);
}

QTEST_MAIN(YearScreenTest)
#include "year_screen_test.moc"
