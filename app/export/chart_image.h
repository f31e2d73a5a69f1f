// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/export/captioned_picture.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QPainter;
class QWidget;

namespace orvelis {

// Vector files and pages are laid out in units of a screen pixel at 96 dpi, so that a widget drawn there
// keeps its proportions, fonts included.
inline constexpr int ScreenDpi = 96;

// A widget as shown, screen-only children left out, under its caption and over its legend
// (TCaptionedPicture), as the files of "Сохранить изображение…" and the copied image hold it.

// The picture in the screen's device pixels, the widget in it exactly as ExportedImage draws it.
QImage CaptionedImage(QWidget& widget, const TPictureCaption& caption);

// PNG of CaptionedImage, with a resolution that gives the picture the widget's size on the screen (96 dpi
// times the device pixel ratio).
QByteArray WidgetPng(QWidget& widget, const TPictureCaption& caption);

// SVG, vector: one user unit a pixel of the picture, at 96 dpi; title as given.
QByteArray WidgetSvg(QWidget& widget, const TPictureCaption& caption, const QString& title);

// PDF, vector: one page of the picture's size at 96 dpi, no margins; title as given.
QByteArray WidgetPdf(QWidget& widget, const TPictureCaption& caption, const QString& title);

// Draws the widget with the painter's transformation, its top left corner at the painter's origin.
void DrawWidget(QWidget& widget, QPainter& painter);

} // namespace orvelis
