// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solar/conversions.h"
#include "solar/day_events.h"
#include "solar/input_checks.h"
#include "solar/insolation.h"
#include "solar/season_geometry.h"
#include "solar/solar_path.h"
#include "solar/year_events.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

struct TCountingSink final : solar::TPathSink
{
    double Sum = 0;
    void Altitude(double, double altitude) override { Sum += altitude; }
    void Horizon(double t) override { Sum += t; }
    void Azimuth(double, double azimuth, solar::TBranch) override { Sum += azimuth; }
};

solar::TSolarState DefaultsOnJune22()
{
    solar::TSolarState state;
    solar::CheckInputs({"23.5", "56.1", "22", 5, U'.'}, state, [](const std::string&) {});
    return state;
}

solar::TDayInputs InputsOf(const solar::TSolarState& state)
{
    return {state.Tilt, state.Latitude, state.D};
}

// The window's command on the program-wide state; its aim is 1.15 times the bare arithmetic below at most.
void BM_SamplePathWholeDay(benchmark::State& bench)
{
    const solar::TSolarState start = DefaultsOnJune22();
    TCountingSink sink;
    for (auto _ : bench) {
        solar::TSolarState state = start;
        solar::SamplePath(state, sink);
        benchmark::DoNotOptimize(sink.Sum);
    }
}
BENCHMARK(BM_SamplePathWholeDay);

// The same day as a value, prepared once.
void BM_SampleDayWholeDay(benchmark::State& bench)
{
    const solar::TPreparedDay day = solar::PrepareDay(InputsOf(DefaultsOnJune22()));
    TCountingSink sink;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(solar::SampleDay(day, sink));
        benchmark::DoNotOptimize(sink.Sum);
    }
}
BENCHMARK(BM_SampleDayWholeDay);

using Ext = long double;

// The model's own arithmetic of one sample, bare: the same steps and roundings to double as the sampler's,
// with no guard, no state and no sink. Gives the altitude and the azimuth.
std::pair<double, double> BareSample(const solar::TPreparedDay& day, double t)
{
    const auto rounded = [](Ext x) { return static_cast<Ext>(static_cast<double>(x)); };
    const Ext h = rounded((static_cast<Ext>(t) + day.Offset) * solar::PiApprox / 12);
    const Ext sinH = std::sin(h);
    const Ext cosH = std::cos(h);
    const Ext zx = rounded(cosH * day.CosLatitude);
    const Ext zy = rounded(sinH * day.CosLatitude);
    const Ext zz = day.Zz;
    const Ext dot = rounded(day.Px * zx + day.Py * zy + day.Pz * zz);
    const Ext norm = rounded(day.OrbitLength * std::sqrt(zx * zx + zy * zy + zz * zz));
    const Ext c = rounded(dot / norm);
    const double altitude = static_cast<double>(-std::atan2(c, std::sqrt(1 - c * c)) * 180 / solar::PiApprox);
    const Ext east = rounded(-sinH * day.CosQ + cosH * day.CosTilt * day.SinQ);
    const Ext north =
        rounded(-day.SinLatitude * cosH * day.CosQ - sinH * day.SinLatitude * day.CosTilt * day.SinQ -
                day.CosLatitude * day.SinTilt * day.SinQ);
    const Ext tanA = rounded(east / north);
    const Ext cosA = rounded((north >= 0 ? -1 : 1) / std::sqrt(tanA * tanA + 1));
    benchmark::DoNotOptimize(static_cast<double>(cosA * tanA)); // the azimuth sine, stored and never read
    const Ext degrees = std::atan2(std::sqrt(1 - cosA * cosA), cosA) * 180 / solar::PiApprox;
    return {altitude, static_cast<double>(t < 12 ? degrees : 360 - degrees)};
}

