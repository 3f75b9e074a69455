#pragma once
// The room page of the stand-alone designer ("Room List"): the room tree with New, Delete, Copy and Paste Room,
// the room's name (editing it renames the room), the tool bar of the ten icon tools, the icon canvas and the
// selected icon's property grid with its Save button.

#include "touchscreen/standalone/zanStandaloneRooms.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <optional>

class QAction;
class QMenu;
class QToolBar;
class QTreeWidget;
class TStandaloneIconCanvas;
class TZanStringGrid;

class TStandaloneRoomPage final : public QWidget {
    Q_OBJECT
public:
    explicit TStandaloneRoomPage(QWidget* parent = nullptr);

    // Reads the room list (made with the three default rooms when there is none) into the tree. False, after a
    // message, when it cannot be read.
    bool LoadRooms();
    // The room of the selected node; empty when none is selected.
    QString CurrentRoom() const;
    int CurrentRoomIndex() const;
    const QStringList& RoomNames() const;

    void SelectRoom(int index);
    void TvRmInfoClick();
    void NewRoomClick();
    void DeleteRoomClick();
    void CopyRoomClick();
    void PasteRoomClick();
    // The room's name cell was edited: renames the room, or puts the old name back when refused.
    void RoomNameEdited();
    // A tool button: a new icon of the tool in the current room.
    void AddIconOfTool(int tool);
    // Loads the icon of the slot into the property grid.
    void SelectIcon(int slot);
    void BitBtn5Click();
    void DeleteIconClick();
    void DeleteAllClick();
    // The "More..." button of a scene icon opens its scene's targets (TfrmScene), of a DVD, PA or TV icon its UV
    // switch numbers (TfrmSp), modally.
    void MoreClick();
    // The property grid's values, rows 1 to 9.
    QStringList IconCells() const;

    QTreeWidget* TvRmInfo;
    QMenu* PMRm;
    QAction* N8;
    QAction* N9;
    QAction* N13;
    QAction* N14;
    QPushButton* SpeedButton1;
    QPushButton* SpeedButton2;
    QToolBar* ToolBar1;
    QList<QAction*> ToolButtons; // by tool
    TStandaloneIconCanvas* grpImage;
    TZanStringGrid* asdProperty;
    TZanStringGrid* asdIconProperty;
    QPushButton* BitBtn5;
    QPointer<QPushButton> btnMore; // in the value cell of row 9 while an icon that has more is shown

private:
    void ShowRoomNodes();
    void ShowRoomIcons();
    void ShowIconCells(const QStringList& cells);
    void IconCellEdited();
    void ShowMoreButton(bool shown);
    // The place of the scene icon's slot among the room's scene icons (8 when it is none of them).
    int ScenePlace(int slot) const;

    std::optional<TStandaloneRooms> rooms_;
    int copiedRoom_ = 0;
};
