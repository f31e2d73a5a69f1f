// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/export/test_home.h"

#include <QDir>
#include <QFile>

// The destructor puts the saved values back, so each home undoes its own changes.
TTestHome::TTestHome()
    : m_savedHome(qgetenv("HOME")), m_savedConfig(qgetenv("XDG_CONFIG_HOME")),
      m_savedCheck(orvelis::FolderWritable())
{
    // Pointing HOME and XDG_CONFIG_HOME into the temporary folder makes the user's folders resolve
    // inside it.
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral(".config"))));
}

TTestHome::~TTestHome()
{
    orvelis::FolderWritable() = m_savedCheck;
    qputenv("HOME", m_savedHome);
    qputenv("XDG_CONFIG_HOME", m_savedConfig);
}

bool TTestHome::Make(const QString& folder) const
{
    return QDir(m_dir.path()).mkpath(folder);
}
