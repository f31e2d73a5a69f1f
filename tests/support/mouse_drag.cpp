// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/mouse_drag.h"

#include "tests/support/paint_wait.h"

#include <QTest>

#include <functional>

bool DragOn(QWidget* widget, Qt::MouseButton button, QPoint from, QPoint to, TPace pace)
{
    // Each step captures the arguments by reference, which stay alive for the whole loop.
    const std::function<void()> steps[]{
        [&] { QTest::mousePress(widget, button, {}, from); },
        [&] { QTest::mouseMove(widget, (from + to) / 2); },
        [&] { QTest::mouseMove(widget, to); },
        [&] { QTest::mouseRelease(widget, button, {}, to); },
    };
    for (const std::function<void()>& step : steps) {
        step();
        // An unsettled wait ends the drag at once, so the later steps are not sent, and a press
        // may stay unreleased.
        if (pace == TPace::Hand && !WaitForPaints())
            return false;
    }
    return true;
}

bool DragOn(QWidget* widget, const TDrag& drag, TPace pace)
{
    return DragOn(widget, drag.Button, drag.From, drag.To, pace);
}
