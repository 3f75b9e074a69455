/*
 * Lets the user pick a room, place icons in it and edit the selected icon's properties. The tree's
 * node order is the room order in rooms_, so a node's index selects the room, and the room's name
 * then selects its rows in StandaloneStore. A click on a room reloads the canvas, selecting an
 * icon reads its row into the property grid, and Save turns the grid back into a row. Edits stay
 * in the grid until Save, while adding or deleting icons reaches the store at once. LoadRooms must
 * succeed before rooms can be added, renamed or deleted.
 */
#include "touchscreen/standalone/zanStandaloneRoomPage.h"

#include "touchscreen/standalone/Unisp.h"
#include "touchscreen/standalone/Uscene.h"
#include "touchscreen/standalone/zanStandaloneCellDelegate.h"
#include "touchscreen/standalone/zanStandaloneCells.h"
#include "touchscreen/standalone/zanStandaloneIconCanvas.h"
#include "touchscreen/standalone/zanStandaloneIconRules.h"
#include "touchscreen/standalone/zanStandaloneLists.h"
#include "touchscreen/standalone/zanStandaloneRoomCopy.h"
#include "touchscreen/standalone/zanStandaloneRoomInfo.h"
#include "touchscreen/standalone/zanStandaloneRows.h"
#include "touchscreen/standalone/zanStandaloneStore.h"
#include "foundation/text/zanMessage.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{

// The most rooms the New Room button makes.
constexpr int MostRoomsByButton = 9;

// The tool bar's captions by tool.
const char* const ToolCaptions[StandaloneLists::ToolCount] = {"Light", "AC",    "DVD",     "PA", "Security",
                                                              "Glimra", "Music", "Curtain", "TV", "Scene"};

QStringList NoIconCells()
{
    return QStringList(StandaloneIconRules::RowCount, QString());
}

} // namespace

