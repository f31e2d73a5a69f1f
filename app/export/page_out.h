// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/export/day_page.h"

#include <QString>

class TSaveDialog;

namespace orvelis {

class TPrintDialog;

extern const QString PageFileTypes;

// Runs the print dialog on an A4 portrait page and prints the day's page where the user confirms. A cancel
// prints nothing; a printer that refuses the page leaves the command with EPrintError, a file the dialog
// prints into that cannot be opened with EFileSaveError.
void PrintDayPage(const TPrintDialog& dialog, const TDayPage& page);

// Asks for a file name, opening first in StartFolder's documents, and saves the day's page there as a
// one-page PDF (DayPagePdf). A cancel writes nothing; the file is replaced whole or not at all, and a failure
// leaves the command with EFileSaveError.
void SaveDayPage(TSaveDialog& dialog, const TDayPage& page);

} // namespace orvelis
