// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/solar_path.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace orvelis {

class TRegionalFormat;

// Another day's run, shown beside the plotted one and named for the headers of its columns.
struct TNamedRun
{
    QString Name;
    std::vector<solar::TPathSample> Samples; // SamplesPerDay of them, at the plotted run's times
};

// The samples as tab-separated text for a spreadsheet: the header "Время, ч", "Высота, град",
// "Азимут, град", then one row per sample, the time with one decimal and the angles with four, written with
// the given regional format; a failed value is an empty cell. Every row ends in a line feed. Each of `others`
// adds its altitude and azimuth columns, headed "Высота, град (<name>)" and "Азимут, град (<name>)".
QString SamplesAsTabText(const std::vector<solar::TPathSample>& samples, const TRegionalFormat& format,
                         const std::vector<TNamedRun>& others = {});

// The same table as CSV in UTF-8: comma-separated, CR LF line ends, the header's fields quoted, numbers with
// a
// "." written in the fewest digits that read back to the same double.
QByteArray SamplesAsCsv(const std::vector<solar::TPathSample>& samples);

} // namespace orvelis
