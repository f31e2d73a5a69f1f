// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as assistive technology reads it through Qt: names, roles, descriptions and labels, the charts'
// reading as the keys step and its announcement, the tab order, and the focus given back after a message, a
// save dialog or the help.
#include "tests/app/window/window_fixture.h"

#include "app/seasons/season_entry.h"
#include "app/seasons/season_view.h"
#include "app/seasons/season_window.h"
#include "app/shell/application.h"
#include "tests/support/months.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

namespace {

struct TAnnounced
{
    QAccessible::Event Type;
    QObject* Object;
    // Of a focus event: what took the focus, and its name then, as a screen reader speaks it.
    QAccessible::Id Focused = 0;
    QString FocusedName;
};

// What the window announced, as the platform's bridge would have passed it on.
QList<TAnnounced>& Announced()
{
    static QList<TAnnounced> announced;
    return announced;
}

void Capture(QAccessibleEvent* event)
{
    TAnnounced announced{event->type(), event->object(), 0, {}};
    if (event->type() == QAccessible::Focus) {
        QAccessibleInterface* focused = event->accessibleInterface();
        announced.Focused = QAccessible::uniqueId(focused);
        announced.FocusedName = focused->text(QAccessible::Name);
    }
    Announced().append(announced);
}

QList<TAnnounced> FocusEvents()
{
    QList<TAnnounced> focus;
    std::copy_if(Announced().begin(), Announced().end(), std::back_inserter(focus),
                 [](const TAnnounced& each) { return each.Type == QAccessible::Focus; });
    return focus;
}

qsizetype CountOf(QAccessible::Event type, QObject* object)
{
    return std::count_if(Announced().begin(), Announced().end(), [type, object](const TAnnounced& each) {
        return each.Type == type && each.Object == object;
    });
}

QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QList<QObject*> LabelsOf(QObject* object)
{
    QList<QObject*> labels;
    for (const auto& [label, relation] : Accessible(object)->relations(QAccessible::Label)) {
        labels << label->object();
    }
    return labels;
}

bool SameMoment(const QVariant& value, const QVariant& hours)
{
    if (!hours.isValid()) {
        return !value.isValid();
    }
    return value.isValid() && std::abs(value.toDouble() - hours.toDouble()) < 1e-9;
}

// Sends a key to whichever window other than the form becomes active, as a user closes a message or a dialog;
// a modal one runs its own loop, where this still runs. Counts the windows it closed.
class TWindowCloser : public QObject
{
public:
    TWindowCloser(QWidget& form, Qt::Key key) : QObject(&form)
    {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, &form, key] {
            QWidget* active = QApplication::activeWindow();
            if (active != nullptr && active != &form && active->isVisible()) {
                ++Closed;
                QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : active,
                                key);
            }
        });
        timer->start(10);
    }

    int Closed = 0;
};

// The named control that has the focus: an editable list's rests in its line edit.
QString FocusedControl()
{
    QWidget* control = QApplication::focusWidget();
    while (control != nullptr && control->objectName().isEmpty()) {
        control = control->parentWidget();
    }
    return control != nullptr ? control->objectName() : QString();
}

} // namespace

class AccessTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { Announced().clear(); }
    void controlsAreNamedAndDescribed_data();
    void controlsAreNamedAndDescribed();
    void labelsAreReadWithTheirControls();
    void listsKeepTheirNamesOnceTheyHoldAValue();
    void aClosedListClaimsNoFocusedEntry();
    void aFieldIsReadToItsLastCharacter_data();
    void aFieldIsReadToItsLastCharacter();
    void aFieldEditedByTheClientChangesAsTyped_data();
    void aFieldEditedByTheClientChangesAsTyped();
    void chartsDescribeThePlottedDay_data();
    void chartsDescribeThePlottedDay();
    void readoutKeysSetTheChartsValueAndAnnounceIt();
    void aReadingIsAnnouncedOnceHoweverThePointerMoves();
    void tabVisitsTheControlsInTheFormsOrder();
    void aChartsMenuIsAnnouncedAsItOpensByTheKeys();
    void focusReturnsWhenAWindowCloses_data();
    void focusReturnsWhenAWindowCloses();
    void aWindowClosedAfterTheUserLeftItKeepsTheFocusWhereItIs();
    void theHelpIsReadLineByLineWithTheKeys();
    void theHelpsHeadingsAreReachedByH();
    void theOrbitsReadingsAreToldByPartsThatKeepTheirWords();

