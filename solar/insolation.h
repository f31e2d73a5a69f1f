// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/prepared_day.h"

#include <cstddef>
#include <span>
#include <vector>

namespace solar {

// The solar constant: the Sun's power through a square metre facing it at the top of the atmosphere, W/m2.
// The model's orbit is a circle, so it holds all year.
inline constexpr double SolarConstant = 1361;

// The day's energy: the daily mean insolation at the top of the atmosphere on a level surface, W/m2, from 0
// (polar night) to at most SolarConstant times the sine of the Sun's highest altitude. It is
//     SolarConstant / 24 h * integral over 0..24 h of solar time of max(0, sin altitude(t)) dt
// of the model's own altitude curve (ModelAltitude), in closed form: the textbook
//     S0 / pi * (h0 sin(latitude) sin(declination) + cos(latitude) cos(declination) sin(h0))
// on the model's own vectors and clock. The clock turns 3.1416 radians per 12 h, so the span 0..24 h holds a
// whole turn and 0.2 s more, and that is counted. 0 exactly where DayEvents has polar night.
// The sine is that of the model's own angle, sin(altitude * 3.1416 / 180): a fine numerical integral of it
// agrees within 1e-9. Read as true degrees, sin(altitude * pi / 180) is 2.4e-6 of itself less.
// No atmosphere: what reaches the ground is less. A fifth of a microsecond.
double DailyInsolation(const TPreparedDay& day);

// DailyInsolation of every day of the model's year at the tilt and latitude: radians, as TDayInputs holds
// them, the latitude anywhere from -90 to +90 degrees as the model converts them (* 3.1416 / 180), south
// included. DaysInYear values, day number 1 first, each DailyInsolation(PrepareDay({tilt, latitude, day})) to
// the bit. A sixth of a millisecond.
std::vector<double> YearInsolation(long double tilt, long double latitude);

// The day's energy over every whole degree of latitude, -90 to +90, and every day of the year, at one tilt.
class TInsolationMap
{
public:
    static constexpr int SouthLatitude = -90, NorthLatitude = 90;  // degrees, the first and last rows
    static constexpr int Rows = NorthLatitude - SouthLatitude + 1; // 181
    static constexpr int Days = 365;                               // DaysInYear, the columns

    // The latitude of a row, radians, as CheckInputs converts the degrees typed: degrees * 3.1416 / 180.
    static long double LatitudeRadians(int latitude);

    // The axis tilt the map was made for, radians.
    long double Tilt() const { return m_tilt; }

    // W/m2 at the latitude (whole degrees, SouthLatitude .. NorthLatitude) on the day number (1 .. 365): to
    // the bit DailyInsolation(PrepareDay({Tilt(), LatitudeRadians(latitude), dayNumber})). Unchecked, as a
    // vector's operator[].
    double At(int latitude, int dayNumber) const { return m_values[Index(latitude, dayNumber)]; }

    // One latitude's year, day number 1 first: YearInsolation(Tilt(), LatitudeRadians(latitude)).
    std::span<const double> Row(int latitude) const { return {&m_values[Index(latitude, 1)], Days}; }

    // One day over the latitudes: Rows values, -90 degrees first.
    std::vector<double> Column(int dayNumber) const;

    // The mean of one latitude's year, W/m2.
    double YearMean(int latitude) const;

    // Every value, row by row: the row of -90 degrees first, each row day number 1 first.
    std::span<const double> Values() const { return m_values; }

private:
    friend TInsolationMap InsolationMap(long double tilt);

    static std::size_t Index(int latitude, int dayNumber)
    {
        return static_cast<std::size_t>(latitude - SouthLatitude) * Days +
               static_cast<std::size_t>(dayNumber - 1);
    }

    long double m_tilt = 0;
    std::vector<double> m_values;
};

// The map at the tilt, radians: Rows * Days values. About a millisecond; keep it while the tilt stays.
TInsolationMap InsolationMap(long double tilt);

} // namespace solar
