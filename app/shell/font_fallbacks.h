// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace orvelis {

// The window asks for "MS Sans Serif" and its charts for "Arial". Where those are missing (as on Linux), Qt
// is told to use a metric-compatible family with Cyrillic glyphs, so the texts keep fitting their boxes.
void InstallFontFallbacks();

} // namespace orvelis
