// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/save_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Three types are listed as description and pattern pairs joined by ;;, and the last two share
// *.csv. The rows count them from 1, so 1 is the workbook and 2 and 3 are the two CSV kinds.
const QString Types = QStringLiteral("Книга Excel (*.xlsx);;CSV для электронных таблиц (*.csv);;CSV (*.csv)");

} // namespace

class SaveDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void nameAndTypeAsConfirmed_data();
    void nameAndTypeAsConfirmed();
    void cancelKeepsNameAndType();
    void fileDialogOffersTheTypesAndReportsTheChoice();
};

// Each row gives the type picked and the name typed, then the name and type Execute must leave. A
// missing extension takes the picked type's. A known extension selects the first type listing it,
// whatever was picked: day.csv under 1 gives 2, and DAY.XLSX under 2 gives 1 with its capitals
// kept. An unknown extension, or an empty filter, leaves both as answered.
void SaveDialogTest::nameAndTypeAsConfirmed_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("picked");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::newRow("no extension: the type's") << Types << 1 << "/d/day"
                                              << "/d/day.xlsx" << 1;
    QTest::newRow("no extension, second type") << Types << 2 << "/d/day"
                                               << "/d/day.csv" << 2;
    QTest::newRow("the type's own extension") << Types << 3 << "/d/day.csv"
                                              << "/d/day.csv" << 3;
    QTest::newRow("another type's extension chooses it") << Types << 1 << "/d/day.csv"
                                                         << "/d/day.csv" << 2;
    QTest::newRow("in capitals") << Types << 2 << "/d/DAY.XLSX"
                                 << "/d/DAY.XLSX" << 1;
    QTest::newRow("an unknown extension is kept") << Types << 1 << "/d/day.2025"
                                                  << "/d/day.2025" << 1;
    QTest::newRow("no types: the name as typed") << QString() << 1 << "/d/a"
                                                 << "/d/a" << 1;
}

void SaveDialogTest::nameAndTypeAsConfirmed()
{
    QFETCH(QString, filter);
    QFETCH(int, picked);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(int, type);
    TSaveDialog dialog(nullptr);
    dialog.Filter = filter;
    // Ask receives the folder and the name to offer, and its return is the answer. Setting
    // FilterIndex inside it is how the picked type reaches Execute, so the setting must come
    // before the return.
    dialog.Ask = [&](const QString&, const QString&) {
        dialog.FilterIndex = picked;
        return typed;
    };
    QVERIFY(dialog.Execute());
    QCOMPARE(dialog.FileName, name);
    QCOMPARE(dialog.FilterIndex, type);
}

void SaveDialogTest::cancelKeepsNameAndType()
{
    TSaveDialog dialog(nullptr);
    dialog.Filter = Types;
    dialog.FileName = QStringLiteral("/d/day.csv");
    dialog.FilterIndex = 3;
    // An empty optional is a cancelled dialog, so Execute returns false and both fields keep what
    // they held before.
    dialog.Ask = [](const QString&, const QString&) { return std::nullopt; };
    QVERIFY(!dialog.Execute());
    QCOMPARE(dialog.FileName, QStringLiteral("/d/day.csv"));
    QCOMPARE(dialog.FilterIndex, 3);
}

// The toolkit's own dialog, answered as a user answers it once it is shown.
void SaveDialogTest::fileDialogOffersTheTypesAndReportsTheChoice()
{
    const QTemporaryDir folder;
    TSaveDialog dialog(nullptr);
    dialog.Filter = Types;
    dialog.FilterIndex = 2;
    dialog.InitialDir = folder.path();
    QStringList offered;
    QString selected;
    // With a zero delay the timer fires only once Execute's modal loop is running, so by then the
    // file dialog is the active modal widget.
    QTimer::singleShot(0, this, [&] {
        auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(shown != nullptr);
        offered = shown->nameFilters();
        selected = shown->selectedNameFilter();
        shown->selectNameFilter(offered.back());
        shown->selectFile(QStringLiteral("day"));
        QMetaObject::invokeMethod(shown, "accept");
    });
    QVERIFY(dialog.Execute());
    QCOMPARE(offered, Types.split(QStringLiteral(";;")));
    // FilterIndex 2 preselects offered[1], because the 1-based index is one ahead of the list's
    // positions.
    QCOMPARE(selected, offered[1]);
    // Picking the last filter and typing day without an extension must yield index 3 and day.csv
    // inside InitialDir.
    QCOMPARE(dialog.FilterIndex, 3);
    QCOMPARE(dialog.FileName, folder.filePath(QStringLiteral("day.csv")));
}

QTEST_MAIN(SaveDialogTest)
#include "save_dialog_test.moc"
