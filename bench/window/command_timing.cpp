// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/window/command_timing.h"

#include "app/shell/message_operations.h"
#include "app/window/form1.h"
#include "app/window/start_up.h"

#include <QCoreApplication>

#include <cstdio>
#include <ctime>

#include <sys/resource.h>

namespace bench {

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double ThreadCpuMilliseconds()
{
    timespec now{};
    // Counts only the calling thread's CPU time, so other threads' work stays out; for example, 2
    // s and 500000000 ns give 2500.0 ms.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

long ThreadMinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

void MeasureRuns(const char* name, int runs, TPaintWatch& watch, const std::function<void(int run)>& action)
{
    for (int run = 0; run < runs; ++run) {
        // The CPU reading brackets the action and every event pass up to the repaint, matching the
        // wall time MillisecondsToPaint returns.
        const double cpu = ThreadCpuMilliseconds();
        std::printf("%s %.3f\n", name,
                    MillisecondsToPaint(
                        watch, [&] { action(run); }, name));
        std::printf("%s-cpu %.3f\n", name, ThreadCpuMilliseconds() - cpu);
        // The loop goes idle between two inputs, as it does between a user's.
        QCoreApplication::processEvents();
    }
}

void CollectMessages(QStringList& messages)
{
    auto& operations = orvelis::MessageOperations();
    // Both hooks append to the same list, which is captured by reference; that is why it must
    // outlive the window.
    operations.Show = [&messages](const QString& text) { messages << text; };
    operations.ReportError = operations.Show;
}

void CheckNoMessage(const QStringList& messages)
{
    // Only the first collected message is named in the error.
    if (!messages.isEmpty()) {
        throw std::runtime_error("a command showed a message: " + messages.first().toStdString());
    }
}

double MillisecondsToPaint(TPaintWatch& watch, const std::function<void()>& action, const char* what)
{
    constexpr auto PaintTimeout = std::chrono::seconds(5);
    watch.Reset();
    // The start is taken after Reset, so the reset's own cost is not in the time.
    const Clock::time_point start = Clock::now();
    action();
    // Each pass delivers pending events, paints included, and checks the five-second limit.
    while (!watch.AllPainted()) {
        if (Clock::now() - start > PaintTimeout) {
            throw std::runtime_error(std::string(what) + " were not repainted");
        }
        QCoreApplication::processEvents();
    }
    return MillisecondsSince(start);
}

int MeasureInTheShownWindow(int argc, char** argv, const char* program,
                            const std::function<void(TForm1& form, const QStringList& messages)>& measure)
{
    QStringList messages;
    CollectMessages(messages);
    int status = 0;
    orvelis::RunOrvelis(argc, argv, [&](TForm1& form) {
        // The measurement runs once the window is on screen, after its first paint.
        auto* shown = new TPaintWatch({&form}, &form);
        QObject::connect(
            shown, &TPaintWatch::allPainted, &form,
            [&] {
                try {
                    measure(form, messages);
                } catch (const std::exception& error) {
                    std::fprintf(stderr, "%s: %s\n", program, error.what());
                    // The status is captured by reference and is read only after RunOrvelis
                    // returns.
                    status = 1;
                }
                // Quit is requested whether measure succeeded or threw.
                QCoreApplication::quit();
            },
            Qt::QueuedConnection);
    });
    // Flushes the printed times before the status is returned.
    std::fflush(stdout);
    return status;
}

} // namespace bench