private:
    orvelis::TMessageOperations m_realMessages = orvelis::MessageOperations();
};

// Qt tells the platform nothing until a screen reader has asked for it: the test turns it on as that first
// question would, and takes every announcement instead of the platform's bridge.
void AccessTest::initTestCase()
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QAccessible::installUpdateHandler(Capture);
    QVERIFY(QAccessible::isActive());
}

void AccessTest::controlsAreNamedAndDescribed_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const auto row = [](const char* control, QAccessible::Role role, const char* name,
                        const char* description) {
        QTest::newRow(control) << control << int(role) << QString::fromUtf8(name)
                               << QString::fromUtf8(description);
    };
    row("Form1", QAccessible::Window, "Orvelis",
        "Путь Солнца по небу за один день: высота и азимут. F1 открывает справку.");
    row("Edit1", QAccessible::EditableText, "Наклонение оси", "Наклонение оси, от 0 до 40 градусов");
    row("Edit2", QAccessible::EditableText, "Широта места", "Широта места, от 0 до 90 градусов");
    row("ComboBox1", QAccessible::ComboBox, "Месяц",
        "Месяц, от января до декабря: выберите из списка или введите");
    row("ComboBox2", QAccessible::ComboBox, "Число месяца",
        "Число месяца, от 01 до 31: выберите из списка или введите");
    // The caption's trailing space is not spoken as a pause before the list it labels.
    row("Label6", QAccessible::StaticText, "Число и месяц", "");
    row("Button1", QAccessible::Button, "ГРАФИКИ !",
        "Строит графики высоты и азимута Солнца за выбранный день");
    row("Button2", QAccessible::Button, "Сохранить график",
        "Сохраняет верхний график, высоту Солнца над горизонтом, в файл BMP");
    row("Button3", QAccessible::Button, "Сохранить график",
        "Сохраняет нижний график, азимут Солнца, в файл BMP");
    row("Button4", QAccessible::Button, "ВЫЙТИ",
        "Очищает графики, показывает сведения об авторе и завершает программу");
    row("Chart1", QAccessible::Chart, "График высоты Солнца над горизонтом",
        "Высота Солнца над горизонтом в градусах и линия горизонта по солнечному времени, от 0 до 24 часов. "
        "Графики ещё не построены: введите значения и нажмите «ГРАФИКИ !».");
    row("Chart2", QAccessible::Chart, "График азимута Солнца",
        "Азимут Солнца в градусах, от севера через восток, по солнечному времени, от 0 до 24 часов. "
        "Графики ещё не построены: введите значения и нажмите «ГРАФИКИ !».");
}

void AccessTest::controlsAreNamedAndDescribed()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    TWindowFixture window;
    QWidget* widget =
        control == QStringLiteral("Form1") ? window.Form.get() : window.Find<QWidget>(qPrintable(control));
    QList<QWidget*> told{widget};
    // A list's focus rests in its line edit, which a screen reader then reads.
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        told << list->lineEdit();
    }
    for (QWidget* each : told) {
        QAccessibleInterface* accessible = Accessible(each);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->text(QAccessible::Description), description);
    }
    QCOMPARE(int(Accessible(widget)->role()), role);
}

void AccessTest::labelsAreReadWithTheirControls()
{
    TWindowFixture window;
    QCOMPARE(LabelsOf(window.Edit("Edit1")), QList<QObject*>({window.Find<QLabel>("Label1")}));
    QCOMPARE(LabelsOf(window.Edit("Edit2")), QList<QObject*>({window.Find<QLabel>("Label4")}));
    QCOMPARE(LabelsOf(window.Combo("ComboBox2")), QList<QObject*>({window.Find<QLabel>("Label6")}));
    window.Plot(QStringLiteral("22"), June);
    for (const char* chart : {"Chart1", "Chart2"}) {
        // A label would be spoken in place of the chart's name, which says which chart it is.
        QCOMPARE(LabelsOf(window.Chart(chart)), QList<QObject*>());
        // Its viewport and overlay are drawing, not controls: a chart has no child until a readout is shown.
        QCOMPARE(Accessible(window.Chart(chart))->childCount(), 0);
    }
}

