// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/energy/energy_tables.h"

#include "app/year/year_texts.h"
#include "solar/calendar.h"

namespace orvelis {
namespace {

constexpr int PowerDecimals = 1;

} // namespace

TTextTable PlaceYearTable(const std::vector<TNamedYear>& years, const TNumberText& number)
{
    QStringList header{QStringLiteral("дата"), QStringLiteral("номер дня")};
    for (const TNamedYear& year : years) {
        header << year.Name + QStringLiteral(", Вт/м²");
    }
    const bool compared = years.size() > 2;
    if (compared) {
        header << QStringLiteral("разность, Вт/м²");
    }
    TTextTable table{header};
    for (std::int32_t day = 1; day <= solar::DaysInYear; ++day) {
        const auto at = static_cast<std::size_t>(day - 1);
        QStringList row{DateText(day), QString::number(day)};
        for (const TNamedYear& year : years) {
            row << number(year.Values[at], PowerDecimals);
        }
        if (compared) {
            row << number(years[0].Values[at] - years[2].Values[at], PowerDecimals);
        }
        table << row;
    }
    return table;
}

TTextTable MapTable(const solar::TInsolationMap& map, const TNumberText& number)
{
    QStringList header{QStringLiteral("широта, град")};
    for (std::int32_t day = 1; day <= solar::DaysInYear; ++day) {
        header << DateText(day);
    }
    TTextTable table{header};
    for (int latitude = solar::TInsolationMap::SouthLatitude;
         latitude <= solar::TInsolationMap::NorthLatitude; ++latitude) {
        QStringList row{QString::number(latitude)};
        for (const double value : map.Row(latitude)) {
            row << number(value, PowerDecimals);
        }
        table << row;
    }
    return table;
}

TTextTable MeansTable(const std::vector<TNamedYear>& means, const TNumberText& number)
{
    QStringList header{QStringLiteral("широта, град")};
    for (const TNamedYear& mean : means) {
        header << mean.Name + QStringLiteral(", Вт/м²");
    }
    TTextTable table{header};
    for (int latitude = solar::TInsolationMap::SouthLatitude;
         latitude <= solar::TInsolationMap::NorthLatitude; ++latitude) {
        const auto at = static_cast<std::size_t>(latitude - solar::TInsolationMap::SouthLatitude);
        QStringList row{QString::number(latitude)};
        for (const TNamedYear& mean : means) {
            row << number(mean.Values[at], PowerDecimals);
        }
        table << row;
    }
    return table;
}

} // namespace orvelis
