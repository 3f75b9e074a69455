// The scene window (see unitEditImageQue.h): creation, the two grids, deleting targets and the commands that
// open the scene's dialogs and the control-target editor.

#include "touchscreen/scenes/unitEditImageQue.h"

#include "familylinks/zanTargetEditorLinks.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"
#include "touchscreen/scenes/unitAddChnsOfQue.h"
#include "touchscreen/scenes/unitAddObjectInTS.h"
#include "touchscreen/scenes/unitEditObjectOfTS.h"
#include "touchscreen/scenes/unitEditQueRemarkInTS.h"
#include "touchscreen/scenes/unitEditSceneType.h"
#include "touchscreen/scenes/zanSceneStore.h"
#include "touchscreen/scenes/zanSceneTargetCells.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

// The scene grid's columns.
enum SceneColumn { SceneNumberColumn = 1, SceneTypeColumn = 2, OpenRemarkColumn = 3, CloseRemarkColumn = 4 };
// Column 0 is counted as well, so the scene grid has five columns for the four in the enum. Cell
// loops start at 1 and leave column 0 alone.
constexpr int SceneGridColumns = 5;
// The parts array in LayOutGrids holds one width for each column from 1 on, eight in all. Raise
// this number without adding a part and that loop reads past the array's end.
constexpr int TargetGridColumns = 9;

} // namespace

// The order matters. SetFormCaptions writes to both grids and to the menu items, so controls and
// menus have to exist before captions are set. The handlers are connected last, so filling and
// clearing the grids during construction does not run them.
TfrmEditImageQue::TfrmEditImageQue(QWidget* owner) : TZanFormOf<QDialog>(owner, QStringLiteral("frmEditImageQue"))
{
    BuildControls();
    BuildMenus();
    CreateForm();
    LoadFormIcon(this, QStringLiteral("TS.ico"));
    LayOutGrids();
    ClearTargets();
    ConnectHandlers();
}

// The menus, captions, layout and handlers all use the pointers set here, so nothing else in the
// class can run first. The column counts are set here too, because captions and cell texts are
// later written by column number.
void TfrmEditImageQue::BuildControls()
{
    const auto group = [this](const char* name) { return NewControl<QGroupBox>(name, this); };
    const auto button = [](const char* name, QWidget* parent) { return NewDialogButton(name, parent); };
    grpCurRoomInfo = group("grpCurRoomInfo");
    lblCurRoomID = NewControl<QLabel>("lblCurRoomID", grpCurRoomInfo);
    lblCurRoomIDValue = NewControl<QLabel>("lblCurRoomIDValue", grpCurRoomInfo);
    lblCurRoomRemark = NewControl<QLabel>("lblCurRoomRemark", grpCurRoomInfo);
    lblCurRoomRemarkValue = NewControl<QLabel>("lblCurRoomRemarkValue", grpCurRoomInfo);
    strgrdQue = NewControl<TZanStringGrid>("strgrdQue", this);
    strgrdQue->SetColCount(SceneGridColumns);
    strgrdQue->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdQue->setSelectionMode(QAbstractItemView::SingleSelection);
    strgrdChns = NewControl<TZanStringGrid>("strgrdChns", this);
    strgrdChns->SetColCount(TargetGridColumns);
    strgrdChns->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several neighbouring targets can be selected together, which is what lets the delete command
    // take more than one at a time. The scene grid allows one row only, since a single scene is
    // loaded at a time.
    strgrdChns->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Cells cannot be typed into. Their text is a copy of stored data and changes only when the
    // grid is filled again, which also leaves the double-click free for opening an editor.
    for (TZanStringGrid* grid : {strgrdQue, strgrdChns})
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grpCurObjectInfo = group("grpCurObjectInfo");
    lblCurObjectID = NewControl<QLabel>("lblCurObjectID", grpCurObjectInfo);
    lblCurObjectIDValue = NewControl<QLabel>("lblCurObjectIDValue", grpCurObjectInfo);
    lblTotalObject = NewControl<QLabel>("lblTotalObject", grpCurObjectInfo);
    lblTotalObjectValue = NewControl<QLabel>("lblTotalObjectValue", grpCurObjectInfo);
    grpObjectOfCurRoom = group("grpObjectOfCurRoom");
    bitbtnAdd = button("bitbtnAdd", grpObjectOfCurRoom);
    bitbtnEditObjectOfCurRoom = button("bitbtnEditObjectOfCurRoom", grpObjectOfCurRoom);
    grpObjectNotSelfRoom = group("grpObjectNotSelfRoom");
    bitbtnAddNewObjectNotCurObject = button("bitbtnAddNewObjectNotCurObject", grpObjectNotSelfRoom);
    bitbtnEditObjectOfNotCurRoom = button("bitbtnEditObjectOfNotCurRoom", grpObjectNotSelfRoom);
    grpEditQue = group("grpEditQue");
    bitbtnEditQueRemark = button("bitbtnEditQueRemark", grpEditQue);
    bitbtnEditType = button("bitbtnEditType", grpEditQue);
    bitbtnDelete = button("bitbtnDelete", this);
    bitbtnClose = NewCloseButton(this);
}

