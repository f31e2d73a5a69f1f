// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/prepared_day.h"

namespace orvelis {

// The numbers the view "Орбита и освещение" writes of a day, in degrees.
struct TSeasonFigures
{
    double Declination;  // the Sun's, north positive: the latitude where it stands at the zenith
    double LitShare;     // of the observer's parallel in the Sun's light, 0..1: the day length over 24 h
    double NoonHeight;   // the Sun's height at the observer's noon
    double Tropic;       // latitude of the tropics, north and south
    double PolarCircle;  // latitude of the polar circles, north and south
    double PolarDayFrom; // polar day poleward of this latitude on the Sun's side, polar night on the other
};

// The figures of a prepared day.
TSeasonFigures SeasonFigures(const solar::TPreparedDay& day);

} // namespace orvelis
