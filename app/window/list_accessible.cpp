// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/list_accessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLineEdit>

namespace orvelis {
namespace {

// Qt's entries of a list view claim the focus by being the view's current one, open or closed: the closed
// list's month would claim it beside the control that has it. The entries forget it as the list closes;
// the list makes its own the current one again as it opens.
class TClosedListForgetsItsEntry : public QObject
{
public:
    explicit TClosedListForgetsItsEntry(QAbstractItemView& entries) : QObject(&entries)
    {
        entries.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Once the list has taken the chosen entry, which it reads after it closed.
        if (auto* entries = static_cast<QAbstractItemView*>(watched); event->type() == QEvent::Hide) {
            QMetaObject::invokeMethod(
                entries,
                [entries] {
                    if (!entries->isVisible()) {
                        entries->selectionModel()->setCurrentIndex(QModelIndex(),
                                                                   QItemSelectionModel::NoUpdate);
                    }
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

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
    new TClosedListForgetsItsEntry(*list.view());
}

} // namespace orvelis
