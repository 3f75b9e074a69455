/*
 * A filter on a scroll bar swallows wheel events and any press or double click that misses the
 * handle, which it finds by asking the style what lies under the pointer. Moves, releases and keys
 * pass, so a drag begun on the handle runs as usual.
 */
#include "ui/controls/zanDragOnlyScrollBar.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

class TDragOnlyFilter final : public QObject {
public:
    explicit TDragOnlyFilter(QScrollBar* bar) : QObject(bar), bar_(bar) { }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != bar_)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Returning true stops the event here. Qt sends a double click in place of the second
            // press, so it needs the same test.
            return !IsOnHandle(static_cast<QMouseEvent*>(event)->position().toPoint());
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }

private:
    bool IsOnHandle(const QPoint& at) const
    {
        // The style works out the handle's rectangle from these values, so they are read afresh at
        // each click.
        QStyleOptionSlider option;
        option.initFrom(bar_);
        option.subControls = QStyle::SC_All;
        option.orientation = bar_->orientation();
        option.minimum = bar_->minimum();
        option.maximum = bar_->maximum();
        option.sliderPosition = bar_->sliderPosition();
        option.sliderValue = bar_->value();
        option.singleStep = bar_->singleStep();
        option.pageStep = bar_->pageStep();
        option.upsideDown = bar_->invertedAppearance();
        if (bar_->orientation() == Qt::Horizontal)
            option.state |= QStyle::State_Horizontal;
        return bar_->style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, at, bar_)
               == QStyle::SC_ScrollBarSlider;
    }

    QScrollBar* bar_;
};

} // namespace

void TakeOnlyDragsAndKeys(QScrollBar* bar)
{
    bar->installEventFilter(new TDragOnlyFilter(bar));
}
