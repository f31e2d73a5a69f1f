// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs in a Russian locale, whose decimal separator is a comma.
#include "tests/app/window/window_fixture.h"

#include "app/shell/application.h"
#include "solar/messages.h"
#include "tests/support/core_text.h"
#include "tests/support/months.h"
#include "tests/support/series_counts.h"

#include <QTest>

class CommaSeparatorTest : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAreWrittenWithTheComma();
    void pointTextsAreRefused();
};

// Defaults in the edits come back with the locale's comma, and a plot made with them is accepted:
// nothing is shown and the series counts match FullRun.
void CommaSeparatorTest::defaultsAreWrittenWithTheComma()
{
    TWindowFixture window;
    QCOMPARE(window.Edit("Edit1")->text(), QStringLiteral("23,5"));
    QCOMPARE(window.Edit("Edit2")->text(), QStringLiteral("56,1"));
    window.Plot(QStringLiteral("22"), June);
    QCOMPARE(window.Shown, QStringList());
    QCOMPARE(window.Counts(), FullRun);
}

// A point-separated tilt is refused in this locale: the plot shows the tilt format message, logs
// the conversion error for the typed text and leaves the series counts Empty.
void CommaSeparatorTest::pointTextsAreRefused()
{
    TWindowFixture window;
    window.Type(window.Edit("Edit1"), QStringLiteral("23.5"));
    window.Plot(QStringLiteral("22"), June);
    QCOMPARE(window.Shown, QStringList({Text(solar::messages::TiltFormat)}));
    QCOMPARE(window.Errors, QStringList({QStringLiteral("'23.5' is not a valid floating point value.")}));
    QCOMPARE(window.Counts(), Empty);
}

int main(int argc, char** argv)
{
    // Created before qExec, so it exists when each slot builds its window fixture.
    orvelis::TApplication application(argc, argv);
    CommaSeparatorTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "comma_separator_test.moc"
