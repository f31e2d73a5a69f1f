// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/window/window_fixture.h"
#include "tests/support/regional_text.h"
#include "tests/support/table_text.h"

#include "app/export/widget_export.h"
#include "app/locale/regional_format.h"
#include "app/reading/day_summary.h"
#include "app/shell/application.h"
#include "solar/day_events.h"
#include "solar/messages.h"
#include "solar/solar_path.h"
#include "tests/support/months.h"
#include "tests/support/series_counts.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <cmath>

namespace {

using regional_text::Regional;
using regional_text::Separator;
using table_text::Number;
using table_text::Rows;

// The day the window last plotted, from the program-wide state.
solar::TPreparedDay PlottedDay()
{
    // The run took the equinox's day number off.
    return solar::PrepareDay({SolarState.Tilt, SolarState.Latitude, SolarState.D + 82});
}

// The samples the core gives for that day, for what the window's data must read back to.
std::vector<solar::TPathSample> CoreSamples()
{
    return solar::SampleDay(PlottedDay()).Samples;
}

int Minutes(double hours)
{
    return static_cast<int>(std::lround(hours * 60));
}

} // namespace

class DayDataTest : public QObject
{
    Q_OBJECT

private slots:
    void summaryFollowsEachAcceptedPlot_data();
    void summaryFollowsEachAcceptedPlot();
    void summaryIsEmptyAtStartAndKeptByARejectedCommand();
    void exitClearsTheSummary();
    void summaryReadsCrossingsInTheirOrder_data();
    void summaryReadsCrossingsInTheirOrder();
    void summaryFitsItsLabelOnEveryDay();
    void menuOpensOnARightClickWithItsEntries();
    void menuOpensByTheKeysAtTheReadoutOrTheCentre_data();
    void menuOpensByTheKeysAtTheReadoutOrTheCentre();
    void menuKeyWithThePlatformsOwnRequestOpensOneMenu();
    void dataEntriesWaitForAPlot();
    void copiedTableReadsBackToTheSamples();
    void copiedImageIsTheExportedImageUnderItsCaption();
    void savedCsvReadsBackToTheSameDoubles();
    void csvDialogAddsTheExtensionAndCancelWritesNothing();
    void csvToAMissingFolderIsReported();
    void rightDragOnTheAzimuthChartPansWithoutAMenu();
    void helpOpensByF1AndByTheMenuAsOneWindow();

private:
    static QLabel* Summary(const TWindowFixture& window) { return window.Find<QLabel>("DaySummaryLabel"); }
    static QMenu* Menu(const TWindowFixture& window, const char* chart)
    {
        return window.Find<QMenu>((QByteArray(chart) + "Menu").constData());
    }
    // Where a menu asked for at `at` opens: there, or moved back onto the screen where it would reach past
    // the screen's right or bottom edge.
    static QPoint OpenedAt(const QMenu& menu, QPoint at)
    {
        const QRect screen = menu.screen()->availableGeometry();
        return {std::min(at.x(), screen.right() + 1 - menu.width()),
                std::min(at.y(), screen.bottom() + 1 - menu.height())};
    }
    // The menu entry of that text, opened by a right click as a user opens it.
    static QAction* Entry(const TWindowFixture& window, const char* chart, const QString& text)
    {
        TChart* view = window.Chart(chart);
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, QPoint(200, 100));
        QMenu* menu = Menu(window, chart);
        for (QAction* action : menu->actions()) {
            if (action->text() == text) {
                menu->hide();
                return action;
            }
        }
        return nullptr;
    }
    // Checks a table of the samples against the core's: the header, then every value to the given precision;
    // the times are the nominal times, multiples of 0.2 h, exactly.
    static void CompareTable(const QList<QStringList>& rows, const QString& separator, double tolerance);
};

const QStringList Header{QStringLiteral("Время, ч"), QStringLiteral("Высота, град"),
                         QStringLiteral("Азимут, град")};
