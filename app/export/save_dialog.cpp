// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/save_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QStringList Types(const QString& filter)
{
    // Splitting an empty string would give one empty type, so an empty filter is turned into an
    // empty list instead.
    return filter.isEmpty() ? QStringList() : filter.split(QStringLiteral(";;"));
}

// "xlsx" of "Книга Excel (*.xlsx)".
QString ExtensionOf(const QString& type)
{
    // Captures the text after "(*." up to a space or a closing bracket. "Книга Excel (*.xlsx)"
    // gives "xlsx", and "(*.png *.jpg)" gives only "png". A type without that pattern gives an
    // empty string.
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([^ )]+)"));
    return pattern.match(type).captured(1);
}

// The first type, counted from 1, whose extension is the given one; 0 for none.
int TypeWithExtension(const QStringList& types, const QString& extension)
{
    for (qsizetype i = 0; i < types.size(); ++i) {
        // The comparison ignores case, so a name typed as "DATA.XLSX" still finds the xlsx type.
        if (extension.compare(ExtensionOf(types[i]), Qt::CaseInsensitive) == 0) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

std::optional<QString> AskWithFileDialog(QWidget* parent, const QString& folder, const QString& offered,
                                         const QString& filter, int& filterIndex)
{
    QFileDialog dialog(parent);
    const QStringList types = Types(filter);
    if (!types.isEmpty()) {
        dialog.setNameFilters(types);
        // An index outside the list falls back to the first type.
        dialog.selectNameFilter(types.value(filterIndex - 1, types.front()));
    }
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog asks nothing before replacing an existing file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setSizeGripEnabled(true);
    // The name confirmed last time is offered again, in its own folder.
    dialog.setDirectory(offered.isEmpty() ? folder : QFileInfo(offered).absolutePath());
    if (!offered.isEmpty()) {
        dialog.selectFile(QFileInfo(offered).fileName());
    }
    // On a cancel, or when nothing is selected, filterIndex is left as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    if (!types.isEmpty()) {
        // The +1 turns the list's position, which counts from 0, into FilterIndex, which counts
        // from 1.
        filterIndex = static_cast<int>(types.indexOf(dialog.selectedNameFilter())) + 1;
    }
    return dialog.selectedFiles().front();
}

} // namespace

TSaveDialog::TSaveDialog(QWidget* parent)
    : Ask([this, parent](const QString& folder, const QString& offered) {
          return AskWithFileDialog(parent, folder, offered, Filter, FilterIndex);
      })
{
}

bool TSaveDialog::Execute()
{
    // InitialDir matters only while FileName is empty; after that the dialog opens in the folder
    // of the name confirmed last.
    const std::optional<QString> chosen = Ask(InitialDir, FileName);
    if (!chosen) {
        return false;
    }
    FileName = *chosen;
    const QString suffix = QFileInfo(FileName).suffix();
    const QString extension = SelectedExtension();
    // A name with no suffix gets the chosen type's extension: "report" with xlsx chosen becomes
    // "report.xlsx". With "Книга Excel (*.xlsx);;CSV (*.csv)" and index 1, "report.csv" switches
    // FilterIndex to 2. A suffix that matches no offered type, such as "txt", leaves both the name
    // and the index as they are.
    if (suffix.isEmpty() && !extension.isEmpty()) {
        FileName += QLatin1Char('.') + extension;
    } else if (const int typed = TypeWithExtension(Types(Filter), suffix);
               typed > 0 && suffix.compare(extension, Qt::CaseInsensitive) != 0) {
        FilterIndex = typed;
    }
    return true;
}

QString TSaveDialog::SelectedExtension() const
{
    // An index outside the list gives an empty type, and so an empty extension.
    return ExtensionOf(Types(Filter).value(FilterIndex - 1));
}
