// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window "Таблица для урока" as a user reaches and edits it with the keys, and the files it gives out,
// read back.
#include "tests/app/window/window_fixture.h"
#include "tests/support/regional_text.h"

#include "app/export/data_out.h"
#include "app/lesson/lesson_entry.h"
#include "app/lesson/lesson_window.h"
#include "solar/messages.h"
#include "tests/support/months.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using regional_text::Regional;

// Collects the item texts in list order, so whole lists can be compared at once.
QStringList Texts(const QListWidget& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) {
        texts << list.item(row)->text();
    }
    return texts;
}

} // namespace

class LessonWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // A fresh fixture for each test function, torn down after it, so no lesson window, edited list
    // or recorded message carries over from one test to the next.
    void init() { m_window = std::make_unique<TWindowFixture>(); }
    void cleanup() { m_window.reset(); }
    void entryWaitsForAPlotAndSitsInBothChartMenus();
    void defaultTableFollowsEachPlot();
    void screenReaderHearsATableWithHeaders();
    void listsAreEditedByKeys_data();
    void listsAreEditedByKeys();
    void itemsAreAddedAndRemovedByKeys();
    void comparisonTiltIsChangedAndRemoved();
    void copyGivesTabTextWithHeaders();
    void savedCsvKeepsNumbersAndWords();
    void spreadsheetFilesFollowTheRegion();
    void pdfPageHasTheTitleAndTheTable();

private:
    orvelis::TLessonWindow& Open() const;
    // Null until the lesson window has been opened once; the entry test relies on this to see that
    // Ctrl+T opened nothing before a plot.
    orvelis::TLessonWindow* LessonWindow() const { return m_window->Form->LessonEntry().Window(); }
    // Looks up a child of the lesson window by object name; used only after Open has made the
    // window.
    template <class Widget> Widget& Find(const char* name) const
    {
        return *LessonWindow()->findChild<Widget*>(QString::fromLatin1(name));
    }
    QTableWidget& Table() const { return Find<QTableWidget>("LessonTable"); }
    QString RowHeader(int row) const { return Table().verticalHeaderItem(row)->text(); }
    void TypeInEditor(const QString& text) const;

    std::unique_ptr<TWindowFixture> m_window;
};

// Opens the window with Ctrl+T from the main window, as a user would; qFatal stops the run, since
// no later step can work without the window.
orvelis::TLessonWindow& LessonWindowTest::Open() const
{
    QTest::keyClick(m_window->Edit("Edit1"), Qt::Key_T, Qt::ControlModifier);
    orvelis::TLessonWindow* window = LessonWindow();
    if (window == nullptr) {
        qFatal("Ctrl+T opened no lesson window");
    }
    // Waits until the window is exposed, so that focus and key events reach its widgets.
    if (!QTest::qWaitForWindowExposed(window)) {
        qFatal("the lesson window was not shown");
    }
    return *window;
}

// Types into the editor the list opened, as a person does, and ends the edit with Return.
void LessonWindowTest::TypeInEditor(const QString& text) const
{
    // Polls, since the editor appears and takes the focus only once pending events have run.
    QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // Selecting all and deleting clears the item's old text before the new one is typed.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    for (const QChar c : text) {
        // Printable ASCII is sent with its key code, which for letters is the uppercase character;
        // any other character, such as Cyrillic, goes as Key_unknown carrying the character as its
        // text.
        const bool ascii = c.unicode() < 0x7F && c.isPrint();
        const auto key = ascii ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, editor, key, QString(c), Qt::NoModifier);
    }
    // Return ends the edit and hands the text to the list for checking.
    QTest::keyClick(editor, Qt::Key_Return);
}

