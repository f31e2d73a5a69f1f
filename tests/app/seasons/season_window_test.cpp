// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window "Орбита и освещение" and the play of the year and of the day, through the main window's and
// its own widgets, as a user works them.

#include "../window/window_fixture.h"

#include "app/seasons/season_entry.h"
#include "app/seasons/season_painter.h"
#include "app/seasons/season_play.h"
#include "app/seasons/season_view.h"
#include "app/seasons/season_window.h"
#include "solar/calendar.h"
#include "tests/app/export/file_readers.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Months are passed as the month list's zero-based index, so 5 selects June. This matches how
// ShownDay reads ComboBox1's currentIndex.
constexpr int June = 5;

// The day number the lists show.
std::int32_t ShownDay(const TWindowFixture& window)
{
    // The day of the year comes from the day list's text and the month list's index. For 22 June
    // that is 31+28+31+30+31+22 = 173. A failed conversion, such as unreadable day text, yields 0,
    // so any comparison against a real day fails.
    return solar::DayNumber(window.Combo("ComboBox2")->currentText().toInt(),
                            window.Combo("ComboBox1")->currentIndex())
        .value_or(0);
}

// The view's picture drawn whole, in one go, as a file's picture is drawn.
QImage WholePicture(const orvelis::TSeasonView& view)
{
    // The image takes the view's size, so it can be compared pixel for pixel with a grab of the
    // view. The grab is converted to the same RGB32 format first.
    QImage image(view.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setFont(view.font());
    // This dereferences the view's picture unchecked, so it must only be called after a plot has
    // given the view one.
    orvelis::PaintSeasons(painter, view.rect(), *view.Picture(), view.Labels());
    return image;
}

} // namespace

// Each slot drives a fresh main window through keys and clicks and checks both the orbit window
// and the main window's charts and lists.
class TSeasonWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void entryOpensTheViewThatFollowsEveryPlot();
    void leftAndRightStepTheDateWithoutABacklog();
    void playAdvancesTheDateAndTheChartsAreThatDates_data();
    void playAdvancesTheDateAndTheChartsAreThatDates();
    void gesturesStopPlay_data();
    void gesturesStopPlay();
    void spaceKeepsItsGestureOnButtonsAndFields();
    void heldSpaceNeitherStopsNorQueues();
    void playDoesNotStartWhereThePlotShowsAMessage_data();
    void playDoesNotStartWhereThePlotShowsAMessage();
    void playTheDayRunsTheReadoutAndTheObserver();
    void descriptionTellsTheDayInWordsAndFollowsPlay();
    void menuCopiesTheNumbersAndSavesThePicture();
    void viewKeepsNoStaleLayer_data();
    void viewKeepsNoStaleLayer();

private:
    orvelis::TSeasonWindow& OpenSeasons();
    // Play belongs to the season entry of the main form rather than to the orbit window, so it can
    // be reached before the window is opened.
    orvelis::TSeasonPlay& Play() const { return m_window->Form->SeasonEntry().Play(); }

    // init builds this fixture anew for every test row, and cleanup destroys it, so no plot,
    // window or play state leaks between rows.
    std::unique_ptr<TWindowFixture> m_window;
};

void TSeasonWindowTest::init()
{
    m_window = std::make_unique<TWindowFixture>();
}

void TSeasonWindowTest::cleanup()
{
    m_window.reset();
}

// Plots 22 June with the default inputs and opens the window by its key.
orvelis::TSeasonWindow& TSeasonWindowTest::OpenSeasons()
{
    // The entry stays disabled until a day is plotted, so plotting must come before Ctrl+O.
    m_window->Plot(QStringLiteral("22"), June);
    QTest::keyClick(m_window->Form.get(), Qt::Key_O, Qt::ControlModifier);
    orvelis::TSeasonWindow* seasons = m_window->Form->SeasonEntry().Window();
    // Q_ASSERT checks only in debug builds; in a release build a null window would be dereferenced
    // on the next line.
    Q_ASSERT(seasons != nullptr);
    return *seasons;
}

