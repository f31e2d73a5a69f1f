// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/window/window_fixture.h"

#include "tests/app/export/menu_entry.h"
#include "tests/app/export/troubled_folder.h"
#include "tests/support/months.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <array>

namespace {

// A file type a menu entry saves: the entry, its dialog and the type's place in the dialog's list.
struct TFileType
{
    const char* Name;
    const char* Entry;
    // This points to the TForm1 dialog member the entry asks with, and it is applied to the
    // fixture's form through ->*.
    TSaveDialog TForm1::*Dialog;
    // This is the type's 1-based position in that dialog's list, and it is set before the entry
    // runs.
    int FilterIndex;
    const char* FileName;
};

// Three menu entries share the seven types: the data and image entries offer three each and the
// page entry one.
const std::array<TFileType, 7> Types{{
    {"workbook", "Сохранить данные…", &TForm1::DataSaveDialog, 1, "day.xlsx"},
    {"csv for spreadsheets", "Сохранить данные…", &TForm1::DataSaveDialog, 2, "day.csv"},
    {"csv for programs", "Сохранить данные…", &TForm1::DataSaveDialog, 3, "day.csv"},
    {"png", "Сохранить изображение…", &TForm1::ImageSaveDialog, 1, "chart.png"},
    {"svg", "Сохранить изображение…", &TForm1::ImageSaveDialog, 2, "chart.svg"},
    {"pdf of a chart", "Сохранить изображение…", &TForm1::ImageSaveDialog, 3, "chart.pdf"},
    {"pdf of the page", "Сохранить страницу PDF…", &TForm1::PageSaveDialog, 1, "page.pdf"},
}};

const QByteArray OldContent = "the old file, which a failed save leaves as it was";

// An unreadable or missing file yields an empty array, which never equals OldContent.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class SaveFailureTest : public QObject
{
    Q_OBJECT

private slots:
    void failureIsReportedAndKeepsTheOldFile_data();
    void failureIsReportedAndKeepsTheOldFile();
    void cancelWritesNothing_data();
    void cancelWritesNothing();

private:
    // Runs the type's entry from the altitude chart's menu after a plot, answering its dialog with `path`.
    static void Save(TWindowFixture& window, const TFileType& type, const std::optional<QString>& path);
};

// Ask and FilterIndex are set before the entry is triggered, since triggering runs the save that
// reads them.
void SaveFailureTest::Save(TWindowFixture& window, const TFileType& type, const std::optional<QString>& path)
{
    window.Plot(QStringLiteral("22"), June);
    TSaveDialog& dialog = window.Form.get()->*type.Dialog;
    dialog.FilterIndex = type.FilterIndex;
    // Capturing path by value keeps the answer alive in the form's dialog after Save returns.
    dialog.Ask = [path](const QString&, const QString&) { return path; };
    QAction* entry = MenuEntry(window, "Chart1", QString::fromUtf8(type.Entry));
    QVERIFY2(entry != nullptr, type.Entry);
    entry->trigger();
}

void SaveFailureTest::failureIsReportedAndKeepsTheOldFile_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<TTroubledFolder::TTrouble>("trouble");
    // Seven types times three troubles make 21 rows.
    for (int i = 0; i < static_cast<int>(Types.size()); ++i) {
        QTest::addRow("%s on a full disk", Types[i].Name) << i << TTroubledFolder::TTrouble::FullDisk;
        QTest::addRow("%s in a read-only folder", Types[i].Name) << i << TTroubledFolder::TTrouble::ReadOnly;
        QTest::addRow("%s over a read-only file", Types[i].Name)
            << i << TTroubledFolder::TTrouble::ReadOnlyFile;
    }
}

void SaveFailureTest::failureIsReportedAndKeepsTheOldFile()
{
    QFETCH(int, type);
    QFETCH(TTroubledFolder::TTrouble, trouble);
    const TFileType& fileType = Types[static_cast<std::size_t>(type)];
    const QString name = QString::fromUtf8(fileType.FileName);
    const TTroubledFolder folder(trouble, name, OldContent);
    // A machine that cannot make the trouble skips the row, for example a non-root user who cannot
    // mount the full-disk tmpfs.
    if (!folder.Ready()) {
        QSKIP(qPrintable(folder.Why()));
    }
    TWindowFixture window;
    const QString path = folder.FilePath(name);
    Save(window, fileType, path);
    // Exactly one error is expected, and the window's Russian message must name the full path and
    // the folder's reason.
    QCOMPARE(window.Errors,
             QStringList{QStringLiteral("Не удалось сохранить файл «%1»: %2.").arg(path, folder.Reason())});
    // The folder must hold only the old file, so neither a new file nor a leftover temporary one
    // may remain.
    QCOMPARE(folder.Entries(), QStringList{name});
    QCOMPARE(Contents(path), OldContent);
}

void SaveFailureTest::cancelWritesNothing_data()
{
    QTest::addColumn<int>("type");
    for (int i = 0; i < static_cast<int>(Types.size()); ++i) {
        QTest::addRow("%s", Types[i].Name) << i;
    }
}

void SaveFailureTest::cancelWritesNothing()
{
    QFETCH(int, type);
    const TFileType& fileType = Types[static_cast<std::size_t>(type)];
    TWindowFixture window;
    const QTemporaryDir folder;
    // The current folder is a fresh, empty one, so a save that went ahead despite the cancel would
    // show up here even under a relative or empty name.
    QDir::setCurrent(folder.path());
    Save(window, fileType, std::nullopt);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(window.Errors, QStringList());
    // A cancelled dialog leaves FileName empty, as it was in the new window.
    QCOMPARE((window.Form.get()->*fileType.Dialog).FileName, QString());
}

QTEST_MAIN(SaveFailureTest)
#include "save_failure_test.moc"
