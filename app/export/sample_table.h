// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/day/plotted_day.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace orvelis {

class TRegionalFormat;

// One column of the samples' table: its header, the decimals a reader is shown, and one value a row, none
// for a value that failed.
struct TTableColumn
{
    QString Header;
    int Decimals;
    // The values are exact at those decimals, as the sample times are; the angles are measurements.
    bool Exact;
    std::vector<std::optional<double>> Values;
};

// The runs' samples as one table: the time "Время, ч" with one decimal, then the plotted day's "Высота, град"
// and "Азимут, град" with four, then each pin's two, headed "Высота, град (<name>)" and "Азимут, град
// (<name>)". A sample's time is its nominal time, the multiple of 0.2 h nearest the sampler's running clock
// (0.8, not 0.7999999999999999), so that a lookup of 12 finds the noon row.
std::vector<TTableColumn> SampleTable(const TDayRuns& runs);

// The sample's nominal time in hours.
double NominalTime(const solar::TPathSample& sample);

// The table as tab-separated text for a spreadsheet, in the given regional format; a failed value is an
// empty cell. Every row ends in a line feed.
QString SamplesAsTabText(const TDayRuns& runs, const TRegionalFormat& format);

// The table as CSV for programs (RFC 4180) in UTF-8: comma-separated, CR LF line ends, fields quoted where
// they hold a comma, a quote or a line break, numbers with a "." (the time with its decimal, the angles in
// the fewest digits that read back to the same double).
QByteArray SamplesAsCsv(const TDayRuns& runs);

// The table as CSV for the user's own spreadsheet, opened by a double click: where the regional decimal
// separator is a comma, fields separated by ";" and decimals written with ","; elsewhere "," and ".". UTF-8
// with a byte-order mark, CR LF line ends; a first line names the plotted day's inputs (tilt, latitude, day
// and month) in label and value cells; numbers with the table's decimals.
QByteArray SamplesAsRegionalCsv(const TDayRuns& runs, const TRegionalFormat& format);

} // namespace orvelis
