// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window "Солнце за год" as a user reaches and reads it: its entry, the plot it follows, its keys and
// readouts, the dates it hands back to the main window, and its data and pictures.
#include "tests/app/window/window_fixture.h"
#include "tests/support/core_text.h"
#include "tests/support/regional_text.h"
#include "tests/support/table_text.h"

#include "app/day/date_text.h"
#include "app/day/day_texts.h"
#include "app/export/data_out.h"
#include "app/export/widget_export.h"
#include "app/locale/regional_format.h"
#include "app/reading/day_summary.h"
#include "app/shell/application.h"
#include "app/year/month_chart.h"
#include "app/year/sun_path_chart.h"
#include "app/year/year_entry.h"
#include "app/year/year_texts.h"
#include "app/year/year_window.h"
#include "solar/day_events.h"
#include "solar/messages.h"
#include "solar/year_events.h"
#include "tests/support/months.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <algorithm>

#include <cmath>

#ifndef SCREEN_CONFIG_PATH
#error "SCREEN_CONFIG_PATH names the offscreen platform's configuration of a 1920 x 1080 screen"
#endif

namespace {

using regional_text::Regional;
using regional_text::Separator;
using table_text::Number;
using table_text::Rows;

// The plotted day as the core computes it from the inputs the checks stored.
solar::TDayInputs PlottedInputs()
{
    // Tests compare this DayNumber with solar::DayNumber of a chosen date, so 10 April must come
    // back here as 100 and 22 June as 173.
    return {SolarState.Tilt, SolarState.Latitude, SolarState.D + 82}; // the run took the equinox off
}

// Two optionals agree when both are empty, or when both hold values within the tolerance. An empty
// cell read back therefore matches only a value the core left empty, such as a sunrise on a polar
// day.
bool Near(std::optional<double> got, std::optional<double> want, double tolerance)
{
    if (got.has_value() != want.has_value()) {
        return false;
    }
    return !got || std::abs(*got - *want) <= tolerance;
}

// Menu entries are looked up by their exact text, the ellipsis included, so these texts must match
// the menus character for character.
const QString CopyData = QStringLiteral("Копировать данные");
const QString SaveData = QStringLiteral("Сохранить данные…");
const QString CopyImage = QStringLiteral("Копировать изображение");
const QString SaveImage = QStringLiteral("Сохранить изображение…");

} // namespace

// Each test gets a fresh main window through init and cleanup. The year window is reached only
// through that main window's YearEntry, and is opened by Ctrl+Y in Open.
class YearWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // A new fixture before each test and its destruction afterwards mean no test sees another's
    // plot, year window or clipboard-driven state on the fixture.
    void init();
    void cleanup() { m_window.reset(); }
    void entryWaitsForAnAcceptedPlotAndOpensOneWindow();
    void windowFollowsEachAcceptedPlot();
    void keysStepAndReturnPlotsTheDateInTheMainWindow_data();
    void keysStepAndReturnPlotsTheDateInTheMainWindow();
    void aChosenDateMeetsTheMainWindowsChecks();
    void doubleClickPlotsTheDayUnderThePointer();
    void hoverReadsTheDayOnBothYearCharts_data();
    void hoverReadsTheDayOnBothYearCharts();
    void dayChartShadesTheLightTheCrossingsGive_data();
    void dayChartShadesTheLightTheCrossingsGive();
    void copiedYearRowsParseBackToTheCoreNumbers();
    void savedYearCsvReadsBackToTheSameDoubles();
    void aSaveThatFailsIsReportedInRussianAndACancelWritesNothing();
    void diagramPathsPassThroughTheMainWindowsSamples_data();
    void diagramPathsPassThroughTheMainWindowsSamples();
    void diagramReadoutFollowsThePointerAndTheKeys();
    void diagramNamesEachPathOnceItIsSeen_data();
    void diagramNamesEachPathOnceItIsSeen();
    void diagramHourLabelsCoverNoOtherText_data();
    void diagramHourLabelsCoverNoOtherText();
    void plottedDayStandsOutOnTheFrameAndTheNight_data();
    void plottedDayStandsOutOnTheFrameAndTheNight();
    void picturesAreTheChartsAsShown();
    void menusOpenByTheKeysWithTheirEntries();
    void helpOpensByF1AndTellsOfTheYearWindow();
    void yearChartsAreChartsToAssistiveTechnology();
    void comparedLinesAreTheCoresYearAtTheOtherTilt_data();
    void comparedLinesAreTheCoresYearAtTheOtherTilt();
    void readoutAndDataTellTheOtherTiltOnlyWhileOn();
    void aWrongTiltIsToldBesideTheFieldAndLosesNothing_data();
    void aWrongTiltIsToldBesideTheFieldAndLosesNothing();
    void comparisonByTheKeysAlone();

private:
    // The action that opens the year window, shared by the main window's chart menus and Ctrl+Y.
    QAction& Entry() const { return m_window->Form->YearEntry().Entry(); }
    // Null until the window has been opened once. Helpers that go through it, such as Find and
    // ShowTab, may only be called after Open.
    orvelis::TYearWindow* YearWindow() const { return m_window->Form->YearEntry().Window(); }
    orvelis::TYearWindow& Open() const;
    // Looks a child up by its object name and dereferences it unchecked, so a wrong name or type
    // fails at once.
    template <class Chart> Chart& Find(const char* name) const
    {
        return *YearWindow()->findChild<Chart*>(QString::fromLatin1(name));
    }
    // The values are used directly as tab indexes: Year is 0 and Sky is 1.
    enum TTab
    {
        Year,
        Sky
    };
    void ShowTab(TTab tab) const
    {
        YearWindow()->findChild<QTabWidget*>(QStringLiteral("YearTabs"))->setCurrentIndex(tab);
    }
    QString PlaceText() const
    {
        return YearWindow()->findChild<QLabel*>(QStringLiteral("YearPlaceLabel"))->text();
    }
    orvelis::TMonthChart& DayChart() const { return Find<orvelis::TMonthChart>("DayChart"); }
    orvelis::TMonthChart& HeightChart() const { return Find<orvelis::TMonthChart>("HeightChart"); }
    orvelis::TSunPathChart& SunPathChart() const { return Find<orvelis::TSunPathChart>("SunPathChart"); }
    QAction* MenuEntry(QWidget& chart, const QString& text) const;
    QStringList MenuTexts(QWidget& chart) const;
    static QStringList ShownText(const orvelis::chart::TReadableChart& chart);
    static QPoint DayPixel(orvelis::TMonthChart& chart, int day);
    void Focus(QWidget& chart) const;
    // Plots with the latitude text given, on the day and month given.
    void PlotAt(const QString& latitude, const QString& day, int month) const;
    void CheckYearTable(const QList<QStringList>& rows, const QString& separator, double tolerance) const;
    QCheckBox& CompareCheck() const { return Find<QCheckBox>("YearCompareCheck"); }
    QLineEdit& CompareField() const { return Find<QLineEdit>("YearCompareTiltField"); }
    QString CompareProblem() const { return Find<QLabel>("YearCompareTiltProblem").text(); }
    // Types a tilt to compare with and presses Return, which turns the comparison on.
    void Compare(const QString& tilt) const;
    static QList<QPointF> ComparedPoints(orvelis::TMonthChart& chart);
    static QStringList LegendTexts(orvelis::TMonthChart& chart);
    // The entries whose mark is drawn as their line is, dashes and all.
    static QStringList LinesInLegend(orvelis::TMonthChart& chart);
    QString CopiedYear() const;

    std::unique_ptr<TWindowFixture> m_window;
};

void YearWindowTest::init()
{
    m_window = std::make_unique<TWindowFixture>();
}

// Ctrl+Y is sent to the tilt field, so the shortcut must work with the focus in the main window's
// fields. qFatal stops the whole run, since every later step would dereference the missing window.
orvelis::TYearWindow& YearWindowTest::Open() const
{
    QTest::keyClick(m_window->Edit("Edit1"), Qt::Key_Y, Qt::ControlModifier);
    orvelis::TYearWindow* window = YearWindow();
    if (window == nullptr) {
        qFatal("Ctrl+Y opened no year window");
    }
    if (!QTest::qWaitForWindowExposed(window)) {
        qFatal("the year window was not shown");
    }
    return *window;
}

