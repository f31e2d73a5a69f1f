// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/sample_table.h"

#include "app/locale/regional_format.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace orvelis {
namespace {

const QString AltitudeHeader = QStringLiteral("Высота, град");
const QString AzimuthHeader = QStringLiteral("Азимут, град");
const QStringList Header{QStringLiteral("Время, ч"), AltitudeHeader, AzimuthHeader};

// A row's three cells, each from the sample's value through the given writer; an empty cell for none.
template <class Write> QStringList Cells(const solar::TPathSample& sample, Write write)
{
    const auto cell = [&](const std::optional<double>& value, int decimals) {
        return value ? write(*value, decimals) : QString();
    };
    return {write(sample.T, 1), cell(sample.Altitude, 4), cell(sample.Azimuth, 4)};
}

// The shortest text that reads back to the same double.
QString RoundTrip(double value, int)
{
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return QString::fromLatin1(text.data(), result.ptr - text.data());
}

// A CSV field in quotes, its own quotes doubled, when it holds a comma, a quote or a line break.
QString CsvField(const QString& field)
{
    static const QString special = QStringLiteral(",\"\r\n");
    const bool quoted = std::any_of(field.begin(), field.end(), [](QChar c) { return special.contains(c); });
    return quoted ? QLatin1Char('"') + QString(field).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                        QLatin1Char('"')
                  : field;
}

QString CsvRow(const QStringList& cells)
{
    QStringList fields;
    for (const QString& cell : cells) {
        fields << CsvField(cell);
    }
    return fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

} // namespace

QString SamplesAsTabText(const std::vector<solar::TPathSample>& samples, const TRegionalFormat& format,
                         const std::vector<TNamedRun>& others)
{
    const auto fixed = [&format](double value, int decimals) { return format.Fixed(value, decimals); };
    QStringList header = Header;
    for (const TNamedRun& other : others) {
        const QString named = QStringLiteral(" (%1)").arg(other.Name);
        header << AltitudeHeader + named << AzimuthHeader + named;
    }
    QString text = header.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (std::size_t i = 0; i < samples.size(); ++i) {
        QStringList row = Cells(samples[i], fixed);
        // The other runs' times are the same; their angles go beside this run's.
        for (const TNamedRun& other : others) {
            row << Cells(other.Samples[i], fixed).mid(1);
        }
        text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QByteArray SamplesAsCsv(const std::vector<solar::TPathSample>& samples)
{
    QString text = CsvRow(Header);
    for (const solar::TPathSample& sample : samples) {
        text += CsvRow(Cells(sample, RoundTrip));
    }
    return text.toUtf8();
}

} // namespace orvelis
