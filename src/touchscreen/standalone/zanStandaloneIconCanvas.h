#pragma once
// The canvas of the stand-alone designer's room page: one icon per icon of the room, in the order they were
// placed, on a grid of six columns of 100 by 88 pixels; each icon carries its slot and shows the on picture of its
// tool from Icon1/, 77 high (a named tile when the picture is missing or does not read). The pictures are read
// afresh each time the room is shown, so a picture replaced in the folder shows then. A click selects an icon and
// shows the marker at it; its popup menu offers Delete Icon and Delete All.

#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QList>

class QAction;
class QLabel;
class QMenu;
class QToolButton;
struct TRmIcon;

class TStandaloneIconCanvas final : public QGroupBox {
    Q_OBJECT
public:
    // The height of an icon's picture, and the widest a picture is shown.
    static constexpr int IconHeight = 77;
    static constexpr int MostIconWidth = 92;

    explicit TStandaloneIconCanvas(QWidget* parent = nullptr);

    // Drops every icon and hides the marker.
    void Clear();
    // An icon for the row at the next place.
    void AddIcon(const TRmIcon& icon);
    // Shows the names of the row on its icon (its tile and its tip).
    void ShowIconNames(const TRmIcon& icon);
    // The slots of the icons shown, in their order.
    QList<int> Slots() const;
    // The icon of a slot; nullptr when none shows it.
    QToolButton* IconOfSlot(int slot) const;
    // The slot of the selected icon (-1: none).
    int SelectedSlot() const { return selectedSlot_; }
    void HideMarker();

    QMenu* pm1;
    QAction* N2;  // Delete Icon
    QAction* N16; // Delete All

signals:
    void IconSelected(int slot);

private:
    void Select(int slot);
    // The on picture of the tool brought to the icon's height; null when it does not read.
    QImage PictureOfTool(int tool);

    QList<QToolButton*> icons_;
    QHash<int, QImage> pictures_; // by tool, while the room is shown
    QLabel* marker_;
    int selectedSlot_ = -1;
};