QAction* YearWindowTest::MenuEntry(QWidget& chart, const QString& text) const
{
    // A chart's menu is named after the chart, as in "DayChartMenu". The result is null when no
    // entry has exactly the text given.
    auto* menu = YearWindow()->findChild<QMenu*>(chart.objectName() + QStringLiteral("Menu"));
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

QStringList YearWindowTest::MenuTexts(QWidget& chart) const
{
    QStringList texts;
    for (const QAction* action :
         YearWindow()->findChild<QMenu*>(chart.objectName() + QStringLiteral("Menu"))->actions()) {
        texts << action->text();
    }
    return texts;
}

QStringList YearWindowTest::ShownText(const orvelis::chart::TReadableChart& chart)
{
    // A hidden readout gives an empty list, so comparing it with an expected text fails instead of
    // reading stale lines.
    return chart.Overlay().ReadoutShown() ? chart.Overlay().Readout().Text : QStringList{};
}

// The point is taken at the middle of the left axis span, which puts it inside the plot area at
// that day's x.
QPoint YearWindowTest::DayPixel(orvelis::TMonthChart& chart, int day)
{
    const orvelis::chart::TAxisSpan span = chart.LeftSpan();
    return chart.PixelOf({static_cast<double>(day), (span.Min + span.Max) / 2}).toPoint();
}

// The year window is activated first, because a widget can take the focus only in the active
// window. QTRY_VERIFY waits for the window system to pass it on.
void YearWindowTest::Focus(QWidget& chart) const
{
    YearWindow()->activateWindow();
    chart.setFocus();
    QTRY_VERIFY(chart.hasFocus());
}

void YearWindowTest::PlotAt(const QString& latitude, const QString& day, int month) const
{
    m_window->Type(m_window->Edit("Edit2"), latitude);
    m_window->Plot(day, month);
}

// Before any plot the entry is disabled, and Ctrl+Y creates no window.
void YearWindowTest::entryWaitsForAnAcceptedPlotAndOpensOneWindow()
{
    QVERIFY(!Entry().isEnabled());
    QCOMPARE(Entry().text(), QStringLiteral("Солнце за год…"));
    QCOMPARE(Entry().shortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
    QTest::keyClick(m_window->Edit("Edit1"), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(YearWindow() == nullptr);
    // A rejected plot leaves it disabled: no day, no month.
    m_window->Press("Button1");
    QCOMPARE(m_window->Shown.size(), 2);
    QVERIFY(!Entry().isEnabled());

    m_window->Plot(QStringLiteral("22"), June);
    QVERIFY(Entry().isEnabled());
    // In both charts' menus, after the data's saving and before the help.
    for (const char* chart : {"Chart1Menu", "Chart2Menu"}) {
        const QList<QAction*> actions =
            m_window->Form->findChild<QMenu*>(QString::fromLatin1(chart))->actions();
        const qsizetype at = actions.indexOf(&Entry());
        const auto saveData = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
            return action->text() == QStringLiteral("Сохранить данные…");
        });
        QVERIFY(saveData != actions.end() && saveData - actions.begin() < at);
        QVERIFY(at < actions.indexOf(actions.back()));
        QCOMPARE(actions.back()->text(), QStringLiteral("Справка"));
    }
    // Ctrl+Y works wherever the focus is in the window: here in the tilt field.
    orvelis::TYearWindow& window = Open();
    QCOMPARE(window.windowTitle(), QStringLiteral("Солнце за год"));
    QVERIFY(window.isWindow());
    QCOMPARE(window.windowModality(), Qt::NonModal);
    const QRect available = window.screen()->availableGeometry();
    QVERIFY2(available.contains(window.frameGeometry()), "inside the available screen");
    QTRY_VERIFY(window.isActiveWindow());
    // Escape only hides the window. The same object is shown again below, and just one ever
    // exists.
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    // The menu's entry opens the same window again, and the main window's commands run meanwhile.
    Entry().trigger();
    QVERIFY(window.isVisible());
    Entry().trigger();
    QCOMPARE(m_window->Form->findChildren<orvelis::TYearWindow*>().size(), 1);
    m_window->Plot(QStringLiteral("21"), March);
    // The main window keeps plotting while the year window is open. Its counts after this plot are
    // checked against fixed values.
    QCOMPARE(m_window->Counts(), QList<int>({121, 121, 61, 60}));
}

void YearWindowTest::windowFollowsEachAcceptedPlot()
{
    m_window->Plot(QStringLiteral("22"), June);
    orvelis::TYearWindow& window = Open();
    const auto place = [&window] {
        return window.findChild<QLabel*>(QStringLiteral("YearPlaceLabel"))->text();
    };
    // The window's year must equal the core's year at the plotted inputs. Each day must also equal
    // DayEvents computed for that day on its own, so the year holds no values of its own making.
    const auto checkYear = [&window] {
        const solar::TDayInputs plotted = PlottedInputs();
        QCOMPARE(window.Year(), solar::YearEvents(plotted.Tilt, plotted.Latitude));
        for (const solar::TYearDay& day : window.Year()) {
            QCOMPARE(day.Events,
                     solar::DayEvents(solar::PrepareDay({plotted.Tilt, plotted.Latitude, day.DayNumber})));
        }
    };
    checkYear();
    QCOMPARE(place(), Regional("Наклонение оси 23.5°, широта места 56.1°; отмечен день построения: 22 июня"));
    // The sky diagram is made as its tab is first shown.
    QVERIFY(YearWindow()->findChild<orvelis::TSunPathChart*>() == nullptr);
    ShowTab(Sky);
    // The plotted day's path is the last one: 22 June is day 173.
    QCOMPARE(SunPathChart().Paths().back().DayNumber, 173);

    // The tab in view follows at once, the other as it comes into view.
    PlotAt(QStringLiteral("80"), QStringLiteral("15"), May);
    // 15 May is day 31 + 28 + 31 + 30 + 15 = 135. The sky tab, being in view, has already followed
    // the new plot.
    QCOMPARE(SunPathChart().Paths().back().DayNumber, 135);
    QCOMPARE(place(), QStringLiteral("Наклонение оси %1, широта места 80°; отмечен день построения: 15 мая")
                          .arg(Regional("23.5°")));
    // The year tab follows once it comes back into view, now with the year at 80°, which has polar
    // days and nights.
    ShowTab(Year);
    checkYear();
    QStringList names;
    for (const QAbstractSeries* series : DayChart().chart()->series()) {
        names << series->name();
    }
    QVERIFY(names.contains(QStringLiteral("полярный день")));
    QVERIFY(names.contains(QStringLiteral("полярная ночь")));
    QVERIFY(names.contains(QStringLiteral("день построения")));

    // A rejected plot changes nothing.
    const std::vector<solar::TYearDay> shown = window.Year();
    // Latitude 95 is rejected by the main window's checks, so the year and the sky's plotted path
    // stay as at 80° on 15 May.
    m_window->Type(m_window->Edit("Edit2"), QStringLiteral("95"));
    m_window->Press("Button1");
    QCOMPARE(window.Year(), shown);
    ShowTab(Sky);
    QCOMPARE(SunPathChart().Paths().back().DayNumber, 135);
}

// Each row gives the keys pressed on the focused height chart and the date then shown. The first
// key only brings the readout up at the plotted day; later keys move it. So Left alone shows 22
// June, and three PageUps go two months back to 22 April.
void YearWindowTest::keysStepAndReturnPlotsTheDateInTheMainWindow_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::newRow("the first step shows the plotted day") << QList<int>{Qt::Key_Left} << 22 << June;
    QTest::newRow("a day on") << QList<int>{Qt::Key_Right, Qt::Key_Right} << 23 << June;
    QTest::newRow("a day back") << QList<int>{Qt::Key_Right, Qt::Key_Left} << 21 << June;
    QTest::newRow("two months back") << QList<int>{Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageUp} << 22
                                     << April;
    QTest::newRow("a month on") << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown} << 22 << July;
    // Home goes to 1 January and Right then steps a day, to 2 January. Left after Home does not
    // leave the year.
    QTest::newRow("Home and a day") << QList<int>{Qt::Key_Home, Qt::Key_Right} << 2 << January;
    QTest::newRow("End") << QList<int>{Qt::Key_End} << 31 << December;
    QTest::newRow("no step before the year") << QList<int>{Qt::Key_Home, Qt::Key_Left} << 1 << January;
}

