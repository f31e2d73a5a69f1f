// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/day/plotted_day.h"
#include "app/seasons/season_labels.h"
#include "app/seasons/season_picture.h"

#include <QString>

#include <optional>

namespace orvelis {

class TRegionalFormat;

// What the view "Орбита и освещение" says of a day, in Russian and in the regional format.
struct TSeasonTexts
{
    TSeasonLabels Labels; // written beside the drawing
    QString Name;         // the view's name for assistive technology: the date and what changes with it most
    QString Description;  // the view's description for assistive technology, in words
    QString Numbers; // the caption and the numbers, a line each, as "Копировать числа" gives them
};

// The texts of a plotted day drawn as `picture`, its observer at the readout's time (hours) or, while no
// readout is shown, at noon.
TSeasonTexts SeasonTexts(const TPlottedDay& day, const TSeasonPicture& picture,
                         std::optional<double> readoutTime, const TRegionalFormat& format);

} // namespace orvelis
