// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace orvelis {

class TRegionalFormat;

// W/m² to a tenth, in the regional format: "480,3 Вт/м²".
QString PowerText(double watts, const TRegionalFormat& format);
// A difference with its sign: "+39,8 Вт/м²", "−12,0 Вт/м²".
QString DifferenceText(double watts, const TRegionalFormat& format);
// A latitude as the readouts say it: "56° с. ш.", "23° ю. ш.", "0°".
QString LatitudeText(double degrees, const TRegionalFormat& format);
// A place's year told in one sentence: its highest and lowest daily insolation with their first dates, and
// its mean over the year.
QString YearSummaryText(const std::vector<double>& year, const TRegionalFormat& format);

// What the readouts say of one value, and of the compared tilt's value and the difference when there is one:
// "480,3 Вт/м²; при наклоне 40°: 520,1 Вт/м², разность +39,8 Вт/м²".
QString ValueWithComparison(double value, std::optional<double> other, std::optional<long double> otherTilt,
                            const TRegionalFormat& format);

} // namespace orvelis
