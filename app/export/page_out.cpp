// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/page_out.h"

#include "app/export/chart_image.h"
#include "app/export/file_errors.h"
#include "app/export/file_saving.h"
#include "app/export/print_dialog.h"
#include "app/export/save_dialog.h"
#include "app/export/start_folder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace orvelis {

const QString PageFileTypes = QStringLiteral("PDF (*.pdf)");

void PrintPage(const TPrintDialog& dialog, const QString& docName, const TPageDrawing& page)
{
    QPrinter printer;
    page.SetUp(printer);
    // The job's name, which the dialog offers also as the name of a file to print into.
    printer.setDocName(docName);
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
    page.Paint(painter, QRectF(QPointF(), printer.pageLayout().paintRectPixels(ScreenDpi).size()));
    if (!painter.end()) {
        throw EPrintError(printer.printerName());
    }
}

QByteArray PagePdf(const QString& title, const TPageDrawing& page)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(ScreenDpi);
    page.SetUp(pdf);
    pdf.setTitle(title);
    pdf.setCreator(QCoreApplication::applicationName());
    QPainter painter(&pdf);
    page.Paint(painter, QRectF(QPointF(), pdf.pageLayout().paintRectPixels(ScreenDpi).size()));
    painter.end();
    return bytes;
}

void PrintDayPage(const TPrintDialog& dialog, const TDayPage& page)
{
    PrintPage(dialog, QStringLiteral("%1, %2").arg(QCoreApplication::applicationName(), page.Day.Date),
              DayDrawing(page));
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
