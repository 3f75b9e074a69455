#pragma once
// The canvas of the stand-alone designer's room page: one icon per icon of the room, in the order they were
// placed, on a grid of six columns of 100 by 88 pixels; each icon carries its slot. A click selects an icon and
// shows the marker at it; its popup menu offers Delete Icon and Delete All.

#include <QGroupBox>
#include <QList>

class QAction;
class QLabel;
class QMenu;
class QToolButton;
struct TRmIcon;

class TStandaloneIconCanvas final : public QGroupBox {
    Q_OBJECT
public:
    explicit TStandaloneIconCanvas(QWidget* parent = nullptr);

    // Drops every icon and hides the marker.
    void Clear();
    // An icon for the row at the next place.
    void AddIcon(const TRmIcon& icon);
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

    QList<QToolButton*> icons_;
    QLabel* marker_;
    int selectedSlot_ = -1;
};
