// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/year_table.h"

#include <algorithm>
#include <cmath>

namespace orvelis::accuracy {

std::vector<TSiteDay> CompareYear(TEquatorialSource sun, int year)
{
    std::vector<TSiteDay> days;
    for (const TSite& site : Sites) {
        for (int month = 1; month <= 12; ++month) {
            days.push_back({site, month, CompareDay(RealDay(sun, {year, month, TableDay}), site)});
        }
    }
    return days;
}

std::vector<TSiteDay> AtSite(const std::vector<TSiteDay>& days, double latitude)
{
    std::vector<TSiteDay> site;
    std::copy_if(days.begin(), days.end(), std::back_inserter(site),
                 [latitude](const TSiteDay& day) { return day.Site.Latitude == latitude; });
    return site;
}

const TSiteDay& Largest(const std::vector<TSiteDay>& days, TExtreme TDayComparison::*measure)
{
    return *std::max_element(days.begin(), days.end(), [measure](const TSiteDay& a, const TSiteDay& b) {
        return std::fabs((a.Comparison.*measure).Difference) < std::fabs((b.Comparison.*measure).Difference);
    });
}

double LargestTimeShift(const std::vector<TSiteDay>& days, TDayTimes TDayComparison::*real)
{
    double largest = 0;
    for (const TSiteDay& day : days) {
        const TDayTimes& model = day.Comparison.Model;
        const TDayTimes& other = day.Comparison.*real;
        if (model.Kind == TDayKind::RisesAndSets && other.Kind == TDayKind::RisesAndSets) {
            largest = std::max({largest, std::fabs(model.Sunrise - other.Sunrise) * 60,
                                std::fabs(model.Sunset - other.Sunset) * 60});
        }
    }
    return largest;
}

} // namespace orvelis::accuracy