void YearWindowTest::keysStepAndReturnPlotsTheDateInTheMainWindow()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, day);
    QFETCH(int, month);
    m_window->Plot(QStringLiteral("22"), June);
    orvelis::TYearWindow& window = Open();
    Focus(HeightChart());
    for (const int key : keys) {
        QTest::keyClick(&HeightChart(), Qt::Key(key));
    }
    // The readout expected on both charts is the year's text for that day in the system's regional
    // format.
    const int dayNumber = *solar::DayNumber(day, month);
    const QStringList text = orvelis::YearDayText(window.Year()[static_cast<std::size_t>(dayNumber - 1)],
                                                  orvelis::TRegionalFormat::FromSystem());
    QCOMPARE(ShownText(HeightChart()), text);
    QCOMPARE(ShownText(DayChart()), text);

    // Return hands the shown date to the main window: the day list gets it written with two digits
    // (2 becomes "02"), and the month list its index. The main window then plots it.
    QTest::keyClick(&HeightChart(), Qt::Key_Return);
    // Chosen in the lists and plotted by the plot command.
    QCOMPARE(m_window->Combo("ComboBox2")->currentText(),
             QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')));
    QCOMPARE(m_window->Combo("ComboBox1")->currentIndex(), month);
    QCOMPARE(PlottedInputs().DayNumber, dayNumber);
    QCOMPARE(m_window->Counts(), QList<int>({121, 121, 61, 60}));
    // The date passes the main window's checks, so no message is shown.
    QVERIFY(m_window->Shown.isEmpty());
    // The main window's key numbers are the year's for that day, and the year window marks it now.
    const solar::TDayEvents events = window.Year()[static_cast<std::size_t>(dayNumber - 1)].Events;
    // The main window's day, computed alone, gives the same events the year holds for it. Its
    // summary label is built from those events at the label's own width.
    QCOMPARE(solar::DayEvents(solar::PrepareDay(PlottedInputs())), events);
    const QLabel& summary = *m_window->Find<QLabel>("DaySummaryLabel");
    QCOMPARE(summary.text(),
             orvelis::DaySummaryText(PlottedInputs(), events, orvelis::TRegionalFormat::FromSystem(),
                                     summary.fontMetrics(), summary.width()));
    // The year window marks the new day at once: its place label ends with that date.
    QVERIFY(PlaceText().endsWith(QStringLiteral(": ") + orvelis::DateText(dayNumber)));
    QVERIFY(window.isVisible());
}

// Latitude 95 is typed but not plotted. Choosing 1 January from the day chart then runs the main
// window's checks on that text.
void YearWindowTest::aChosenDateMeetsTheMainWindowsChecks()
{
    m_window->Plot(QStringLiteral("22"), June);
    const std::vector<solar::TPathSample> plotted = m_window->Form->LastRun();
    Open();
    m_window->Type(m_window->Edit("Edit2"), QStringLiteral("95"));
    Focus(DayChart());
    QTest::keyClick(&DayChart(), Qt::Key_Home);
    QTest::keyClick(&DayChart(), Qt::Key_Return);
    // The checks reject the latitude with the "above ninety" message. The lists still show the
    // chosen date, while the last run's samples and the year window's marked day stay those of 22
    // June.
    QCOMPARE(m_window->Shown, QStringList{Text(solar::messages::LatitudeAboveNinety)});
    QCOMPARE(m_window->Combo("ComboBox2")->currentText(), QStringLiteral("01"));
    QCOMPARE(m_window->Combo("ComboBox1")->currentIndex(), January);
    QCOMPARE(m_window->Form->LastRun().size(), plotted.size());
    QCOMPARE(m_window->Form->LastRun().front().Altitude, plotted.front().Altitude);
    QVERIFY(PlaceText().endsWith(QStringLiteral(": 22 июня")));
}

void YearWindowTest::doubleClickPlotsTheDayUnderThePointer()
{
    m_window->Plot(QStringLiteral("22"), June);
    Open();
    // 10 April is day 100.
    QTest::mouseDClick(HeightChart().viewport(), Qt::LeftButton, {}, DayPixel(HeightChart(), 100));
    QCOMPARE(m_window->Combo("ComboBox2")->currentText(), QStringLiteral("10"));
    QCOMPARE(m_window->Combo("ComboBox1")->currentIndex(), April);
    QCOMPARE(PlottedInputs().DayNumber, 100);
}

// Each row gives a latitude, the day hovered, the readout expected and how many markers the day
// chart draws. That is 2 on a day that rises and sets and 0 on a polar day or night, while the
// height chart draws 2 on every day.
void YearWindowTest::hoverReadsTheDayOnBothYearCharts_data()
{
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<int>("day");
    QTest::addColumn<QStringList>("text");
    QTest::addColumn<int>("dayMarks");
    QTest::newRow("midsummer at 56.1")
        << Regional("56.1") << 173
        << QStringList{QStringLiteral("22 июня"), QStringLiteral("восход 3:18, заход 20:41"),
                       QStringLiteral("день 17 ч 23 мин"), Regional("наибольшая высота 57.40° в 11:59")}
        << 2;
    QTest::newRow("polar day at 80") << QStringLiteral("80") << 173
                                     << QStringList{QStringLiteral("22 июня"),
                                                    QStringLiteral("Полярный день: Солнце не заходит"),
                                                    Regional("высота от 13.50° до 33.50°")}
                                     << 0;
    QTest::newRow("polar night at 80")
        << QStringLiteral("80") << 356
        << QStringList{QStringLiteral("22 декабря"), QStringLiteral("Полярная ночь: Солнце не восходит"),
                       Regional("наибольшая высота -13.50° в 12:00")}
        << 0;
}

void YearWindowTest::hoverReadsTheDayOnBothYearCharts()
{
    QFETCH(QString, latitude);
    QFETCH(int, day);
    QFETCH(QStringList, text);
    QFETCH(int, dayMarks);
    PlotAt(latitude, QStringLiteral("22"), June);
    Open();
    // Hovering the day chart shows the same readout on the height chart too.
    QTest::mouseMove(DayChart().viewport(), DayPixel(DayChart(), day));
    QCOMPARE(ShownText(DayChart()), text);
    QCOMPARE(ShownText(HeightChart()), text);
    QCOMPARE(DayChart().Overlay().Readout().Markers.size(), dayMarks);
    QCOMPARE(HeightChart().Overlay().Readout().Markers.size(), 2);
    // A point in the corner lies outside the plot area, and leaving it hides the readout on both
    // charts.
    QTest::mouseMove(DayChart().viewport(), QPoint(1, 1));
    QVERIFY(!DayChart().Overlay().ReadoutShown());
    QVERIFY(!HeightChart().Overlay().ReadoutShown());
}

// Each row gives a latitude, a date, an hour and whether the day chart is shaded as sunlit there.
void YearWindowTest::dayChartShadesTheLightTheCrossingsGive_data()
{
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<double>("hour");
    QTest::addColumn<bool>("sunny");
    // Sets a minute before midnight and rises at midnight: all but a minute of sun.
    QTest::newRow("66.5°, 22 June, noon") << Regional("66.5") << 22 << June << 12.0 << true;
    // Sets at 6 h and rises at 18 h, between the polar night and the polar day.
    QTest::newRow("90°, 23 March, morning") << QStringLiteral("90") << 23 << March << 3.0 << true;
    // At the pole on 23 March the Sun is down from 6 h to 18 h, so noon falls in the night.
    QTest::newRow("90°, 23 March, noon") << QStringLiteral("90") << 23 << March << 12.0 << false;
    QTest::newRow("90°, 23 March, evening") << QStringLiteral("90") << 23 << March << 21.0 << true;
}

