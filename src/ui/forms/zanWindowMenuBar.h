#pragma once
// The menu bar of a laid-out window. Such a window places its controls absolutely from its layout file, so the
// bar keeps itself along the window's top edge, across its whole width and as high as its menus need in the
// window's font, whenever the window changes size or font. The layout file leaves that room free at the top;
// the layout check fails a window whose bar cannot show its menus or lies over a control.

#include <QMenuBar>

class TWindowMenuBar final : public QMenuBar {
public:
    TWindowMenuBar(QWidget* window, const char* name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FollowWindow();
};
