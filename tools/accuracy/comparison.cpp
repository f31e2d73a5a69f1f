// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/comparison.h"

#include "tools/accuracy/angles.h"
#include "tools/accuracy/model_sun.h"
#include "tools/accuracy/real_day_times.h"

#include <cmath>

namespace orvelis::accuracy {
namespace {

// Keeps whichever difference is larger in size, with its time, and a tie keeps the first. An
// extreme starts at zero and stays there until some sample differs, which Angle reads as none.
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
    // At either end the sample stands in for its missing neighbour, so sample 0 is judged from
    // itself and sample 1 alone.
    const solar::TPathSample& before = model[i == 0 ? 0 : i - 1];
    const solar::TPathSample& after = model[i + 1 == model.size() ? i : i + 1];
    // There is no answer when either neighbour lacks an altitude or the two are equal, as at the
    // top of the curve; IsMirrored then reports false.
    if (!before.Altitude || !after.Altitude || *before.Altitude == *after.Altitude) {
        return std::nullopt;
    }
    return *after.Altitude > *before.Altitude;
}

bool IsMirrored(const std::vector<solar::TPathSample>& model, std::size_t i)
{
    // A sample is mirrored when the climb disagrees with the branch: a sinking Sun on the
    // before-noon branch, or a climbing one after noon.
    const std::optional<bool> climbing = Climbing(model, i);
    // A climbing Sun stands east of the meridian, where the before-noon branch belongs.
    return climbing && *climbing != (model[i].Branch == solar::TBranch::BeforeNoon);
}

// The model's sample times, the same whatever its inputs: those of any run.
const std::vector<double>& SampleTimes()
{
    // Built once, on the first call, from a run at latitude "0" on 1 January. RealDay and
    // PairedDay count on every run sharing these times, so index i means the same solar time
    // everywhere.
    static const std::vector<double> times = [] {
        std::vector<double> t;
        for (const solar::TPathSample& sample : ModelDay("0", 1, 0).Samples) {
            t.push_back(sample.T);
        }
        return t;
    }();
    return times;
}

} // namespace

TRealDay RealDay(TEquatorialSource sun, const TCalendarDate& date)
{
    // One instant is found for each of the model's sample times. The first is solved from the date
    // and each later one from a guess, so Samples line up index for index with any run's samples.
    const std::vector<double>& times = SampleTimes();
    TRealDay real{sun, date, {}, Transits(sun, date)};
    real.Samples.reserve(times.size());
    real.Samples.push_back(SunAtSolarTime(sun, date, times.front()));
    // Each sample's instant from the one before, 0.2 h on: a guess within a second.
    for (std::size_t i = 1; i < times.size(); ++i) {
        // Hours become days: a step of 0.2 h adds 0.2 / 24 ≈ 0.00833 of a day to the previous
        // instant.
        const double guess = real.Samples.back().JulianDay + (times[i] - times[i - 1]) / 24;
        real.Samples.push_back(SunAtSolarTime(sun, times[i], guess));
    }
    return real;
}

std::vector<TPairedSample> PairedDay(const TRealDay& real, const std::vector<solar::TPathSample>& model,
                                     const TSite& site)
{
    std::vector<TPairedSample> paired;
    paired.reserve(model.size());
    // Reads real.Samples by the model's index, so real must come from RealDay and model from a run
    // with the shared sample times. The real Sun's horizontal place is taken at the site's
    // latitude.
    for (std::size_t i = 0; i < model.size(); ++i) {
        const solar::TPathSample& sample = model[i];
        const TSunInstant& instant = real.Samples[i];
        paired.push_back({sample.T, sample.Altitude, sample.Azimuth, IsMirrored(model, i),
                          SeenFrom(instant.Place, instant.JulianDay, site.Latitude)});
    }
    return paired;
}

TDayComparison CompareDay(const TRealDay& real, const TSite& site)
{
    // Month - 1 turns the calendar's month 1..12 into the model's month position 0..11.
    const TModelDay model = ModelDay(site.LatitudeText, real.Date.Day, real.Date.Month - 1);
    TDayComparison comparison;
    for (const TPairedSample& s : PairedDay(real, model.Samples, site)) {
        // Altitude counts every sample where the model has one, even below the horizon; the
        // azimuth measures that follow need both of the model's values.
        if (s.ModelAltitude) {
            Widen(comparison.Altitude, *s.ModelAltitude - s.Real.Altitude, s.T);
        }
        if (!s.ModelAltitude || !s.ModelAzimuth) {
            continue;
        }
        Widen(comparison.Separation,
              Separation(*s.ModelAltitude, *s.ModelAzimuth, s.Real.Altitude, s.Real.Azimuth), s.T);
        const double difference = AzimuthDifference(*s.ModelAzimuth, s.Real.Azimuth);
        Widen(comparison.Azimuth, difference, s.T);
        // AzimuthUp and Branch skip samples where either Sun stands at or below the horizon.
        if (*s.ModelAltitude <= 0 || s.Real.Altitude <= 0) {
            continue;
        }
        Widen(comparison.AzimuthUp, difference, s.T);
        if (s.Mirrored) {
            // This is the jump from azimuth a to its mirror 360 - a across the meridian: a model
            // azimuth of 100° is compared with 260°.
            Widen(comparison.Branch, AzimuthDifference(*s.ModelAzimuth, 360 - *s.ModelAzimuth), s.T);
        }
    }
    // The model's rise and set come from its own state; the real ones come from the transits
    // RealDay already found, by each horizon.
    comparison.Model = ModelDayTimes(model.State);
    comparison.Geometric = RealDayTimes(real.Transits, site.Latitude, GeometricHorizon);
    comparison.Almanac = RealDayTimes(real.Transits, site.Latitude, AlmanacHorizon);
    return comparison;
}

} // namespace orvelis::accuracy