void YearWindowTest::dayChartShadesTheLightTheCrossingsGive()
{
    QFETCH(QString, latitude);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(double, hour);
    QFETCH(bool, sunny);
    // Plotted on a day far off, so that its marker hides none of the day looked at.
    PlotAt(latitude, QStringLiteral("1"), October);
    Open();
    const auto dayNumber = static_cast<double>(*solar::DayNumber(day, month));
    // Pixels are read from the exported image along the row of the given hour, across ±0.45 day
    // around the date, which keeps them within that day's column.
    const QImage drawn = orvelis::ExportedImage(DayChart());
    QSet<QRgb> colours;
    const int from = DayChart().PixelOf({dayNumber - 0.45, hour}).toPoint().x();
    const int to = DayChart().PixelOf({dayNumber + 0.45, hour}).toPoint().x();
    const int y = DayChart().PixelOf({dayNumber, hour}).toPoint().y();
    for (int x = from; x <= to; ++x) {
        colours << drawn.pixel(x, y);
    }
    // The colours are compared exactly. The sun colour must be present only where the Sun is up,
    // and the night colour only where it is down.
    const QRgb sunColour = qRgb(255, 236, 139), nightColour = qRgb(180, 190, 230);
    QCOMPARE(colours.contains(sunColour), sunny);
    QCOMPARE(colours.contains(nightColour), !sunny);
}

// The table has a header and one row per day, each with 9 cells: the date text, the day number,
// six numbers and the polar state. Tolerance 0 demands that every number reads back to the core's
// double exactly.
void YearWindowTest::CheckYearTable(const QList<QStringList>& rows, const QString& separator,
                                    double tolerance) const
{
    const std::vector<solar::TYearDay>& year = YearWindow()->Year();
    QCOMPARE(rows.size(), 1 + solar::DaysInYear);
    QCOMPARE(rows.front().size(), 9);
    QCOMPARE(rows.front().front(), QStringLiteral("Дата"));
    for (std::size_t i = 0; i < year.size(); ++i) {
        const QStringList& row = rows[static_cast<qsizetype>(i) + 1];
        const solar::TDayEvents& events = year[i].Events;
        QCOMPARE(row.size(), 9);
        QCOMPARE(row[0], orvelis::DateText(year[i].DayNumber));
        QCOMPARE(row[1].toInt(), year[i].DayNumber);
        // Each pair names a column and the core's value for it. Empty cells match only values the
        // core left empty, through Near.
        const std::vector<std::pair<qsizetype, std::optional<double>>> numbers{
            {2, events.Sunrise},          {3, events.Sunset},    {4, events.DayLength},
            {5, events.Highest.Altitude}, {6, events.Highest.T}, {7, events.Lowest.Altitude}};
        for (const auto& [column, want] : numbers) {
            QVERIFY2(
                Near(Number(row[column], separator), want, tolerance),
                qPrintable(QStringLiteral("day %1, column %2: %3").arg(i + 1).arg(column).arg(row[column])));
        }
        QCOMPARE(row[8], orvelis::PolarStateText(events.Kind));
    }
}

