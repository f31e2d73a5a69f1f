// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for Orvelis's start-up: an empty top-level widget of the main window's client size, shown,
// and timed to the end of its first paint.
#include "bench/window/yardstick.h"

int main(int argc, char** argv)
{
    return bench::RunYardstick(argc, argv, [](QWidget& window) { return std::vector<QWidget*>{&window}; });
}
