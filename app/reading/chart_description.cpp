// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/reading/chart_description.h"

#include "app/day/day_texts.h"

namespace orvelis {
namespace {

QString QuantityText(TChartQuantity quantity)
{
    // Any quantity other than Altitude gets the azimuth wording.
    if (quantity == TChartQuantity::Altitude) {
        return QStringLiteral("Высота Солнца над горизонтом в градусах и линия горизонта "
                              "по солнечному времени, от 0 до 24 часов.");
    }
    return QStringLiteral("Азимут Солнца в градусах, от севера через восток, "
                          "по солнечному времени, от 0 до 24 часов.");
}

QString DayText(const TPlottedDay& day, const TRegionalFormat& format)
{
    // One multi-argument arg() fills %1 to %4 in a single pass, so a '%' inside the date or the
    // key numbers is not read as another placeholder.
    return QStringLiteral("Наклонение оси %1°, широта %2°, %3. %4. Клавиши Влево и Вправо читают значения "
                          "по отсчётам, Home и End — первый и последний, Escape скрывает показ.")
        .arg(InputNumber(day.Inputs.Tilt, format), InputNumber(day.Inputs.Latitude, format), day.Date,
             day.KeyNumbers);
}

} // namespace

QString ChartDescription(TChartQuantity quantity, const TPlottedDay& day, const TRegionalFormat& format)
{
    const QString shown = QuantityText(quantity) + QLatin1Char(' ');
    // A day without samples is taken to mean nothing has been plotted yet, so the text tells how
    // to make a plot instead of reading out inputs.
    if (day.Samples.empty()) {
        return shown + QStringLiteral("Графики ещё не построены: введите значения и нажмите «ГРАФИКИ !».");
    }
    return shown + DayText(day, format);
}

} // namespace orvelis
