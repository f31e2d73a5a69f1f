// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/axis_ticks.h"

#include <algorithm>
#include <cmath>

namespace orvelis::chart {
namespace {

constexpr double EndTolerance = 1e-6; // in steps

} // namespace

TTickStep TTickStep::AtLeast(double least)
{
    TTickStep step(1, static_cast<int>(std::floor(std::log10(least))));
    // Walking up the series also settles a log10 that lands just below an exact power of ten.
    while (step.Value() < least) {
        step = step.Next();
    }
    return step;
}

TTickStep TTickStep::Next() const
{
    switch (m_mantissa) {
    case 1:
        return {2, m_exponent};
    case 2:
        return {5, m_exponent};
    default:
        return {1, m_exponent + 1};
    }
}

double TTickStep::Multiple(long long k) const
{
    const double whole = static_cast<double>(k * m_mantissa);
    // Dividing by an exact power of ten rounds once, so 3 * 0.1 gives 0.3 and not 0.30000000000000004.
    return m_exponent >= 0 ? whole * std::pow(10.0, m_exponent) : whole / std::pow(10.0, -m_exponent);
}

std::vector<double> TTickStep::TicksWithin(double min, double max) const
{
    const double step = Value();
    const auto first = static_cast<long long>(std::ceil(min / step - EndTolerance));
    const auto last = static_cast<long long>(std::floor(max / step + EndTolerance));
    std::vector<double> ticks;
    for (long long k = first; k <= last; ++k) {
        ticks.push_back(std::clamp(Multiple(k), min, max));
    }
    return ticks;
}

} // namespace orvelis::chart
