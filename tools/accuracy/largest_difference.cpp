// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/largest_difference.h"

#include "solar/calendar.h"

#include <cmath>

namespace orvelis::accuracy {
namespace {

// The day of the model's year, 1 to 365.
int DayOfYear(const TCalendarDate& date)
{
    return solar::DayNumber(date.Day, date.Month - 1).value_or(0);
}

bool IsDayAfter(const TCalendarDate& earlier, const TCalendarDate& later)
{
    // Days join only within one year, so 31 December and the next 1 January never make a run.
    return earlier.Year == later.Year && DayOfYear(later) == DayOfYear(earlier) + 1;
}

std::vector<TDateRun> RunsShowing(const std::vector<TSiteDay>& days, const TDifferenceKind& kind,
                                  double figure)
{
    // Differences are compared as the table rounds them: with 2 decimals, 1.234 and 1.2349 both
    // become 123 and match.
    const double scale = std::pow(10, kind.Decimals);
    const auto shown = [scale](double difference) { return std::lround(difference * scale); };
    std::vector<TDateRun> runs;
    for (const TSiteDay& day : days) {
        const std::optional<TExtreme> reading = kind.Read(day.Comparison);
        if (!reading || shown(reading->Difference) != shown(figure)) {
            continue;
        }
        // Days come in order, so a matching day extends the last run only when it is the day after
        // that run's end.
        if (!runs.empty() && IsDayAfter(runs.back().Last, day.Date)) {
            runs.back().Last = day.Date;
        } else {
            runs.push_back({day.Date, day.Date});
        }
    }
    return runs;
}

} // namespace

std::optional<TLargestDifference> LargestDifference(const std::vector<TSiteDay>& days,
                                                    const TDifferenceKind& kind)
{
    std::optional<TLargestDifference> largest;
    for (const TSiteDay& day : days) {
        const std::optional<TExtreme> reading = kind.Read(day.Comparison);
        // The test is strictly larger, so of equal sizes the earliest day wins, and +2 and -2
        // count as equal.
        if (reading &&
            (!largest || std::fabs(reading->Difference) > std::fabs(largest->Extreme.Difference))) {
            largest = TLargestDifference{day.Date, *reading, {}};
        }
    }
    if (largest) {
        // A second pass finds every day showing the same figure, the winning day included.
        largest->Runs = RunsShowing(days, kind, largest->Extreme.Difference);
    }
    return largest;
}

} // namespace orvelis::accuracy
