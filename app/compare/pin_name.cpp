// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/compare/pin_name.h"

#include "app/day/date_text.h"
#include "app/day/day_texts.h"

namespace orvelis {

QString PlotName(const TPlotInputs& inputs, const TRegionalFormat& format)
{
    // The date as entered: a day beyond its month's end is named so, not as the day it runs on to.
    return QStringLiteral("%1, %2, %3")
        .arg(InputDegrees(inputs.Day.Tilt, format), InputDegrees(inputs.Day.Latitude, format),
             DateText({inputs.DayOfMonth, inputs.MonthPosition}));
}

} // namespace orvelis