void YearWindowTest::copiedYearRowsParseBackToTheCoreNumbers()
{
    // At 80° the year has polar days and nights, whose times are empty cells.
    PlotAt(QStringLiteral("80"), QStringLiteral("22"), June);
    Open();
    MenuEntry(DayChart(), CopyData)->trigger();
    // The clipboard text is split at tabs and newlines, and numbers are read with the regional
    // decimal separator.
    const QString copied = QGuiApplication::clipboard()->text();
    // Four decimals: within half the last place, and a hair for the text to number conversion.
    CheckYearTable(Rows(copied, QLatin1Char('\t'), QStringLiteral("\n")), Separator(), 0.5e-4 + 1e-12);
    // A polar state ends its row, so its text sits between a tab and the newline.
    QVERIFY(copied.contains(QStringLiteral("\tполярный день\n")));
    QVERIFY(copied.contains(QStringLiteral("\tполярная ночь\n")));
    // Ctrl+C on the focused height chart copies the same.
    QGuiApplication::clipboard()->clear();
    Focus(HeightChart());
    QTest::keyClick(&HeightChart(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void YearWindowTest::savedYearCsvReadsBackToTheSameDoubles()
{
    PlotAt(QStringLiteral("80"), QStringLiteral("22"), June);
    orvelis::TYearWindow& window = Open();
    QTemporaryDir folder;
    window.DataSaveDialog.Ask = [&](const QString&, const QString&) {
        window.DataSaveDialog.FilterIndex = static_cast<int>(orvelis::TDataFileType::Csv);
        return std::optional<QString>(folder.filePath("year"));
    };
    MenuEntry(HeightChart(), SaveData)->trigger();
    QFile file(folder.filePath(QStringLiteral("year.csv")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Headers that contain a comma are quoted in the CSV.
    QVERIFY(text.startsWith(QStringLiteral("Дата,Номер дня,\"Восход, ч\",\"Заход, ч\"")));
    QList<QStringList> rows;
    // Rows end with CRLF. The header is skipped, since splitting its quoted fields at commas would
    // not give 9 cells.
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).mid(1)) {
        rows << line.split(QLatin1Char(','));
    }
    // A placeholder header stands in for the real one, because CheckYearTable looks only at its
    // size and first cell.
    rows.prepend(QStringList(9, QString()));
    rows.front().front() = QStringLiteral("Дата");
    CheckYearTable(rows, QStringLiteral("."), 0);
    QVERIFY(m_window->Errors.isEmpty());
    // The folder holds only the saved file, so the save leaves nothing else behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({QStringLiteral("year.csv")}));
}

void YearWindowTest::aSaveThatFailsIsReportedInRussianAndACancelWritesNothing()
{
    m_window->Plot(QStringLiteral("22"), June);
    orvelis::TYearWindow& window = Open();
    QTemporaryDir folder;
    // The folder "missing" does not exist, so writing into it fails.
    const QString missing = folder.filePath(QStringLiteral("missing/year.csv"));
    window.DataSaveDialog.Ask = [&](const QString&, const QString&) { return missing; };
    MenuEntry(DayChart(), SaveData)->trigger();
    // One error is reported, in Russian, naming the file in guillemets.
    QCOMPARE(m_window->Errors.size(), 1);
    QVERIFY2(
        m_window->Errors.front().startsWith(QStringLiteral("Не удалось сохранить файл «%1»: ").arg(missing)),
        qPrintable(m_window->Errors.front()));
    ShowTab(Sky);
    // A failed image save is reported the same way, with its path.
    const QString picture = folder.filePath(QStringLiteral("missing/sky.png"));
    window.ImageSaveDialog.Ask = [&](const QString&, const QString&) { return picture; };
    MenuEntry(SunPathChart(), SaveImage)->trigger();
    QCOMPARE(m_window->Errors.size(), 2);
    QVERIFY(m_window->Errors.back().contains(picture));

    // A dialog that returns nothing is a cancel. Neither save writes a file or reports an error.
    window.DataSaveDialog.Ask = [](const QString&, const QString&) { return std::nullopt; };
    window.ImageSaveDialog.Ask = window.DataSaveDialog.Ask;
    MenuEntry(DayChart(), SaveData)->trigger();
    MenuEntry(DayChart(), SaveImage)->trigger();
    QVERIFY(QDir(folder.path()).isEmpty());
    QCOMPARE(m_window->Errors.size(), 2);
}

// Each row gives the latitude and month of the plot, always on the 22nd. These include a path
// through north at 10° and a polar day at 80° in May.
void YearWindowTest::diagramPathsPassThroughTheMainWindowsSamples_data()
{
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<int>("month");
    QTest::newRow("midsummer at 56.1") << Regional("56.1") << June;
    QTest::newRow("noon north of the zenith at 10") << QStringLiteral("10") << June;
    QTest::newRow("polar day at 80") << QStringLiteral("80") << May;
}

void YearWindowTest::diagramPathsPassThroughTheMainWindowsSamples()
{
    QFETCH(QString, latitude);
    QFETCH(int, month);
    PlotAt(latitude, QStringLiteral("22"), month);
    Open();
    ShowTab(Sky);
    const std::vector<orvelis::TSunPath>& paths = SunPathChart().Paths();
    // Five paths are drawn: four for the noted dates and the plotted day's, which is the last.
    QCOMPARE(paths.size(), std::size_t(5));
    QList<QPointF> drawn;
    for (const QLineSeries* line : SunPathChart().PathLines(paths.size() - 1)) {
        drawn << line->points();
    }
    qsizetype above = 0;
    for (const solar::TPathSample& sample : m_window->Form->LastRun()) {
        if (sample.Altitude && sample.Azimuth && *sample.Altitude >= 0) {
            // Every sample of the main window's last run with the Sun on or above the horizon must
            // lie on the plotted day's lines as (azimuth, 90 − altitude).
            QVERIFY(drawn.contains(QPointF(*sample.Azimuth, 90 - *sample.Altitude)));
            ++above;
        }
    }
    // At least one sample must have been checked, or the loop above would prove nothing.
    QVERIFY(above > 0);
    // The copied paths: the four noted dates' and the plotted day's samples, the plotted day's the main
    // window's own.
    MenuEntry(SunPathChart(), CopyData)->trigger();
    const QList<QStringList> rows = Rows(QGuiApplication::clipboard()->text(), '\t', QStringLiteral("\n"));
    // A header, then SamplesPerDay rows for each of the five paths. The noted dates come first,
    // starting with 21 March.
    QCOMPARE(rows.size(), 1 + 5 * solar::SamplesPerDay);
    QCOMPARE(rows[1][0], QStringLiteral("21 марта"));
    const std::vector<solar::TPathSample>& samples = m_window->Form->LastRun();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The plotted day's rows follow the four noted dates' rows, at 1 + 4 × SamplesPerDay
        // onwards.
        const QStringList& row = rows[static_cast<qsizetype>(1 + 4 * solar::SamplesPerDay + i)];
        QCOMPARE(row[1].toInt(), PlottedInputs().DayNumber);
        // Times must agree within 0.05 h, and altitudes and azimuths within half of the fourth
        // decimal place.
        QVERIFY(Near(Number(row[2], Separator()), samples[i].T, 0.05));
        QVERIFY(Near(Number(row[3], Separator()), samples[i].Altitude, 0.5e-4 + 1e-12));
        QVERIFY(Near(Number(row[4], Separator()), samples[i].Azimuth, 0.5e-4 + 1e-12));
    }
}

void YearWindowTest::diagramReadoutFollowsThePointerAndTheKeys()
{
    m_window->Plot(QStringLiteral("22"), June);
    Open();
    ShowTab(Sky);
    orvelis::TSunPathChart& chart = SunPathChart();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // Noon of the plotted day: 12.0 h, the 61st sample.
    const solar::TPathSample& noon = m_window->Form->LastRun()[60];
    // Chart coordinates are (azimuth, 90 − altitude), so hovering this pixel points at the noon
    // sample.
    const QPoint at = chart.PixelOf({*noon.Azimuth, 90 - *noon.Altitude}).toPoint();
    QTest::mouseMove(chart.viewport(), at);
    const QStringList noonText{QStringLiteral("22 июня"), Regional("время 12.0 ч"), Regional("высота 57.40°"),
                               Regional("азимут 179.75°")};
    QCOMPARE(ShownText(chart), noonText);
    // The readout's marker sits on the very pixel hovered.
    QCOMPARE(chart.Overlay().Readout().Markers.front().toPoint(), at);
    // A point near the corner lies off every path, which hides the readout.
    QTest::mouseMove(chart.viewport(), QPoint(2, 2));
    QVERIFY(!chart.Overlay().ReadoutShown());

    Focus(chart);
    // Home shows the plotted day's first sample, and its second line is that sample's time. Right
    // moves to another sample and Left comes back to the same one.
    QTest::keyClick(&chart, Qt::Key_Home);
    QCOMPARE(ShownText(chart).front(), QStringLiteral("22 июня"));
    const QString first = ShownText(chart)[1];
    QTest::keyClick(&chart, Qt::Key_Right);
    QVERIFY(ShownText(chart)[1] != first);
    QTest::keyClick(&chart, Qt::Key_Left);
    QCOMPARE(ShownText(chart)[1], first);
    // The next path after the plotted day's is the first noted date's.
    QTest::keyClick(&chart, Qt::Key_PageDown);
    QCOMPARE(ShownText(chart).front(), QStringLiteral("21 марта"));
    // PageUp goes back from the first noted date to the plotted day.
    QTest::keyClick(&chart, Qt::Key_PageUp);
    QCOMPARE(ShownText(chart).front(), QStringLiteral("22 июня"));
}

// Each row gives the latitude and month of the plot and the visible legend entries, in order.
void YearWindowTest::diagramNamesEachPathOnceItIsSeen_data()
{
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<int>("month");
    QTest::addColumn<QStringList>("legend");
    // The equinoxes' paths lie within a line's width: one line, both dates; the noted 22 June lies under
    // the plotted one.
    QTest::newRow("the defaults") << Regional("56.1") << June
                                  << QStringList{"21 марта, 23 сентября", "22 декабря", "построено: 22 июня"};
    QTest::newRow("the pole") << QStringLiteral("90") << June
                              << QStringList{"построено: 22 июня",
                                             "под горизонтом: 21 марта, 23 сентября, 22 декабря"};
    // The paths not drawn share one entry, the plotted day's named as such.
    QTest::newRow("polar night at 80") << QStringLiteral("80") << December
                                       << QStringList{"21 марта", "22 июня", "23 сентября",
                                                      "под горизонтом: 22 декабря, построено: 22 декабря"};
}

void YearWindowTest::diagramNamesEachPathOnceItIsSeen()
{
    QFETCH(QString, latitude);
    QFETCH(int, month);
    QFETCH(QStringList, legend);
    PlotAt(latitude, QStringLiteral("22"), month);
    Open();
    ShowTab(Sky);
    QStringList shown;
    // Only visible markers count, so hidden entries for paths that are merged or not drawn are
    // left out.
    for (const QLegendMarker* marker : SunPathChart().chart()->legend()->markers()) {
        if (marker->isVisible()) {
            shown << marker->label();
        }
    }
    QCOMPARE(shown, legend);
}

// Each row names a latitude and date where hour labels are likely to meet other text.
void YearWindowTest::diagramHourLabelsCoverNoOtherText_data()
{
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::newRow("sunrise in the east at the equinox") << Regional("56.1") << 23 << March;
    QTest::newRow("midnight on the altitude scale at the pole") << QStringLiteral("90") << 22 << June;
    QTest::newRow("paths near the zenith at 10") << QStringLiteral("10") << 22 << June;
    QTest::newRow("paths near the horizon at 75") << QStringLiteral("75") << 10 << November;
}

void YearWindowTest::diagramHourLabelsCoverNoOtherText()
{
    QFETCH(QString, latitude);
    QFETCH(int, day);
    QFETCH(int, month);
    PlotAt(latitude, QString::number(day), month);
    Open();
    ShowTab(Sky);
    // The diagram is made on the tab's first showing. The labels' places are read only once it is
    // visible.
    QTRY_VERIFY(SunPathChart().isVisible());
    QList<QRectF> labels, texts;
    for (const QGraphicsItem* item : SunPathChart().scene()->items()) {
        if (!item->isVisible()) {
            continue;
        }
        // The hour labels are simple text items. The axes' labels and the title are rich text
        // items, so the two are told apart by item type alone.
        if (item->type() == QGraphicsSimpleTextItem::Type) {
            labels << item->sceneBoundingRect();
        } else if (item->type() == QGraphicsTextItem::Type) {
            texts << item->sceneBoundingRect(); // the axes' labels and the title
        }
    }
    // Lower bounds on both counts keep the overlap checks from passing with nothing to check.
    QVERIFY(labels.size() > 5);
    QVERIFY(texts.size() > 10);
    // No two hour labels overlap (each label with itself is skipped), and no hour label overlaps
    // any axis label or the title.
    for (qsizetype i = 0; i < labels.size(); ++i) {
        for (qsizetype j = 0; j < labels.size(); ++j) {
            QVERIFY2(i == j || !labels[i].intersects(labels[j]), "two hour labels drawn over each other");
        }
        for (const QRectF& text : texts) {
            QVERIFY2(!labels[i].intersects(text), "an hour label drawn over an axis label");
        }
    }
}

// At the pole, 1 January lies on the chart's left edge, and 1 December in the polar night.
void YearWindowTest::plottedDayStandsOutOnTheFrameAndTheNight_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::newRow("1 January, beside the frame") << 1 << January;
    QTest::newRow("1 December, in the polar night") << 1 << December;
}

void YearWindowTest::plottedDayStandsOutOnTheFrameAndTheNight()
{
    QFETCH(int, day);
    QFETCH(int, month);
    PlotAt(QStringLiteral("90"), QString::number(day), month);
    Open();
    const QImage drawn = orvelis::ExportedImage(DayChart());
    const QPoint marker = DayPixel(DayChart(), *solar::DayNumber(day, month));
    // The plotted day's line is black at mid-height.
    QCOMPARE(drawn.pixelColor(marker), QColor(Qt::black));
    // Light on its right, where the polar night is dark.
    QCOMPARE(drawn.pixelColor(marker + QPoint(2, 0)), QColor(Qt::white));
    // Near its ends a diamond wider than the frame's line, so that beside the frame it is no thicker frame.
    const orvelis::chart::TAxisSpan span = DayChart().LeftSpan();
    for (const double height :
         {span.Min + 0.04 * (span.Max - span.Min), span.Max - 0.04 * (span.Max - span.Min)}) {
        const QPoint end =
            DayChart().PixelOf({static_cast<double>(*solar::DayNumber(day, month)), height}).toPoint();
        bool wide = false;
        for (int dy = -4; dy <= 4; ++dy) {
            wide = wide || drawn.pixelColor(end + QPoint(3, dy)) == QColor(Qt::black);
        }
        QVERIFY2(wide, "no diamond beside the line's end");
    }
}

void YearWindowTest::picturesAreTheChartsAsShown()
{
    m_window->Plot(QStringLiteral("22"), June);
    orvelis::TYearWindow& window = Open();
    QTemporaryDir folder;
    window.ImageSaveDialog.Ask = [&](const QString&, const QString&) { return folder.filePath("day"); };
    // The readout and the focus frame are the screen's only.
    Focus(DayChart());
    QTest::mouseMove(DayChart().viewport(), DayPixel(DayChart(), 100));
    MenuEntry(DayChart(), SaveImage)->trigger();
    const QImage saved(folder.filePath(QStringLiteral("day.png")));
    QVERIFY(!saved.isNull());
    // Under a caption, the chart as shown.
    const auto chartPart = [](const QImage& picture, const QSize& chart) {
        return picture.convertToFormat(QImage::Format_RGB32)
            .copy(0, picture.height() - chart.height(), chart.width(), chart.height());
    };
    // The picture is more than 20 px taller than the chart, which is room for the caption.
    QVERIFY(saved.height() > DayChart().height() + 20);
    QCOMPARE(chartPart(saved, DayChart().size()), orvelis::ExportedImage(DayChart()));
    DayChart().Overlay().HideReadout();
    DayChart().clearFocus();
    // The saved part equals the export both while the readout and focus are shown and after they
    // go, so neither was drawn into the picture.
    QCOMPARE(chartPart(saved, DayChart().size()), orvelis::ExportedImage(DayChart()));
    MenuEntry(HeightChart(), CopyImage)->trigger();
    QCOMPARE(chartPart(QGuiApplication::clipboard()->image(), HeightChart().size()),
             orvelis::ExportedImage(HeightChart()));
    // A vector copy names the chart and the year, as the window's first line does.
    window.ImageSaveDialog.FilterIndex = 2;
    ShowTab(Sky);
    window.ImageSaveDialog.Ask = [&](const QString&, const QString&) { return folder.filePath("sky.svg"); };
    MenuEntry(SunPathChart(), SaveImage)->trigger();
    QFile svg(folder.filePath(QStringLiteral("sky.svg")));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(svg.readAll());
    QVERIFY(text.contains(QStringLiteral("Путь Солнца по небу")));
    QVERIFY(text.contains(PlaceText()));
}

void YearWindowTest::menusOpenByTheKeysWithTheirEntries()
{
    m_window->Plot(QStringLiteral("22"), June);
    orvelis::TYearWindow& window = Open();
    ShowTab(Sky);
    const QStringList entries{CopyData, SaveData, CopyImage, SaveImage};
    for (QWidget* chart : QList<QWidget*>{&DayChart(), &HeightChart(), &SunPathChart()}) {
        // All three charts have the same four entries, in the same order.
        QCOMPARE(MenuTexts(*chart), entries);
    }
    Focus(SunPathChart());
    // Shift+F10 opens the focused chart's menu at the centre of its viewport, in global
    // coordinates.
    QTest::keyClick(&SunPathChart(), Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = window.findChild<QMenu*>(QStringLiteral("SunPathChartMenu"));
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), SunPathChart().viewport()->mapToGlobal(SunPathChart().viewport()->rect().center()));
    menu->hide();
}

