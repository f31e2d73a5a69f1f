// The window worked from the keyboard: texts typed into the lists.
#include "tests/app/window/window_fixture.h"

#include "app/application.h"
#include "solar/messages.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

namespace {

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr int NoMonth = -1, January = 0, February = 1, May = 4, June = 5;
// The day number the plot stores: the day of the year less the equinox's 82.
constexpr int FirstOfFebruary = 32 - 82, TwentySecondOfMay = 142 - 82, TwentySecondOfJune = 173 - 82;
const QList<int> FullRun{121, 121, 61, 60};
const QList<int> Empty{0, 0, 0, 0};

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

int main(int argc, char** argv)
{
    orvelis::TApplication application(argc, argv);
    KeyboardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "keyboard_test.moc"
