/*
 * Keeps an icon's picture and paints either that or the ordinary tool button.
 */
#include "touchscreen/standalone/zanStandaloneIconImage.h"

#include <QPainter>

TStandaloneIconImage::TStandaloneIconImage(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
}

void TStandaloneIconImage::SetPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void TStandaloneIconImage::paintEvent(QPaintEvent* event)
{
    if (picture_.isNull()) {
        QToolButton::paintEvent(event);
        return;
    }
    // The picture is not scaled, so whatever reaches beyond the button is cut off.
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}
