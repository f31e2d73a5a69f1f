// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every writer that tells a day's inputs or events gives the same text for the same day: the key-numbers
// line, a pin's name, the charts' description, the page's and the files' inputs, and the year's readout.

#include "app/compare/pin_name.h"
#include "app/day/day_texts.h"
#include "app/day/plotted_day.h"
#include "app/export/sample_table.h"
#include "app/export/table_text.h"
#include "app/locale/regional_format.h"
#include "app/reading/chart_description.h"
#include "app/reading/day_summary.h"
#include "app/year/year_texts.h"
#include "solar/input_checks.h"
#include "solar/solar_path.h"
#include "solar/solar_state.h"
#include "solar/year_events.h"
#include "tests/support/months.h"

#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QTest>

#include <string>

namespace {

// Passed where DaySummaryText takes a width, together with the font metrics of a default QFont.
constexpr int WideEnough = 100000;

// The inputs as the window's checks take them from its fields and lists.
orvelis::TPlotInputs Checked(const QString& tilt, const QString& latitude, int day, int month,
                             const orvelis::TRegionalFormat& format)
{
    // The named locals keep the texts alive for the whole CheckInputs call.
    const std::string tiltText = tilt.toStdString();
    const std::string latitudeText = latitude.toStdString();
    const std::string dayText = std::to_string(day);
    solar::TSolarState state{};
    const solar::TInputs inputs{tiltText, latitudeText, dayText, month, format.DecimalSeparator()};
    // A refusal message marks the test failed. QFAIL returns only from the lambda, so CheckInputs
    // still reports an outcome, and the check below returns empty inputs.
    const auto refuse = [](const std::string& message) { QFAIL(message.c_str()); };
    if (solar::CheckInputs(inputs, state, refuse) != solar::TCheckOutcome::Accepted) {
        return {};
    }
    // The tilt, the latitude and the day number D come from the checked state; the day and month
    // are kept as typed.
    return {{state.Tilt, state.Latitude, state.D}, day, month};
}

orvelis::TPlottedDay Plotted(const orvelis::TPlotInputs& inputs, const orvelis::TRegionalFormat& format)
{
    // The month name is fixed to June because every row uses 22 June. The key-numbers line is
    // filled in afterwards from the day's events.
    orvelis::TPlottedDay day = orvelis::MakePlottedDay(
        inputs.Day, solar::SampleDay(solar::PrepareDay(inputs.Day)).Samples, QStringLiteral("июнь"));
    day.KeyNumbers =
        orvelis::DaySummaryText(inputs.Day, day.Events, format, QFontMetrics(QFont()), WideEnough);
    return day;
}

} // namespace

class DayTextsTest : public QObject
{
    Q_OBJECT

private slots:
    // Typed tilts and latitudes must appear in the same form in each writer's text, in the C
    // locale and in a Russian one.
    void inputsReadAsTypedEverywhere_data();
    void inputsReadAsTypedEverywhere();
    void theYearsReadoutSpeaksTheKeyNumbersWords_data();
    void theYearsReadoutSpeaksTheKeyNumbersWords();
};

void DayTextsTest::inputsReadAsTypedEverywhere_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("tilt");
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("shownTilt");
    QTest::addColumn<QString>("shownLatitude");
    QTest::newRow("a hundred-thousandth") << "C"
                                          << "0.00001"
                                          << "56.1"
                                          << "0.00001"
                                          << "56.1";
    QTest::newRow("five decimals") << "C"
                                   << "0.12345"
                                   << "56.1"
                                   << "0.12345"
                                   << "56.1";
    QTest::newRow("the largest tilt") << "C"
                                      << "40"
                                      << "56.1"
                                      << "40"
                                      << "56.1";
    // "1e1" is read as 10 and is shown as "10", not as it was typed.
    QTest::newRow("an exponent") << "C"
                                 << "1e1"
                                 << "56.1"
                                 << "10"
                                 << "56.1";
    // Under ru_RU the comma is the decimal separator both in what is typed and in what is shown.
    QTest::newRow("a comma") << "ru_RU"
                             << "23,5"
                             << "56,1"
                             << "23,5"
                             << "56,1";
    QTest::newRow("the pole, a polar day") << "C"
                                           << "23.5"
                                           << "90"
                                           << "23.5"
                                           << "90";
    QTest::newRow("the equator") << "C"
                                 << "23.5"
                                 << "0"
                                 << "23.5"
                                 << "0";
}

