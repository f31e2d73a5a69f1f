#pragma once

#include <QPoint>
#include <QWidget>

// A drag as a hand makes it on a widget: press at `from`, a move halfway, a move to `to`, release there. With
// a settle time (ms), the event loop runs that long after each step, so that paints come between the moves.
void DragOn(QWidget* widget, Qt::MouseButton button, QPoint from, QPoint to, int settleMs = 0);
