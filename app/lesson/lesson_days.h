// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/lesson/lesson_setup.h"
#include "solar/day_events.h"

#include <vector>

namespace orvelis {

// One day of the table at one tilt: its key numbers and its mean insolation, W/m2.
struct TLessonDay
{
    solar::TDayEvents Events;
    double Insolation;
};

// One row: a latitude (radians) at a date, with its day at each of the table's tilts in turn.
struct TLessonRow
{
    long double Latitude;
    solar::TMonthDay Date;
    std::vector<TLessonDay> Days;
};

// The day at the tilt and latitude, radians.
TLessonDay LessonDay(long double tilt, long double latitude, const solar::TMonthDay& date);

// The tilts of the table's column groups: the plotted one, then the compared one if any.
std::vector<long double> LessonTilts(const TLessonSetup& setup);

// Every latitude at every date, latitude by latitude.
std::vector<TLessonRow> LessonRows(const TLessonSetup& setup);

} // namespace orvelis
