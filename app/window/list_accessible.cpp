// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/list_accessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace orvelis {
TListAccessible::TListAccessible(QComboBox& list) : QAccessibleWidget(&list, QAccessible::ComboBox) {}

QComboBox& TListAccessible::List() const
{
    return *static_cast<QComboBox*>(widget());
}

QList<QObject*> TListAccessible::Parts() const
{
    QList<QObject*> parts{List().view()};
    if (List().lineEdit() != nullptr) {
        parts << List().lineEdit();
    }
    return parts;
}

QString TListAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Value ? List().currentText() : QAccessibleWidget::text(t);
}

QAccessible::State TListAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = List().view()->isVisible();
    state.editable = List().isEditable();
    return state;
}

int TListAccessible::childCount() const
{
    return int(Parts().size());
}

QAccessibleInterface* TListAccessible::child(int index) const
{
    const QList<QObject*> parts = Parts();
    return index >= 0 && index < parts.size() ? QAccessible::queryAccessibleInterface(parts.at(index))
                                              : nullptr;
}

int TListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return child != nullptr ? int(Parts().indexOf(child->object())) : -1;
}

QAccessibleInterface* TListAccessible::focusChild() const
{
    if (List().view()->isVisible()) {
        return QAccessible::queryAccessibleInterface(List().view())->focusChild();
    }
    return List().lineEdit() != nullptr ? QAccessible::queryAccessibleInterface(List().lineEdit()) : nullptr;
}

QStringList TListAccessible::actionNames() const
{
    return QAccessibleWidget::actionNames() << showMenuAction();
}

void TListAccessible::doAction(const QString& actionName)
{
    if (actionName != showMenuAction()) {
        QAccessibleWidget::doAction(actionName);
    } else if (List().view()->isVisible()) {
        List().hidePopup();
    } else {
        List().showPopup();
    }
}

// Qt's own factory answers for every QComboBox before any other would be asked: the list's interface takes
// the place of the one Qt may have made already.
void TellListByItsName(QComboBox& list)
{
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&list)));
    QAccessible::registerAccessibleInterface(new TListAccessible(list));
}

} // namespace orvelis
