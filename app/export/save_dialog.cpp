// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/save_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

std::optional<QString> AskWithFileDialog(QWidget* parent, const QString& folder, const QString& offered,
                                         const QString& filter)
{
    QFileDialog dialog(parent);
    if (!filter.isEmpty()) {
        dialog.setNameFilter(filter);
    }
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setSizeGripEnabled(true);
    // The name confirmed last time is offered again, in its own folder.
    dialog.setDirectory(offered.isEmpty() ? folder : QFileInfo(offered).absolutePath());
    if (!offered.isEmpty()) {
        dialog.selectFile(QFileInfo(offered).fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front();
}

} // namespace

TSaveDialog::TSaveDialog(QWidget* parent)
    : Ask([this, parent](const QString& folder, const QString& offered) {
          return AskWithFileDialog(parent, folder, offered, Filter);
      })
{
}

bool TSaveDialog::Execute()
{
    const std::optional<QString> chosen = Ask(InitialDir, FileName);
    if (chosen) {
        const bool bare = !DefaultExt.isEmpty() && QFileInfo(*chosen).suffix().isEmpty();
        FileName = bare ? *chosen + QLatin1Char('.') + DefaultExt : *chosen;
    }
    return chosen.has_value();
}
