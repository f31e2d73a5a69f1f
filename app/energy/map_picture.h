// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/energy/colour_scale.h"
#include "solar/calendar.h"
#include "solar/insolation.h"

#include <QImage>
#include <QSize>

namespace orvelis {

// What the map colours: the daily insolation of a tilt, or its difference from another tilt's.
struct TMapField
{
    const solar::TInsolationMap& Map;
    const solar::TInsolationMap* Other = nullptr; // the tilt compared with, if any

    // The scale that spans it: 0 to the highest value, or the largest difference either way.
    TColourScale Scale() const;
};

// The map in `size` pixels: January to December from left to right, latitude 90 at the top to -90 at the
// bottom; coloured by the field's scale, polar night grey and hatched, with a contour line at every multiple
// of `contourStep` W/m².
QImage MapPicture(const TMapField& field, QSize size, double contourStep);

} // namespace orvelis
