// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

namespace orvelis::chart {

// A step between axis ticks of the series 1, 2, 5, 10, 20, 50 ...: a mantissa of 1, 2 or 5 times a power of
// ten. Held as integers so that every tick is one exact multiple, never a sum of rounded steps.
class TTickStep
{
public:
    // The smallest step of the series that is at least `least` (a positive axis distance).
    static TTickStep AtLeast(double least);

    // The step after this one in the series: 1 -> 2 -> 5 -> 10.
    TTickStep Next() const;

    double Value() const { return Multiple(1); }

    // k times the step, rounded once.
    double Multiple(long long k) const;

    // The multiples of the step from min to max, ascending. A multiple within a millionth of a step outside
    // an end counts as that end, so 0.3 with a step of 0.1 is a tick of 0 .. 0.3.
    std::vector<double> TicksWithin(double min, double max) const;

private:
    TTickStep(int mantissa, int exponent) : m_mantissa(mantissa), m_exponent(exponent) {}

    int m_mantissa; // 1, 2 or 5
    int m_exponent; // the power of ten
};

} // namespace orvelis::chart
