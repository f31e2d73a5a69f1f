// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The save-file dialog: no question before replacing a file, resizable; by default no file-type filter and no
// default extension. It remembers the full name of the last confirmed file and offers it again.
class TSaveDialog
{
public:
    // Asks for a file: given the folder to open in and the full name to offer (maybe empty), returns the full
    // name chosen, or none when the user cancels. Replaceable, so that tests answer instead of a user.
    using TAsk = std::function<std::optional<QString>(const QString& folder, const QString& offered)>;

    explicit TSaveDialog(QWidget* parent);
    // The dialog's own Ask reads Filter from here.
    TSaveDialog(const TSaveDialog&) = delete;
    TSaveDialog& operator=(const TSaveDialog&) = delete;

    // Runs the dialog; true when the user confirmed a name, which FileName then holds, with "." and
    // DefaultExt added when it has no extension. A cancel leaves FileName.
    bool Execute();

    QString InitialDir;
    QString FileName;
    // The file types offered, as "CSV (*.csv)"; empty for all files.
    QString Filter;
    // The extension, without its dot, given to a name typed without one; empty for none.
    QString DefaultExt;
    TAsk Ask;
};
