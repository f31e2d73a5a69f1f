// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/comparison.h"

#include "tools/accuracy/angles.h"
#include "tools/accuracy/model_sun.h"
#include "tools/accuracy/real_day_times.h"

#include <cmath>

namespace orvelis::accuracy {
namespace {

void Widen(TExtreme& extreme, double difference, double t)
{
    if (std::fabs(difference) > std::fabs(extreme.Difference)) {
        extreme = {difference, t};
    }
}

// Whether the model's Sun climbs at sample i, judged from its neighbours (or the one neighbour at either
// end).
std::optional<bool> Climbing(const std::vector<solar::TPathSample>& model, std::size_t i)
{
    const solar::TPathSample& before = model[i == 0 ? 0 : i - 1];
    const solar::TPathSample& after = model[i + 1 == model.size() ? i : i + 1];
    if (!before.Altitude || !after.Altitude || *before.Altitude == *after.Altitude) {
        return std::nullopt;
    }
    return *after.Altitude > *before.Altitude;
}

bool IsMirrored(const std::vector<solar::TPathSample>& model, std::size_t i)
{
    const std::optional<bool> climbing = Climbing(model, i);
    // A climbing Sun stands east of the meridian, where the before-noon branch belongs.
    return climbing && *climbing != (model[i].Branch == solar::TBranch::BeforeNoon);
}

} // namespace

std::vector<TPairedSample> PairedDay(TEquatorialSource sun, const std::vector<solar::TPathSample>& model,
                                     const TSite& site, const TCalendarDate& date)
{
    std::vector<TPairedSample> paired;
    paired.reserve(model.size());
    for (std::size_t i = 0; i < model.size(); ++i) {
        const solar::TPathSample& sample = model[i];
        const double julianDay = JulianDayOfSolarTime(sun, date, sample.T);
        paired.push_back({sample.T, sample.Altitude, sample.Azimuth, IsMirrored(model, i),
                          SunAt(sun, julianDay, site.Latitude)});
    }
    return paired;
}

TDayComparison CompareDay(TEquatorialSource sun, const TSite& site, const TCalendarDate& date)
{
    const TModelDay model = ModelDay(site.LatitudeText, date.Day, date.Month - 1);
    TDayComparison comparison;
    for (const TPairedSample& s : PairedDay(sun, model.Samples, site, date)) {
        if (s.ModelAltitude) {
            Widen(comparison.Altitude, *s.ModelAltitude - s.Real.Altitude, s.T);
        }
        if (!s.ModelAltitude || !s.ModelAzimuth) {
            continue;
        }
        const double difference = AzimuthDifference(*s.ModelAzimuth, s.Real.Azimuth);
        Widen(comparison.Azimuth, difference, s.T);
        if (*s.ModelAltitude <= 0 || s.Real.Altitude <= 0) {
            continue;
        }
        Widen(comparison.AzimuthUp, difference, s.T);
        if (s.Mirrored) {
            Widen(comparison.Branch, AzimuthDifference(*s.ModelAzimuth, 360 - *s.ModelAzimuth), s.T);
        }
    }
    comparison.Model = ModelDayTimes(model.State);
    comparison.Geometric = RealDayTimes(sun, date, site.Latitude, GeometricHorizon);
    comparison.Almanac = RealDayTimes(sun, date, site.Latitude, AlmanacHorizon);
    return comparison;
}

} // namespace orvelis::accuracy
