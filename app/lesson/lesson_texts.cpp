// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/lesson/lesson_texts.h"

#include "app/day/date_text.h"
#include "app/day/day_texts.h"
#include "app/day/events_text.h"
#include "app/locale/regional_format.h"

#include <algorithm>

namespace orvelis {
namespace {

constexpr int TimeDecimals = 4;  // as the year's table
constexpr int AngleDecimals = 4; // as the main window's samples
constexpr int InsolationDecimals = 1;
constexpr int MinutesInDay = 24 * 60;

// Only the first crossing of that kind counts. The result is empty when the day has none, as on a
// polar day with no rising.
std::optional<double> FirstCrossing(const solar::TDayEvents& events, solar::TCrossing kind)
{
    const auto found = std::find_if(events.Crossings.begin(), events.Crossings.end(),
                                    [kind](const solar::THorizonCrossing& c) { return c.Kind == kind; });
    return found == events.Crossings.end() ? std::nullopt : std::optional<double>(found->T);
}

QString CrossingCell(const solar::TDayEvents& events, solar::TCrossing kind)
{
    const std::optional<double> time = FirstCrossing(events, kind);
    // With no crossing of that kind, the cell shows the day's polar state in words instead of a
    // time.
    return time ? ClockText(*time) : PolarStateText(events.Kind);
}

// A polar day counts all 1440 minutes and a polar night none. Only a day that rises and sets sums
// its minutes from the crossings, because the switch's break falls through to the final return.
int ShownDayMinutes(const solar::TDayEvents& events)
{
    switch (events.Kind) {
    case solar::TDayKind::PolarDay:
        return MinutesInDay;
    case solar::TDayKind::PolarNight:
        return 0;
    case solar::TDayKind::RisesAndSets:
        break;
    }
    return MinutesAboveHorizon(events.Crossings);
}

// The date with its day joined to its month by a figure space, which does not break either: a Russian
// spreadsheet keeps these words, where it reads "22 июня", even with a no-break space, as a date of the year
// it is opened in.
QString DateWords(const solar::TMonthDay& date)
{
    // 0x2007 is the figure space. Only the plain space from DateText is replaced, so "22 июня"
    // keeps its words but no longer reads as a date.
    return DateText(date).replace(QLatin1Char(' '), QChar(0x2007));
}

// A numeric column: the header, the decimals its values are written with and the exact flag, with
// empty Values and Words to be filled row by row.
TTableColumn Numbers(const QString& header, int decimals, bool exact = false)
{
    return {header, decimals, exact, {}, {}};
}

TTableColumn Words(const QString& header)
{
    // A text column takes zero decimals and the exact flag, and gets its content through Words
    // rather than Values.
    return {header, 0, true, {}, {}};
}

} // namespace

QStringList LessonCells(const TLessonDay& day, const TRegionalFormat& format)
{
    const solar::TDayEvents& events = day.Events;
    // Cells must stay in LessonColumnNames' order, since the headers are built from those names.
    // Insolation here is rounded to whole W/m², while the data table keeps one decimal.
    return {CrossingCell(events, solar::TCrossing::Rising), CrossingCell(events, solar::TCrossing::Setting),
            DurationText(ShownDayMinutes(events)), AngleText(events.Highest.Altitude, format),
            format.Fixed(day.Insolation, 0) + QStringLiteral(" Вт/м²")};
}

QStringList LessonColumnNames()
{
    return {QStringLiteral("Восход"), QStringLiteral("Заход"), QStringLiteral("Долгота дня"),
            QStringLiteral("Высота в полдень"), QStringLiteral("Инсоляция")};
}

QString TiltGroupText(long double tilt, const TRegionalFormat& format)
{
    return QStringLiteral("при наклоне %1").arg(InputDegrees(tilt, format));
}

QStringList LessonHeaders(const TLessonSetup& setup, const TRegionalFormat& format)
{
    QStringList headers;
    // Five headers per tilt that LessonTilts gives, matching the five cells LessonCells makes for
    // each day.
    for (const long double tilt : LessonTilts(setup)) {
        for (const QString& name : LessonColumnNames()) {
            headers.push_back(name + QLatin1Char('\n') + TiltGroupText(tilt, format));
        }
    }
    return headers;
}

QString LessonRowHeader(const TLessonRow& row, const TRegionalFormat& format)
{
    return InputDegrees(row.Latitude, format) + QStringLiteral(", ") + DateText(row.Date);
}

QString LessonTitle(const TLessonSetup& setup, const TRegionalFormat& format)
{
    return QStringLiteral("Таблица для урока: наклонение оси %1").arg(InputDegrees(setup.Tilt, format));
}

TTable LessonTable(const TLessonSetup& setup, const std::vector<TLessonRow>& rows,
                   const TRegionalFormat& format)
{
    // Columns 0 and 1 are the latitude in degrees and the date; each tilt then adds a group of
    // six.
    std::vector<TTableColumn> columns{Numbers(QStringLiteral("Широта, град"), 2),
                                      Words(QStringLiteral("Дата"))};
    const std::vector<long double> tilts = LessonTilts(setup);
    for (const long double tilt : tilts) {
        const QString group = QLatin1Char(' ') + TiltGroupText(tilt, format);
        columns.push_back(Numbers(QStringLiteral("Восход, ч") + group, TimeDecimals));
        columns.push_back(Numbers(QStringLiteral("Заход, ч") + group, TimeDecimals));
        columns.push_back(Numbers(QStringLiteral("Долгота дня, ч") + group, TimeDecimals));
        columns.push_back(Numbers(QStringLiteral("Высота в полдень, град") + group, AngleDecimals));
        columns.push_back(Numbers(QStringLiteral("Инсоляция, Вт/м²") + group, InsolationDecimals));
        columns.push_back(Words(QStringLiteral("Полярное состояние") + group));
    }
    // GroupWidth must equal the six columns pushed per tilt above. For example, the second tilt's
    // sunrise lands in column 2 + 1 * 6 = 8.
    constexpr std::size_t GroupWidth = 6;
    for (const TLessonRow& row : rows) {
        columns[0].Values.push_back(Degrees(row.Latitude));
        columns[1].Words.push_back(DateWords(row.Date));
        // Days are taken to be in the order of LessonTilts, so group n fills the n-th tilt's
        // columns.
        for (std::size_t group = 0; group < row.Days.size(); ++group) {
            const TLessonDay& day = row.Days[group];
            // Points at the group's first column, so the indices 0..5 below follow the push order
            // of the loop above.
            TTableColumn* column = &columns[2 + group * GroupWidth];
            // An empty value is stored when there is no crossing. Here the day length comes from
            // DayLength, not from the minutes the window shows.
            column[0].Values.push_back(FirstCrossing(day.Events, solar::TCrossing::Rising));
            column[1].Values.push_back(FirstCrossing(day.Events, solar::TCrossing::Setting));
            column[2].Values.push_back(day.Events.DayLength);
            column[3].Values.push_back(day.Events.Highest.Altitude);
            column[4].Values.push_back(day.Insolation);
            column[5].Words.push_back(PolarStateText(day.Events.Kind));
        }
    }
    // The plotted tilt is always an input. The comparison tilt is added only while one is set, as
    // text and in degrees.
    std::vector<TTableInput> inputs{
        {QStringLiteral("Наклонение оси, град"), InputNumber(setup.Tilt, format), Degrees(setup.Tilt)}};
    if (setup.ComparisonTilt) {
        inputs.push_back({QStringLiteral("Наклонение для сравнения, град"),
                          InputNumber(*setup.ComparisonTilt, format), Degrees(*setup.ComparisonTilt)});
    }
    return {std::move(inputs), std::move(columns)};
}

} // namespace orvelis
