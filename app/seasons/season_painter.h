// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/seasons/season_labels.h"
#include "app/seasons/season_picture.h"

#include <QFont>
#include <QRectF>
#include <QStringList>

class QPainter;

namespace orvelis {

// Draws the view "Орбита и освещение" into `area` (device-independent pixels) with the painter's font as the
// smallest text: the caption on top, the orbit from above and the globe from the side below it, the numbers
// under them. Drawn for a projector: thick lines, colours that colour-blind eyes tell apart, each also told
// by its line's pattern, and a lit half far lighter than the dark one, in grey too.
void PaintSeasons(QPainter& painter, const QRectF& area, const TSeasonPicture& picture,
                  const TSeasonLabels& labels);

// PaintSeasons in two layers, so that a view can keep the first while the date runs: where the parts go, what
// stays at one tilt, and what moves with the date and the time over it.
struct TSeasonLayout
{
    QRectF Area;
    QFont Font;     // the smallest text's
    QRectF Inner;   // within the margins: the caption at its top
    QRectF Numbers; // at the bottom, as high as the numbers' lines need
    QRectF Orbit;   // the orbit's panel, on the left
    QRectF Globe;   // the globe's panel, on the right

    bool operator==(const TSeasonLayout&) const = default;
};

// The layout of `area` for the painter's font and the numbers' lines.
TSeasonLayout SeasonLayout(QPainter& painter, const QRectF& area, const QStringList& numbers);

// The paper alone, up to the area's edges, where they cut a pixel.
void PaintSeasonsPaper(QPainter& painter, const TSeasonLayout& layout);

// The paper, the panels' titles, the orbit with the Sun and the four marks, the globe's two halves and the
// Sun's light: all that the date does not move.
void PaintSeasonsStill(QPainter& painter, const TSeasonLayout& layout, const TOrbitPicture& orbit,
                       const TSeasonLabels& labels);

// The caption, the numbers, the planet on its orbit and all that the day draws on the globe, over the still
// layer.
void PaintSeasonsMoving(QPainter& painter, const TSeasonLayout& layout, const TSeasonPicture& picture,
                        const TSeasonLabels& labels);

} // namespace orvelis
