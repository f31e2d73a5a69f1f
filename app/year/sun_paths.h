// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/prepared_day.h"
#include "solar/solar_path.h"

#include <QList>
#include <QPointF>

#include <array>
#include <cstdint>
#include <vector>

namespace orvelis {

// The dates of the window's reference note: 21 March, 22 June, 23 September and 22 December.
inline constexpr std::array<std::int32_t, 4> NotedDays{80, 173, 266, 356};

// A day's path of the Sun: its day number and its samples, the main window's own for that day.
struct TSunPath
{
    std::int32_t DayNumber;
    std::vector<solar::TPathSample> Samples;
};

// The noted dates' paths and last the plotted day's, at the plotted tilt and latitude.
std::vector<TSunPath> SunPaths(const solar::TDayInputs& plotted);

// A point of the sky diagram: x the azimuth in degrees from north through east, y the distance from the
// zenith, 90 - altitude, in degrees: 0 at the zenith, 90 on the horizon.
QPointF SkyPoint(double azimuth, double altitude);

// The stretches of a path above the horizon as lines of the sky diagram: through the sky point of every
// sample above the horizon, from and to the horizon where a stretch rises from it or sets into it (on the
// straight line between the samples either side), and cut where the path crosses north, so that no line runs
// the long way round from 359° to 1°. A sample without an azimuth ends a stretch.
std::vector<QList<QPointF>> SkyLines(const std::vector<solar::TPathSample>& samples);

// A dot of the diagram at a whole hour: the hour and its sample's index.
struct THourDot
{
    int Hour;
    std::size_t Sample;
};

// The whole hours, 0 to 23, at which the Sun is above the horizon: every fifth sample from 0 h.
std::vector<THourDot> HourDots(const std::vector<solar::TPathSample>& samples);

// Whether the sample has both values and its Sun stands on or above the horizon.
bool AboveHorizon(const solar::TPathSample& sample);

// The distance in degrees between two sky points on the diagram's plane, where azimuth turns round the
// zenith: near the zenith a large turn of azimuth is a short way.
double SkyDistance(QPointF a, QPointF b);

// Whether the lines of two paths keep within a line's width of each other all along on the diagram, as the
// equinoxes' paths do at the Earth's tilt: one is drawn hidden under the other.
bool SamePath(const std::vector<solar::TPathSample>& a, const std::vector<solar::TPathSample>& b);

} // namespace orvelis
