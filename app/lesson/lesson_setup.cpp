// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/lesson/lesson_setup.h"

#include "solar/solar_state.h"

namespace orvelis {

long double InputRadians(long double degrees)
{
    // Conversion goes through solar::PiApprox rather than an exact pi, so typed degrees become the
    // same radians the main window's checks store.
    return degrees * solar::PiApprox / 180;
}

std::vector<long double> DefaultLatitudes(long double tilt, long double plottedLatitude)
{
    const long double pole = InputRadians(90);
    return {
        0, tilt, InputRadians(40), plottedLatitude, pole - tilt, InputRadians(80), pole, -plottedLatitude};
}

std::vector<solar::TMonthDay> NotedDates()
{
    // The month is counted from 0 here: {21, 2} is 21 March and {22, 5} is 22 June.
    return {{21, 2}, {22, 5}, {23, 8}, {22, 11}};
}

TLessonSetup DefaultLesson(long double tilt, long double plottedLatitude)
{
    // A new lesson compares against ControlTilt, so the comparison group is present from the
    // start.
    return {tilt, ControlTilt, DefaultLatitudes(tilt, plottedLatitude), NotedDates()};
}

} // namespace orvelis
