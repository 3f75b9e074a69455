#pragma once
// One icon on the stand-alone designer's canvas: its tool's picture drawn as it is from the icon's corner, or,
// while it has none (the picture is missing or does not read), a tile that names the tool and the icon, so that
// the installer still sees and reaches the icon.

#include <QImage>
#include <QToolButton>

class TStandaloneIconImage final : public QToolButton {
public:
    explicit TStandaloneIconImage(QWidget* parent);

    // The picture to draw; a null picture draws the named tile.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};
