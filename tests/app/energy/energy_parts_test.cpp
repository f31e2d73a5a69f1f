// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The energy window's parts that need no window: its colour scales, the comparison tilt's check and the
// map's picture.
#include "app/energy/colour_scale.h"
#include "app/energy/compare_tilt.h"
#include "app/energy/map_picture.h"
#include "solar/conversions.h"
#include "solar/solar_state.h"

#include <QTest>

#include <cmath>

namespace {

int Distance(QRgb a, QRgb b)
{
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// A map of a made-up year: 0 south of the equator, rising by 1 W/m² a degree north of it, whatever the day.
solar::TInsolationMap RampMap()
{
    solar::TInsolationMap map;
    for (int latitude = solar::MapSouth; latitude <= solar::MapNorth; ++latitude) {
        map.Values.insert(map.Values.end(), solar::DaysInYear, std::max(0, latitude));
    }
    return map;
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
    const solar::TInsolationMap map = RampMap();
    const QImage picture = orvelis::MapPicture({map}, QSize(365, 180), 10);
    QCOMPARE(picture.size(), QSize(365, 180));
    // The southern half is polar night: its grey and its hatch only.
    for (int y = 95; y < 180; ++y) {
        for (int x = 0; x < 365; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            QVERIFY(pixel == orvelis::PolarNightColour || pixel == qRgb(90, 90, 90));
        }
    }
    // Northwards, a contour every 10 W/m², so every 10 degrees: the rows whose colour is not their value's.
    QList<int> contourRows;
    for (int y = 0; y < 89; ++y) {
        const double value = 89.5 - y; // the latitude at the middle of the row
        if (Distance(picture.pixel(180, y), orvelis::Viridis(value / 90)) > 3) {
            contourRows << y;
        }
    }
    QCOMPARE(contourRows, (QList<int>{9, 19, 29, 39, 49, 59, 69, 79}));
    // The top is the scale's highest colour, the south of the day side its lowest.
    QVERIFY(Distance(picture.pixel(180, 0), orvelis::Viridis(1)) <= 3);
    QVERIFY(Distance(picture.pixel(180, 88), orvelis::Viridis(1.5 / 90)) <= 3);
}

QTEST_MAIN(EnergyPartsTest)
#include "energy_parts_test.moc"
