// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

class QPainter;
class QWidget;

namespace orvelis {

// Vector files and pages are laid out in units of a screen pixel at 96 dpi, so that a widget drawn there
// keeps its proportions, fonts included.
inline constexpr int ScreenDpi = 96;

// A widget as shown, screen-only children left out, as the files of "Сохранить изображение…" hold it.

// PNG of ExportedImage: the screen's device pixels, with a resolution that gives the widget its size on the
// screen (96 dpi times the device pixel ratio).
QByteArray WidgetPng(QWidget& widget);

// SVG, vector: one user unit a pixel of the widget's own size, at 96 dpi; title as given.
QByteArray WidgetSvg(QWidget& widget, const QString& title);

// PDF, vector: one page of the widget's own size at 96 dpi, no margins; title as given.
QByteArray WidgetPdf(QWidget& widget, const QString& title);

// Draws the widget with the painter's transformation, its top left corner at the painter's origin.
void DrawWidget(QWidget& widget, QPainter& painter);

} // namespace orvelis
