// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shell/accessible_text.h"

#include <QComboBox>
#include <QLineEdit>

namespace orvelis {

// A list that is not editable has no typing field, so nothing is copied. A later change to the
// list's name is not followed until this is called again.
void TellTypingFieldAsItsList(QComboBox& list)
{
    if (QLineEdit* field = list.lineEdit(); field != nullptr) {
        field->setAccessibleName(list.accessibleName());
        field->setAccessibleDescription(list.accessibleDescription());
    }
}

} // namespace orvelis
