// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The year window's parts that need no window: the month step of its keys, its dates, the sky diagram's lines
// and hour dots, the stretches of the day chart and where the window opens.
#include "app/day/date_text.h"
#include "app/locale/regional_format.h"
#include "app/shell/window_placement.h"
#include "app/year/daylight_chart.h"
#include "app/year/sun_paths.h"
#include "app/year/year_readout.h"
#include "app/year/year_tables.h"
#include "app/year/year_texts.h"
#include "solar/calendar.h"
#include "solar/solar_state.h"
#include "solar/year_events.h"
#include "tests/support/months.h"

#include <QTest>

#include <cmath>

namespace {

// Scales degrees by solar::PiApprox / 180, so 180 gives PiApprox itself and 23.5 gives about 0.41;
// the day inputs and YearEvents below take their tilt and latitude in these radians.
long double Radians(double degrees)
{
    return degrees * solar::PiApprox / 180;
}

// The branch is chosen by the hour alone: t below 12 is BeforeNoon, and 12 itself is already
// AfterNoon. The rows below use hours 0 to 3, so all of their samples fall before noon.
solar::TPathSample Sample(double t, std::optional<double> altitude, std::optional<double> azimuth)
{
    return {t, altitude, azimuth, t < 12 ? solar::TBranch::BeforeNoon : solar::TBranch::AfterNoon};
}

using TLines = std::vector<QList<QPointF>>;

} // namespace

// Registering these types lets QTest::addColumn and QFETCH carry sample vectors and expected lines
// as data columns. TLines is the list of polylines SkyLines returns, one QList<QPointF> per
// stretch drawn.
Q_DECLARE_METATYPE(std::vector<solar::TPathSample>)
Q_DECLARE_METATYPE(TLines)

class YearPartsTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs each slot once per row that its _data slot of the same name adds, fetching that
    // row's columns by name.
    void monthStepKeepsTheDayWithinItsMonth_data();
    void monthStepKeepsTheDayWithinItsMonth();
    void datesOfTheYearAndBeyond_data();
    void datesOfTheYearAndBeyond();
    void skyLinesStartAndEndOnTheHorizonAndBreakAtNorth_data();
    void skyLinesStartAndEndOnTheHorizonAndBreakAtNorth();
    void skyLinesPassThroughEverySampleAboveTheHorizon_data();
    void skyLinesPassThroughEverySampleAboveTheHorizon();
    void hourDotsAreTheWholeHoursAboveTheHorizon();
    void stretchesCoverTheYearInTheOrderOfItsSeasons_data();
    void stretchesCoverTheYearInTheOrderOfItsSeasons();
    void theWindowOpensBesideItsOwnerWithinTheScreen_data();
    void theWindowOpensBesideItsOwnerWithinTheScreen();
    void yearTableGivesEveryCrossingInItsOrder_data();
    void yearTableGivesEveryCrossingInItsOrder();
};

// Each row gives a day of the year, a number of months to step, and the day expected. Day numbers
// count 1 January as 1 in a 365-day year.
void YearPartsTest::monthStepKeepsTheDayWithinItsMonth_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("expected");
    // 22 June is day 173, and June has 30 days, so the same date a month on is 173 + 30 = 203.
    QTest::newRow("22 June to 22 July") << 173 << 1 << 203;
    QTest::newRow("22 June back to 22 May") << 173 << -1 << 142;
    // 31 March is day 90. April has no 31st, so the step lands on April's last day: 90 + 30 = 120,
    // which is 30 April.
    QTest::newRow("31 March to 30 April") << 90 << 1 << 120;
    // The same clamp with February: 31 January is day 31, and 28 February is 31 + 28 = 59.
    QTest::newRow("31 January to 28 February") << 31 << 1 << 59;
    // A step that would leave the year gives back the day it started from, at either end: 15
    // January stays 15 and 10 December stays 344.
    QTest::newRow("15 January stays before the year") << 15 << -1 << 15;
    QTest::newRow("10 December stays within the year") << 344 << 1 << 344;
}

