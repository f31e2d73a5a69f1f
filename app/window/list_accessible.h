// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace orvelis {

// A drop-down list told by the accessible name it is given. On Linux Qt names a list by its current text and
// leaves its name to a label beside it, so a list with no label of its own would be announced as "июнь" once
// it holds a value; this one keeps its name and gives its text as its value. Its parts are Qt's: the list of
// entries and, where it is editable, the typing field.
class TListAccessible : public QAccessibleWidget
{
public:
    explicit TListAccessible(QComboBox& list);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QComboBox& List() const;
    QList<QObject*> Parts() const;
};

// Makes assistive technology read the list through TListAccessible, named by its accessible name, and no
// entry of it claim the focus while it is closed.
void TellListByItsName(QComboBox& list);

} // namespace orvelis
