// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace orvelis {

// The first character of the system's regional decimal symbol; "." when it cannot be read.
char32_t RegionalDecimalSeparator();

// The value with exactly `decimals` decimals, written with `separator` for its decimal point: "57,40".
QString FixedText(double value, int decimals, char32_t separator);

} // namespace orvelis
