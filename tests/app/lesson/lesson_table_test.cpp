// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson's table against the core and the main window's key-numbers words, its southern seasons, and the
// texts a user types into it.
#include "app/day/day_texts.h"
#include "app/day/events_text.h"
#include "app/lesson/lesson_days.h"
#include "app/lesson/lesson_inputs.h"
#include "app/lesson/lesson_setup.h"
#include "app/lesson/lesson_texts.h"
#include "app/locale/regional_format.h"
#include "solar/insolation.h"
#include "solar/messages.h"

#include <QLocale>
#include <QTest>

#include <cmath>

namespace {

// Russian regional format, whose decimal separator is a comma; every expected text in this file is
// built with it, which is why latitudes read "23,5" and "56,1" and why the readers below are given
// U',' as the separator.
const orvelis::TRegionalFormat Comma{QLocale(QLocale::Russian, QLocale::Russia)};

// Builds the QString from the view's data and its explicit size, because a std::string_view need
// not end with a null; the message constants compared below pass through here.
QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

class TLessonTableTest : public QObject
{
    Q_OBJECT

private slots:
    // Each _data slot fills the rows that QTest feeds one by one to the slot of the same name.
    void CellsAgreeWithKeyNumbers_data();
    void CellsAgreeWithKeyNumbers();
    void SouthMirrorsNorth_data();
    void SouthMirrorsNorth();
    void DefaultLatitudes();
    void ComparisonGroupFollowsTilt();
    void TableForFiles();
    void ReadsLatitudes_data();
    void ReadsLatitudes();
    void ReadsDates_data();
    void ReadsDates();
    void ReadsTilts_data();
    void ReadsTilts();
};

// The two ends of the accepted tilt range (ReadsTilts takes 0 and 40 and refuses -1 and 40,5) and
// the Earth's value between them.
void TLessonTableTest::CellsAgreeWithKeyNumbers_data()
{
    QTest::addColumn<double>("tilt");
    QTest::newRow("no seasons 0°") << 0.0;
    QTest::newRow("the Earth's 23.5°") << 23.5;
    QTest::newRow("steepest 40°") << 40.0;
}

// Every cell of the default table reads as the key-numbers line words the same day, and its energy is the
// core's.
void TLessonTableTest::CellsAgreeWithKeyNumbers()
{
    QFETCH(double, tilt);
    const long double radians = orvelis::InputRadians(tilt);
    const orvelis::TLessonSetup setup = orvelis::DefaultLesson(radians, orvelis::InputRadians(56.1L));
    const std::vector<orvelis::TLessonRow> rows = orvelis::LessonRows(setup);
    // One row per latitude and date pair: the default 8 latitudes times 4 dates gives 32 rows.
    QCOMPARE(rows.size(), setup.Latitudes.size() * setup.Dates.size());
    for (const orvelis::TLessonRow& row : rows) {
        // Dereferenced without a check, since every default date is a real day of the year.
        const std::int32_t number = *solar::DayNumber(row.Date.Day, row.Date.MonthPosition);
        for (std::size_t group = 0; group < row.Days.size(); ++group) {
            // Group 0 is the lesson's own tilt and group 1 the comparison tilt, so each day is
            // recomputed independently through the core with the matching tilt.
            const long double groupTilt = group == 0 ? radians : orvelis::ControlTilt;
            const solar::TPreparedDay day = solar::PrepareDay({groupTilt, row.Latitude, number});
            const solar::TDayEvents events = solar::DayEvents(day);
            const QString where = orvelis::LessonRowHeader(row, Comma);
            // The row's stored events must equal exactly what the core gives for the same tilt,
            // latitude and day number.
            QVERIFY2(row.Days[group].Events == events, qPrintable(where));
            const QStringList cells = orvelis::LessonCells(row.Days[group], Comma);
            const QString keyNumbers =
                orvelis::EventsTexts(events, Comma, orvelis::FullWording).join(QStringLiteral(", "));
            // When the Sun rises and sets, cells 0 and 1 hold the two times; each must appear word
            // for word inside the joined key-numbers line.
            if (events.Kind == solar::TDayKind::RisesAndSets) {
                QVERIFY2(keyNumbers.contains(cells[0]) && keyNumbers.contains(cells[1]), qPrintable(where));
                QVERIFY2(keyNumbers.contains(orvelis::DayLengthText(events.Crossings, orvelis::FullWording)),
                         qPrintable(where));
                // The day-length cell only has to be the tail of the full wording; the key-numbers
                // text is added to the failure message so a mismatch shows both.
                QVERIFY2(orvelis::DayLengthText(events.Crossings, orvelis::FullWording).endsWith(cells[2]),
                         qPrintable(where + keyNumbers));
            } else {
                // On polar days and nights both time cells carry the polar state's words in place
                // of times.
                QVERIFY2(keyNumbers.contains(orvelis::PolarStateText(events.Kind)), qPrintable(where));
                QCOMPARE(cells[0], orvelis::PolarStateText(events.Kind));
                QCOMPARE(cells[1], cells[0]);
            }
            // Cell 3 is the noon altitude in the same angle form, and cell 4 is the daily
            // insolation rounded to no decimals, with the unit appended after a space.
            QCOMPARE(cells[3], orvelis::AngleText(events.Highest.Altitude, Comma));
            QCOMPARE(cells[4], Comma.Fixed(solar::DailyInsolation(day), 0) + QStringLiteral(" Вт/м²"));
        }
    }
}

// The pairs cover a temperate and a near-circle latitude at the Earth's tilt, the tropics under
// the steepest tilt and a high latitude under a gentle one.
void TLessonTableTest::SouthMirrorsNorth_data()
{
    QTest::addColumn<double>("tilt");
    QTest::addColumn<double>("latitude");
    QTest::newRow("Earth, temperate") << 23.5 << 40.0;
    QTest::newRow("Earth, near the polar circle") << 23.5 << 60.0;
    QTest::newRow("steep, tropics") << 40.0 << 20.0;
    QTest::newRow("gentle, high") << 10.0 << 75.0;
}

// The model's orbit is a circle: the south's June is the north's December.
void TLessonTableTest::SouthMirrorsNorth()
{
    QFETCH(double, tilt);
    QFETCH(double, latitude);
    // Month positions start at zero (ReadsDates reads "22 июня" as {22, 5}), so this compares the
    // south on 22 June with the same latitude north on 22 December.
    const long double radians = orvelis::InputRadians(tilt);
    const orvelis::TLessonDay south =
        orvelis::LessonDay(radians, -orvelis::InputRadians(latitude), solar::TMonthDay{22, 5});
    const orvelis::TLessonDay north =
        orvelis::LessonDay(radians, orvelis::InputRadians(latitude), solar::TMonthDay{22, 11});
    QCOMPARE(south.Events.Kind, north.Events.Kind);
    // Scaled by 60, the difference may be at most 1, so the two day lengths may part by a sixtieth
    // of their unit; the difference is printed on failure.
    QVERIFY2(std::abs(south.Events.DayLength - north.Events.DayLength) * 60 <= 1,
             qPrintable(QString::number(south.Events.DayLength - north.Events.DayLength)));
    // The two noon altitudes may differ by at most 0.05 in the unit Altitude is kept in.
    QVERIFY2(std::abs(south.Events.Highest.Altitude - north.Events.Highest.Altitude) <= 0.05,
             qPrintable(QString::number(south.Events.Highest.Altitude - north.Events.Highest.Altitude)));
}

void TLessonTableTest::DefaultLatitudes()
{
    // With latitude 56.1 the list holds the tilt 23.5, 90 - 23.5 = 66.5, the given 56.1 and its
    // mirror -56.1 among the fixed values; the window test's plot at tilt 40 and latitude 10 turns
    // the same slots into 40, 10 and 50.
    const long double tilt = orvelis::InputRadians(23.5L);
    const orvelis::TLessonSetup setup = orvelis::DefaultLesson(tilt, orvelis::InputRadians(56.1L));
    QStringList shown;
    for (const long double latitude : setup.Latitudes) {
        shown << orvelis::InputNumber(latitude, Comma);
    }
    QCOMPARE(shown, (QStringList{"0", "23,5", "40", "56,1", "66,5", "80", "90", "-56,1"}));
    QCOMPARE(setup.Dates.size(), 4U);
    // By default a comparison group at zero tilt is switched on.
    QCOMPARE(setup.ComparisonTilt, std::optional<long double>(0));
}

void TLessonTableTest::ComparisonGroupFollowsTilt()
{
    orvelis::TLessonSetup setup = orvelis::DefaultLesson(orvelis::InputRadians(23.5L), 0);
    // Five headers per tilt group, so two groups give 10; the last header names the comparison
    // tilt.
    QCOMPARE(orvelis::LessonHeaders(setup, Comma).size(), 10);
    QVERIFY(orvelis::LessonHeaders(setup, Comma).last().endsWith(QStringLiteral("при наклоне 0°")));
    setup.ComparisonTilt = orvelis::InputRadians(40);
    QVERIFY(orvelis::LessonHeaders(setup, Comma).last().endsWith(QStringLiteral("при наклоне 40°")));
    setup.ComparisonTilt.reset();
    // With the comparison reset, only the lesson's five headers remain and each row carries a
    // single day.
    QCOMPARE(orvelis::LessonHeaders(setup, Comma).size(), 5);
    QCOMPARE(orvelis::LessonRows(setup).front().Days.size(), 1U);
}

// Numbers stay numbers for a spreadsheet; where the Sun neither rises nor sets, the time is empty and the
// state says why.
void TLessonTableTest::TableForFiles()
{
    const orvelis::TLessonSetup setup = orvelis::DefaultLesson(orvelis::InputRadians(23.5L), 0);
    const std::vector<orvelis::TLessonRow> rows = orvelis::LessonRows(setup);
    const orvelis::TTable table = orvelis::LessonTable(setup, rows, Comma);
    // Latitude and date, then six columns for each of the two tilt groups: 2 + 6 * 2 = 14.
    QCOMPARE(table.Columns.size(), 14U);
    QCOMPARE(orvelis::RowCount(table.Columns), rows.size());
    QCOMPARE(table.Inputs.size(), 2U);
    // The pole on 22 June: polar day.
    const auto pole = static_cast<std::size_t>(std::distance(
        rows.begin(), std::find_if(rows.begin(), rows.end(), [](const orvelis::TLessonRow& row) {
            return orvelis::InputNumber(row.Latitude, Comma) == QStringLiteral("90") &&
                   row.Date.MonthPosition == 5;
        })));
    // Column 2 is the first group's sunrise: left without a value, while column 7 of the same
    // group says in words why.
    QVERIFY(!table.Columns[2].Values[pole].has_value());
    QCOMPARE(table.Columns[7].Words[pole], QStringLiteral("полярный день"));
    // The latitude stays a number, so a spreadsheet can compute with it.
    QCOMPARE(*table.Columns[0].Values[pole], 90.0);
    QCOMPARE(table.Columns[1].Words[pole], QStringLiteral("22\u2007июня")); // a spreadsheet keeps it as words
}

void TLessonTableTest::ReadsLatitudes_data()
{
    QTest::addColumn<QString>("text");
    // A NaN in this column marks a text the reader must refuse.
    QTest::addColumn<double>("degrees"); // NaN: refused
    QTest::addColumn<QString>("problem");
    const QString range = QStringLiteral("Широта места должна быть от -90 до 90 град");
    QTest::newRow("south with comma") << "-33,9" << -33.9 << QString();
    QTest::newRow("north pole") << "90" << 90.0 << QString();
    QTest::newRow("south pole") << "-90" << -90.0 << QString();
    // Under a comma separator a point is a format problem, not 33.9 read another way.
    QTest::newRow("point under a comma separator")
        << "33.9" << std::nan("") << Text(solar::messages::LatitudeFormat);
    QTest::newRow("empty") << "" << std::nan("") << Text(solar::messages::LatitudeFormat);
    // Out-of-range values get the range message rather than the format one.
    QTest::newRow("beyond the north pole") << "90,5" << std::nan("") << range;
    QTest::newRow("beyond the south pole") << "-91" << std::nan("") << range;
}

void TLessonTableTest::ReadsLatitudes()
{
    QFETCH(QString, text);
    QFETCH(double, degrees);
    QFETCH(QString, problem);
    const orvelis::TReading<long double> read = orvelis::ReadLatitude(text, U',');
    QCOMPARE(read.Problem, problem);
    QCOMPARE(read.Value.has_value(), !std::isnan(degrees));
    if (read.Value) {
        // An accepted latitude, written back in the same format, gives back exactly the typed
        // text.
        QCOMPARE(orvelis::InputNumber(*read.Value, Comma), text);
    }
}

void TLessonTableTest::ReadsDates_data()
{
    QTest::addColumn<QString>("text");
    // A day of 0 marks a refused text; months count from zero, so March is 2 and September 8.
    QTest::addColumn<int>("day"); // 0: refused
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("problem");
    const QString format = QStringLiteral("Дату пишите числом и месяцем, например: 22 июня или 22.06");
    QTest::newRow("genitive name") << "22 июня" << 22 << 5 << QString();
    QTest::newRow("capitalised name") << "1 Марта" << 1 << 2 << QString();
    QTest::newRow("day and month numbers") << "23.09" << 23 << 8 << QString();
    QTest::newRow("with a comma") << "23,09" << 23 << 8 << QString();
    // Blanks around the text and a blank in place of the point are accepted: " 5 01 " is 5
    // January.
    QTest::newRow("with a blank") << " 5 01 " << 5 << 0 << QString();
    // 29 February is refused as a day not in its month, the same as 31 April.
    QTest::newRow("no leap day") << "29.02" << 0 << 0 << Text(solar::messages::DayNotInMonth);
    QTest::newRow("31 April") << "31 апреля" << 0 << 0 << Text(solar::messages::DayNotInMonth);
    // A month above 12 is not a known month at all, so it gets the format message instead.
    QTest::newRow("month 13") << "1.13" << 0 << 0 << format;
    // Only the genitive month name is read: "июня" is taken, "июнь" refused.
    QTest::newRow("nominative name") << "1 июнь" << 0 << 0 << format;
    QTest::newRow("words only") << "лето" << 0 << 0 << format;
}

void TLessonTableTest::ReadsDates()
{
    QFETCH(QString, text);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(QString, problem);
    const orvelis::TReading<solar::TMonthDay> read = orvelis::ReadDate(text);
    QCOMPARE(read.Problem, problem);
    // Compares the whole optional, so a refused text must leave no value behind.
    QCOMPARE(read.Value, day == 0 ? std::nullopt : std::optional(solar::TMonthDay{day, month}));
}

void TLessonTableTest::ReadsTilts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    QTest::newRow("none") << "0" << QString();
    QTest::newRow("steepest") << "40" << QString();
    QTest::newRow("below zero") << "-1" << Text(solar::messages::TiltBelowZero);
    QTest::newRow("too steep") << "40,5" << Text(solar::messages::TiltAboveForty);
    QTest::newRow("not a number") << "десять" << Text(solar::messages::TiltFormat);
}

void TLessonTableTest::ReadsTilts()
{
    QFETCH(QString, text);
    QFETCH(QString, problem);
    const orvelis::TReading<long double> read = orvelis::ReadTilt(text, U',');
    QCOMPARE(read.Problem, problem);
    // A tilt carries a value exactly when no problem was reported.
    QCOMPARE(read.Value.has_value(), problem.isEmpty());
}

// Runs under a GUI-less application, since this file builds no widgets.
QTEST_GUILESS_MAIN(TLessonTableTest)
#include "lesson_table_test.moc"