void LessonWindowTest::entryWaitsForAPlotAndSitsInBothChartMenus()
{
    // The entry starts disabled, so Ctrl+T opens nothing until a plot exists.
    QAction& entry = m_window->Form->LessonEntry().Entry();
    QCOMPARE(entry.text(), QStringLiteral("Таблица для урока…"));
    QCOMPARE(entry.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    QVERIFY(!entry.isEnabled());
    QTest::keyClick(m_window->Edit("Edit1"), Qt::Key_T, Qt::ControlModifier);
    QVERIFY(LessonWindow() == nullptr);
    // Both chart menus hold this same action object, not copies.
    for (const char* menu : {"Chart1Menu", "Chart2Menu"}) {
        QVERIFY(m_window->Form->findChild<QMenu*>(QString::fromLatin1(menu))->actions().contains(&entry));
    }
    m_window->Plot(QStringLiteral("22"), June);
    QVERIFY(entry.isEnabled());
    orvelis::TLessonWindow& window = Open();
    QCOMPARE(window.windowTitle(), QStringLiteral("Таблица для урока"));
    // A second Ctrl+T brings back the same window rather than making another.
    QCOMPARE(&Open(), &window);
}

void LessonWindowTest::defaultTableFollowsEachPlot()
{
    // After a plot at the Earth's tilt: 8 latitudes times 4 dates gives 32 rows, and two groups of
    // 5 give 10 columns.
    m_window->Plot(QStringLiteral("22"), June);
    Open();
    QCOMPARE(Table().rowCount(), 32);
    QCOMPARE(Table().columnCount(), 10);
    // Rows run latitude by latitude, four dates each: row 12 = 3 * 4 + 0 is the fourth latitude,
    // 56.1, on the first date; row 31 is the last latitude on the last date.
    QCOMPARE(RowHeader(12), Regional("56.1°, 21 марта"));
    QCOMPARE(RowHeader(31), Regional("-56.1°, 22 декабря"));
    QCOMPARE(Table().horizontalHeaderItem(0)->text(), Regional("Восход\nпри наклоне 23.5°"));
    // Row 25 = 6 * 4 + 1 is latitude 90 on the second date, 22 June, where the sunrise cell gives
    // the polar state.
    QCOMPARE(Table().item(25, 0)->text(), QStringLiteral("полярный день")); // the pole on 22 June
    QCOMPARE(Find<QLabel>("LessonTitle").text(), Regional("Таблица для урока: наклонение оси 23.5°"));
    // A new plot at tilt 40 and latitude 10 rebuilds the defaults: row 4 holds the tilt, 40; row
    // 12 the latitude, 10; row 16 90 - 40 = 50.
    m_window->Type(m_window->Edit("Edit1"), Regional("40"));
    m_window->Type(m_window->Edit("Edit2"), Regional("10"));
    m_window->Press("Button1");
    QCOMPARE(RowHeader(4), Regional("40°, 21 марта"));
    QCOMPARE(RowHeader(12), Regional("10°, 21 марта"));
    QCOMPARE(RowHeader(16), Regional("50°, 21 марта"));
    // Column 5 opens the comparison group, whose tilt stays 0.
    QCOMPARE(Table().horizontalHeaderItem(5)->text(), Regional("Восход\nпри наклоне 0°"));
}

// A table to assistive technology, its headers its own; a cell read on its own, as Orca reads a row, says
// its headers too.
void LessonWindowTest::screenReaderHearsATableWithHeaders()
{
    m_window->Plot(QStringLiteral("22"), June);
    Open();
    // Checks what assistive technology receives: a table role and the same 32 rows.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&Table());
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = table->tableInterface();
    QCOMPARE(cells->rowCount(), 32);
    // Row 13 = 3 * 4 + 1 is 56.1° on 22 June; column 2 is the day length.
    QAccessibleTableCellInterface* cell = cells->cellAt(13, 2)->tableCellInterface();
    QCOMPARE(cell->rowHeaderCells().front()->text(QAccessible::Name), Regional("56.1°, 22 июня"));
    QCOMPARE(cell->columnHeaderCells().front()->text(QAccessible::Name),
             Regional("Долгота дня\nпри наклоне 23.5°"));
    // A cell's own name repeats its column header on one line, followed by a colon and the value.
    QCOMPARE(cells->cellAt(13, 2)->text(QAccessible::Name),
             Regional("Долгота дня при наклоне 23.5°: 17 ч 23 мин"));
    // For the first column the name also begins with the row header, followed by a semicolon.
    QCOMPARE(cells->cellAt(13, 0)->text(QAccessible::Name),
             Regional("56.1°, 22 июня; Восход при наклоне 23.5°: 3:18"));
}

void LessonWindowTest::listsAreEditedByKeys_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("key"); // the key that opens the editor
    QTest::addColumn<QString>("typed");
    // An empty message means the typed text must be taken.
    QTest::addColumn<QString>("message"); // empty: taken
    QTest::addColumn<QStringList>("after");
    // The default latitudes, written with a point; Regional turns them into the region's form when
    // compared.
    const QStringList latitudes{"0", "23.5", "40", "56.1", "66.5", "80", "90", "-56.1"};
    QStringList southern = latitudes;
    // The second item is the one edited, so the expected list differs only there.
    southern[1] = "-33.9";
    QTest::newRow("a latitude replaced")
        << QByteArray("LessonLatitudes") << int(Qt::Key_F2) << "-33.9" << QString() << southern;
    QTest::newRow("a latitude beyond the pole") << QByteArray("LessonLatitudes") << int(Qt::Key_F2) << "95"
                                                << "Широта места должна быть от -90 до 90 град" << latitudes;
    QTest::newRow("a latitude of letters")
        << QByteArray("LessonLatitudes") << int(Qt::Key_F2) << "юг"
        << QString::fromUtf8(solar::messages::LatitudeFormat.data()) << latitudes;
    QTest::newRow("a date replaced") << QByteArray("LessonDates") << int(Qt::Key_F2) << "1.05" << QString()
                                     << QStringList{"21 марта", "1 мая", "23 сентября", "22 декабря"};
    QTest::newRow("no such date") << QByteArray("LessonDates") << int(Qt::Key_F2) << "31 июня"
                                  << QString::fromUtf8(solar::messages::DayNotInMonth.data())
                                  << QStringList{"21 марта", "22 июня", "23 сентября", "22 декабря"};
}

