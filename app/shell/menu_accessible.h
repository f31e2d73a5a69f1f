// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QAction;
class QMenu;

namespace orvelis {

// A window's popup menu as assistive technology meets it: a part of its window while it is open (Qt makes it
// a part of nothing, which Orca takes for an object that is gone), named by its accessible name, with one
// entry a part (TMenuEntryAccessible). The menu's focus moves from entry to entry as Qt's does.
class TMenuAccessible : public QAccessibleWidget
{
public:
    explicit TMenuAccessible(QMenu& menu);
    ~TMenuAccessible() override;

    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    QMenu& Menu() const;
    QAccessibleInterface* Entry(QAction* action) const;

    // An entry for each action, made when asked for; an action a feature shares among several menus has an
    // entry in each.
    mutable QHash<QAction*, QAccessible::Id> m_entries;
};

// Makes assistive technology read the menu through TMenuAccessible.
void TellMenuAsPartOfItsWindow(QMenu& menu);

} // namespace orvelis
