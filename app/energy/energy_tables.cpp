// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/energy/energy_tables.h"

#include "app/day/date_text.h"
#include "solar/calendar.h"

namespace orvelis {
namespace {

// Power columns keep one decimal, the same tenths that PowerText writes in the readouts.
constexpr int PowerDecimals = 1;

// A column of W/m² values to PowerDecimals places, with the third field left false where Counts
// sets it true; words and values start empty for the caller to fill.
TTableColumn Powers(const QString& header)
{
    return {header, PowerDecimals, false, {}, {}};
}

// Whole degrees or day numbers, exact.
TTableColumn Counts(const QString& header)
{
    return {header, 0, true, {}, {}};
}

// The first column shared by the map and means tables: one integer row per whole degree from
// SouthLatitude to NorthLatitude, which the header puts at -90 and 90, so 181 rows whose order the
// value columns must follow.
TTableColumn LatitudeColumn()
{
    TTableColumn column = Counts(QStringLiteral("широта, град"));
    for (int latitude = solar::TInsolationMap::SouthLatitude;
         latitude <= solar::TInsolationMap::NorthLatitude; ++latitude) {
        column.Values.push_back(latitude);
    }
    return column;
}

} // namespace

TTable PlaceYearTable(const std::vector<TNamedYear>& years, std::vector<TTableInput> inputs)
{
    // Column 0 carries the dates as words and column 1 the day numbers; one loop fills both, so
    // row n is day n + 1.
    std::vector<TTableColumn> columns{{QStringLiteral("дата"), 0, true, {}, {}},
                                      Counts(QStringLiteral("номер дня"))};
    for (std::int32_t day = 1; day <= solar::DaysInYear; ++day) {
        columns[0].Words.push_back(DateText(day));
        columns[1].Values.push_back(day);
    }
    for (const TNamedYear& year : years) {
        TTableColumn column = Powers(year.Name + QStringLiteral(", Вт/м²"));
        column.Values.assign(year.Values.begin(), year.Values.end());
        columns.push_back(std::move(column));
    }
    // A third year is present only when a compared tilt was added after the place and the equator,
    // so the difference is the first year minus the third, e.g. 480.3 − 520.1 gives −39.8; it runs
    // over the first year's length.
    if (years.size() > 2) {
        TTableColumn difference = Powers(QStringLiteral("разность, Вт/м²"));
        for (std::size_t at = 0; at < years[0].Values.size(); ++at) {
            difference.Values.push_back(years[0].Values[at] - years[2].Values[at]);
        }
        columns.push_back(std::move(difference));
    }
    return {std::move(inputs), std::move(columns)};
}

TTable MapTable(const solar::TInsolationMap& map, std::vector<TTableInput> inputs)
{
    std::vector<TTableColumn> columns{LatitudeColumn()};
    // One column per day, each holding every latitude from south to north, so each row is a
    // latitude and each column a day; the reserve matches the latitude column's row count.
    for (std::int32_t day = 1; day <= solar::DaysInYear; ++day) {
        TTableColumn column = Powers(DateText(day));
        column.Values.reserve(columns[0].Values.size());
        for (int latitude = solar::TInsolationMap::SouthLatitude;
             latitude <= solar::TInsolationMap::NorthLatitude; ++latitude) {
            column.Values.push_back(map.At(latitude, day));
        }
        columns.push_back(std::move(column));
    }
    return {std::move(inputs), std::move(columns)};
}

TTable MeansTable(const std::vector<TNamedYear>& means, std::vector<TTableInput> inputs)
{
    // The means are taken as given, so each must hold one value per latitude in LatitudeColumn's
    // south-to-north order.
    std::vector<TTableColumn> columns{LatitudeColumn()};
    for (const TNamedYear& mean : means) {
        TTableColumn column = Powers(mean.Name + QStringLiteral(", Вт/м²"));
        column.Values.assign(mean.Values.begin(), mean.Values.end());
        columns.push_back(std::move(column));
    }
    return {std::move(inputs), std::move(columns)};
}

} // namespace orvelis
