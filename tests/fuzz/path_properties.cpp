// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/path_properties.h"

#include "solar/solar_path.h"
#include "tests/fuzz/day_event_properties.h"
#include "tests/fuzz/violation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace fuzz {
namespace {

constexpr double Tolerance = 1e-9;

bool Within(double value, double low, double high)
{
    return std::isfinite(value) && value >= low - Tolerance && value <= high + Tolerance;
}

std::string Described(const solar::TPathSample& sample, std::size_t index)
{
    const auto value = [](const std::optional<double>& v) { return v ? Exact(*v) : std::string("none"); };
    return "sample " + std::to_string(index + 1) + " (t " + Exact(sample.T) + ", altitude " +
           value(sample.Altitude) + ", azimuth " + value(sample.Azimuth) + ", " +
           (sample.Branch == solar::TBranch::BeforeNoon ? "before" : "after") + " noon)";
}

// What is wrong with one sample on its own, or nothing.
std::string SampleFault(const solar::TPathSample& sample)
{
    if (sample.Branch != (sample.T < 12 ? solar::TBranch::BeforeNoon : solar::TBranch::AfterNoon)) {
        return "its branch is not its clock's";
    }
    if (sample.Azimuth && !sample.Altitude) {
        return "it has an azimuth but no altitude";
    }
    if (sample.Altitude && !Within(*sample.Altitude, -90, 90)) {
        return "its altitude is outside [-90, 90]";
    }
    if (sample.Azimuth && !Within(*sample.Azimuth, 0, 360)) {
        return "its azimuth is outside [0, 360]";
    }
    return {};
}

// What is wrong with the sequence of samples, or nothing.
std::string RunFault(const std::vector<solar::TPathSample>& samples)
{
    if (samples.size() != solar::SamplesPerDay) {
        return std::to_string(samples.size()) + " samples";
    }
    if (samples.front().T != 0) {
        return "the first sample is not at 0 h: " + Described(samples.front(), 0);
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const std::string fault = SampleFault(samples[i]);
        if (!fault.empty()) {
            return Described(samples[i], i) + ": " + fault;
        }
        if (i > 0 && !(std::fabs(samples[i].T - samples[i - 1].T - 0.2) <= Tolerance)) {
            return Described(samples[i], i) + " is not 0.2 h after the one before";
        }
    }
    const auto beforeNoon = std::count_if(samples.begin(), samples.end(), [](const solar::TPathSample& s) {
        return s.Branch == solar::TBranch::BeforeNoon;
    });
    if (beforeNoon != 61) {
        return std::to_string(beforeNoon) + " samples before noon";
    }
    return {};
}

// One point handed to a sink, or the start of the run.
struct TPoint
{
    enum TKind
    {
        Begin,
        Altitude,
        Horizon,
        Azimuth
    } Kind;
    double T = 0;
    double Value = 0;
    solar::TBranch Branch = solar::TBranch::BeforeNoon;

    bool operator==(const TPoint&) const = default;
};

std::size_t SampleIndex(double t)
{
    return static_cast<std::size_t>(std::lround(t / 0.2));
}

// Records the points in the order they arrive, and throws from the horizon point of one sample as a failing
// chart line would.
class TFaultySink final : public solar::TPathSink
{
public:
    explicit TFaultySink(std::size_t faultySample) : m_faultySample(faultySample) {}

    void BeginRun() override { Points.push_back({TPoint::Begin}); }
    void Altitude(double t, double altitude) override { Points.push_back({TPoint::Altitude, t, altitude}); }
    void Horizon(double t) override
    {
        Points.push_back({TPoint::Horizon, t});
        if (SampleIndex(t) == m_faultySample) {
            throw std::runtime_error("the chart line refuses the point");
        }
    }
    void Azimuth(double t, double azimuth, solar::TBranch branch) override
    {
        Points.push_back({TPoint::Azimuth, t, azimuth, branch});
    }

