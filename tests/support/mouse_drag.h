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

// How fast a drag goes: its steps one after another, or at a hand's pace, which lets the windows draw what
// each step changed before the next (see WaitForPaints).
enum class TPace
{
    Instant,
    Hand
};

// A drag as a hand makes it on a widget: press at `from`, a move halfway, a move to `to`, release there.
// Returns false if, at a hand's pace, the drawing after a step did not settle.
bool DragOn(QWidget* widget, Qt::MouseButton button, QPoint from, QPoint to, TPace pace = TPace::Instant);
bool DragOn(QWidget* widget, const TDrag& drag, TPace pace = TPace::Instant);
