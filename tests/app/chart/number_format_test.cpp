// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/axis_number_format.h"

#include <QTest>

// Checks FormatAxisNumber against expected texts in the C locale and in a German locale.
class NumberFormatTest : public QObject
{
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
};

void NumberFormatTest::formats_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");

    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("zero") << 0.0 << c << "0";
    // Values that round to zero at three decimals, such as -0.0004, must print "0" with no minus
    // sign.
    QTest::newRow("negative zero has no sign") << -0.0 << c << "0";
    QTest::newRow("binary noise next to zero") << 2.78e-17 << c << "0";
    QTest::newRow("small negative rounding to zero has no sign") << -0.0004 << c << "0";
    QTest::newRow("whole number has no decimal point") << 24.0 << c << "24";
    QTest::newRow("negative whole number") << -10.0 << c << "-10";
    QTest::newRow("trailing zeros dropped") << 0.5 << c << "0.5";
    QTest::newRow("three decimals kept") << 0.125 << c << "0.125";
    // Only three decimals are kept: 0.1357 rounds to 0.136.
    QTest::newRow("fourth decimal rounds") << 0.1357 << c << "0.136";
    QTest::newRow("rounding leaves a whole number") << 359.9996 << c << "360";
    QTest::newRow("thousands grouped") << 1000.0 << c << "1,000";
    // 999.9996 rounds to 1000 and only then gets a group separator, so grouping has to follow
    // rounding.
    QTest::newRow("rounding up into a new group") << 999.9996 << c << "1,000";
    QTest::newRow("millions grouped with decimals") << -1234567.891 << c << "-1,234,567.891";
    QTest::newRow("hundreds not grouped") << 999.0 << c << "999";
    // In German the "." groups thousands and the "," marks the decimals.
    QTest::newRow("locale separators") << 1234.5 << german << "1.234,5";
}

void NumberFormatTest::formats()
{
    QFETCH(double, value);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QCOMPARE(orvelis::chart::FormatAxisNumber(value, locale), text);
}

// Formatting needs no QApplication, so the test runs without one.
QTEST_APPLESS_MAIN(NumberFormatTest)
#include "number_format_test.moc"