void TfrmEditImageQue::BuildMenus()
{
    // The action starts with an empty text, because SetFormCaptions supplies the wording. The
    // object name is the only thing that identifies it until then.
    const auto item = [](QMenu* menu, const char* name) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(QLatin1String(name));
        return action;
    };
    pomnuScene = NewControl<QMenu>("pomnuScene", this);
    pomnuitemModifySceneType = item(pomnuScene, "pomnuitemModifySceneType");
    pomnuitemModifySceneRemark = item(pomnuScene, "pomnuitemModifySceneRemark");
    pomnuObject = NewControl<QMenu>("pomnuObject", this);
    pomnuitemAddObjectLocal = item(pomnuObject, "pomnuitemAddObjectLocal");
    pomnuitemModifyObjectLocal = item(pomnuObject, "pomnuitemModifyObjectLocal");
    pomnuitemAddObjectNotLocal = item(pomnuObject, "pomnuitemAddObjectNotLocal");
    pomnuitemModifyObjectNotLocal = item(pomnuObject, "pomnuitemModifyObjectNotLocal");
    pomnuitemDelObject = item(pomnuObject, "pomnuitemDelObject");
}

void TfrmEditImageQue::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("TouchScreenWindows", "00002"));
    // Row 0 of a grid is its header, so a caption is an ordinary cell text written there. This is
    // also the row that TargetGridRows later hands to the target editor.
    const auto title = [](TZanStringGrid* grid, int col, const QString& text) { grid->SetCells(col, 0, text); };
    title(strgrdQue, SceneNumberColumn, GetLanguageText("frmEditImage", "05373"));
    title(strgrdQue, SceneTypeColumn, GetLanguageText("2006-10-26", "00000"));
    title(strgrdQue, OpenRemarkColumn, GetLanguageText("2006-10-26", "00010"));
    title(strgrdQue, CloseRemarkColumn, GetLanguageText("2006-10-26", "00011"));
    title(strgrdChns, TargetCol::Number, GetLanguageText("TouchScreen", "00022"));
    title(strgrdChns, TargetCol::SubNet, GetLanguageText("frmSensorTouchPoint", "03313"));
    title(strgrdChns, TargetCol::Device, GetLanguageText("frmSensorTouchPoint", "03314"));
    title(strgrdChns, TargetCol::Kind, GetLanguageText("frmSensorTouchPoint", "03315"));
    title(strgrdChns, TargetCol::First, GetLanguageText("frmSensorTouchPoint", "03316"));
    title(strgrdChns, TargetCol::Second, GetLanguageText("frmSensorTouchPoint", "03317"));
    title(strgrdChns, TargetCol::Third, GetLanguageText("frmSensorTouchPoint", "03319"));
    title(strgrdChns, TargetCol::Valid, GetLanguageText("other", "00561"));
    pomnuitemModifySceneType->setText(GetLanguageText("TouchScreen", "00015"));
    pomnuitemModifySceneRemark->setText(GetLanguageText("TouchScreen", "00016"));
    pomnuitemAddObjectLocal->setText(GetLanguageText("TouchScreen", "00017"));
    pomnuitemModifyObjectLocal->setText(GetLanguageText("TouchScreen", "00018"));
    pomnuitemAddObjectNotLocal->setText(GetLanguageText("TouchScreen", "00019"));
    pomnuitemModifyObjectNotLocal->setText(GetLanguageText("TouchScreen", "00020"));
    pomnuitemDelObject->setText(GetLanguageText("TouchScreen", "00021"));
}

