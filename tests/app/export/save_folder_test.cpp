// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/window/window_fixture.h"

#include "app/export/start_folder.h"
#include "tests/app/export/menu_entry.h"
#include "tests/app/export/test_home.h"
#include "tests/support/months.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <functional>

namespace {

// A command that saves a file, the dialog it asks with and the user's folder it should open in.
struct TSaveCommand
{
    const char* Name;
    TSaveDialog TForm1::*Dialog;
    const char* UsersFolder;
    std::function<void(TWindowFixture&)> Run;
};

void TriggerEntry(TWindowFixture& window, const QString& text)
{
    QAction* entry = MenuEntry(window, "Chart1", text);
    QVERIFY2(entry != nullptr, qPrintable(text));
    entry->trigger();
}

const std::array<TSaveCommand, 5> Commands{{
    {"altitude bitmap", &TForm1::SaveDialog1, "Pictures", [](TWindowFixture& w) { w.Press("Button2"); }},
    {"azimuth bitmap", &TForm1::SaveDialog1, "Pictures", [](TWindowFixture& w) { w.Press("Button3"); }},
    {"data", &TForm1::DataSaveDialog, "Documents",
     [](TWindowFixture& w) { TriggerEntry(w, QStringLiteral("Сохранить данные…")); }},
    {"picture", &TForm1::ImageSaveDialog, "Pictures",
     [](TWindowFixture& w) { TriggerEntry(w, QStringLiteral("Сохранить изображение…")); }},
    {"page", &TForm1::PageSaveDialog, "Documents",
     [](TWindowFixture& w) { TriggerEntry(w, QStringLiteral("Сохранить страницу PDF…")); }},
}};

} // namespace

// The user's folders come from a home of the test's own; the right to write in the program's folder is the
// replaceable check's answer, since the test may run as root, who may write everywhere.
class SaveFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_home.reset(); }
    void firstSaveOpensWhereTheUserCanWrite_data();
    void firstSaveOpensWhereTheUserCanWrite();

private:
    std::unique_ptr<TTestHome> m_home;
};

void SaveFolderTest::init()
{
    m_home = std::make_unique<TTestHome>();
    QVERIFY(m_home->Make(QStringLiteral("Pictures")));
    QVERIFY(m_home->Make(QStringLiteral("Documents")));
}

void SaveFolderTest::firstSaveOpensWhereTheUserCanWrite_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("writable");
    for (int i = 0; i < static_cast<int>(Commands.size()); ++i) {
        QTest::addRow("%s, own folder writable", Commands[i].Name) << i << true;
        QTest::addRow("%s, own folder read-only", Commands[i].Name) << i << false;
    }
}

// Then the name confirmed is offered again, in its folder, while the folder to start in stays the same.
void SaveFolderTest::firstSaveOpensWhereTheUserCanWrite()
{
    QFETCH(int, command);
    QFETCH(bool, writable);
    const TSaveCommand& save = Commands[static_cast<std::size_t>(command)];
    orvelis::FolderWritable() = [writable](const QString&) { return writable; };
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    const QString start =
        writable ? QCoreApplication::applicationDirPath() : m_home->FilePath(save.UsersFolder);
    QTemporaryDir elsewhere;
    const QString chosen = elsewhere.filePath(QStringLiteral("day.x"));
    QStringList folders;
    QStringList offered;
    (window.Form.get()->*save.Dialog).Ask = [&](const QString& folder, const QString& name) {
        folders << folder;
        offered << name;
        return chosen;
    };
    save.Run(window);
    save.Run(window);
    QCOMPARE(folders, QStringList({start, start}));
    QCOMPARE(offered, QStringList({QString(), chosen}));
    QCOMPARE(window.Errors, QStringList());
}

QTEST_MAIN(SaveFolderTest)
#include "save_folder_test.moc"