void YearPartsTest::monthStepKeepsTheDayWithinItsMonth()
{
    QFETCH(int, day);
    QFETCH(int, months);
    QFETCH(int, expected);
    QCOMPARE(orvelis::MonthStep(day, months), expected);
}

// Each row pairs a day number with the Russian date text expected for it. Numbers outside 1 to
// 365, such as 0 and 400, come out as a plain day number instead of a date.
void YearPartsTest::datesOfTheYearAndBeyond_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("text");
    QTest::newRow("first") << 1 << QStringLiteral("1 января");
    QTest::newRow("midsummer") << 173 << QStringLiteral("22 июня");
    QTest::newRow("last") << 365 << QStringLiteral("31 декабря");
    QTest::newRow("day 0 of January, which the checks pass") << 0 << QStringLiteral("день № 0");
    QTest::newRow("beyond the year") << 400 << QStringLiteral("день № 400");
}

void YearPartsTest::datesOfTheYearAndBeyond()
{
    QFETCH(int, day);
    QFETCH(QString, text);
    QCOMPARE(orvelis::DateText(day), text);
}

// A sample becomes the point (azimuth, 90 − altitude), so x runs 0 to 360 round the compass and y
// is 0 at the zenith and 90 on the horizon. For example, altitude 10 at azimuth 90 is drawn at
// {90, 80}.
void YearPartsTest::skyLinesStartAndEndOnTheHorizonAndBreakAtNorth_data()
{
    QTest::addColumn<std::vector<solar::TPathSample>>("samples");
    QTest::addColumn<TLines>("lines");
    // Halfway in altitude between -10 and 10 lies halfway in azimuth.
    QTest::newRow("rises and sets") << std::vector{Sample(0, -10, 80), Sample(1, 10, 90), Sample(2, 30, 120),
                                                   Sample(3, -30, 160)}
                                    << TLines{{{85, 90}, {90, 80}, {120, 60}, {140, 90}}};
    // From azimuth 350 at altitude 20 to azimuth 10 at altitude 40 the path moves 20° east through
    // north, not 340° west. North lies halfway along, at altitude 30 (y 60). The first line ends
    // there at x 360, and the second starts at x 0.
    QTest::newRow("crosses north going east") << std::vector{Sample(0, 20, 350), Sample(1, 40, 10)}
                                              << TLines{{{350, 70}, {360, 60}}, {{0, 60}, {10, 50}}};
    // The same crossing taken westward: the first line ends at x 0, and the next begins at x 360.
    QTest::newRow("crosses north going west") << std::vector{Sample(0, 40, 10), Sample(1, 20, 350)}
                                              << TLines{{{10, 50}, {0, 60}}, {{360, 60}, {350, 70}}};
    // The rise falls halfway between 355 and 5, which is north itself. The line starts at x 0 on
    // the horizon, and nothing is split, since the sample before the rise is below the horizon and
    // not drawn.
    QTest::newRow("rises at north") << std::vector{Sample(0, -10, 355), Sample(1, 10, 5)}
                                    << TLines{{{0, 90}, {5, 80}}};
    // The sample without an azimuth is dropped, and no point is interpolated across it. The
    // stretch on each side stands as its own one-point line.
    QTest::newRow("a missing azimuth ends a stretch")
        << std::vector{Sample(0, 10, 90), Sample(1, 20, std::nullopt), Sample(2, 30, 120)}
        << TLines{{{90, 80}}, {{120, 60}}};
    // When no sample is above the horizon, no lines are drawn at all, not even the horizon cuts.
    QTest::newRow("never above") << std::vector{Sample(0, -1, 0), Sample(1, -2, 10)} << TLines{};
}

