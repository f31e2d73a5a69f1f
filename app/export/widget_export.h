// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSaveFile>
#include <QString>
#include <QWidget>

namespace orvelis {

// The widget drawn with its own painting, as on its screen: an opaque (RGB32) image of its client area
// (rect()) in the screen's device pixels, the client size times the device pixel ratio, rounded, with that
// ratio set on the image. 529 x 209 pixels for a 529 x 209 widget at 96 dpi, 794 x 314 at a ratio of 1.5.
// Screen-only children are left out. What the bitmap export writes, pixel for pixel.
QImage ExportedImage(QWidget& widget);

// Saves the widget's ExportedImage as a 32-bit bitmap (EncodeBitmap32) under fileName exactly as given: no
// extension is added and a relative name resolves against the current folder. The bytes go to a temporary
// file beside the target, renamed over it at the end, so an existing file is replaced whole, without a
// question, or left as it was. Throws EFileCreateError when the file cannot be created or put in place,
// EStreamWriteError when a write stores fewer bytes than asked; either way nothing written remains.
void ExportWidgetBitmap(QWidget& widget, const QString& fileName);

// The same into a save file that names its target and is not open yet; it is opened, written and committed
// here. Lets a caller supply a device of its own, such as one that refuses bytes.
void ExportWidgetBitmap(QWidget& widget, QSaveFile& file);

} // namespace orvelis
