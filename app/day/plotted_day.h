// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/day_events.h"
#include "solar/prepared_day.h"
#include "solar/solar_path.h"

#include <QString>

#include <vector>

namespace orvelis {

class TRegionalFormat;

// A day as the window plotted it, for everything that tells or gives it out (the charts' description, the
// files, the page): its inputs, the 121 samples, the key numbers, and the texts the window writes them in.
// Before any plot its samples are empty.
struct TPlottedDay
{
    solar::TDayInputs Inputs;
    std::vector<solar::TPathSample> Samples;
    solar::TDayEvents Events;
    QString Date;       // "22 июня"
    QString Month;      // "июнь", as the window's list of months names it
    QString KeyNumbers; // the key-numbers line as the window shows it
};

// Another day's run, pinned beside the plotted one and named for the headers of its columns.
struct TNamedRun
{
    QString Name;
    std::vector<solar::TPathSample> Samples; // SamplesPerDay of them, at the plotted run's times
};

// What the data writers give out: the plotted day and the days pinned beside it, oldest first.
struct TDayRuns
{
    const TPlottedDay& Day;
    const std::vector<TNamedRun>& Pins;
};

// The plotted day of an accepted plot: the inputs the checks stored, the run the sampler gave, the key
// numbers of that day, and its date and month named as the window names them. Its key-numbers line is left
// for the window to fit to its width.
TPlottedDay MakePlottedDay(const solar::TDayInputs& inputs, std::vector<solar::TPathSample> samples,
                           const QString& month);

// "наклонение оси 23,5°, широта 56,1°, 22 июня".
QString InputsText(const TPlottedDay& day, const TRegionalFormat& format);

} // namespace orvelis
