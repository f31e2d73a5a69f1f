// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/year/sun_paths.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace orvelis {
namespace {

constexpr int SamplesPerHour = 5;
// A line's width on the diagram at its usual size, in degrees of its plane (the horizon's 90 degrees span
// some 230 pixels): a path that keeps this near another lies hidden under it.
constexpr double PathNearness = 0.8;
// The last sample, just before 24 h, is the next day's 0 h.
constexpr int HoursPerDay = 24;

bool HasValues(const solar::TPathSample& sample)
{
    return sample.Altitude && sample.Azimuth;
}

// Where the straight line between two samples with their values meets the horizon: the azimuth goes the
// short way round, so that a line across north stays near north.
QPointF HorizonPoint(const solar::TPathSample& from, const solar::TPathSample& to)
{
    const double share = *from.Altitude / (*from.Altitude - *to.Altitude);
    const double turn = std::remainder(*to.Azimuth - *from.Azimuth, 360.0);
    const double azimuth = std::fmod(*from.Azimuth + share * turn + 360.0, 360.0);
    return SkyPoint(azimuth, 0);
}

// Adds a point to the last line, across north into a new line where the path crosses it, the cut lying on the
// straight line between the points either side.
void Extend(std::vector<QList<QPointF>>& lines, QPointF at)
{
    const QPointF from = lines.back().isEmpty() ? at : lines.back().back();
    const double turn = std::remainder(at.x() - from.x(), 360.0);
    const double crossing = from.x() + turn;
    if (crossing >= 0 && crossing < 360) {
        lines.back() << at;
        return;
    }
    // Through 360 going east, or through 0 going west.
    const double edge = crossing >= 360 ? 360 : 0;
    const double share = (edge - from.x()) / turn;
    const double distance = from.y() + share * (at.y() - from.y());
    lines.back() << QPointF(edge, distance);
    lines.push_back({QPointF(360 - edge, distance), at});
}

} // namespace

std::vector<TSunPath> SunPaths(const solar::TDayInputs& plotted)
{
    std::vector<TSunPath> paths;
    for (const std::int32_t day : NotedDays) {
        const solar::TDayInputs inputs{plotted.Tilt, plotted.Latitude, day};
        paths.push_back({day, solar::SampleDay(solar::PrepareDay(inputs)).Samples});
    }
    paths.push_back({plotted.DayNumber, solar::SampleDay(solar::PrepareDay(plotted)).Samples});
    return paths;
}

QPointF SkyPoint(double azimuth, double altitude)
{
    return {azimuth, 90 - altitude};
}

bool AboveHorizon(const solar::TPathSample& sample)
{
    return HasValues(sample) && *sample.Altitude >= 0;
}

std::vector<QList<QPointF>> SkyLines(const std::vector<solar::TPathSample>& samples)
{
    std::vector<QList<QPointF>> lines;
    bool open = false;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const solar::TPathSample& sample = samples[i];
        const bool previousKnown = i > 0 && HasValues(samples[i - 1]);
        if (AboveHorizon(sample)) {
            if (!open) {
                lines.emplace_back();
                open = true;
                if (previousKnown) {
                    lines.back() << HorizonPoint(samples[i - 1], sample);
                }
            }
            Extend(lines, SkyPoint(*sample.Azimuth, *sample.Altitude));
        } else if (open) {
            if (HasValues(sample)) { // the stretch's last sample comes just before
                Extend(lines, HorizonPoint(samples[i - 1], sample));
            }
            open = false;
        }
    }
    return lines;
}

std::vector<THourDot> HourDots(const std::vector<solar::TPathSample>& samples)
{
    std::vector<THourDot> dots;
    for (int hour = 0; hour < HoursPerDay; ++hour) {
        const auto i = static_cast<std::size_t>(hour * SamplesPerHour);
        if (i < samples.size() && AboveHorizon(samples[i])) {
            dots.push_back({hour, i});
        }
    }
    return dots;
}

namespace {

QPointF PlanePoint(QPointF sky)
{
    constexpr double toRadians = std::numbers::pi / 180;
    return sky.y() * QPointF(std::sin(sky.x() * toRadians), std::cos(sky.x() * toRadians));
}

// From a point of the plane to the nearest point of the segment between two others.
double SegmentDistance(QPointF at, QPointF from, QPointF to)
{
    const QPointF run = to - from;
    const double length = QPointF::dotProduct(run, run);
    const double share =
        length > 0 ? std::clamp(QPointF::dotProduct(at - from, run) / length, 0.0, 1.0) : 0.0;
    const QPointF nearest = from + share * run;
    return std::hypot(at.x() - nearest.x(), at.y() - nearest.y());
}

// Whether every point of the lines `near` lies within the nearness of the lines `far`.
bool Within(const std::vector<QList<QPointF>>& near, const std::vector<QList<QPointF>>& far)
{
    for (const QList<QPointF>& line : near) {
        for (const QPointF point : line) {
            double best = std::numeric_limits<double>::infinity();
            for (const QList<QPointF>& other : far) {
                for (qsizetype i = 0; i + 1 < other.size(); ++i) {
                    best = std::min(best, SegmentDistance(PlanePoint(point), PlanePoint(other[i]),
                                                          PlanePoint(other[i + 1])));
                }
            }
            if (best > PathNearness) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

double SkyDistance(QPointF a, QPointF b)
{
    const QPointF run = PlanePoint(a) - PlanePoint(b);
    return std::hypot(run.x(), run.y());
}

bool SamePath(const std::vector<solar::TPathSample>& a, const std::vector<solar::TPathSample>& b)
{
    const std::vector<QList<QPointF>> linesA = SkyLines(a), linesB = SkyLines(b);
    return !linesA.empty() && !linesB.empty() && Within(linesA, linesB) && Within(linesB, linesA);
}

} // namespace orvelis
