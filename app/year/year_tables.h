// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/year/sun_paths.h"
#include "solar/year_events.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace orvelis {

class TRegionalFormat;

// A table of text cells, its header row first.
using TTextTable = QList<QStringList>;

// Writes a number as a cell, given the decimals a reader is shown.
using TNumberText = std::function<QString(double value, int decimals)>;

// Numbers as a person reads them: exactly those decimals, with the regional separator.
TNumberText RegionalNumbers(const TRegionalFormat& format);

// Numbers as a program reads them back: a ".", in the fewest digits that give the same double.
TNumberText ProgramNumbers();

// The year: one row a day, 1 January first: the date, the day number, sunrise and sunset in hours of solar
// time, the day's length in hours, the highest altitude and its time, the lowest altitude, and the polar
// state; a time that does not come that day is an empty cell.
TTextTable YearTable(const std::vector<solar::TYearDay>& year, const TNumberText& number);

// The diagram's paths: one row a sample, path by path: the date, the day number, the time in hours, the
// altitude and the azimuth; a value that failed is an empty cell.
TTextTable PathTable(const std::vector<TSunPath>& paths, const TNumberText& number);

// Tab-separated text for a spreadsheet; every row ends in a line feed.
QString TabText(const TTextTable& table);

// CSV for programs (RFC 4180) in UTF-8, CR LF line ends.
QByteArray CsvBytes(const TTextTable& table);

} // namespace orvelis
