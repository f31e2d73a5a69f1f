#include "tools/accuracy/model_sun.h"

#include "solar/input_checks.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>

namespace orvelis::accuracy {
namespace {

// The time at which the altitude crosses zero between two samples.
double Crossing(const solar::TPathSample& before, const solar::TPathSample& after)
{
    const double a = *before.Altitude;
    const double b = *after.Altitude;
    return before.T + (after.T - before.T) * a / (a - b);
}

bool HasAltitudes(const solar::TPathSample& before, const solar::TPathSample& after)
{
    return before.Altitude && after.Altitude;
}

} // namespace

TModelDay ModelDay(std::string_view latitudeText, int day, int monthPosition)
{
    const std::string dayText = std::to_string(day);
    TModelDay run;
    std::string refusal;
    const auto outcome = solar::CheckInputs({EarthTilt, latitudeText, dayText, monthPosition, U'.'}, run.State,
                                            [&refusal](const std::string& text) { refusal += text; });
    if (outcome != solar::TCheckOutcome::Accepted) {
        throw std::invalid_argument(refusal);
    }
    run.Samples = solar::SamplePath(run.State);
    return run;
}

double ModelDeclination(const solar::TSolarState& state)
{
    // The orbit vector points from the Sun to the planet: the Sun's direction is its opposite.
    const double length = std::sqrt(state.Px * state.Px + state.Py * state.Py + state.Pz * state.Pz);
    return std::asin(-state.Pz / length) * 180 / std::numbers::pi;
}

TDayTimes ModelDayTimes(const std::vector<solar::TPathSample>& samples)
{
    std::optional<double> sunrise;
    std::optional<double> sunset;
    bool everUp = false;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const solar::TPathSample& before = samples[i - 1];
        const solar::TPathSample& after = samples[i];
        if (!HasAltitudes(before, after)) {
            continue;
        }
        everUp = everUp || *before.Altitude >= 0;
        // The first rise and the last set of the day, as an almanac gives them.
        if (!sunrise && *before.Altitude < 0 && *after.Altitude >= 0) {
            sunrise = Crossing(before, after);
        }
        if (*before.Altitude >= 0 && *after.Altitude < 0) {
            sunset = Crossing(before, after);
        }
    }
    if (sunrise && sunset) {
        return {TDayKind::RisesAndSets, *sunrise, *sunset};
    }
    return {everUp ? TDayKind::PolarDay : TDayKind::PolarNight};
}

} // namespace orvelis::accuracy
