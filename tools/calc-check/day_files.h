// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace calc_check {

// The files "Сохранить данные…" writes, one of each type, by their names in a folder.
inline const QString WorkbookName = QStringLiteral("day.xlsx");
inline const QString SpreadsheetCsvName = QStringLiteral("day-spreadsheet.csv");
inline const QString ProgramCsvName = QStringLiteral("day-programs.csv");

// Plots 22 June at the default tilt and latitude in the program's window, in the locale the process runs
// in, and saves the data in each type into `folder` through the window's own entry. Returns the messages the
// window showed, none when all went well.
QStringList WriteDayFiles(const QString& folder);

} // namespace calc_check