    std::vector<TPoint> Points;

private:
    const std::size_t m_faultySample;
};

// The points a faulty sink must receive for these collected samples: the faulty sample's points stop where
// the sink threw, and the other samples are left as they were.
std::vector<TPoint> ExpectedPoints(const std::vector<solar::TPathSample>& samples, std::size_t faultySample)
{
    std::vector<TPoint> points{{TPoint::Begin}};
    for (const solar::TPathSample& sample : samples) {
        if (!sample.Altitude) {
            continue;
        }
        points.push_back({TPoint::Altitude, sample.T, *sample.Altitude});
        points.push_back({TPoint::Horizon, sample.T});
        if (sample.Azimuth && SampleIndex(sample.T) != faultySample) {
            points.push_back({TPoint::Azimuth, sample.T, *sample.Azimuth, sample.Branch});
        }
    }
    return points;
}

// What is wrong with the faulty sink's run of the same state, or nothing. The day number picks the faulty
// sample, so that the fault falls on every sample in turn over the year.
std::string SinkFault(const solar::TSolarState& before, const std::vector<solar::TPathSample>& samples,
                      bool anyFailed)
{
    solar::TSolarState state = before;
    const auto faultySample = static_cast<std::size_t>(before.D) % solar::SamplesPerDay;
    TFaultySink sink(faultySample);
    solar::SamplePath(state, sink);
    if (sink.Points != ExpectedPoints(samples, faultySample)) {
        return "a sink that throws at sample " + std::to_string(faultySample + 1) +
               " gets other points than the collected run";
    }
    const bool reached = samples[faultySample].Altitude.has_value();
    if (state.AzimuthFault != (reached || anyFailed ? 1 : 0)) {
        return "a sink that throws leaves AzimuthFault at " + std::to_string(state.AzimuthFault);
    }
    return {};
}

bool AnyFailed(const std::vector<solar::TPathSample>& samples)
{
    return std::any_of(samples.begin(), samples.end(),
                       [](const solar::TPathSample& s) { return !s.Azimuth; });
}

// What is wrong with the state after the collecting run, or nothing.
std::string StateFault(const solar::TSolarState& before, const solar::TSolarState& after, bool anyFailed)
{
    if (after.AzimuthFault != (anyFailed ? 1 : 0)) {
        return "AzimuthFault is " + std::to_string(after.AzimuthFault);
    }
    if (after.D != static_cast<std::int32_t>(static_cast<std::uint32_t>(before.D) - 82u)) {
        return "D became " + std::to_string(after.D);
    }
    return {};
}

bool SameBits(const std::optional<double>& a, const std::optional<double>& b)
{
    return a.has_value() == b.has_value() &&
           (!a || std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b));
}

// What is wrong with the same day sampled as a value, against the command's samples, or nothing.
std::string ValueFault(const solar::TPreparedDay& day, const std::vector<solar::TPathSample>& samples,
                       bool anyFailed)
{
    const solar::TDayRun run = solar::SampleDay(day);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const solar::TPathSample& value = run.Samples.at(i);
        if (!(SameBits(value.T, samples[i].T) && SameBits(value.Altitude, samples[i].Altitude) &&
              SameBits(value.Azimuth, samples[i].Azimuth) && value.Branch == samples[i].Branch)) {
            return "SampleDay gives " + Described(value, i) + " for " + Described(samples[i], i);
        }
    }
    if (run.Samples.size() != samples.size() || run.Faulted != anyFailed) {
        return "SampleDay gives " + std::to_string(run.Samples.size()) + " samples, faulted " +
               std::to_string(run.Faulted);
    }
    return {};
}

} // namespace

void CheckPath(solar::TSolarState& state)
{
    const solar::TSolarState before = state;
    const solar::TPreparedDay day = solar::PrepareDay({before.Tilt, before.Latitude, before.D});
    const std::vector<solar::TPathSample> samples = solar::SamplePath(state);
    const bool anyFailed = AnyFailed(samples);
    std::string fault = RunFault(samples);
    if (fault.empty()) {
        fault = StateFault(before, state, anyFailed);
    }
    if (fault.empty()) {
        fault = SinkFault(before, samples, anyFailed);
    }
    if (fault.empty()) {
        fault = ValueFault(day, samples, anyFailed);
    }
    if (fault.empty()) {
        fault = DayEventsFault(day, samples);
    }
    if (!fault.empty()) {
        Violation("SamplePath for tilt " + Exact(before.Tilt) + " rad, latitude " + Exact(before.Latitude) +
                  " rad, D " + std::to_string(before.D) + ": " + fault);
    }
}

} // namespace fuzz
