// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shell/accessible_text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace orvelis {

void DescribeForAccess(QWidget& control, const QString& name, const QString& description, QLabel* label)
{
    QList<QWidget*> told{&control};
    if (auto* list = qobject_cast<QComboBox*>(&control); list != nullptr && list->lineEdit() != nullptr) {
        told << list->lineEdit();
    }
    for (QWidget* widget : told) {
        if (!name.isEmpty()) {
            widget->setAccessibleName(name);
        }
        widget->setAccessibleDescription(description);
    }
    if (label != nullptr) {
        label->setBuddy(&control);
    }
}

} // namespace orvelis
