#include "ui/forms/zanWindowMenuBar.h"

#include <QEvent>

TWindowMenuBar::TWindowMenuBar(QWidget* window, const char* name) : QMenuBar(window)
{
    setObjectName(QLatin1String(name));
    // Always drawn in the window, never handed to a desktop's global menu, where a dialog's bar would be lost.
    setNativeMenuBar(false);
    window->installEventFilter(this);
    FollowWindow();
}

bool TWindowMenuBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        FollowWindow();
    return QMenuBar::eventFilter(watched, event);
}

void TWindowMenuBar::changeEvent(QEvent* event)
{
    QMenuBar::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        FollowWindow();
}

void TWindowMenuBar::FollowWindow()
{
    const QWidget* window = parentWidget();
    if (!window)
        return;
    setGeometry(0, 0, window->width(), sizeHint().height());
    raise();
}
