// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/year/year_tables.h"

#include "app/day/date_text.h"
#include "app/day/day_texts.h"
#include "app/export/csv_record.h"
#include "app/locale/regional_format.h"

#include <optional>

namespace orvelis {
namespace {

constexpr int TimeDecimals = 4;  // about a third of a second
constexpr int AngleDecimals = 4; // as the main window's samples
constexpr int SampleTimeDecimals = 1;

QString Cell(const std::optional<double>& value, int decimals, const TNumberText& number)
{
    return value ? number(*value, decimals) : QString();
}

} // namespace

TNumberText RegionalNumbers(const TRegionalFormat& format)
{
    return [format](double value, int decimals) { return format.Fixed(value, decimals); };
}

TNumberText ProgramNumbers()
{
    return [](double value, int) { return ShortestNumberText(value); };
}

TTextTable YearTable(const std::vector<solar::TYearDay>& year, const TNumberText& number)
{
    TTextTable table{{QStringLiteral("Дата"), QStringLiteral("Номер дня"), QStringLiteral("Восход, ч"),
                      QStringLiteral("Заход, ч"), QStringLiteral("Долгота дня, ч"),
                      QStringLiteral("Наибольшая высота, град"), QStringLiteral("Время наибольшей высоты, ч"),
                      QStringLiteral("Наименьшая высота, град"), QStringLiteral("Полярное состояние")}};
    for (const solar::TYearDay& day : year) {
        const solar::TDayEvents& events = day.Events;
        table << QStringList{DateText(day.DayNumber),
                             QString::number(day.DayNumber),
                             Cell(events.Sunrise, TimeDecimals, number),
                             Cell(events.Sunset, TimeDecimals, number),
                             number(events.DayLength, TimeDecimals),
                             number(events.Highest.Altitude, AngleDecimals),
                             number(events.Highest.T, TimeDecimals),
                             number(events.Lowest.Altitude, AngleDecimals),
                             PolarStateText(events.Kind)};
    }
    return table;
}

TTextTable PathTable(const std::vector<TSunPath>& paths, const TNumberText& number)
{
    TTextTable table{{QStringLiteral("Дата"), QStringLiteral("Номер дня"), QStringLiteral("Время, ч"),
                      QStringLiteral("Высота, град"), QStringLiteral("Азимут, град")}};
    for (const TSunPath& path : paths) {
        for (const solar::TPathSample& sample : path.Samples) {
            table << QStringList{DateText(path.DayNumber), QString::number(path.DayNumber),
                                 number(sample.T, SampleTimeDecimals),
                                 Cell(sample.Altitude, AngleDecimals, number),
                                 Cell(sample.Azimuth, AngleDecimals, number)};
        }
    }
    return table;
}

QString TabText(const TTextTable& table)
{
    QString text;
    for (const QStringList& row : table) {
        text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QByteArray CsvBytes(const TTextTable& table)
{
    QString text;
    for (const QStringList& row : table) {
        text += CsvRecord(row);
    }
    return text.toUtf8();
}

} // namespace orvelis
