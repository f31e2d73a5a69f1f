// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export/sample_table.h"
#include "app/export/table_text.h"

#include "app/locale/regional_format.h"
#include "tests/app/export/plotted_days.h"
#include "tests/support/months.h"

#include <QLocale>
#include <QTest>

#include <charconv>

namespace {

// The C locale writes a decimal point, as in "12.0".
const orvelis::TRegionalFormat Point(QLocale::c());
// The Russian locale writes a decimal comma, as in "12,0".
const orvelis::TRegionalFormat Comma(QLocale(QLocale::Russian));

QStringList Lines(const QString& text, const QString& end)
{
    QStringList lines = text.split(end);
    // Drops only the one empty string left after the final line ending.
    if (lines.back().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

double ReadDouble(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    double value = 0;
    const auto result = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), value);
    // The whole text must parse. Anything else, such as a comma decimal or trailing characters,
    // gives NaN, which fails a comparison with a real value.
    return result.ec == std::errc() && result.ptr == bytes.constData() + bytes.size() ? value : std::nan("");
}

} // namespace

class SampleTableTest : public QObject
{
    Q_OBJECT

private slots:
    void timesAreNominalAndValuesTheModels();
    void tabTextInTheRegionalFormat_data();
    void tabTextInTheRegionalFormat();
    void csvForProgramsReadsBackToTheSameDoubles();
    void csvForTheUsersSpreadsheet_data();
    void csvForTheUsersSpreadsheet();
    void pinsGetColumnsOfTheirOwn();
};

void SampleTableTest::timesAreNominalAndValuesTheModels()
{
    const orvelis::TPlottedDay day = DayWithFailures();
    const std::vector<orvelis::TTableColumn> table = orvelis::SampleTable({day, NoPins});
    // Three columns: time, altitude and azimuth.
    QCOMPARE(table.size(), std::size_t(3));
    QCOMPARE(table[0].Values.size(), std::size_t(solar::SamplesPerDay));
    // The sampler's clock runs a little off its nominal times; the table gives the nominal ones.
    QVERIFY(day.Samples[4].T != 0.8);
    for (std::size_t i = 0; i < table[0].Values.size(); ++i) {
        // The nominal time i / 5, so i = 4 gives 0.8 exactly as the test computes it.
        QCOMPARE(table[0].Values[i], std::optional<double>(static_cast<double>(i) / 5));
        // A failed sample stays an empty optional in the table.
        QCOMPARE(table[1].Values[i], day.Samples[i].Altitude);
        QCOMPARE(table[2].Values[i], day.Samples[i].Azimuth);
    }
}

void SampleTableTest::tabTextInTheRegionalFormat_data()
{
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("noon");
    // The noon line, lines[61], holds sample 60 after the header.
    QTest::newRow("point") << false << "12.0\t";
    QTest::newRow("comma") << true << "12,0\t";
}

void SampleTableTest::tabTextInTheRegionalFormat()
{
    QFETCH(bool, comma);
    QFETCH(QString, noon);
    const orvelis::TPlottedDay day = DayWithFailures();
    const orvelis::TRegionalFormat& format = comma ? Comma : Point;
    const QStringList lines =
        Lines(orvelis::TableTabText(orvelis::DayTable({day, NoPins}, format), format), QStringLiteral("\n"));
    QCOMPARE(lines.size(), 1 + solar::SamplesPerDay);
    QCOMPARE(lines[0], QStringLiteral("Время, ч\tВысота, град\tАзимут, град"));
    QCOMPARE(lines[5], format.Fixed(0.8, 1) + QLatin1Char('\t') + format.Fixed(*day.Samples[4].Altitude, 4) +
                           QLatin1Char('\t'));
    // Sample 6 failed both values, so two empty fields follow the time.
    QCOMPARE(lines[7], format.Fixed(1.2, 1) + QStringLiteral("\t\t"));
    QVERIFY(lines[61].startsWith(noon));
}

void SampleTableTest::csvForProgramsReadsBackToTheSameDoubles()
{
    const orvelis::TPlottedDay day = DayWithFailures();
    const QStringList lines =
        Lines(QString::fromUtf8(orvelis::TableProgramCsv(orvelis::DayTable({day, NoPins}, Point))),
              QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 1 + solar::SamplesPerDay);
    // The headers are quoted because each one contains a comma.
    QCOMPARE(lines[0], QStringLiteral("\"Время, ч\",\"Высота, град\",\"Азимут, град\""));
    QVERIFY(lines[5].startsWith(QStringLiteral("0.8,")));
    QVERIFY(lines[5].endsWith(QLatin1Char(',')));
    QCOMPARE(lines[7], QStringLiteral("1.2,,"));
    QVERIFY(lines[61].startsWith(QStringLiteral("12.0,")));
    for (std::size_t i = 0; i < day.Samples.size(); ++i) {
        const QStringList cells = lines[static_cast<qsizetype>(i) + 1].split(QLatin1Char(','));
        QCOMPARE(cells.size(), 3);
        // Exact equality shows the text holds enough digits to read back the very same double.
        QCOMPARE(ReadDouble(cells[0]), static_cast<double>(i) / 5);
        for (const auto& [cell, value] :
             {std::pair{cells[1], day.Samples[i].Altitude}, std::pair{cells[2], day.Samples[i].Azimuth}}) {
            QCOMPARE(cell.isEmpty(), !value.has_value());
            if (value) {
                QCOMPARE(ReadDouble(cell), *value);
            }
        }
    }
}

