// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/start_folder.h"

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
    void init();
    void cleanup();
    void ownFolderWhereTheUserCanWrite_data();
    void ownFolderWhereTheUserCanWrite();
    void usersFolderWhereTheOwnIsReadOnly_data();
    void usersFolderWhereTheOwnIsReadOnly();
    void theCheckRefusesAReadOnlyFolder();

private:
    std::unique_ptr<QTemporaryDir> m_home;
    orvelis::TFolderCheck m_savedCheck;
};

void StartFolderTest::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    qputenv("HOME", QFile::encodeName(m_home->path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->filePath(QStringLiteral(".config"))));
    m_savedCheck = orvelis::FolderWritable();
}

void StartFolderTest::cleanup()
{
    orvelis::FolderWritable() = m_savedCheck;
}

void StartFolderTest::ownFolderWhereTheUserCanWrite_data()
{
    QTest::addColumn<orvelis::TSavedKind>("kind");
    QTest::newRow("picture") << orvelis::TSavedKind::Picture;
    QTest::newRow("document") << orvelis::TSavedKind::Document;
}

void StartFolderTest::ownFolderWhereTheUserCanWrite()
{
    QFETCH(orvelis::TSavedKind, kind);
    QVERIFY(QDir(m_home->path()).mkpath(QStringLiteral("Pictures")));
    QVERIFY(QDir(m_home->path()).mkpath(QStringLiteral("Documents")));
    QStringList asked;
    orvelis::FolderWritable() = [&](const QString& folder) {
        asked << folder;
        return true;
    };
    QCOMPARE(orvelis::StartFolder(kind), QCoreApplication::applicationDirPath());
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
    QVERIFY(QDir(m_home->path()).mkpath(made));
    orvelis::FolderWritable() = [](const QString&) { return false; };
    QCOMPARE(QDir(orvelis::StartFolder(kind)), QDir(m_home->filePath(expected)));
}

// The check in force by default asks the system for the user's right, which a read-only disk takes away
// even from root.
void StartFolderTest::theCheckRefusesAReadOnlyFolder()
{
    const TTroubledFolder folder(TTroubledFolder::TTrouble::ReadOnly, QStringLiteral("old"), "old");
    if (!folder.Ready()) {
        QSKIP(qPrintable(folder.Why()));
    }
    QVERIFY(!orvelis::FolderWritable()(QFileInfo(folder.FilePath(QStringLiteral("old"))).absolutePath()));
    QVERIFY(orvelis::FolderWritable()(m_home->path()));
}

QTEST_MAIN(StartFolderTest)
#include "start_folder_test.moc"
