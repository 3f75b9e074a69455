// The entry: the caller's context taken, the grid laid out, the window titled and labelled for the caller kind
// and the caller's rows copied in.

#include "devices/targets/pages/unitEditGroupMember.h"

#include "foundation/database/zanTargetCells.h"
#include "devices/targets/pages/zanTargetGridLayout.h"
#include "devices/targets/protocol/zanTargetsState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/grids/zanStringGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <initializer_list>

namespace {

// Prepares the window for one caller. ReceiveValueFrmSrcForm starts from a fresh state, works out
// the caller kind, lets TakeCallerState copy the fields that kind uses, lays out the grid, and
// then has ApplyCallerView set titles and labels and fetch the caller's rows through
// CopyCallerRows. The caller kind has to be known before those steps, since they choose by it. The
// edit marks are sized last, when the row count is final, and IsLoadingTargets stays true
// throughout so that values set by code are told apart from the user's edits.
void ShowLabel(QLabel* caption, QLabel* value, const TTargetCallerLabel& label)
{
    caption->setVisible(label.Shown);
    value->setVisible(label.Shown);
    if (!label.Shown)
        return;
    // An empty caption keeps the text the label already has, whereas the value is written even
    // when empty.
    if (!label.Caption.isEmpty())
        caption->setText(label.Caption);
    value->setText(label.Value);
}

bool IsTouchPointWithValid(quint16 type)
{
    // Type 124 lies in the gap and gives false; 125 and 133 are both included.
    return type == 120 || type == 122 || type == 123 || (type >= 125 && type <= 133);
}

} // namespace

void TfrmEditGroupMember::ReceiveValueFrmSrcForm(const TTargetEditorEntry& entry)
{
    IsLoadingTargets = true;
    try {
        // A fresh state drops what an earlier entry left. TakeCallerState needs this, as it fills
        // only the fields of its own caller kind.
        state_ = TTargetEditorState{};
        state_.Entry = entry;
        state_.WayOfData = DialogWayOf(entry.WayOfData);
        state_.SourceSubNetID = entry.SubNetID;
        state_.SourceDeviceID = entry.DeviceID;
        state_.SourceDeviceType = entry.DeviceType;
        state_.CallerKind = CallerKindOf(entry);
        state_.DMXOnOff = entry.DMXOnOff;
        state_.TsGroupID = entry.TsGroupID;

        lblHelpInfo->setVisible(IsTouchPointWithValid(entry.DeviceType));
        // The window may not be on screen yet, and isVisible would then be false.
        // isVisibleTo(this) tells whether the label will show along with the window.
        if (lblHelpInfo->isVisibleTo(this))
            lblHelpInfo->setText(entry.BlockNo != 0 ? GetLanguageText("frmSensorTouchPoint", "03407")
                                                     : GetLanguageText("frmSensorTouchPoint", "03406"));
        TakeCallerState(entry);
        FillKindList();
        Initstrgrd();

        // Hidden as a default, like the controls below. ApplyCallerView shows again what the
        // caller kind needs, so this has to come before it.
        lblThird->hide();
        lblThirdValue->hide();
        for (QWidget* control : std::initializer_list<QWidget*>{lblGroupNO, editGroupNO, bitbtnLoadGroup,
                                                                editGroupRemark, bitbtnModifyRemark, chkSynModifyValid})
            control->hide();

        lblDeviceTypeValue->setText(entry.ModelText);
        lblCurSubNetIDValue->setText(QString::number(entry.SubNetID));
        lblCurDeviceIDValue->setText(QString::number(entry.DeviceID));
        lblWayOfGetDataValue->setText(GetWayOfGetData(state_.WayOfData));
        lblDeviceRemarkValue->setText(
            GetDeviceRemark(entry.WayOfData == TWayOfData::Database, entry.SubNetID, entry.DeviceID));
        QString dIndex;
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(entry.SubNetID), QString::number(entry.DeviceID),
                                           QString(), dIndex);
        state_.CurDIndex = dIndex.isEmpty() ? QStringLiteral("0") : dIndex;
        lblRemoteAddr->setVisible(state_.CallerKind == 22);
        lblRemoteAddrValue->setVisible(state_.CallerKind == 22);
        // The index counts from 0 and is shown from 1, so index 0 reads as 1.
        lblRemoteAddrValue->setText(QString::number(entry.RemoteAddrIndex + 1));

        // Runs after the labels are filled because a scene box reuses the subnet, device and
        // remark labels and overwrites their values.
        ApplyCallerView(entry);
    } catch (...) {
        // The window shows what was filled so far.
    }
    HideParamWidgets();
    // One mark per row below the header: 21 grid rows give 20 marks. The max keeps a grid without
    // rows from giving a negative size.
    state_.RowModified.assign(size_t(std::max(0, strgrdMember->RowCount() - 1)), 0);
    // Kind 51 has 20 marks whatever the grid's row count is.
    if (state_.CallerKind == 51)
        state_.RowModified.assign(20, 0);
    // Left empty when the source device has no valid column. Otherwise it has the length of
    // RowModified, so it is sized after the kind 51 case.
    state_.ValidModified.assign(HasValidColumn(state_.SourceDeviceType) ? state_.RowModified.size() : 0, 0);
    state_.BatchMarks.assign(state_.RowModified.size(), 0);
    state_.IsBatchMarked = false;
    // Row 0 is the header, so 0 means that no row is loaded. It is set before a row is chosen
    // below, since that choice can load a row.
    curRow_ = 0;
    // A RowToSelect of 0 asks for no row, and one beyond the grid is ignored.
    if (entry.RowToSelect != 0 && entry.RowToSelect < strgrdMember->RowCount())
        strgrdMember->SetRow(entry.RowToSelect);
    else if (!strgrdMember->currentIndex().isValid())
        // No row is chosen until the user chooses one. A view without a current cell takes its first one when it
        // gets the focus, and the window's activation gives it at a moment the window system decides (during a
        // later bus wait, say): that row would be loaded into the editors and values the user never touched
        // checked. Setting "no current cell" on purpose keeps it without one.
        strgrdMember->setCurrentIndex(QModelIndex());
    // Nothing is edited yet.
    bitbtnModifyDevice->setEnabled(false);
    state_.IsTargetSaved = false;
    // Cleared only here, after the row choice, so that loading the chosen row does not count as an
    // edit. It stands outside the try block and is reached after an exception too.
    IsLoadingTargets = false;
}

