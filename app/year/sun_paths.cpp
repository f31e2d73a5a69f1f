// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/year/sun_paths.h"

#include <cmath>
#include <optional>

namespace orvelis {
namespace {

constexpr int SamplesPerHour = 5;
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

} // namespace orvelis
