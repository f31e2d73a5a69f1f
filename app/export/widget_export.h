#pragma once

#include <QSaveFile>
#include <QString>
#include <QWidget>

namespace orvelis {

// Draws the widget with its own painting, as on screen, into an image of its client size (rect(), one image
// pixel per widget pixel whatever the screen's density) and saves it as a 32-bit bitmap (EncodeBitmap32)
// under fileName exactly as given: no extension is added and a relative name resolves against the current
// folder. The bytes go to a temporary file beside the target, renamed over it at the end, so an existing
// file is replaced whole, without a question, or left as it was. Throws EFileCreateError when the file
// cannot be created or put in place, EStreamWriteError when a write stores fewer bytes than asked; either way
// nothing written remains.
void ExportWidgetBitmap(QWidget& widget, const QString& fileName);

// The same into a save file that names its target and is not open yet; it is opened, written and committed
// here. Lets a caller supply a device of its own, such as one that refuses bytes.
void ExportWidgetBitmap(QWidget& widget, QSaveFile& file);

} // namespace orvelis
