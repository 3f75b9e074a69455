#pragma once
// A status-bar panel that its window draws itself: whenever the panel gets its size the window lays what it
// shows there (a gauge, a cancel button) on the panel's rectangle.

#include <QWidget>
#include <functional>

class TOwnerDrawPanel final : public QWidget {
public:
    TOwnerDrawPanel(QWidget* parent, std::function<void(const QRect&)> draw) : QWidget(parent), draw_(std::move(draw))
    {
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        draw_(rect());
    }

private:
    std::function<void(const QRect&)> draw_;
};
