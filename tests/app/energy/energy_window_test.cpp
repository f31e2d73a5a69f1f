// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window "Энергия Солнца" as a user reaches and reads it: its entry, the plot it follows, the tilt it
// compares with, its keys and pointer, and the points it hands back to the main window.
#include "tests/app/window/window_fixture.h"
#include "tests/support/months.h"
#include "tests/support/regional_text.h"

#include "app/day/date_text.h"
#include "app/energy/energy_entry.h"
#include "app/energy/energy_map_view.h"
#include "app/energy/energy_texts.h"
#include "app/energy/energy_window.h"
#include "app/energy/latitude_chart.h"
#include "app/export/data_out.h"
#include "app/locale/regional_format.h"
#include "app/year/month_chart.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

using regional_text::Regional;

// The pointer moved over a viewport to `at`, with no button held.
void MoveOver(QWidget& viewport, QPoint at)
{
    // The event carries the local point and its global position from mapToGlobal, with no button
    // or modifier held.
    QMouseEvent move(QEvent::MouseMove, at, viewport.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent delivers the move at once, outside the event queue; callers still wait with QTRY
    // for the readout to appear.
    QCoreApplication::sendEvent(&viewport, &move);
}

// ShowTab passes these values to setCurrentIndex, so their order must follow the tab widget's
// tabs: 0, 1 and 2.
enum TTab
{
    PlaceYear,
    Map,
    Means
};

} // namespace

class EnergyWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Each test starts with a new main window, because init makes a fresh fixture and cleanup
    // drops it.
    void cleanup() { m_window.reset(); }
    void entryWaitsForAPlotAndSitsInBothChartsMenus();
    void mapIsKeptForANewDateAndMadeAgainForANewTilt();
    void compareFieldChecksItsTextAndAddsTheOtherTilt_data();
    void compareFieldChecksItsTextAndAddsTheOtherTilt();
    void mapKeysReadAPointAndReturnPlotsIt_data();
    void mapKeysReadAPointAndReturnPlotsIt();
    void pointerReadsThePlaceYearAndTheMeans();
    void descriptionTellsTheYearAndTheReadingIsInTheName();
    void mapSavedAsCsvReadsBackToTheMapsNumbers();
    void placeYearCopiesADayARowWithTheComparison();

private:
    QAction& Entry() const { return m_window->Form->EnergyEntry().Entry(); }
    orvelis::TEnergyWindow& Open() const;
    // The window pointer is dereferenced without a check, so this may only be called after Open or
    // the entry has created the window.
    orvelis::TEnergyWindow& Window() const { return *m_window->Form->EnergyEntry().Window(); }
    template <class Widget> Widget& Find(const char* name) const
    {
        // findChild searches all descendants by name; the result is dereferenced unchecked, so the
        // name must exist.
        return *Window().findChild<Widget*>(QString::fromLatin1(name));
    }
    orvelis::TEnergyMapView& MapView() const { return Find<orvelis::TEnergyMapView>("EnergyMap"); }
    void ShowTab(TTab tab) const { Find<QTabWidget>("EnergyTabs").setCurrentIndex(tab); }
    QString Reading() const { return Find<QLabel>("EnergyReading").text(); }
    void Compare(const QString& text) const;
    void Focus(QWidget& widget) const;

    std::unique_ptr<TWindowFixture> m_window;
    // Expected numbers are formatted with the system's format, the same one the windows use.
    orvelis::TRegionalFormat m_format = orvelis::TRegionalFormat::FromSystem();
};

void EnergyWindowTest::init()
{
    m_window = std::make_unique<TWindowFixture>();
}

orvelis::TEnergyWindow& EnergyWindowTest::Open() const
{
    // Ctrl+E is sent to the tilt field so that it reaches the entry's shortcut.
    QTest::keyClick(m_window->Edit("Edit1"), Qt::Key_E, Qt::ControlModifier);
    orvelis::TEnergyWindow* window = m_window->Form->EnergyEntry().Window();
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) {
        // Open returns a reference and has nothing to return without a window, so it stops the
        // whole run instead of failing one check.
        qFatal("Ctrl+E showed no energy window");
    }
    return *window;
}

