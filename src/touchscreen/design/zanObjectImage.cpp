#include "touchscreen/design/zanObjectImage.h"

#include "touchscreen/design/zanDesignerPictureReader.h"
#include "touchscreen/design/zanObjectInfo.h"

#include <QMouseEvent>
#include <QPixmap>

TObjectImage::TObjectImage(int index, const QString& picturePath, QWidget* parent) : QLabel(parent), index_(index)
{
    setObjectName(QStringLiteral("imgObject%1").arg(index));
    resize(ObjectIconSide, ObjectIconSide);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCursor(Qt::PointingHandCursor);
    // An unreadable icon picture leaves the image empty but still selectable, so the object can be deleted.
    setPixmap(QPixmap::fromImage(ReadDesignerPicture(picturePath)));
    SetSelected(false);
}

void TObjectImage::SetSelected(bool selected)
{
    selected_ = selected;
    // The icon pictures fill their square: the selection shows as a frame around the icon.
    setFrameShape(selected ? QFrame::Box : QFrame::NoFrame);
    setLineWidth(selected ? 2 : 0);
    setForegroundRole(selected ? QPalette::Highlight : QPalette::WindowText);
    update();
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
