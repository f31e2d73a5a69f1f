// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// The save-file dialog: no question before replacing a file, resizable; by default no file-type filter. It
// remembers the full name of the last confirmed file and the type chosen, and offers them again.
class TSaveDialog
{
public:
    // Asks for a file: given the folder to open in and the full name to offer (maybe empty), returns the full
    // name chosen, or none when the user cancels. Replaceable, so that tests answer instead of a user; such
    // an answer may set FilterIndex, as a user picks a type in the dialog.
    using TAsk = std::function<std::optional<QString>(const QString& folder, const QString& offered)>;

    explicit TSaveDialog(QWidget* parent);
    // The dialog's own Ask reads Filter and FilterIndex from here and sets FilterIndex to the type chosen.
    TSaveDialog(const TSaveDialog&) = delete;
    TSaveDialog& operator=(const TSaveDialog&) = delete;

    // Runs the dialog; true when the user confirmed a name, which FileName then holds. A name typed without
    // an extension gets the chosen type's; one with the extension of another type offered chooses that type
    // (the first with it). A cancel leaves FileName and FilterIndex.
    bool Execute();

    // The chosen type's extension, without its dot: "xlsx" for "Книга Excel (*.xlsx)"; empty with no Filter.
    QString SelectedExtension() const;

    QString InitialDir;
    QString FileName;
    // The file types offered, as "Книга Excel (*.xlsx);;CSV (*.csv)"; empty for all files.
    QString Filter;
    // The type chosen, counted from 1 for the first in Filter; the first is offered until another is chosen.
    int FilterIndex = 1;
    TAsk Ask;
};
