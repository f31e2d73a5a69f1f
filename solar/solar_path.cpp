// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solar/solar_path.h"

#include "solar/altitude_steps.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <utility>

namespace solar {
namespace {

// Intermediate results carry the 64-bit mantissa of long double; only the state's double fields round.
using Ext = long double;

// Stores an extended result in a double field; false when it is too large for a double (or not a number),
// which ends the sample as an overflow on store would.
bool Store(Ext value, double& field)
{
    if (!(std::fabs(value) <= static_cast<Ext>(DBL_MAX))) {
        return false;
    }
    field = static_cast<double>(value);
    return true;
}

// atan2(x, sqrt(1 - x*x)) and atan2(sqrt(1 - x*x), x); false when 1 - x*x is negative.
bool ArcSin(Ext x, Ext& angle)
{
    const Ext complement = 1 - x * x;
    if (complement < 0) {
        return false;
    }
    angle = std::atan2(x, std::sqrt(complement));
    return true;
}

bool ArcCos(Ext x, Ext& angle)
{
    const Ext complement = 1 - x * x;
    if (complement < 0) {
        return false;
    }
    angle = std::atan2(std::sqrt(complement), x);
    return true;
}

Ext Squared(Ext x)
{
    return x * x;
}

// The azimuth half: east and north components of the orbit vector at the observer, then the angle from north.
bool ComputeAzimuth(const TPreparedDay& day, TSampleValues& v, Ext sinH, Ext cosH)
{
    const Ext east = -sinH * day.CosQ + cosH * day.CosTilt * day.SinQ;
    const Ext north = -day.SinLatitude * cosH * day.CosQ - sinH * day.SinLatitude * day.CosTilt * day.SinQ -
                      day.CosLatitude * day.SinTilt * day.SinQ;
    if (!Store(east, v.E) || !Store(north, v.N) || v.N == 0) {
        return false;
    }
    if (!Store(static_cast<Ext>(v.E) / v.N, v.TanA)) {
        return false;
    }
    v.S = v.N >= 0 ? -1 : 1;
    Ext arcCos = 0;
    if (!Store(static_cast<Ext>(v.S) / std::sqrt(Squared(v.TanA) + 1), v.CosA) ||
        !Store(static_cast<Ext>(v.CosA) * v.TanA, v.SinA) || !ArcCos(v.CosA, arcCos)) {
        return false;
    }
    // The clock alone picks the branch: from north through east before noon, on towards 360 after.
    const Ext degrees = arcCos * 180 / PiApprox;
    return Store(v.T < 12 ? degrees : 360 - degrees, v.Azimuth);
}

TBranch BranchAt(double t)
{
    return t < 12 ? TBranch::BeforeNoon : TBranch::AfterNoon;
}

// One sample at v.T; false when it faulted. Points handed over before a fault stay with the sink.
bool Sample(const TPreparedDay& day, TSampleValues& v, TPathSink& sink)
{
    Ext sinH = 0;
    Ext cosH = 0;
    if (!detail::ComputeQuotient(day, v, sinH, cosH) || !detail::StoreAltitude(v, v.C)) {
        return false;
    }
    sink.Altitude(v.T, v.Altitude);
    sink.Horizon(v.T);
    if (!ComputeAzimuth(day, v, sinH, cosH)) {
        return false;
    }
    sink.Azimuth(v.T, v.Azimuth, BranchAt(v.T));
    return true;
}

bool GuardedSample(const TPreparedDay& day, TSampleValues& v, TPathSink& sink)
{
    try {
        sink.BeginSample(v.T);
        return Sample(day, v, sink);
    } catch (...) {
        return false; // whatever the sink raised fails this sample only
    }
}

// The one loop of samples behind both the value and the command: on the working values given, which keep
// what the last sample left. True when any sample failed.
bool RunSamples(const TPreparedDay& day, TSampleValues& values, TPathSink& sink)
{
    values.T = 0;
    sink.BeginRun();
    bool faulted = false;
    // The times accumulate by repeated addition, as the model has it, never as 0.2 * index.
    for (; values.T <= 24; values.T = detail::NextSampleTime(values.T)) {
        if (!GuardedSample(day, values, sink)) {
            faulted = true;
        }
    }
    return faulted;
}

// Takes no points: the collecting forms' next sink when they have none.
struct TNoSink final : TPathSink
{
    void Altitude(double, double) override {}
    void Horizon(double) override {}
    void Azimuth(double, double, TBranch) override {}
};

// Collects every sample, failed ones included, handing each point on to the next sink first and keeping only
// what that sink took.
class TCollector final : public TPathSink
{
public:
    explicit TCollector(TPathSink& next) : m_next(next) { m_samples.reserve(SamplesPerDay); }

