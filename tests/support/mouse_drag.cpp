// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/mouse_drag.h"

#include <QTest>

namespace {

void Settle(int settleMs)
{
    if (settleMs > 0)
        QTest::qWait(settleMs);
}

} // namespace

void DragOn(QWidget* widget, Qt::MouseButton button, QPoint from, QPoint to, int settleMs)
{
    QTest::mousePress(widget, button, {}, from);
    Settle(settleMs);
    QTest::mouseMove(widget, (from + to) / 2);
    Settle(settleMs);
    QTest::mouseMove(widget, to);
    Settle(settleMs);
    QTest::mouseRelease(widget, button, {}, to);
    Settle(settleMs);
}

void DragOn(QWidget* widget, const TDrag& drag, int settleMs)
{
    DragOn(widget, drag.Button, drag.From, drag.To, settleMs);
}
