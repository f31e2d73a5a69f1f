// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/day/plotted_day.h"
#include "app/export/captioned_picture.h"
#include "app/export/table.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;
class TChart;
class TSaveDialog;

namespace orvelis {

class TRegionalFormat;

// The window's two charts, whose axis titles the workbook's charts repeat.
struct TDayCharts
{
    TChart& Altitude;
    TChart& Azimuth;
};

// The table on the clipboard as tab-separated text in the regional format, for a spreadsheet.
void CopyTable(const TTable& table, const TRegionalFormat& format);

// The samples of the plotted day and its pins on the clipboard (DayTable, CopyTable).
void CopySamples(const TDayRuns& runs, const TRegionalFormat& format);

// The widget on the clipboard as an image under its caption (CaptionedImage), the widget drawn as the bitmap
// export draws it.
void CopyImage(QWidget& widget, const TPictureCaption& caption);

// The types "Сохранить данные…" offers, in the order of the dialog's FilterIndex.
enum class TDataFileType
{
    Workbook = 1,
    SpreadsheetCsv,
    Csv
};
extern const QString DataFileTypes;

// Asks for a file name and type, opening first in StartFolder's documents, and saves the table there: as the
// workbook that `workbook` makes, as CSV for the user's spreadsheet (TableRegionalCsv) or as CSV for
// programs (TableProgramCsv). A cancel writes nothing; the file is replaced whole or not at all, and a
// failure leaves the command with EFileSaveError.
void SaveData(TSaveDialog& dialog, const TTable& table, const TRegionalFormat& format,
              const std::function<QByteArray()>& workbook);

// The plotted day and its pins saved so (DayTable), the workbook with its charts (DayWorkbook).
void SaveDayData(TSaveDialog& dialog, const TDayRuns& runs, const TDayCharts& charts,
                 const TRegionalFormat& format);

} // namespace orvelis
