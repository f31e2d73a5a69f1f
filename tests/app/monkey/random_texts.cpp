// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/monkey/random_texts.h"

#include <QStringList>

namespace monkey {
namespace {

// Every character a user might produce, grouped so that junk draws a group first: otherwise the long
// Cyrillic alphabet would crowd out the few signs and invisible characters.
const QStringList JunkGroups{
    QStringLiteral("0123456789"),
    QStringLiteral("+-.,eE$xX"),
    QStringLiteral("abcfzABCFZ"),
    QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВЕЁЖЗЮЯ"),
    QStringLiteral(" \t\u00A0\u200B\uFEFF\u2009"),
    QStringLiteral("!?'\"%;:/\\()[]{}<>|*#@&^~`_=№"),
};

// The month names RandomMonthText draws from, used whole, cut short or in upper case.
const QStringList Months{
    QStringLiteral("январь"),  QStringLiteral("февраль"), QStringLiteral("март"),
    QStringLiteral("апрель"),  QStringLiteral("май"),     QStringLiteral("июнь"),
    QStringLiteral("июль"),    QStringLiteral("август"),  QStringLiteral("сентябрь"),
    QStringLiteral("октябрь"), QStringLiteral("ноябрь"),  QStringLiteral("декабрь"),
};

// One character, which beyond the 16-bit range takes two UTF-16 units.
QString RandomCharacter(TRandom& random)
{
    // About 3 draws in 100 give this one character, which lies outside the 16-bit range and so
    // takes two UTF-16 units.
    if (Chance(random, 3)) {
        return QStringLiteral("\U0001F600");
    }
    // Choosing a group first makes each group equally likely, so a given digit comes up about once
    // in 60 draws outside the 3 percent case.
    const QString& group = JunkGroups[Uniform(random, 0, static_cast<int>(JunkGroups.size()) - 1)];
    return group[Uniform(random, 0, static_cast<int>(group.size()) - 1)];
}

QString Digits(TRandom& random, int count)
{
    QString digits;
    digits.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Each digit is drawn on its own, so leading zeros such as "007" occur.
        digits += QChar(u'0' + Uniform(random, 0, 9));
    }
    return digits;
}

// A number from low to high with up to three decimals, as "23.5".
QString Decimal(TRandom& random, int low, int high, QChar separator = u'.')
{
    QString text = QString::number(Uniform(random, low, high));
    // Zero to three decimals, each count equally likely, so a quarter of the results are whole
    // numbers.
    const int decimals = Uniform(random, 0, 3);
    if (decimals > 0) {
        text += separator + Digits(random, decimals);
    }
    return text;
}

QString WithExponent(TRandom& random)
{
    const QString mantissa = Decimal(random, 0, 9);
    const QChar letter = Pick(random, {u'e', u'E'});
    // The sign and exponent can both be empty, giving texts like "3.1e" as well as "7E+4933".
    const QString sign = Pick(random, {QString(), QStringLiteral("+"), QStringLiteral("-")});
    const QString exponent =
        Pick(random,
             {QString(), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("499"),
              QStringLiteral("500"), QStringLiteral("4931"), QStringLiteral("4933"), QStringLiteral("5000")});
    return mantissa + letter + sign + exponent;
}

// Digit runs long enough to pass the extended range's ends, in both directions.
QString LongDigitRun(TRandom& random)
{
    // Lengths of 20 to 6000 digits, each case equally likely.
    const int length = Uniform(random, 20, 6000);
    switch (Uniform(random, 0, 2)) {
    case 0:
        return Digits(random, length);
    case 1:
        // A tiny positive value: "0.", then length zeros, then "1".
        return QStringLiteral("0.") + QString(length, u'0') + QStringLiteral("1");
    default:
        // Leading zeros ahead of an ordinary number, as "000…12.5".
        return QString(length, u'0') + Decimal(random, 0, 40);
    }
}

// The text with a few characters of junk slipped in where a user's finger might slip.
QString Sprinkled(TRandom& random, QString text)
{
    for (int i = Uniform(random, 1, 3); i > 0; --i) {
        // at may equal the size, which appends the junk at the end.
        int at = Uniform(random, 0, static_cast<int>(text.size()));
        // Never between the two halves of one character: no keyboard types half a character.
        if (at < text.size() && text[at].isLowSurrogate()) {
            // Earlier insertions can add surrogate pairs, so this check also protects characters
            // inserted by this loop.
            ++at;
        }
        text.insert(at, RandomCharacter(random));
    }
    return text;
}

QString Padded(TRandom& random, const QString& text)
{
    // Zero to three spaces on each side, drawn separately.
    const QString before(Uniform(random, 0, 3), u' ');
    const QString after(Uniform(random, 0, 3), u' ');
    return before + text + after;
}

} // namespace

