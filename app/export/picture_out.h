// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;
class TChart;
class TSaveDialog;

namespace orvelis {

// The types "Сохранить изображение…" offers, in the order of the dialog's FilterIndex.
enum class TPictureFileType
{
    Png = 1,
    Svg,
    Pdf
};
extern const QString PictureFileTypes;

// Asks for a file name and type, opening first in StartFolder's pictures, and saves the chart as shown
// there: PNG in the screen's device pixels, SVG or PDF as vectors (WidgetPng, WidgetSvg, WidgetPdf). A cancel
// writes nothing; the file is replaced whole or not at all, and a failure leaves the command with
// EFileSaveError.
void SaveChartPicture(TSaveDialog& dialog, TChart& chart);

// The same for any widget drawn by its own painting, the vector files titled `title`.
void SavePicture(TSaveDialog& dialog, QWidget& widget, const QString& title);

} // namespace orvelis
