// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/sample_table.h"

#include "app/day/day_texts.h"
#include "app/export/csv_record.h"
#include "app/locale/regional_format.h"
#include "solar/calendar.h"

#include <QLocale>
#include <QStringList>

#include <cmath>
#include <functional>

namespace orvelis {
namespace {

constexpr int TimeDecimals = 1;
constexpr int AngleDecimals = 4;
constexpr double SamplesPerHour = 5;

// Writes a number as a cell's text.
using TNumberText = std::function<QString(double value, const TTableColumn& column)>;

QStringList HeaderRow(const std::vector<TTableColumn>& table)
{
    QStringList cells;
    for (const TTableColumn& column : table) {
        cells << column.Header;
    }
    return cells;
}

std::size_t RowCount(const std::vector<TTableColumn>& table)
{
    return table.empty() ? 0 : table.front().Values.size();
}

QStringList Row(const std::vector<TTableColumn>& table, std::size_t row, const TNumberText& text)
{
    QStringList cells;
    for (const TTableColumn& column : table) {
        const std::optional<double>& value = column.Values[row];
        cells << (value ? text(*value, column) : QString());
    }
    return cells;
}

// The header row, then one row a sample, each row's cells joined and ended as given.
QString TableText(const std::vector<TTableColumn>& table, const TNumberText& text,
                  const std::function<QString(const QStringList&)>& line)
{
    QString out = line(HeaderRow(table));
    for (std::size_t row = 0; row < RowCount(table); ++row) {
        out += line(Row(table, row, text));
    }
    return out;
}

std::function<QString(const QStringList&)> CsvLine(QChar separator)
{
    return [separator](const QStringList& cells) { return CsvRecord(cells, separator); };
}

TTableColumn AngleColumn(const QString& header, const std::vector<solar::TPathSample>& samples,
                         std::optional<double> solar::TPathSample::*value)
{
    TTableColumn column{header, AngleDecimals, false, {}};
    for (const solar::TPathSample& sample : samples) {
        column.Values.push_back(sample.*value);
    }
    return column;
}

// The plotted day's labels and values of its inputs, side by side, as the window's fields and lists hold
// them: a spreadsheet would take "22 июня" for a date of its own year.
QStringList InputCells(const TPlottedDay& day, const TRegionalFormat& format)
{
    const std::optional<solar::TMonthDay> date = solar::MonthDayOf(day.Inputs.DayNumber);
    return {QStringLiteral("Наклонение оси, град"),
            InputNumber(day.Inputs.Tilt, format),
            QStringLiteral("Широта, град"),
            InputNumber(day.Inputs.Latitude, format),
            QStringLiteral("Число"),
            date ? QString::number(date->Day) : QString(),
            QStringLiteral("Месяц"),
            day.Month};
}

// A run's altitude and azimuth columns, their headers ending in `suffix`.
void AddRun(std::vector<TTableColumn>& table, const std::vector<solar::TPathSample>& samples,
            const QString& suffix)
{
    table.push_back(
        AngleColumn(QStringLiteral("Высота, град") + suffix, samples, &solar::TPathSample::Altitude));
    table.push_back(
        AngleColumn(QStringLiteral("Азимут, град") + suffix, samples, &solar::TPathSample::Azimuth));
}

} // namespace

double NominalTime(const solar::TPathSample& sample)
{
    return std::round(sample.T * SamplesPerHour) / SamplesPerHour;
}

std::vector<TTableColumn> SampleTable(const TDayRuns& runs)
{
    std::vector<TTableColumn> table{{QStringLiteral("Время, ч"), TimeDecimals, true, {}}};
    for (const solar::TPathSample& sample : runs.Day.Samples) {
        table.front().Values.push_back(NominalTime(sample));
    }
    AddRun(table, runs.Day.Samples, QString());
    for (const TNamedRun& pin : runs.Pins) {
        AddRun(table, pin.Samples, QStringLiteral(" (%1)").arg(pin.Name));
    }
    return table;
}

QString SamplesAsTabText(const TDayRuns& runs, const TRegionalFormat& format)
{
    const auto fixed = [&format](double value, const TTableColumn& column) {
        return format.Fixed(value, column.Decimals);
    };
    return TableText(SampleTable(runs), fixed, [](const QStringList& cells) {
        return cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    });
}

QByteArray SamplesAsCsv(const TDayRuns& runs)
{
    const TRegionalFormat point(QLocale::c());
    const auto text = [&point](double value, const TTableColumn& column) {
        return column.Exact ? point.Fixed(value, column.Decimals) : ShortestNumberText(value);
    };
    return TableText(SampleTable(runs), text, CsvLine(QLatin1Char(','))).toUtf8();
}

QByteArray SamplesAsRegionalCsv(const TDayRuns& runs, const TRegionalFormat& format)
{
    const QChar separator = format.DecimalSeparator() == U',' ? QLatin1Char(';') : QLatin1Char(',');
    const auto line = CsvLine(separator);
    const auto fixed = [&format](double value, const TTableColumn& column) {
        return format.Fixed(value, column.Decimals);
    };
    const QString text = line(InputCells(runs.Day, format)) + TableText(SampleTable(runs), fixed, line);
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace orvelis
