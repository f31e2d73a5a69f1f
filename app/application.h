#pragma once

#include <QApplication>

namespace orvelis {

// The application object. Whatever error leaves a command is caught here, in the one place every event passes
// through, and shown by the default error report; the program then runs on.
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