void TfrmEditImageQue::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    LayOutGrids();
}

// Runs at construction and again on each resize, since the widths are shares of the room the grids
// have at that moment. The scene grid's shares add up to 1, so it fills its width exactly.
void TfrmEditImageQue::LayOutGrids()
{
    LayOutGridColumns(strgrdQue, {0.16, 0.28, 0.28, 0.28});
    // The target grid's columns take more than its width: it scrolls sideways.
    strgrdChns->SetColWidths(0, 16);
    const int room = GridColumnsRoom(strgrdChns);
    const double parts[] = {0.2, 0.18, 0.18, 0.3, 0.25, 0.25, 0.3, 0.2};
    // The shares add up to 1.86, so with a room of 500 pixels the columns take about 930. The
    // share of column 1 is parts[0], hence the col - 1.
    for (int col = 1; col < TargetGridColumns; ++col)
        strgrdChns->SetColWidths(col, int(parts[col - 1] * room));
}

void TfrmEditImageQue::ConnectHandlers()
{
    // Following the selection rather than clicks means that the arrow keys load a scene's targets
    // as well.
    connect(strgrdQue, &QTableWidget::itemSelectionChanged, this, [this] { strgrdQueSelectCell(strgrdQue->Row()); });
    connect(strgrdQue, &QTableWidget::cellDoubleClicked, this, [this] { bitbtnEditQueRemarkClick(); });
    connect(strgrdChns, &QTableWidget::itemSelectionChanged, this, [this] { strgrdChnsClick(); });
    connect(strgrdChns, &QTableWidget::cellDoubleClicked, this, [this] { bitbtnEditObjectOfNotCurRoomClick(); });
    PopUpOnRightClick(strgrdQue, pomnuScene);
    PopUpOnRightClick(strgrdChns, pomnuObject);
    // The clicked and triggered signals carry a checked flag that the handlers do not take, so the
    // lambda drops it. Each button is paired with a menu item on the same handler, so both routes
    // behave alike.
    const auto on = [this](auto* sender, auto signal, void (TfrmEditImageQue::*handler)()) {
        connect(sender, signal, this, [this, handler] { (this->*handler)(); });
    };
    on(bitbtnAdd, &QPushButton::clicked, &TfrmEditImageQue::bitbtnAddClick);
    on(pomnuitemAddObjectLocal, &QAction::triggered, &TfrmEditImageQue::bitbtnAddClick);
    on(bitbtnEditObjectOfCurRoom, &QPushButton::clicked, &TfrmEditImageQue::bitbtnEditObjectOfCurRoomClick);
    on(pomnuitemModifyObjectLocal, &QAction::triggered, &TfrmEditImageQue::bitbtnEditObjectOfCurRoomClick);
    on(bitbtnAddNewObjectNotCurObject, &QPushButton::clicked, &TfrmEditImageQue::bitbtnAddNewObjectNotCurObjectClick);
    on(pomnuitemAddObjectNotLocal, &QAction::triggered, &TfrmEditImageQue::bitbtnAddNewObjectNotCurObjectClick);
    on(bitbtnEditObjectOfNotCurRoom, &QPushButton::clicked, &TfrmEditImageQue::bitbtnEditObjectOfNotCurRoomClick);
    on(pomnuitemModifyObjectNotLocal, &QAction::triggered, &TfrmEditImageQue::bitbtnEditObjectOfNotCurRoomClick);
    on(bitbtnEditQueRemark, &QPushButton::clicked, &TfrmEditImageQue::bitbtnEditQueRemarkClick);
    on(pomnuitemModifySceneRemark, &QAction::triggered, &TfrmEditImageQue::bitbtnEditQueRemarkClick);
    on(bitbtnEditType, &QPushButton::clicked, &TfrmEditImageQue::bitbtnEditTypeClick);
    on(pomnuitemModifySceneType, &QAction::triggered, &TfrmEditImageQue::bitbtnEditTypeClick);
    on(bitbtnDelete, &QPushButton::clicked, &TfrmEditImageQue::bitbtnDeleteClick);
    on(pomnuitemDelObject, &QAction::triggered, &TfrmEditImageQue::bitbtnDeleteClick);
}

