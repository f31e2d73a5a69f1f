#include "app/recording_sink.h"

#include "solar/altitude_steps.h"

#include <utility>

namespace orvelis {

TRecordingSink::TRecordingSink(solar::TPathSink& next) : m_next(next) {}

// Every sample's slot is there from the start, at the time the sampler gives it, so that a sample which
// fails before its first point still has its row.
void TRecordingSink::BeginRun()
{
    m_samples.clear();
    double t = 0;
    for (int i = 0; i < solar::SamplesPerDay; ++i, t = solar::detail::NextSampleTime(t)) {
        const solar::TBranch branch = t < 12 ? solar::TBranch::BeforeNoon : solar::TBranch::AfterNoon;
        m_samples.push_back({t, std::nullopt, std::nullopt, branch});
    }
    m_current = 0;
    m_next.BeginRun();
}

// The sampler's times only grow, so the slot is found by walking on from the last one.
solar::TPathSample& TRecordingSink::SampleAt(double t)
{
    while (m_current + 1 < m_samples.size() && m_samples[m_current].T < t) {
        ++m_current;
    }
    return m_samples[m_current];
}

void TRecordingSink::Altitude(double t, double altitude)
{
    m_next.Altitude(t, altitude);
    SampleAt(t).Altitude = altitude;
}

void TRecordingSink::Horizon(double t)
{
    m_next.Horizon(t);
}

void TRecordingSink::Azimuth(double t, double azimuth, solar::TBranch branch)
{
    m_next.Azimuth(t, azimuth, branch);
    SampleAt(t).Azimuth = azimuth;
}

std::vector<solar::TPathSample> TRecordingSink::TakeSamples()
{
    return std::exchange(m_samples, {});
}

} // namespace orvelis
