// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/sample_table.h"

#include "app/day/day_texts.h"
#include "app/locale/regional_format.h"
#include "solar/calendar.h"

#include <QStringList>

#include <cmath>

namespace orvelis {
namespace {

// TimeDecimals matches the time step: SamplesPerHour of 5 gives multiples of 0.2 h, and each of
// those is exact at one decimal.
constexpr int TimeDecimals = 1;
constexpr int AngleDecimals = 4;
constexpr double SamplesPerHour = 5;

// The member pointer picks Altitude or Azimuth from each sample. A failed value stays none, which
// becomes an empty cell. The column is marked inexact and has no Words.
TTableColumn AngleColumn(const QString& header, const std::vector<solar::TPathSample>& samples,
                         std::optional<double> solar::TPathSample::*value)
{
    TTableColumn column{header, AngleDecimals, false, {}, {}};
    for (const solar::TPathSample& sample : samples) {
        column.Values.push_back(sample.*value);
    }
    return column;
}

// The plotted day's inputs as the window's fields and lists hold them: a spreadsheet would take "22 июня"
// for a date of its own year.
std::vector<TTableInput> Inputs(const TPlottedDay& day, const TRegionalFormat& format)
{
    // MonthDayOf may give none; then the day's cell has empty text and no number. The month is
    // written as text only and never as a number.
    const std::optional<solar::TMonthDay> date = solar::MonthDayOf(day.Inputs.DayNumber);
    return {{QStringLiteral("Наклонение оси, град"), InputNumber(day.Inputs.Tilt, format),
             Degrees(day.Inputs.Tilt)},
            {QStringLiteral("Широта, град"), InputNumber(day.Inputs.Latitude, format),
             Degrees(day.Inputs.Latitude)},
            {QStringLiteral("Число"), date ? QString::number(date->Day) : QString(),
             date ? std::optional<double>(date->Day) : std::nullopt},
            {QStringLiteral("Месяц"), day.Month, std::nullopt}};
}

// A run's altitude and azimuth columns, their headers ending in `suffix`.
void AddRun(std::vector<TTableColumn>& table, const std::vector<solar::TPathSample>& samples,
            const QString& suffix)
{
    // Altitude comes before azimuth for every run, so the day's pair and each pin's pair sit in
    // the same order.
    table.push_back(
        AngleColumn(QStringLiteral("Высота, град") + suffix, samples, &solar::TPathSample::Altitude));
    table.push_back(
        AngleColumn(QStringLiteral("Азимут, град") + suffix, samples, &solar::TPathSample::Azimuth));
}

} // namespace

double NominalTime(const solar::TPathSample& sample)
{
    // Snaps the running clock to the 0.2 h grid: T = 0.7999999999999999 gives 3.9999999999999996 ×
    // … rounded to 4, and 4 / 5 is 0.8.
    return std::round(sample.T * SamplesPerHour) / SamplesPerHour;
}

std::vector<TTableColumn> SampleTable(const TDayRuns& runs)
{
    // The time column is the only one marked exact, and its values come from the day's samples
    // only. Each pin's values go onto rows by their index in the pin's own samples, beside the
    // day's time at that index.
    std::vector<TTableColumn> table{{QStringLiteral("Время, ч"), TimeDecimals, true, {}, {}}};
    for (const solar::TPathSample& sample : runs.Day.Samples) {
        table.front().Values.push_back(NominalTime(sample));
    }
    AddRun(table, runs.Day.Samples, QString());
    for (const TNamedRun& pin : runs.Pins) {
        // Each pin's headers get its name in brackets: a pin named "Москва" gives "Высота, град
        // (Москва)".
        AddRun(table, pin.Samples, QStringLiteral(" (%1)").arg(pin.Name));
    }
    return table;
}

TTable DayTable(const TDayRuns& runs, const TRegionalFormat& format)
{
    // The inputs line and the columns are built separately from the same runs; only the inputs
    // depend on the regional format.
    return {Inputs(runs.Day, format), SampleTable(runs)};
}

} // namespace orvelis
