// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class TSaveDialog;

namespace orvelis {

// What a save dialog is about to save, which decides the user's folder it opens in.
enum class TSavedKind
{
    Picture,
    Document
};

// Whether the user may create files in a folder; replaceable, so that a test can take away a right that the
// user running it (often root) always has.
using TFolderCheck = std::function<bool(const QString& folder)>;
TFolderCheck& FolderWritable();

// The folder a save dialog opens in before anything was saved: the executable's own folder where the user
// can write there (a build tree, a portable copy); for an installed program, whose folder only the system
// may write, the user's pictures or documents folder, or the home folder where that does not exist.
QString StartFolder(TSavedKind kind);

// Opens the dialog in StartFolder's folder for the kind; true when the user confirmed a name, false when the
// user cancelled and nothing is to be saved.
bool AskWhereToSave(TSaveDialog& dialog, TSavedKind kind);

} // namespace orvelis
