// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solar/year_events.h"

#include "solar/calendar.h"
#include "solar/prepared_day.h"

namespace solar {

std::vector<TYearDay> YearEvents(long double tilt, long double latitude)
{
    std::vector<TYearDay> year;
    year.reserve(DaysInYear);
    // The place angles depend only on tilt and latitude, so they are found once and shared by
    // every day.
    const TPlaceAngles place = PlaceAngles(tilt, latitude);
    for (std::int32_t d = 1; d <= DaysInYear; ++d) {
        // Row d - 1 holds day d.
        year.push_back({d, DayEvents(PrepareDay(place, d))});
    }
    return year;
}

} // namespace solar