const QString CopyData = QStringLiteral("Копировать данные");
const QString CopyImage = QStringLiteral("Копировать изображение");
const QString SaveData = QStringLiteral("Сохранить данные…");
const QString SaveImage = QStringLiteral("Сохранить изображение…");
const QString Print = QStringLiteral("Печать…");
const QString SavePage = QStringLiteral("Сохранить страницу PDF…");
const QString Year = QStringLiteral("Солнце за год…");
const QString Orbit = QStringLiteral("Орбита и освещение…");
const QString Energy = QStringLiteral("Энергия Солнца…");
const QString Lesson = QStringLiteral("Таблица для урока…");
const QString Help = QStringLiteral("Справка");
const QString Pin = QStringLiteral("Закрепить для сравнения");
const QString Unpin = QStringLiteral("Убрать закреплённые");

void DayDataTest::summaryFollowsEachAcceptedPlot_data()
{
    QTest::addColumn<QString>("tilt");
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("text");
    QTest::newRow("midsummer at 56.1") << Regional("23.5") << Regional("56.1") << "22" << June
                                       << Regional("22 июня: восход 3:18, заход 20:41, день 17 ч 23 мин; "
                                                   "наибольшая высота 57.40° в 11:59");
    // The day lasts from the sunrise shown to the sunset shown: its 404.5 minutes would round to 6 h 45 min,
    // its times round to 8:41 and 15:25.
    QTest::newRow("a day as long as its times say")
        << Regional("23.5") << Regional("56.1") << "01" << January
        << Regional("1 января: восход 8:41, заход 15:25, день 6 ч 44 мин; наибольшая высота 10.79° в 12:03");
    // Shorter lines make room for the latitude and the tilt.
    QTest::newRow("polar day") << Regional("23.5") << QStringLiteral("80") << "22" << June
                               << Regional(
                                      "22 июня, широта 80°, наклон 23.5°: полярный день; высота от 13.50° "
                                      "до 33.50°");
    QTest::newRow("polar night") << Regional("23.5") << QStringLiteral("80") << "22" << December
                                 << Regional(
                                        "22 декабря, широта 80°, наклон 23.5°: полярная ночь; наибольшая "
                                        "высота -13.50° в 12:00");
    // At the pole the altitude does not change in the day: no time of a highest altitude.
    QTest::newRow("the pole in summer")
        << Regional("23.5") << QStringLiteral("90") << "22" << June
        << Regional("22 июня, широта 90°, наклон 23.5°: полярный день; высота "
                    "весь день 23.50°");
    QTest::newRow("the pole in winter") << Regional("23.5") << QStringLiteral("90") << "22" << December
                                        << Regional("22 декабря, широта 90°, наклон 23.5°: полярная ночь; "
                                                    "высота весь день -23.50°");
    // A hair from the pole with hardly any tilt the Sun runs along the horizon, crossing it: its altitude
    // rounds to zero all day, on either side.
    QTest::newRow("along the horizon")
        << Regional("0.0001") << Regional("89.9999") << "10" << January
        << Regional("10 января: заход 2:04, восход 21:55, над горизонтом 4 ч 09 мин; высота весь день 0.00°");
}

void DayDataTest::summaryFollowsEachAcceptedPlot()
{
    QFETCH(QString, tilt);
    QFETCH(QString, latitude);
    QFETCH(QString, day);
    QFETCH(int, month);
    QFETCH(QString, text);
    TWindowFixture window;
    window.Type(window.Edit("Edit1"), tilt);
    window.Type(window.Edit("Edit2"), latitude);
    window.Plot(day, month);
    QCOMPARE(window.Shown, QStringList());
    QCOMPARE(Summary(window)->text(), text);
    // The numbers are the core's own key numbers of the plotted day.
    const solar::TDayEvents events = solar::DayEvents(PlottedDay());
    const QString highest = QString::number(events.Highest.Altitude, 'f', 2).replace('.', Separator());
    QVERIFY(text.contains(highest + QStringLiteral("°")));
    for (const solar::THorizonCrossing& crossing : events.Crossings) {
        const int minutes = Minutes(crossing.T);
        QVERIFY(
            text.contains(QStringLiteral(" %1:%2,").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar('0'))));
    }
    // The label stays in the aqua gap between the charts and shows its whole text there.
    QCOMPARE(Summary(window)->geometry(), QRect(152, 217, 529, 15));
    QVERIFY(Summary(window)->fontMetrics().horizontalAdvance(text) <= 529);
}

