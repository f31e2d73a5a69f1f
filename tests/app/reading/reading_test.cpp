// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The day's reading through its own interface: the readout's lines of a sample with the pins beside it, and
// what each chart tells assistive technology before and after a plot.

#include "app/day/plotted_day.h"
#include "app/locale/regional_format.h"
#include "app/reading/chart_description.h"
#include "app/reading/day_readout.h"
#include "solar/calendar.h"
#include "solar/prepared_day.h"
#include "solar/solar_path.h"
#include "solar/solar_state.h"
#include "tests/support/months.h"

#include <QSignalSpy>
#include <QTest>

#include "app/chart/chart.h"

namespace {

// Builds the plotted day for a latitude in degrees and a date, at a tilt of 23.5 degrees: it
// prepares the day, samples it and wraps the samples with a month name.
orvelis::TPlottedDay DayAt(double latitude, int day, int month)
{
    // Degrees become radians through solar::PiApprox; the date must exist, since DayNumber's
    // result is dereferenced unchecked.
    const solar::TDayInputs inputs{23.5L * solar::PiApprox / 180, latitude * solar::PiApprox / 180,
                                   *solar::DayNumber(day, month)};
    return orvelis::MakePlottedDay(inputs, solar::SampleDay(solar::PrepareDay(inputs)).Samples,
                                   QStringLiteral("июнь"));
}

} // namespace

class ReadingTest : public QObject
{
    Q_OBJECT

private slots:
    void readoutLinesOfASampleAndItsPins_data();
    void readoutLinesOfASampleAndItsPins();
    void chartsSayHowToPlotThenWhatIsPlotted();
    void readoutTellsOnlyWhatChanged();
};

void ReadingTest::readoutLinesOfASampleAndItsPins_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("lines");
    // Both rows read the same sample and differ only in the decimal separator the locale picks: a
    // point in C, a comma in ru_RU.
    QTest::newRow("point") << "C"
                           << QStringList{"12.0 ч", "высота 57.40°", "азимут 179.75°",
                                          "зимой: 10.40° / 179.91°"};
    QTest::newRow("comma") << "ru_RU"
                           << QStringList{"12,0 ч", "высота 57,40°", "азимут 179,75°",
                                          "зимой: 10,40° / 179,91°"};
}

void ReadingTest::readoutLinesOfASampleAndItsPins()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, lines);
    const orvelis::TRegionalFormat format{QLocale(locale)};
    const orvelis::TPlottedDay day = DayAt(56.1, 22, June);
    // One pin named "зимой" holds the December solstice at the same latitude; its line gives its
    // altitude and azimuth at the same index, "altitude / azimuth".
    const std::vector<orvelis::TNamedRun> pins{{QStringLiteral("зимой"), DayAt(56.1, 22, December).Samples}};
    TChart altitude;
    TChart azimuth;
    const orvelis::TDayReadout readout(altitude, azimuth, day.Samples, pins, format);
    // Index 60 is expected to read as "12.0 ч", the first of the four lines.
    const QStringList text = readout.Text(60); // noon
    QCOMPARE(text, lines);
    // Building the readout and asking for its text must not show it.
    QVERIFY(!readout.Shown());
}

void ReadingTest::chartsSayHowToPlotThenWhatIsPlotted()
{
    const orvelis::TRegionalFormat format{QLocale::c()};
    // An empty day stands for "nothing plotted yet", so the description ends by telling how to
    // plot.
    const QString before = orvelis::ChartDescription(orvelis::TChartQuantity::Azimuth, {}, format);
    QVERIFY(before.startsWith(QStringLiteral("Азимут Солнца в градусах")));
    QVERIFY(before.endsWith(QStringLiteral("нажмите «ГРАФИКИ !».")));

    orvelis::TPlottedDay day = DayAt(56.1, 22, June);
    // Set by hand so that the check can see it appended after the sentence of the inputs.
    day.KeyNumbers = QStringLiteral("ключевые числа");
    const QString after = orvelis::ChartDescription(orvelis::TChartQuantity::Altitude, day, format);
    QVERIFY(after.startsWith(QStringLiteral("Высота Солнца над горизонтом")));
    QVERIFY2(after.contains(QStringLiteral("Наклонение оси 23.5°, широта 56.1°, 22 июня. ключевые числа.")),
             qPrintable(after));
}

void ReadingTest::readoutTellsOnlyWhatChanged()
{
    // Each plot hides the readout first: the views that follow it must not be told of a readout that was
    // never shown, or they draw the day before the plot once more.
    const orvelis::TRegionalFormat format{QLocale::c()};
    const orvelis::TPlottedDay day = DayAt(56.1, 22, June);
    TChart altitude;
    TChart azimuth;
    const std::vector<orvelis::TNamedRun> pins;
    orvelis::TDayReadout readout(altitude, azimuth, day.Samples, pins, format);
    QSignalSpy told(&readout, &orvelis::TDayReadout::shownChanged);
    // Hiding a readout that was never shown emits nothing.
    readout.Hide();
    QCOMPARE(told.count(), 0);
    // Show emits once and the first Hide once; the second Hide finds it hidden already and stays
    // silent, so the count is 2.
    readout.Show(60);
    readout.Hide();
    readout.Hide();
    QCOMPARE(told.count(), 2);
}

// QTEST_MAIN rather than the appless form, since the test builds TChart widgets.
QTEST_MAIN(ReadingTest)
#include "reading_test.moc"
