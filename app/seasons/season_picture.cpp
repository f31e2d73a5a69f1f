// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/seasons/season_picture.h"

#include "solar/calendar.h"
#include "solar/solar_state.h"

#include <cmath>
#include <limits>

namespace orvelis {
namespace {

// A direction in the planet's equatorial frame, the frame of the model's orbit and zenith vectors: x towards
// the planet's place at the spring equinox, z along the axis to the north.
struct TEquatorial
{
    double X, Y, Z;
};

// Turns the planet's equatorial frame into the side view's. The frame leans by the tilt about the line of the
// equinoxes, and the view turns with the orbit angle so as to look at right angles to the Sun.
class TSideView
{
public:
    explicit TSideView(const solar::TPreparedDay& day)
        : m_sinTilt(static_cast<double>(day.SinTilt)), m_cosTilt(static_cast<double>(day.CosTilt)),
          m_sinQ(static_cast<double>(day.SinQ)), m_cosQ(static_cast<double>(day.CosQ))
    {
    }

    TGlobePoint operator()(const TEquatorial& e) const
    {
        // In the orbit's frame: x to the spring-equinox place, y a quarter turn on, z to the orbit's north.
        const double x = e.X;
        const double y = e.Y * m_cosTilt - e.Z * m_sinTilt;
        const double z = e.Y * m_sinTilt + e.Z * m_cosTilt;
        // Away from the Sun is the planet's own direction from the Sun, (cos q, sin q) in the orbit's plane.
        return {x * m_cosQ + y * m_sinQ, z, x * m_sinQ - y * m_cosQ};
    }

private:
    double m_sinTilt, m_cosTilt, m_sinQ, m_cosQ;
};

TEquatorial OnParallel(double sinLatitude, double cosLatitude, double longitude)
{
    return {cosLatitude * std::cos(longitude), cosLatitude * std::sin(longitude), sinLatitude};
}

TParallel Parallel(const TSideView& view, double sinLatitude, double cosLatitude)
{
    TParallel ring;
    ring.reserve(ParallelPoints);
    for (int i = 0; i < ParallelPoints; ++i) {
        const double longitude = 2 * static_cast<double>(solar::PiApprox) * i / ParallelPoints;
        ring.push_back(view(OnParallel(sinLatitude, cosLatitude, longitude)));
    }
    return ring;
}

// The day of the model's year whose orbit angle comes nearest to `angle` (radians, the model's turn being
// 2 * 3.1416).
std::int32_t NearestDay(long double angle)
{
    const long double turn = 2 * solar::PiApprox;
    std::int32_t nearest = 1;
    long double best = std::numeric_limits<long double>::max();
    for (std::int32_t day = 1; day <= solar::DaysInYear; ++day) {
        const long double q = solar::PrepareDay({0, 0, day}).Q;
        const long double off = std::fabs(std::remainder(q - angle, turn));
        if (off < best) {
            best = off;
            nearest = day;
        }
    }
    return nearest;
}

const std::array<TSeasonMark, 4>& SeasonMarks()
{
    static const std::array<TSeasonMark, 4> marks = [] {
        std::array<TSeasonMark, 4> made{};
        const std::array<TOrbitPoint, 4> places{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
        for (std::size_t k = 0; k < made.size(); ++k) {
            made[k] = {places[k], NearestDay(static_cast<long double>(k) * solar::PiApprox / 2)};
        }
        return made;
    }();
    return marks;
}

TOrbitPicture OrbitPicture(const solar::TPreparedDay& day)
{
    // The axis's north end leans away from the June side of the orbit, towards negative y.
    return {{static_cast<double>(day.CosQ), static_cast<double>(day.SinQ)},
            SeasonMarks(),
            {0, -static_cast<double>(day.SinTilt)}};
}

TGlobePicture GlobePicture(const TSeasonScene& scene)
{
    const solar::TPreparedDay& day = scene.Day;
    const TSideView view(day);
    const auto sinTilt = static_cast<double>(day.SinTilt);
    const auto cosTilt = static_cast<double>(day.CosTilt);
    const auto sinLatitude = static_cast<double>(day.SinLatitude);
    const auto cosLatitude = static_cast<double>(day.CosLatitude);
    // The observer's rotation angle as the sampler turns it.
    const double hourAngle = (scene.Time + day.Offset) * static_cast<double>(solar::PiApprox) / 12;
    return {
        view({0, 0, 1}),
        view({0, 0, -1}),
        Parallel(view, 0, 1),
        Parallel(view, sinTilt, cosTilt),
        Parallel(view, -sinTilt, cosTilt),
        Parallel(view, cosTilt, sinTilt),
        Parallel(view, -cosTilt, sinTilt),
        Parallel(view, sinLatitude, cosLatitude),
        {-1, 0, 0}, // towards the Sun
        view(OnParallel(sinLatitude, cosLatitude, hourAngle)),
    };
}

} // namespace

TSeasonPicture SeasonPicture(const TSeasonScene& scene)
{
    return {OrbitPicture(scene.Day), GlobePicture(scene)};
}

} // namespace orvelis