void DayDataTest::summaryIsEmptyAtStartAndKeptByARejectedCommand()
{
    TWindowFixture window;
    QCOMPARE(Summary(window)->text(), QString());
    window.Plot(QStringLiteral("22"), June);
    const QString shown = Summary(window)->text();
    QVERIFY(shown.startsWith(QStringLiteral("22 июня: ")));
    // The fields now say another day; the line still names the one it describes.
    window.TypeDay(QStringLiteral("23"));
    window.Type(window.Edit("Edit2"), QStringLiteral("95"));
    window.Press("Button1");
    QCOMPARE(window.Shown.size(), 1);
    QCOMPARE(Summary(window)->text(), shown);
    // An aborted command keeps it too.
    window.Type(window.Edit("Edit2"), QStringLiteral("5x"));
    window.Press("Button1");
    QCOMPARE(window.Errors.size(), 1);
    QCOMPARE(Summary(window)->text(), shown);
}

void DayDataTest::exitClearsTheSummary()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    QString atCredit;
    orvelis::MessageOperations().Show = [&](const QString&) { atCredit = Summary(window)->text(); };
    window.Press("Button4");
    QCOMPARE(atCredit, QString());
    QCOMPARE(Summary(window)->text(), QString());
}

// Days the core gives only near the polar circle, or not at all, made up to their crossings.
void DayDataTest::summaryReadsCrossingsInTheirOrder_data()
{
    QTest::addColumn<QList<double>>("times");
    QTest::addColumn<bool>("risesFirst");
    QTest::addColumn<double>("highest");
    QTest::addColumn<QString>("text");
    // Above the horizon from 0:00 to 0:40 and from 23:10 to 24:00.
    QTest::newRow("sets first") << QList<double>{0.6667, 23.1667} << false << 10.0
                                << Regional("22 июня: заход 0:40, восход 23:10, над горизонтом 1 ч 30 мин; "
                                            "наибольшая высота 10.00° в 12:00");
    // Too wide in full: the words are cut short.
    QTest::newRow("third crossing at the end")
        << QList<double>{3.0, 21.0, 23.99999} << true << 10.0
        << Regional(
               "22 июня: восх. 3:00, зах. 21:00, восх. 24:00, над гориз. 18 ч 00 мин; наиб. 10.00° в 12:00");
    QTest::newRow("the widest numbers")
        << QList<double>{23.95, 23.96, 23.97} << true << -89.99
        << Regional("22 июня: восх. 23:57, зах. 23:58, восх. 23:58, над гориз. 0 ч 03 мин; наиб. -89.99° в "
                    "12:00");
}

void DayDataTest::summaryReadsCrossingsInTheirOrder()
{
    QFETCH(QList<double>, times);
    QFETCH(bool, risesFirst);
    QFETCH(double, highest);
    QFETCH(QString, text);
    solar::TDayEvents events{solar::TDayKind::RisesAndSets, {}, {}, {}, 0, {12, highest}, {0, -10}};
    bool rising = risesFirst;
    for (const double t : times) {
        events.Crossings.push_back({t, rising ? solar::TCrossing::Rising : solar::TCrossing::Setting});
        rising = !rising;
    }
    TWindowFixture window;
    const QLabel& label = *Summary(window);
    const solar::TDayInputs day{23.5L * solar::PiApprox / 180, 56.1L * solar::PiApprox / 180, 173};
    const QString line = orvelis::DaySummaryText(day, events, orvelis::TRegionalFormat::FromSystem(),
                                                 label.fontMetrics(), label.width());
    QCOMPARE(line, text);
    QVERIFY(label.fontMetrics().horizontalAdvance(line) <= label.width());
}