// An edit begins on the second item with its key and ends with Return; a refused text leaves every item as
// it was and says why.
void LessonWindowTest::listsAreEditedByKeys()
{
    QFETCH(QByteArray, list);
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QStringList, after);
    m_window->Plot(QStringLiteral("22"), June);
    Open();
    // Focus, Home, then Down puts the current item on the second entry before the key opens its
    // editor.
    auto& edited = Find<QListWidget>(list.constData());
    edited.setFocus();
    QTRY_VERIFY(edited.hasFocus());
    QTest::keyClick(&edited, Qt::Key_Home);
    QTest::keyClick(&edited, Qt::Key_Down);
    QTest::keyClick(&edited, Qt::Key(key));
    TypeInEditor(Regional(typed.toUtf8().constData()));
    QStringList want;
    for (const QString& text : after) {
        want << Regional(text.toUtf8().constData());
    }
    // Polls, since the list is updated only after the editor closes.
    QTRY_COMPARE(Texts(edited), want);
    if (message.isEmpty()) {
        QVERIFY(m_window->Shown.isEmpty());
        // An accepted second date shows in row 1 (the first latitude on the second date), an
        // accepted second latitude in row 4 (the first date of the second latitude).
        QCOMPARE(RowHeader(list == "LessonDates" ? 1 : 4),
                 Regional(list == "LessonDates" ? "0°, 1 мая" : "-33.9°, 21 марта"));
        // A new plot keeps what the user made of the lists.
        m_window->Type(m_window->Edit("Edit2"), Regional("10"));
        // Replotting with a new latitude would rebuild the default lists; the edited list must
        // stay as the user made it.
        m_window->Press("Button1");
        QCOMPARE(Texts(edited), want);
    } else {
        // A refused text shows exactly one message and leaves the list unchanged.
        QTRY_COMPARE(m_window->Shown, QStringList{message});
    }
    // Replacing or refusing an item never changes the number of rows.
    QCOMPARE(Table().rowCount(), 32);
}

// The add button by Tab and Space opens an editor on a new last item; Delete takes the current item away.
void LessonWindowTest::itemsAreAddedAndRemovedByKeys()
{
    m_window->Plot(QStringLiteral("22"), June);
    Open();
    auto& dates = Find<QListWidget>("LessonDates");
    auto& add = Find<QPushButton>("LessonAddDate");
    add.setFocus();
    QTRY_VERIFY(add.hasFocus());
    // Space on the add button opens an editor on a new fifth date, so 8 latitudes times 5 dates
    // gives 40 rows.
    QTest::keyClick(&add, Qt::Key_Space);
    TypeInEditor(QStringLiteral("1 мая"));
    QTRY_COMPARE(Table().rowCount(), 40);
    QCOMPARE(dates.item(4)->text(), QStringLiteral("1 мая"));
    // The new date is last, so the first latitude's fifth row, row 4, is the first to show it.
    QCOMPARE(RowHeader(4), QStringLiteral("0°, 1 мая"));
    // A new item whose text is refused goes away again.
    QTest::keyClick(&add, Qt::Key_Space);
    TypeInEditor(QStringLiteral("весна"));
    QTRY_COMPARE(m_window->Shown.size(), 1);
    // The refused new item is removed again, leaving five dates and still 40 rows.
    QTRY_COMPARE(dates.count(), 5);
    QCOMPARE(m_window->Shown.front(),
             QStringLiteral("Дату пишите числом и месяцем, например: 22 июня или 22.06"));
    QCOMPARE(Table().rowCount(), 40);
    dates.setFocus();
    QTRY_VERIFY(dates.hasFocus());
    QTest::keyClick(&dates, Qt::Key_Home);
    // Home then Delete removes the first date, 21 March, bringing the table back to 32 rows.
    QTest::keyClick(&dates, Qt::Key_Delete);
    QCOMPARE(Texts(dates), (QStringList{"22 июня", "23 сентября", "22 декабря", "1 мая"}));
    QCOMPARE(Table().rowCount(), 32);
}

