// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shell/window_entry.h"

#include "app/shell/application.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace orvelis {
namespace {

// Leaves the entry's shortcut to the window while a text field has the focus.
class TShortcutLeftToWindow : public QObject
{
public:
    explicit TShortcutLeftToWindow(QAction& entry) : QObject(&entry), m_entry(entry) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Left unaccepted, the key goes to the window's shortcuts rather than to the field.
        if (event->type() == QEvent::ShortcutOverride &&
            m_entry.shortcut().matches(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination())) ==
                QKeySequence::ExactMatch) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAction& m_entry;
};

} // namespace

QAction* NewWindowEntry(QWidget& window, const QString& text, const QString& objectName,
                        const QKeySequence& shortcut, std::function<void()> open)
{
    auto* entry = new QAction(text, &window);
    entry->setObjectName(objectName);
    entry->setShortcut(shortcut);
    entry->setShortcutContext(Qt::WindowShortcut);
    entry->setEnabled(false);
    window.addAction(entry);
    auto* filter = new TShortcutLeftToWindow(*entry);
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        field->installEventFilter(filter);
    }
    QObject::connect(entry, &QAction::triggered, entry, [open = std::move(open)] { RunCommand(open); });
    return entry;
}

} // namespace orvelis