void TfrmEditImageQue::ReceiveValueFrmSrcForm(int roomID, const QString& roomName)
{
    curRoomID_ = roomID;
    // Forgetting the previous scene matters for a room without scenes: no row then sets a new
    // number, and the target commands would otherwise act on a scene number from the earlier room.
    curQueID_.reset();
    lblCurRoomIDValue->setText(QString::number(roomID));
    lblCurRoomRemarkValue->setText(roomName);
    ShowQueOfCurRoom();
    strgrdQue->SetRow(1);
    // Qt reports a selection only when it changes, so SetRow alone would load nothing if row 1 was
    // already selected. This call loads the first scene's targets in either case.
    ShowObjectsOfCurQue(1);
}

// Reads the room's scenes afresh and rewrites the whole grid. It touches neither the target grid
// nor curQueID_, so the caller decides which row becomes current and whether the targets are
// loaded again.
void TfrmEditImageQue::ShowQueOfCurRoom()
{
    const QList<TSceneRow> scenes = SceneStore::ListScenes(curRoomID_);
    QList<QStringList> rows;
    // The empty first text stands for column 0, so that an index in this list equals the column
    // number in the grid.
    for (const TSceneRow& scene : scenes)
        rows << QStringList{QString(), QString::number(scene.QueID),
                            GetNoteFrmID(PublicQuery1, QStringLiteral("defTSSceneType"), scene.Mode), scene.Remark,
                            scene.RemarkOff};
    // Changing the rows can change the selection, and that would load targets while the grid is
    // only half filled.
    const QSignalBlocker quiet(strgrdQue);
    // At least one row stays below the header, even without scenes. Six scenes give 7 rows, none
    // gives 2, and QList::value returns an empty text for the missing scene, so the spare row is
    // blanked.
    strgrdQue->SetRowCount(std::max<int>(2, int(rows.size()) + 1));
    for (int row = 1; row < strgrdQue->RowCount(); ++row)
        for (int col = 1; col < SceneGridColumns; ++col)
            strgrdQue->SetCells(col, row, rows.value(row - 1).value(col));
}

void TfrmEditImageQue::ShowObjectsOfCurQue()
{
    ShowObjectsOfCurQue(strgrdQue->Row());
}

// The scene number is read back from the grid's own text. The header, a row outside the grid and a
// blank row all leave curQueID_ and the target grid as they are.
void TfrmEditImageQue::ShowObjectsOfCurQue(int row)
{
    if (row >= 1 && row < strgrdQue->RowCount()) {
        bool isNumber = false;
        const int queID = strgrdQue->Cells(SceneNumberColumn, row).trimmed().toInt(&isNumber);
        if (isNumber) {
            curQueID_ = queID;
            ShowObjectsOfQue(queID);
        }
    }
}

