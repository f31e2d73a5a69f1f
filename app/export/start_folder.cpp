// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/start_folder.h"

#include "app/export/save_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace orvelis {

TFolderCheck& FolderWritable()
{
    // A function-local static holds one check for the whole program, set up on first use. A test
    // that assigns through the returned reference changes every later StartFolder call.
    static TFolderCheck check = [](const QString& folder) { return QFileInfo(folder).isWritable(); };
    return check;
}

QString StartFolder(TSavedKind kind)
{
    // The executable's own folder wins whenever the check allows writing there.
    const QString own = QCoreApplication::applicationDirPath();
    if (FolderWritable()(own)) {
        return own;
    }
    const QString users = QStandardPaths::writableLocation(
        kind == TSavedKind::Picture ? QStandardPaths::PicturesLocation : QStandardPaths::DocumentsLocation);
    // The user's folder may come back empty or may not exist yet; in either case the home folder
    // is used.
    return !users.isEmpty() && QFileInfo(users).isDir() ? users : QDir::homePath();
}

bool AskWhereToSave(TSaveDialog& dialog, TSavedKind kind)
{
    dialog.InitialDir = StartFolder(kind);
    return dialog.Execute();
}

} // namespace orvelis
