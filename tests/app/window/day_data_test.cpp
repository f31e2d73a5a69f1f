// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/window/window_fixture.h"

#include "app/locale/regional_format.h"
#include "app/reading/day_summary.h"
#include "solar/day_events.h"
#include "solar/messages.h"

#include "app/export/widget_export.h"
#include "solar/solar_path.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <cmath>

namespace {

constexpr int June = 5, December = 11;

// The regional separator the window writes with, so that the texts hold in any locale the test runs in.
QString Separator()
{
    return orvelis::TRegionalFormat::FromSystem().SeparatorText();
}

QString Regional(const char* text)
{
    return QString::fromUtf8(text).replace(QLatin1Char('.'), Separator());
}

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

// A table's rows split into cells, its header first.
QList<QStringList> Rows(const QString& text, QChar separator, const QString& lineEnd)
{
    QList<QStringList> rows;
    for (const QString& line : text.split(lineEnd, Qt::SkipEmptyParts)) {
        rows << line.split(separator);
    }
    return rows;
}

std::optional<double> Number(QString cell, const QString& separator)
{
    if (cell.isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = cell.replace(separator, QStringLiteral(".")).toDouble(&ok);
    return ok ? std::optional<double>(value) : std::optional<double>(std::nan(""));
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
    void menuOpensOnARightClickWithItsEntries();
    void menuOpensByTheKeysAtTheReadoutOrTheCentre_data();
    void menuOpensByTheKeysAtTheReadoutOrTheCentre();
    void dataEntriesWaitForAPlot();
    void copiedTableReadsBackToTheSamples();
    void copiedImageIsTheExportedImage();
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
const QString Help = QStringLiteral("Справка");

void DayDataTest::summaryFollowsEachAcceptedPlot_data()
{
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("text");
    QTest::newRow("midsummer at 56.1") << Regional("56.1") << June
                                       << Regional("Восход 3:18, заход 20:41, день 17 ч 23 мин; наибольшая "
                                                   "высота 57.40° в 11:59");
    QTest::newRow("polar day") << QStringLiteral("80") << June
                               << Regional("Полярный день: Солнце не заходит; высота от 13.50° до 33.50°");
    QTest::newRow("polar night") << QStringLiteral("80") << December
                                 << Regional("Полярная ночь: Солнце не восходит; наибольшая высота -13.50° в "
                                             "12:00");
}

void DayDataTest::summaryFollowsEachAcceptedPlot()
{
    QFETCH(QString, latitude);
    QFETCH(int, month);
    QFETCH(QString, text);
    TWindowFixture window;
    window.Type(window.Edit("Edit2"), latitude);
    window.Plot(QStringLiteral("22"), month);
    QCOMPARE(Summary(window)->text(), text);
    // The numbers are the core's own key numbers of the plotted day.
    const solar::TDayEvents events = solar::DayEvents(PlottedDay());
    const QString highest = QString::number(events.Highest.Altitude, 'f', 2).replace('.', Separator());
    QVERIFY(text.contains(highest + QStringLiteral("°")));
    if (events.Sunrise && events.Sunset) {
        QCOMPARE(Minutes(*events.Sunrise), 3 * 60 + 18);
        QCOMPARE(Minutes(*events.Sunset), 20 * 60 + 41);
        QCOMPARE(Minutes(events.DayLength), 17 * 60 + 23);
        // The model's noon comes a little before 12 h of its clock.
        QCOMPARE(Minutes(events.Highest.T), 11 * 60 + 59);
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
    QVERIFY(!shown.isEmpty());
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

void DayDataTest::summaryReadsCrossingsInTheirOrder_data()
{
    using solar::TCrossing;
    QTest::addColumn<QList<double>>("times");
    QTest::addColumn<bool>("risesFirst");
    QTest::addColumn<QString>("text");
    QTest::newRow("sets first") << QList<double>{0.6667, 23.1667} << false
                                << Regional("Заход 0:40, восход 23:10, день 1 ч 30 мин; наибольшая высота "
                                            "10.00° в 12:00");
    QTest::newRow("third crossing at the end")
        << QList<double>{3.0, 21.0, 23.99999} << true
        << Regional("Восход 3:00, заход 21:00, восход 24:00, день 18 ч 00 мин; наибольшая высота 10.00° в "
                    "12:00");
}

void DayDataTest::summaryReadsCrossingsInTheirOrder()
{
    QFETCH(QList<double>, times);
    QFETCH(bool, risesFirst);
    QFETCH(QString, text);
    solar::TDayEvents events{solar::TDayKind::RisesAndSets, {}, {}, {}, 0, {12, 10}, {0, -10}};
    bool rising = risesFirst;
    for (const double t : times) {
        events.Crossings.push_back({t, rising ? solar::TCrossing::Rising : solar::TCrossing::Setting});
        rising = !rising;
    }
    events.DayLength = risesFirst ? 18 : 1.5;
    QCOMPARE(orvelis::DaySummaryText(events, orvelis::TRegionalFormat::FromSystem()), text);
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
        QCOMPARE(texts, QStringList({CopyData, CopyImage, SaveData, SaveImage, Print, SavePage, Help}));
        menu->hide();
    }
    // A right click on the altitude chart runs no plot.
    QCOMPARE(window.Counts(), QList<int>({0, 0, 0, 0}));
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
    QCOMPARE(menu->pos(), expected);
    menu->hide();
    // The entries' shortcuts are the chart's own.
    QVERIFY(chart->actions().contains(menu->actions().front()));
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

void DayDataTest::copiedImageIsTheExportedImage()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    for (const char* chart : {"Chart1", "Chart2"}) {
        Entry(window, chart, CopyImage)->trigger();
        const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(copied, orvelis::ExportedImage(*window.Chart(chart)));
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
                             "Escape", "Ctrl+C", "Копировать данные", "2,4°", "разделител"}) {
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
    QCOMPARE(window.Counts(), QList<int>({121, 121, 61, 60}));
}

QTEST_MAIN(DayDataTest)
#include "day_data_test.moc"
