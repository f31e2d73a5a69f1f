#pragma once

#include "solar/solar_path.h"

#include <vector>

namespace orvelis {

// Hands a run's points on to another sink and keeps every sample as it went: SamplesPerDay samples at the
// sampler's own times, a value none where the sample failed before it or where the other sink refused it.
class TRecordingSink final : public solar::TPathSink
{
public:
    explicit TRecordingSink(solar::TPathSink& next);

    void BeginRun() override;
    void Altitude(double t, double altitude) override;
    void Horizon(double t) override;
    void Azimuth(double t, double azimuth, solar::TBranch branch) override;

    // The samples of the run; the sink is left empty.
    std::vector<solar::TPathSample> TakeSamples();

private:
    solar::TPathSample& SampleAt(double t);

    solar::TPathSink& m_next;
    std::vector<solar::TPathSample> m_samples;
    std::size_t m_current = 0;
};

} // namespace orvelis