QString RandomDegreesText(TRandom& random, int highest)
{
    // Cases 9 to 23 all fall to the default, so 15 draws in 25 give a plain decimal from 0 to
    // highest.
    switch (Uniform(random, 0, 24)) {
    case 24:
        return QStringLiteral("0"); // with both fields at 0 every azimuth fails
    case 0:
        return Pick(random, {QString::number(highest), QStringLiteral("40.000000000000001"),
                             QStringLiteral("90.01"), QStringLiteral("-0"), QStringLiteral("."),
                             QStringLiteral("5."), QStringLiteral(".5"), QStringLiteral("-"), QString()});
    case 1:
        return QStringLiteral("-") + Decimal(random, 0, 100);
    case 2:
        // From highest up to 60 above it, decimals included.
        return Decimal(random, highest, highest + 60);
    case 3: {
        const QString sign = Pick(random, {QStringLiteral("+"), QString()});
        return Padded(random, sign + Decimal(random, 0, highest));
    }
    case 4:
        // Same digits, but with a comma where a point would go.
        return Decimal(random, 0, highest, u',');
    case 5:
        return WithExponent(random);
    case 6:
        return LongDigitRun(random);
    case 7:
        return Sprinkled(random, Decimal(random, 0, highest));
    case 8:
        return RandomJunk(random);
    default:
        return Decimal(random, 0, highest);
    }
}

QString RandomDayText(TRandom& random)
{
    // Cases 4 to 9 reach the default, so 6 draws in 10 give a two-digit day, 7 becoming "07".
    switch (Uniform(random, 0, 9)) {
    case 0:
        return Pick(random, {QStringLiteral("0"), QStringLiteral("-5"), QStringLiteral("29"),
                             QStringLiteral("31"), QStringLiteral("45"), QStringLiteral("$1F"),
                             QStringLiteral("x1c"), QStringLiteral("0X0000001D"), QStringLiteral("$FFFFFFFF"),
                             QStringLiteral("2147483647"), QStringLiteral("-2147483648"),
                             QStringLiteral("2147483648"), QStringLiteral("+7"), QString()});
    case 1:
        return Padded(random, QString::number(Uniform(random, 1, 31)));
    case 2:
        return Sprinkled(random, QString::number(Uniform(random, 1, 31)));
    case 3:
        // Half junk and half a run of 9 to 400 digits.
        return Chance(random, 50) ? RandomJunk(random) : Digits(random, Uniform(random, 9, 400));
    default:
        return QStringLiteral("%1").arg(Uniform(random, 1, 31), 2, 10, QChar(u'0'));
    }
}

QString RandomMonthText(TRandom& random)
{
    const QString month = Months[Uniform(random, 0, static_cast<int>(Months.size()) - 1)];
    switch (Uniform(random, 0, 3)) {
    case 0:
        // A prefix of 1 to all the name's characters, such as "сен" for "сентябрь".
        return month.left(Uniform(random, 1, static_cast<int>(month.size())));
    case 1:
        return month.toUpper();
    case 2:
        return RandomJunk(random);
    default:
        return month;
    }
}

QString RandomJunk(TRandom& random)
{
    QString junk;
    // One to twelve characters, each drawn by group as in RandomCharacter.
    for (int i = Uniform(random, 1, 12); i > 0; --i) {
        junk += RandomCharacter(random);
    }
    return junk;
}

} // namespace monkey