void EnergyWindowTest::Compare(const QString& text) const
{
    auto& field = Find<QLineEdit>("CompareTiltField");
    m_window->Type(&field, text);
    // The field checks its text when Return is pressed.
    QTest::keyClick(&field, Qt::Key_Return);
}

void EnergyWindowTest::Focus(QWidget& widget) const
{
    // Focus moves only within the active window, so the window is activated first; QTRY then waits
    // until the focus has arrived.
    Window().activateWindow();
    widget.setFocus();
    QTRY_VERIFY(widget.hasFocus());
}

void EnergyWindowTest::entryWaitsForAPlotAndSitsInBothChartsMenus()
{
    // The entry stays disabled until a plot has been made.
    QVERIFY(!Entry().isEnabled());
    QCOMPARE(Entry().text(), QStringLiteral("Энергия Солнца…"));
    QCOMPARE(Entry().shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    for (const char* chart : {"Chart1Menu", "Chart2Menu"}) {
        QVERIFY(m_window->Find<QMenu>(chart)->actions().contains(&Entry()));
    }
    QTest::keyClick(m_window->Edit("Edit1"), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(m_window->Form->EnergyEntry().Window() == nullptr);
    // The tilt field holds "23.5", so position 4 is the end of its text: the key pressed before a
    // plot inserted nothing.
    QCOMPARE(m_window->Edit("Edit1")->cursorPosition(), 4); // the field did not take the key either

    m_window->Plot(QStringLiteral("22"), June);
    orvelis::TEnergyWindow& window = Open();
    QCOMPARE(window.windowTitle(), QStringLiteral("Энергия Солнца"));
    QCOMPARE(Find<QLabel>("EnergyPlaceLabel").text(),
             Regional("Наклонение оси 23.5°, широта места 56.1° с. ш.; отмечен день построения: 22 июня"));
    // The place's year, and the equator's, which is the map's row at 0.
    QCOMPARE(window.PlaceYears().size(), 2u);
    ShowTab(Map);
    // Values is indexed from 0 while Map().At takes day numbers from 1. The tolerance is 1e-9 of
    // the equator's value, so a value of 0 must match exactly.
    for (std::int32_t day = 1; day <= solar::DaysInYear; ++day) {
        const double equator = window.PlaceYears()[1].Values[static_cast<std::size_t>(day - 1)];
        QVERIFY(std::abs(equator - window.Map().At(0, day)) <= 1e-9 * equator);
    }
    // Escape only hides the window. The same object is shown again below, and only one such window
    // exists among the form's children.
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    // The menu's entry opens the same window again.
    Entry().trigger();
    QVERIFY(window.isVisible());
    QCOMPARE(m_window->Form->findChildren<orvelis::TEnergyWindow*>().size(), 1);
}

void EnergyWindowTest::mapIsKeptForANewDateAndMadeAgainForANewTilt()
{
    m_window->Plot(QStringLiteral("22"), June);
    Open();
    ShowTab(Map);
    QTRY_VERIFY(!MapView().Picture().isNull());
    // cacheKey identifies the image data, so an unchanged key means the picture was not rebuilt.
    const qint64 first = MapView().Picture().cacheKey();
    const std::vector<double> year = Window().PlaceYears()[0].Values;

    // This is a new date at the same tilt and latitude; the map and the place's year must stay as
    // they were.
    m_window->Plot(QStringLiteral("01"), December);
    QTRY_VERIFY(Find<QLabel>("EnergyPlaceLabel").text().endsWith(QStringLiteral("1 декабря")));
    QVERIFY(QTest::qWaitForWindowExposed(&MapView()));
    // repaint paints at once, so any rebuild of the picture happens before its key is read again.
    MapView().repaint();
    QCOMPARE(MapView().Picture().cacheKey(), first);
    QCOMPARE(Window().PlaceYears()[0].Values, year);

    // A new tilt, plotted with Button1, must rebuild both the map's picture and the place's year.
    m_window->Type(m_window->Edit("Edit1"), QStringLiteral("40"));
    m_window->Press("Button1");
    MapView().repaint();
    QVERIFY(MapView().Picture().cacheKey() != first);
    QVERIFY(Window().PlaceYears()[0].Values != year);
}

void EnergyWindowTest::compareFieldChecksItsTextAndAddsTheOtherTilt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("compared");
    QTest::newRow("the Earth's tilt") << QStringLiteral("23.5") << QString() << true;
    // The expected message names the decimal separator of the regional format.
    QTest::newRow("a word") << QStringLiteral("много")
                            << QStringLiteral("Наклон для сравнения записан неверно: нужно число от 0 до 40, "
                                              "дробная часть — через «%1».")
                                   .arg(regional_text::Separator())
                            << false;
    QTest::newRow("above 40") << QStringLiteral("41")
                              << QStringLiteral("Наклон для сравнения - не более 40 град") << false;
    QTest::newRow("below 0") << QStringLiteral("-3")
                             << QStringLiteral("Наклон для сравнения не может быть меньше 0 град") << false;
}

void EnergyWindowTest::compareFieldChecksItsTextAndAddsTheOtherTilt()
{
    QFETCH(QString, text);
    QFETCH(QString, problem);
    QFETCH(bool, compared);
    // The plot uses tilt 40, so a comparison with 23.5 gives non-zero differences.
    m_window->Type(m_window->Edit("Edit1"), QStringLiteral("40"));
    m_window->Plot(QStringLiteral("22"), June);
    Open();
    ShowTab(Map);
    Compare(Regional(text.toUtf8().constData()));
    QCOMPARE(Find<QLabel>("CompareTiltProblem").text(), problem);
    // Problems are shown in the label, never in a modal message.
    QVERIFY(m_window->Shown.isEmpty()); // no modal message
    QCOMPARE(Window().OtherTilt().has_value(), compared);
    // An accepted tilt adds a third year, for the other tilt.
    QCOMPARE(Window().PlaceYears().size(), compared ? 3u : 2u);
    MapView().repaint();
    // The map's scale turns diverging only while a comparison is shown.
    QCOMPARE(MapView().Scale().Diverging, compared);
    if (!compared) {
        return;
    }
    // At 40 against 23.5 the poles gain in their summer and the tropics lose.
    const orvelis::TColourScale& scale = MapView().Scale();
    // The diverging scale is symmetric about zero.
    QCOMPARE(scale.Min, -scale.Max);
    // Index 172 is day 173, 22 June. At 56.1° the place's year at tilt 40 exceeds the year at 23.5
    // on that day.
    QVERIFY(Window().PlaceYears()[0].Values[172] > Window().PlaceYears()[2].Values[172]);
    ShowTab(Means);
    Focus(Find<orvelis::TLatitudeChart>("EnergyMeansChart"));
    QTest::keyClick(&Find<orvelis::TLatitudeChart>("EnergyMeansChart"), Qt::Key_Home);
    QTest::keyClick(&Find<orvelis::TLatitudeChart>("EnergyMeansChart"), Qt::Key_Home);
    QVERIFY2(Reading().contains(QStringLiteral("разность +")), qPrintable(Reading()));
    QTest::keyClick(&Find<orvelis::TLatitudeChart>("EnergyMeansChart"), Qt::Key_PageUp);
    for (int step = 0; step < 9; ++step) {
        QTest::keyClick(&Find<orvelis::TLatitudeChart>("EnergyMeansChart"), Qt::Key_PageUp);
    }
    QVERIFY2(Reading().startsWith(QStringLiteral("10° с. ш.")), qPrintable(Reading()));
    QVERIFY2(Reading().contains(QStringLiteral("разность −")), qPrintable(Reading()));
}

void EnergyWindowTest::mapKeysReadAPointAndReturnPlotsIt_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("latitude");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("mainLatitude");
    QTest::newRow("the first key shows the plotted point")
        << QList<int>{Qt::Key_Up} << 56 << 22 << June << "56";
    QTest::newRow("two degrees north and a day on")
        << QList<int>{Qt::Key_Left, Qt::Key_Up, Qt::Key_Up, Qt::Key_Right} << 58 << 23 << June << "58";
    QTest::newRow("a month back") << QList<int>{Qt::Key_Left, Qt::Key_PageUp} << 56 << 22 << May << "56";
    QTest::newRow("the pole and the year's end")
        << (QList<int>{Qt::Key_Left, Qt::Key_End} + QList<int>(40, Qt::Key_Up)) << 90 << 31 << December
        << "90";
    QTest::newRow("the south keeps the main window's latitude")
        << (QList<int>{Qt::Key_Left, Qt::Key_Home} + QList<int>(100, Qt::Key_Down)) << -44 << 1 << January
        << "56.1";
}

