// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/drag_gesture.h"

#include <cstdlib>

namespace orvelis::chart {
namespace {

constexpr int DragThreshold = 16; // pixels, in each direction

} // namespace

TLeftDrag ClassifyLeftDrag(QPoint from, QPoint to)
{
    const QPoint move = to - from;
    if (std::abs(move.x()) <= DragThreshold || std::abs(move.y()) <= DragThreshold) {
        return TLeftDrag::Click;
    }
    return move.x() > 0 && move.y() > 0 ? TLeftDrag::ZoomIn : TLeftDrag::FullView;
}

} // namespace orvelis::chart
