// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/pixel_probe.h"

#include <QScreen>

// Looks through the square of side 2 * radius + 1, nine pixels for radius 1, and needs an exact
// colour match.
bool HasColourNear(const QImage& image, QPoint centre, const QColor& colour, int radius)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (image.pixelColor(centre + QPoint(dx, dy)) == colour)
                return true;
    return false;
}

QImage OnScreen(QWidget& widget)
{
    // grabWindow takes offsets within the whole window, so the widget's origin is mapped into
    // window coordinates.
    const QRect area(widget.mapTo(widget.window(), QPoint()), widget.size());
    return widget.screen()
        ->grabWindow(widget.window()->winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
