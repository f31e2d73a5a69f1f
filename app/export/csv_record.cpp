// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/csv_record.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace orvelis {
namespace {

QString CsvField(const QString& field, QChar separator)
{
    // A field is quoted only if it holds the separator, a double quote, CR or LF. For example, a"b
    // becomes "a""b", while an empty field stays empty.
    const bool quoted = std::any_of(field.begin(), field.end(), [separator](QChar c) {
        return c == separator || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
    });
    return quoted ? QLatin1Char('"') + QString(field).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                        QLatin1Char('"')
                  : field;
}

} // namespace

QString CsvRecord(const QStringList& fields, QChar separator)
{
    QStringList quoted;
    for (const QString& field : fields) {
        quoted << CsvField(field, separator);
    }
    // Every record, the last one included, ends with CR LF, so an empty list gives just CR LF.
    return quoted.join(separator) + QStringLiteral("\r\n");
}

QString ShortestNumberText(double value)
{
    std::array<char, 32> text{};
    // std::to_chars with no format gives the shortest text that reads back to the same double,
    // always with a "." whatever the locale. The length comes from the returned end pointer.
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return QString::fromLatin1(text.data(), result.ptr - text.data());
}

} // namespace orvelis