void LessonWindowTest::comparisonTiltIsChangedAndRemoved()
{
    m_window->Plot(QStringLiteral("22"), June);
    Open();
    auto& tilt = Find<QLineEdit>("LessonComparisonTilt");
    // 40.5 is above the accepted range: one message appears and the field goes back to the last
    // taken value, 0.
    m_window->Type(&tilt, Regional("40.5"));
    QTest::keyClick(&tilt, Qt::Key_Return);
    QTRY_COMPARE(m_window->Shown, QStringList{QString::fromUtf8(solar::messages::TiltAboveForty.data())});
    QCOMPARE(tilt.text(), QStringLiteral("0"));
    m_window->Type(&tilt, Regional("10.5"));
    QTest::keyClick(&tilt, Qt::Key_Return);
    // An accepted tilt renames the comparison headers; column 9 is the last of that group.
    QCOMPARE(Table().horizontalHeaderItem(9)->text(), Regional("Инсоляция\nпри наклоне 10.5°"));
    auto& compare = Find<QCheckBox>("LessonCompare");
    compare.setFocus();
    // Unchecking drops the comparison group to 5 columns and disables the tilt field; checking
    // brings back 10.
    QTest::keyClick(&compare, Qt::Key_Space);
    QCOMPARE(Table().columnCount(), 5);
    QVERIFY(!tilt.isEnabled());
    QTest::keyClick(&compare, Qt::Key_Space);
    QCOMPARE(Table().columnCount(), 10);
    // Toggling the comparison shows no message of its own, so the count is still the one from
    // 40.5.
    QCOMPARE(m_window->Shown.size(), 1);
}

void LessonWindowTest::copyGivesTabTextWithHeaders()
{
    m_window->Plot(QStringLiteral("22"), June);
    Open();
    Table().setFocus();
    QTRY_VERIFY(Table().hasFocus());
    // Ctrl+C copies the whole table as tab-separated text: a header line plus 32 rows gives 33
    // lines.
    QTest::keyClick(&Table(), Qt::Key_C, Qt::ControlModifier);
    const QStringList lines =
        QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 33);
    const QStringList header = lines.front().split(QLatin1Char('\t'));
    // The copied header has the same 14 columns as the table for files, not the 10 shown on
    // screen.
    QCOMPARE(header.size(), 14);
    QCOMPARE(header[0], QStringLiteral("Широта, град"));
    QCOMPARE(header[13], QStringLiteral("Полярное состояние при наклоне 0°"));
    const QStringList pole = lines[26].split(QLatin1Char('\t'));
    QCOMPARE(pole[0], Regional("90.00"));
    QCOMPARE(pole[1], QStringLiteral("22\u2007июня"));
    QCOMPARE(pole[2], QString()); // no sunrise
    QCOMPARE(pole[7], QStringLiteral("полярный день"));
}

