#include "devices/timer/pages/unitTimerPageLook.h"

#include "ui/controls/zanDigitKeys.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

void TTimerNoTypingCombo::keyPressEvent(QKeyEvent* event)
{
    // Esc, Tab and Enter type nothing: they go on to the window (Esc closes it).
    if (TypesACharacter(event)) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

QIcon TimerMarkIcon(QChar mark, const QColor& color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(color);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(13);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(mark));
    return QIcon(pixmap);
}
