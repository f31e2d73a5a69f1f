// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/app/monkey/monkey_random.h"

#include <QString>

namespace monkey {

// A text a user might leave in a field of degrees whose checks pass from 0 to `highest`: more than half of
// them plain numbers in range, the rest the forms around it: out of range, signed, blank-padded, with a
// comma, with exponents up to and past the limits of the extended range, digit runs thousands long, and
// numbers with letters, Cyrillic, tabs or invisible characters (U+200B, U+00A0, U+FEFF) slipped in.
QString RandomDegreesText(TRandom& random, int highest);

// A text a user might leave in the day list: mostly its own entries "01" to "31", then days no month has,
// hexadecimal forms, blanks around the digits, the ends of the 32-bit range and junk.
QString RandomDayText(TRandom& random);

// A month's name as the user might type it into the month list: whole, cut short, in capitals, or junk.
QString RandomMonthText(TRandom& random);

// One to a dozen characters of any kind a user can type or paste: digits, signs, separators, Latin and
// Cyrillic letters, blanks, tabs, invisible characters and a character beyond the 16-bit range.
QString RandomJunk(TRandom& random);

} // namespace monkey
