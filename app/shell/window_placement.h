// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QWidget;

namespace orvelis {

// Where a window's frame goes so that all of it lies on a screen's available area, both in device-independent
// pixels: where it is, when it fits; otherwise moved along each side just enough to fit, and, along a side in
// which it is larger than the area, cut to the area's width or height and put at its left or top edge.
QRect FitWithin(const QRect& frame, const QRect& available);

// Where a window's frame goes beside its owner's: its top level with the owner's, against the owner's right
// side, or its left where there is more room on that side of the available area; then moved, and cut where it
// must, to fit that area (FitWithin).
QRect BesideWithin(const QRect& frame, const QRect& owner, const QRect& available);

// Moves a top-level window, and shrinks it where it must, so that its frame fits the available area of the
// screen its top-left corner is on (FitWithin). The frame counts the window system's decorations as far as
// the platform knows them by then.
void KeepOnScreen(QWidget& window);

// Moves a top-level window beside its owner on the owner's screen (BesideWithin), before it is shown.
void PlaceBeside(QWidget& window, const QWidget& owner);

} // namespace orvelis
