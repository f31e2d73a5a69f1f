// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window worked from the keyboard: texts typed into the lists, and Return and Enter on the focused
// control.
#include "tests/app/window/window_fixture.h"

#include "app/shell/application.h"
#include "solar/messages.h"
#include "tests/support/bitmap_file.h"
#include "tests/support/core_text.h"
#include "tests/support/months.h"
#include "tests/support/series_counts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int NoMonth = -1;
// The day number the plot stores: the day of the year less the equinox's 82.
constexpr int FirstOfFebruary = 32 - 82, TwentySecondOfMay = 142 - 82, TwentySecondOfJune = 173 - 82;

// Moves the focus with Tab from the first field until the named control has it, as a user would.
void TabTo(const TWindowFixture& window, const QString& name)
{
    window.Edit("Edit1")->setFocus(Qt::TabFocusReason);
    for (int presses = 0; presses < 10; ++presses) {
        // An editable list's focus rests in its line edit.
        QWidget* control = QApplication::focusWidget();
        while (control != nullptr && control->objectName().isEmpty()) {
            control = control->parentWidget();
        }
        if (control != nullptr && control->objectName() == name) {
            return;
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QFAIL(qPrintable(name + QStringLiteral(" takes no focus from Tab")));
}

// What a key ran, told by what each command leaves: the plot fills the charts, an export writes the file the
// dialog is answered with (its size tells which chart), a message shows its first line.
QStringList CommandsRun(const TWindowFixture& window, const QString& answered)
{
    QStringList ran;
    if (window.Counts() != Empty) {
        ran << QStringLiteral("plot");
    }
    if (QFileInfo::exists(answered)) {
        ran << QStringLiteral("save %1 bytes").arg(QFileInfo(answered).size());
    }
    for (const QString& text : window.Shown) {
        ran << QStringLiteral("show ") + text.section(QStringLiteral("\n\r"), 0, 0);
    }
    return ran;
}

// Whether every pixel of the frame `width` pixels wide just inside `outer` has the colour given.
bool FrameHasColour(const QImage& image, const QRect& outer, int width, const QColor& colour)
{
    const QRect inner = outer.adjusted(width, width, -width, -width);
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (!inner.contains(x, y) && image.pixelColor(x, y) != colour) {
                return false;
            }
        }
    }
    return true;
}

void AddKeyRows(const char* control, const QStringList& ran)
{
    const QString name = QString::fromLatin1(control);
    QTest::newRow(qPrintable(name + QStringLiteral(", Return")))
        << name << int(Qt::Key_Return) << false << ran;
    QTest::newRow(qPrintable(name + QStringLiteral(", keypad Enter")))
        << name << int(Qt::Key_Enter) << true << ran;
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void typedDayIsTakenAsTyped_data();
    void typedDayIsTakenAsTyped();
    void dayPickedFromTheDropDownList();
    void typedMonthChoosesTheEntryItEquals_data();
    void typedMonthChoosesTheEntryItEquals();
    void enterRunsTheFocusedControlsCommand_data();
    void enterRunsTheFocusedControlsCommand();
    void enterInAnOpenListChoosesTheEntry_data();
    void enterInAnOpenListChoosesTheEntry();
    void heldEnterRunsOnce_data();
    void heldEnterRunsOnce();
    void focusedButtonShowsARing();
    void ringStaysOutOfTheExportedBitmaps();

private:
    void KeyColumns();
    QStringList PressKey(TWindowFixture& window);
};

void KeyboardTest::typedDayIsTakenAsTyped_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("dayNumber");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("3 February") << "3" << February << FirstOfFebruary + 2 << QStringList();
    QTest::newRow("1 February") << "1" << February << FirstOfFebruary << QStringList();
    QTest::newRow("2 February") << "2" << February << FirstOfFebruary + 1 << QStringList();
    QTest::newRow("3 January") << "3" << January << 3 - 82 << QStringList();
    QTest::newRow("30 February") << "30" << February << 0
                                 << QStringList({Text(solar::messages::DayNotInMonth)});
}

void KeyboardTest::typedDayIsTakenAsTyped()
{
    QFETCH(QString, day);
    QFETCH(int, month);
    QFETCH(int, dayNumber);
    QFETCH(QStringList, shown);
    TWindowFixture window;
    window.ChooseMonth(month);
    window.TypeDay(day);
    QCOMPARE(window.Combo("ComboBox2")->currentText(), day);
    window.Press("Button1");
    QCOMPARE(window.Combo("ComboBox2")->currentText(), day);
    QCOMPARE(window.Shown, shown);
    QCOMPARE(window.Counts(), shown.isEmpty() ? FullRun : Empty);
    if (shown.isEmpty()) {
        QCOMPARE(SolarState.D, dayNumber);
    }
}

