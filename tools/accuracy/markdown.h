// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/accuracy/comparison.h"
#include "tools/accuracy/day_times.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace orvelis::accuracy {

// A number with the given decimals and its sign: "+1.23", "-0.40", "0.00".
std::string Signed(double value, int decimals);

// A number with the given decimals: "57.40"; an em dash for none.
std::string Fixed(std::optional<double> value, int decimals);

// "-2.42 at 18.4 h": a day's largest difference with the solar time where it falls.
std::string ExtremeCell(const TExtreme& extreme);

// Hours of solar time as "06:08".
std::string Clock(double hours);

// "21 March" for month 3 and day 21.
std::string DateName(int month, int day);

// A latitude in degrees as "56.1°".
std::string LatitudeName(double latitude);

// A Julian day of dynamical time as "20 March 09:02 TT".
std::string DynamicalTime(double julianDay);

// Sunrise, sunset and day length of the model against the real Sun, minutes model minus real; words where
// either does not rise and set.
std::array<std::string, 3> DayTimeCells(const TDayTimes& model, const TDayTimes& real);

// One table row: "| a | b |".
void Row(std::ostream& out, std::span<const std::string> cells);
void Row(std::ostream& out, std::initializer_list<std::string> cells);

} // namespace orvelis::accuracy
