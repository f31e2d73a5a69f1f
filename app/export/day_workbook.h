// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/day/plotted_day.h"

#include <QByteArray>
#include <QString>

namespace orvelis {

// The axis titles of one of the window's charts, which the workbook's chart repeats.
struct TAxisTitles
{
    QString Horizontal;
    QString Vertical;
};

// The plotted day and its pins as an Excel workbook (xlsx) with one sheet "День": a row of labels and a row
// of the plotted day's inputs (tilt, latitude, date) and key numbers (sunrise, sunset, day length, highest
// altitude and its time, lowest altitude), as numbers with number formats and times of day as spreadsheet
// times; below them the samples' table (SampleTable, the pins' columns beside the day's) as numbers, the
// time with the format 0.0 and the angles 0.0000, an empty cell for a failed value, its header frozen on
// screen; beside it a native line chart of the altitude over the horizon, drawn as the horizontal axis at 0,
// and one of the azimuth, its before-noon and after-noon lines apart as the window draws them, with a legend
// where there are pins. Throws EWorkbookError when the workbook cannot be written.
QByteArray DayWorkbook(const TDayRuns& runs, const TAxisTitles& altitude, const TAxisTitles& azimuth);

} // namespace orvelis
