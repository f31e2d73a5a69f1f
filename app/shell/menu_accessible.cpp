// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shell/menu_accessible.h"

#include "app/chart/leaf_accessible.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace orvelis {
namespace {

// "&Файл" is shown as "Файл" with F underlined; "&&" is one "&".
QString WithoutMnemonic(const QString& text)
{
    // "&Файл" gives "Файл" and "&&" gives "&". A trailing "&" has nothing after it and is kept.
    QString shown;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text.at(at) == QLatin1Char('&') && at + 1 < text.size()) {
            ++at;
        }
        shown += text.at(at);
    }
    return shown;
}

// One entry of a menu: its text, its shortcut, whether it can be chosen, and choosing it.
class TMenuEntryAccessible : public chart::TLeafAccessible, public QAccessibleActionInterface
{
public:
    // An action may be an entry of several menus, so the entry stands for no object of its own.
    TMenuEntryAccessible(QMenu& menu, QAction& action) : TLeafAccessible(menu), m_action(&action) {}

    // QPointer turns null when the action is deleted, so the entry is then invalid.
    bool isValid() const override { return TLeafAccessible::isValid() && !m_action.isNull(); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            // Screen readers get the text as shown, without the mnemonic marker.
            return WithoutMnemonic(m_action->text());
        }
        // The accelerator is the shortcut in the platform's notation. Every other text is empty.
        return t == QAccessible::Accelerator ? m_action->shortcut().toString(QKeySequence::NativeText)
                                             : QString();
    }
    QRect rect() const override
    {
        // actionGeometry is in the menu's coordinates, and clients expect screen ones.
        const QRect place = Menu().actionGeometry(m_action);
        return {Menu().mapToGlobal(place.topLeft()), place.size()};
    }
    QAccessible::Role role() const override
    {
        return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        // Invisible while the action is hidden or the menu is closed.
        state.invisible = !m_action->isVisible() || !Menu().isVisible();
        state.disabled = !m_action->isEnabled();
        // A separator cannot take the focus; every other entry can.
        state.focusable = !m_action->isSeparator();
        // The focused entry is the menu's highlighted one, and only while the menu is shown.
        state.focused = Menu().isVisible() && Menu().activeAction() == m_action;
        state.checkable = m_action->isCheckable();
        state.checked = m_action->isChecked();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface; no text or value interface is offered.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override
    {
        // A disabled entry and a separator offer no action to a screen reader.
        return m_action->isEnabled() && !m_action->isSeparator() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction() && m_action->isEnabled()) {
            // The menu closes before the action runs, as when a choice is made with the mouse.
            Menu().hide();
            m_action->trigger();
        }
    }
    // No key bindings are given; the shortcut reaches clients as the Accelerator text.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // View is the widget this entry was given, always its menu.
    QMenu& Menu() const { return static_cast<QMenu&>(View()); }

    QPointer<QAction> m_action;
};

} // namespace

TMenuAccessible::TMenuAccessible(QMenu& menu) : QAccessibleWidget(&menu, QAccessible::PopupMenu) {}

TMenuAccessible::~TMenuAccessible()
{
    // Each entry this menu registered is deleted with it, skipping any Qt has already removed.
    for (const QAccessible::Id id : std::as_const(m_entries)) {
        if (QAccessible::accessibleInterface(id) != nullptr) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

QMenu& TMenuAccessible::Menu() const
{
    return *static_cast<QMenu*>(widget());
}

QAccessibleInterface* TMenuAccessible::parent() const
{
    // The menu's parent widget is its window, so clients find the menu within that window.
    return QAccessible::queryAccessibleInterface(Menu().parentWidget());
}

int TMenuAccessible::childCount() const
{
    // One child for each action, separators included.
    return int(Menu().actions().size());
}

QAccessibleInterface* TMenuAccessible::child(int index) const
{
    const QList<QAction*> actions = Menu().actions();
    // An index out of range gives null.
    return index >= 0 && index < actions.size() ? Entry(actions.at(index)) : nullptr;
}

int TMenuAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const QList<QAction*> actions = Menu().actions();
    for (int index = 0; index < actions.size(); ++index) {
        // Entries are compared as interfaces, so this may register an entry for an action not yet
        // asked about.
        if (Entry(actions.at(index)) == child) {
            return index;
        }
    }
    return -1;
}

QAccessibleInterface* TMenuAccessible::childAt(int x, int y) const
{
    // The point comes in screen coordinates and is mapped into the menu.
    QAction* action = Menu().actionAt(Menu().mapFromGlobal(QPoint(x, y)));
    return action != nullptr ? Entry(action) : nullptr;
}

QAccessibleInterface* TMenuAccessible::focusChild() const
{
    // No highlighted action, no focused child.
    return Menu().activeAction() != nullptr ? Entry(Menu().activeAction()) : nullptr;
}

QAccessibleInterface* TMenuAccessible::Entry(QAction* action) const
{
    // One interface per action, made on its first request and made again if Qt has deleted the one
    // registered. The same action then keeps the same entry.
    auto known = m_entries.constFind(action);
    if (known == m_entries.constEnd() || QAccessible::accessibleInterface(*known) == nullptr) {
        known = m_entries.insert(
            action, QAccessible::registerAccessibleInterface(new TMenuEntryAccessible(Menu(), *action)));
    }
    return QAccessible::accessibleInterface(*known);
}

// Qt's own factory answers for every QMenu before any other would be asked: the menu's interface takes the
// place of the one Qt may have made already.
void TellMenuAsPartOfItsWindow(QMenu& menu)
{
    // queryAccessibleInterface makes Qt's interface if there is none, so there is always one here
    // to delete. Without this, queries would keep getting Qt's.
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&menu)));
    // Registered for the menu, so later queries for the menu return this interface.
    QAccessible::registerAccessibleInterface(new TMenuAccessible(menu));
}

} // namespace orvelis
