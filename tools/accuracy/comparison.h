// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/accuracy/day_times.h"
#include "tools/accuracy/real_day_times.h"
#include "tools/accuracy/real_sun.h"
#include "tools/accuracy/solar_time.h"

#include "solar/solar_path.h"

#include <optional>
#include <string_view>
#include <vector>

namespace orvelis::accuracy {

// A latitude as the window's field holds it and as a number, degrees.
struct TSite
{
    std::string_view LatitudeText;
    double Latitude;
};

// One of the model's samples beside the real Sun at the same apparent solar time.
struct TPairedSample
{
    double T; // hours of solar time
    std::optional<double> ModelAltitude, ModelAzimuth;
    // The clock put the model's azimuth on the wrong side of the meridian: before noon by the clock while its
    // Sun already sinks, or after noon while it still climbs.
    bool Mirrored;
    THorizontal Real;
};

// The real Sun of a date, the same from every site: the instant of each of the model's sample times read as
// apparent solar time, with the Sun's place on the sky then.
struct TRealDay
{
    TEquatorialSource Sun;
    TCalendarDate Date;
    std::vector<TSunInstant> Samples;
    TTransits Transits;
};

TRealDay RealDay(TEquatorialSource sun, const TCalendarDate& date);

// The model's samples of a day beside the real Sun of the date at the site.
std::vector<TPairedSample> PairedDay(const TRealDay& real, const std::vector<solar::TPathSample>& model,
                                     const TSite& site);

// The largest difference of a day in size, model minus real, with the solar time (hours) where it falls.
struct TExtreme
{
    double Difference = 0;
    double T = 0;
};

struct TDayComparison
{
    TExtreme Altitude, Azimuth; // degrees, over every sample
    TExtreme AzimuthUp;         // degrees, over the samples where both Suns stand above the horizon
    TExtreme Branch;            // the largest jump a mirrored azimuth makes while both Suns are up, degrees
    TExtreme Separation;        // the largest angle on the sky between the two Suns, degrees
    TDayTimes Model;
    TDayTimes Geometric; // real Sun's centre on the geometric horizon
    TDayTimes Almanac;   // real Sun on libnova's standard horizon
};

// The model's day at the Earth's tilt on the date's day and month against the real Sun of the date.
TDayComparison CompareDay(const TRealDay& real, const TSite& site);

} // namespace orvelis::accuracy