// Qt on Linux names a list by its text; a screen reader would then announce the month list as "июнь".
void AccessTest::listsKeepTheirNamesOnceTheyHoldAValue()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    for (const auto& [list, name, value] :
         {std::tuple{"ComboBox1", "Месяц", "июнь"}, std::tuple{"ComboBox2", "Число месяца", "22"}}) {
        QAccessibleInterface* accessible = Accessible(window.Combo(list));
        QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(name));
        QCOMPARE(accessible->text(QAccessible::Value), QString::fromUtf8(value));
        QCOMPARE(accessible->childCount(), 2);
        QCOMPARE(accessible->child(1)->object(), window.Combo(list)->lineEdit());
        QCOMPARE(accessible->child(0)->childCount(), window.Combo(list)->count());
    }
}

// The entry chosen from an open list is the one that has the focus; once the list is closed and the focus has
// gone on, no entry of it claims the focus beside the control that has it.
void AccessTest::aClosedListClaimsNoFocusedEntry()
{
    TWindowFixture window;
    QComboBox* months = window.Combo("ComboBox1");
    months->setFocus(Qt::TabFocusReason);
    months->showPopup();
    QTRY_VERIFY(months->view()->isVisible());
    while (months->view()->currentIndex().row() < June) {
        QTest::keyClick(months->view(), Qt::Key_Down);
    }
    QAccessibleInterface* entries = Accessible(months)->child(0);
    const auto focusedEntries = [entries] {
        int focused = 0;
        for (int index = 0; index < entries->childCount(); ++index) {
            focused += entries->child(index)->state().focused ? 1 : 0;
        }
        return focused;
    };
    QCOMPARE(focusedEntries(), 1);
    QTest::keyClick(months->view(), Qt::Key_Return);
    QTRY_VERIFY(!months->view()->isVisible());
    QCOMPARE(months->currentText(), QStringLiteral("июнь"));
    window.Chart("Chart1")->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(focusedEntries(), 0);
    // Opened again, the list shows its month as the current entry.
    months->showPopup();
    QTRY_VERIFY(months->view()->isVisible());
    QCOMPARE(months->view()->currentIndex().row(), June);
    months->hidePopup();
}

void AccessTest::aFieldIsReadToItsLastCharacter_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::newRow("the tilt") << "Edit1"
                              << "23.5";
    QTest::newRow("the latitude, a comma for the separator") << "Edit2"
                                                             << "56,1";
    QTest::newRow("the typing field of the day list") << "ComboBox2"
                                                      << "22";
}

// Orca 43 reads a field's line as far as the last of its runs of text attributes reaches, from the first
// character on: an empty run at each offset made "23.5" heard as "23.".
void AccessTest::aFieldIsReadToItsLastCharacter()
{
    QFETCH(QString, control);
    QFETCH(QString, typed);
    TWindowFixture window;
    QWidget* field = window.Find<QWidget>(qPrintable(control));
    if (auto* list = qobject_cast<QComboBox*>(field)) {
        field = list->lineEdit();
    }
    window.Type(field, typed);
    QAccessibleTextInterface* text = Accessible(field)->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), typed.size());
    int reach = 0;
    for (int offset = 0; offset < text->characterCount(); offset = std::max(offset + 1, reach)) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        QVERIFY(start <= offset);
        reach = std::max(reach, end);
    }
    QCOMPARE(text->text(0, reach), typed);
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end), typed);
    QCOMPARE(Accessible(field)->text(QAccessible::Value), typed);
}

void AccessTest::aFieldEditedByTheClientChangesAsTyped_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("result");
    QTest::newRow("the last digit deleted") << 3 << 4 << QString() << "23.";
    QTest::newRow("nothing deleted") << 2 << 2 << QString() << "23.5";
    QTest::newRow("a digit inserted") << 4 << 4 << "7"
                                      << "23.57";
    QTest::newRow("the whole number replaced") << 0 << 4 << "40"
                                               << "40";
}