    void BeginRun() override { m_next.BeginRun(); }
    void BeginSample(double t) override
    {
        m_samples.push_back({t, std::nullopt, std::nullopt, BranchAt(t)});
        m_next.BeginSample(t);
    }
    void Altitude(double t, double altitude) override
    {
        m_next.Altitude(t, altitude);
        m_samples.back().Altitude = altitude;
    }
    void Horizon(double t) override { m_next.Horizon(t); }
    void Azimuth(double t, double azimuth, TBranch branch) override
    {
        m_next.Azimuth(t, azimuth, branch);
        m_samples.back().Azimuth = azimuth;
    }

    std::vector<TPathSample> Take() { return std::move(m_samples); }

private:
    std::vector<TPathSample> m_samples;
    TPathSink& m_next;
};

// The state keeps what the preparation gave, as the model's own fields.
void StorePrepared(const TPreparedDay& day, TSolarState& state)
{
    state.D = day.ReducedDay;
    state.Q = day.Q;
    state.Px = day.Px;
    state.Py = day.Py;
    state.Pz = day.Pz;
    state.Zz = day.Zz;
    state.Offset = day.Offset;
}

std::vector<TPathSample> CollectedPath(TSolarState& state, TPathSink& next)
{
    TCollector collector(next);
    SamplePath(state, collector);
    return collector.Take();
}

} // namespace

namespace detail {

bool ComputeQuotient(const TPreparedDay& day, TSampleValues& v, Ext& sinH, Ext& cosH)
{
    if (!Store((static_cast<Ext>(v.T) + day.Offset) * PiApprox / 12, v.H)) {
        return false;
    }
    // Standard functions of one argument: the compiler makes them a single sincos call.
    sinH = std::sin(static_cast<Ext>(v.H));
    cosH = std::cos(static_cast<Ext>(v.H));
    if (!Store(cosH * day.CosLatitude, v.Zx) || !Store(sinH * day.CosLatitude, v.Zy)) {
        return false;
    }
    const Ext dot =
        static_cast<Ext>(day.Px) * v.Zx + static_cast<Ext>(day.Py) * v.Zy + static_cast<Ext>(day.Pz) * day.Zz;
    const Ext norm = day.OrbitLength * std::sqrt(Squared(v.Zx) + Squared(v.Zy) + Squared(day.Zz));
    if (!Store(dot, v.Dot) || !Store(norm, v.Norm) || v.Norm == 0) {
        return false;
    }
    return Store(static_cast<Ext>(v.Dot) / v.Norm, v.C);
}

bool StoreAltitude(TSampleValues& v, double c)
{
    Ext arcSin = 0;
    if (!ArcSin(c, arcSin)) {
        return false;
    }
    // The minus sign turns the planet seen from the Sun into the Sun seen from the observer.
    return Store(-arcSin * 180 / PiApprox, v.Altitude);
}

double NextSampleTime(double t)
{
    return static_cast<double>(t + 0.2L);
}

} // namespace detail

bool SampleDay(const TPreparedDay& day, TPathSink& sink)
{
    TSampleValues values;
    return RunSamples(day, values, sink);
}

TDayRun SampleDay(const TPreparedDay& day)
{
    TNoSink none;
    TCollector collector(none);
    const bool faulted = SampleDay(day, collector);
    return {collector.Take(), faulted};
}

void SamplePath(TSolarState& state, TPathSink& sink)
{
    const TPreparedDay day = PrepareDay({state.Tilt, state.Latitude, state.D});
    StorePrepared(day, state);
    if (RunSamples(day, state, sink)) {
        state.AzimuthFault = 1;
    }
}

std::vector<TPathSample> SamplePath(TSolarState& state)
{
    TNoSink none;
    return CollectedPath(state, none);
}

std::vector<TPathSample> SampleAndCollectPath(TSolarState& state, TPathSink& sink)
{
    return CollectedPath(state, sink);
}

} // namespace solar
