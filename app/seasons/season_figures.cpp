// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/seasons/season_figures.h"

#include "solar/solar_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvelis {

// Read off the model's own orbit vector, as rounded: the Sun seen from the planet is its opposite.
TSeasonFigures SeasonFigures(const solar::TPreparedDay& day)
{
    const auto toDegrees = [](long double radians) {
        return static_cast<double>(radians * 180 / solar::PiApprox);
    };
    const double sinDeclination = std::clamp(-day.Pz / static_cast<double>(day.OrbitLength), -1.0, 1.0);
    const double declination = std::asin(sinDeclination);
    const double latitude =
        std::atan2(static_cast<double>(day.SinLatitude), static_cast<double>(day.CosLatitude));
    // The parallel's half lit: the hour angle where the Sun's height is nought, over half a turn.
    const double across = std::cos(latitude) * std::cos(declination);
    const double along = std::sin(latitude) * sinDeclination;
    const double litShare = across > 0 ? std::acos(std::clamp(-along / across, -1.0, 1.0)) / std::numbers::pi
                                       : (along > 0   ? 1.0
                                          : along < 0 ? 0.0
                                                      : 0.5);
    const double tilt = toDegrees(std::atan2(day.SinTilt, day.CosTilt));
    const double declinationDegrees = toDegrees(declination);
    return {declinationDegrees,
            litShare,
            90 - std::fabs(toDegrees(latitude) - declinationDegrees),
            tilt,
            90 - tilt,
            90 - std::fabs(declinationDegrees)};
}

} // namespace orvelis