void EnergyWindowTest::mapKeysReadAPointAndReturnPlotsIt()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, latitude);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(QString, mainLatitude);
    m_window->Plot(QStringLiteral("22"), June);
    Open();
    ShowTab(Map);
    Focus(MapView());
    for (const int key : keys) {
        QTest::keyClick(&MapView(), Qt::Key(key));
    }
    // DayNumber returns an optional; every row's date exists, so it is dereferenced directly.
    const std::int32_t dayNumber = *solar::DayNumber(day, month);
    QCOMPARE(MapView().Read(), (orvelis::TMapPlace{latitude, dayNumber}));
    // The reading ends with the map's power at the chosen point.
    QVERIFY2(Reading().endsWith(orvelis::PowerText(Window().Map().At(latitude, dayNumber), m_format)),
             qPrintable(Reading()));
    // Return hands the point back: the latitude to Edit2, the two-digit day to ComboBox2 and the
    // month's index to ComboBox1.
    QTest::keyClick(&MapView(), Qt::Key_Return);
    QCOMPARE(m_window->Edit("Edit2")->text(), Regional(mainLatitude.toUtf8().constData()));
    QCOMPARE(m_window->Combo("ComboBox2")->currentText(),
             QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')));
    QCOMPARE(m_window->Combo("ComboBox1")->currentIndex(), month);
    QVERIFY(m_window->Shown.isEmpty());
    // The place label changes only once the new plot has been made, so QTRY waits for it.
    QTRY_VERIFY(Find<QLabel>("EnergyPlaceLabel").text().endsWith(orvelis::DateText(dayNumber)));
}

