// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/calendar.h"

#include <QString>

#include <optional>

namespace orvelis {

// A text typed into the lesson's table read as a value, or, where it is not one, what is wrong with it in
// the words a message shows.
template <typename T> struct TReading
{
    std::optional<T> Value;
    QString Problem;
};

// A latitude from -90 to 90 degrees, in radians as the main window's checks convert it, its decimals
// written with the regional separator.
TReading<long double> ReadLatitude(const QString& text, char32_t decimalSeparator);

// An axis tilt from 0 to 40 degrees, in radians, read as the main window reads its tilt.
TReading<long double> ReadTilt(const QString& text, char32_t decimalSeparator);

// A date of the model's year: "22 июня", or the day and month as numbers, "22.06", "22,06", "22/06" or "22
// 06".
TReading<solar::TMonthDay> ReadDate(const QString& text);

} // namespace orvelis