void YearWindowTest::helpOpensByF1AndTellsOfTheYearWindow()
{
    m_window->Plot(QStringLiteral("22"), June);
    orvelis::TYearWindow& window = Open();
    QTRY_VERIFY(window.isActiveWindow());
    // F1 in the year window opens the help window, which belongs to the main window's side and is
    // found there by name.
    QTest::keyClick(&window, Qt::Key_F1);
    auto* help = m_window->Find<QTextBrowser>("HelpWindow");
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    const QString text = help->toPlainText();
    // The help text must contain each of these phrases, compared as UTF-8.
    for (const char* words : {"Окно «Солнце за год»", "Ctrl+Y", "полярная ночь", "Page Up", "зенит",
                              "двойной щелчок", "Сохранить изображение…", "PNG"}) {
        QVERIFY2(text.contains(QString::fromUtf8(words)), words);
    }
}

// On a screen where the year window opens beside the main one, as on a common desktop, so that the pointer
// finds each window where it is shown.
// A screen reader announces them as charts, as it does the main window's, by their own names.
void YearWindowTest::yearChartsAreChartsToAssistiveTechnology()
{
    m_window->Plot(QStringLiteral("22"), June);
    Open();
    ShowTab(Sky);
    // Each chart reports the Chart role, its accessible name as its name, and a description that
    // is not empty.
    for (QWidget* chart : QList<QWidget*>{&DayChart(), &HeightChart(), &SunPathChart()}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(chart);
        QCOMPARE(accessible->role(), QAccessible::Chart);
        QCOMPARE(accessible->text(QAccessible::Name), chart->accessibleName());
        QVERIFY(!accessible->text(QAccessible::Description).isEmpty());
    }
}

void YearWindowTest::Compare(const QString& tilt) const
{
    m_window->Type(&CompareField(), tilt);
    // The typing's double click leaves Qt Test's button held; a click lets it go.
    QTest::mouseClick(&CompareField(), Qt::LeftButton);
    QTest::keyClick(&CompareField(), Qt::Key_Return);
}

// The points of the other tilt's lines: its black dashes, not the white edge under them.
QList<QPointF> YearWindowTest::ComparedPoints(orvelis::TMonthChart& chart)
{
    QList<QPointF> points;
    for (QAbstractSeries* series : chart.chart()->series()) {
        auto* line = qobject_cast<QLineSeries*>(series);
        // The comparison's lines are the dashed black ones. A series with any other pen is left
        // out.
        if (line != nullptr && line->pen().style() == Qt::DashLine && line->pen().color() == Qt::black) {
            points << line->points();
        }
    }
    return points;
}

QStringList YearWindowTest::LegendTexts(orvelis::TMonthChart& chart)
{
    QStringList texts;
    for (const QLegendMarker* marker : chart.chart()->legend()->markers()) {
        if (marker->isVisible()) {
            texts << marker->label();
        }
    }
    return texts;
}

QStringList YearWindowTest::LinesInLegend(orvelis::TMonthChart& chart)
{
    QStringList texts;
    for (const QLegendMarker* marker : chart.chart()->legend()->markers()) {
        // Only markers drawn in the series' own shape count, which picks the lines out from the
        // area and point entries.
        if (marker->isVisible() && marker->shape() == QLegend::MarkerShapeFromSeries) {
            texts << marker->label();
        }
    }
    return texts;
}

