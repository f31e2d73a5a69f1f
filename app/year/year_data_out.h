// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/year/year_tables.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class QWidget;
class TSaveDialog;

namespace orvelis {

class TRegionalFormat;

// A chart's table, with its numbers written by the writer it is given.
using TTableSource = std::function<TTextTable(const TNumberText& number)>;

// A type of file a table is saved as: its entry in the dialog's filter, and its bytes.
struct TTableFileType
{
    QString Filter;
    std::function<QByteArray(const TTableSource& table, const TRegionalFormat& format)> Bytes;
};

// The types "Сохранить данные…" offers, in the order of the dialog's FilterIndex: CSV for programs.
const std::vector<TTableFileType>& TableFileTypes();

// The table on the clipboard as tab-separated text in the regional format, for a spreadsheet.
void CopyTable(const TTableSource& table, const TRegionalFormat& format);

// Asks for a file name and type, opening first in StartFolder's documents, and saves the table there in that
// type. A cancel writes nothing; the file is replaced whole or not at all, and a failure leaves the command
// with EFileSaveError.
void SaveTable(TSaveDialog& dialog, const TTableSource& table, const TRegionalFormat& format);

// Asks for a file name, opening first in StartFolder's pictures, and saves the widget there as a PNG image of
// what it shows, screen-only parts left out (WidgetPng); as SaveTable otherwise.
void SaveImage(TSaveDialog& dialog, QWidget& widget);

// Sets up a dialog for the table's file types, and one for images.
void PrepareTableDialog(TSaveDialog& dialog);
void PrepareImageDialog(TSaveDialog& dialog);

} // namespace orvelis