void EnergyWindowTest::pointerReadsThePlaceYearAndTheMeans()
{
    m_window->Plot(QStringLiteral("22"), June);
    Open();
    auto& chart = Find<orvelis::TMonthChart>("EnergyYearChart");
    const orvelis::chart::TAxisSpan span = chart.LeftSpan();
    // Day 100 is 10 April (31 + 28 + 31 + 10), and the Y is the middle of the left span, so the
    // point lies inside the plot.
    const QPoint at = chart.PixelOf({100, (span.Min + span.Max) / 2}).toPoint();
    MoveOver(*chart.viewport(), at);
    QTRY_VERIFY(chart.Overlay().ReadoutShown());
    const QStringList text = chart.Overlay().Readout().Text;
    QCOMPARE(text.size(), 3);
    QCOMPARE(text[0], QStringLiteral("10 апреля"));
    // The third readout line is the equator's value for day 100, at index 99.
    QCOMPARE(text[2],
             QStringLiteral("экватор: ") + orvelis::PowerText(Window().PlaceYears()[1].Values[99], m_format));

    ShowTab(Means);
    auto& means = Find<orvelis::TLatitudeChart>("EnergyMeansChart");
    QTRY_VERIFY(means.isVisible());
    // The point is at latitude -30, which the reading calls 30° south.
    MoveOver(*means.viewport(), means.PixelOf({-30, 100}).toPoint());
    QTRY_VERIFY(means.Overlay().ReadoutShown());
    QVERIFY2(Reading().startsWith(QStringLiteral("30° ю. ш.: в среднем за год ")), qPrintable(Reading()));
}

void EnergyWindowTest::descriptionTellsTheYearAndTheReadingIsInTheName()
{
    m_window->Type(m_window->Edit("Edit2"), QStringLiteral("80"));
    m_window->Plot(QStringLiteral("22"), June);
    orvelis::TEnergyWindow& window = Open();
    // At 80° the Sun stays down from autumn to spring: the lowest is a polar night's 0.
    const QString description = window.accessibleDescription();
    // At 80° the Sun stays down from autumn to spring, so the lowest daily value is a polar
    // night's 0.
    QVERIFY2(description.startsWith(QStringLiteral("Наибольшая за сутки — ")), qPrintable(description));
    QVERIFY2(description.contains(QStringLiteral("июня; наименьшая — ") + orvelis::PowerText(0, m_format)),
             qPrintable(description));
    QVERIFY(description.contains(QStringLiteral("средняя за год — ")));
    ShowTab(Map);
    Focus(MapView());
    // The first key only shows the reading, at the plotted 22 June and 80° N, and the view's
    // accessible name repeats that reading.
    QTest::keyClick(&MapView(), Qt::Key_Left);
    QCOMPARE(MapView().accessibleName(), QStringLiteral("Карта энергии Солнца: ") + Reading());
    QVERIFY(Reading().startsWith(QStringLiteral("22 июня, 80° с. ш.: ")));
}

