#pragma once
// A panel of a window's status bar that gives way: when the bar is too narrow for every panel, this one is
// drawn shortened with "…" (the whole text in its tool tip) instead of pushing the panels after it out of the
// bar, so that a long message never cuts the hint beside it.

#include <QLabel>

class TStatusPanel : public QLabel {
    Q_OBJECT
public:
    // `minimumWidth`: the narrowest the panel becomes; its wish is the width of its whole text.
    TStatusPanel(int minimumWidth, QWidget* parent);

    void SetText(const QString& text);
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
