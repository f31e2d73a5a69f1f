/*
 * Wraps a save-mode QFileDialog behind the replaceable Ask function. Execute passes InitialDir and
 * the remembered FileName to Ask, and on a confirm stores the chosen full name back in FileName,
 * so the next run offers that file again.
 */
#include "app/save_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

std::optional<QString> AskWithFileDialog(QWidget* parent, const QString& folder, const QString& offered)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // No question is asked before an existing file is replaced.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setSizeGripEnabled(true);
    // The name confirmed last time is offered again, in its own folder.
    dialog.setDirectory(offered.isEmpty() ? folder : QFileInfo(offered).absolutePath());
    if (!offered.isEmpty()) {
        dialog.selectFile(QFileInfo(offered).fileName());
    }
    // A cancel, or an accept with no file, gives none.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front();
}

} // namespace

TSaveDialog::TSaveDialog(QWidget* parent)
    : Ask([parent](const QString& folder, const QString& offered) {
          return AskWithFileDialog(parent, folder, offered);
      })
{
}

bool TSaveDialog::Execute()
{
    const std::optional<QString> chosen = Ask(InitialDir, FileName);
    // A cancel leaves FileName unchanged.
    if (chosen) {
        FileName = *chosen;
    }
    return chosen.has_value();
}
