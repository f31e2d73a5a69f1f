// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/window/window_fixture.h"

#include "app/locale/regional_format.h"
#include "tests/app/export/file_readers.h"
#include "tests/app/export/menu_entry.h"
#include "tests/support/months.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// "Сохранить данные…" in the window, in whatever locale the suite runs in.
class DataFileTest : public QObject
{
    Q_OBJECT

private slots:
    void theWorkbookIsChosenFirst();
    void eachTypeWritesItsOwnFile_data();
    void eachTypeWritesItsOwnFile();
    void nameAndTypeAreOfferedAgain();

private:
    // Triggers Chart2's menu entry. Each test first replaces DataSaveDialog.Ask, so the name its
    // lambda returns is taken as the chosen file.
    static void SaveData(TWindowFixture& window)
    {
        MenuEntry(window, "Chart2", QStringLiteral("Сохранить данные…"))->trigger();
    }
};

void DataFileTest::theWorkbookIsChosenFirst()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    const QTemporaryDir folder;
    // The name has no extension. The single day.xlsx file checked below shows that the workbook is
    // the type chosen when none is set, and that its extension is added.
    window.Form->DataSaveDialog.Ask = [&](const QString&, const QString&) {
        return folder.filePath(QStringLiteral("day"));
    };
    SaveData(window);
    const QString book = folder.filePath(QStringLiteral("day.xlsx"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("day.xlsx")});
    // A workbook is a zip archive, and this chart entry exists only if the charts were written
    // into it.
    QVERIFY(file_readers::ZipEntries(book).contains(QStringLiteral("xl/charts/chart2.xml")));
    // The inputs of the plotted day, and the window's axis titles on the charts.
    const QString strings =
        QString::fromUtf8(file_readers::ZipEntry(book, QStringLiteral("xl/sharedStrings.xml")));
    QVERIFY(strings.contains(QStringLiteral("22 июня")));
    const QString chart =
        QString::fromUtf8(file_readers::ZipEntry(book, QStringLiteral("xl/charts/chart2.xml")));
    QVERIFY(chart.contains(window.Chart("Chart2")->leftAxisTitle()));
    QCOMPARE(window.Errors, QStringList());
}

void DataFileTest::eachTypeWritesItsOwnFile_data()
{
    // The spreadsheet CSV follows the system's decimal separator. With a comma separator, noon is
    // written as 12,0 and fields are split by semicolons. Otherwise it is 12.0 followed by a
    // comma.
    const bool comma = orvelis::TRegionalFormat::FromSystem().DecimalSeparator() == U',';
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("noon");
    // The type is the dialog's filter index. The workbook must start with the zip signature and
    // has no noon text to look for.
    QTest::newRow("workbook") << 1 << QByteArray("PK\x03\x04") << QByteArray();
    // Starts with the UTF-8 byte order mark. Noon begins its own line after a CRLF.
    QTest::newRow("csv for spreadsheets")
        << 2 << QByteArray("\xEF\xBB\xBF") << QByteArray(comma ? "\r\n12,0;" : "\r\n12.0,");
    // The CSV for programs keeps the point and the comma whatever the locale, and opens with its
    // quoted header.
    QTest::newRow("csv for programs") << 3 << QByteArray("\"Время, ч\",") << QByteArray("\r\n12.0,");
}

void DataFileTest::eachTypeWritesItsOwnFile()
{
    QFETCH(int, type);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, noon);
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("day.data"));
    // The file is read back at the exact path given, so the .data name is kept rather than
    // replaced by the type's extension.
    window.Form->DataSaveDialog.FilterIndex = type;
    window.Form->DataSaveDialog.Ask = [&](const QString&, const QString&) { return path; };
    SaveData(window);
    const QByteArray file = file_readers::Contents(path);
    QVERIFY(file.startsWith(start));
    QVERIFY(file.contains(noon));
    QCOMPARE(window.Errors, QStringList());
}

void DataFileTest::nameAndTypeAreOfferedAgain()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    const QTemporaryDir folder;
    QStringList offered;
    QList<int> types;
    // Records the name and type offered on each call, then switches to type 2. The next save
    // therefore shows whether the last choice is offered again.
    window.Form->DataSaveDialog.Ask = [&](const QString&, const QString& name) {
        offered << name;
        types << window.Form->DataSaveDialog.FilterIndex;
        window.Form->DataSaveDialog.FilterIndex = 2;
        return folder.filePath(QStringLiteral("day"));
    };
    SaveData(window);
    SaveData(window);
    // The first save offers no name. The second offers the previous path with .csv, the extension
    // of the type chosen last.
    QCOMPARE(offered, QStringList({QString(), folder.filePath(QStringLiteral("day.csv"))}));
    QCOMPARE(types, QList<int>({1, 2}));
}

QTEST_MAIN(DataFileTest)
#include "data_file_test.moc"
