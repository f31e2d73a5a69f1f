// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

// Whether a pixel within `radius` pixels of `centre`, both ways, has the colour given: a drawn line's pixel
// can sit a pixel or two from where its value maps.
bool HasColourNear(const QImage& image, QPoint centre, const QColor& colour, int radius = 1);

// What the screen holds of a widget: its window's pixels as the paints left them, not a fresh rendering.
QImage OnScreen(QWidget& widget);