TStandaloneRoomPage::TStandaloneRoomPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabbasic"));
    TvRmInfo = new QTreeWidget(this);
    TvRmInfo->setObjectName(QStringLiteral("TvRmInfo"));
    TvRmInfo->setHeaderHidden(true);
    TvRmInfo->setRootIsDecorated(false);
    TvRmInfo->setFixedWidth(170);
    PMRm = new QMenu(this);
    N8 = PMRm->addAction(QStringLiteral("New Room"));
    N9 = PMRm->addAction(QStringLiteral("Delete Room"));
    N13 = PMRm->addAction(QStringLiteral("Copy Room"));
    N14 = PMRm->addAction(QStringLiteral("Paste Room"));
    SpeedButton1 = new QPushButton(QStringLiteral("New Room"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton2 = new QPushButton(QStringLiteral("Delete Room"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    for (int tool = 0; tool < StandaloneLists::ToolCount; ++tool) {
        QAction* button = ToolBar1->addAction(QLatin1String(ToolCaptions[tool]));
        button->setData(tool + 1);
        connect(button, &QAction::triggered, this, [this, tool] { AddIconOfTool(tool); });
        ToolButtons << button;
    }
    grpImage = new TStandaloneIconCanvas(this);

    asdProperty = new TZanStringGrid(this);
    asdProperty->setObjectName(QStringLiteral("asdProperty"));
    asdProperty->SetFixedRows(0);
    asdProperty->SetColCount(2);
    asdProperty->SetRowCount(1);
    asdProperty->SetCells(0, 0, QStringLiteral("Name"));
    asdProperty->horizontalHeader()->setStretchLastSection(true);
    asdProperty->SetEditing(true);
    asdProperty->setFixedHeight(asdProperty->verticalHeader()->defaultSectionSize() + 4);
    asdProperty->setEnabled(false);

    asdIconProperty = new TZanStringGrid(this);
    asdIconProperty->setObjectName(QStringLiteral("asdIconProperty"));
    asdIconProperty->SetFixedRows(0);
    asdIconProperty->SetColCount(2);
    asdIconProperty->SetRowCount(StandaloneIconRules::RowCount + 1);
    asdIconProperty->setRowHidden(0, true); // row 0 unused: the rows are numbered 1 to 9 as the rules count them
    for (int row = 1; row <= StandaloneIconRules::RowCount; ++row)
        asdIconProperty->SetCells(0, row, StandaloneIconRules::RowLabels()[row - 1]);
    asdIconProperty->horizontalHeader()->setStretchLastSection(true);
    asdIconProperty->SetEditing(true);
    auto* iconEditors = new TStandaloneCellDelegate(asdIconProperty);
    // The editor is chosen from all the cells as they stand now, so what a row offers can depend
    // on the other rows. Column 0 holds the labels and gets a default editor description.
    iconEditors->EditorOf = [this](int col, int row) {
        return col == 1 ? StandaloneIconRules::RowEditor(IconCells(), row) : TStandaloneCellEditor{};
    };
    iconEditors->Edited = [this](int, int) { IconCellEdited(); };
    asdIconProperty->setItemDelegate(iconEditors);
    BitBtn5 = new QPushButton(QStringLiteral("Save"), this);
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    BitBtn5->setEnabled(false);
    auto* roomButtons = new QHBoxLayout;
    roomButtons->addWidget(SpeedButton1);
    roomButtons->addWidget(SpeedButton2);
    auto* roomColumn = new QVBoxLayout;
    roomColumn->addLayout(roomButtons);
    roomColumn->addWidget(TvRmInfo);
    auto* canvasColumn = new QVBoxLayout;
    canvasColumn->addWidget(ToolBar1);
    canvasColumn->addWidget(grpImage, 1);
    auto* propertyColumn = new QVBoxLayout;
    propertyColumn->addWidget(asdProperty);
    propertyColumn->addWidget(asdIconProperty, 1);
    propertyColumn->addWidget(BitBtn5);
    auto* page = new QHBoxLayout(this);
    page->addLayout(roomColumn);
    page->addLayout(canvasColumn, 1);
    page->addLayout(propertyColumn);

    connect(TvRmInfo, &QTreeWidget::itemClicked, this, [this] { TvRmInfoClick(); });
    PopUpOnRightClick(TvRmInfo, PMRm);
    connect(N8, &QAction::triggered, this, &TStandaloneRoomPage::NewRoomClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &TStandaloneRoomPage::NewRoomClick);
    connect(N9, &QAction::triggered, this, &TStandaloneRoomPage::DeleteRoomClick);
    connect(SpeedButton2, &QPushButton::clicked, this, &TStandaloneRoomPage::DeleteRoomClick);
    connect(N13, &QAction::triggered, this, &TStandaloneRoomPage::CopyRoomClick);
    connect(N14, &QAction::triggered, this, &TStandaloneRoomPage::PasteRoomClick);
    // cellChanged also fires when the program sets the cell, so from here on each write to it is
    // made under a QSignalBlocker; otherwise showing a room would run the rename.
    connect(asdProperty, &QTableWidget::cellChanged, this, [this] { RoomNameEdited(); });
    connect(grpImage, &TStandaloneIconCanvas::IconSelected, this, &TStandaloneRoomPage::SelectIcon);
    connect(grpImage->N2, &QAction::triggered, this, &TStandaloneRoomPage::DeleteIconClick);
    connect(grpImage->N16, &QAction::triggered, this, &TStandaloneRoomPage::DeleteAllClick);
    connect(BitBtn5, &QPushButton::clicked, this, &TStandaloneRoomPage::BitBtn5Click);
    ShowIconCells(NoIconCells());
}

// After a failed load rooms_ stays empty, the tree shows no nodes, and the handlers that add,
// rename or delete rooms change nothing.
bool TStandaloneRoomPage::LoadRooms()
{
    rooms_ = TStandaloneRooms::Load();
    ShowRoomNodes();
    return rooms_.has_value();
}

const QStringList& TStandaloneRoomPage::RoomNames() const
{
    static const QStringList none;
    return rooms_ ? rooms_->Names() : none;
}

int TStandaloneRoomPage::CurrentRoomIndex() const
{
    QTreeWidgetItem* node = TvRmInfo->currentItem();
    return node ? TvRmInfo->indexOfTopLevelItem(node) : -1;
}

// With no node selected the index is -1, for which value() gives an empty string; callers take an
// empty name as no room selected.
QString TStandaloneRoomPage::CurrentRoom() const
{
    return RoomNames().value(CurrentRoomIndex());
}

// Rebuilds the nodes only; callers that need the room's icons shown again call TvRmInfoClick
// themselves.
void TStandaloneRoomPage::ShowRoomNodes()
{
    // Read before clear(), which deletes the nodes and the selection with them.
    const int current = CurrentRoomIndex();
    const QSignalBlocker quiet(TvRmInfo);
    TvRmInfo->clear();
    for (const QString& name : RoomNames())
        TvRmInfo->addTopLevelItem(new QTreeWidgetItem(QStringList{name}));
    // The limit turns off this button only; the menu's N8 and Paste Room stay enabled.
    SpeedButton1->setEnabled(rooms_ && RoomNames().size() < MostRoomsByButton);
    if (current >= 0 && current < TvRmInfo->topLevelItemCount())
        TvRmInfo->setCurrentItem(TvRmInfo->topLevelItem(current));
}

// An index outside the tree finds no node and is ignored. Setting the current item emits no
// itemClicked, so the click handler is called directly.
void TStandaloneRoomPage::SelectRoom(int index)
{
    if (QTreeWidgetItem* node = TvRmInfo->topLevelItem(index)) {
        TvRmInfo->setCurrentItem(node);
        TvRmInfoClick();
    }
}

void TStandaloneRoomPage::TvRmInfoClick()
{
    const QString room = CurrentRoom();
    if (room.isEmpty())
        return;
    const TWaitCursor hourglass;
    {
        const QSignalBlocker quiet(asdProperty);
        asdProperty->SetCells(1, 0, room);
    }
    asdProperty->setEnabled(true);
    ShowRoomIcons();
}

// Reads the room's icons anew and drops the selected icon with its unsaved edits. A failed read
// leaves the canvas empty.
void TStandaloneRoomPage::ShowRoomIcons()
{
    grpImage->Clear();
    ShowIconCells(NoIconCells());
    BitBtn5->setEnabled(false);
    const std::optional<QList<TRmIcon>> icons = StandaloneStore::RoomIcons(CurrentRoom());
    for (const TRmIcon& icon : icons.value_or(QList<TRmIcon>{}))
        grpImage->AddIcon(icon);
}

void TStandaloneRoomPage::NewRoomClick()
{
    if (!rooms_ || rooms_->Add(rooms_->FreeName(QStringLiteral("New Room"))))
        ShowRoomNodes();
}

void TStandaloneRoomPage::DeleteRoomClick()
{
    const int index = CurrentRoomIndex();
    if (!rooms_ || index < 0 || !rooms_->Remove(index))
        return;
    if (copiedRoom_ >= RoomNames().size())
        copiedRoom_ = 0;
    ShowRoomNodes();
    // The room now in the deleted one's place is shown as if clicked.
    if (CurrentRoomIndex() >= 0) {
        TvRmInfoClick();
        return;
    }
    // Deleting the bottom room, index 2 of 3, leaves no node at that index, so nothing is selected
    // and the page is emptied.
    grpImage->Clear();
    ShowIconCells(NoIconCells());
    const QSignalBlocker quiet(asdProperty);
    asdProperty->SetCells(1, 0, QString());
    asdProperty->setEnabled(false);
}

// Copying only remembers the place in the list; the rows and file are read when pasting.
void TStandaloneRoomPage::CopyRoomClick()
{
    if (CurrentRoomIndex() >= 0)
        copiedRoom_ = CurrentRoomIndex();
}

void TStandaloneRoomPage::PasteRoomClick()
{
    if (!rooms_ || copiedRoom_ >= RoomNames().size())
        return;
    // A copy of the string, since the call below adds to the list RoomNames() refers to.
    const QString from = RoomNames()[copiedRoom_];
    if (CopyStandaloneRoom(*rooms_, from, rooms_->FreeName(QStringLiteral("Copy ") + from)))
        ShowRoomNodes();
}

void TStandaloneRoomPage::RoomNameEdited()
{
    const int index = CurrentRoomIndex();
    if (!rooms_ || index < 0)
        return;
    const QString name = asdProperty->Cells(1, 0).trimmed();
    if (name != RoomNames()[index] && rooms_->Rename(index, name)) {
        TvRmInfo->topLevelItem(index)->setText(0, name);
        return;
    }
    // Reached when the trimmed name is unchanged or Rename refused it: the cell returns to the
    // stored name, which also drops spaces typed around it.
    const QSignalBlocker quiet(asdProperty);
    asdProperty->SetCells(1, 0, RoomNames()[index]);
}

// The store picks the slot and returns the finished row, so the canvas shows a new icon only once
// it is stored.
void TStandaloneRoomPage::AddIconOfTool(int tool)
{
    const QString room = CurrentRoom();
    if (room.isEmpty())
        return;
    if (const std::optional<TRmIcon> icon = StandaloneStore::AddIcon(room, tool))
        grpImage->AddIcon(*icon);
}

// Takes the row from the store and not from the canvas, so selecting an icon discards unsaved
// edits to the one shown before.
void TStandaloneRoomPage::SelectIcon(int slot)
{
    const std::optional<TRmIcon> icon = StandaloneStore::RoomIcon(CurrentRoom(), slot);
    if (!icon)
        return;
    ShowIconCells(StandaloneCells::IconPropertyCells(*icon));
    BitBtn5->setEnabled(true);
    ShowMoreButton(StandaloneLists::HasUVSwitchList(icon->LampIconToolID) ||
                   icon->LampIconToolID == StandaloneLists::Scene);
}

// Keeps at most one button: a call that asks for the state already there does nothing.
void TStandaloneRoomPage::ShowMoreButton(bool shown)
{
    // These turn grid positions into table positions. Mind the order: SetCells of TZanStringGrid
    // takes the column first, Qt's setCellWidget the row.
    const int row = asdIconProperty->TableRow(StandaloneIconRules::RunTimeRow);
    const int col = asdIconProperty->TableCol(1);
    if (shown && !btnMore) {
        btnMore = new QPushButton(QStringLiteral("More..."));
        btnMore->setObjectName(QStringLiteral("btnMore"));
        connect(btnMore, &QPushButton::clicked, this, &TStandaloneRoomPage::MoreClick);
        asdIconProperty->setCellWidget(row, col, btnMore);
    } else if (!shown && btnMore) {
        asdIconProperty->removeCellWidget(row, col); // the grid deletes the button
        btnMore = nullptr;
    }
}

// Worked out anew from the stored icons. With scenes in slots 1 and 4, slot 4 looks for number 5
// and gets place 1; a slot without a scene gets MostScenes.
int TStandaloneRoomPage::ScenePlace(int slot) const
{
    const QString room = CurrentRoom();
    return RoomInfoOf(room, StandaloneStore::RoomIcons(room).value_or(QList<TRmIcon>{})).ScenePlace(slot + 1);
}

// Opens the dialog for the icon in the grid, going by the cells as they stand, saved or not: the
// tool's name picks the dialog, and the scene dialog gets the name as typed.
void TStandaloneRoomPage::MoreClick()
{
    const QStringList cells = IconCells();
    bool ok = false;
    // Rows count from 1 and the list from 0, hence the - 1. An empty or non-numeric cell leaves ok
    // false, and no dialog opens.
    const int id = cells.value(StandaloneIconRules::IdRow - 1).toInt(&ok);
    if (!ok || CurrentRoom().isEmpty())
        return;
    const QString tool = cells.value(StandaloneIconRules::ToolRow - 1);
    if (tool == StandaloneLists::ToolNames()[StandaloneLists::Scene]) {
        TfrmScene dialog(this);
        dialog.ReceiveValueFrmSrcForm(CurrentRoomIndex(), CurrentRoom(), id,
                                      cells.value(StandaloneIconRules::RemarkRow - 1).trimmed(), ScenePlace(id - 1));
        dialog.exec();
    } else {
        TfrmSp dialog(this);
        dialog.ReceiveValueFrmSrcForm(CurrentRoom(), id, tool);
        dialog.exec();
    }
}

QStringList TStandaloneRoomPage::IconCells() const
{
    QStringList cells;
    for (int row = 1; row <= StandaloneIconRules::RowCount; ++row)
        cells << asdIconProperty->Cells(1, row);
    return cells;
}

void TStandaloneRoomPage::ShowIconCells(const QStringList& cells)
{
    if (cells.value(0).isEmpty())
        ShowMoreButton(false);
    const QSignalBlocker quiet(asdIconProperty);
    for (int row = 1; row <= StandaloneIconRules::RowCount; ++row)
        asdIconProperty->SetCells(1, row, cells.value(row - 1));
}

// All nine cells go through the rules, since an edit in one row may change others, and the result
// is written back whole.
void TStandaloneRoomPage::IconCellEdited()
{
    QStringList cells = IconCells();
    StandaloneIconRules::SetRight(cells);
    ShowIconCells(cells);
    BitBtn5->setEnabled(true);
}

// Save is off while the row is written and comes back on at once only after a failure, so the
// edits can be tried again; after success it stays off until the next edit or selection.
void TStandaloneRoomPage::BitBtn5Click()
{
    QString fault;
    const std::optional<TRmIcon> icon = StandaloneIconRules::IconOfCells(CurrentRoom(), IconCells(), &fault);
    if (!icon) {
        ShowMessageBox(fault);
        return;
    }
    BitBtn5->setEnabled(false);
    const TWaitCursor hourglass;
    if (!StandaloneStore::SaveIcon(*icon)) {
        BitBtn5->setEnabled(true);
        return;
    }
    grpImage->ShowIconNames(*icon);
}

void TStandaloneRoomPage::DeleteIconClick()
{
    // Taken before the marker is hidden, so the deletion does not depend on what hiding does to
    // the selection; a negative slot means none is selected.
    const int slot = grpImage->SelectedSlot();
    grpImage->HideMarker();
    if (slot >= 0 && StandaloneStore::DeleteIcon(CurrentRoom(), slot))
        ShowRoomIcons();
}

// Does nothing to the store without a selected room; the marker is hidden either way.
void TStandaloneRoomPage::DeleteAllClick()
{
    grpImage->HideMarker();
    if (!CurrentRoom().isEmpty() && StandaloneStore::DeleteAllIcons(CurrentRoom()))
        ShowRoomIcons();
}
