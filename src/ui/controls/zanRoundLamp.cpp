#include "ui/controls/zanRoundLamp.h"

#include <QPainter>
#include <algorithm>

TRoundLamp::TRoundLamp(QWidget* parent) : QFrame(parent) { }

void TRoundLamp::SetBrushColor(const QColor& color)
{
    color_ = color;
    update();
}

void TRoundLamp::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color_);
    painter.setPen(Qt::black);
    const int side = std::min(width(), height()) - 1;
    painter.drawEllipse(QRect((width() - side) / 2, (height() - side) / 2, side, side));
}
