// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/page_out.h"

#include "app/export/chart_image.h"
#include "app/export/file_errors.h"
#include "app/export/file_saving.h"
#include "app/export/print_dialog.h"
#include "app/export/save_dialog.h"
#include "app/export/start_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPrinter>

namespace orvelis {

const QString PageFileTypes = QStringLiteral("PDF (*.pdf)");

void PrintDayPage(const TPrintDialog& dialog, const TDayPage& page)
{
    QPrinter printer;
    SetUpDayPage(printer);
    // The job's name, which the dialog offers also as the name of a file to print into.
    printer.setDocName(QStringLiteral("%1, %2").arg(QCoreApplication::applicationName(), page.Day.Date));
    if (!dialog.Execute(printer)) {
        return;
    }
    // The page's fonts and charts are laid out in screen pixels, whatever the printer's own resolution.
    printer.setResolution(ScreenDpi);
    QPainter painter;
    if (!painter.begin(&printer)) {
        // The print dialog may print into a file as well as on a printer.
        if (!printer.outputFileName().isEmpty()) {
            throw EFileSaveError(QDir::toNativeSeparators(printer.outputFileName()),
                                 QStringLiteral("файл не открылся для записи"));
        }
        throw EPrintError(printer.printerName());
    }
    PaintDayPage(painter, QRectF(QPointF(), printer.pageLayout().paintRectPixels(ScreenDpi).size()), page);
    if (!painter.end()) {
        throw EPrintError(printer.printerName());
    }
}

void SaveDayPage(TSaveDialog& dialog, const TDayPage& page)
{
    dialog.Filter = PageFileTypes;
    if (!AskWhereToSave(dialog, TSavedKind::Document)) {
        return;
    }
    SaveDataFile(dialog.FileName, DayPagePdf(page));
}

} // namespace orvelis
