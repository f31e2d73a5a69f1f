// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPoint>
#include <QWidget>

// One drag of a gesture sequence: the button and the widget pixels it goes from and to.
struct TDrag
{
    Qt::MouseButton Button;
    QPoint From;
    QPoint To;
};
using TGestures = QList<TDrag>;

// A drag as a hand makes it on a widget: press at `from`, a move halfway, a move to `to`, release there. With
// a settle time (ms), the event loop runs that long after each step, so that paints come between the moves.
void DragOn(QWidget* widget, Qt::MouseButton button, QPoint from, QPoint to, int settleMs = 0);
void DragOn(QWidget* widget, const TDrag& drag, int settleMs = 0);
