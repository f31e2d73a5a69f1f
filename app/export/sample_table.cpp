// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/sample_table.h"

#include "app/export/csv_record.h"
#include "app/locale/regional_format.h"

#include <QStringList>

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

// The decimals are a reader's; a program gets every digit back.
QString RoundTrip(double value, int)
{
    return ShortestNumberText(value);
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
    QString text = CsvRecord(Header);
    for (const solar::TPathSample& sample : samples) {
        text += CsvRecord(Cells(sample, RoundTrip));
    }
    return text.toUtf8();
}

} // namespace orvelis
