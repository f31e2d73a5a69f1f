// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/accuracy/year_table.h"

#include <ostream>
#include <vector>

namespace orvelis::accuracy {

// The largest differences of each kind over the days given, site by site, with the dates where they fall: a
// Markdown table of where the Sun stands and one of when it rises and sets.
void PrintYearMaxima(std::ostream& out, const std::vector<TSiteDay>& days);

} // namespace orvelis::accuracy
