#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The save-file dialog: no file-type filter, no default extension, no question before replacing a file,
// resizable. It remembers the full name of the last confirmed file and offers it again.
class TSaveDialog
{
public:
    // Asks for a file: given the folder to open in and the full name to offer (maybe empty), returns the full
    // name chosen, or none when the user cancels. Replaceable, so that tests answer instead of a user.
    using TAsk = std::function<std::optional<QString>(const QString& folder, const QString& offered)>;

    explicit TSaveDialog(QWidget* parent);

    // Runs the dialog; true when the user confirmed a name, which FileName then holds. A cancel leaves
    // FileName.
    bool Execute();

    QString InitialDir;
    QString FileName;
    TAsk Ask;
};