// A screen reader that edits a field, as braille displays and dictation do, changes it as keys would, and
// the change is announced.
void AccessTest::aFieldEditedByTheClientChangesAsTyped()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, inserted);
    QFETCH(QString, result);
    TWindowFixture window;
    QLineEdit* tilt = window.Edit("Edit1");
    QAccessibleEditableTextInterface* editable = Accessible(tilt)->editableTextInterface();
    QVERIFY(editable != nullptr);
    Announced().clear();
    if (inserted.isEmpty()) {
        editable->deleteText(start, end);
    } else {
        editable->replaceText(start, end, inserted);
    }
    QCOMPARE(tilt->text(), result);
    const qsizetype told = CountOf(QAccessible::TextRemoved, tilt) +
                           CountOf(QAccessible::TextInserted, tilt) + CountOf(QAccessible::TextUpdated, tilt);
    QCOMPARE(told > 0, result != QStringLiteral("23.5"));
}

void AccessTest::chartsDescribeThePlottedDay_data()
{
    QTest::addColumn<QString>("tilt");
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("told");
    QTest::newRow("the defaults on 22 June")
        << "23.5"
        << "56.1"
        << "22" << June << "Наклонение оси 23.5°, широта 56.1°, 22 июня. ";
    QTest::newRow("a day typed without its zero, blanks around the inputs")
        << " 10 "
        << "0 "
        << "3" << March << "Наклонение оси 10°, широта 0°, 3 марта. ";
}

void AccessTest::chartsDescribeThePlottedDay()
{
    QFETCH(QString, tilt);
    QFETCH(QString, latitude);
    QFETCH(QString, day);
    QFETCH(int, month);
    QFETCH(QString, told);
    TWindowFixture window;
    window.Type(window.Edit("Edit1"), tilt);
    window.Type(window.Edit("Edit2"), latitude);
    Announced().clear();
    window.Plot(day, month);
    QCOMPARE(window.Shown, QStringList());
    const QString keyNumbers = window.Find<QLabel>("DaySummaryLabel")->text();
    QVERIFY(keyNumbers.contains(QStringLiteral(": восход ")));
    const QString keys =
        QStringLiteral("Клавиши Влево и Вправо читают значения по отсчётам, Home и End — первый и "
                       "последний, Escape скрывает показ.");
    for (const char* chart : {"Chart1", "Chart2"}) {
        const QString description = Accessible(window.Chart(chart))->text(QAccessible::Description);
        QVERIFY2(description.endsWith(told + keyNumbers + QStringLiteral(". ") + keys),
                 qPrintable(description));
        QVERIFY(CountOf(QAccessible::DescriptionChanged, window.Chart(chart)) > 0);
    }
    // Typing other inputs afterwards changes nothing the charts tell until the next plot.
    window.Type(window.Edit("Edit1"), QStringLiteral("40"));
    QVERIFY(Accessible(window.Chart("Chart1"))->text(QAccessible::Description).contains(told));
}

