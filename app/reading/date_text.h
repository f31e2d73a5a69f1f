// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/calendar.h"

#include <QString>

namespace orvelis {

// A date as Russian writes it in a sentence, the month in the genitive: "22 июня".
QString DateText(const solar::TMonthDay& date);

} // namespace orvelis
