// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/day/plotted_day.h"

// A day as the window plots it, computed by the core from inputs in degrees and a date (the month 0 for
// January), for the writers' tests.
orvelis::TPlottedDay PlottedDayOf(double tiltDegrees, double latitudeDegrees, int day, int month);

// For a day given out alone.
inline const std::vector<orvelis::TNamedRun> NoPins;

// The default day, 22 June at tilt 23.5 and latitude 56.1, with its 5th sample's azimuth and its 7th sample
// wholly failed, as a fault leaves them.
orvelis::TPlottedDay DayWithFailures();