void AccessTest::readoutKeysSetTheChartsValueAndAnnounceIt()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    TChart* altitude = window.Chart("Chart1");
    TChart* azimuth = window.Chart("Chart2");
    altitude->setFocus(Qt::TabFocusReason);
    struct TStep
    {
        Qt::Key Key;
        QVariant Hours;
        QString Read;
    };
    const QList<TStep> steps{
        {Qt::Key_Right, 0.0, QStringLiteral("0.0 ч, высота -10.40°, азимут 0.14°")},
        {Qt::Key_Right, 0.2, QStringLiteral("0.2 ч, высота -10.36°, азимут 2.93°")},
        {Qt::Key_Left, 0.0, QStringLiteral("0.0 ч, высота -10.40°, азимут 0.14°")},
        {Qt::Key_End, 24.0, QStringLiteral("24.0 ч, высота -10.40°, азимут 359.86°")},
        {Qt::Key_Escape, QVariant(), QString()},
    };
    QList<QAccessible::Id> spokenBefore;
    for (const TStep& step : steps) {
        Announced().clear();
        QTest::keyClick(altitude, step.Key);
        // Both charts read the same moment, so either may be the one the screen reader follows.
        for (TChart* chart : {altitude, azimuth}) {
            QAccessibleInterface* accessible = Accessible(chart);
            QCOMPARE(accessible->text(QAccessible::Value), step.Read);
            QVERIFY(SameMoment(accessible->valueInterface()->currentValue(), step.Hours));
            const QString name = accessible->text(QAccessible::Name);
            QVERIFY2(step.Read.isEmpty() ? !name.contains(QLatin1Char(':'))
                                         : name.endsWith(QStringLiteral(": ") + step.Read),
                     qPrintable(name));
            QCOMPARE(CountOf(QAccessible::NameChanged, chart), 1);
            QCOMPARE(CountOf(QAccessible::ValueChanged, chart), 1);
            QCOMPARE(accessible->childCount(), step.Read.isEmpty() ? 0 : 1);
        }
        // What a screen reader speaks: the focus moves to the reading, a new child each step, and back to
        // the chart once none is shown.
        const QList<TAnnounced> focus = FocusEvents();
        QCOMPARE(focus.size(), 1);
        QCOMPARE(focus.front().Object, altitude);
        const QString spoken =
            step.Read.isEmpty() ? Accessible(altitude)->text(QAccessible::Name) : step.Read;
        QCOMPARE(focus.front().FocusedName, spoken);
        QVERIFY(focus.front().Focused != QAccessible::uniqueId(Accessible(altitude)) || step.Read.isEmpty());
        QVERIFY(!spokenBefore.contains(focus.front().Focused));
        spokenBefore << focus.front().Focused;
    }
    Announced().clear();
    QTest::keyClick(altitude, Qt::Key_Home);
    QVERIFY(SameMoment(Accessible(azimuth)->valueInterface()->minimumValue(), 0.0));
    QVERIFY(SameMoment(Accessible(azimuth)->valueInterface()->maximumValue(), 24.0));
}

void AccessTest::aReadingIsAnnouncedOnceHoweverThePointerMoves()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    TChart* altitude = window.Chart("Chart1");
    altitude->BottomAxisSpan(); // brought up to date
    const auto pixelAt = [altitude](double hours) {
        return altitude->mapFromScene(
            altitude->chart()->mapToScene(altitude->chart()->mapToPosition({hours, 0})));
    };
    // Three places nearest the noon sample, then one nearest the next.
    for (const double hours : {11.95, 12.0, 12.05, 12.2}) {
        QTest::mouseMove(altitude->viewport(), pixelAt(hours));
    }
    QCOMPARE(CountOf(QAccessible::ValueChanged, altitude), 2);
    QVERIFY(SameMoment(Accessible(altitude)->valueInterface()->currentValue(), 12.2));
}