void YearPartsTest::skyLinesStartAndEndOnTheHorizonAndBreakAtNorth()
{
    QFETCH(std::vector<solar::TPathSample>, samples);
    QFETCH(TLines, lines);
    QCOMPARE(orvelis::SkyLines(samples), lines);
}

// Each row gives a latitude, a day number and how many separate lines that day's sky path breaks
// into. At 10° on 22 June, noon falls north of the zenith, so the path passes azimuth 0 once and
// splits in two. At 80° in December the Sun never rises, so no line is drawn.
void YearPartsTest::skyLinesPassThroughEverySampleAboveTheHorizon_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("lineCount");
    QTest::newRow("midsummer at 56.1") << 56.1 << 173 << 1;
    QTest::newRow("polar day at 80, round north") << 80.0 << 173 << 1;
    QTest::newRow("noon north of the zenith at 10") << 10.0 << 173 << 2;
    QTest::newRow("polar night at 80") << 80.0 << 356 << 0;
}

void YearPartsTest::skyLinesPassThroughEverySampleAboveTheHorizon()
{
    QFETCH(double, latitude);
    QFETCH(int, day);
    QFETCH(int, lineCount);
    // The tilt is held at 23.5°. PrepareDay and then SampleDay give the same samples the main
    // window plots for this latitude and day.
    const solar::TDayInputs inputs{Radians(23.5), Radians(latitude), day};
    const std::vector<solar::TPathSample> samples = solar::SampleDay(solar::PrepareDay(inputs)).Samples;
    const TLines lines = orvelis::SkyLines(samples);
    QCOMPARE(static_cast<int>(lines.size()), lineCount);
    // The lines are flattened into one list, so that the checks below can find a point whatever
    // line it lies on.
    QList<QPointF> drawn;
    for (const QList<QPointF>& line : lines) {
        drawn << line;
    }
    qsizetype above = 0;
    for (const solar::TPathSample& sample : samples) {
        // Every sample above the horizon must appear exactly, as the point SkyPoint makes from it.
        if (orvelis::AboveHorizon(sample)) {
            QVERIFY(drawn.contains(orvelis::SkyPoint(*sample.Azimuth, *sample.Altitude)));
            ++above;
        }
    }
    // Besides the samples, only the cuts on the horizon and at north.
    for (const QPointF& point : drawn) {
        // Since y is 90 − altitude, every drawn point lies between the zenith (0) and the horizon
        // (90).
        QVERIFY(point.y() >= 0 && point.y() <= 90);
    }
    // Interpolated points are those on the horizon (y 90) or on the north seam (x 0 or 360). The
    // total must equal the samples above the horizon plus these cuts, so no other points are
    // drawn.
    const auto cuts = std::count_if(drawn.begin(), drawn.end(),
                                    [](QPointF p) { return p.y() == 90 || p.x() == 0 || p.x() == 360; });
    QCOMPARE(drawn.size(), above + cuts);
}

// HourDots returns, for each whole hour above the horizon, the index of its sample and the hour.
// Rounding T × 10 to Hour × 10 requires that sample's time to lie within 0.05 h of the whole hour.
void YearPartsTest::hourDotsAreTheWholeHoursAboveTheHorizon()
{
    const solar::TDayInputs midsummer{Radians(23.5), Radians(56.1), 173};
    const std::vector<solar::TPathSample> samples = solar::SampleDay(solar::PrepareDay(midsummer)).Samples;
    QList<int> hours;
    for (const orvelis::THourDot& dot : orvelis::HourDots(samples)) {
        QCOMPARE(std::lround(samples[dot.Sample].T * 10), dot.Hour * 10L);
        hours << dot.Hour;
    }
    // Sunrise 3:18, sunset 20:41.
    QCOMPARE(hours.front(), 4);
    QCOMPARE(hours.back(), 20);
    QCOMPARE(hours.size(), 17);
    // A polar day has all 24, the sample just before 24 h being the next day's 0 h.
    const solar::TDayInputs polarDay{Radians(23.5), Radians(80), 173};
    // Of the day's samples, only one dot falls on each whole hour, so a day with the Sun always up
    // has exactly 24 dots.
    QCOMPARE(orvelis::HourDots(solar::SampleDay(solar::PrepareDay(polarDay)).Samples).size(),
             std::size_t(24));
}

