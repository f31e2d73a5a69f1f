// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/data_menu.h"

#include "app/export/data_out.h"
#include "app/export/picture_out.h"
#include "app/export/workbook.h"
#include "app/shell/chart_menu.h"

#include <QWidget>

namespace orvelis {

void AddDataEntries(TChartMenu& menu, QWidget& view, const TViewOutputs& outputs, const TDataDialogs& dialogs,
                    const TRegionalFormat& format)
{
    // Each entry copies the std::function sources by value and calls them on use, so the table and
    // the caption are made afresh each time. format and view are captured by reference and must
    // outlive the menu.
    menu.Add(
        QStringLiteral("Копировать данные"), [table = outputs.Table, &format] { CopyTable(table(), format); },
        QKeySequence::Copy);
    // The table is made once here and the workbook lambda refers to it. The workbook is built only
    // if that type is chosen, and it then describes the same table the CSV types would.
    menu.Add(QStringLiteral("Сохранить данные…"), [table = outputs.Table, dialogs, &format] {
        const TTable shown = table();
        SaveData(dialogs.Data, shown, format,
                 [&shown, &dialogs] { return TableWorkbook(shown, dialogs.SheetName); });
    });
    menu.Add(QStringLiteral("Копировать изображение"),
             [caption = outputs.Caption, &view] { CopyImage(view, caption()); });
    menu.Add(QStringLiteral("Сохранить изображение…"),
             [caption = outputs.Caption, dialogs, &view] { SavePicture(dialogs.Image, view, caption()); });
}

} // namespace orvelis
