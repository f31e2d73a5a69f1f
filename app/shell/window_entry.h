// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace orvelis {

// The main window's way into another window: the entry `text` (its object name `objectName`) that the
// window's menus show, disabled until the feature enables it, which runs `open` as the window's command. Its
// shortcut works wherever the focus is in the window, its text fields included, which would otherwise take
// such keys as Ctrl+Y (redo) or Ctrl+E (the line's end) for themselves. The window owns the action.
QAction* NewWindowEntry(QWidget& window, const QString& text, const QString& objectName,
                        const QKeySequence& shortcut, std::function<void()> open);

} // namespace orvelis