void AccessTest::tabVisitsTheControlsInTheFormsOrder()
{
    TWindowFixture window;
    const QStringList order{"Edit1",   "Edit2",   "ComboBox1", "ComboBox2", "Button1", "Button2",
                            "Button3", "Button4", "Chart1",    "Chart2",    "Edit1"};
    window.Edit("Edit1")->setFocus(Qt::TabFocusReason);
    QStringList visited{FocusedControl()};
    for (qsizetype press = 1; press < order.size(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << FocusedControl();
    }
    QCOMPARE(visited, order);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(FocusedControl(), QStringLiteral("Chart2"));
}

// Orca speaks what takes the focus, and takes an object that its parent does not list for one that is gone:
// the open menu takes the focus and is a part of its window, and so is each entry of it. No entry is chosen
// on opening, so that Return first shows the first entry, as before.
void AccessTest::aChartsMenuIsAnnouncedAsItOpensByTheKeys()
{
    TWindowFixture window;
    TChart* chart = window.Chart("Chart1");
    chart->setFocus(Qt::TabFocusReason);
    Announced().clear();
    QTest::keyClick(chart, Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = window.Find<QMenu>("Chart1Menu");
    QTRY_VERIFY(menu->isVisible());
    QAccessibleInterface* opened = Accessible(menu);
    QCOMPARE(opened->role(), QAccessible::PopupMenu);
    QCOMPARE(opened->text(QAccessible::Name), QStringLiteral("График высоты Солнца над горизонтом"));
    QVERIFY(opened->state().focused);
    QVERIFY(!Accessible(chart)->state().focused);
    QCOMPARE(FocusEvents().size(), 1);
    QCOMPARE(FocusEvents().front().Focused, QAccessible::uniqueId(opened));
    QAccessibleInterface* form = opened->parent();
    QCOMPARE(form->object(), window.Form.get());
    const int index = form->indexOfChild(opened);
    QVERIFY(index >= 0);
    QCOMPARE(form->child(index), opened);
    QCOMPARE(menu->activeAction(), nullptr);
    // Return on the opened menu shows the first entry and runs nothing.
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(menu->isVisible());
    QCOMPARE(FocusEvents().size(), 2);
    // The first entry that can be chosen: the data's wait for a plot.
    QAccessibleInterface* entry = opened->child(int(menu->actions().indexOf(menu->activeAction())));
    QCOMPARE(FocusEvents().back().Focused, QAccessible::uniqueId(entry));
    QCOMPARE(entry->text(QAccessible::Name), QStringLiteral("Копировать изображение"));
    QCOMPARE(entry->role(), QAccessible::MenuItem);
    QVERIFY(entry->state().focused);
    QCOMPARE(entry->parent(), opened);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(QApplication::focusWidget(), chart);
    QCOMPARE(form->indexOfChild(opened), -1);
}

void AccessTest::focusReturnsWhenAWindowCloses_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("closingKey");
    QTest::addColumn<int>("windowsShown");
    // A plot without a date shows two messages, one after the other.
    QTest::newRow("the messages of a plot, closed by Return")
        << "Button1" << int(Qt::Key_Space) << int(Qt::Key_Return) << 2;
    QTest::newRow("the save dialog, cancelled by Escape")
        << "Button2" << int(Qt::Key_Space) << int(Qt::Key_Escape) << 1;
    QTest::newRow("the help, closed by Escape") << "Edit2" << int(Qt::Key_F1) << int(Qt::Key_Escape) << 1;
}

void AccessTest::focusReturnsWhenAWindowCloses()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, closingKey);
    QFETCH(int, windowsShown);
    TWindowFixture window;
    orvelis::MessageOperations().Show = m_realMessages.Show;
    QWidget* form = window.Form.get();
    QWidget* focused = window.Find<QWidget>(qPrintable(control));
    focused->setFocus(Qt::TabFocusReason);
    const auto* closer = new TWindowCloser(*form, Qt::Key(closingKey));
    QTest::keyClick(focused, Qt::Key(key));
    QTRY_COMPARE(closer->Closed, windowsShown);
    QTRY_VERIFY(QApplication::activeWindow() == form);
    QCOMPARE(QApplication::focusWidget(), focused);
}

void AccessTest::aWindowClosedAfterTheUserLeftItKeepsTheFocusWhereItIs()
{
    TWindowFixture window;
    QTest::keyClick(window.Edit("Edit2"), Qt::Key_F1);
    auto* help = window.Find<QWidget>("HelpWindow");
    QTRY_VERIFY(help->isActiveWindow());
    window.Form->activateWindow();
    window.Edit("Edit1")->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(window.Form->isActiveWindow());
    help->close();
    QCOMPARE(QApplication::focusWidget(), window.Edit("Edit1"));
}