// Each row gives a tilt, a latitude and the expected kinds of the year's stretches, in calendar
// order. With no tilt, every day rises and sets, even at 80°. At 80° with tilt 23.5 the year
// starts and ends in the polar night, so the one winter night shows as two stretches.
void YearPartsTest::stretchesCoverTheYearInTheOrderOfItsSeasons_data()
{
    using solar::TDayKind;
    QTest::addColumn<double>("tilt");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<QList<TDayKind>>("kinds");
    QTest::newRow("56.1: every day rises and sets") << 23.5 << 56.1 << QList{TDayKind::RisesAndSets};
    QTest::newRow("tilt 0 at 80") << 0.0 << 80.0 << QList{TDayKind::RisesAndSets};
    QTest::newRow("80: polar night, day, night again")
        << 23.5 << 80.0
        << QList{TDayKind::PolarNight, TDayKind::RisesAndSets, TDayKind::PolarDay, TDayKind::RisesAndSets,
                 TDayKind::PolarNight};
}

void YearPartsTest::stretchesCoverTheYearInTheOrderOfItsSeasons()
{
    QFETCH(double, tilt);
    QFETCH(double, latitude);
    QFETCH(QList<solar::TDayKind>, kinds);
    // YearEvents gives one TYearDay per day of the year, in order. Stretch indices refer to
    // positions in this vector.
    const std::vector<solar::TYearDay> year = solar::YearEvents(Radians(tilt), Radians(latitude));
    const std::vector<orvelis::TDayStretch> stretches = orvelis::DayStretches(year);
    QList<solar::TDayKind> found;
    // next is the index the next stretch must start at. The stretches are therefore non-empty
    // inclusive ranges First..Last that follow each other without gaps or overlaps.
    std::size_t next = 0;
    for (const orvelis::TDayStretch& stretch : stretches) {
        found << stretch.Kind;
        QCOMPARE(stretch.First, next);
        QVERIFY(stretch.Last >= stretch.First);
        // Every day inside a stretch has that stretch's kind. This check, with the ordering above,
        // also shows that two stretches of one kind stand apart only where another kind lies
        // between them.
        for (std::size_t i = stretch.First; i <= stretch.Last; ++i) {
            QVERIFY(year[i].Events.Kind == stretch.Kind);
        }
        next = stretch.Last + 1;
    }
    // The last stretch ends on the year's last day, so the stretches cover every day exactly once.
    QCOMPARE(next, year.size());
    QCOMPARE(found, kinds);
}

// Each row gives the owner's frame, the available screen area and the expected place of the 820 ×
// 660 year window. The owner (210, 105, 708 × 579) ends at x 918, and 918 + 820 = 1738 fits in
// 1920, so the window opens right beside it at the owner's top.
void YearPartsTest::theWindowOpensBesideItsOwnerWithinTheScreen_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");
    const QSize year(820, 660);
    const QRect main(210, 105, 708, 579);
    QTest::newRow("right of it on a wide screen")
        << main << QRect(0, 0, 1920, 1080) << QRect({918, 105}, year);
    // On a screen 1280 wide, 1738 would pass the edge, so the window is moved left to 1280 − 820 =
    // 460 and keeps y 105.
    QTest::newRow("as far right as the screen lets it")
        << main << QRect(0, 0, 1280, 1024) << QRect({460, 105}, year);
    // An owner at x 1100 leaves no room on its right (1808 + 820 > 1920). The window goes on its
    // left instead, at 1100 − 820 = 280.
    QTest::newRow("left of an owner on the right")
        << QRect(1100, 50, 708, 579) << QRect(0, 0, 1920, 1080) << QRect({280, 50}, year);
    // A screen smaller than the window itself gives the window exactly the available area.
    QTest::newRow("cut to a small screen") << main << QRect(0, 30, 800, 570) << QRect(0, 30, 800, 570);
}

