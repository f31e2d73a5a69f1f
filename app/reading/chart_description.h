// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/day/plotted_day.h"

#include <QString>

namespace orvelis {

class TRegionalFormat;

enum class TChartQuantity
{
    Altitude,
    Azimuth
};

// What a chart shows, in Russian words for assistive technology: the quantity against solar time and, for a
// plotted day, its inputs in the given format, its key numbers and the keys that read it; before any plot
// (a day without samples), how to make one.
QString ChartDescription(TChartQuantity quantity, const TPlottedDay& day, const TRegionalFormat& format);

} // namespace orvelis
