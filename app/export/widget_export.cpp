#include "app/export/widget_export.h"

#include "app/export/bitmap_encoder.h"
#include "app/export/file_saving.h"

namespace orvelis {
namespace {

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
    SaveFileBytes(file, EncodeBitmap32(ExportedImage(widget)));
}

} // namespace orvelis
