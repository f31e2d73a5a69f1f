// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace orvelis {

// The texts the view "Орбита и освещение" writes beside its drawing.
struct TSeasonLabels
{
    QString Caption; // the inputs: "Наклонение оси 23,5°, широта места 56,1°, 22 июня"
    std::array<QString, 4> MarkNames; // "равноденствие\n23 марта", in the order of the orbit's marks
    // The globe's circles, in the legend: the equator, the tropics, the polar circles and the observer's
    // parallel, each with its latitude.
    std::array<QString, 4> CircleNames;
    QStringList Numbers; // the day's numbers, a line each
};

} // namespace orvelis
