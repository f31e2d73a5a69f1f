// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

namespace bench {

// The wall-clock time, in microseconds since the epoch, that the launcher took just before it executed this
// program, read from ORVELIS_BENCH_EXEC_US. None, with a message on standard error, when it is not set.
std::optional<std::int64_t> LaunchTimeFromEnvironment();

// Once each of `widgets` has had its first paint event and that paint pass has ended, prints to standard
// output "first-paint-ms T" (milliseconds since launchUs), "max-rss-kb M" (the process's peak resident
// memory so far, in KiB) and "minor-faults F" (the pages it has touched for the first time so far), one a
// line, and quits the application. The first widget is the window.
void ReportFirstPaint(std::int64_t launchUs, const std::vector<QWidget*>& widgets);

} // namespace bench
