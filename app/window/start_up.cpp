// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/start_up.h"

#include "app/shell/application.h"
#include "app/window/form1.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace orvelis {
namespace {

// The toolkit's own dialogs speak Russian with the rest of the window, where the translations are installed;
// the program's own, installed after them, gives the few texts that Debian's lack.
void LoadToolkitTranslations(QTranslator& toolkit, QTranslator& supplement)
{
    if (toolkit.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&toolkit);
    }
    if (supplement.load(QStringLiteral(":/translations/toolkit_ru.qm"))) {
        QCoreApplication::installTranslator(&supplement);
    }
}

} // namespace

int RunOrvelis(int& argc, char** argv, const std::function<void(TForm1&)>& whenShown)
{
    TApplication application(argc, argv);
    QTranslator toolkit;
    QTranslator supplement;
    LoadToolkitTranslations(toolkit, supplement);
    TForm1 form;
    form.show();
    if (whenShown) {
        whenShown(form);
    }
    application.exec();
    return 0;
}

} // namespace orvelis