void YearPartsTest::theWindowOpensBesideItsOwnerWithinTheScreen()
{
    QFETCH(QRect, owner);
    QFETCH(QRect, available);
    QFETCH(QRect, placed);
    // The window's own size comes in as a rectangle at the origin. Only its size matters for the
    // result.
    QCOMPARE(orvelis::BesideWithin(QRect({0, 0}, QSize(820, 660)), owner, available), placed);
}

// Each row gives a latitude, a day number and the expected second line of that day's readout,
// which names the two horizon crossings in the order they come.
void YearPartsTest::yearTableGivesEveryCrossingInItsOrder_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<int>("dayNumber");
    QTest::addColumn<QString>("readout");
    QTest::newRow("sets before it rises at the polar circle")
        << 66.5 << *solar::DayNumber(22, June) << QStringLiteral("заход 23:59, восход 24:00");
    QTest::newRow("sets at six, rises at six at the pole")
        << 90.0 << *solar::DayNumber(23, March) << QStringLiteral("заход 6:00, восход 18:00");
    QTest::newRow("rises, then sets at the defaults")
        << 56.1 << *solar::DayNumber(22, June) << QStringLiteral("восход 3:18, заход 20:41");
}

// The year's data and readout keep both crossings of a day, in the order they come, as the key-numbers line
// does, whichever comes first.
void YearPartsTest::yearTableGivesEveryCrossingInItsOrder()
{
    QFETCH(double, latitude);
    QFETCH(int, dayNumber);
    QFETCH(QString, readout);
    // The C locale fixes a point as the decimal separator and keeps system settings out of the
    // texts checked, such as the "23.5" at the end.
    const orvelis::TRegionalFormat format{QLocale::c()};
    const solar::TDayInputs place{Radians(23.5), Radians(latitude), dayNumber};
    // Day numbers start at 1, so day N is at index N − 1 of the year.
    const std::vector<solar::TYearDay> year = solar::YearEvents(place.Tilt, place.Latitude);
    const solar::TYearDay& day = year[static_cast<std::size_t>(dayNumber - 1)];
    // value(1) is the readout's second line, the crossings. If the readout had fewer lines it
    // would give an empty string, and the comparison would fail.
    QCOMPARE(orvelis::YearDayText(day, format).value(1), readout);

    const orvelis::TTable table = orvelis::YearTable(year, place, format, nullptr);
    const std::size_t row = static_cast<std::size_t>(dayNumber - 1);
    // Columns 2 and 3 hold the rising and setting hours. Their headers are checked first, so that
    // the values read below are known to be the right ones.
    QCOMPARE(table.Columns[2].Header, QStringLiteral("Восход, ч"));
    QCOMPARE(table.Columns[3].Header, QStringLiteral("Заход, ч"));
    const std::optional<double> rising = table.Columns[2].Values[row];
    const std::optional<double> setting = table.Columns[3].Values[row];
    QVERIFY(rising && setting);
    // The rising hour is below the setting hour exactly when the readout names the rising first.
    // At 56.1° on 22 June, 3:18 comes before 20:41; at the pole on 23 March, the rising at 18 h is
    // after the setting at 6 h, and the readout starts with the setting.
    QCOMPARE(*rising < *setting, readout.startsWith(QStringLiteral("восход")));
    // The first input's text is the tilt, written by the C locale format as "23.5".
    QCOMPARE(table.Inputs.front().Text, QStringLiteral("23.5"));
}

QTEST_MAIN(YearPartsTest)
#include "year_parts_test.moc"
