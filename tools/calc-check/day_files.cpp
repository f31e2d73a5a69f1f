// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/calc-check/day_files.h"

#include "app/shell/message_operations.h"
#include "app/window/form1.h"

#include <QAction>
#include <QComboBox>
#include <QDir>

namespace calc_check {

QStringList WriteDayFiles(const QString& folder)
{
    QStringList messages;
    auto& operations = orvelis::MessageOperations();
    // Both shown text and errors go into the returned list, so any message the window would have
    // shown becomes the result.
    operations.Show = [&messages](const QString& text) { messages << text; };
    operations.ReportError = operations.Show;
    TForm1 form;
    form.show();
    // The day box gets "22" and the month box index 5, its sixth entry; Button1Click then plots
    // the day before anything is saved.
    form.findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setEditText(QStringLiteral("22"));
    form.findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(5);
    form.Button1Click();
    const QList<QAction*> actions = form.actions();
    const auto saveData = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
        return action->text() == QStringLiteral("Сохранить данные…");
    });
    // The exact entry text is required; without it nothing is saved and the single message
    // explains why.
    if (saveData == actions.end()) {
        return {QStringLiteral("the window has no entry \"Сохранить данные…\"")};
    }
    int type = 0;
    for (const QString& name : {WorkbookName, SpreadsheetCsvName, ProgramCsvName}) {
        // FilterIndex runs 1, 2, 3 in step with the three names. Ask is replaced so no dialog
        // opens, and trigger() saves into the folder within the same pass.
        form.DataSaveDialog.FilterIndex = ++type;
        form.DataSaveDialog.Ask = [&](const QString&, const QString&) { return QDir(folder).filePath(name); };
        (*saveData)->trigger();
    }
    return messages;
}

} // namespace calc_check