// Every day of the year at latitudes and tilts across their ranges, among them the polar circles and the
// pole, and with inputs that take many decimals: the line names its date and fits.
void DayDataTest::summaryFitsItsLabelOnEveryDay()
{
    TWindowFixture window;
    const QLabel& label = *Summary(window);
    const orvelis::TRegionalFormat format = orvelis::TRegionalFormat::FromSystem();
    const QRegularExpression dated(QStringLiteral("^\\d{1,2} [а-я]+[:,] "));
    int widest = 0;
    for (const double latitude : {0.0, 56.1, 66.5321, 80.0, 89.9999, 90.0}) {
        for (const double tilt : {0.0001, 23.5, 40.0}) {
            for (int dayNumber = 1; dayNumber <= 365; ++dayNumber) {
                const solar::TDayInputs day{tilt * solar::PiApprox / 180, latitude * solar::PiApprox / 180,
                                            dayNumber};
                const QString line = orvelis::DaySummaryText(day, solar::DayEvents(solar::PrepareDay(day)),
                                                             format, label.fontMetrics(), label.width());
                widest = std::max(widest, label.fontMetrics().horizontalAdvance(line));
                QVERIFY2(widest <= label.width(), qPrintable(line));
                QVERIFY2(line.contains(dated), qPrintable(line));
            }
        }
    }
    QVERIFY(widest > label.width() - 80); // the lines come close to the edge: the sweep reaches wide ones
}

void DayDataTest::CompareTable(const QList<QStringList>& rows, const QString& separator, double tolerance)
{
    const std::vector<solar::TPathSample> samples = CoreSamples();
    QCOMPARE(rows.size(), 1 + solar::SamplesPerDay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const QStringList& row = rows[static_cast<qsizetype>(i) + 1];
        QCOMPARE(row.size(), 3);
        const solar::TPathSample& want = samples[i];
        QCOMPARE(*Number(row[0], separator), static_cast<double>(i) / 5);
        for (const auto& [cell, value] :
             {std::pair{row[1], want.Altitude}, std::pair{row[2], want.Azimuth}}) {
            const std::optional<double> got = Number(cell, separator);
            QCOMPARE(got.has_value(), value.has_value());
            if (got) {
                QVERIFY2(std::abs(*got - *value) <= tolerance, qPrintable(cell));
            }
        }
    }
}

void DayDataTest::menuOpensOnARightClickWithItsEntries()
{
    TWindowFixture window;
    for (const char* chart : {"Chart1", "Chart2"}) {
        QMenu* menu = Menu(window, chart);
        QVERIFY(menu != nullptr);
        QTest::mouseClick(window.Chart(chart)->viewport(), Qt::RightButton, {}, QPoint(100, 100));
        QTRY_VERIFY(menu->isVisible());
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            texts << action->text();
        }
        QCOMPARE(texts, QStringList({CopyData, CopyImage, SaveData, SaveImage, Print, SavePage, Year, Orbit,
                                     Energy, Lesson, Pin, Unpin, Help}));
        menu->hide();
    }
    // A right click on the altitude chart runs no plot.
    QCOMPARE(window.Counts(), Empty);
}

void DayDataTest::menuOpensByTheKeysAtTheReadoutOrTheCentre_data()
{
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<bool>("readout");
    QTest::newRow("Shift+F10 at the centre") << QKeyCombination(Qt::ShiftModifier, Qt::Key_F10) << false;
    QTest::newRow("Menu key at the centre") << QKeyCombination(Qt::Key_Menu) << false;
    QTest::newRow("Menu key at the readout") << QKeyCombination(Qt::Key_Menu) << true;
}

void DayDataTest::menuOpensByTheKeysAtTheReadoutOrTheCentre()
{
    QFETCH(QKeyCombination, keys);
    QFETCH(bool, readout);
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    TChart* chart = window.Chart("Chart2");
    chart->setFocus();
    QTRY_VERIFY(chart->hasFocus());
    QPoint expected = chart->viewport()->mapToGlobal(chart->viewport()->rect().center());
    if (readout) {
        QTest::keyClick(chart, Qt::Key_Home);
        QTRY_VERIFY(chart->Overlay().ReadoutShown());
        expected = chart->viewport()->mapToGlobal(chart->Overlay().Readout().Markers.front().toPoint());
    }
    QTest::keyClick(chart, keys.key(), keys.keyboardModifiers());
    QMenu* menu = Menu(window, "Chart2");
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), OpenedAt(*menu, expected));
    menu->hide();
    // The entries' shortcuts are the chart's own.
    QVERIFY(chart->actions().contains(menu->actions().front()));
}

