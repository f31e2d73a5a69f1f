#include "tests/fuzz/path_properties.h"

#include "solar/solar_path.h"
#include "tests/fuzz/violation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

} // namespace

void CheckPath(solar::TSolarState& state)
{
    const solar::TSolarState before = state;
    const std::vector<solar::TPathSample> samples = solar::SamplePath(state);
    std::string fault = RunFault(samples);
    const bool anyFailed =
        std::any_of(samples.begin(), samples.end(), [](const solar::TPathSample& s) { return !s.Azimuth; });
    if (fault.empty() && state.AzimuthFault != (anyFailed ? 1 : 0)) {
        fault = "AzimuthFault is " + std::to_string(state.AzimuthFault);
    }
    const auto reduced = static_cast<std::int32_t>(static_cast<std::uint32_t>(before.D) - 82u);
    if (fault.empty() && state.D != reduced) {
        fault = "D became " + std::to_string(state.D);
    }
    if (!fault.empty()) {
        Violation("SamplePath for tilt " + Exact(before.Tilt) + " rad, latitude " + Exact(before.Latitude) +
                  " rad, D " + std::to_string(before.D) + ": " + fault);
    }
}

} // namespace fuzz