QString YearWindowTest::CopiedYear() const
{
    // The clipboard is cleared first, so a copy that fails gives an empty text instead of the last
    // one.
    QGuiApplication::clipboard()->clear();
    MenuEntry(DayChart(), CopyData)->trigger();
    return QGuiApplication::clipboard()->text();
}

// Each row gives the latitude, the plotted tilt, the tilt to compare (as text and in degrees), and
// whether every day at that tilt is 12 h long. With no tilt that holds even at 89.9°.
void YearWindowTest::comparedLinesAreTheCoresYearAtTheOtherTilt_data()
{
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("tilt");
    QTest::addColumn<QString>("other");
    QTest::addColumn<double>("otherDegrees");
    QTest::addColumn<bool>("twelveHours"); // every day 12 h long
    QTest::newRow("0° beside 23.5° at 56.1°") << Regional("56.1") << Regional("23.5") << "0" << 0.0 << true;
    QTest::newRow("0° near the pole") << Regional("89.9") << Regional("23.5") << "0" << 0.0 << true;
    QTest::newRow("0° at the equator") << "0"
                                       << "40"
                                       << "0" << 0.0 << true;
    QTest::newRow("40° beside 23.5° at 56.1°")
        << Regional("56.1") << Regional("23.5") << "40" << 40.0 << false;
    QTest::newRow("23.5° beside 40° at 80°, polar spans") << "80"
                                                          << "40" << Regional("23.5") << 23.5 << false;
}

void YearWindowTest::comparedLinesAreTheCoresYearAtTheOtherTilt()
{
    QFETCH(QString, latitude);
    QFETCH(QString, tilt);
    QFETCH(QString, other);
    QFETCH(double, otherDegrees);
    QFETCH(bool, twelveHours);
    // The plotted tilt is typed in the main window's first field before the plot.
    m_window->Type(m_window->Edit("Edit1"), tilt);
    PlotAt(latitude, QStringLiteral("22"), June);
    Open();
    // Before the comparison is turned on, no dashed black line is drawn.
    QVERIFY(ComparedPoints(DayChart()).isEmpty());
    Compare(other);
    QVERIFY(CompareCheck().isChecked());
    // The expected lines come from the core's year at the other tilt and the plotted latitude.
    const std::vector<solar::TYearDay> year = solar::YearEvents(
        static_cast<long double>(otherDegrees) * solar::PiApprox / 180, SolarState.Latitude);
    QList<QPointF> crossings;
    QList<QPointF> heights;
    for (const solar::TYearDay& day : year) {
        const solar::TDayEvents& events = day.Events;
        // Crossings are drawn only for days that rise and set and have both times, two points per
        // day.
        if (events.Kind == solar::TDayKind::RisesAndSets && events.Sunrise && events.Sunset) {
            crossings << QPointF(day.DayNumber, *events.Sunrise) << QPointF(day.DayNumber, *events.Sunset);
        }
        // The highest altitudes come first for every day, then the lowest for every day. The
        // unsorted comparison below requires the height chart's dashed points in that same order.
        heights << QPointF(day.DayNumber, events.Highest.Altitude);
    }
    for (const solar::TYearDay& day : year) {
        heights << QPointF(day.DayNumber, day.Events.Lowest.Altitude);
    }
    QList<QPointF> drawn = ComparedPoints(DayChart());
    const auto byDayAndTime = [](QPointF a, QPointF b) {
        return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y());
    };
    // The day chart's points are sorted by day and then by time before comparing, since its lines
    // may list them in another order.
    std::sort(drawn.begin(), drawn.end(), byDayAndTime);
    std::sort(crossings.begin(), crossings.end(), byDayAndTime);
    QCOMPARE(drawn, crossings);
    QCOMPARE(ComparedPoints(HeightChart()), heights);
    if (twelveHours) {
        // With every day 12 h long there are two crossings a day. After sorting, each pair is
        // sunrise then sunset, 12 h apart within a minute, such as 6:00 and 18:00.
        QCOMPARE(drawn.size(), 2 * solar::DaysInYear);
        for (qsizetype i = 0; i < drawn.size(); i += 2) {
            QVERIFY2(std::abs(drawn[i + 1].y() - drawn[i].y() - 12) < 1.0 / 60,
                     qPrintable(QStringLiteral("day %1").arg(drawn[i].x())));
        }
    }
    // The legends name both tilts.
    const QString plotted = QStringLiteral(", ") + tilt + QStringLiteral("°");
    QTRY_VERIFY(LegendTexts(DayChart()).contains(QStringLiteral("восход") + plotted));
    QVERIFY(LegendTexts(DayChart()).contains(QStringLiteral("наклон ") + other + QStringLiteral("°")));
    QTRY_VERIFY(LegendTexts(HeightChart()).contains(QStringLiteral("наибольшая") + plotted));
    QVERIFY(LegendTexts(HeightChart()).contains(QStringLiteral("наклон ") + other + QStringLiteral("°")));
    // The height chart's span holds the other tilt's heights too.
    const orvelis::chart::TAxisSpan span = HeightChart().LeftSpan();
    for (const QPointF& height : heights) {
        QVERIFY(height.y() >= span.Min && height.y() <= span.Max);
    }
}

