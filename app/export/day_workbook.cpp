// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/day_workbook.h"

#include "app/day/day_texts.h"

#include "app/export/sample_table.h"
#include "app/export/workbook.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace orvelis {
namespace {

// The sheet's name. Every chart series addresses its cells through it, and DayWorkbook names the
// sheet from this same string.
const char SheetName[] = "День";
// Colours are 0xRRGGBB: red for the plotted day's altitude, blue for the horizon line, and green
// for its azimuth.
constexpr lxw_color_t AltitudeColour = 0xFF0000;
constexpr lxw_color_t HorizonColour = 0x0000FF;
constexpr lxw_color_t AzimuthColour = 0x008000;
// No colour is set, so a pin's series takes the colour the spreadsheet assigns.
constexpr std::optional<lxw_color_t> NoColour;
constexpr double ColumnWidth = 14;
// Charts are inserted at 1.25 times their default size.
constexpr double ChartScale = 1.25;
constexpr lxw_row_t ChartRows = 20; // the rows an azimuth chart is put below the altitude chart's top
constexpr double MinutesPerDay = 24 * 60;

// A spreadsheet's time of day, a fraction of a day, rounded to the minute as the window shows it: a
// spreadsheet showing h:mm would cut off the seconds.
double DayFraction(double hours)
{
    // Rounds to whole minutes before dividing. For example, 6.4925 hours is 389.55 minutes,
    // rounded to 390, and 390 / 1440 ≈ 0.2708 shows as 6:30.
    return std::round(hours * 60) / MinutesPerDay;
}

lxw_chart* DayChart(const TWorkbook& book, const TAxisTitles& titles)
{
    // Time runs from 0 to 24 hours with a label every 2 hours, no title and no legend. Labels sit
    // at the axis's low end, so they stay under the plot when the axis crosses higher.
    lxw_chart* chart = book.Chart();
    Xlsx().chart_title_off(chart);
    Xlsx().chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    Xlsx().chart_axis_set_name(chart->x_axis, ToUtf8(titles.Horizontal).constData());
    Xlsx().chart_axis_set_name(chart->y_axis, ToUtf8(titles.Vertical).constData());
    Xlsx().chart_axis_set_min(chart->x_axis, 0);
    Xlsx().chart_axis_set_max(chart->x_axis, 24);
    Xlsx().chart_axis_set_major_unit(chart->x_axis, 2);
    Xlsx().chart_axis_set_label_position(chart->x_axis, LXW_CHART_AXIS_LABEL_POSITION_LOW);
    return chart;
}

// A line through rows first..last of the time column and the given column; a pin's in the spreadsheet's
// own colours.
void AddLine(lxw_chart* chart, lxw_row_t first, lxw_row_t last, lxw_col_t col, const QString& name,
             std::optional<lxw_color_t> colour)
{
    lxw_chart_series* series = Xlsx().chart_add_series(chart, nullptr, nullptr);
    // The categories are column 0, the time column, over the same rows as the values, so each
    // series plots a value against the time of day.
    Xlsx().chart_series_set_categories(series, SheetName, first, 0, last, 0);
    Xlsx().chart_series_set_values(series, SheetName, first, col, last, col);
    Xlsx().chart_series_set_name(series, ToUtf8(name).constData());
    lxw_chart_line line{};
    line.width = 1.5;
    if (colour) {
        line.color = *colour;
    }
    Xlsx().chart_series_set_line(series, &line);
}

// The altitude axis spans every value and the horizon, in whole tens.
void SpanAltitudes(lxw_chart* chart, const std::vector<TTableColumn>& table)
{
    // Both ends start at 0, so the horizon is always in range. Only the odd columns are read,
    // which are the altitude columns, skipping the time column and each azimuth column.
    double low = 0;
    double high = 0;
    for (std::size_t col = 1; col < table.size(); col += 2) {
        for (const std::optional<double>& value : table[col].Values) {
            if (value) {
                low = std::min(low, *value);
                high = std::max(high, *value);
            }
        }
    }
    Xlsx().chart_axis_set_min(chart->y_axis, std::floor(low / 10) * 10);
    // For example, values from -12.3 to 57.8 give an axis from -20 to 60. If every value is below
    // zero the top is 0, and with no negative value the top is at least 10.
    Xlsx().chart_axis_set_max(chart->y_axis, std::max(std::ceil(high / 10) * 10, low < 0 ? 0.0 : 10.0));
    Xlsx().chart_axis_set_major_unit(chart->y_axis, 10);
}

// The row of the labels and the row of the plotted day's inputs and key numbers; returns the row after them.
lxw_row_t WriteKeyNumbers(const TWorkbook& book, const TPlottedDay& day)
{
    // Labels go in row 0 and values in row 1, column by column in the same order, so a new label
    // needs a matching value below it.
    const QStringList labels{QStringLiteral("Наклонение оси, град"),
                             QStringLiteral("Широта, град"),
                             QStringLiteral("Дата"),
                             QStringLiteral("Восход"),
                             QStringLiteral("Заход"),
                             QStringLiteral("Долгота дня"),
                             QStringLiteral("Наибольшая высота, град"),
                             QStringLiteral("Время наибольшей высоты"),
                             QStringLiteral("Наименьшая высота, град")};
    for (qsizetype col = 0; col < labels.size(); ++col) {
        book.Text(0, static_cast<lxw_col_t>(col), labels[col], book.Label());
    }
    lxw_format* clock = book.NumberFormat("h:mm");
    lxw_format* length = book.NumberFormat("[h]:mm");
    lxw_format* angle = book.NumberFormat("0.00");
    const solar::TDayEvents& events = day.Events;
    // A missing sunrise or sunset is passed on as nullopt rather than as a time.
    const auto time = [](const std::optional<double>& hours) {
        return hours ? std::optional<double>(DayFraction(*hours)) : std::nullopt;
    };
    book.Number(1, 0, Degrees(day.Inputs.Tilt), nullptr);
    book.Number(1, 1, Degrees(day.Inputs.Latitude), nullptr);
    book.Text(1, 2, day.Date, nullptr);
    book.Number(1, 3, time(events.Sunrise), clock);
    book.Number(1, 4, time(events.Sunset), clock);
    // The [h]:mm format shows a 24-hour day as 24:00 where h:mm would wrap to 0:00.
    book.Number(1, 5, DayFraction(events.DayLength), length);
    book.Number(1, 6, events.Highest.Altitude, angle);
    book.Number(1, 7, DayFraction(events.Highest.T), clock);
    book.Number(1, 8, events.Lowest.Altitude, angle);
    Xlsx().worksheet_set_column(book.Sheet(), 0, static_cast<lxw_col_t>(labels.size() - 1), ColumnWidth,
                                nullptr);
    // Rows 0 and 1 are used, so the next free row is 2.
    return 2;
}

// The last of a run's before-noon samples, counted from its first.
std::size_t LastBeforeNoon(const std::vector<solar::TPathSample>& samples)
{
    const auto afterNoon = std::find_if(samples.begin(), samples.end(), [](const solar::TPathSample& s) {
        return s.Branch == solar::TBranch::AfterNoon;
    });
    // The result is the index just before the first AfterNoon sample. With five samples whose
    // third is the first after noon, it returns 1. With none after noon, it is the last sample's
    // index.
    return static_cast<std::size_t>(afterNoon - samples.begin()) - 1;
}

// The plotted day's lines in the window's colours, then each pin's, with a legend to tell them apart.
void WriteCharts(const TWorkbook& book, const TDayRuns& runs, const std::vector<TTableColumn>& table,
                 lxw_row_t first, const TAxisTitles& altitudeTitles, const TAxisTitles& azimuthTitles)
{
    lxw_chart* altitude = DayChart(book, altitudeTitles);
    lxw_chart* azimuth = DayChart(book, azimuthTitles);
    lxw_chart_line horizon{};
    horizon.color = HorizonColour;
    horizon.width = 1.5;
    // The altitude chart's time axis is drawn as a blue line and crosses the vertical axis at 0,
    // so that line marks the horizon.
    Xlsx().chart_axis_set_line(altitude->x_axis, &horizon);
    Xlsx().chart_axis_set_crossing(altitude->y_axis, 0);
    SpanAltitudes(altitude, table);
    // Run 0 is the plotted day, then each pin in order. Run r reads table column 1 + 2r for
    // altitude and 2 + 2r for azimuth.
    std::vector<const std::vector<solar::TPathSample>*> samples{&runs.Day.Samples};
    for (const TNamedRun& pin : runs.Pins) {
        samples.push_back(&pin.Samples);
    }
    for (std::size_t r = 0; r < samples.size(); ++r) {
        const auto col = static_cast<lxw_col_t>(1 + 2 * r);
        // Every run's samples start at row `first`. For example, 97 samples from row 4 end at row
        // 100.
        const lxw_row_t last = first + static_cast<lxw_row_t>(samples[r]->size()) - 1;
        const lxw_row_t noon = first + static_cast<lxw_row_t>(LastBeforeNoon(*samples[r]));
        const bool plotted = r == 0;
        AddLine(altitude, first, last, col, table[col].Header, plotted ? AltitudeColour : NoColour);
        // The azimuth is split at the last morning sample into two series with the same name, so
        // no line joins the last morning sample to the first afternoon one.
        AddLine(azimuth, first, noon, col + 1, table[col + 1].Header, plotted ? AzimuthColour : NoColour);
        AddLine(azimuth, noon + 1, last, col + 1, table[col + 1].Header, plotted ? AzimuthColour : NoColour);
    }
    // A legend is added at the bottom only when there are pins. A lone day keeps the DayChart
    // setting of no legend.
    if (!runs.Pins.empty()) {
        Xlsx().chart_legend_set_position(altitude, LXW_CHART_LEGEND_BOTTOM);
        Xlsx().chart_legend_set_position(azimuth, LXW_CHART_LEGEND_BOTTOM);
    }
    // The charts sit one column past the table's last column, leaving a blank column. The altitude
    // chart's top is one row above the first data row, and the azimuth chart is 20 rows lower.
    const auto beside = static_cast<lxw_col_t>(table.size() + 1);
    book.Insert(first - 1, beside, altitude, ChartScale);
    book.Insert(first - 1 + ChartRows, beside, azimuth, ChartScale);
}

} // namespace

QByteArray DayWorkbook(const TDayRuns& runs, const TAxisTitles& altitude, const TAxisTitles& azimuth)
{
    // The callback fills the workbook that WorkbookBytes creates, whose sheet is named from
    // SheetName, the same name the series refer to.
    return WorkbookBytes(QString::fromUtf8(SheetName), [&](TWorkbook& book) {
        const std::vector<TTableColumn> table = SampleTable(runs);
        // Adding 1 leaves one blank row under the key numbers: WriteKeyNumbers returns 2, so the
        // table's header goes in row 3.
        const lxw_row_t header = WriteKeyNumbers(book, runs.Day) + 1;
        // WriteTable's return is taken as the first data row, and every chart series starts from
        // it.
        const lxw_row_t first = WriteTable(book, table, header);
        WriteCharts(book, runs, table, first, altitude, azimuth);
    });
}

} // namespace orvelis
