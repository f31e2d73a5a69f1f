// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/energy/map_picture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvelis {
namespace {

constexpr int HatchPeriod = 8;
constexpr int HatchWidth = 2;
constexpr QRgb HatchColour = qRgb(90, 90, 90);

// Bilinear between the grid's whole latitudes and days; the days wrap from December to January.
double Sample(const solar::TInsolationMap& map, double latitude, double day)
{
    latitude = std::clamp(latitude, double(solar::MapSouth), double(solar::MapNorth));
    const double row = std::min(std::floor(latitude), double(solar::MapNorth - 1));
    const double fr = latitude - row;
    const double column = std::floor(day);
    const double fc = day - column;
    const auto wrapped = [](double d) {
        const auto n = static_cast<std::int32_t>(d);
        return n < 1 ? n + solar::DaysInYear : (n > solar::DaysInYear ? n - solar::DaysInYear : n);
    };
    const auto lat = static_cast<int>(row);
    const std::int32_t d0 = wrapped(column);
    const std::int32_t d1 = wrapped(column + 1);
    const double south = map.At(lat, d0) * (1 - fc) + map.At(lat, d1) * fc;
    const double north = map.At(lat + 1, d0) * (1 - fc) + map.At(lat + 1, d1) * fc;
    return south * (1 - fr) + north * fr;
}

// Mixes a contour into the colour beneath: dark over light colours, light over dark ones.
QRgb ContourOver(QRgb colour)
{
    const int target = qGray(colour) > 110 ? 0 : 255;
    const auto mix = [target](int c) { return (c + 2 * target) / 3; };
    return qRgb(mix(qRed(colour)), mix(qGreen(colour)), mix(qBlue(colour)));
}

} // namespace

TMapField::TPoint TMapField::At(double latitude, double day) const
{
    const double value = Sample(Map, latitude, day);
    if (Other == nullptr) {
        return {value, value <= 0};
    }
    const double other = Sample(*Other, latitude, day);
    return {value - other, value <= 0 && other <= 0};
}

TColourScale TMapField::Scale() const
{
    if (Other == nullptr) {
        return {0, *std::max_element(Map.Values.begin(), Map.Values.end()), false};
    }
    double largest = 0;
    for (std::size_t i = 0; i < Map.Values.size(); ++i) {
        largest = std::max(largest, std::abs(Map.Values[i] - Other->Values[i]));
    }
    return {-largest, largest, true};
}

QImage MapPicture(const TMapField& field, QSize size, double contourStep)
{
    const int width = std::max(size.width(), 1);
    const int height = std::max(size.height(), 1);
    const TColourScale scale = field.Scale();
    // Each pixel's value and contour band, a row at a time, so that a band's change marks a contour.
    std::vector<double> value(static_cast<std::size_t>(width * height));
    std::vector<char> dark(value.size());
    for (int y = 0; y < height; ++y) {
        const double latitude = solar::MapNorth - (y + 0.5) / height * (solar::MapNorth - solar::MapSouth);
        for (int x = 0; x < width; ++x) {
            const double day = 0.5 + (x + 0.5) / width * solar::DaysInYear;
            const auto i = static_cast<std::size_t>(y * width + x);
            const TMapField::TPoint point = field.At(latitude, day);
            value[i] = point.Value;
            dark[i] = point.PolarNight ? 1 : 0;
        }
    }
    const auto band = [&](std::size_t i) { return dark[i] ? -1.0 : std::floor(value[i] / contourStep); };
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const auto i = static_cast<std::size_t>(y * width + x);
            if (dark[i]) {
                line[x] = (x + y) % HatchPeriod < HatchWidth ? HatchColour : PolarNightColour;
                continue;
            }
            const QRgb colour = scale.Colour(value[i]);
            const bool edge = (x + 1 < width && band(i + 1) != band(i)) ||
                              (y + 1 < height && band(i + static_cast<std::size_t>(width)) != band(i));
            line[x] = edge ? ContourOver(colour) : colour;
        }
    }
    return image;
}

} // namespace orvelis
