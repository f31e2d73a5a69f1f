// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>

namespace orvelis::accuracy {

// The model beside the real Sun at the window's defaults (latitude 56.1 degrees) on the equinoxes and
// solstices of the window's note, 21 March, 22 June, 23 September and 22 December of the year: a Markdown
// table of the whole hours for each date.
void PrintNotedDates(std::ostream& out, int year);

// The same days' altitudes, every sample, as whitespace-separated columns for a plotting program: the solar
// time, then the model's and the real altitude for each date in turn.
void PrintAltitudeCurves(std::ostream& out, int year);

} // namespace orvelis::accuracy