void DayTextsTest::inputsReadAsTypedEverywhere()
{
    QFETCH(QString, locale);
    QFETCH(QString, tilt);
    QFETCH(QString, latitude);
    QFETCH(QString, shownTilt);
    QFETCH(QString, shownLatitude);
    // The locale is built from its name, so "C" gives the C locale.
    const orvelis::TRegionalFormat format{QLocale(locale)};
    const orvelis::TPlotInputs inputs = Checked(tilt, latitude, 22, June, format);
    const orvelis::TPlottedDay day = Plotted(inputs, format);
    const QString tiltText = shownTilt + QStringLiteral("°");
    const QString latitudeText = shownLatitude + QStringLiteral("°");

    // InputDegrees gives the shown number followed by a degree sign.
    QCOMPARE(orvelis::InputDegrees(inputs.Day.Tilt, format), tiltText);
    QCOMPARE(orvelis::InputDegrees(inputs.Day.Latitude, format), latitudeText);
    // On failure, QVERIFY2 prints the whole key-numbers line.
    QVERIFY2(day.KeyNumbers.contains(QStringLiteral("широта %1, наклон %2").arg(latitudeText, tiltText)),
             qPrintable(day.KeyNumbers));
    QCOMPARE(orvelis::PlotName(inputs, format),
             QStringLiteral("%1, %2, 22 июня").arg(tiltText, latitudeText));
    // The literal starts after the word's first letter, so it matches whether the text writes that
    // word capitalised or not.
    const QString inputsText =
        QStringLiteral("аклонение оси %1, широта %2, 22 июня").arg(tiltText, latitudeText);
    QVERIFY(orvelis::InputsText(day, format).contains(inputsText));
    QVERIFY(orvelis::ChartDescription(orvelis::TChartQuantity::Altitude, day, format).contains(inputsText));
    const QString csv =
        QString::fromUtf8(orvelis::TableRegionalCsv(orvelis::DayTable({day, {}}, format), format));
    // When the decimal separator is a comma, the CSV fields are separated by ';', otherwise by
    // ','. Each value must appear as a whole field, with a separator on both sides.
    const QString separator = format.DecimalSeparator() == U',' ? QStringLiteral(";") : QStringLiteral(",");
    // Only the first 120 characters are printed on failure, to keep the message short.
    QVERIFY2(csv.contains(separator + shownTilt + separator), qPrintable(csv.left(120)));
    QVERIFY2(csv.contains(separator + shownLatitude + separator), qPrintable(csv.left(120)));
}

void DayTextsTest::theYearsReadoutSpeaksTheKeyNumbersWords_data()
{
    QTest::addColumn<double>("tilt");
    QTest::addColumn<double>("latitude");
    QTest::newRow("the defaults") << 23.5 << 56.1;
    // At 66.5° some days have their sunset before their sunrise, which tests that the crossings
    // keep their order.
    QTest::newRow("the polar circle, a sunset before the sunrise") << 23.5 << 66.5;
    QTest::newRow("the pole, one height all day") << 23.5 << 90.0;
    QTest::newRow("no tilt at 80") << 0.0 << 80.0;
}

// The year's readout, line by line after its date, says what the key-numbers line says of that day: the
// crossings in their order, the time above the horizon as the difference of the shown times, the heights.
void DayTextsTest::theYearsReadoutSpeaksTheKeyNumbersWords()
{
    QFETCH(double, tilt);
    QFETCH(double, latitude);
    const orvelis::TRegionalFormat format{QLocale::c()};
    const long double toRadians = solar::PiApprox / 180;
    // YearEvents gives the chosen days of the year; for each one, the key-numbers line is built
    // from the same events that the readout uses.
    for (const solar::TYearDay& yearDay : solar::YearEvents(tilt * toRadians, latitude * toRadians)) {
        const solar::TDayInputs inputs{tilt * toRadians, latitude * toRadians, yearDay.DayNumber};
        const QString keyNumbers =
            orvelis::DaySummaryText(inputs, yearDay.Events, format, QFontMetrics(QFont()), WideEnough);
        const QStringList readout = orvelis::YearDayText(yearDay, format);
        const bool polar = yearDay.Events.Kind != solar::TDayKind::RisesAndSets;
        for (qsizetype line = polar ? 2 : 1; line < readout.size(); ++line) {
            // Each readout line must appear verbatim within the key-numbers line; the failure
            // message shows both.
            QVERIFY2(keyNumbers.contains(readout[line]),
                     qPrintable(QStringLiteral("%1 | %2").arg(readout[line], keyNumbers)));
        }
    }
}

QTEST_MAIN(DayTextsTest)
#include "day_texts_test.moc"
