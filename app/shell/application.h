// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

#include <functional>

namespace orvelis {

// Runs a command of the window. An error that leaves it is shown by the default error report, and the program
// runs on. The error is caught right here, before it could cross the toolkit's own frames, which do not clean
// up after an exception.
void RunCommand(const std::function<void()>& command);

// The application object. An error that leaves any other event handler is caught here, where every event
// passes through, and shown by the same report.
class TApplication : public QApplication
{
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// The application's title: the executable's file name cut at its first ".", the first character kept and the
// rest in lower case.
QString ApplicationTitle(const QString& executablePath);

} // namespace orvelis
