#include "touchscreen/design/zanObjectImage.h"

#include "touchscreen/design/zanDesignerPictureReader.h"
#include "touchscreen/design/zanObjectInfo.h"

#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

namespace {

// The icon pictures mark their background with the colour of their bottom-left pixel: drawn without that
// colour, the room picture shows around the icon.
QImage WithoutBackground(const QImage& picture)
{
    if (picture.isNull())
        return picture;
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb background = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == background)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return image;
}

} // namespace

TObjectImage::TObjectImage(int index, const QString& picturePath, QWidget* parent) : QLabel(parent), index_(index)
{
    setObjectName(QStringLiteral("imgObject%1").arg(index));
    resize(ObjectIconSide, ObjectIconSide);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCursor(Qt::PointingHandCursor);
    // A skin gives every widget a background: the image has none of its own, whatever the skin.
    setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    // An unreadable icon picture leaves the image empty but still selectable, so the object can be deleted.
    const QImage picture = ReadDesignerPicture(picturePath);
    opaque_ = QPixmap::fromImage(picture);
    transparent_ = QPixmap::fromImage(WithoutBackground(picture));
    SetSelected(false);
}

void TObjectImage::SetSelected(bool selected)
{
    selected_ = selected;
    // The selected object shows its whole square, background and all, over the room picture.
    setPixmap(selected ? opaque_ : transparent_);
}

void TObjectImage::mousePressEvent(QMouseEvent* event)
{
    // Any button selects the object (the right one before its menu opens); only the left one drags it.
    pressOffset_ = event->position().toPoint();
    dragging_ = event->button() == Qt::LeftButton;
    moved_ = false;
    if (OnPressed)
        OnPressed(*this);
}

void TObjectImage::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    moved_ = true;
    if (OnDragged)
        OnDragged(*this, pos() + event->position().toPoint() - pressOffset_);
}

void TObjectImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_ || event->button() != Qt::LeftButton)
        return;
    dragging_ = false;
    if (OnReleased)
        OnReleased(*this, moved_);
}
