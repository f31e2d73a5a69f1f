// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing's points of the view "Орбита и освещение", computed without a screen from the model's days.

#include "app/seasons/season_picture.h"
#include "solar/day_events.h"
#include "solar/solar_state.h"

#include <QTest>

#include <cmath>

namespace {

constexpr std::int32_t SpringEquinox = 82;     // 23 March
constexpr std::int32_t JuneSolstice = 173;     // 22 June
constexpr std::int32_t AutumnEquinox = 264;    // 21 September
constexpr std::int32_t DecemberSolstice = 356; // 22 December

// Degrees into radians as the window's checks turn them.
long double Radians(double degrees)
{
    return degrees * solar::PiApprox / 180;
}

orvelis::TSeasonPicture Picture(double tilt, double latitude, std::int32_t day, double time = 12)
{
    return orvelis::SeasonPicture({solar::PrepareDay({Radians(tilt), Radians(latitude), day}), time});
}

double Dot(const orvelis::TGlobePoint& a, const orvelis::TGlobePoint& b)
{
    return a.X * b.X + a.Y * b.Y + a.Depth * b.Depth;
}

// The latitude of a point of the globe, degrees, against the drawn north pole.
double LatitudeOf(const orvelis::TGlobePoint& point, const orvelis::TGlobePicture& globe)
{
    return std::asin(Dot(point, globe.NorthPole)) * 180 / M_PI;
}

} // namespace

class TSeasonPictureTest : public QObject
{
    Q_OBJECT

private slots:
    void northPoleIsLitAtTheJunePoint_data();
    void northPoleIsLitAtTheJunePoint();
    void terminatorPassesThroughThePolesAtTheEquinoxes_data();
    void terminatorPassesThroughThePolesAtTheEquinoxes();
    void circlesAreDrawnAtTheirLatitudes_data();
    void circlesAreDrawnAtTheirLatitudes();
    void observerDotIsLitWhenTheModelsSunIsUp_data();
    void observerDotIsLitWhenTheModelsSunIsUp();
    void orbitShowsTheModelsSeasonsAndTheFixedAxis();
};

void TSeasonPictureTest::northPoleIsLitAtTheJunePoint_data()
{
    QTest::addColumn<double>("tilt");
    QTest::newRow("Earth's tilt") << 23.5;
    QTest::newRow("tilt 40") << 40.0;
    QTest::newRow("tilt 5") << 5.0;
}

// At the June point the axis leans toward the Sun by the full tilt, in the picture's plane.
void TSeasonPictureTest::northPoleIsLitAtTheJunePoint()
{
    QFETCH(double, tilt);
    const orvelis::TGlobePicture globe = Picture(tilt, 56.1, JuneSolstice).Globe;
    QVERIFY(orvelis::Lit(globe.NorthPole));
    QVERIFY(!orvelis::Lit(globe.SouthPole));
    const double lean = std::atan2(-globe.NorthPole.X, globe.NorthPole.Y) * 180 / M_PI;
    QVERIFY2(std::fabs(lean - tilt) < 0.01, qPrintable(QString::number(lean)));
    QVERIFY(std::fabs(globe.NorthPole.Depth) < 0.01); // the day comes within hours of the point
}

void TSeasonPictureTest::terminatorPassesThroughThePolesAtTheEquinoxes_data()
{
    QTest::addColumn<double>("tilt");
    QTest::addColumn<std::int32_t>("day");
    QTest::newRow("spring, Earth's tilt") << 23.5 << SpringEquinox;
    QTest::newRow("spring, tilt 40") << 40.0 << SpringEquinox;
    QTest::newRow("autumn, Earth's tilt") << 23.5 << AutumnEquinox;
    QTest::newRow("autumn, tilt 40") << 40.0 << AutumnEquinox;
}

// The terminator is seen edge on as the line X = 0; at the equinoxes the axis is seen upright on it.
void TSeasonPictureTest::terminatorPassesThroughThePolesAtTheEquinoxes()
{
    QFETCH(double, tilt);
    QFETCH(std::int32_t, day);
    const orvelis::TGlobePicture globe = Picture(tilt, 56.1, day).Globe;
    QVERIFY2(std::fabs(globe.NorthPole.X) < 0.01, qPrintable(QString::number(globe.NorthPole.X)));
    QVERIFY2(std::fabs(globe.SouthPole.X) < 0.01, qPrintable(QString::number(globe.SouthPole.X)));
    QVERIFY(globe.NorthPole.Y > 0.7);
    // Seen upright: the tilt turns the pole toward or away from the viewer, not sideways.
    QVERIFY(std::fabs(std::fabs(std::asin(globe.NorthPole.Depth)) - Radians(tilt)) < 0.01);
}

void TSeasonPictureTest::circlesAreDrawnAtTheirLatitudes_data()
{
    QTest::addColumn<double>("tilt");
    QTest::addColumn<std::int32_t>("day");
    QTest::newRow("tilt 40, June") << 40.0 << JuneSolstice;
    QTest::newRow("tilt 40, spring") << 40.0 << SpringEquinox;
    QTest::newRow("Earth's tilt, December") << 23.5 << DecemberSolstice;
    QTest::newRow("tilt 0, a May day") << 0.0 << 130;
}

