// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/window/window_fixture.h"

#include "app/shell/application.h"
#include "tests/support/months.h"
#include "tests/support/series_counts.h"

#include <QProcess>
#include <QTest>

#ifndef EXIT_DRIVER_PATH
#error "EXIT_DRIVER_PATH names the program the exit tests run"
#endif

// Checks the program's exit in two ways. In process, the exit button must empty both charts before
// the credit message appears, and that message must have three lines. Out of process, it runs the
// exit driver named by EXIT_DRIVER_PATH once for each way of leaving and reads its standard
// output. The driver prints its key=value lines only after it finds the credit box, so the output
// shows both whether the credit appeared and how its box looked.
class ExitTest : public QObject
{
    Q_OBJECT

private slots:
    void exitEmptiesTheChartsBeforeTheCredit();
    void programEndsWithCodeZero_data();
    void programEndsWithCodeZero();
};

void ExitTest::exitEmptiesTheChartsBeforeTheCredit()
{
    TWindowFixture window;
    window.Plot(QStringLiteral("22"), June);
    QCOMPARE(window.Counts(), FullRun);
    QList<int> countsUnderCredit;
    // Records the series counts at the moment the credit is shown, so the check below sees the
    // charts as they were under the credit and not after it.
    orvelis::MessageOperations().Show = [&](const QString& text) {
        window.Shown << text;
        countsUnderCredit = window.Counts();
    };
    window.Press("Button4");
    QCOMPARE(countsUnderCredit, Empty);
    QCOMPARE(window.Shown.size(), 1);
    const QStringList lines = window.Shown.front().split(QStringLiteral("\n\r"));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("Автор Orvelis"));
    QVERIFY(lines[1].contains(QLatin1Char('@')));
    QVERIFY(lines[2].startsWith(QStringLiteral("https://")));
    // The link line must end in exactly one space.
    QVERIFY(lines[2].endsWith(QLatin1Char(' ')) && !lines[2].endsWith(QStringLiteral("  ")));
}

void ExitTest::programEndsWithCodeZero_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("creditShown");
    QTest::newRow("exit button") << QStringLiteral("exit") << true;
    QTest::newRow("window frame") << QStringLiteral("close") << false;
}

void ExitTest::programEndsWithCodeZero()
{
    QFETCH(QString, way);
    QFETCH(bool, creditShown);
    QProcess program;
    program.start(QStringLiteral(EXIT_DRIVER_PATH), {way});
    // Waits up to 30 s, so a program that hangs fails the test instead of blocking it.
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QString output = QString::fromUtf8(program.readAllStandardOutput());
    QCOMPARE(output.contains(QStringLiteral("text=Автор Orvelis")), creditShown);
    if (creditShown) {
        QVERIFY2(output.contains(QStringLiteral("caption=exit_driver\n")), qPrintable(output));
        // Icon 0 is QMessageBox::NoIcon, and OK must be the default button.
        QVERIFY(output.contains(QStringLiteral("icon=0\n")));
        QVERIFY(output.contains(QStringLiteral("ok-default=1\n")));
        // The toolkit's own texts must come out in Russian.
        QVERIFY2(output.contains(QStringLiteral("cancel=Отмена\n")), qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("folder=Папка\n")), qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("drive=Диск\n")), qPrintable(output));
    }
}

int main(int argc, char** argv)
{
    orvelis::TApplication application(argc, argv);
    ExitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "exit_test.moc"
