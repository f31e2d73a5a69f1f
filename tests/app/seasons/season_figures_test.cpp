// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The figures the view "Орбита и освещение" writes, against the model's own curve of the Sun's height.

#include "app/seasons/season_figures.h"
#include "solar/calendar.h"
#include "solar/day_events.h"
#include "solar/solar_state.h"

#include <QTest>

#include <cmath>

namespace {

long double Radians(double degrees)
{
    return degrees * solar::PiApprox / 180;
}

} // namespace

class TSeasonFiguresTest : public QObject
{
    Q_OBJECT

private slots:
    void litShareAndNoonHeightFollowTheModelsCurve_data();
    void litShareAndNoonHeightFollowTheModelsCurve();
    void declinationReachesTheTiltAtTheSolsticesAndNoneAtTiltZero();
};

void TSeasonFiguresTest::litShareAndNoonHeightFollowTheModelsCurve_data()
{
    QTest::addColumn<double>("tilt");
    for (const double tilt : {0.0, 23.5, 40.0}) {
        QTest::addRow("tilt %g", tilt) << tilt;
    }
}

// On every day of the year at the latitudes a class asks about: the lit share of the parallel is the day
// length over 24 h, and the noon height the curve's highest point.
void TSeasonFiguresTest::litShareAndNoonHeightFollowTheModelsCurve()
{
    QFETCH(double, tilt);
    for (const double latitude : {0.0, 23.5, 56.1, 66.5, 80.0}) {
        for (std::int32_t day = 1; day <= solar::DaysInYear; ++day) {
            const solar::TPreparedDay prepared = solar::PrepareDay({Radians(tilt), Radians(latitude), day});
            const orvelis::TSeasonFigures figures = orvelis::SeasonFigures(prepared);
            const solar::TDayEvents events = solar::DayEvents(prepared);
            const QByteArray where = QStringLiteral("latitude %1, day %2").arg(latitude).arg(day).toUtf8();
            QVERIFY2(std::fabs(figures.LitShare - events.DayLength / 24) <= 0.001, where.constData());
            QVERIFY2(std::fabs(figures.NoonHeight - events.Highest.Altitude) <= 0.01, where.constData());
            QVERIFY2(std::fabs(figures.PolarDayFrom - (90 - std::fabs(figures.Declination))) < 1e-9,
                     where.constData());
        }
    }
}

void TSeasonFiguresTest::declinationReachesTheTiltAtTheSolsticesAndNoneAtTiltZero()
{
    const auto figures = [](double tilt, std::int32_t day) {
        return orvelis::SeasonFigures(solar::PrepareDay({Radians(tilt), Radians(56.1), day}));
    };
    QVERIFY(std::fabs(figures(23.5, 173).Declination - 23.5) < 0.01); // 22 June
    QVERIFY(std::fabs(figures(40, 356).Declination + 40) < 0.01);     // 22 December
    QCOMPARE(figures(40, 173).Tropic, 40.0);
    QCOMPARE(figures(40, 173).PolarCircle, 50.0);
    for (std::int32_t day = 1; day <= solar::DaysInYear; ++day) {
        QCOMPARE(figures(0, day).Declination, 0.0);
    }
    QCOMPARE(figures(23.5, 82).Declination, 0.0); // 23 March
}

QTEST_APPLESS_MAIN(TSeasonFiguresTest)
#include "season_figures_test.moc"
