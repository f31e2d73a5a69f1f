// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/window/first_paint.h"

#include "bench/window/paint_watch.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

namespace bench {
namespace {

// The same clock as the launcher's: the shell's $EPOCHREALTIME is wall-clock time.
std::int64_t NowUs()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

void PrintAndQuit(std::int64_t launchUs)
{
    const std::int64_t elapsedUs = NowUs() - launchUs;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first-paint-ms %.3f\nmax-rss-kb %ld\nminor-faults %ld\n",
                static_cast<double>(elapsedUs) / 1000.0, usage.ru_maxrss, usage.ru_minflt);
    std::fflush(stdout);
    QCoreApplication::quit();
}

} // namespace

std::optional<std::int64_t> LaunchTimeFromEnvironment()
{
    const char* text = std::getenv("ORVELIS_BENCH_EXEC_US");
    if (text == nullptr || *text == '\0') {
        std::fputs("ORVELIS_BENCH_EXEC_US is not set: start this program through tools/bench\n", stderr);
        return std::nullopt;
    }
    return std::strtoll(text, nullptr, 10);
}

void ReportFirstPaint(std::int64_t launchUs, const std::vector<QWidget*>& widgets)
{
    auto* watch = new TPaintWatch(widgets, widgets.front());
    // Queued: the time is taken after the paint pass, not at its start.
    QObject::connect(
        watch, &TPaintWatch::allPainted, watch, [launchUs] { PrintAndQuit(launchUs); }, Qt::QueuedConnection);
}

} // namespace bench
