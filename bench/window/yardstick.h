// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <functional>
#include <vector>

namespace bench {

// Runs a yardstick for Orvelis's start-up: an application object and a top-level widget of the main window's
// client size (692 x 540), which `fill` may give children; `fill` returns the widgets whose first paint ends
// the measurement, the window first. Reports as ReportFirstPaint does and returns the process's exit code.
int RunYardstick(int argc, char** argv, const std::function<std::vector<QWidget*>(QWidget& window)>& fill);

} // namespace bench
