// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Walking the date, the tilt and the latitude by keys and the wheel, each step plotted as the button plots.
#include "tests/app/window/window_fixture.h"

#include "app/locale/regional_format.h"
#include "app/window/step_keys.h"
#include "solar/calendar.h"
#include "solar/solar_path.h"
#include "tests/support/months.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWheelEvent>

namespace {

// The window's texts in the regional format the test runs in.
QString Regional(const char* text)
{
    // Every dot becomes the system's separator, so "23.5" becomes "23,5" where that separator is a
    // comma, matching what the window writes.
    return QString::fromUtf8(text).replace(QLatin1Char('.'),
                                           orvelis::TRegionalFormat::FromSystem().SeparatorText());
}

// The altitudes the core gives for a date at the state's tilt and latitude, as the charts must show them.
QList<double> CoreAltitudes(int day, int month)
{
    // DayNumber gives no value for a date that does not exist, and value_or(0) then lets the
    // sampling run on day 0.
    const auto number = solar::DayNumber(day, month);
    QList<double> altitudes;
    // Tilt and latitude are read from SolarState, so the result matches the charts only after a
    // plot has stored them.
    for (const solar::TPathSample& sample :
         solar::SampleDay(solar::PrepareDay({SolarState.Tilt, SolarState.Latitude, number.value_or(0)}))
             .Samples) {
        // A missing altitude counts as 0.
        altitudes << sample.Altitude.value_or(0);
    }
    return altitudes;
}

QList<double> ShownAltitudes(const TWindowFixture& window)
{
    QList<double> altitudes;
    // Series1 is read back point by point as the altitude curve the charts show.
    for (int i = 0; i < window.Form->Series1->Count(); ++i) {
        altitudes << window.Form->Series1->Y(i);
    }
    return altitudes;
}

// Counts the paint events of a widget.
class TPaintCount : public QObject
{
public:
    // The filter sees every event of the widget, and destroying this object removes the filter
    // again.
    explicit TPaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        Count += event->type() == QEvent::Paint ? 1 : 0;
        // Returning false lets the paint go on to the widget.
        return false;
    }
};

} // namespace

