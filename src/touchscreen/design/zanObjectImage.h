#pragma once
// One placed object on the room picture: its icon, 60 x 60, that the installer presses to select and drags to
// move. The image reports the press, each move and the release to the designer, which keeps it inside the picture
// and stores where it was dropped.

#include <QLabel>
#include <QPixmap>
#include <functional>

class TObjectImage final : public QLabel {
public:
    // `index` is the object's place in the designer's image array, which is its LampID until the room is
    // opened again.
    TObjectImage(int index, const QString& picturePath, QWidget* parent);

    int Index() const { return index_; }
    // Selected: the picture is drawn whole; otherwise without its background (the colour of its bottom-left
    // pixel), so that only the icon shows over the room picture.
    void SetSelected(bool selected);
    bool IsSelected() const { return selected_; }

    // Pressed with any button.
    std::function<void(TObjectImage&)> OnPressed;
    // Dragged: the top-left corner the pointer asks for, relative to the image's parent.
    std::function<void(TObjectImage&, const QPoint& wantedTopLeft)> OnDragged;
    // Released after a press: the drag ends where the image now lies.
    std::function<void(TObjectImage&, bool moved)> OnReleased;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
    QPixmap opaque_;
    QPixmap transparent_;
    bool selected_ = false;
    bool dragging_ = false;
    bool moved_ = false;
    QPoint pressOffset_;
};
