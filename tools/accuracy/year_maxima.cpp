// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/year_maxima.h"

#include "tools/accuracy/largest_difference.h"
#include "tools/accuracy/markdown.h"

#include <span>
#include <string>

namespace orvelis::accuracy {
namespace {

// A single day is named by its date. A run within one month is named as "4 to 6 May", and one
// across months names both dates in full.
std::string RunName(const TDateRun& run)
{
    const std::string last = DateName(run.Last.Month, run.Last.Day);
    if (run.First == run.Last) {
        return last;
    }
    const std::string first = run.First.Month == run.Last.Month ? std::to_string(run.First.Day)
                                                                : DateName(run.First.Month, run.First.Day);
    return first + " to " + last;
}

// "-2.64 on 5 May at 21.4 h (4 to 6 May)": the runs in brackets unless they are the one day.
std::string LargestCell(const std::optional<TLargestDifference>& largest, const TDifferenceKind& kind)
{
    // A dash when LargestDifference found nothing for this kind at the site.
    if (!largest) {
        return "—";
    }
    const TExtreme& extreme = largest->Extreme;
    // The sign is shown only for kinds whose differences keep one. The solar time follows only for
    // kinds with HasTime.
    std::string cell = (kind.HasSign ? Signed(extreme.Difference, kind.Decimals)
                                     : Fixed(extreme.Difference, kind.Decimals)) +
                       " on " + DateName(largest->Date.Month, largest->Date.Day);
    if (kind.HasTime) {
        cell += " at " + Fixed(extreme.T, 1) + " h";
    }
    const std::vector<TDateRun>& runs = largest->Runs;
    // A lone one-day run adds nothing after the date already in the cell, so no brackets follow.
    if (runs.size() == 1 && runs.front().First == runs.front().Last) {
        return cell;
    }
    std::string names;
    for (const TDateRun& run : runs) {
        names += (names.empty() ? "" : ", ") + RunName(run);
    }
    return cell + " (" + names + ")";
}

void PrintTable(std::ostream& out, const std::vector<TSiteDay>& days, std::span<const TDifferenceKind> kinds)
{
    std::vector<std::string> heading{"latitude"};
    // Every column gets the plain "---" marker, unlike the other tables' right-aligned "---:",
    // because these cells mix numbers, dates and text.
    std::vector<std::string> alignment{"---"};
    for (const TDifferenceKind& kind : kinds) {
        heading.emplace_back(kind.Heading);
        alignment.emplace_back("---");
    }
    Row(out, heading);
    Row(out, alignment);
    // One row per site, in the order of Sites. Each cell is a separate search over that site's
    // days, so LargestDifference runs once for each site and kind.
    for (const TSite& site : Sites) {
        const std::vector<TSiteDay> atSite = AtSite(days, site.Latitude);
        std::vector<std::string> cells{LatitudeName(site.Latitude)};
        for (const TDifferenceKind& kind : kinds) {
            cells.push_back(LargestCell(LargestDifference(atSite, kind), kind));
        }
        Row(out, cells);
    }
    out << '\n';
}

} // namespace

void PrintYearMaxima(std::ostream& out, const std::vector<TSiteDay>& days)
{
    out << "### The year's largest differences\n\n"
           "Every day of the model's 365-day calendar, each against the real Sun of the same date, every "
           "sample: the largest in size of each kind at each site, with its date and, for the Sun's place, "
           "the solar time where it falls. In brackets, where there are others, the days whose own largest "
           "is the same to the decimals shown.\n\n";
    // Two tables from the same days: SkyKinds for where the Sun stands, then TimeKinds for when it
    // rises and sets.
    PrintTable(out, days, SkyKinds);
    PrintTable(out, days, TimeKinds);
}

} // namespace orvelis::accuracy
