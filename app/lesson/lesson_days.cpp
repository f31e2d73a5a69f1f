// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/lesson/lesson_days.h"

#include "solar/insolation.h"

namespace orvelis {

TLessonDay LessonDay(long double tilt, long double latitude, const solar::TMonthDay& date)
{
    // A date that DayNumber rejects is used as day number 0.
    const std::int32_t dayNumber = solar::DayNumber(date.Day, date.MonthPosition).value_or(0);
    // One prepared day feeds both the events and the insolation.
    const solar::TPreparedDay day = solar::PrepareDay({tilt, latitude, dayNumber});
    return {solar::DayEvents(day), solar::DailyInsolation(day)};
}

std::vector<long double> LessonTilts(const TLessonSetup& setup)
{
    // The plotted tilt always comes first and the compared one second, in the same order as each
    // row's Days.
    std::vector<long double> tilts{setup.Tilt};
    if (setup.ComparisonTilt) {
        tilts.push_back(*setup.ComparisonTilt);
    }
    return tilts;
}

std::vector<TLessonRow> LessonRows(const TLessonSetup& setup)
{
    const std::vector<long double> tilts = LessonTilts(setup);
    std::vector<TLessonRow> rows;
    // The row count is exact: 3 latitudes × 4 dates gives 12 rows. Reserving it also keeps `row`
    // below valid while the rows are added.
    rows.reserve(setup.Latitudes.size() * setup.Dates.size());
    for (const long double latitude : setup.Latitudes) {
        for (const solar::TMonthDay& date : setup.Dates) {
            TLessonRow& row = rows.emplace_back(TLessonRow{latitude, date, {}});
            for (const long double tilt : tilts) {
                row.Days.push_back(LessonDay(tilt, latitude, date));
            }
        }
    }
    return rows;
}

} // namespace orvelis