// Leaves the grid with its header and one blank row. An empty number cell in row 1 is therefore
// the sign for "no targets" that strgrdChnsClick and bitbtnDeleteClick test for.
void TfrmEditImageQue::ClearTargets()
{
    const QSignalBlocker quiet(strgrdChns);
    strgrdChns->SetRowCount(2);
    for (int col = 1; col < TargetGridColumns; ++col)
        strgrdChns->SetCells(col, 1, QString());
    lblCurObjectIDValue->clear();
    lblTotalObjectValue->clear();
}

// Clearing first drops the old rows and both labels, so a scene without targets can simply return
// with the blank row showing. With 3 targets the grid gets 4 rows and the total reads 3.
void TfrmEditImageQue::ShowObjectsOfQue(int queID)
{
    const QList<TSceneTarget> targets = SceneStore::ListTargets(curRoomID_, queID);
    ClearTargets();
    if (targets.isEmpty())
        return;
    const QSignalBlocker quiet(strgrdChns);
    strgrdChns->SetRowCount(int(targets.size()) + 1);
    for (int i = 0; i < targets.size(); ++i) {
        const QStringList cells = SceneTargetCells(targets[i]);
        // The texts are counted from 0 but the columns from 1. A text missing from the list comes
        // back empty instead of failing.
        for (int col = 1; col < TargetGridColumns; ++col)
            strgrdChns->SetCells(col, i + 1, cells.value(col - 1));
    }
    lblTotalObjectValue->setText(QString::number(targets.size()));
}

// Clears before loading because loading does nothing on a row without a scene, and the targets of
// the scene selected before would stay on view.
void TfrmEditImageQue::strgrdQueSelectCell(int row)
{
    ClearTargets();
    ShowObjectsOfCurQue(row);
}

void TfrmEditImageQue::strgrdChnsClick()
{
    const int row = strgrdChns->Row();
    lblCurObjectIDValue->setText(strgrdChns->Cells(TargetCol::Number, row));
    // The row count alone cannot tell one target from none, as both leave 2 rows. An empty number
    // in row 1 decides, and the total is then 0 rather than 1.
    const bool hasTargets = !strgrdChns->Cells(TargetCol::Number, 1).isEmpty();
    lblTotalObjectValue->setText(QString::number(hasTargets ? strgrdChns->RowCount() - 1 : 0));
}

// Answers for this window's own target grid and gives an empty result for another kind of caller
// grid. The result holds a single row, the captions, and no target rows.
TTargetGridRows TfrmEditImageQue::TargetGridRows(TTargetCallerGrid grid) const
{
    if (grid != TTargetCallerGrid::SceneTargets)
        return {};
    return {GridRowTexts(strgrdChns).value(0)};
}

template <typename TDialog>
void TfrmEditImageQue::RunTargetDialog()
{
    // Without a loaded scene there is no number to pass on, and reading the empty optional would
    // be undefined.
    if (!curQueID_)
        return;
    TDialog dialog(this);
    dialog.ReceiveValueFrmSrcForm(curRoomID_, lblCurRoomRemarkValue->text(), *curQueID_);
    dialog.exec();
    // The targets are read again only after a reported change, so closing the dialog without one
    // keeps the grid's selection.
    if (dialog.HasChangedTargets())
        ShowObjectsOfCurQue();
}

template <typename TDialog>
void TfrmEditImageQue::RunSceneDialog()
{
    TDialog dialog(this);
    dialog.ReceiveValueFrmSrcForm(curRoomID_, strgrdQue);
    dialog.exec();
    if (!dialog.HasSaved())
        return;
    // The row is noted before the refill, which can move the selection. It is put back with
    // signals blocked, as the scene and its targets are still the loaded ones and need no second
    // read.
    const int row = strgrdQue->Row();
    ShowQueOfCurRoom();
    const QSignalBlocker quiet(strgrdQue);
    strgrdQue->SetRow(row);
}

// The button stays disabled while the modal dialog runs and is enabled again whether or not
// anything was added.
void TfrmEditImageQue::bitbtnAddClick()
{
    bitbtnAdd->setEnabled(false);
    RunTargetDialog<TfrmAddChnsOfQue>();
    bitbtnAdd->setEnabled(true);
}

