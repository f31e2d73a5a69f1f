// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/export/start_folder.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A home folder of the test's own for as long as it lives, so that the user's pictures and documents folders
// exist or not as a test makes them; the check of the right to write in a folder in force at the start is put
// back at the end.
class TTestHome
{
public:
    TTestHome();
    ~TTestHome();
    TTestHome(const TTestHome&) = delete;
    TTestHome& operator=(const TTestHome&) = delete;

    QString Path() const { return m_dir.path(); }
    QString FilePath(const QString& name) const { return m_dir.filePath(name); }
    // Makes a folder in the home; false when it cannot.
    bool Make(const QString& folder) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_savedHome;
    QByteArray m_savedConfig;
    orvelis::TFolderCheck m_savedCheck;
};
