// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/table.h"

#include <algorithm>

namespace orvelis {

std::size_t RowCount(const std::vector<TTableColumn>& columns)
{
    std::size_t rows = 0;
    for (const TTableColumn& column : columns) {
        rows = std::max({rows, column.Values.size(), column.Words.size()});
    }
    return rows;
}

} // namespace orvelis