void LessonWindowTest::savedCsvKeepsNumbersAndWords()
{
    m_window->Plot(QStringLiteral("22"), June);
    orvelis::TLessonWindow& window = Open();
    QTemporaryDir folder;
    // Replaces the file dialog: it picks the CSV filter by index and a name without an extension,
    // and the file is then read back as lesson.csv.
    window.DataSaveDialog.Ask = [&](const QString&, const QString&) {
        window.DataSaveDialog.FilterIndex = static_cast<int>(orvelis::TDataFileType::Csv);
        return std::optional<QString>(folder.filePath("lesson"));
    };
    QTest::keyClick(&Table(), Qt::Key_S, Qt::ControlModifier);
    QFile file(folder.filePath(QStringLiteral("lesson.csv")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 33);
    // Header fields that hold a comma are quoted, and dates are left unquoted.
    QVERIFY(lines[0].startsWith(Regional("\"Широта, град\",Дата,\"Восход, ч при наклоне 23.5°\"")));
    QVERIFY2(lines[14].startsWith(QStringLiteral("56.1,22\u2007июня,")), qPrintable(lines[14]));
    // At the pole on 22 June sunrise and sunset stay empty and the day length is 24.
    QVERIFY2(lines[26].startsWith(QStringLiteral("90,22\u2007июня,,,24,")),
             qPrintable(lines[26])); // polar day
    QVERIFY(lines[26].contains(QStringLiteral(",полярный день,")));
    QVERIFY(m_window->Errors.isEmpty());
}

// The regional CSV writes the region's decimals with its list separator, and the workbook is one, whole.
void LessonWindowTest::spreadsheetFilesFollowTheRegion()
{
    m_window->Plot(QStringLiteral("22"), June);
    orvelis::TLessonWindow& window = Open();
    QTemporaryDir folder;
    const QDir into(folder.path());
    // One Ctrl+S per file type; the init-captures copy type and name, since structured bindings
    // cannot be captured directly before C++20.
    for (const auto& [type, name] : {std::pair{orvelis::TDataFileType::SpreadsheetCsv, "regional.csv"},
                                     std::pair{orvelis::TDataFileType::Workbook, "lesson.xlsx"}}) {
        window.DataSaveDialog.Ask = [&, type = type, name = name](const QString&, const QString&) {
            window.DataSaveDialog.FilterIndex = static_cast<int>(type);
            return std::optional<QString>(into.filePath(QString::fromLatin1(name)));
        };
        QTest::keyClick(&Table(), Qt::Key_S, Qt::ControlModifier);
    }
    QFile csv(into.filePath(QStringLiteral("regional.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The list separator is a semicolon when the region writes decimals with a comma, and a comma
    // otherwise.
    const QString list =
        regional_text::Separator() == QStringLiteral(",") ? QStringLiteral(";") : QStringLiteral(",");
    // One more line than plain CSV, since the inputs come first.
    QCOMPARE(lines.size(), 34); // the inputs, the header, the rows
    QVERIFY2(lines[15].startsWith(Regional("56.10") + list + QStringLiteral("22\u2007июня") + list),
             qPrintable(lines[15]));
    QFile workbook(into.filePath(QStringLiteral("lesson.xlsx")));
    QVERIFY(workbook.open(QIODevice::ReadOnly));
    // An xlsx workbook is a ZIP archive, so it must open with the ZIP local-file signature.
    QVERIFY(workbook.read(4) == QByteArray("PK\x03\x04"));
    QVERIFY(m_window->Errors.isEmpty());
}

void LessonWindowTest::pdfPageHasTheTitleAndTheTable()
{
    // Reading the PDFs back needs pdftotext; without it the test is skipped, not failed.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        QSKIP("pdftotext (poppler-utils) is not installed");
    }
    m_window->Plot(QStringLiteral("22"), June);
    orvelis::TLessonWindow& window = Open();
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("lesson.pdf"));
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    // Ctrl+Shift+P saves the page through PageSaveDialog; Ctrl+P prints through PrintDialog, whose
    // replacement sends the printer's output to a file.
    window.PageSaveDialog.Ask = [&](const QString&, const QString&) { return std::optional<QString>(saved); };
    window.PrintDialog.Ask = [&](QPrinter& printer) {
        printer.setOutputFileName(printed);
        return true;
    };
    QTest::keyClick(&Table(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&Table(), Qt::Key_P, Qt::ControlModifier);
    for (const QString& pdf : {saved, printed}) {
        QProcess process;
        // -layout keeps the table's columns in the text, and "-" sends the text to standard
        // output.
        process.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(process.waitForFinished());
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(text.contains(Regional("Таблица для урока: наклонение оси 23.5°")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("полярный день")));
        QVERIFY(text.contains(Regional("-56.1°, 22 декабря")));
        QVERIFY(text.contains(QStringLiteral("при наклоне 0°")));
        // pdftotext ends each page with a form feed, so exactly one means the title and table fit
        // on one page.
        QCOMPARE(text.count(QLatin1Char('\f')), 1); // one page
    }
    QVERIFY(m_window->Errors.isEmpty());
}

// Needs a full QApplication, since these tests build and drive widgets.
QTEST_MAIN(LessonWindowTest)
#include "lesson_window_test.moc"
