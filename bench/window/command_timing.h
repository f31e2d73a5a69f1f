// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "bench/window/paint_watch.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>

class TForm1;

namespace bench {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start);
// The CPU time the calling thread has taken so far.
double ThreadCpuMilliseconds();
// The pages the calling thread has touched for the first time so far (minor page faults).
long ThreadMinorFaults();

// The named child of the window, or an error that ends the measurement.
template <class Widget> Widget& Find(QWidget& window, const char* name)
{
    auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr) {
        throw std::runtime_error(std::string("the window has no ") + name);
    }
    return *widget;
}

// A valid date shows no message and no command may fail: any message is collected, to fail the run.
// `messages` must outlive the program's window.
void CollectMessages(QStringList& messages);
void CheckNoMessage(const QStringList& messages);

// Runs `action`, then the event loop, as it runs after a user's input, until every widget of `watch` has had
// a paint event; returns the milliseconds from just before the action. Fails after five seconds, naming
// `what` was not repainted.
double MillisecondsToPaint(TPaintWatch& watch, const std::function<void()>& action, const char* what);

// Runs `action` `runs` times, each given its run's number and timed as MillisecondsToPaint times it, and
// prints each run's time to the repaint, "<name> T", and the CPU time the program's thread spent on it,
// "<name>-cpu T", which other work on a shared machine disturbs less. The loop goes idle between two runs.
void MeasureRuns(const char* name, int runs, TPaintWatch& watch, const std::function<void(int run)>& action);

// Runs Orvelis and, once its window has been painted on screen, `measure` with the messages collected so far
// (see CollectMessages), then quits. Returns the exit status: 1 when `measure` threw, its error printed after
// `program`'s name on standard error.
int MeasureInTheShownWindow(int argc, char** argv, const char* program,
                            const std::function<void(TForm1& form, const QStringList& messages)>& measure);

} // namespace bench