// Needs CallerKind to be set already. Fields not named under a kind keep the defaults of the fresh
// state.
void TfrmEditGroupMember::TakeCallerState(const TTargetEditorEntry& e)
{
    TTargetEditorState& s = state_;
    switch (s.CallerKind) {
    case 2:
    case 14:
    case 22:
        s.IsKeyTargetCaller = true;
        s.IsWirelessCaller = s.CallerKind == 22;
        s.RemoteAddrIndex = e.RemoteAddrIndex;
        s.IsAssembledKey = e.IsAssembledKey != 0;
        s.TargetKeyNo = TargetKeyNoOf(s.CallerKind, e);
        s.KeyMode = e.KeyMode;
        s.KeyModeText = e.KeyModeText;
        break;
    case 4:
    case 51:
        s.CurGroupNo = e.GroupNo;
        break;
    case 8:
    case 13:
    case 15:
    case 27:
        s.SensorListNo = e.SensorListNo;
        s.BlockNo = e.BlockNo;
        break;
    case 9:
        s.SecuritySubKind = e.ListSelector;
        s.OnListFlag = e.OnListFlag;
        s.SensorListNo = e.SensorListNo;
        s.BlockNo = e.BlockNo;
        break;
    case 16:
        s.OnListFlag = e.OnListFlag;
        s.KeyMode = e.KeyMode;
        break;
    case 18:
        s.TsRoomID = e.RoomOrListNo;
        s.TsQueID = e.SceneNo;
        break;
    case 19:
        // The meter's outputs count from 1, its blocks from 0.
        s.BlockNo = quint8(e.OutputNo - 1);
        break;
    case 20:
        s.DivisionKeyNo = e.DivisionKeyNo;
        s.DivisionGroupNo = e.DivisionGroupNo;
        break;
    case 24:
        s.TargetKeyNo = e.KeyNo;
        s.KeyMode = e.KeyMode;
        s.KeyModeText = e.KeyModeText;
        s.ConverterGridSel = e.Page;
        break;
    case 30:
        s.BlockNo = e.BlockNo;
        break;
    default:
        break;
    }
    // Reads IsAssembledKey from the entry because the state's copy is filled only for kinds 2, 14
    // and 22 and would still be unset for 13. Kind 13 with type 305 and a nonzero value gives
    // true; type 307 gives false.
    Is305ReceiveTargets = s.CallerKind == 13 && (e.DeviceType == 305 || e.DeviceType == 309) && e.IsAssembledKey;
}

