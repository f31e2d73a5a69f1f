// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/calendar.h"

#include <optional>
#include <vector>

namespace orvelis {

// What a lesson's table is made of, in radians as the main window's checks store its inputs: the plotted
// tilt, the tilt compared with it (none when removed), the latitudes (-90 .. 90 degrees) and the dates.
struct TLessonSetup
{
    long double Tilt;
    std::optional<long double> ComparisonTilt;
    std::vector<long double> Latitudes;
    std::vector<solar::TMonthDay> Dates;
};

// The tilt compared by default: 0, a planet without seasons.
inline constexpr long double ControlTilt = 0;

// Degrees typed, in radians as the checks convert them: degrees * 3.1416 / 180.
long double InputRadians(long double degrees);

// The equator, the tropic at the tilt, 40, the plotted latitude, the polar circle at 90 - tilt, 80, the pole
// and the plotted latitude's southern twin, so that the opposite season shows too.
std::vector<long double> DefaultLatitudes(long double tilt, long double plottedLatitude);

// The equinoxes and solstices as the main window's reference note gives them: 21 March, 22 June,
// 23 September, 22 December.
std::vector<solar::TMonthDay> NotedDates();

// The default table for a plot of that tilt and latitude.
TLessonSetup DefaultLesson(long double tilt, long double plottedLatitude);

} // namespace orvelis
