// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QComboBox;

namespace orvelis {

// The month the month list's text names, as picking it from the list writes it or as typed, with blanks
// around it and in any case: 0 for January .. 11 for December; -1 for any other text, so that it never
// plots a month picked earlier.
int MonthPosition(const QComboBox& months);

} // namespace orvelis