void KeyboardTest::dayPickedFromTheDropDownList()
{
    TWindowFixture window;
    QComboBox* days = window.Combo("ComboBox2");
    days->showPopup();
    QAbstractItemView* list = days->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    const QRect third = list->visualRect(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    QCOMPARE(days->currentText(), QStringLiteral("03"));
    window.ChooseMonth(February);
    window.Press("Button1");
    QCOMPARE(window.Shown, QStringList());
    QCOMPARE(SolarState.D, FirstOfFebruary + 2);
}

void KeyboardTest::typedMonthChoosesTheEntryItEquals_data()
{
    QTest::addColumn<int>("picked");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("dayNumber");
    const QStringList refused{Text(solar::messages::MonthNotChosen)};
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("the picked month typed again") << May << "май" << TwentySecondOfMay << QStringList();
    QTest::newRow("with blanks and a capital") << May << " Май " << TwentySecondOfMay << QStringList();
    QTest::newRow("in capitals") << May << "МАЙ" << TwentySecondOfMay << QStringList();
    QTest::newRow("another month") << May << "июнь" << TwentySecondOfJune << QStringList();
    QTest::newRow("typed, none picked before") << NoMonth << "май" << TwentySecondOfMay << QStringList();
    QTest::newRow("no entry's text") << May << "zzz" << 0 << refused;
    QTest::newRow("a blank inside") << May << "ма й" << 0 << refused;
    QTest::newRow("emptied") << May << "" << 0 << refused;
}

void KeyboardTest::typedMonthChoosesTheEntryItEquals()
{
    QFETCH(int, picked);
    QFETCH(QString, typed);
    QFETCH(int, dayNumber);
    QFETCH(QStringList, shown);
    TWindowFixture window;
    window.TypeDay(QStringLiteral("22"));
    if (picked != NoMonth) {
        window.ChooseMonth(picked);
        window.Press("Button1");
        QCOMPARE(window.Shown, QStringList());
        SolarState = {};
    }
    window.Type(window.Combo("ComboBox1")->lineEdit(), typed);
    window.Press("Button1");
    QCOMPARE(window.Shown, shown);
    QCOMPARE(SolarState.D, dayNumber);
}

void KeyboardTest::KeyColumns()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QStringList>("ran");
}

// Presses the row's key on the row's control, reached with Tab, with inputs the plot accepts and a file name
// ready for the save dialog; returns the commands it ran.
QStringList KeyboardTest::PressKey(TWindowFixture& window)
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(bool, keypad);
    window.TypeDay(QStringLiteral("22"));
    window.ChooseMonth(June);
    const QTemporaryDir folder;
    const QString answer = folder.filePath(QStringLiteral("chart"));
    window.Form->SaveDialog1.Ask = [answer](const QString&, const QString&) { return answer; };
    TabTo(window, control);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    return CommandsRun(window, answer);
}

// A focused button is pressed; the fields and the closed lists plot, as "ГРАФИКИ !" would; the charts take
// the keys for nothing.
void KeyboardTest::enterRunsTheFocusedControlsCommand_data()
{
    KeyColumns();
    AddKeyRows("Button1", {QStringLiteral("plot")});
    AddKeyRows("Button2", {QStringLiteral("save %1 bytes").arg(54 + 4 * 529 * 209)});
    AddKeyRows("Button3", {QStringLiteral("save %1 bytes").arg(54 + 4 * 529 * 305)});
    AddKeyRows("Button4", {QStringLiteral("show Автор Orvelis")});
    QTest::newRow("Button1, Space, as before")
        << "Button1" << int(Qt::Key_Space) << false << QStringList({QStringLiteral("plot")});
    for (const char* field : {"Edit1", "Edit2", "ComboBox1", "ComboBox2"}) {
        AddKeyRows(field, {QStringLiteral("plot")});
    }
    for (const char* chart : {"Chart1", "Chart2"}) {
        AddKeyRows(chart, {});
    }
}

void KeyboardTest::enterRunsTheFocusedControlsCommand()
{
    QFETCH(QStringList, ran);
    TWindowFixture window;
    QCOMPARE(PressKey(window), ran);
    QCOMPARE(window.Errors, QStringList());
}

void KeyboardTest::enterInAnOpenListChoosesTheEntry_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("chosen"); // the third entry
    QTest::newRow("months") << "ComboBox1"
                            << "март";
    QTest::newRow("days") << "ComboBox2"
                          << "03";
}

