// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/leaf_accessible.h"

#include <QWindow>

namespace orvelis::chart {

// Gives the native window of the view's top-level widget, because the leaf has no widget of its
// own to ask.
QWindow* TLeafAccessible::window() const
{
    return m_view->window()->windowHandle();
}

QAccessibleInterface* TLeafAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_view);
}

// The whole view, placed in global screen pixels.
QRect TLeafAccessible::rect() const
{
    return {m_view->mapToGlobal(QPoint(0, 0)), m_view->size()};
}

} // namespace orvelis::chart
