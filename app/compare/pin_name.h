// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/prepared_day.h"

#include <QString>

#include <cstdint>

namespace orvelis {

class TRegionalFormat;

// The inputs of an accepted plot, as the checks read them.
struct TPlotInputs
{
    solar::TDayInputs Day;   // tilt and latitude in radians, the day number
    std::int32_t DayOfMonth; // as converted from the day text
    int MonthPosition;       // 0 January .. 11 December
};

// A plotted day named by its inputs, for a legend and a column header: the tilt and the latitude in degrees
// in the given regional format, then the date, "0°, 56,1°, 22 июня".
QString PlotName(const TPlotInputs& inputs, const TRegionalFormat& format);

} // namespace orvelis
