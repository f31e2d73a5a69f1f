// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Runs the event loop until every window has drawn what the events so far changed and handed it to the
// screen, as happens between two moves of a hand. Returns false if the drawing does not settle within the
// test's usual timeout.
[[nodiscard]] bool WaitForPaints();
