// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/year/year_tables.h"

#include "app/day/date_text.h"
#include "app/day/day_texts.h"
#include "app/year/year_comparison.h"

#include <algorithm>
#include <iterator>

namespace orvelis {
namespace {

constexpr int TimeDecimals = 4;  // about a third of a second
constexpr int AngleDecimals = 4; // as the main window's samples
constexpr int SampleTimeDecimals = 1;

// A number column with `decimals` places; the two trailing members start empty and are filled row
// by row by the callers.
TTableColumn Numbers(const QString& header, int decimals, bool exact = false)
{
    return {header, decimals, exact, {}, {}};
}

// A text column: no decimals, and its cells go into Words rather than Values.
TTableColumn Words(const QString& header)
{
    return {header, 0, true, {}, {}};
}

// Two inputs, tilt then latitude, each given as its input text in `format` and in degrees.
std::vector<TTableInput> PlaceInputs(const solar::TDayInputs& place, const TRegionalFormat& format)
{
    return {{QStringLiteral("Наклонение оси, град"), InputNumber(place.Tilt, format), Degrees(place.Tilt)},
            {QStringLiteral("Широта, град"), InputNumber(place.Latitude, format), Degrees(place.Latitude)}};
}

// The time of the first crossing of `kind` in the order of `crossings`. With none of that kind, as
// on a polar day or night, it returns nullopt, which becomes an empty cell.
std::optional<double> FirstCrossing(const std::vector<solar::THorizonCrossing>& crossings,
                                    solar::TCrossing kind)
{
    const auto found = std::find_if(crossings.begin(), crossings.end(),
                                    [kind](const solar::THorizonCrossing& c) { return c.Kind == kind; });
    return found == crossings.end() ? std::nullopt : std::optional<double>(found->T);
}

// The columns of the year's days from the sunrise on, each header `suffix` after its quantity: empty for
// the plotted tilt, " при наклоне 0°" for another.
std::vector<TTableColumn> EventColumns(const std::vector<solar::TYearDay>& year, const QString& suffix)
{
    // Quantity, then suffix, then unit: "Восход", " при наклоне 0°" and ", ч" give "Восход при
    // наклоне 0°, ч". The polar state's empty unit leaves its header ending in the suffix.
    const auto header = [&suffix](const char* quantity, const char* unit) {
        return QString::fromUtf8(quantity) + suffix + QString::fromUtf8(unit);
    };
    // The first six columns are in the same order as `values` below, because the loop pairs them
    // by index. The seventh holds words.
    std::vector<TTableColumn> columns{Numbers(header("Восход", ", ч"), TimeDecimals),
                                      Numbers(header("Заход", ", ч"), TimeDecimals),
                                      Numbers(header("Долгота дня", ", ч"), TimeDecimals),
                                      Numbers(header("Наибольшая высота", ", град"), AngleDecimals),
                                      Numbers(header("Время наибольшей высоты", ", ч"), TimeDecimals),
                                      Numbers(header("Наименьшая высота", ", град"), AngleDecimals),
                                      Words(header("Полярное состояние", ""))};
    for (const solar::TYearDay& day : year) {
        const solar::TDayEvents& events = day.Events;
        const std::vector<std::optional<double>> values{
            FirstCrossing(events.Crossings, solar::TCrossing::Rising),
            FirstCrossing(events.Crossings, solar::TCrossing::Setting),
            events.DayLength,
            events.Highest.Altitude,
            events.Highest.T,
            events.Lowest.Altitude};
        // Each day pushes exactly one value into each of the first six columns, so every column
        // has one cell per day.
        for (std::size_t i = 0; i < values.size(); ++i) {
            columns[i].Values.push_back(values[i]);
        }
        // The seventh column is read by position, so it must stay the words column.
        columns[6].Words.push_back(PolarStateText(events.Kind));
    }
    return columns;
}

} // namespace

// The date and day number come first, then the plotted tilt's event columns, then the
// comparison's. Each group gets one cell per day of its own year.
TTable YearTable(const std::vector<solar::TYearDay>& year, const solar::TDayInputs& place,
                 const TRegionalFormat& format, const TYearComparison* comparison)
{
    std::vector<TTableColumn> columns{Words(QStringLiteral("Дата")),
                                      Numbers(QStringLiteral("Номер дня"), 0, true)};
    for (const solar::TYearDay& day : year) {
        columns[0].Words.push_back(DateText(day.DayNumber));
        columns[1].Values.push_back(day.DayNumber);
    }
    // Moves each column of the group onto the end of the table.
    const auto append = [&columns](std::vector<TTableColumn> group) {
        std::move(group.begin(), group.end(), std::back_inserter(columns));
    };
    append(EventColumns(year, QString()));
    std::vector<TTableInput> inputs = PlaceInputs(place, format);
    if (comparison) {
        // The other tilt's headers carry its degrees in `format`, so that the two groups can be
        // told apart.
        append(EventColumns(comparison->Year,
                            QStringLiteral(" при наклоне ") + InputDegrees(comparison->Tilt, format)));
        // The compared tilt is added as a third input, after tilt and latitude.
        inputs.push_back({QStringLiteral("Сравнение с наклоном, град"), InputNumber(comparison->Tilt, format),
                          Degrees(comparison->Tilt)});
    }
    return {std::move(inputs), std::move(columns)};
}

// Path by path and sample by sample. A path with no samples adds no rows.
TTable PathTable(const std::vector<TSunPath>& paths, const solar::TDayInputs& place,
                 const TRegionalFormat& format)
{
    std::vector<TTableColumn> columns{Words(QStringLiteral("Дата")),
                                      Numbers(QStringLiteral("Номер дня"), 0, true),
                                      Numbers(QStringLiteral("Время, ч"), SampleTimeDecimals, true),
                                      Numbers(QStringLiteral("Высота, град"), AngleDecimals),
                                      Numbers(QStringLiteral("Азимут, град"), AngleDecimals)};
    for (const TSunPath& path : paths) {
        for (const solar::TPathSample& sample : path.Samples) {
            // The date and day number are repeated on every sample's row, so that each row can be
            // read alone.
            columns[0].Words.push_back(DateText(path.DayNumber));
            columns[1].Values.push_back(path.DayNumber);
            columns[2].Values.push_back(sample.T);
            columns[3].Values.push_back(sample.Altitude);
            columns[4].Values.push_back(sample.Azimuth);
        }
    }
    // The same place inputs as the year table, with no comparison.
    return {PlaceInputs(place, format), std::move(columns)};
}

} // namespace orvelis
