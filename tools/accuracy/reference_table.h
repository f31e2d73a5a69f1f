// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/accuracy/year_table.h"

#include <ostream>
#include <vector>

namespace orvelis::accuracy {

// What the corrections to libnova change: the March equinox of the year, and site by site the largest
// differences on the tables' dates with libnova's Sun as it comes beside those with the Sun used here (the
// days given), and how far libnova's rise and set search lands from the exact times. Markdown.
void PrintReferenceTable(std::ostream& out, int year, const std::vector<TSiteDay>& days);

} // namespace orvelis::accuracy
