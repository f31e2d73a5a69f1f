#include "app/export/widget_export.h"

#include "app/export/bitmap_encoder.h"
#include "app/export/file_errors.h"

#include <QImage>

namespace orvelis {
namespace {

// What grab() gives on a screen of density 1, at any density: the widget and its children painted over a
// transparent image of the widget's size, so the file has the size of the widget, not of its screen pixels.
QImage DrawAsOnScreen(QWidget& widget)
{
    QImage image(widget.rect().size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

void WriteAll(QSaveFile& file, const QByteArray& bytes)
{
    if (file.write(bytes) == bytes.size()) {
        return;
    }
    // A save file counts only its own failures; told nothing, it would commit the short copy over the target.
    // Committing a cancelled file removes the temporary one.
    file.cancelWriting();
    file.commit();
    throw EStreamWriteError();
}

} // namespace

void ExportWidgetBitmap(QWidget& widget, const QString& fileName)
{
    QSaveFile file(fileName);
    ExportWidgetBitmap(widget, file);
}

void ExportWidgetBitmap(QWidget& widget, QSaveFile& file)
{
    const QByteArray bytes = EncodeBitmap32(DrawAsOnScreen(widget));
    // Unbuffered, so a disk that runs out of room fails the write itself, not a flush hidden in commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw EFileCreateError(file.fileName());
    }
    WriteAll(file, bytes);
    if (!file.commit()) {
        throw EFileCreateError(file.fileName());
    }
}

} // namespace orvelis
