// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/energy/energy_charts.h"
#include "app/export/table.h"
#include "solar/insolation.h"

#include <vector>

namespace orvelis {

// The tables of the energy window, each with the inputs it was made of (`inputs`: the tilt, the latitude,
// the tilt compared with) for the files that carry them.

// The place's year: one row a day, 1 January first: the date, the day number and each year's daily
// insolation in W/m², with the difference of the first and the third (the other tilt's) when compared.
TTable PlaceYearTable(const std::vector<TNamedYear>& years, std::vector<TTableInput> inputs);

// The map: one row a latitude, -90 first, its degrees and then 365 columns, a day each, of daily insolation
// in W/m².
TTable MapTable(const solar::TInsolationMap& map, std::vector<TTableInput> inputs);

// The yearly means by latitude: one row a latitude, -90 first, its degrees and each tilt's mean daily
// insolation over the year in W/m².
TTable MeansTable(const std::vector<TNamedYear>& means, std::vector<TTableInput> inputs);

} // namespace orvelis
