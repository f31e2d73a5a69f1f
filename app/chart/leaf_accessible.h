// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

namespace orvelis::chart {

// A part of a view that assistive technology meets as an object of its own, with no parts of its own and
// no widget behind it: what it reads, its role and its state are the deriving part's; where it stands, its
// window and its parent are the view's.
class TLeafAccessible : public QAccessibleInterface
{
public:
    explicit TLeafAccessible(QWidget& view) : m_view(&view) {}

    bool isValid() const override { return !m_view.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {} // the program sets it, not the client
    QRect rect() const override;

protected:
    QWidget& View() const { return *m_view; }

private:
    QPointer<QWidget> m_view;
};

} // namespace orvelis::chart