// The yardstick for SamplePath: the day's 121 samples of bare arithmetic. It checks once that they are the
// sampler's to the bit, so that it times the same work.
void BM_DaysBareArithmetic(benchmark::State& bench)
{
    const solar::TPreparedDay day = solar::PrepareDay(InputsOf(DefaultsOnJune22()));
    const std::vector<solar::TPathSample> samples = solar::SampleDay(day).Samples;
    double t = 0;
    for (const solar::TPathSample& sample : samples) {
        const auto [altitude, azimuth] = BareSample(day, t);
        if (sample.T != t || sample.Altitude != altitude || sample.Azimuth != azimuth) {
            bench.SkipWithError("the bare arithmetic is not the sampler's");
            return;
        }
        t = static_cast<double>(t + 0.2L);
    }
    for (auto _ : bench) {
        double sum = 0;
        for (double time = 0; time <= 24; time = static_cast<double>(time + 0.2L)) {
            const auto [altitude, azimuth] = BareSample(day, time);
            sum += altitude + time + azimuth;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_DaysBareArithmetic);

// The floor: the long double transcendental work one day needs, alone: a sample takes a sine and cosine
// together, two arctangents and four square roots.
void BM_DaysTranscendentalsAlone(benchmark::State& bench)
{
    long double acc = 0;
    for (auto _ : bench) {
        for (int i = 0; i < solar::SamplesPerDay; ++i) {
            const long double h = i * 0.07L + acc * 1e-30L;
            acc += std::sin(h) + std::cos(h) + std::atan2(h, std::sqrt(1 - h * h * 1e-3L)) +
                   std::atan2(std::sqrt(1 + h), h) + std::sqrt(h + 2) + std::sqrt(h + 3);
        }
        benchmark::DoNotOptimize(acc);
    }
}
BENCHMARK(BM_DaysTranscendentalsAlone);

// The day's key numbers from the prepared day, without its preparation.
void BM_DayEventsDefaults(benchmark::State& bench)
{
    const solar::TPreparedDay day = solar::PrepareDay(InputsOf(DefaultsOnJune22()));
    for (auto _ : bench) {
        benchmark::DoNotOptimize(solar::DayEvents(day));
    }
}
BENCHMARK(BM_DayEventsDefaults);

// A day's key numbers from its inputs: the preparation and DayEvents.
void BM_PreparedDayEvents(benchmark::State& bench)
{
    const solar::TDayInputs inputs = InputsOf(DefaultsOnJune22());
    for (auto _ : bench) {
        benchmark::DoNotOptimize(solar::DayEvents(solar::PrepareDay(inputs)));
    }
}
BENCHMARK(BM_PreparedDayEvents);

// The year's table at the default tilt and latitude, and at 80 degrees, where polar days and nights take
// other paths (the argument is the latitude in tenths of a degree).
void BM_YearEvents(benchmark::State& bench)
{
    const solar::TSolarState state = DefaultsOnJune22();
    const long double latitude = static_cast<long double>(bench.range(0)) / 10 * solar::PiApprox / 180;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(solar::YearEvents(state.Tilt, latitude));
    }
}
BENCHMARK(BM_YearEvents)->Arg(561)->Arg(800)->Unit(benchmark::kMicrosecond);

// The season geometry of the default day: declination, lit share, noon height, circles and polar caps.
void BM_SeasonGeometryDefaults(benchmark::State& bench)
{
    const solar::TPreparedDay day = solar::PrepareDay(InputsOf(DefaultsOnJune22()));
    for (auto _ : bench) {
        benchmark::DoNotOptimize(solar::SeasonGeometry(day));
    }
}
BENCHMARK(BM_SeasonGeometryDefaults);

// A day's energy from the prepared day; its aim is 2 us at most.
void BM_DailyInsolationDefaults(benchmark::State& bench)
{
    const solar::TPreparedDay day = solar::PrepareDay(InputsOf(DefaultsOnJune22()));
    for (auto _ : bench) {
        benchmark::DoNotOptimize(solar::DailyInsolation(day));
    }
}
BENCHMARK(BM_DailyInsolationDefaults);

// The same from the inputs: the preparation and the day's energy.
void BM_PreparedDailyInsolation(benchmark::State& bench)
{
    const solar::TDayInputs inputs = InputsOf(DefaultsOnJune22());
    for (auto _ : bench) {
        benchmark::DoNotOptimize(solar::DailyInsolation(solar::PrepareDay(inputs)));
    }
}
BENCHMARK(BM_PreparedDailyInsolation);

// A place's year of the day's energy, at the default latitude and at 80 degrees with its polar days and
// nights (the argument in tenths of a degree); its aim is 0.5 ms at most.
void BM_YearInsolation(benchmark::State& bench)
{
    const solar::TSolarState state = DefaultsOnJune22();
    const long double latitude = static_cast<long double>(bench.range(0)) / 10 * solar::PiApprox / 180;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(solar::YearInsolation(state.Tilt, latitude));
    }
}
BENCHMARK(BM_YearInsolation)->Arg(561)->Arg(800)->Unit(benchmark::kMicrosecond);

