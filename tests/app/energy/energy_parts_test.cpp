// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The energy window's parts that need no window: its colour scales, the comparison tilt's check and the
// map's picture.
#include "app/day/compare_tilt.h"
#include "app/energy/colour_scale.h"
#include "app/energy/map_picture.h"
#include "solar/conversions.h"
#include "solar/insolation.h"
#include "solar/solar_state.h"

#include <QTest>

#include <cmath>

namespace {

int Distance(QRgb a, QRgb b)
{
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The pixel row of a latitude in a picture `height` pixels high, 90 degrees at the top.
int RowOf(double latitude, int height)
{
    return static_cast<int>((90 - latitude) / 180 * height);
}

} // namespace

class EnergyPartsTest : public QObject
{
    Q_OBJECT

private slots:
    void scalesEndAtThePublishedColoursAndRunInLightness();
    void compareTiltIsCheckedAsTheMainWindowsTilt_data();
    void compareTiltIsCheckedAsTheMainWindowsTilt();
    void pictureHatchesPolarNightAndDrawsContours();
};

void EnergyPartsTest::scalesEndAtThePublishedColoursAndRunInLightness()
{
    // Viridis's first and last entries, and the ColorBrewer ends and middle of the diverging scale.
    QVERIFY(Distance(orvelis::Viridis(0), qRgb(0x44, 0x01, 0x54)) <= 4);
    QVERIFY(Distance(orvelis::Viridis(0.5), qRgb(0x21, 0x91, 0x8c)) <= 4);
    QVERIFY(Distance(orvelis::Viridis(1), qRgb(0xfd, 0xe7, 0x25)) <= 4);
    QCOMPARE(orvelis::BlueOrange(-1), qRgb(0x05, 0x30, 0x61));
    QCOMPARE(orvelis::BlueOrange(0), qRgb(0xf7, 0xf7, 0xf7));
    QCOMPARE(orvelis::BlueOrange(1), qRgb(0x7f, 0x3b, 0x08));
    // Read in greyscale: viridis grows lighter all the way, the diverging scale darker away from 0 either
    // way.
    for (int step = 1; step <= 100; ++step) {
        const double t = step / 100.0;
        const double before = (step - 1) / 100.0;
        QVERIFY2(qGray(orvelis::Viridis(t)) >= qGray(orvelis::Viridis(before)),
                 qPrintable(QString::number(t)));
        QVERIFY(qGray(orvelis::BlueOrange(t)) <= qGray(orvelis::BlueOrange(before)));
        QVERIFY(qGray(orvelis::BlueOrange(-t)) <= qGray(orvelis::BlueOrange(-before)));
    }
    // Polar night's grey is no colour of the sequential scale.
    for (int step = 0; step <= 100; ++step) {
        QVERIFY(Distance(orvelis::Viridis(step / 100.0), orvelis::PolarNightColour) > 20);
    }
}

void EnergyPartsTest::compareTiltIsCheckedAsTheMainWindowsTilt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<double>("degrees"); // NaN: no tilt
    QTest::addColumn<QString>("problem");
    const double none = std::nan("");
    const QString format = QStringLiteral("Наклон для сравнения записан неверно: нужно число от 0 до 40, "
                                          "дробная часть — через «%1».");
    QTest::newRow("empty: no comparison") << QString() << "." << none << QString();
    QTest::newRow("the Earth's") << "23.5"
                                 << "." << 23.5 << QString();
    QTest::newRow("blanks around") << " 22.1 "
                                   << "." << 22.1 << QString();
    QTest::newRow("0 passes") << "0"
                              << "." << 0.0 << QString();
    QTest::newRow("40 passes") << "40"
                               << "." << 40.0 << QString();
    QTest::newRow("just above 40") << "40.000000000000001"
                                   << "." << none
                                   << QStringLiteral("Наклон для сравнения - не более 40 град");
    QTest::newRow("below 0") << "-1"
                             << "." << none
                             << QStringLiteral("Наклон для сравнения не может быть меньше 0 град");
    QTest::newRow("a word") << "сорок"
                            << "." << none << format.arg(QStringLiteral("."));
    QTest::newRow("a point where the comma is the separator")
        << "23.5"
        << "," << none << format.arg(QStringLiteral(","));
    QTest::newRow("a comma where it is") << "23,5"
                                         << "," << 23.5 << QString();
}

void EnergyPartsTest::compareTiltIsCheckedAsTheMainWindowsTilt()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(double, degrees);
    QFETCH(QString, problem);
    const orvelis::TCompareTilt tilt = orvelis::ReadCompareTilt(text, separator.at(0).unicode());
    QCOMPARE(tilt.Problem, problem);
    QCOMPARE(tilt.Radians.has_value(), !std::isnan(degrees));
    if (tilt.Radians) {
        // Scaled as the main window scales its tilt.
        const QByteArray utf8 = text.toUtf8();
        QCOMPARE(*tilt.Radians,
                 solar::StrToFloat(utf8.constData(), separator.at(0).unicode()) * solar::PiApprox / 180);
        QCOMPARE(static_cast<double>(*tilt.Radians * 180 / solar::PiApprox), degrees);
    }
}

void EnergyPartsTest::pictureHatchesPolarNightAndDrawsContours()
{
    // A pixel a day and a degree, so that the day of 22 June is column 172.
    const solar::TInsolationMap map = solar::InsolationMap(23.5L * solar::PiApprox / 180);
    constexpr int Height = 180;
    constexpr int June22 = 172;
    constexpr double Step = 100;
    const QImage picture = orvelis::MapPicture({map}, QSize(solar::DaysInYear, Height), Step);
    QCOMPARE(picture.size(), QSize(solar::DaysInYear, Height));
    // The South Pole's winter is polar night: its grey and its hatch only; the North Pole's summer is the
    // scale's top.
    for (int y = RowOf(-80, Height); y < Height; ++y) {
        const QRgb pixel = picture.pixel(June22, y);
        QVERIFY(pixel == orvelis::PolarNightColour || pixel == qRgb(90, 90, 90));
    }
    QVERIFY(Distance(picture.pixel(June22, 0), orvelis::Viridis(1)) <= 8);
    // Down the day's column a contour wherever the value crosses a multiple of the step: a pixel far from
    // both its neighbours, which are near each other.
    const auto differs = [&picture](int y) {
        const QRgb above = picture.pixel(June22, y - 1);
        const QRgb here = picture.pixel(June22, y);
        const QRgb below = picture.pixel(June22, y + 1);
        return Distance(here, above) > 30 && Distance(here, below) > 30 && Distance(above, below) < 30;
    };
    int drawn = 0;
    int crossed = 0;
    for (int y = 1; y < RowOf(-60, Height); ++y) {
        drawn += differs(y) ? 1 : 0;
    }
    for (int latitude = 89; latitude > -60; --latitude) {
        const double south = map.At(latitude, June22 + 1);
        const double north = map.At(latitude + 1, June22 + 1);
        crossed += std::floor(south / Step) != std::floor(north / Step) ? 1 : 0;
    }
    QVERIFY(crossed >= 3);
    QCOMPARE(drawn, crossed);
}

QTEST_MAIN(EnergyPartsTest)
#include "energy_parts_test.moc"
