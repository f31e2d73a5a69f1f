#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

// Whether a pixel within `radius` pixels of `centre`, both ways, has the colour given: a drawn line's pixel
// can sit a pixel or two from where its value maps.
bool HasColourNear(const QImage& image, QPoint centre, const QColor& colour, int radius = 1);
