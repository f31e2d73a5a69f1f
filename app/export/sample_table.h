// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/solar_path.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace orvelis {

class TRegionalFormat;

// The samples as tab-separated text for a spreadsheet: the header "Время, ч", "Высота, град",
// "Азимут, град", then one row per sample, the time with one decimal and the angles with four, written with
// the given regional format; a failed value is an empty cell. Every row ends in a line feed.
QString SamplesAsTabText(const std::vector<solar::TPathSample>& samples, const TRegionalFormat& format);

// The same table as CSV in UTF-8: comma-separated, CR LF line ends, the header's fields quoted, numbers with
// a
// "." written in the fewest digits that read back to the same double.
QByteArray SamplesAsCsv(const std::vector<solar::TPathSample>& samples);

} // namespace orvelis
