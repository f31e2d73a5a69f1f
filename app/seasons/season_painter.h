// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/seasons/season_labels.h"
#include "app/seasons/season_picture.h"

#include <QRectF>

class QPainter;

namespace orvelis {

// Draws the view "Орбита и освещение" into `area` (device-independent pixels) with the painter's font as the
// smallest text: the caption on top, the orbit from above and the globe from the side below it, the numbers
// under them. Drawn for a projector: thick lines, colours that colour-blind eyes tell apart, each also told
// by its line's pattern, and a lit half far lighter than the dark one, in grey too.
void PaintSeasons(QPainter& painter, const QRectF& area, const TSeasonPicture& picture,
                  const TSeasonLabels& labels);

} // namespace orvelis
