// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/monkey/command_rules.h"
#include "tests/app/monkey/window_monkey.h"

#include "app/shell/application.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr qsizetype LoggedEvents = 30;
// Both seeds together take a few seconds; longer runs of other seeds have found nothing these miss.
constexpr int EventsPerSeed = 3000;

// Replays a failing run, or tries a new seed: ORVELIS_MONKEY_SEED=seed ORVELIS_MONKEY_EVENTS=count.
constexpr const char* SeedVariable = "ORVELIS_MONKEY_SEED";
constexpr const char* EventsVariable = "ORVELIS_MONKEY_EVENTS";

// Qt Test cuts a failure's text short, so the events that led to it go to the log first.
QString FailureReport(quint32 seed, int event, const QString& broken, const QStringList& log)
{
    qInfo().noquote() << QStringLiteral("the last events:\n  ") + log.join(QStringLiteral("\n  "));
    return QStringLiteral("seed %1, event %2: %3\nreplay: %4=%1 %5=%2")
        .arg(seed)
        .arg(event)
        .arg(broken, QLatin1String(SeedVariable), QLatin1String(EventsVariable));
}

} // namespace

// Random but reproducible use of the real window, judged after every event.
class MonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void randomUseKeepsTheWindowConsistent_data();
    void randomUseKeepsTheWindowConsistent();
};

void MonkeyTest::randomUseKeepsTheWindowConsistent_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("events");
    if (qEnvironmentVariableIsSet(SeedVariable)) {
        const int events = qEnvironmentVariableIsSet(EventsVariable)
                               ? qEnvironmentVariableIntValue(EventsVariable)
                               : EventsPerSeed;
        QTest::newRow("seed from the environment") << qEnvironmentVariable(SeedVariable).toUInt() << events;
        return;
    }
    QTest::newRow("seed 1") << 1u << EventsPerSeed;
    QTest::newRow("seed 20250611") << 20250611u << EventsPerSeed;
}

void MonkeyTest::randomUseKeepsTheWindowConsistent()
{
    QFETCH(quint32, seed);
    QFETCH(int, events);
    TWindowFixture window;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    monkey::TWindowMonkey monkey(window, seed, folder.path());
    QStringList log;
    for (int i = 1; i <= events; ++i) {
        const monkey::TWindowState before = monkey::Observe(window);
        window.Shown.clear();
        window.Errors.clear();
        const monkey::TEvent event = monkey.Next();
        log << QStringLiteral("%1 %2").arg(i).arg(event.Description);
        if (log.size() > LoggedEvents) {
            log.removeFirst();
        }
        const QString broken = monkey::BrokenRule(event, before, window);
        if (!broken.isEmpty()) {
            QFAIL(qPrintable(FailureReport(seed, i, broken, log)));
        }
        // The repaint a user's message loop would run before the next event.
        QCoreApplication::processEvents();
    }
}

int main(int argc, char** argv)
{
    orvelis::TApplication application(argc, argv);
    MonkeyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "monkey_test.moc"
