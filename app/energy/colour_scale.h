// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRgb>

namespace orvelis {

// How the map turns a value into a colour: over [Min, Max] from dark to light (viridis), or, for a
// difference, over [-Max, Max] from blue through white at 0 to orange. Both read in greyscale and with any of
// the three colour-vision deficiencies, and equal steps of value look like equal steps of colour.
struct TColourScale
{
    double Min = 0;
    double Max = 1;
    bool Diverging = false;

    QRgb Colour(double value) const;
};

// Viridis at t in [0, 1], from dark blue through green to yellow.
QRgb Viridis(double t);
// Blue at -1, white at 0, orange at 1.
QRgb BlueOrange(double t);

// Polar night, where the Sun never rises: a mid grey that neither scale uses, under a hatch of its own.
inline constexpr QRgb PolarNightColour = qRgb(150, 150, 150);

} // namespace orvelis
