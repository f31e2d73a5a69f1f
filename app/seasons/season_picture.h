// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/prepared_day.h"

#include <array>
#include <cstdint>
#include <vector>

namespace orvelis {

// What the view "Орбита и освещение" draws: a prepared day of the model, and the moment of it that the
// observer's dot shows.
struct TSeasonScene
{
    solar::TPreparedDay Day;
    double Time; // hours of solar time, 0..24
};

// A point in the plane of the orbit seen from the orbit's north, on an orbit of radius 1 around the Sun at
// the origin: X towards the planet's place at the spring equinox, Y a quarter of a turn on,
// counter-clockwise.
struct TOrbitPoint
{
    double X, Y;

    bool operator==(const TOrbitPoint&) const = default;
};

// One of the model's equinoxes and solstices: the planet's place then, and the day of the model's year that
// comes nearest to it.
struct TSeasonMark
{
    TOrbitPoint Place;
    std::int32_t DayNumber; // 1..365

    bool operator==(const TSeasonMark&) const = default;
};

// The orbit from above.
struct TOrbitPicture
{
    TOrbitPoint Planet; // at the day's orbit angle
    // Spring equinox, June solstice, autumn equinox, December solstice, in the order the planet meets them.
    std::array<TSeasonMark, 4> Marks;
    // The north end of the axis seen from above, as long as the axis's lean out of the orbit's normal
    // (the sine of the tilt): the same direction at every point of the orbit.
    TOrbitPoint Axis;
};

// A point of the globe seen from the side, on a globe of radius 1 around the origin: X away from the Sun,
// whose light comes from the side of negative X; Y towards the orbit's north; Depth towards the viewer, who
// looks along the orbit's plane at right angles to the Sun. So the terminator is seen edge on, as the line
// X = 0, and the lit half is X < 0.
struct TGlobePoint
{
    double X, Y, Depth;
};

// A parallel of the globe, a closed ring of points evenly spaced in longitude (the last joins the first).
using TParallel = std::vector<TGlobePoint>;

// The globe from the side.
struct TGlobePicture
{
    TGlobePoint NorthPole, SouthPole;
    TParallel Equator;
    TParallel NorthTropic, SouthTropic;           // at plus and minus the tilt
    TParallel NorthPolarCircle, SouthPolarCircle; // at plus and minus 90 degrees less the tilt
    TParallel Observer;                           // at the day's latitude
    TGlobePoint Subsolar;                         // where the Sun stands at the zenith
    TGlobePoint ObserverDot;                      // the observer at the scene's time
};

struct TSeasonPicture
{
    TOrbitPicture Orbit;
    TGlobePicture Globe;
};

// Points on every parallel.
inline constexpr int ParallelPoints = 96;

// Whether a point of the globe is in the Sun's light.
inline bool Lit(const TGlobePoint& point)
{
    return point.X < 0;
}

// The picture of the scene: the model's own orbit angle, tilt, latitude and clock, with 3.1416 for pi where
// the model has it.
TSeasonPicture SeasonPicture(const TSeasonScene& scene);

} // namespace orvelis