// X11 answers the Menu key with a menu request of its own, at the pointer, to the window, before it sends
// the key: one menu opens, at the chart's centre, and the key goes to it.
void DayDataTest::menuKeyWithThePlatformsOwnRequestOpensOneMenu()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    TChart* chart = window.Chart("Chart2");
    chart->setFocus();
    QTRY_VERIFY(chart->hasFocus());
    int requests = 0;
    connect(chart, &TChart::menuRequested, this, [&requests] { ++requests; });
    const QPoint pointer(20, 20);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, pointer, window.Form->mapToGlobal(pointer));
    QCoreApplication::sendEvent(window.Form->windowHandle(), &request);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Menu);
    QMenu* menu = Menu(window, "Chart2");
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(requests, 1);
    QCOMPARE(menu->pos(),
             OpenedAt(*menu, chart->viewport()->mapToGlobal(chart->viewport()->rect().center())));
    menu->hide();
}

void DayDataTest::dataEntriesWaitForAPlot()
{
    TWindowFixture window;
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QVERIFY(!Entry(window, "Chart1", CopyData)->isEnabled());
    QVERIFY(!Entry(window, "Chart2", SaveData)->isEnabled());
    QVERIFY(Entry(window, "Chart2", CopyImage)->isEnabled());
    // Ctrl+C on a focused chart gives nothing out either.
    window.Chart("Chart2")->setFocus();
    QTest::keyClick(window.Chart("Chart2"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    window.Plot(QStringLiteral("22"), June);
    QVERIFY(Entry(window, "Chart1", CopyData)->isEnabled());
    QCOMPARE(window.Form->LastRun().size(), std::size_t(solar::SamplesPerDay));
    window.Press("Button4");
    QVERIFY(window.Form->LastRun().empty());
    QVERIFY(!Entry(window, "Chart2", SaveData)->isEnabled());
}

void DayDataTest::copiedTableReadsBackToTheSamples()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    Entry(window, "Chart1", CopyData)->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    const QList<QStringList> rows = Rows(copied, QLatin1Char('\t'), QStringLiteral("\n"));
    QCOMPARE(rows.front(), Header);
    QCOMPARE(rows[2][0], Regional("0.2"));
    // Four decimals: within half the last place, and a hair for the text to number conversion.
    CompareTable(rows, Separator(), 0.5e-4 + 1e-12);
    // Ctrl+C on the focused azimuth chart copies the same, and a rejected command keeps it.
    QGuiApplication::clipboard()->clear();
    window.Type(window.Edit("Edit2"), QStringLiteral("95"));
    window.Press("Button1");
    window.Chart("Chart2")->setFocus();
    QTest::keyClick(window.Chart("Chart2"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void DayDataTest::copiedImageIsTheExportedImageUnderItsCaption()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    for (const char* chart : {"Chart1", "Chart2"}) {
        Entry(window, chart, CopyImage)->trigger();
        const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        const QImage shown = orvelis::ExportedImage(*window.Chart(chart));
        // Under a caption that says what it shows; with no pins, no legend below.
        QVERIFY(copied.height() > shown.height() + 20);
        QCOMPARE(copied.copy(0, copied.height() - shown.height(), shown.width(), shown.height()), shown);
        int ink = 0;
        for (int y = 0; y < copied.height() - shown.height(); ++y) {
            for (int x = 0; x < copied.width(); ++x) {
                ink += qGray(copied.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        QVERIFY(ink > 200);
    }
}

void DayDataTest::savedCsvReadsBackToTheSameDoubles()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("day.csv"));
    window.Form->DataSaveDialog.FilterIndex = 3; // "CSV (*.csv)", for programs
    window.Form->DataSaveDialog.Ask = [&](const QString&, const QString&) { return path; };
    Entry(window, "Chart2", SaveData)->trigger();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.startsWith(QStringLiteral("\"Время, ч\",\"Высота, град\",\"Азимут, град\"\r\n")));
    QList<QStringList> rows = Rows(text, QLatin1Char(','), QStringLiteral("\r\n"));
    rows.front() = Header;
    CompareTable(rows, QStringLiteral("."), 0);
    QVERIFY(text.contains(QStringLiteral("\r\n0.8,")));
    QVERIFY(text.contains(QStringLiteral("\r\n12.0,")));
    QVERIFY(window.Errors.isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({QStringLiteral("day.csv")}));
}

void DayDataTest::csvDialogAddsTheExtensionAndCancelWritesNothing()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    QTemporaryDir folder;
    QList<std::optional<QString>> answers{folder.filePath(QStringLiteral("day")), std::nullopt};
    QStringList offered;
    window.Form->DataSaveDialog.Ask = [&](const QString&, const QString& name) {
        offered << name;
        window.Form->DataSaveDialog.FilterIndex = 2; // the user picks "CSV для электронных таблиц (*.csv)"
        return answers.takeFirst();
    };
    Entry(window, "Chart1", SaveData)->trigger();
    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("day.csv"))));
    Entry(window, "Chart1", SaveData)->trigger();
    // The second time the last name is offered again; its cancel writes nothing.
    QCOMPARE(offered, QStringList({QString(), folder.filePath(QStringLiteral("day.csv"))}));
    QVERIFY(QDir(folder.path()).isEmpty());
    QVERIFY(window.Errors.isEmpty());
    QVERIFY(LastExportName.isEmpty());
}

