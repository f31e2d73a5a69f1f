// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The comparison through its own interface: one pin action and one unpin action, shown in both charts'
// menus, enabled as the plotted run and the pins allow, and working by their key on either chart.

#include "app/chart/chart.h"
#include "app/compare/comparison.h"
#include "app/locale/regional_format.h"
#include "app/shell/chart_menu.h"
#include "solar/prepared_day.h"
#include "solar/solar_path.h"
#include "solar/solar_state.h"
#include "tests/support/months.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Before each test, init builds a window holding two charts, a comparison over both charts and one
// chart menu per chart that shares the comparison's two actions.
class ComparisonTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void oneActionEachInBothMenus();
    void pinsFollowThePlottedRun();
    void theKeyPinsOnEitherChart();

private:
    void Plot(int dayNumber);

    std::unique_ptr<QWidget> m_window;
    TChart* m_altitude = nullptr;
    TChart* m_azimuth = nullptr;
    // This is the vector given to the comparison; Plot refills it before reporting a new run.
    std::vector<solar::TPathSample> m_plotted;
    orvelis::TRegionalFormat m_format{QLocale::c()};
    std::unique_ptr<orvelis::TComparison> m_comparison;
    std::vector<orvelis::TChartMenu*> m_menus;
};

void ComparisonTest::init()
{
    m_window = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(m_window.get());
    m_altitude = new TChart(m_window.get());
    m_azimuth = new TChart(m_window.get());
    layout->addWidget(m_altitude);
    layout->addWidget(m_azimuth);
    // QTest runs every test function on the same object, so the samples and menus left by the
    // previous test are cleared here.
    m_plotted.clear();
    m_comparison = std::make_unique<orvelis::TComparison>(*m_altitude, *m_azimuth, m_plotted, m_format);
    m_menus.clear();
    for (TChart* chart : {m_altitude, m_azimuth}) {
        auto* menu = new orvelis::TChartMenu(*m_window, *chart);
        menu->Share(m_comparison->PinAction());
        menu->Share(m_comparison->UnpinAction());
        m_menus.push_back(menu);
    }
    m_window->show();
    // If the window is never exposed, the QVERIFY in init fails the test function before it runs.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void ComparisonTest::cleanup()
{
    // The comparison is destroyed first, while the charts it was built on still exist; destroying
    // the window then deletes the charts, which are its children.
    m_comparison.reset();
    m_window.reset();
}

void ComparisonTest::Plot(int dayNumber)
{
    // Tilt 23.5° and latitude 56.1° are converted to radians with PiApprox.
    const solar::TDayInputs day{23.5L * solar::PiApprox / 180, 56.1L * solar::PiApprox / 180, dayNumber};
    m_plotted = solar::SampleDay(solar::PrepareDay(day)).Samples;
    // The date passed is always 1 January, whatever dayNumber is; the tests only plot day 1.
    m_comparison->Plotted({day, 1, January});
}

void ComparisonTest::oneActionEachInBothMenus()
{
    for (const orvelis::TChartMenu* menu : m_menus) {
        const QList<QAction*> entries = menu->Menu().actions();
        // Each menu holds exactly these two actions, in this order, and both menus hold the same
        // objects.
        QCOMPARE(entries, QList<QAction*>({&m_comparison->PinAction(), &m_comparison->UnpinAction()}));
    }
    QCOMPARE(m_comparison->PinAction().text(), QStringLiteral("Закрепить для сравнения"));
    QCOMPARE(m_comparison->PinAction().shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    QCOMPARE(m_comparison->UnpinAction().text(), QStringLiteral("Убрать закреплённые"));
}

void ComparisonTest::pinsFollowThePlottedRun()
{
    const QSignalSpy changed(m_comparison.get(), &orvelis::TComparison::pinsChanged);
    // Before any run is plotted, neither action is enabled.
    QVERIFY(!m_comparison->PinAction().isEnabled());
    QVERIFY(!m_comparison->UnpinAction().isEnabled());

    Plot(1);
    QVERIFY(m_comparison->PinAction().isEnabled());
    m_comparison->PinAction().trigger();
    QCOMPARE(m_comparison->Pins().Runs().size(), 1U);
    QCOMPARE(m_comparison->Pins().Runs().front().Name, QStringLiteral("23.5°, 56.1°, 1 января"));
    // The pinned run carries every one of the plotted day's SamplesPerDay samples.
    QCOMPARE(m_comparison->Pins().Runs().front().Samples.size(), std::size_t{solar::SamplesPerDay});
    QVERIFY(m_comparison->UnpinAction().isEnabled());

    m_comparison->UnpinAction().trigger();
    QVERIFY(m_comparison->Pins().Empty());
    QVERIFY(!m_comparison->UnpinAction().isEnabled());
    m_comparison->Forget();
    QVERIFY(!m_comparison->PinAction().isEnabled());
    // The spy exists before the first Plot, so every pinsChanged emission in the sequence counts
    // towards the three.
    QCOMPARE(changed.count(), 3);
}

void ComparisonTest::theKeyPinsOnEitherChart()
{
    Plot(1);
    for (TChart* chart : {m_altitude, m_azimuth}) {
        chart->setFocus();
        // setFocus takes effect only once the window is active, so QTRY waits for the focus before
        // the key is sent.
        QTRY_VERIFY(chart->hasFocus());
        // Ctrl+K matches the pin action's shortcut, and the key goes to whichever chart has focus.
        QTest::keyClick(chart, Qt::Key_K, Qt::ControlModifier);
    }
    // The same run is pinned once from each chart, and both pins are kept.
    QCOMPARE(m_comparison->Pins().Runs().size(), 2U);
}

QTEST_MAIN(ComparisonTest)
#include "comparison_test.moc"
