// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/year/year_tables.h"

#include "app/day/date_text.h"
#include "app/day/day_texts.h"

#include <algorithm>

namespace orvelis {
namespace {

constexpr int TimeDecimals = 4;  // about a third of a second
constexpr int AngleDecimals = 4; // as the main window's samples
constexpr int SampleTimeDecimals = 1;

TTableColumn Numbers(const QString& header, int decimals, bool exact = false)
{
    return {header, decimals, exact, {}, {}};
}

TTableColumn Words(const QString& header)
{
    return {header, 0, true, {}, {}};
}

std::vector<TTableInput> PlaceInputs(const solar::TDayInputs& place, const TRegionalFormat& format)
{
    return {{QStringLiteral("Наклонение оси, град"), InputNumber(place.Tilt, format), Degrees(place.Tilt)},
            {QStringLiteral("Широта, град"), InputNumber(place.Latitude, format), Degrees(place.Latitude)}};
}

std::optional<double> FirstCrossing(const std::vector<solar::THorizonCrossing>& crossings,
                                    solar::TCrossing kind)
{
    const auto found = std::find_if(crossings.begin(), crossings.end(),
                                    [kind](const solar::THorizonCrossing& c) { return c.Kind == kind; });
    return found == crossings.end() ? std::nullopt : std::optional<double>(found->T);
}

} // namespace

TTable YearTable(const std::vector<solar::TYearDay>& year, const solar::TDayInputs& place,
                 const TRegionalFormat& format)
{
    std::vector<TTableColumn> columns{Words(QStringLiteral("Дата")),
                                      Numbers(QStringLiteral("Номер дня"), 0, true),
                                      Numbers(QStringLiteral("Восход, ч"), TimeDecimals),
                                      Numbers(QStringLiteral("Заход, ч"), TimeDecimals),
                                      Numbers(QStringLiteral("Долгота дня, ч"), TimeDecimals),
                                      Numbers(QStringLiteral("Наибольшая высота, град"), AngleDecimals),
                                      Numbers(QStringLiteral("Время наибольшей высоты, ч"), TimeDecimals),
                                      Numbers(QStringLiteral("Наименьшая высота, град"), AngleDecimals),
                                      Words(QStringLiteral("Полярное состояние"))};
    for (const solar::TYearDay& day : year) {
        const solar::TDayEvents& events = day.Events;
        columns[0].Words.push_back(DateText(day.DayNumber));
        const std::vector<std::optional<double>> values{
            day.DayNumber,
            FirstCrossing(events.Crossings, solar::TCrossing::Rising),
            FirstCrossing(events.Crossings, solar::TCrossing::Setting),
            events.DayLength,
            events.Highest.Altitude,
            events.Highest.T,
            events.Lowest.Altitude};
        for (std::size_t i = 0; i < values.size(); ++i) {
            columns[i + 1].Values.push_back(values[i]);
        }
        columns[8].Words.push_back(PolarStateText(events.Kind));
    }
    return {PlaceInputs(place, format), std::move(columns)};
}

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
            columns[0].Words.push_back(DateText(path.DayNumber));
            columns[1].Values.push_back(path.DayNumber);
            columns[2].Values.push_back(sample.T);
            columns[3].Values.push_back(sample.Altitude);
            columns[4].Values.push_back(sample.Azimuth);
        }
    }
    return {PlaceInputs(place, format), std::move(columns)};
}

} // namespace orvelis
