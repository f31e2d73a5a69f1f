// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solar/conversions.h"
#include "solar/day_events.h"
#include "solar/input_checks.h"
#include "solar/solar_path.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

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
    const solar::TSolarState state = DefaultsOnJune22();
    const solar::TPreparedDay day = solar::PrepareDay({state.Tilt, state.Latitude, state.D});
    for (auto _ : bench) {
        benchmark::DoNotOptimize(solar::DayEvents(day));
    }
}
BENCHMARK(BM_DayEventsDefaults);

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
