// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/export/day_page.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;
class TSaveDialog;

namespace orvelis {

class TPrintDialog;

extern const QString PageFileTypes;

// How a page is laid out on its device, and how it is drawn into its area (in units of 1/96 inch).
struct TPageDrawing
{
    std::function<void(QPagedPaintDevice& device)> SetUp;
    std::function<void(QPainter& painter, const QRectF& area)> Paint;
};

// Runs the print dialog on the page as set up and prints it, named `docName`, where the user confirms. A
// cancel prints nothing; a printer that refuses the page leaves the command with EPrintError, a file the
// dialog prints into that cannot be opened with EFileSaveError.
void PrintPage(const TPrintDialog& dialog, const QString& docName, const TPageDrawing& page);

// The page as a one-page PDF file with that title.
QByteArray PagePdf(const QString& title, const TPageDrawing& page);

// Prints the day's page on A4 portrait (PrintPage).
void PrintDayPage(const TPrintDialog& dialog, const TDayPage& page);

// Asks for a file name, opening first in StartFolder's documents, and saves the day's page there as a
// one-page PDF (DayPagePdf). A cancel writes nothing; the file is replaced whole or not at all, and a failure
// leaves the command with EFileSaveError.
void SaveDayPage(TSaveDialog& dialog, const TDayPage& page);

} // namespace orvelis
