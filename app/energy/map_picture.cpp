// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/energy/map_picture.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace orvelis {
namespace {

constexpr int HatchPeriod = 8;
constexpr int HatchWidth = 2;
constexpr QRgb HatchColour = qRgb(90, 90, 90);
// Enough colours that two neighbours of the table differ by less than an 8-bit step.
constexpr std::size_t ColourSteps = 1024;
// The band of polar night, below every band of values.
constexpr double PolarNightBand = -1e9;

// Where a pixel's row or column falls between two of the grid's, and how far from the first.
struct TBetween
{
    std::size_t Low;
    std::size_t High;
    double Fraction;
};

// The grid's rows, as offsets into the values, for each pixel row from the top down.
std::vector<TBetween> PixelRows(int height)
{
    std::vector<TBetween> rows;
    for (int y = 0; y < height; ++y) {
        const double latitude =
            solar::TInsolationMap::NorthLatitude -
            (y + 0.5) / height *
                (solar::TInsolationMap::NorthLatitude - solar::TInsolationMap::SouthLatitude);
        const double low = std::min(std::floor(latitude), double(solar::TInsolationMap::NorthLatitude - 1));
        const auto index = static_cast<std::size_t>(low - solar::TInsolationMap::SouthLatitude);
        rows.push_back({index * solar::DaysInYear, (index + 1) * solar::DaysInYear, latitude - low});
    }
    return rows;
}

// The grid's days, as indices, for each pixel column; the days wrap from December to January.
std::vector<TBetween> PixelColumns(int width)
{
    const auto index = [](double dayNumber) {
        return static_cast<std::size_t>(dayNumber < 1 ? solar::DaysInYear - 1
                                                      : (dayNumber > solar::DaysInYear ? 0 : dayNumber - 1));
    };
    std::vector<TBetween> columns;
    for (int x = 0; x < width; ++x) {
        const double day = 0.5 + (x + 0.5) / width * solar::DaysInYear; // whole days at their middles
        const double low = std::floor(day);
        columns.push_back({index(low), index(low + 1), day - low});
    }
    return columns;
}

double Bilinear(std::span<const double> values, const TBetween& row, const TBetween& column)
{
    const double south = values[row.Low + column.Low] * (1 - column.Fraction) +
                         values[row.Low + column.High] * column.Fraction;
    const double north = values[row.High + column.Low] * (1 - column.Fraction) +
                         values[row.High + column.High] * column.Fraction;
    return south * (1 - row.Fraction) + north * row.Fraction;
}

// Mixes a contour into the colour beneath: dark over light colours, light over dark ones.
QRgb ContourOver(QRgb colour)
{
    const int target = qGray(colour) > 110 ? 0 : 255;
    const auto mix = [target](int c) { return (c + 2 * target) / 3; };
    return qRgb(mix(qRed(colour)), mix(qGreen(colour)), mix(qBlue(colour)));
}

// Each pixel's value and contour band, so that a band's change from one pixel to the next marks a contour.
struct TPixels
{
    std::vector<double> Value;
    std::vector<double> Band;
};

TPixels Pixels(const TMapField& field, int width, int height, double contourStep)
{
    TPixels pixels;
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    pixels.Value.reserve(count);
    pixels.Band.reserve(count);
    const std::vector<TBetween> columns = PixelColumns(width);
    for (const TBetween& row : PixelRows(height)) {
        for (const TBetween& column : columns) {
            const double here = Bilinear(field.Map.Values(), row, column);
            const double other = field.Other != nullptr ? Bilinear(field.Other->Values(), row, column) : 0;
            // Where the Sun stays down all day, in both tilts when compared.
            const bool polarNight = here <= 0 && other <= 0;
            pixels.Value.push_back(here - other);
            pixels.Band.push_back(polarNight ? PolarNightBand : std::floor((here - other) / contourStep));
        }
    }
    return pixels;
}

} // namespace

TColourScale TMapField::Scale() const
{
    if (Other == nullptr) {
        return {0, *std::max_element(Map.Values().begin(), Map.Values().end()), false};
    }
    double largest = 0;
    for (std::size_t i = 0; i < Map.Values().size(); ++i) {
        largest = std::max(largest, std::abs(Map.Values()[i] - Other->Values()[i]));
    }
    return {-largest, largest, true};
}

QImage MapPicture(const TMapField& field, QSize size, double contourStep)
{
    const int width = std::max(size.width(), 1);
    const int height = std::max(size.height(), 1);
    const TColourScale scale = field.Scale();
    // The scale's colours looked up rather than computed for each pixel.
    std::vector<QRgb> colours(ColourSteps);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        colours[i] =
            scale.Colour(scale.Min + (scale.Max - scale.Min) * static_cast<double>(i) / (ColourSteps - 1));
    }
    const auto colourOf = [&](double value) {
        const double t = scale.Max > scale.Min ? (value - scale.Min) / (scale.Max - scale.Min) : 0;
        return colours[static_cast<std::size_t>(std::clamp(t, 0.0, 1.0) * (ColourSteps - 1) + 0.5)];
    };
    const TPixels pixels = Pixels(field, width, height, contourStep);
    const std::vector<double>& value = pixels.Value;
    const std::vector<double>& band = pixels.Band;
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const auto i =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
            if (band[i] == PolarNightBand) {
                line[x] = (x + y) % HatchPeriod < HatchWidth ? HatchColour : PolarNightColour;
                continue;
            }
            const bool edge = (x + 1 < width && band[i + 1] != band[i]) ||
                              (y + 1 < height && band[i + static_cast<std::size_t>(width)] != band[i]);
            const QRgb colour = colourOf(value[i]);
            line[x] = edge ? ContourOver(colour) : colour;
        }
    }
    return image;
}

} // namespace orvelis
