// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class TForm1;

namespace orvelis {

// Runs the program: the application object, the window and the event loop on the one thread, until the
// application is told to quit. whenShown, if given, runs once the window is shown, before the loop starts.
// Returns the process's exit code, which is 0.
int RunOrvelis(int& argc, char** argv, const std::function<void(TForm1&)>& whenShown = {});

} // namespace orvelis