void YearWindowTest::readoutAndDataTellTheOtherTiltOnlyWhileOn()
{
    PlotAt(Regional("56.1"), QStringLiteral("22"), June);
    Open();
    // The readout lines for 22 June at 56.1° and tilt 23.5. The day length is 20:41 − 3:18 = 17 h
    // 23 min.
    const QStringList plotted{QStringLiteral("восход 3:18, заход 20:41"), QStringLiteral("день 17 ч 23 мин"),
                              Regional("наибольшая высота 57.40° в 11:59")};
    // The copy, legends and description before the comparison, against which the state after it is
    // turned off is checked.
    const QString copiedOff = CopiedYear();
    const QStringList legendsOff = LegendTexts(DayChart());
    const QString describedOff = DayChart().accessibleDescription();
    Compare(QStringLiteral("0"));
    // The legends' new texts settle the charts' layout first.
    QTRY_VERIFY(LegendTexts(DayChart()).contains(QStringLiteral("наклон 0°")));
    QTRY_VERIFY(LegendTexts(HeightChart()).contains(QStringLiteral("наклон 0°")));
    QVERIFY(DayChart().accessibleDescription().contains(
        QStringLiteral("Чёрный пунктир — восход и заход, наклон 0°.")));
    QVERIFY(HeightChart().accessibleDescription().contains(
        QStringLiteral("Чёрный пунктир — наибольшая и наименьшая высота, наклон 0°.")));
    // With the comparison on, the only legend entry drawn as a line is the other tilt's.
    QCOMPARE(LinesInLegend(DayChart()), QStringList{QStringLiteral("наклон 0°")});
    QCOMPARE(LinesInLegend(HeightChart()), QStringList{QStringLiteral("наклон 0°")});
    QTest::mouseMove(DayChart().viewport(), DayPixel(DayChart(), 173));
    // The readout gives the date, then each tilt's lines under its own heading. At tilt 0 the Sun
    // rises at 6:00, the day lasts 12 h, and the highest altitude is 90 − 56.1 = 33.90°.
    const QStringList compared =
        QStringList{QStringLiteral("22 июня"), Regional("наклон 23.5°:")}
        << plotted << QStringLiteral("наклон 0°:")
        << QStringList{QStringLiteral("восход 6:00, заход 18:00"), QStringLiteral("день 12 ч 00 мин"),
                       Regional("наибольшая высота 33.90° в 12:00")};
    QCOMPARE(ShownText(DayChart()), compared);
    QCOMPARE(ShownText(HeightChart()), compared);
    // Four markers, two for each tilt.
    QCOMPARE(DayChart().Overlay().Readout().Markers.size(), 4);
    QCOMPARE(HeightChart().Overlay().Readout().Markers.size(), 4);

    // The year's data: the plotted tilt's columns as they were, then the other tilt's.
    const QList<QStringList> rows = Rows(CopiedYear(), QLatin1Char('\t'), QStringLiteral("\n"));
    const QList<QStringList> rowsOff = Rows(copiedOff, QLatin1Char('\t'), QStringLiteral("\n"));
    QCOMPARE(rows.size(), rowsOff.size());
    // The comparison adds seven columns after the nine of the plotted tilt, with the same numbers
    // and polar state under headers naming the other tilt.
    QCOMPARE(rows.front().mid(9), (QStringList{QStringLiteral("Восход при наклоне 0°, ч"),
                                               QStringLiteral("Заход при наклоне 0°, ч"),
                                               QStringLiteral("Долгота дня при наклоне 0°, ч"),
                                               QStringLiteral("Наибольшая высота при наклоне 0°, град"),
                                               QStringLiteral("Время наибольшей высоты при наклоне 0°, ч"),
                                               QStringLiteral("Наименьшая высота при наклоне 0°, град"),
                                               QStringLiteral("Полярное состояние при наклоне 0°")}));
    const std::vector<solar::TYearDay> other = solar::YearEvents(0, SolarState.Latitude);
    for (qsizetype i = 1; i < rows.size(); ++i) {
        // The first nine cells of each row are unchanged from the copy made before comparing.
        QCOMPARE(rows[i].mid(0, 9), rowsOff[i]);
        const solar::TDayEvents& events = other[static_cast<std::size_t>(i - 1)].Events;
        const std::vector<std::pair<qsizetype, std::optional<double>>> numbers{
            {9, events.Sunrise},           {10, events.Sunset},    {11, events.DayLength},
            {12, events.Highest.Altitude}, {13, events.Highest.T}, {14, events.Lowest.Altitude}};
        for (const auto& [column, want] : numbers) {
            QVERIFY2(
                Near(Number(rows[i][column], Separator()), want, 0.5e-4 + 1e-12),
                qPrintable(QStringLiteral("day %1, column %2: %3").arg(i).arg(column).arg(rows[i][column])));
        }
        // At tilt 0 every day at 56.1° rises and sets, and such a day's polar-state cell is empty.
        QCOMPARE(rows[i][15], QString());
    }

    // Off again: the readout, the legends and the data as before.
    QTest::mouseClick(&CompareCheck(), Qt::LeftButton);
    QVERIFY(ComparedPoints(DayChart()).isEmpty());
    QTRY_COMPARE(LegendTexts(DayChart()), legendsOff);
    QVERIFY(LinesInLegend(DayChart()).isEmpty());
    QVERIFY(LinesInLegend(HeightChart()).isEmpty());
    QCOMPARE(DayChart().accessibleDescription(), describedOff);
    // The pointer moves to another day and back, so the readout is made again at 22 June with the
    // comparison off.
    QTest::mouseMove(DayChart().viewport(), DayPixel(DayChart(), 172));
    QTest::mouseMove(DayChart().viewport(), DayPixel(DayChart(), 173));
    QCOMPARE(ShownText(DayChart()), QStringList{QStringLiteral("22 июня")} << plotted);
    // The copied data are again exactly as before the comparison.
    QCOMPARE(CopiedYear(), copiedOff);
}

// Each row gives a wrong text for the tilt field and the message expected beside it. The accepted
// range is 0 to 40.
void YearWindowTest::aWrongTiltIsToldBesideTheFieldAndLosesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    QTest::newRow("above 40") << "45" << QStringLiteral("Наклон для сравнения - не более 40 град");
    QTest::newRow("below 0") << "-1" << QStringLiteral("Наклон для сравнения не может быть меньше 0 град");
    QTest::newRow("a word") << QStringLiteral("сорок")
                            << QStringLiteral("Наклон для сравнения записан неверно: нужно число от 0 до 40, "
                                              "дробная часть — через «%1».")
                                   .arg(Separator());
    QTest::newRow("nothing") << QString() << QStringLiteral("Впишите наклон для сравнения: число от 0 до 40");
}

void YearWindowTest::aWrongTiltIsToldBesideTheFieldAndLosesNothing()
{
    QFETCH(QString, text);
    QFETCH(QString, problem);
    PlotAt(Regional("56.1"), QStringLiteral("22"), June);
    Open();
    const QSize windowSize = YearWindow()->size();
    const QSize chartSize = DayChart().size();
    // Turned on with a wrong text, the comparison stays off.
    m_window->Type(&CompareField(), text);
    QTest::mouseClick(&CompareCheck(), Qt::LeftButton);
    QCOMPARE(CompareProblem(), problem);
    // The message takes no room from the charts and asks for no more width than the row has.
    const QWidget& row = Find<QWidget>("YearCompareRow");
    // The message row needs no more width than it has, and neither the window nor the chart
    // changes size.
    QVERIFY(row.minimumSizeHint().width() <= row.width());
    QCOMPARE(YearWindow()->size(), windowSize);
    QCOMPARE(DayChart().size(), chartSize);
    QVERIFY(ComparedPoints(DayChart()).isEmpty());
    // A wrong text after a right one keeps the comparison shown and the text typed.
    Compare(QStringLiteral("40"));
    QCOMPARE(CompareProblem(), QString());
    const QList<QPointF> shown = ComparedPoints(DayChart());
    QVERIFY(!shown.isEmpty());
    // A wrong text afterwards shows its message and keeps the text in the field, and the message
    // also becomes the field's accessible description. The lines and the legend stay those of tilt
    // 40.
    Compare(text);
    QCOMPARE(CompareProblem(), problem);
    QCOMPARE(CompareField().text(), text);
    QCOMPARE(CompareField().accessibleDescription(), problem);
    QCOMPARE(ComparedPoints(DayChart()), shown);
    QTRY_VERIFY(LegendTexts(DayChart()).contains(QStringLiteral("наклон 40°")));
    // A wrong tilt is told only beside the field: nothing goes through the main window's messages
    // or errors.
    QVERIFY(m_window->Shown.isEmpty());
    QVERIFY(m_window->Errors.isEmpty());
    // Off, the text's problem goes with it.
    QTest::mouseClick(&CompareCheck(), Qt::LeftButton);
    QCOMPARE(CompareProblem(), QString());
    QVERIFY(ComparedPoints(DayChart()).isEmpty());
}

// Tab from the charts to the check box and the field, Space, typing and Return.
void YearWindowTest::comparisonByTheKeysAlone()
{
    PlotAt(Regional("56.1"), QStringLiteral("22"), June);
    Open();
    Focus(HeightChart());
    // Tab from the height chart reaches the check box, and Space there turns the comparison on
    // with the tilt already in the field, 0.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &CompareCheck());
    QTest::keyClick(&CompareCheck(), Qt::Key_Space);
    QTRY_VERIFY(LegendTexts(DayChart()).contains(QStringLiteral("наклон 0°")));
    QTest::keyClick(&CompareCheck(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &CompareField());
    // Ctrl+A selects the field's text, so the typed 40 replaces it.
    QTest::keyClick(&CompareField(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&CompareField(), QStringLiteral("40"));
    QTest::keyClick(&CompareField(), Qt::Key_Return);
    QTRY_VERIFY(LegendTexts(DayChart()).contains(QStringLiteral("наклон 40°")));
    // Back to the box, off; Return in the field turns it on again.
    QTest::keyClick(&CompareField(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), &CompareCheck());
    QTest::keyClick(&CompareCheck(), Qt::Key_Space);
    QVERIFY(!CompareCheck().isChecked());
    QVERIFY(ComparedPoints(DayChart()).isEmpty());
    QTest::keyClick(&CompareCheck(), Qt::Key_Tab);
    // Return in the field turns the comparison on again with the 40 it holds.
    QTest::keyClick(&CompareField(), Qt::Key_Return);
    QVERIFY(CompareCheck().isChecked());
    QTRY_VERIFY(LegendTexts(DayChart()).contains(QStringLiteral("наклон 40°")));
}

int main(int argc, char** argv)
{
    // The platform is set before the application object is made, so every test runs on the
    // offscreen platform with the screen configuration named by SCREEN_CONFIG_PATH.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREEN_CONFIG_PATH);
    orvelis::TApplication application(argc, argv);
    YearWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "year_window_test.moc"