void TSeasonWindowTest::entryOpensTheViewThatFollowsEveryPlot()
{
    QAction& entry = m_window->Form->SeasonEntry().Entry();
    // Before any plot the entry is disabled, so the shortcut cannot open an empty view.
    QVERIFY(!entry.isEnabled());
    QCOMPARE(entry.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    orvelis::TSeasonWindow& seasons = OpenSeasons();
    QVERIFY(QTest::qWaitForWindowExposed(&seasons));
    QCOMPARE(seasons.windowTitle(), QStringLiteral("Орбита и освещение"));
    orvelis::TSeasonView& view = seasons.View();
    QVERIFY(view.Picture().has_value());
    QVERIFY(view.Labels().Caption.endsWith(QStringLiteral("22 июня")));
    // Both charts' menus hold the entry.
    for (const char* menu : {"Chart1Menu", "Chart2Menu"}) {
        QVERIFY(m_window->Find<QMenu>(menu)->actions().contains(&entry));
    }
    // A step key in the main window moves the view along.
    QTest::keyClick(m_window->Edit("Edit1"), Qt::Key_PageDown);
    // PageDown in the tilt field steps the date by one day. The view updates after the plot, so
    // the check polls until the caption shows 23 June.
    QTRY_VERIFY(view.Labels().Caption.endsWith(QStringLiteral("23 июня")));
}

void TSeasonWindowTest::leftAndRightStepTheDateWithoutABacklog()
{
    orvelis::TSeasonView& view = OpenSeasons().View();
    QSignalSpy plots(m_window->Form.get(), &TForm1::dayPlotted);
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Right);
    // Plots triggered from the view arrive through the event loop, so the count is polled rather
    // than read at once. One Right key from 22 June (day 173) gives day 174.
    QTRY_COMPARE(plots.count(), 1);
    QCOMPARE(ShownDay(*m_window), 174);
    // A storm of keys, as a held key sends them before the window draws: one plot, of the last day asked for.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(&view, Qt::Key_Left);
    }
    // Twenty Left keys are coalesced into a single plot of the last requested day: 174 − 20 = 154,
    // which is 3 June.
    QTRY_COMPARE(plots.count(), 2);
    QCOMPARE(ShownDay(*m_window), 154);
    // Checking the count again after reading the day confirms that no further plots were still
    // queued.
    QCOMPARE(plots.count(), 2);
    QVERIFY(view.Labels().Caption.endsWith(QStringLiteral("3 июня")));
}

void TSeasonWindowTest::playAdvancesTheDateAndTheChartsAreThatDates_data()
{
    QTest::addColumn<QString>("surface");
    QTest::newRow("the view") << QStringLiteral("SeasonView");
    QTest::newRow("the altitude chart") << QStringLiteral("Chart1");
    QTest::newRow("the azimuth chart") << QStringLiteral("Chart2");
    QTest::newRow("the button") << QStringLiteral("PlayYearButton");
}

void TSeasonWindowTest::playAdvancesTheDateAndTheChartsAreThatDates()
{
    QFETCH(QString, surface);
    orvelis::TSeasonWindow& seasons = OpenSeasons();
    // The view and play button live in the orbit window, while the charts live in the main form,
    // so both are searched.
    QWidget* target = seasons.findChild<QWidget*>(surface);
    if (target == nullptr) {
        target = m_window->Form->findChild<QWidget*>(surface);
    }
    QVERIFY(target != nullptr);
    target->activateWindow();
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Space);
    QVERIFY(Play().Playing());
    // Play starts from day 173; waiting until day 183 or later means at least ten steps have run.
    // The timeout allows up to 10 s for that.
    QTRY_VERIFY_WITH_TIMEOUT(ShownDay(*m_window) >= 183, 10000);
    QTest::keyClick(target, Qt::Key_Space);
    QVERIFY(!Play().Playing());
    const std::int32_t stopped = ShownDay(*m_window);
    // After stopping, the day last plotted must be the day the lists show, so play never leaves
    // the lists ahead of the charts.
    QCOMPARE(m_window->Form->PlottedDay().Inputs.DayNumber, stopped);
    // Play produced no message windows.
    QVERIFY(m_window->Shown.isEmpty());
    // The charts are the shown date's: a plot of it by hand gives the same lines.
    const std::vector<solar::TPathSample> played = m_window->Form->LastRun();
    // Pressing the plot button re-plots the shown day by hand. Its altitude samples must equal the
    // ones play left, sample for sample.
    m_window->Press("Button1");
    QCOMPARE(m_window->Form->LastRun().size(), played.size());
    for (std::size_t i = 0; i < played.size(); ++i) {
        QCOMPARE(m_window->Form->LastRun()[i].Altitude, played[i].Altitude);
    }
    QVERIFY(seasons.View().Labels().Caption.endsWith(m_window->Form->PlottedDay().Date));
}

