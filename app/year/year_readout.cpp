// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/year/year_readout.h"

#include "app/year/daylight_chart.h"
#include "app/year/height_chart.h"
#include "app/year/month_chart.h"
#include "app/year/year_comparison.h"
#include "app/year/year_texts.h"
#include "solar/calendar.h"

#include <algorithm>

namespace orvelis {

// Takes the month and day of `dayNumber` (value() throws if it has none), moves the month and
// clamps it to 0–11, so a step past December or before January stays in that month: 15 December
// and one month give 15 December. It then lowers the day until DayNumber accepts it in that month.
std::int32_t MonthStep(std::int32_t dayNumber, int months)
{
    const solar::TMonthDay date = solar::MonthDayOf(dayNumber).value();
    const int month = std::clamp(date.MonthPosition + months, 0, 11);
    for (std::int32_t day = date.Day;; --day) {
        if (const std::optional<std::int32_t> number = solar::DayNumber(day, month)) {
            return *number;
        }
    }
}

// Both charts feed one readout. Each lambda captures its own chart so that DayAt reads the point
// in that chart's coordinates.
TYearReadout::TYearReadout(TMonthChart& dayChart, TMonthChart& heightChart,
                           const std::vector<solar::TYearDay>& year,
                           const std::optional<TYearComparison>& comparison, const TRegionalFormat& format)
    : m_dayChart(dayChart), m_heightChart(heightChart), m_year(year), m_comparison(comparison),
      m_format(format)
{
    for (TMonthChart* chart : {&dayChart, &heightChart}) {
        connect(chart, &TMonthChart::pointedAt, this, [this, chart](QPoint at) {
            // A point outside every day, such as the margin, hides the readout rather than leaving
            // the last day shown.
            if (const std::optional<std::int32_t> day = chart->DayAt(at)) {
                Show(*day);
            } else {
                Hide();
            }
        });
        connect(chart, &TMonthChart::pointerLeft, this, &TYearReadout::Hide);
        connect(chart, &TMonthChart::readoutKey, this, &TYearReadout::Key);
        // A double click off any day chooses nothing.
        connect(chart, &TMonthChart::doubleClicked, this, [this, chart](QPoint at) {
            if (const std::optional<std::int32_t> day = chart->DayAt(at)) {
                emit chosen(*day);
            }
        });
    }
}

// `day` must be 1 to the year's length, because it indexes m_year (and the comparison's year) as
// day − 1 without a check.
void TYearReadout::Show(std::int32_t day)
{
    // Stored first, so that Return and the step keys start from this day.
    m_shown = day;
    const auto index = static_cast<std::size_t>(day - 1);
    const solar::TYearDay& shown = m_year[index];
    if (!m_comparison) {
        const QStringList text = YearDayText(shown, m_format);
        m_dayChart.ShowDayReadout(day, DaylightMarks(shown), text);
        m_heightChart.ShowDayReadout(day, HeightMarks(shown), text);
        return;
    }
    const solar::TYearDay& other = m_comparison->Year[index];
    const QStringList text = ComparedDayText(shown, *m_comparison, m_format);
    // Both tilts' marks on one chart, with the same text on both charts.
    m_dayChart.ShowDayReadout(day, DaylightMarks(shown) + DaylightMarks(other), text);
    m_heightChart.ShowDayReadout(day, HeightMarks(shown) + HeightMarks(other), text);
}

void TYearReadout::Hide()
{
    m_shown.reset();
    m_dayChart.HideReadout();
    m_heightChart.HideReadout();
}

// Home and End come before the check for a shown day, so they work with none shown; any other key
// with none shown only shows the plotted day.
void TYearReadout::Key(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (m_shown) {
            emit chosen(*m_shown);
        }
    } else if (key == Qt::Key_Home) {
        Show(1);
    } else if (key == Qt::Key_End) {
        Show(solar::DaysInYear);
    } else if (!m_shown) {
        Show(m_plottedDay);
    } else if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // Clamped to the year: Right on the last day stays there, and Left on day 1 stays on day
        // 1.
        Show(std::clamp(*m_shown + (key == Qt::Key_Right ? 1 : -1), 1, solar::DaysInYear));
    } else {
        // Page Down steps a month forward; any other key that reaches here steps one back.
        Show(MonthStep(*m_shown, key == Qt::Key_PageDown ? 1 : -1));
    }
}

} // namespace orvelis
