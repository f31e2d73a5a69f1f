// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/calendar.h"

#include <QString>

#include <cstdint>

namespace orvelis {

// A date as Russian writes it in a sentence, the month in the genitive: "22 июня".
QString DateText(const solar::TMonthDay& date);

// The date of a day number of the model's year, 1 to 365; "день № 400" beyond it.
QString DateText(std::int32_t dayNumber);

// "янв" to "дек": the short name of the month at position 0 to 11, for an axis.
QString ShortMonthName(int position);

} // namespace orvelis
