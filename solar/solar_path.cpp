// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solar/solar_path.h"

#include "solar/altitude_steps.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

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

std::int32_t Wrapping(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// The sines, cosines and lengths that stay the same for the whole day.
struct TDayAngles
{
    Ext SinEps, CosEps, SinPhi, SinQ, CosQ;
    detail::TAltitudeFactors Factors;
};

TDayAngles Prepare(TSolarState& s)
{
    s.D = Wrapping(std::int64_t{s.D} - 82);
    s.Q = static_cast<Ext>(Wrapping(std::int64_t{2} * s.D)) * PiApprox / 365;
    TDayAngles a{std::sin(s.Tilt), std::cos(s.Tilt), std::sin(s.Latitude), std::sin(s.Q), std::cos(s.Q), {}};
    s.Px = static_cast<double>(a.CosQ);
    s.Py = static_cast<double>(a.SinQ * a.CosEps);
    s.Pz = static_cast<double>(-a.SinEps * a.SinQ);
    s.Zz = static_cast<double>(a.SinPhi);
    a.Factors = detail::AltitudeFactors(s);
    // 82 days come off twice; the 5.4 h all but cancel the second 82 (82 / 365 * 24 = 5.39 h).
    s.Offset = static_cast<double>(static_cast<Ext>(Wrapping(std::int64_t{s.D} - 82)) / 365 * 24 + 5.4L);
    s.T = 0;
    return a;
}

// The azimuth half: east and north components of the orbit vector at the observer, then the angle from north.
bool ComputeAzimuth(TSolarState& s, const TDayAngles& a, Ext sinH, Ext cosH)
{
    const Ext east = -sinH * a.CosQ + cosH * a.CosEps * a.SinQ;
    const Ext north = -a.SinPhi * cosH * a.CosQ - sinH * a.SinPhi * a.CosEps * a.SinQ -
                      a.Factors.CosPhi * a.SinEps * a.SinQ;
    if (!Store(east, s.E) || !Store(north, s.N) || s.N == 0) {
        return false;
    }
    if (!Store(static_cast<Ext>(s.E) / s.N, s.TanA)) {
        return false;
    }
    s.S = s.N >= 0 ? -1 : 1;
    Ext arcCos = 0;
    if (!Store(static_cast<Ext>(s.S) / std::sqrt(Squared(s.TanA) + 1), s.CosA) ||
        !Store(static_cast<Ext>(s.CosA) * s.TanA, s.SinA) || !ArcCos(s.CosA, arcCos)) {
        return false;
    }
    // The clock alone picks the branch: from north through east before noon, on towards 360 after.
    const Ext degrees = arcCos * 180 / PiApprox;
    return Store(s.T < 12 ? degrees : 360 - degrees, s.Azimuth);
}

TBranch BranchAt(double t)
{
    return t < 12 ? TBranch::BeforeNoon : TBranch::AfterNoon;
}

// One sample; false when it faulted. Points handed over before a fault stay with the sink.
bool Sample(TSolarState& s, const TDayAngles& a, TPathSink& sink)
{
    Ext sinH = 0;
    Ext cosH = 0;
    if (!detail::ComputeQuotient(s, a.Factors, sinH, cosH) || !detail::StoreAltitude(s, s.C)) {
        return false;
    }
    sink.Altitude(s.T, s.Altitude);
    sink.Horizon(s.T);
    if (!ComputeAzimuth(s, a, sinH, cosH)) {
        return false;
    }
    sink.Azimuth(s.T, s.Azimuth, BranchAt(s.T));
    return true;
}

bool GuardedSample(TSolarState& s, const TDayAngles& a, TPathSink& sink)
{
    try {
        sink.BeginSample(s.T);
        return Sample(s, a, sink);
    } catch (...) {
        return false; // whatever the sink raised fails this sample only
    }
}

// Takes no points: the collecting overloads' next sink when they have none.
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
    TCollector(std::vector<TPathSample>& samples, TPathSink& next) : m_samples(samples), m_next(next) {}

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

private:
    std::vector<TPathSample>& m_samples;
    TPathSink& m_next;
};

void Run(TSolarState& state, TPathSink& sink)
{
    const TDayAngles angles = Prepare(state);
    sink.BeginRun();
    // The times accumulate by repeated addition, as the model has it, never as 0.2 * index.
    for (; state.T <= 24; state.T = detail::NextSampleTime(state.T)) {
        if (!GuardedSample(state, angles, sink)) {
            state.AzimuthFault = 1;
        }
    }
}

std::vector<TPathSample> Collected(TSolarState& state, TPathSink& next)
{
    std::vector<TPathSample> samples;
    samples.reserve(SamplesPerDay);
    TCollector collector(samples, next);
    Run(state, collector);
    return samples;
}

} // namespace

namespace detail {

TAltitudeFactors AltitudeFactors(const TSolarState& s)
{
    return {std::cos(s.Latitude), std::sqrt(Squared(s.Px) + Squared(s.Py) + Squared(s.Pz))};
}

bool ComputeQuotient(TSolarState& s, const TAltitudeFactors& f, Ext& sinH, Ext& cosH)
{
    if (!Store((static_cast<Ext>(s.T) + s.Offset) * PiApprox / 12, s.H)) {
        return false;
    }
    // Standard functions of one argument: the compiler makes them a single sincos call.
    sinH = std::sin(static_cast<Ext>(s.H));
    cosH = std::cos(static_cast<Ext>(s.H));
    if (!Store(cosH * f.CosPhi, s.Zx) || !Store(sinH * f.CosPhi, s.Zy)) {
        return false;
    }
    const Ext dot =
        static_cast<Ext>(s.Px) * s.Zx + static_cast<Ext>(s.Py) * s.Zy + static_cast<Ext>(s.Pz) * s.Zz;
    const Ext norm = f.OrbitLength * std::sqrt(Squared(s.Zx) + Squared(s.Zy) + Squared(s.Zz));
    if (!Store(dot, s.Dot) || !Store(norm, s.Norm) || s.Norm == 0) {
        return false;
    }
    return Store(static_cast<Ext>(s.Dot) / s.Norm, s.C);
}

bool StoreAltitude(TSolarState& s, double c)
{
    Ext arcSin = 0;
    if (!ArcSin(c, arcSin)) {
        return false;
    }
    // The minus sign turns the planet seen from the Sun into the Sun seen from the observer.
    return Store(-arcSin * 180 / PiApprox, s.Altitude);
}

double NextSampleTime(double t)
{
    return static_cast<double>(t + 0.2L);
}

} // namespace detail

void SamplePath(TSolarState& state, TPathSink& sink)
{
    Run(state, sink);
}

std::vector<TPathSample> SamplePath(TSolarState& state)
{
    TNoSink none;
    return Collected(state, none);
}

std::vector<TPathSample> SampleAndCollectPath(TSolarState& state, TPathSink& sink)
{
    return Collected(state, sink);
}

} // namespace solar
