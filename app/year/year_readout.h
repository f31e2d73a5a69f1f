// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/year_events.h"

#include <QList>
#include <QObject>

#include <cstdint>
#include <optional>
#include <vector>

namespace orvelis {

class TMonthChart;
class TRegionalFormat;
struct TYearComparison;

// The same day of another month, `months` later (earlier when negative), kept within the year and within the
// length of that month: 31 March and one month give 30 April.
std::int32_t MonthStep(std::int32_t dayNumber, int months);

// The readout of one day of the year on both year charts at once, so that its times and heights are read
// together: the day under the pointer, or the one the keys step to on a focused chart (Left and Right a day,
// Page Up and Page Down a month, Home and End the first and last; with none shown, the first step shows the
// plotted day). Return, or a double click on a day, chooses it.
class TYearReadout : public QObject
{
    Q_OBJECT

public:
    // `year` and `comparison` are the window's, kept up to date by it; hide the readout before they change.
    TYearReadout(TMonthChart& dayChart, TMonthChart& heightChart, const std::vector<solar::TYearDay>& year,
                 const std::optional<TYearComparison>& comparison, const TRegionalFormat& format);

    // Where the keys start.
    void SetPlottedDay(std::int32_t day) { m_plottedDay = day; }
    std::optional<std::int32_t> Shown() const { return m_shown; }
    void Show(std::int32_t day);
    void Hide();

signals:
    void chosen(std::int32_t day);

private:
    void Key(int key);

    TMonthChart& m_dayChart;
    TMonthChart& m_heightChart;
    const std::vector<solar::TYearDay>& m_year;
    const std::optional<TYearComparison>& m_comparison;
    const TRegionalFormat& m_format; // the window's, read on every use
    std::int32_t m_plottedDay = 1;
    std::optional<std::int32_t> m_shown;
};

} // namespace orvelis