void TSeasonWindowTest::gesturesStopPlay_data()
{
    QTest::addColumn<int>("gesture");
    // Each row's number selects a case of the switch in gesturesStopPlay.
    QTest::newRow("Escape in the view") << 0;
    QTest::newRow("a click on the azimuth chart") << 1;
    QTest::newRow("typing in the latitude field") << 2;
    QTest::newRow("a step key") << 3;
    QTest::newRow("Escape on a chart") << 4;
}

void TSeasonWindowTest::gesturesStopPlay()
{
    QFETCH(int, gesture);
    orvelis::TSeasonWindow& seasons = OpenSeasons();
    orvelis::TSeasonView& view = seasons.View();
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Space);
    QVERIFY(Play().Playing());
    switch (gesture) {
    case 0:
        QTest::keyClick(&view, Qt::Key_Escape);
        // Escape must not close the orbit window, only stop play.
        QVERIFY(seasons.isVisible()); // Escape stops play, and only that
        break;
    case 1:
        QTest::mouseClick(m_window->Chart("Chart2"), Qt::LeftButton);
        break;
    case 2:
        QTest::keyClick(m_window->Edit("Edit2"), Qt::Key_5);
        break;
    case 3:
        QTest::keyClick(m_window->Edit("Edit2"), Qt::Key_PageDown);
        break;
    case 4:
        m_window->Chart("Chart1")->setFocus();
        QTest::keyClick(m_window->Chart("Chart1"), Qt::Key_Escape);
        break;
    }
    QVERIFY(!Play().Playing());
    // Stopping also returns the play button's label to "Играть".
    QCOMPARE(seasons.findChild<QPushButton*>("PlayYearButton")->text(), QStringLiteral("Играть"));
}

void TSeasonWindowTest::spaceKeepsItsGestureOnButtonsAndFields()
{
    OpenSeasons();
    m_window->Form->activateWindow();
    QSignalSpy plots(m_window->Form.get(), &TForm1::dayPlotted);
    QPushButton* plot = m_window->Button("Button1");
    plot->setFocus();
    // Space on a focused push button keeps its usual meaning: it plots once and does not start
    // play.
    QTest::keyClick(plot, Qt::Key_Space);
    QCOMPARE(plots.count(), 1);
    QVERIFY(!Play().Playing());
    QLineEdit* tilt = m_window->Edit("Edit1");
    tilt->setFocus();
    QTest::keyClick(tilt, Qt::Key_Space);
    // Space in a field types a space instead of starting play.
    QVERIFY(tilt->text().endsWith(QLatin1Char(' ')));
    QVERIFY(!Play().Playing());
}

void TSeasonWindowTest::heldSpaceNeitherStopsNorQueues()
{
    orvelis::TSeasonView& view = OpenSeasons().View();
    view.setFocus();
    // keyPress without a release starts play. The 30 further presses below, sent without releases,
    // stand for auto-repeat and must not toggle play off.
    QTest::keyPress(&view, Qt::Key_Space);
    QVERIFY(Play().Playing());
    for (int i = 0; i < 30; ++i) {
        QTest::sendKeyEvent(QTest::Press, &view, Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier);
    }
    QVERIFY(Play().Playing());
    // The timer has at most one step due, however long the window was held up.
    const int before = Play().StepsRun();
    QCoreApplication::processEvents();
    QVERIFY(Play().StepsRun() <= before + 1);
    // Only after the release does a fresh Space click count as a new gesture and stop play.
    QTest::keyRelease(&view, Qt::Key_Space);
    QTest::keyClick(&view, Qt::Key_Space);
    QVERIFY(!Play().Playing());
}

void TSeasonWindowTest::playDoesNotStartWhereThePlotShowsAMessage_data()
{
    QTest::addColumn<QString>("tilt");
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<int>("messages");
    // "abc" cannot be read as a tilt. The equator at tilt 0 is the case the row names, in which
    // the plot shows a message about the azimuth.
    QTest::newRow("a tilt that does not read") << QStringLiteral("abc") << QStringLiteral("56.1") << 1;
    QTest::newRow("no azimuth at the equator at tilt 0") << QStringLiteral("0") << QStringLiteral("0") << 1;
}