void DayDataTest::csvToAMissingFolderIsReported()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("missing/day.csv"));
    window.Form->DataSaveDialog.Ask = [&](const QString&, const QString&) { return path; };
    Entry(window, "Chart1", SaveData)->trigger();
    QCOMPARE(window.Errors, QStringList({QStringLiteral("Не удалось сохранить файл «%1»: папки «%2» нет.")
                                             .arg(path, folder.filePath(QStringLiteral("missing")))}));
    QVERIFY(QDir(folder.path()).isEmpty());
}

void DayDataTest::rightDragOnTheAzimuthChartPansWithoutAMenu()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    TChart* chart = window.Chart("Chart2");
    const orvelis::chart::TAxisSpan before = chart->BottomAxisSpan();
    QWidget* viewport = chart->viewport();
    QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(300, 150));
    QTest::mouseMove(viewport, QPoint(250, 140));
    QTest::mouseMove(viewport, QPoint(200, 130));
    QTest::mouseRelease(viewport, Qt::RightButton, {}, QPoint(200, 130));
    QVERIFY(chart->BottomAxisSpan().Min != before.Min);
    QVERIFY(!Menu(window, "Chart2")->isVisible());
}

void DayDataTest::helpOpensByF1AndByTheMenuAsOneWindow()
{
    TWindowFixture window;
    QTest::keyClick(window.Form.get(), Qt::Key_F1);
    auto* help = window.Find<QTextBrowser>("HelpWindow");
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    QVERIFY(help->isWindow());
    // The text comes from the resource built into the program and names every gesture and key.
    QVERIFY(QFile::exists(QStringLiteral(":/help/help_ru.html")));
    const QString text = help->toPlainText();
    for (const char* word : {"Увеличение", "16 пикселей", "Возврат", "правой кнопкой", "Влево", "Home", "End",
                             "Escape", "Ctrl+C", "Копировать данные", "2,65°", "разделител"}) {
        QVERIFY2(text.contains(QString::fromUtf8(word)), word);
    }
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    Entry(window, "Chart2", Help)->trigger();
    QVERIFY(help->isVisible());
    Entry(window, "Chart1", Help)->trigger();
    QCOMPARE(window.Form->findChildren<QTextBrowser*>().size(), 1);
    // Not modal: the window's commands still run.
    window.Plot(QStringLiteral("22"), June);
    QCOMPARE(window.Counts(), FullRun);
}

// The program's application, with its font fallbacks: the key-numbers line is measured in the font it shows.
int main(int argc, char** argv)
{
    orvelis::TApplication application(argc, argv);
    DayDataTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "day_data_test.moc"
