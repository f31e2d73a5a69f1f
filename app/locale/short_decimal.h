// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace orvelis {

class TRegionalFormat;

// The value as a person writes it in the given regional format: at most six decimals, trailing zeros and a
// bare separator dropped ("56,1", "40", "-0,5"). Six decimals keep whatever was typed into a field to that
// precision while hiding the binary noise of sums such as 56.1 + 1.
QString ShortDecimal(double value, const TRegionalFormat& format);

} // namespace orvelis
