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

// Hides the widget's visible screen-only children for as long as it lives.
class TScreenOnlyHidden
{
public:
    explicit TScreenOnlyHidden(QWidget& widget)
    {
        for (QWidget* child : widget.findChildren<QWidget*>())
            if (child->isVisible() && child->property(ScreenOnlyProperty).toBool())
                m_hidden.append(child);
        for (QWidget* child : m_hidden)
            child->hide();
    }
    ~TScreenOnlyHidden()
    {
        for (QWidget* child : m_hidden)
            child->show();
    }
    TScreenOnlyHidden(const TScreenOnlyHidden&) = delete;
    TScreenOnlyHidden& operator=(const TScreenOnlyHidden&) = delete;

private:
    QList<QWidget*> m_hidden;
};

} // namespace

QImage ExportedImage(QWidget& widget)
{
    // Rounded as the toolkit rounds a widget's own image on a scaled screen, so that the sizes agree.
    const qreal ratio = widget.devicePixelRatio();
    QImage image((QSizeF(widget.rect().size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    const TScreenOnlyHidden screenOnly(widget);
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
