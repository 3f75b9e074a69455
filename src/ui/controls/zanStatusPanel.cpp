#include "ui/controls/zanStatusPanel.h"

#include <QPainter>
#include <QStyle>

TStatusPanel::TStatusPanel(int minimumWidth, QWidget* parent) : QLabel(parent)
{
    setMinimumWidth(minimumWidth);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void TStatusPanel::SetText(const QString& text)
{
    setText(text);
    setToolTip(text);
}

QSize TStatusPanel::minimumSizeHint() const
{
    return {minimumWidth(), QLabel::minimumSizeHint().height()};
}

void TStatusPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}