class StepKeysTest : public QObject
{
    Q_OBJECT

private slots:
    // No plot is made here, because each test sets its own texts and date first.
    void init();
    void cleanup() { m_window.reset(); }
    void dateKeysStepWhereverTheFocusIs_data();
    void dateKeysStepWhereverTheFocusIs();
    void arrowsStepAFieldWithinItsRange_data();
    void arrowsStepAFieldWithinItsRange();
    void wheelOverAFieldStepsItByNotches();
    void whatDoesNotReadIsLeftToThePlotsMessages_data();
    void whatDoesNotReadIsLeftToThePlotsMessages();
    void anOpenListKeepsItsKeys();
    void heldKeyFoldsThePlotsThatWait();
    void heldKeyWithTimeToDrawPlotsEveryStep();

private:
    // Gives `name` the focus and presses the key there, as a user's key reaches the focused widget.
    void PressIn(const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    QString Date() const
    {
        // Gives, for example, "22 июнь": the day list's text, a space, then the month list's text.
        return m_window->Combo("ComboBox2")->currentText() + u' ' +
               m_window->Combo("ComboBox1")->currentText();
    }
    // A plot message for every run: at tilt 0 and latitude 0 each run shows the azimuth message once.
    void PlotEveryRunWithAMessage(const QString& day, int month);
    void PostKey(QEvent::Type type, bool repeat) const;

    std::unique_ptr<TWindowFixture> m_window;
};

void StepKeysTest::init()
{
    m_window = std::make_unique<TWindowFixture>();
}

void StepKeysTest::PressIn(const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    auto* widget = m_window->Form->findChild<QWidget*>(QString::fromLatin1(name));
    widget->setFocus();
    // The focus is waited for rather than assumed before the key is sent.
    QTRY_VERIFY(widget->hasFocus());
    // The key goes to the focus widget rather than to the named widget, because an editable list
    // keeps its focus in its line edit.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void StepKeysTest::dateKeysStepWhereverTheFocusIs_data()
{
    QTest::addColumn<QByteArray>("focus");
    QTest::addColumn<QString>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<int>("wantDay");
    QTest::addColumn<int>("wantMonth");
    // PageDown and PageUp step the day, and with Ctrl they step the month.
    const QKeyCombination next(Qt::Key_PageDown), back(Qt::Key_PageUp);
    const QKeyCombination nextMonth(Qt::ControlModifier, Qt::Key_PageDown);
    const QKeyCombination lastMonth(Qt::ControlModifier, Qt::Key_PageUp);
    // The rows cover the turn of the year both ways, the end of February, a day cut down to a
    // shorter month (31 March to 28 February, 31 May to 30 June), the turn from December, and a
    // typed day with a leading blank.
    QTest::newRow("31 December, next day from the tilt field: 1 January")
        << QByteArray("Edit1") << "31" << December << next << 1 << January;
    QTest::newRow("1 January, day back on the azimuth chart: 31 December")
        << QByteArray("Chart2") << "01" << January << back << 31 << December;
    QTest::newRow("28 February, next day in the day list: 1 March")
        << QByteArray("ComboBox2") << "28" << February << next << 1 << March;
    QTest::newRow("31 March, month back in the month list: 28 February")
        << QByteArray("ComboBox1") << "31" << March << lastMonth << 28 << February;
    QTest::newRow("31 May, next month on the plot button: 30 June")
        << QByteArray("Button1") << "31" << May << nextMonth << 30 << June;
    QTest::newRow("15 December, next month: 15 January")
        << QByteArray("Edit2") << "15" << December << nextMonth << 15 << January;
    QTest::newRow("typed day 5, next day: 6") << QByteArray("Chart1") << " 5" << July << next << 6 << July;
}

void StepKeysTest::dateKeysStepWhereverTheFocusIs()
{
    QFETCH(QByteArray, focus);
    QFETCH(QString, day);
    QFETCH(int, month);
    QFETCH(QKeyCombination, keys);
    QFETCH(int, wantDay);
    QFETCH(int, wantMonth);
    m_window->Plot(day, month);
    PressIn(focus.constData(), keys.key(), keys.keyboardModifiers());
    // The day list shows two digits, so 6 becomes "06".
    QCOMPARE(m_window->Combo("ComboBox2")->currentText(),
             QStringLiteral("%1").arg(wantDay, 2, 10, QChar(u'0')));
    // Months count from 0, as ChooseMonth uses them, so the index compares directly with the month
    // constant.
    QCOMPARE(m_window->Combo("ComboBox1")->currentIndex(), wantMonth);
    // The plot has run for the new date, with no message.
    QCOMPARE(m_window->Shown, QStringList());
    // The state keeps the day number less 82: 1 January, day 1, is stored as -81.
    QCOMPARE(SolarState.D + 82, *solar::DayNumber(wantDay, wantMonth));
    // The plotted altitudes must be the core's for the new date, not just the lists' texts.
    QCOMPARE(ShownAltitudes(*m_window), CoreAltitudes(wantDay, wantMonth));
}

void StepKeysTest::arrowsStepAFieldWithinItsRange_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<QString>("want");
    // Plain arrows move the tilt by 0.5 and the latitude by 1, and with Shift they move them by 5
    // and by 10.
    const QKeyCombination up(Qt::Key_Up), down(Qt::Key_Down);
    const QKeyCombination bigUp(Qt::ShiftModifier, Qt::Key_Up), bigDown(Qt::ShiftModifier, Qt::Key_Down);
    QTest::newRow("tilt 23.5 up") << QByteArray("Edit1") << Regional("23.5") << up << "24";
    QTest::newRow("tilt 23.5 down") << QByteArray("Edit1") << Regional("23.5") << down << "23";
    QTest::newRow("tilt 23.5 Shift+down")
        << QByteArray("Edit1") << Regional("23.5") << bigDown << Regional("18.5");
    // The tilt stays within 0 to 40 and the latitude within 0 to 90: 37 plus 5 stops at 40, 0.25
    // less 1 stops at 0, and an out-of-range 45 steps down to 40 rather than to 44.5.
    QTest::newRow("tilt 40 up stays 40") << QByteArray("Edit1") << "40" << up << "40";
    QTest::newRow("tilt 37 Shift+up stops at 40") << QByteArray("Edit1") << "37" << bigUp << "40";
    QTest::newRow("tilt 0 down stays 0") << QByteArray("Edit1") << "0" << down << "0";
    QTest::newRow("tilt 45 down comes within range") << QByteArray("Edit1") << "45" << down << "40";
    QTest::newRow("latitude 56.1 up") << QByteArray("Edit2") << Regional("56.1") << up << Regional("57.1");
    QTest::newRow("latitude 56.1 Shift+down")
        << QByteArray("Edit2") << Regional("56.1") << bigDown << Regional("46.1");
    QTest::newRow("latitude 85 Shift+up stops at 90") << QByteArray("Edit2") << "85" << bigUp << "90";
    QTest::newRow("latitude 0.25 down stops at 0") << QByteArray("Edit2") << Regional("0.25") << down << "0";
}

void StepKeysTest::arrowsStepAFieldWithinItsRange()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    QFETCH(QKeyCombination, keys);
    QFETCH(QString, want);
    m_window->Type(m_window->Edit(field.constData()), text);
    m_window->Plot(QStringLiteral("22"), June);
    // The plot's messages are cleared so that only those from the key's plot are compared.
    m_window->Shown.clear();
    PressIn(field.constData(), keys.key(), keys.keyboardModifiers());
    QCOMPARE(m_window->Edit(field.constData())->text(), want);
    // The plot has run on the new text.
    QCOMPARE(m_window->Shown, QStringList());
    // The state keeps the angles in radians as long double, turned into degrees here for the
    // comparison.
    const long double stored = field == "Edit1" ? SolarState.Tilt : SolarState.Latitude;
    QCOMPARE(static_cast<double>(stored * 180 / solar::PiApprox),
             QString(want).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
    QCOMPARE(ShownAltitudes(*m_window), CoreAltitudes(22, June));
}

void StepKeysTest::wheelOverAFieldStepsItByNotches()
{
    m_window->Plot(QStringLiteral("22"), June);
    QLineEdit* tilt = m_window->Edit("Edit1");
    // An angleDelta of 120 is one wheel notch, and the event is sent directly rather than queued.
    const auto turn = [tilt](int angle, Qt::KeyboardModifiers modifiers) {
        QWheelEvent wheel(QPointF(5, 5), tilt->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, angle),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(tilt, &wheel);
    };
    turn(120, Qt::NoModifier);
    // One notch up adds 0.5, so 23.5 becomes 24.
    QCOMPARE(tilt->text(), QStringLiteral("24"));
    // Half notches add up to one step.
    turn(60, Qt::NoModifier);
    // After the first 60, the text has not moved yet.
    QCOMPARE(tilt->text(), QStringLiteral("24"));
    turn(60, Qt::NoModifier);
    QCOMPARE(tilt->text(), Regional("24.5"));
    // Two notches down with Shift at 5 each: 24.5 less 10 gives 14.5.
    turn(-240, Qt::ShiftModifier);
    QCOMPARE(tilt->text(), Regional("14.5"));
    // The turn's plot runs once the events waiting have been handled.
    QTRY_COMPARE(static_cast<double>(SolarState.Tilt * 180 / solar::PiApprox), 14.5);
    // No message appears, so the turn's plot ran without complaint.
    QCOMPARE(m_window->Shown, QStringList());
}

void StepKeysTest::whatDoesNotReadIsLeftToThePlotsMessages_data()
{
    QTest::addColumn<QString>("tilt");
    QTest::addColumn<QString>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<QByteArray>("focus");
    QTest::addColumn<QKeyCombination>("keys");
    // The rows are a tilt that is not a number, 31 February, an empty day, and day 45.
    QTest::newRow("tilt that does not read, up")
        << "2x"
        << "22" << June << QByteArray("Edit1") << QKeyCombination(Qt::Key_Up);
    QTest::newRow("31 February, next day")
        << Regional("23.5") << "31" << February << QByteArray("Edit1") << QKeyCombination(Qt::Key_PageDown);
    QTest::newRow("no day, next month") << Regional("23.5") << "" << June << QByteArray("Chart2")
                                        << QKeyCombination(Qt::ControlModifier, Qt::Key_PageDown);
    QTest::newRow("day 45 of January, day back")
        << Regional("23.5") << "45" << January << QByteArray("ComboBox2") << QKeyCombination(Qt::Key_PageUp);
}

void StepKeysTest::whatDoesNotReadIsLeftToThePlotsMessages()
{
    QFETCH(QString, tilt);
    QFETCH(QString, day);
    QFETCH(int, month);
    QFETCH(QByteArray, focus);
    QFETCH(QKeyCombination, keys);
    m_window->Type(m_window->Edit("Edit1"), tilt);
    m_window->TypeDay(day);
    m_window->ChooseMonth(month);
    // The button's run is the reference: its messages, errors, counts and date are kept before the
    // key is pressed.
    m_window->Press("Button1");
    const QStringList shown = m_window->Shown;
    const QStringList errors = m_window->Errors;
    const QList<int> counts = m_window->Counts();
    const QString date = Date();
    m_window->Shown.clear();
    m_window->Errors.clear();
    PressIn(focus.constData(), keys.key(), keys.keyboardModifiers());
    // The key stepped neither the tilt nor the date, because what it would step does not read.
    QCOMPARE(m_window->Edit("Edit1")->text(), tilt);
    QCOMPARE(Date(), date);
    // Exactly what the button gave.
    QCOMPARE(m_window->Shown, shown);
    QCOMPARE(m_window->Errors, errors);
    QCOMPARE(m_window->Counts(), counts);
}

void StepKeysTest::anOpenListKeepsItsKeys()
{
    m_window->Plot(QStringLiteral("22"), June);
    QComboBox* days = m_window->Combo("ComboBox2");
    // With the list open, PageDown goes to the list's view, and Escape then closes the list
    // without a choice.
    days->showPopup();
    QTRY_VERIFY(days->view()->isVisible());
    QTest::keyClick(days->view(), Qt::Key_PageDown);
    QTest::keyClick(days->view(), Qt::Key_Escape);
    QTRY_VERIFY(!days->view()->isVisible());
    // Neither the date nor the stored day moved, so the open list kept the key from stepping the
    // date.
    QCOMPARE(Date(), QStringLiteral("22 июнь"));
    QCOMPARE(SolarState.D + 82, *solar::DayNumber(22, June));
}

void StepKeysTest::PlotEveryRunWithAMessage(const QString& day, int month)
{
    // Tilt 0 and latitude 0 make each run show exactly one message, so the number of messages
    // counts the plots.
    m_window->Type(m_window->Edit("Edit1"), QStringLiteral("0"));
    m_window->Type(m_window->Edit("Edit2"), QStringLiteral("0"));
    m_window->Plot(day, month);
    QCOMPARE(m_window->Shown.size(), 1);
    m_window->Shown.clear();
    m_window->Edit("Edit1")->setFocus();
    // The posted keys go to the focus widget, so the tilt field must hold the focus first.
    QTRY_VERIFY(m_window->Edit("Edit1")->hasFocus());
}

// Posted, the key waits in the event queue as the window system's events wait while the window is busy.
void StepKeysTest::PostKey(QEvent::Type type, bool repeat) const
{
    // The queue takes ownership of the posted event, and PageDown steps one day forward.
    QCoreApplication::postEvent(QApplication::focusWidget(),
                                new QKeyEvent(type, Qt::Key_PageDown, Qt::NoModifier, QString(), repeat));
}

void StepKeysTest::heldKeyFoldsThePlotsThatWait()
{
    PlotEveryRunWithAMessage(QStringLiteral("22"), June);
    // The first press, then 99 repeats that came while the window was busy, then the release.
    PostKey(QEvent::KeyPress, false);
    // The 99 repeats after the first press make 100 steps in all.
    for (int repeat = 1; repeat < 100; ++repeat) {
        PostKey(QEvent::KeyPress, true);
    }
    PostKey(QEvent::KeyRelease, false);
    auto* steps = m_window->Form->findChild<orvelis::TStepKeys*>();
    // Two messages mean one plot for the first press and one plot for all the repeats that were
    // waiting.
    QTRY_VERIFY(m_window->Shown.size() == 2 && !steps->PlotWaiting());
    // 22 June and 100 days: 30 September, plotted last; the press plotted once, the repeats once together.
    QCOMPARE(Date(), QStringLiteral("30 сентябрь"));
    QCOMPARE(SolarState.D + 82, *solar::DayNumber(30, September));
    QCOMPARE(ShownAltitudes(*m_window), CoreAltitudes(30, September));
    // Working off any leftover events must not run a third plot.
    QCoreApplication::processEvents();
    QCOMPARE(m_window->Shown.size(), 2);
}

void StepKeysTest::heldKeyWithTimeToDrawPlotsEveryStep()
{
    PlotEveryRunWithAMessage(QStringLiteral("22"), June);
    // Counts the altitude chart's paints, so that each step can be seen drawn.
    TPaintCount paints(*m_window->Chart("Chart1")->viewport());
    for (int repeat = 1; repeat <= 10; ++repeat) {
        const int painted = paints.Count;
        // Each repeat is posted only after the previous one has been plotted and painted, which
        // leaves time to draw.
        PostKey(QEvent::KeyPress, true);
        // Each repeat is plotted, and the charts show it, before the next comes.
        QTRY_COMPARE(m_window->Shown.size(), repeat);
        QTRY_VERIFY(paints.Count > painted);
        // Day 22 + repeat wraps past 30 into July, so repeat 9 gives 31, which is 1 July.
        QCOMPARE(ShownAltitudes(*m_window), CoreAltitudes(22 + repeat > 30 ? 22 + repeat - 30 : 22 + repeat,
                                                          22 + repeat > 30 ? July : June));
    }
}

QTEST_MAIN(StepKeysTest)
#include "step_keys_test.moc"
