// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/day_event_properties.h"

#include "solar/day_events.h"
#include "tests/fuzz/violation.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace fuzz {
namespace {

using solar::TCrossing;
using solar::TDayEvents;

constexpr double Second = 1.0 / 3600; // hours
constexpr double SpanEnd = 24;
constexpr double Tolerance = 1e-9; // hours

std::string At(double t)
{
    return " at " + Exact(t) + " h";
}

// Comparison is exact, with no tolerance: the curve must give each sample's altitude to the last
// bit. Samples without an altitude are skipped.
std::string SampleFault(const solar::TPreparedDay& day, const std::vector<solar::TPathSample>& samples)
{
    for (const solar::TPathSample& sample : samples) {
        if (sample.Altitude && solar::ModelAltitude(day, sample.T) != *sample.Altitude) {
            return "ModelAltitude is " + Exact(solar::ModelAltitude(day, sample.T)) + " at the sample" +
                   At(sample.T) + " of altitude " + Exact(*sample.Altitude);
        }
    }
    // An empty string means no fault; DayEventsFault passes over empty results.
    return {};
}

// The curve a little before and after each crossing: below then above for a rising, the other way for a
// setting. The distance is a second, or half the gap to a neighbour that is closer.
std::string CrossingFault(const solar::TPreparedDay& day, const TDayEvents& events)
{
    const std::vector<solar::THorizonCrossing>& crossings = events.Crossings;
    for (std::size_t i = 0; i < crossings.size(); ++i) {
        const solar::THorizonCrossing& c = crossings[i];
        // The negated form also rejects a NaN time, since every comparison with NaN is false.
        if (!(c.T >= 0 && c.T <= SpanEnd)) {
            return "a crossing" + At(c.T);
        }
        // Each crossing must lie strictly after the previous one and be of the other kind, so
        // risings and settings alternate.
        if (i > 0 && !(c.T > crossings[i - 1].T && c.Kind != crossings[i - 1].Kind)) {
            return "the crossing" + At(c.T) + " neither follows nor alternates with the one before";
        }
        // Example: crossings at 6.0 and 6.0002 h are 0.0002 h apart, so reach shrinks from about
        // 0.000278 h to 0.0001 h and neither probe steps past the neighbour.
        double reach = Second;
        if (i > 0) {
            reach = std::min(reach, (c.T - crossings[i - 1].T) / 2);
        }
        if (i + 1 < crossings.size()) {
            reach = std::min(reach, (crossings[i + 1].T - c.T) / 2);
        }
        // Multiplying by -1 for a setting lets one test serve both kinds: the signed curve must be
        // negative before and positive after.
        const double sign = c.Kind == TCrossing::Rising ? 1 : -1;
        if (!(sign * solar::ModelAltitude(day, c.T - reach) < 0 &&
              sign * solar::ModelAltitude(day, c.T + reach) > 0)) {
            return std::string(c.Kind == TCrossing::Rising ? "the rising" : "the setting") + At(c.T) +
                   " is no such sign change of the curve within " + Exact(reach) + " h";
        }
    }
    return {};
}

// The stretches between the span's ends and the crossings, judged by the curve at their middles.
std::string StretchFault(const solar::TPreparedDay& day, const TDayEvents& events)
{
    // The ends are 0, each crossing time in order, and then 24, so n crossings give n+1 stretches.
    std::vector<double> ends{0};
    for (const solar::THorizonCrossing& c : events.Crossings) {
        ends.push_back(c.T);
    }
    ends.push_back(SpanEnd);
    // With no crossings the day is one stretch, above only on a polar day. Otherwise the first
    // stretch is above exactly when the first crossing is a setting. Each later stretch flips the
    // expectation.
    bool expectAbove = events.Crossings.empty() ? events.Kind == solar::TDayKind::PolarDay
                                                : events.Crossings.front().Kind == TCrossing::Setting;
    double hoursAbove = 0;
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        const double middle = (ends[i] + ends[i + 1]) / 2;
        const double altitude = solar::ModelAltitude(day, middle);
        // A stretch too short for the curve to leave its rounding tells nothing.
        if (ends[i + 1] - ends[i] > Tolerance && (altitude > 0) != expectAbove) {
            return "the curve" + At(middle) + " is " + Exact(altitude) + " degrees";
        }
        // Short stretches that are not judged still count here, by the sign of the curve at their
        // middle, so DayLength is held against what the curve shows.
        hoursAbove += altitude > 0 ? ends[i + 1] - ends[i] : 0;
        expectAbove = !expectAbove;
    }
    // The negated range test also catches a NaN DayLength.
    if (!(events.DayLength >= 0 && events.DayLength <= SpanEnd) ||
        !(std::fabs(events.DayLength - hoursAbove) <= Tolerance)) {
        return "DayLength is " + Exact(events.DayLength) + " h for " + Exact(hoursAbove) + " h above";
    }
    return {};
}