void TfrmEditGroupMember::ApplyCallerView(const TTargetEditorEntry& entry)
{
    ITargetCallerLink* caller = CallerLink();
    // The link is an interface, so the cast finds out whether the caller is also a widget. Without
    // a caller, or with one that is no window, the title passed on is empty.
    QWidget* callerWindow = dynamic_cast<QWidget*>(caller);
    const TTargetCallerView view = CallerView(state_.CallerKind, entry, dynamic_cast<ITargetCallerTexts*>(caller),
                                              callerWindow ? callerWindow->windowTitle() : QString());
    setWindowTitle(view.Title);
    if (!view.BoxTitle.isEmpty())
        grpDeviceInfo->setTitle(view.BoxTitle);
    // A named icon file wins over an icon area; with neither, the icon stays as it is.
    if (!view.IconFile.isEmpty())
        LoadFormIconIfExists(this, view.IconFile);
    else if (view.IconArea != 0)
        SetFormIcon(this, view.IconArea);
    ShowLabel(lblFirst, lblFirstValue, view.First);
    ShowLabel(lblSecond, lblSecondValue, view.Second);
    ShowLabel(lblThird, lblThirdValue, view.Third);
    // Has to come before the scene box, which shows some of these same labels again.
    if (view.HidesDeviceLabels)
        for (QWidget* label : grpDeviceInfo->findChildren<QLabel*>())
            label->hide();
    // The room takes the place of the subnet and the scene that of the device. The type and data
    // source labels have no counterpart and are hidden.
    if (view.HasSceneBox) {
        ShowLabel(lblCurSubNetID, lblCurSubNetIDValue, view.SceneBox.Room);
        ShowLabel(lblCurDeviceID, lblCurDeviceIDValue, view.SceneBox.Scene);
        ShowLabel(lblDeviceRemark, lblDeviceRemarkValue, view.SceneBox.Remark);
        for (QLabel* label : {lblDeviceType, lblDeviceTypeValue, lblWayOfGetData, lblWayOfGetDataValue})
            label->hide();
    }
    if (view.ShowsGroupControls) {
        // The logic caller: the group's number and remark are edited in their own controls.
        lblFirstValue->hide();
        lblSecondValue->hide();
        for (QWidget* control : std::initializer_list<QWidget*>{lblGroupNO, editGroupNO, bitbtnLoadGroup,
                                                                editGroupRemark, bitbtnModifyRemark})
            control->show();
        editGroupNO->setText(QString::number(entry.GroupNo));
        // A header and 20 rows. SetCells takes the column first, so the text below goes to column
        // 1 of the header.
        strgrdMember->SetRowCount(21);
        strgrdMember->SetCells(1, 0, GetLanguageText("frmTimer", "04740"));
    }
    chkSynModifyValid->setVisible(view.ShowsValidSync);
    strgrdMember->setContextMenuPolicy(view.HasBatchMenu ? Qt::CustomContextMenu : Qt::NoContextMenu);

    if (view.Rows.WindowName.isEmpty())
        return;
    // Returning here also skips LoadGraphicsChnsTargets.
    if (view.Rows.DeviceDataOnly && entry.WayOfData == TWayOfData::Database)
        return;
    // Kind 18 takes only the header from the caller and then calls LoadGraphicsChnsTargets.
    CopyCallerRows(view.Rows, state_.CallerKind == 18);
    if (state_.CallerKind == 18)
        LoadGraphicsChnsTargets();
}

// Caller column Columns[i] goes to editor column FirstEditorCol + i. With Columns {2, 5} and
// FirstEditorCol 3, cell 2 lands in column 3 and cell 5 in column 4.
void TfrmEditGroupMember::CopyCallerRows(const TTargetRowSource& source, bool headerOnly)
{
    ITargetCallerLink* caller = CallerLink();
    if (!caller)
        return;
    const TTargetGridRows rows = caller->TargetGridRows(source.Grid);
    if (rows.isEmpty())
        return;
    const auto copyRow = [&](int from, int to) {
        const QStringList& cells = rows[from];
        // A caller row too short for a column leaves that editor cell untouched; later columns
        // keep their places because i still counts on.
        for (int i = 0; i < source.Columns.size(); ++i)
            if (source.Columns[i] < cells.size())
                strgrdMember->SetCells(source.FirstEditorCol + i, to, cells[source.Columns[i]]);
    };
    if (headerOnly) {
        copyRow(0, 0);
        return;
    }
    // Keeps a header and one row even when the caller has only its header, which also gives at
    // least one edit mark.
    strgrdMember->SetRowCount(std::max(2, int(rows.size())));
    // Without AllRows the header already in the grid is kept.
    for (int row = source.AllRows ? 0 : 1; row < rows.size(); ++row)
        copyRow(row, row);
}
