// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/help/help_window.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QTextBlock>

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

void THelpWindow::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_H && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        GoToHeading(modifiers == Qt::NoModifier);
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

void THelpWindow::GoToHeading(bool forward)
{
    const QTextBlock here = textCursor().block();
    for (QTextBlock block = forward ? here.next() : here.previous(); block.isValid();
         block = forward ? block.next() : block.previous()) {
        if (block.blockFormat().headingLevel() > 0) {
            // Selected, the heading is read by a screen reader, which reads no line the caret jumps to.
            QTextCursor caret(block);
            caret.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            setTextCursor(caret);
            ensureCursorVisible();
            return;
        }
    }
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