void EnergyWindowTest::mapSavedAsCsvReadsBackToTheMapsNumbers()
{
    m_window->Plot(QStringLiteral("22"), June);
    orvelis::TEnergyWindow& window = Open();
    ShowTab(Map);
    QTemporaryDir folder;
    // Replacing Ask avoids a real dialog: it picks the CSV filter and returns a path with no
    // extension. The file is read back as map.csv.
    window.DataSaveDialog.Ask = [&](const QString&, const QString&) {
        window.DataSaveDialog.FilterIndex = static_cast<int>(orvelis::TDataFileType::Csv);
        return std::optional<QString>(folder.filePath("map"));
    };
    auto* menu = window.findChild<QMenu*>(QStringLiteral("EnergyMapMenu"));
    QVERIFY(menu != nullptr);
    // The save action is found by its text and triggered.
    for (QAction* action : menu->actions()) {
        if (action->text() == QStringLiteral("Сохранить данные…")) {
            action->trigger();
        }
    }
    QFile file(folder.filePath(QStringLiteral("map.csv")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The file has one header line and then one line per map row.
    QCOMPARE(lines.size(), 1 + solar::TInsolationMap::Rows);
    QVERIFY(lines[0].startsWith(QStringLiteral("\"широта, град\",1 января,2 января,")));
    for (int row = 1; row < lines.size(); ++row) {
        const QStringList fields = lines[row].split(QLatin1Char(','));
        QCOMPARE(fields.size(), 1 + solar::DaysInYear);
        const int latitude = fields[0].toInt();
        // The rows run northwards from SouthLatitude, one degree per line.
        QCOMPARE(latitude, solar::TInsolationMap::SouthLatitude + row - 1);
        for (std::int32_t day = 1; day <= solar::DaysInYear; ++day) {
            // Each field must equal the map's value within QCOMPARE's fuzzy comparison for
            // doubles.
            QCOMPARE(fields[day].toDouble(), window.Map().At(latitude, day));
        }
    }
}

void EnergyWindowTest::placeYearCopiesADayARowWithTheComparison()
{
    // The plot uses tilt 40 and is compared with 23.5, so the copy holds three years and their
    // difference.
    m_window->Type(m_window->Edit("Edit1"), QStringLiteral("40"));
    m_window->Plot(QStringLiteral("22"), June);
    orvelis::TEnergyWindow& window = Open();
    Compare(Regional("23.5"));
    auto& chart = Find<orvelis::TMonthChart>("EnergyYearChart");
    Focus(chart);
    // Ctrl+C on the focused year chart copies tab-separated rows to the clipboard.
    QTest::keyClick(&chart, Qt::Key_C, Qt::ControlModifier);
    const QStringList rows =
        QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 1 + solar::DaysInYear);
    QCOMPARE(rows[0].split(QLatin1Char('\t')).size(), 6); // date, day number, three years, the difference
    // Row 0 is the header, so row n is day n, and row 173 is 22 June.
    const QStringList june22 = rows[173].split(QLatin1Char('\t'));
    QCOMPARE(june22[0], QStringLiteral("22 июня"));
    const std::vector<orvelis::TNamedYear>& years = window.PlaceYears();
    // Column 2 is the place's year at one decimal.
    QCOMPARE(june22[2], m_format.Fixed(years[0].Values[172], 1));
    // Column 5 is the place's value minus the compared tilt's value, at index 2.
    QCOMPARE(june22[5], m_format.Fixed(years[0].Values[172] - years[2].Values[172], 1));
}

QTEST_MAIN(EnergyWindowTest)
#include "energy_window_test.moc"