void SampleTableTest::csvForTheUsersSpreadsheet_data()
{
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("noon");
    QTest::addColumn<QString>("failed");
    // With a decimal comma the fields are split by semicolons. A line of inputs comes before the
    // header.
    QTest::newRow("comma: fields by semicolons")
        << true << "Наклонение оси, град;23,5;Широта, град;56,1;Число;22;Месяц;июнь"
        << "Время, ч;Высота, град;Азимут, град"
        << "12,0;"
        << "1,2;;";
    // With a decimal point the fields are split by commas, so any field containing a comma is
    // quoted.
    QTest::newRow("point: fields by commas")
        << false << "\"Наклонение оси, град\",23.5,\"Широта, град\",56.1,Число,22,Месяц,июнь"
        << "\"Время, ч\",\"Высота, град\",\"Азимут, град\""
        << "12.0,"
        << "1.2,,";
}

void SampleTableTest::csvForTheUsersSpreadsheet()
{
    QFETCH(bool, comma);
    QFETCH(QString, inputs);
    QFETCH(QString, header);
    QFETCH(QString, noon);
    QFETCH(QString, failed);
    const orvelis::TPlottedDay day = DayWithFailures();
    const QByteArray bytes = orvelis::TableRegionalCsv(
        orvelis::DayTable({day, NoPins}, comma ? Comma : Point), comma ? Comma : Point);
    // A byte-order mark, so that a spreadsheet takes the file for UTF-8.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    // Skips the three bytes of the byte-order mark before decoding.
    const QStringList lines = Lines(QString::fromUtf8(bytes.mid(3)), QStringLiteral("\r\n"));
    // The inputs line and the header line come before the samples.
    QCOMPARE(lines.size(), 2 + solar::SamplesPerDay);
    QCOMPARE(lines[0], inputs);
    QCOMPARE(lines[1], header);
    QCOMPARE(lines[8], failed);
    const orvelis::TRegionalFormat& format = comma ? Comma : Point;
    QVERIFY(lines[62].startsWith(noon));
    // The noon line has exactly three fields: the time to 1 decimal, then altitude and azimuth to
    // 4 decimals.
    QCOMPARE(lines[62].split(comma ? QLatin1Char(';') : QLatin1Char(',')),
             QStringList({format.Fixed(12, 1), format.Fixed(*day.Samples[60].Altitude, 4),
                          format.Fixed(*day.Samples[60].Azimuth, 4)}));
}

// Pinned days add their columns beside the plotted day's, named after them; the times are the plotted day's.
void SampleTableTest::pinsGetColumnsOfTheirOwn()
{
    const orvelis::TPlottedDay day = PlottedDayOf(23.5, 56.1, 22, June);
    // The names are only labels: the first pin carries the failing 22 June samples.
    const std::vector<orvelis::TNamedRun> pins{
        {QStringLiteral("22 декабря"), DayWithFailures().Samples},
        {QStringLiteral("0°, 22 июня"), PlottedDayOf(0, 56.1, 22, June).Samples}};
    const std::vector<orvelis::TTableColumn> table = orvelis::SampleTable({day, pins});
    // Seven columns: time, then altitude and azimuth for the plotted day and each of the two pins.
    QCOMPARE(table.size(), std::size_t(7));
    QCOMPARE(table[1].Header, QStringLiteral("Высота, град"));
    QCOMPARE(table[3].Header, QStringLiteral("Высота, град (22 декабря)"));
    QCOMPARE(table[6].Header, QStringLiteral("Азимут, град (0°, 22 июня)"));
    // Column 4 is the first pin's azimuth, and its sample 6 failed.
    QCOMPARE(table[4].Values[6], std::optional<double>());
    QCOMPARE(table[6].Values[60], pins[1].Samples[60].Azimuth);
    const QStringList lines =
        Lines(orvelis::TableTabText(orvelis::DayTable({day, pins}, Comma), Comma), QStringLiteral("\n"));
    QCOMPARE(lines[7].split(QLatin1Char('\t')).size(), 7);
    // Field 3, the first pin's altitude at sample 6, is empty.
    QCOMPARE(lines[7].split(QLatin1Char('\t'))[3], QString());
}

QTEST_MAIN(SampleTableTest)
#include "sample_table_test.moc"