// The whole map, 181 latitudes by 365 days, at the tilt in tenths of a degree; its aims are 25 ms at most,
// and 1.5 times the bare closed form below.
void BM_InsolationMap(benchmark::State& bench)
{
    const long double tilt = static_cast<long double>(bench.range(0)) / 10 * solar::PiApprox / 180;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(solar::InsolationMap(tilt));
    }
}
BENCHMARK(BM_InsolationMap)->Arg(235)->Arg(400)->Unit(benchmark::kMicrosecond);

// The textbook daily mean insolation on a level surface, bare: S0 / pi * (h0 sin(latitude) sin(declination) +
// cos(latitude) cos(declination) sin(h0)), h0 = acos(-tan(latitude) tan(declination)), in double precision,
// from the sines and cosines of the latitude and the declination, with no model and no guard.
double BareClosedForm(double sinLatitude, double cosLatitude, double sinDeclination, double cosDeclination)
{
    const double x = -(sinLatitude * sinDeclination) / (cosLatitude * cosDeclination);
    const double h0 = x <= -1 ? std::numbers::pi : x >= 1 ? 0 : std::acos(x);
    return solar::SolarConstant / std::numbers::pi *
           (h0 * sinLatitude * sinDeclination + cosLatitude * cosDeclination * std::sin(h0));
}

// The yardstick for the map: the same count of calls of the bare closed form into a map of the same size, the
// sines and cosines of the 181 latitudes and of the 365 days' declinations taken before the clock starts. It
// checks once that it computes the map's values, within 0.01 W/m2 (the model's 3.1416).
void BM_InsolationMapBareClosedForm(benchmark::State& bench)
{
    const long double tilt = static_cast<long double>(bench.range(0)) / 10 * solar::PiApprox / 180;
    constexpr int Rows = solar::TInsolationMap::Rows, Days = solar::TInsolationMap::Days;
    std::vector<double> sinLatitude, cosLatitude, sinDeclination, cosDeclination;
    for (int latitude = -90; latitude <= 90; ++latitude) {
        sinLatitude.push_back(std::sin(latitude * std::numbers::pi / 180));
        cosLatitude.push_back(std::cos(latitude * std::numbers::pi / 180));
    }
    for (std::int32_t d = 1; d <= Days; ++d) {
        const solar::TPreparedDay day = solar::PrepareDay({tilt, 0, d});
        const double sinDelta = static_cast<double>(day.SinTilt * day.SinQ);
        sinDeclination.push_back(sinDelta);
        cosDeclination.push_back(std::sqrt(1 - sinDelta * sinDelta));
    }
    const auto bareMap = [&] {
        std::vector<double> values(std::size_t{Rows} * Days);
        double* out = values.data();
        for (std::size_t row = 0; row < Rows; ++row) {
            for (std::size_t d = 0; d < Days; ++d) {
                *out++ =
                    BareClosedForm(sinLatitude[row], cosLatitude[row], sinDeclination[d], cosDeclination[d]);
            }
        }
        return values;
    };
    const std::vector<double> bare = bareMap();
    const solar::TInsolationMap map = solar::InsolationMap(tilt);
    for (std::size_t i = 0; i < bare.size(); ++i) {
        if (!(std::fabs(bare[i] - map.Values()[i]) <= 0.01)) {
            bench.SkipWithError("the bare closed form does not compute the map's values");
            return;
        }
    }
    for (auto _ : bench) {
        benchmark::DoNotOptimize(bareMap());
    }
}
BENCHMARK(BM_InsolationMapBareClosedForm)->Arg(235)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_CheckInputsDefaults(benchmark::State& bench)
{
    solar::TSolarState state;
    const solar::TShow show = [](const std::string&) {};
    for (auto _ : bench) {
        benchmark::DoNotOptimize(solar::CheckInputs({"23.5", "56.1", "22", 5, U'.'}, state, show));
    }
}
BENCHMARK(BM_CheckInputsDefaults);

void BM_StrToFloatShort(benchmark::State& bench)
{
    for (auto _ : bench) {
        benchmark::DoNotOptimize(solar::StrToFloat("56.1", U'.'));
    }
}
BENCHMARK(BM_StrToFloatShort);

void BM_StrToIntListEntry(benchmark::State& bench)
{
    for (auto _ : bench) {
        benchmark::DoNotOptimize(solar::StrToInt("22"));
    }
}
BENCHMARK(BM_StrToIntListEntry);

} // namespace
