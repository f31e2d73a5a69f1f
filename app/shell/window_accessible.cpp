// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shell/window_accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace orvelis {
namespace {

// Asked for each class of an object from the most derived one up, so "QWidget" is reached only by a widget
// that no more particular interface describes.
QAccessibleInterface* WindowInterface(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (className != QLatin1String("QWidget") || widget == nullptr || !widget->isWindow()) {
        return nullptr;
    }
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

void InstallWindowAccessibility()
{
    QAccessible::installFactory(WindowInterface);
}

} // namespace orvelis
