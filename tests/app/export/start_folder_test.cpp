// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/start_folder.h"

#include "tests/app/export/test_home.h"
#include "tests/app/export/troubled_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The user's folders come from a home of the test's own, so that they exist or not as a row needs.
class StartFolderTest : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets a fresh home, and cleanup's reset restores HOME, XDG_CONFIG_HOME and any
    // folder check the test replaced.
    void init() { m_home = std::make_unique<TTestHome>(); }
    void cleanup() { m_home.reset(); }
    void ownFolderWhereTheUserCanWrite_data();
    void ownFolderWhereTheUserCanWrite();
    void usersFolderWhereTheOwnIsReadOnly_data();
    void usersFolderWhereTheOwnIsReadOnly();
    void theCheckRefusesAReadOnlyFolder();

private:
    std::unique_ptr<TTestHome> m_home;
};

void StartFolderTest::ownFolderWhereTheUserCanWrite_data()
{
    QTest::addColumn<orvelis::TSavedKind>("kind");
    QTest::newRow("picture") << orvelis::TSavedKind::Picture;
    QTest::newRow("document") << orvelis::TSavedKind::Document;
}

void StartFolderTest::ownFolderWhereTheUserCanWrite()
{
    QFETCH(orvelis::TSavedKind, kind);
    QVERIFY(m_home->Make(QStringLiteral("Pictures")));
    QVERIFY(m_home->Make(QStringLiteral("Documents")));
    QStringList asked;
    // The replaced check records every folder it is asked about.
    orvelis::FolderWritable() = [&](const QString& folder) {
        asked << folder;
        return true;
    };
    QCOMPARE(orvelis::StartFolder(kind), QCoreApplication::applicationDirPath());
    // When the program's folder is writable it is the answer for both kinds, and it is the only
    // folder checked.
    QCOMPARE(asked, QStringList{QCoreApplication::applicationDirPath()});
}

void StartFolderTest::usersFolderWhereTheOwnIsReadOnly_data()
{
    QTest::addColumn<orvelis::TSavedKind>("kind");
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("expected");
    QTest::newRow("pictures") << orvelis::TSavedKind::Picture << "Pictures"
                              << "Pictures";
    QTest::newRow("documents") << orvelis::TSavedKind::Document << "Documents"
                               << "Documents";
    // An empty expected name means the home itself, and the other kind's folder is made so that
    // only the wanted one is missing.
    QTest::newRow("no pictures folder: home") << orvelis::TSavedKind::Picture << "Documents"
                                              << "";
    QTest::newRow("no documents folder: home") << orvelis::TSavedKind::Document << "Pictures"
                                               << "";
}

void StartFolderTest::usersFolderWhereTheOwnIsReadOnly()
{
    QFETCH(orvelis::TSavedKind, kind);
    QFETCH(QString, made);
    QFETCH(QString, expected);
    QVERIFY(m_home->Make(made));
    orvelis::FolderWritable() = [](const QString&) { return false; };
    // Comparing QDir objects compares the folders, not the path strings as written.
    QCOMPARE(QDir(orvelis::StartFolder(kind)), QDir(m_home->FilePath(expected)));
}

// The check in force by default asks the system for the user's right, which a read-only disk takes away
// even from root.
void StartFolderTest::theCheckRefusesAReadOnlyFolder()
{
    // As root the folder is a tmpfs remounted read-only; for other users it is a folder without
    // write permission.
    const TTroubledFolder folder(TTroubledFolder::TTrouble::ReadOnly, QStringLiteral("old"), "old");
    if (!folder.Ready()) {
        QSKIP(qPrintable(folder.Why()));
    }
    // The default check is the one in force here, because the previous test's home was destroyed
    // and this m_home only saved it.
    QVERIFY(!orvelis::FolderWritable()(QFileInfo(folder.FilePath(QStringLiteral("old"))).absolutePath()));
    // The writable home shows that the check does not refuse every folder.
    QVERIFY(orvelis::FolderWritable()(m_home->Path()));
}

QTEST_MAIN(StartFolderTest)
#include "start_folder_test.moc"