// A screen reader reads a text where its caret goes: the help takes the focus and Down moves the caret a
// line.
void AccessTest::theHelpIsReadLineByLineWithTheKeys()
{
    TWindowFixture window;
    QTest::keyClick(window.Edit("Edit2"), Qt::Key_F1);
    auto* help = window.Find<QTextBrowser>("HelpWindow");
    QTRY_VERIFY(help->isActiveWindow());
    QTextCursor start = help->textCursor();
    QTest::keyClick(help, Qt::Key_Down);
    QTextCursor next = help->textCursor();
    QVERIFY(next.position() > start.position());
    QVERIFY(!next.hasSelection());
    QTest::keyClick(help, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(help->textCursor().position(), help->document()->characterCount() - 1);
    QCOMPARE(Accessible(help)->textInterface()->cursorPosition(), help->textCursor().position());
}

// A screen reader reads no line the caret jumps to, but reads a selection: H selects the next heading,
// Shift+H the one before, and the arrows go on from there.
void AccessTest::theHelpsHeadingsAreReachedByH()
{
    TWindowFixture window;
    QTest::keyClick(window.Edit("Edit2"), Qt::Key_F1);
    auto* help = window.Find<QTextBrowser>("HelpWindow");
    QTRY_VERIFY(help->isActiveWindow());
    const auto selected = [help] {
        const QTextCursor caret = help->textCursor();
        const QTextBlock block = help->document()->findBlock(caret.selectionStart());
        return block.blockFormat().headingLevel() > 0 && caret.selectionStart() == block.position()
                   ? caret.selectedText()
                   : QString();
    };
    QTest::keyClick(help, Qt::Key_H);
    QCOMPARE(selected(), QStringLiteral("Поля и списки"));
    QTest::keyClick(help, Qt::Key_H);
    QCOMPARE(selected(), QStringLiteral("Мышь и клавиши на графиках"));
    QTest::keyClick(help, Qt::Key_H, Qt::ShiftModifier);
    QCOMPARE(selected(), QStringLiteral("Поля и списки"));
    QCOMPARE(Accessible(help)->textInterface()->selectionCount(), 1);
    QTest::keyClick(help, Qt::Key_Down);
    QVERIFY(!help->textCursor().hasSelection());
    QCOMPARE(help->textCursor().block().text(), QStringLiteral("Наклонение оси: от 0 до 40 градусов."));
    // From the text's end H stays, and Shift+H reaches the last heading.
    QTest::keyClick(help, Qt::Key_End, Qt::ControlModifier);
    const int end = help->textCursor().position();
    QTest::keyClick(help, Qt::Key_H);
    QCOMPARE(help->textCursor().position(), end);
    QTest::keyClick(help, Qt::Key_H, Qt::ShiftModifier);
    QCOMPARE(selected(), QStringLiteral("Модель и её точность"));
}

// Each new reading of the orbit view takes the focus as the other of two parts; the part that had it keeps
// its own words, as Orca takes two parts that say the same for one and keeps silent on the second.
void AccessTest::theOrbitsReadingsAreToldByPartsThatKeepTheirWords()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    QTest::keyClick(window.Form.get(), Qt::Key_O, Qt::ControlModifier);
    orvelis::TSeasonWindow* seasons = window.Form->SeasonEntry().Window();
    QVERIFY(seasons != nullptr);
    orvelis::TSeasonView& view = seasons->View();
    QTRY_VERIFY(seasons->isActiveWindow());
    view.setFocus(Qt::TabFocusReason);
    QStringList told;
    QList<QAccessible::Id> parts;
    for (const QString& date : {QStringLiteral("23 июня"), QStringLiteral("24 июня")}) {
        Announced().clear();
        QTest::keyClick(&view, Qt::Key_Right);
        QTRY_VERIFY(!FocusEvents().isEmpty() && FocusEvents().back().FocusedName.contains(date));
        QCOMPARE(FocusEvents().size(), 1);
        told << FocusEvents().back().FocusedName;
        parts << FocusEvents().back().Focused;
    }
    // Each step tells its own reading once: the one before is not told again.
    QVERIFY(parts.front() != parts.back());
    QCOMPARE(QAccessible::accessibleInterface(parts.front())->text(QAccessible::Name), told.front());
    QCOMPARE(Accessible(&view)->focusChild(), QAccessible::accessibleInterface(parts.back()));
    QVERIFY(QAccessible::accessibleInterface(parts.back())->state().focused);
    QVERIFY(!QAccessible::accessibleInterface(parts.front())->state().focused);
}

int main(int argc, char** argv)
{
    orvelis::TApplication application(argc, argv);
    AccessTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "access_test.moc"