std::optional<double> TimeOf(std::vector<solar::THorizonCrossing>::const_iterator crossing,
                             const std::vector<solar::THorizonCrossing>& crossings)
{
    // The end iterator gives no time, so an absent rising or setting must match an unset Sunrise
    // or Sunset.
    return crossing == crossings.end() ? std::nullopt : std::optional<double>(crossing->T);
}

std::string SunriseFault(const TDayEvents& events)
{
    const std::vector<solar::THorizonCrossing>& crossings = events.Crossings;
    const auto isKind = [](TCrossing kind) {
        return [kind](const solar::THorizonCrossing& c) { return c.Kind == kind; };
    };
    const auto rising = std::find_if(crossings.begin(), crossings.end(), isKind(TCrossing::Rising));
    // The search for the setting starts at the first rising, so a setting before it is never taken
    // as Sunset. With no rising, both searches end at the end iterator and both times are none.
    const auto setting = std::find_if(rising, crossings.end(), isKind(TCrossing::Setting));
    const std::optional<double> sunrise = TimeOf(rising, crossings);
    const std::optional<double> sunset = TimeOf(setting, crossings);
    if (events.Sunrise != sunrise || events.Sunset != sunset) {
        return "Sunrise or Sunset is not the first rising or the first setting after it";
    }
    // RisesAndSets must hold exactly when the list of crossings is not empty; any other kind needs
    // no crossings.
    if ((events.Kind == solar::TDayKind::RisesAndSets) == events.Crossings.empty()) {
        return "the kind of the day does not fit its " + std::to_string(events.Crossings.size()) +
               " crossings";
    }
    return {};
}

std::string ExtremeFault(const solar::TPreparedDay& day, const TDayEvents& events,
                         const std::vector<solar::TPathSample>& samples)
{
    // Each extreme must be a point of the curve within the span, its altitude equal bit for bit to
    // ModelAltitude at its time.
    for (const solar::TAltitudeAt& extreme : {events.Highest, events.Lowest}) {
        if (!(extreme.T >= 0 && extreme.T <= SpanEnd) ||
            solar::ModelAltitude(day, extreme.T) != extreme.Altitude) {
            return "Highest or Lowest, " + Exact(extreme.Altitude) + " degrees" + At(extreme.T) +
                   ", is no point of the curve within the span";
        }
    }
    for (const solar::TPathSample& sample : samples) {
        if (sample.Altitude &&
            (*sample.Altitude > events.Highest.Altitude || *sample.Altitude < events.Lowest.Altitude)) {
            return "the sample" + At(sample.T) + " of altitude " + Exact(*sample.Altitude) +
                   " is beyond Highest or Lowest";
        }
    }
    return {};
}

} // namespace

// All five checks run before any result is looked at. The fault reported is the first non-empty
// one in the listed order, prefixed with "DayEvents: ".
std::string DayEventsFault(const solar::TPreparedDay& day, const std::vector<solar::TPathSample>& samples)
{
    const TDayEvents events = solar::DayEvents(day);
    for (const std::string& fault :
         {SampleFault(day, samples), ExtremeFault(day, events, samples), CrossingFault(day, events),
          StretchFault(day, events), SunriseFault(events)}) {
        if (!fault.empty()) {
            return "DayEvents: " + fault;
        }
    }
    return {};
}

} // namespace fuzz
