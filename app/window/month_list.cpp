// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/month_list.h"

#include <QComboBox>

namespace orvelis {

int MonthPosition(const QComboBox& months)
{
    return months.findText(months.currentText().trimmed(), Qt::MatchFixedString);
}

} // namespace orvelis
