// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace orvelis {
namespace {

struct TSpan
{
    int Start;
    int Length;
};

// Cuts the frame's span to the area's length, then slides its start so the whole span lies inside:
// frame {1900, 400} in area {0, 1920} keeps length 400 and starts at clamp(1900, 0, 1520) = 1520.
TSpan FitSpan(TSpan frame, TSpan area)
{
    const int length = std::min(frame.Length, area.Length);
    return {std::clamp(frame.Start, area.Start, area.Start + area.Length - length), length};
}

} // namespace

QRect FitWithin(const QRect& frame, const QRect& available)
{
    const TSpan across = FitSpan({frame.x(), frame.width()}, {available.x(), available.width()});
    const TSpan down = FitSpan({frame.y(), frame.height()}, {available.y(), available.height()});
    return {across.Start, down.Start, across.Length, down.Length};
}

void KeepOnScreen(QWidget& window)
{
    // The screen under the window's top-left corner is used; where no screen lies there, the
    // window's own screen.
    const QScreen* screen = QGuiApplication::screenAt(window.pos());
    if (screen == nullptr) {
        screen = window.screen();
    }
    const QRect frame = window.frameGeometry();
    const QRect fitted = FitWithin(frame, screen->availableGeometry());
    // A frame that already fits leaves the window untouched, neither resized nor moved.
    if (fitted == frame) {
        return;
    }
    // The frame's decorations keep their size; the client area gives up what the frame must.
    window.resize(window.size() - (frame.size() - fitted.size()));
    // The move goes after the resize and uses the fitted frame's corner.
    window.move(fitted.topLeft());
}

} // namespace orvelis
