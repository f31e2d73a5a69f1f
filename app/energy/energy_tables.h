// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/energy/energy_charts.h"
#include "app/year/year_tables.h"
#include "solar/insolation.h"

#include <vector>

namespace orvelis {

// The place's year as a table: one row a day, 1 January first: the date, the day number and each year's
// daily insolation in W/m², with the difference of the first and the third (the other tilt's) when compared.
TTextTable PlaceYearTable(const std::vector<TNamedYear>& years, const TNumberText& number);

// The map as a table: one row a latitude, -90 first, its degrees and then 365 columns, a day each, of daily
// insolation in W/m².
TTextTable MapTable(const solar::TInsolationMap& map, const TNumberText& number);

// The yearly means by latitude as a table: one row a latitude, -90 first, its degrees and each tilt's mean
// daily insolation over the year in W/m².
TTextTable MeansTable(const std::vector<TNamedYear>& means, const TNumberText& number);

} // namespace orvelis
