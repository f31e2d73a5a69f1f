// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shell/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace orvelis {
namespace {

// Fits a window's frame into a screen's available area one axis at a time: FitSpan clamps a start
// and length along one side, FitWithin applies it across and down, and BesideWithin first picks
// the owner's right or left side. PlaceBeside and KeepOnScreen read the frame from Qt, compute the
// target rectangle and pass both to MoveFrame, which shrinks the client area by what the frame
// loses and moves to the new top-left. KeepOnScreen moves nothing when the frame already fits.
struct TSpan
{
    int Start;
    int Length;
};

TSpan FitSpan(TSpan frame, TSpan area)
{
    const int length = std::min(frame.Length, area.Length);
    // With area start 0 and length 1000, a frame at 900 of length 300 becomes 700 of length 300;
    // one of length 1200 becomes 0 of length 1000.
    return {std::clamp(frame.Start, area.Start, area.Start + area.Length - length), length};
}

// Puts the window's frame, now at `frame`, at `placed`: the decorations keep their size, the client area
// gives up what the frame must.
void MoveFrame(QWidget& window, const QRect& frame, const QRect& placed)
{
    window.resize(window.size() - (frame.size() - placed.size()));
    window.move(placed.topLeft());
}

} // namespace

QRect FitWithin(const QRect& frame, const QRect& available)
{
    const TSpan across = FitSpan({frame.x(), frame.width()}, {available.x(), available.width()});
    const TSpan down = FitSpan({frame.y(), frame.height()}, {available.y(), available.height()});
    return {across.Start, down.Start, across.Length, down.Length};
}

QRect BesideWithin(const QRect& frame, const QRect& owner, const QRect& available)
{
    const int roomRight = available.right() - owner.right();
    const int roomLeft = owner.left() - available.left();
    const int left = roomRight >= frame.width() || roomRight >= roomLeft ? owner.right() + 1
                                                                         : owner.left() - frame.width();
    return FitWithin(QRect(QPoint(left, owner.top()), frame.size()), available);
}

void PlaceBeside(QWidget& window, const QWidget& owner)
{
    const QRect available = owner.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    MoveFrame(window, frame, BesideWithin(frame, owner.frameGeometry(), available));
}

void KeepOnScreen(QWidget& window)
{
    const QScreen* screen = QGuiApplication::screenAt(window.pos());
    if (screen == nullptr) {
        screen = window.screen();
    }
    const QRect frame = window.frameGeometry();
    const QRect fitted = FitWithin(frame, screen->availableGeometry());
    if (fitted != frame) {
        MoveFrame(window, frame, fitted);
    }
}

} // namespace orvelis
