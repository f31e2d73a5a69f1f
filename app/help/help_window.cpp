// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/help/help_window.h"

#include <QShortcut>

// The help text sits in the same static library; named here so that the linker keeps it.
static void InitialiseHelpResource()
{
    Q_INIT_RESOURCE(help);
}

namespace orvelis {

const QString THelpWindow::Source = QStringLiteral("qrc:/help/help_ru.html");

THelpWindow::THelpWindow(QWidget* parent) : QTextBrowser(parent)
{
    InitialiseHelpResource();
    setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("Справка"));
    setObjectName(QStringLiteral("HelpWindow"));
    setAccessibleDescription(
        QStringLiteral("Как работать с программой: поля, графики, мышь и клавиши, чтение "
                       "с экранным диктором и точность модели. Escape закрывает окно."));
    setOpenExternalLinks(true);
    // A caret that the keys move, line by line, is what a screen reader reads a text by.
    setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
    setSource(QUrl(Source));
    resize(560, 620);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void ShowHelp(QWidget& owner)
{
    auto* window = owner.findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr) {
        window = new THelpWindow(&owner);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace orvelis
