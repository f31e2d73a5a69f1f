// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace orvelis {

// Qt tells a window made from a plain QWidget as a client area, a "filler" to AT-SPI; the program's windows
// are told as windows, frames there, so that a screen reader announces the window the user comes to. Safe to
// call again.
void InstallWindowAccessibility();

} // namespace orvelis
