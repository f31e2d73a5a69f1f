#include "app/export/widget_export.h"

#include "app/export/bitmap_encoder.h"
#include "app/export/file_errors.h"

namespace orvelis {
namespace {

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

// Tells the widget's screen-only children, for as long as it lives, that the widget is drawn for an image.
// Hiding them instead would repaint the widget on the screen in the middle of this drawing.
class TScreenOnlyLeftOut
{
public:
    explicit TScreenOnlyLeftOut(QWidget& widget)
    {
        for (QWidget* child : widget.findChildren<QWidget*>())
            if (child->property(ScreenOnlyProperty).toBool())
                m_children.append(child);
        SetDrawingForImage(true);
    }
    ~TScreenOnlyLeftOut() { SetDrawingForImage(false); }
    TScreenOnlyLeftOut(const TScreenOnlyLeftOut&) = delete;
    TScreenOnlyLeftOut& operator=(const TScreenOnlyLeftOut&) = delete;

private:
    void SetDrawingForImage(bool drawing)
    {
        for (QWidget* child : m_children)
            child->setProperty(DrawingForImageProperty, drawing);
    }

    QList<QWidget*> m_children;
};

} // namespace

QImage ExportedImage(QWidget& widget)
{
    // Rounded as the toolkit rounds a widget's own image on a scaled screen, so that the sizes agree.
    const qreal ratio = widget.devicePixelRatio();
    QImage image((QSizeF(widget.rect().size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    const TScreenOnlyLeftOut screenOnly(widget);
    widget.render(&image);
    return image.convertToFormat(QImage::Format_RGB32);
}

void ExportWidgetBitmap(QWidget& widget, const QString& fileName)
{
    QSaveFile file(fileName);
    ExportWidgetBitmap(widget, file);
}

void ExportWidgetBitmap(QWidget& widget, QSaveFile& file)
{
    const QByteArray bytes = EncodeBitmap32(ExportedImage(widget));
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
