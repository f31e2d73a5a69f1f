// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/export/plotted_days.h"

#include "app/day/date_text.h"
#include "solar/calendar.h"
#include "solar/solar_state.h"
#include "tests/support/months.h"

#include <QStringList>

orvelis::TPlottedDay PlottedDayOf(double tiltDegrees, double latitudeDegrees, int day, int month)
{
    // As the input checks store them.
    const solar::TDayInputs inputs{tiltDegrees * solar::PiApprox / 180,
                                   latitudeDegrees * solar::PiApprox / 180,
                                   solar::DayNumber(day, month).value()};
    const solar::TPreparedDay prepared = solar::PrepareDay(inputs);
    // The month as the window's list names it.
    static const QStringList months{"январь", "февраль", "март",     "апрель",  "май",    "июнь",
                                    "июль",   "август",  "сентябрь", "октябрь", "ноябрь", "декабрь"};
    // The fields in order: the inputs, the samples, the day's events, the date text, the month's
    // name and an empty string.
    return {inputs,
            solar::SampleDay(prepared).Samples,
            solar::DayEvents(prepared),
            orvelis::DateText({day, month}),
            months.value(month),
            QString()};
}

orvelis::TPlottedDay DayWithFailures()
{
    orvelis::TPlottedDay day = PlottedDayOf(23.5, 56.1, 22, June);
    day.Samples[4].Azimuth.reset();
    day.Samples[6].Altitude.reset();
    day.Samples[6].Azimuth.reset();
    return day;
}
