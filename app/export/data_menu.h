// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/export/captioned_picture.h"
#include "app/export/table.h"

#include <QString>

#include <functional>

class QWidget;
class TSaveDialog;

namespace orvelis {

class TChartMenu;
class TRegionalFormat;

// A view's table, made when it is given out.
using TTableSource = std::function<TTable()>;

// What a view gives out: its table, and the caption of its picture, each made when it is given out.
struct TViewOutputs
{
    TTableSource Table;
    std::function<TPictureCaption()> Caption;
};

// Where a view's menu asks for its files, and the name of the sheet its workbook holds.
struct TDataDialogs
{
    TSaveDialog& Data;
    TSaveDialog& Image;
    QString SheetName;
};

// The four entries of a view's menu that give out what it shows: "Копировать данные" (Ctrl+C) and
// "Сохранить данные…" for its table (CopyTable, SaveData with a workbook of one sheet), "Копировать
// изображение" and "Сохранить изображение…" for its picture (CopyImage, SavePicture, under its caption).
// The format is read on every use.
void AddDataEntries(TChartMenu& menu, QWidget& view, const TViewOutputs& outputs, const TDataDialogs& dialogs,
                    const TRegionalFormat& format);

} // namespace orvelis
