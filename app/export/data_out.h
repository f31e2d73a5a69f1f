// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/export/plotted_day.h"

class QWidget;
class TSaveDialog;

namespace orvelis {

class TRegionalFormat;

// The runs' samples on the clipboard as tab-separated text in the regional format, for a spreadsheet.
void CopySamples(TRuns runs, const TRegionalFormat& format);

// The widget on the clipboard as an image, drawn as the bitmap export draws it.
void CopyImage(QWidget& widget);

// Asks for a file name, opening first in StartFolder's documents, and saves the runs' samples there as CSV. A
// cancel writes nothing; the file is replaced whole or not at all, and a failure leaves the command with
// EFileSaveError.
void SaveSamples(TSaveDialog& dialog, TRuns runs);

} // namespace orvelis
