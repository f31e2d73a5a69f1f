// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/application.h"

#include "app/window/font_fallbacks.h"
#include "app/window/message_operations.h"
#include "app/window/window_accessible.h"

#include <QFileInfo>

#include <exception>

namespace orvelis {
namespace {

// Reports a standard exception that leaves a command or an event handler through the error report
// in force. RunCommand guards one command, and notify guards every event delivery, returning true
// once it has reported. The constructor names the application after its executable.
void ReportEscapedError(const std::exception& error)
{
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
    setApplicationName(ApplicationTitle(applicationFilePath()));
    InstallFontFallbacks();
    InstallWindowAccessibility();
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportEscapedError(error);
    }
    return true;
}

QString ApplicationTitle(const QString& executablePath)
{
    const QString name = QFileInfo(executablePath).fileName().section(QLatin1Char('.'), 0, 0);
    // For example, "SOLAR.EXE" gives "Solar".
    return name.left(1) + name.mid(1).toLower();
}

} // namespace orvelis
