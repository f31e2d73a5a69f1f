// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/day/plotted_day.h"

#include "app/day/date_text.h"
#include "app/day/day_texts.h"

namespace orvelis {

TPlottedDay MakePlottedDay(const solar::TDayInputs& inputs, std::vector<solar::TPathSample> samples,
                           const QString& month)
{
    // The events are worked out afresh from the inputs and the samples are moved in. KeyNumbers
    // stays empty for the window to fill.
    return {
        inputs, std::move(samples), solar::DayEvents(solar::PrepareDay(inputs)), DateText(inputs.DayNumber),
        month,  QString()};
}

QString InputsText(const TPlottedDay& day, const TRegionalFormat& format)
{
    return QStringLiteral("наклонение оси %1°, широта %2°, %3")
        .arg(InputNumber(day.Inputs.Tilt, format), InputNumber(day.Inputs.Latitude, format), day.Date);
}

} // namespace orvelis