// The plot command's messages come once, from the plot that play starts with, and play does not start.
void TSeasonWindowTest::playDoesNotStartWhereThePlotShowsAMessage()
{
    QFETCH(QString, tilt);
    QFETCH(QString, latitude);
    QFETCH(int, messages);
    orvelis::TSeasonView& view = OpenSeasons().View();
    // Messages from the opening plot are cleared so that only those from the play attempts are
    // counted.
    m_window->Shown.clear();
    m_window->Edit("Edit1")->setText(tilt);
    m_window->Edit("Edit2")->setText(latitude);
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Space);
    QVERIFY(!Play().Playing());
    QCOMPARE(m_window->Shown.size(), messages);
    // Shift+Space asks for day play. It too must plot first, show the same messages once more and
    // not start, hence twice the count.
    QTest::keyClick(&view, Qt::Key_Space, Qt::ShiftModifier);
    QVERIFY(!Play().Playing());
    QCOMPARE(m_window->Shown.size(), 2 * messages);
}

void TSeasonWindowTest::playTheDayRunsTheReadoutAndTheObserver()
{
    orvelis::TSeasonView& view = OpenSeasons().View();
    // The fastest rate lets a whole day play out within the 10 s timeout below.
    Play().SetRate(orvelis::TSeasonPlay::FastestRate);
    view.setFocus();
    // Shift+Space selects the day mode, checked on the next lines; plain Space plays the year.
    QTest::keyClick(&view, Qt::Key_Space, Qt::ShiftModifier);
    QVERIFY(Play().Playing());
    QCOMPARE(Play().Mode(), orvelis::TSeasonPlay::TMode::Day);
    // The dot goes round its parallel from the dark of midnight into the light of day and back.
    QTRY_VERIFY(view.Picture() && !orvelis::Lit(view.Picture()->Globe.ObserverDot));
    QTRY_VERIFY(orvelis::Lit(view.Picture()->Globe.ObserverDot));
    QTRY_VERIFY_WITH_TIMEOUT(!Play().Playing(), 10000); // ends at 24 h
    QVERIFY(!orvelis::Lit(view.Picture()->Globe.ObserverDot));
    // The readout's decimal separator depends on the locale, so either a point or a comma is
    // accepted for 24 hours.
    QVERIFY(view.Labels().Numbers.join(QLatin1Char(' ')).contains(QStringLiteral("в 24.0 ч")) ||
            view.Labels().Numbers.join(QLatin1Char(' ')).contains(QStringLiteral("в 24,0 ч")));
    // Day play moves only the hour, so the date stays at 22 June, day 173.
    QCOMPARE(ShownDay(*m_window), 173); // the date stays
}

void TSeasonWindowTest::descriptionTellsTheDayInWordsAndFollowsPlay()
{
    orvelis::TSeasonView& view = OpenSeasons().View();
    const QString june = view.accessibleDescription();
    for (const QString& words :
         {QStringLiteral("22 июня"), QStringLiteral("Склонение Солнца"), QStringLiteral("освещено"),
          QStringLiteral("Полярный день"), QStringLiteral("Тропики"), QStringLiteral("полярные круги")}) {
        QVERIFY2(june.contains(words), qPrintable(words));
    }
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Space);
    // Play changes the date, and the accessible description must follow it.
    QTRY_VERIFY(view.accessibleDescription() != june);
    QTest::keyClick(&view, Qt::Key_Escape);
    // After Escape stops play, the description names the date last plotted.
    QVERIFY(view.accessibleDescription().contains(m_window->Form->PlottedDay().Date));
}

