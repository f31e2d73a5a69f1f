// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

namespace orvelis {

// The plotted day as the charts tell it: the tilt and the latitude in degrees as typed, the day of the month,
// the month's position (0 for January) and the day's key-numbers line.
struct TPlottedDay
{
    QString Tilt;
    QString Latitude;
    int Day = 0;
    int Month = 0;
    QString KeyNumbers;
};

enum class TChartQuantity
{
    Altitude,
    Azimuth
};

// What a chart shows, in Russian words for assistive technology: the quantity against solar time and, for a
// plotted day, its inputs, its key numbers and the keys that read it; before any plot, how to make one.
QString ChartDescription(TChartQuantity quantity, const std::optional<TPlottedDay>& day);

} // namespace orvelis
