// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/prepared_day.h"
#include "solar/year_events.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <vector>

namespace orvelis {

class TMonthChart;
class TRegionalFormat;

// Another tilt's year at the plotted latitude, laid over the plotted tilt's, with the names by which the
// legends, the readout and the year's data tell the two tilts apart.
struct TYearComparison
{
    long double Tilt;                  // radians, as the main window keeps its tilt
    std::vector<solar::TYearDay> Year; // at that tilt and the plotted latitude, 1 January first
    QString PlottedDegrees;            // "23,5°"
    QString Name;                      // "наклон 0°"
};

// How the readout names a tilt of `degrees` ("23,5°"): "наклон 23,5°".
QString TiltName(const QString& degrees);

// The year of tilt `tilt` (radians) at the plotted latitude, beside the plotted tilt's.
TYearComparison CompareYear(long double tilt, const solar::TDayInputs& plotted,
                            const TRegionalFormat& format);

// The legend of a line of the plotted tilt: `alone` without a comparison; beside one, `beside` with the
// plotted tilt's degrees ("наибольшая, 23,5°"), short enough that the legend holds every entry whole.
QString PlottedLegend(const QString& alone, const QString& beside, const TYearComparison* comparison);

// A line of the other tilt: black dashes on a white edge, told from the plotted tilt's coloured lines by
// their lightness and their pattern alike, and seen over the night, the daylight and the polar spans; its
// legend entry, the other tilt's name, is drawn as the line is.
void AddComparedLine(TMonthChart& chart, const QList<QPointF>& points, const TYearComparison& comparison);

} // namespace orvelis