// Every point of each circle lies on the globe at the circle's latitude: the tropics at the tilt, the polar
// circles at 90 degrees less it (50 degrees at a tilt of 40), the observer's parallel at the latitude.
void TSeasonPictureTest::circlesAreDrawnAtTheirLatitudes()
{
    QFETCH(double, tilt);
    QFETCH(std::int32_t, day);
    const orvelis::TGlobePicture globe = Picture(tilt, 56.1, day).Globe;
    const struct
    {
        const char* Name;
        const orvelis::TParallel& Ring;
        double Latitude;
    } circles[] = {{"equator", globe.Equator, 0},
                   {"northern tropic", globe.NorthTropic, tilt},
                   {"southern tropic", globe.SouthTropic, -tilt},
                   {"northern polar circle", globe.NorthPolarCircle, 90 - tilt},
                   {"southern polar circle", globe.SouthPolarCircle, tilt - 90},
                   {"observer's parallel", globe.Observer, 56.1}};
    for (const auto& circle : circles) {
        QCOMPARE(static_cast<int>(circle.Ring.size()), orvelis::ParallelPoints);
        for (const orvelis::TGlobePoint& point : circle.Ring) {
            QVERIFY2(std::fabs(Dot(point, point) - 1) < 1e-9, circle.Name);
            QVERIFY2(std::fabs(LatitudeOf(point, globe) - circle.Latitude) < 0.01, circle.Name);
        }
    }
}

void TSeasonPictureTest::observerDotIsLitWhenTheModelsSunIsUp_data()
{
    QTest::addColumn<double>("tilt");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<std::int32_t>("day");
    QTest::newRow("56.1, June") << 23.5 << 56.1 << JuneSolstice;
    QTest::newRow("56.1, December") << 23.5 << 56.1 << DecemberSolstice;
    QTest::newRow("80, tilt 40, spring") << 40.0 << 80.0 << SpringEquinox;
    QTest::newRow("equator, a May day") << 23.5 << 0.0 << 130;
}

// The dot runs round its parallel with the model's own clock: lit exactly when the model's Sun is up, and
// on the subsolar point's side of the globe at noon.
void TSeasonPictureTest::observerDotIsLitWhenTheModelsSunIsUp()
{
    QFETCH(double, tilt);
    QFETCH(double, latitude);
    QFETCH(std::int32_t, day);
    const solar::TPreparedDay prepared = solar::PrepareDay({Radians(tilt), Radians(latitude), day});
    for (double t = 0.1; t < 24; t += 0.5) {
        const orvelis::TGlobePoint dot = orvelis::SeasonPicture({prepared, t}).Globe.ObserverDot;
        const double altitude = solar::ModelAltitude(prepared, t);
        if (std::fabs(altitude) > 0.01) {
            QVERIFY2(orvelis::Lit(dot) == (altitude > 0), qPrintable(QString::number(t)));
        }
        // The Sun's altitude is the angle of the dot's zenith above the plane of the terminator.
        QVERIFY(std::fabs(std::asin(-dot.X) * 180 / solar::PiApprox - altitude) < 1e-6);
    }
}

void TSeasonPictureTest::orbitShowsTheModelsSeasonsAndTheFixedAxis()
{
    const orvelis::TOrbitPicture spring = Picture(23.5, 56.1, SpringEquinox).Orbit;
    const std::int32_t days[] = {SpringEquinox, JuneSolstice, AutumnEquinox, DecemberSolstice};
    for (std::size_t k = 0; k < spring.Marks.size(); ++k) {
        QCOMPARE(spring.Marks[k].DayNumber, days[k]);
    }
    QCOMPARE(spring.Planet.X, 1.0);
    QCOMPARE(spring.Planet.Y, 0.0);
    // Counter-clockwise seen from the north: the June point a quarter turn on.
    const orvelis::TOrbitPicture june = Picture(23.5, 56.1, JuneSolstice).Orbit;
    QVERIFY(june.Planet.Y > 0.99);
    // The axis keeps its direction: toward the Sun at the June point, away from it at the December point.
    QVERIFY(june.Axis.X * june.Planet.X + june.Axis.Y * june.Planet.Y < -0.39);
    const orvelis::TOrbitPicture december = Picture(23.5, 56.1, DecemberSolstice).Orbit;
    QCOMPARE(december.Axis.X, june.Axis.X);
    QCOMPARE(december.Axis.Y, june.Axis.Y);
    QVERIFY(december.Axis.X * december.Planet.X + december.Axis.Y * december.Planet.Y > 0.39);
    QCOMPARE(Picture(0, 56.1, JuneSolstice).Orbit.Axis.Y, 0.0);
}

QTEST_APPLESS_MAIN(TSeasonPictureTest)
#include "season_picture_test.moc"
