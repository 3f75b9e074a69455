#pragma once
// A round lamp of one colour (a frame, so that the layout file places it as it places shapes): a state shown
// at a glance beside its text.

#include <QColor>
#include <QFrame>

class TRoundLamp : public QFrame {
    Q_OBJECT
public:
    explicit TRoundLamp(QWidget* parent = nullptr);
    QColor BrushColor() const { return color_; }
    void SetBrushColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_{128, 128, 128};
};