void TfrmEditImageQue::bitbtnEditObjectOfCurRoomClick()
{
    RunTargetDialog<TfrmEditObjectOfTS>();
}

void TfrmEditImageQue::bitbtnAddNewObjectNotCurObjectClick()
{
    RunTargetDialog<TfrmAddObjectInTS>();
}

void TfrmEditImageQue::bitbtnEditObjectOfNotCurRoomClick()
{
    if (!curQueID_)
        return;
    // The editor loads and saves the scene's outside targets in the project tables itself; a caller of the
    // project-database way is one it never lets write.
    TTargetEditorEntry entry;
    entry.DeviceType = 500;
    entry.RoomOrListNo = quint32(curRoomID_);
    // The scene number is narrowed to 16 bits here, so it must fit in that range. The check above
    // also ensures that the optional holds a value.
    entry.SceneNo = quint16(*curQueID_);
    entry.Remark = lblCurRoomRemarkValue->text();
    OpenTargetEditor(this, entry);
}

void TfrmEditImageQue::bitbtnEditQueRemarkClick()
{
    RunSceneDialog<TfrmEditQueRemarkInTS>();
}

void TfrmEditImageQue::bitbtnEditTypeClick()
{
    RunSceneDialog<TfrmEditSceneType>();
}

QList<int> TfrmEditImageQue::SelectedObjectIDs() const
{
    QList<int> ids;
    // Ranges count rows the way the Qt table does, and GridRow converts them to the grid's
    // numbering, where row 0 is the header. Blank rows fail the number test, and an ID covered by
    // two ranges is taken once.
    for (const QTableWidgetSelectionRange& range : strgrdChns->selectedRanges()) {
        for (int row = strgrdChns->GridRow(range.topRow()); row <= strgrdChns->GridRow(range.bottomRow()); ++row) {
            bool isNumber = false;
            const int id = strgrdChns->Cells(TargetCol::Number, row).trimmed().toInt(&isNumber);
            if (isNumber && !ids.contains(id))
                ids << id;
        }
    }
    return ids;
}

void TfrmEditImageQue::bitbtnDeleteClick()
{
    // Three checks come before the delete: the scene has targets at all, the current row holds
    // one, and the user agrees. The first two have their own messages, so the user learns which
    // condition failed.
    if (strgrdChns->Cells(TargetCol::Number, 1).isEmpty()) {
        ShowMessageBox(GetLanguageText("frmEditImage", "05367"), windowTitle());
        return;
    }
    if (!curQueID_ || strgrdChns->Cells(TargetCol::Number, strgrdChns->Row()).isEmpty()) {
        ShowMessageBox(GetLanguageText("frmEditImage", "05368"), windowTitle());
        return;
    }
    if (!AskYesNo(this, GetLanguageText("frmEditImage", "05369"), windowTitle()))
        return;
    SceneStore::DeleteTargets(curRoomID_, *curQueID_, SelectedObjectIDs());
    // Loads by scene number rather than by grid row, so the list shown belongs to the scene just
    // deleted from.
    ShowObjectsOfQue(*curQueID_);
}

// The names are the keys of the form registry. The window itself creates its dialogs directly by
// class and does not need these entries.
void RegisterSceneWindows()
{
    RegisterFormOf<TfrmEditImageQue>(QStringLiteral("frmEditImageQue"));
    RegisterFormOf<TfrmAddChnsOfQue>(QStringLiteral("frmAddChnsOfQue"));
    RegisterFormOf<TfrmEditObjectOfTS>(QStringLiteral("frmEditObjectOfTS"));
    RegisterFormOf<TfrmAddObjectInTS>(QStringLiteral("frmAddObjectInTS"));
    RegisterFormOf<TfrmEditQueRemarkInTS>(QStringLiteral("frmEditQueRemarkInTS"));
    RegisterFormOf<TfrmEditSceneType>(QStringLiteral("frmEditSceneType"));
}
