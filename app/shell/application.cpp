// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shell/application.h"

#include "app/shell/field_accessible.h"
#include "app/shell/font_fallbacks.h"
#include "app/shell/message_operations.h"
#include "app/shell/window_accessible.h"

#include <QFileInfo>

#include <exception>

namespace orvelis {
namespace {

void ReportEscapedError(const std::exception& error)
{
    // The report's text is the exception's what(), read as UTF-8 and wrapped by ErrorReportText.
    MessageOperations().ReportError(ErrorReportText(QString::fromUtf8(error.what())));
}

} // namespace

void RunCommand(const std::function<void()>& command)
{
    try {
        command();
    } catch (const std::exception& error) {
        ReportEscapedError(error);
    }
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // The title comes from the running executable's own path, so a renamed executable changes it.
    setApplicationName(ApplicationTitle(applicationFilePath()));
    InstallFontFallbacks();
    InstallWindowAccessibility();
    InstallFieldAccessibility();
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportEscapedError(error);
    }
    // Reached only after an error was reported. The event is then told to its sender as handled.
    return true;
}

QString ApplicationTitle(const QString& executablePath)
{
    // For "/usr/bin/ORVELIS.bin" the name is "ORVELIS". A name with no "." is kept whole.
    const QString name = QFileInfo(executablePath).fileName().section(QLatin1Char('.'), 0, 0);
    // "ORVELIS" gives "O" + "rvelis" = "Orvelis". The first character keeps whatever case it had,
    // and an empty name gives an empty title.
    return name.left(1) + name.mid(1).toLower();
}

} // namespace orvelis
