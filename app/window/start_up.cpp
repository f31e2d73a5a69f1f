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

// The toolkit's own dialogs speak Russian with the rest of the window, where the translations are installed.
void LoadToolkitTranslations(QTranslator& translator)
{
    if (translator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&translator);
    }
}

} // namespace

int RunOrvelis(int& argc, char** argv, const std::function<void(TForm1&)>& whenShown)
{
    TApplication application(argc, argv);
    QTranslator translator;
    LoadToolkitTranslations(translator);
    TForm1 form;
    form.show();
    if (whenShown) {
        whenShown(form);
    }
    application.exec();
    return 0;
}

} // namespace orvelis
