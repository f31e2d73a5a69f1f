// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shell/window_accessible.h"

#include <QAccessibleWidget>
#include <QMenu>
#include <QWidget>

namespace orvelis {
namespace {

// A window of the program: its controls as Qt lists them, then the menus it holds while they are open. Qt
// lists a popup menu nowhere, and Orca takes a focused object that its parent does not list for one that is
// gone, and keeps silent on it.
class TWindowAccessible : public QAccessibleWidget
{
public:
    explicit TWindowAccessible(QWidget& window) : QAccessibleWidget(&window, QAccessible::Window) {}

    int childCount() const override { return QAccessibleWidget::childCount() + int(OpenMenus().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const int controls = QAccessibleWidget::childCount();
        if (index < controls) {
            return QAccessibleWidget::child(index);
        }
        const QList<QMenu*> menus = OpenMenus();
        return index - controls < menus.size()
                   ? QAccessible::queryAccessibleInterface(menus.at(index - controls))
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        auto* menu = child != nullptr ? qobject_cast<QMenu*>(child->object()) : nullptr;
        const qsizetype open = menu != nullptr ? OpenMenus().indexOf(menu) : -1;
        return open >= 0 ? QAccessibleWidget::childCount() + int(open)
                         : QAccessibleWidget::indexOfChild(child);
    }

private:
    QList<QMenu*> OpenMenus() const
    {
        QList<QMenu*> open;
        for (QMenu* menu : widget()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
            if (menu->isVisible()) {
                open << menu;
            }
        }
        return open;
    }
};

// Asked for each class of an object from the most derived one up, so "QWidget" is reached only by a widget
// that no more particular interface describes.
QAccessibleInterface* WindowInterface(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (className != QLatin1String("QWidget") || widget == nullptr || !widget->isWindow()) {
        return nullptr;
    }
    return new TWindowAccessible(*widget);
}

} // namespace

void InstallWindowAccessibility()
{
    QAccessible::installFactory(WindowInterface);
}

} // namespace orvelis
