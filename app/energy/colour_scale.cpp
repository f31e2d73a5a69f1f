// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/energy/colour_scale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orvelis {
namespace {

using TRgb = std::array<double, 3>;

// Matt Zucker's degree-6 polynomial fit (CC0) of the viridis table of matplotlib's BIDS colour maps (CC0),
// within four 8-bit steps of the table; the constant term first.
constexpr std::array<TRgb, 7> ViridisFit{{
    {0.2777273272234177, 0.005407344544966578, 0.3340998053353061},
    {0.1050930431085774, 1.404613529898575, 1.384590162594685},
    {-0.3308618287255563, 0.214847559468213, 0.09509516302823659},
    {-4.634230498983486, -5.799100973351585, -19.33244095627987},
    {6.228269936347081, 14.17993336680509, 56.69055260068105},
    {4.776384997670288, -13.74514537774601, -65.35303263337234},
    {-5.435455855934631, 4.645852612178535, 26.3124352495832},
}};

// ColorBrewer's colour-blind-safe diverging steps: RdBu's blues, the white between, PuOr's oranges; their
// lightness falls evenly on both sides.
constexpr std::array<QRgb, 11> BlueOrangeSteps{
    0x053061, 0x2166ac, 0x4393c3, 0x92c5de, 0xd1e5f0, 0xf7f7f7,
    0xfee0b6, 0xfdb863, 0xe08214, 0xb35806, 0x7f3b08,
};

int Channel(double value)
{
    return static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

int Between(int from, int to, double f)
{
    return static_cast<int>(std::lround(from + (to - from) * f));
}

} // namespace

QRgb Viridis(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    TRgb rgb{};
    for (std::size_t c = 0; c < rgb.size(); ++c) {
        for (auto term = ViridisFit.rbegin(); term != ViridisFit.rend(); ++term) {
            rgb[c] = rgb[c] * t + (*term)[c];
        }
    }
    return qRgb(Channel(rgb[0]), Channel(rgb[1]), Channel(rgb[2]));
}

QRgb BlueOrange(double t)
{
    const double place = (std::clamp(t, -1.0, 1.0) + 1) / 2 * (BlueOrangeSteps.size() - 1);
    const auto low = std::min(static_cast<std::size_t>(place), BlueOrangeSteps.size() - 2);
    const double f = place - static_cast<double>(low);
    const QRgb a = BlueOrangeSteps[low];
    const QRgb b = BlueOrangeSteps[low + 1];
    return qRgb(Between(qRed(a), qRed(b), f), Between(qGreen(a), qGreen(b), f),
                Between(qBlue(a), qBlue(b), f));
}

QRgb TColourScale::Colour(double value) const
{
    if (Diverging) {
        return BlueOrange(Max > 0 ? value / Max : 0);
    }
    return Viridis(Max > Min ? (value - Min) / (Max - Min) : 0);
}

} // namespace orvelis
