// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/year_events.h"

#include <QStringList>

namespace orvelis {

class TRegionalFormat;
struct TYearComparison;

// The readout's lines for a day of the year, in the words of the key-numbers line: its date, then the
// horizon crossings in the order they come, the time above the horizon and the highest altitude with its
// time; on a polar day or night, the state and the span of altitudes instead.
QStringList YearDayText(const solar::TYearDay& day, const TRegionalFormat& format);

// The same beside another tilt's day of the same date: the date, then the plotted tilt's lines and the
// other tilt's, each after a line that names its tilt ("наклон 23,5°:").
QStringList ComparedDayText(const solar::TYearDay& day, const TYearComparison& comparison,
                            const TRegionalFormat& format);

} // namespace orvelis