void KeyboardTest::enterInAnOpenListChoosesTheEntry()
{
    QFETCH(QString, list);
    QFETCH(QString, chosen);
    TWindowFixture window;
    window.TypeDay(QStringLiteral("22"));
    window.ChooseMonth(June);
    TabTo(window, list);
    auto* combo = window.Combo(qPrintable(list));
    // The keys go where a keyboard's go: to the window that has the focus, the popup's while it is open.
    const auto press = [](Qt::Key key) { QTest::keyClick(QGuiApplication::focusWindow(), key); };
    press(Qt::Key_F4);
    QTRY_VERIFY(combo->view()->isVisible());
    press(Qt::Key_Home);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    QTRY_VERIFY(!combo->view()->isVisible());
    QCOMPARE(combo->currentText(), chosen);
    QCOMPARE(window.Counts(), Empty);
    QCOMPARE(window.Shown, QStringList());
    // With the popup closed, the same key plots the date as it now reads.
    press(Qt::Key_Return);
    QCOMPARE(window.Shown, QStringList());
    QCOMPARE(window.Counts(), FullRun);
    QCOMPARE(SolarState.D + 82,
             list == QStringLiteral("ComboBox1") ? 31 + 28 + 22 : 31 + 28 + 31 + 30 + 31 + 3);
}

void KeyboardTest::heldEnterRunsOnce_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("a button") << "Button1";
    QTest::newRow("a field") << "Edit2";
}

void KeyboardTest::heldEnterRunsOnce()
{
    QFETCH(QString, control);
    TWindowFixture window;
    TabTo(window, control);
    QWidget* focused = QApplication::focusWidget();
    for (const bool repeated : {false, true, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), repeated);
        QApplication::sendEvent(focused, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(focused, &release);
    QCOMPARE(window.Shown,
             QStringList({Text(solar::messages::DayFormat), Text(solar::messages::MonthNotChosen)}));
}

// Black, two pixels wide, one pixel off the button's edge, so that the aqua form shows between; gone when
// the focus goes elsewhere.
void KeyboardTest::focusedButtonShowsARing()
{
    TWindowFixture window;
    const QColor aqua(0x00, 0xFF, 0xFF);
    for (const char* name : {"Button1", "Button2", "Button3", "Button4"}) {
        TabTo(window, QString::fromLatin1(name));
        const QRect button = window.Button(name)->geometry();
        const QImage shown = window.Form->grab().toImage();
        QVERIFY2(FrameHasColour(shown, button.adjusted(-3, -3, 3, 3), 2, Qt::black), name);
        QVERIFY2(FrameHasColour(shown, button.adjusted(-1, -1, 1, 1), 1, aqua), name);
    }
    TabTo(window, QStringLiteral("Chart1"));
    const QImage shown = window.Form->grab().toImage();
    for (const char* name : {"Button1", "Button2", "Button3", "Button4"}) {
        QVERIFY2(FrameHasColour(shown, window.Button(name)->geometry().adjusted(-3, -3, 3, 3), 3, aqua),
                 name);
    }
}

// A chart saved while a button shows its ring is the same file, byte for byte, as one saved without it.
void KeyboardTest::ringStaysOutOfTheExportedBitmaps()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    const QTemporaryDir folder;
    for (const char* button : {"Button2", "Button3"}) {
        const QString withRing = folder.filePath(QStringLiteral("with ring %1.bmp").arg(button));
        const QString without = folder.filePath(QStringLiteral("without %1.bmp").arg(button));
        window.Form->SaveDialog1.Ask = [&](const QString&, const QString&) { return withRing; };
        TabTo(window, QString::fromLatin1(button));
        QVERIFY(window.Form->findChild<QWidget*>(QStringLiteral("FocusRing"))->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        window.Form->SaveDialog1.Ask = [&](const QString&, const QString&) { return without; };
        window.Chart("Chart1")->setFocus();
        QVERIFY(!window.Form->findChild<QWidget*>(QStringLiteral("FocusRing"))->isVisible());
        QTest::mouseClick(window.Button(button), Qt::LeftButton);
        window.Form->setFocus();
        const QByteArray saved = bitmap_file::ReadFile(withRing);
        QVERIFY(!saved.isEmpty());
        QCOMPARE(saved, bitmap_file::ReadFile(without));
    }
    QCOMPARE(window.Errors, QStringList());
}

int main(int argc, char** argv)
{
    orvelis::TApplication application(argc, argv);
    KeyboardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "keyboard_test.moc"