void TSeasonWindowTest::menuCopiesTheNumbersAndSavesThePicture()
{
    orvelis::TSeasonWindow& seasons = OpenSeasons();
    orvelis::TSeasonView& view = seasons.View();
    seasons.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&seasons));
    view.setFocus();
    QTRY_VERIFY(view.hasFocus());
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    // The copied text starts with the caption on its own line, followed by the numbers.
    QVERIFY2(copied.startsWith(view.Labels().Caption + QLatin1Char('\n')), qPrintable(copied));
    QVERIFY(copied.contains(QStringLiteral("Склонение Солнца")));

    QTemporaryDir folder;
    auto* menu = seasons.findChild<QMenu*>(QStringLiteral("SeasonViewMenu"));
    QVERIFY(menu != nullptr);
    // The save action is taken by position: it must be the third entry of the view's menu.
    QAction* save = menu->actions().at(2);
    const struct
    {
        int Type;
        const char* Name;
    } files[] = {{1, "orbit.png"}, {2, "orbit.svg"}, {3, "orbit.pdf"}};
    for (const auto& file : files) {
        const QString path = folder.filePath(QString::fromLatin1(file.Name));
        // The dialog is replaced by a lambda that returns the path and sets the filter index.
        // Types 1, 2 and 3 are meant to give PNG, SVG and PDF, matching the file names. It
        // captures the loop's path and file by reference, which holds because trigger runs the
        // save before the iteration ends.
        seasons.ImageSaveDialog.Ask = [&](const QString&, const QString&) {
            seasons.ImageSaveDialog.FilterIndex = file.Type;
            return std::optional(path);
        };
        save->trigger();
        QVERIFY2(QFileInfo::exists(path), file.Name);
    }
    // The PNG is drawn at the view's own size.
    QCOMPARE(QImage(folder.filePath("orbit.png")).size(), view.size());
    const QByteArray svg = file_readers::Contents(folder.filePath("orbit.svg"));
    QVERIFY(svg.contains(view.Labels().Caption.toUtf8()));
    // The file keeps the drawing's lines and texts, those that the screen keeps as pixels too.
    QVERIFY(svg.contains(QStringLiteral("Орбита: вид с севера").toUtf8()));
    // The SVG must hold vector shapes and text, not a bitmap embedded as an image element.
    QVERIFY(!svg.contains("<image"));
    // The external tool pdftotext writes the PDF's text to standard output when given "-" as the
    // output name; this requires it to be installed.
    const QString text = QString::fromUtf8(file_readers::Output(
        QStringLiteral("pdftotext"), {folder.filePath("orbit.pdf"), QStringLiteral("-")}));
    QVERIFY2(text.contains(view.Labels().Caption), qPrintable(text));
    const QString info =
        QString::fromUtf8(file_readers::Output(QStringLiteral("pdfinfo"), {folder.filePath("orbit.pdf")}));
    // The caption must also appear in what pdfinfo reports for the PDF.
    QVERIFY2(info.contains(view.Labels().Caption), qPrintable(info));
}

// The view keeps what the date does not move as pixels; after each change it shows what the picture, drawn
// whole, shows, to the pixel.
void TSeasonWindowTest::viewKeepsNoStaleLayer_data()
{
    QTest::addColumn<QString>("tilt");
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("day");
    QTest::addColumn<int>("month");
    QTest::newRow("another day at the same tilt") << "23.5"
                                                  << "56.1"
                                                  << "23" << 8;
    QTest::newRow("another tilt") << "40"
                                  << "56.1"
                                  << "22" << June;
    QTest::newRow("another latitude") << "23.5"
                                      << "80"
                                      << "22" << June;
    // Month 2 is March and month 8 is September, counted from a zero-based index.
    QTest::newRow("no tilt at the equator") << "0"
                                            << "0"
                                            << "23" << 2;
}

void TSeasonWindowTest::viewKeepsNoStaleLayer()
{
    QFETCH(QString, tilt);
    QFETCH(QString, latitude);
    QFETCH(QString, day);
    QFETCH(int, month);
    orvelis::TSeasonView& view = OpenSeasons().View();
    // The grab is converted to RGB32 so that it compares equal to WholePicture's image when the
    // pixels agree. This first comparison checks the view right after opening.
    QCOMPARE(view.grab().toImage().convertToFormat(QImage::Format_RGB32), WholePicture(view));
    m_window->Type(m_window->Edit("Edit1"), tilt);
    m_window->Type(m_window->Edit("Edit2"), latitude);
    m_window->Plot(day, month);
    // The caption is polled because the view redraws after the plot's signal, not within the call.
    QTRY_VERIFY(view.Labels().Caption.endsWith(m_window->Form->PlottedDay().Date));
    QCOMPARE(view.grab().toImage().convertToFormat(QImage::Format_RGB32), WholePicture(view));
}

// QTEST_MAIN supplies main and runs every private slot as a test, calling init before and cleanup
// after each one.
QTEST_MAIN(TSeasonWindowTest)
#include "season_window_test.moc"
