/*
 * Shows the groups of a remote with their times and the keys in each group, and lets the user add,
 * remove and send keys. Two working tables act as a cache: loading asks the device only for rows
 * not yet held, and the grids are filled from the tables. Choosing a group sets the group label,
 * which the key buttons read back as the group to work on. Adding and removing go to the device
 * first, then to table and RemoteGroupFlags, and then the group is shown again. The caller must
 * hand over the device address before anything is read.
 */
#include "devices/remote/pages/unitRemoteEditGroup.h"

#include "devices/remote/dialogs/unitRemoteModifilyGroupInfo.h"
#include "devices/remote/dialogs/unitRemoteModifilyGroupTime.h"
#include "devices/remote/dialogs/zanRemoteNumberCells.h"
#include "devices/remote/protocol/zanIRGroupRequests.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <optional>
#include <vector>

namespace {

constexpr int LastKeyRead = 253;
constexpr int KeysPerGaugeStep = 5;
// btnDelClick writes these two values into the row of a removed key. The row itself stays, so
// ReadKeys does not ask the device for that key again.
constexpr quint8 NoGroup = 255;
constexpr quint8 FreeKeyValue = 253;

int GroupKeyCount(int group)
{
    // The count is given the alias Remark because that is the column name handed to the helper.
    return GetIntFrmSQL(QStringLiteral("select count(GroupNo) as Remark from tmpRemoteEditGroup where GroupNo=?"),
                        QStringLiteral("Remark"), {group});
}

// The first key in no group: keys are taken from 1 on, so the first gap after the leading used ones.
std::optional<int> FirstFreeKey()
{
    // The flags are indexed by key number from 1, and 0 means free. With keys 1, 2 and 4 used the
    // result is 3.
    for (int key = 1; key <= RemoteGroupKeySlots; ++key)
        if (RemoteGroupFlags[key] == 0)
            return key;
    return std::nullopt;
}

} // namespace

// Every device operation holds the window busy: its buttons and the key grid off, the hourglass on, and all of it
// given back however the handler ends.
class TfrmRemoteEditGroup::TBusy {
public:
    explicit TBusy(TfrmRemoteEditGroup& window) : window_(window)
    {
        Enable(false);
    }
    // All eight controls are switched on again whatever their state was before. Two holds must
    // therefore not be nested: the end of the inner one would free the window while the outer
    // operation still runs.
    ~TBusy() { Enable(true); }

private:
    void Enable(bool on)
    {
        // The casts give the list a single element type, which the loop needs. Disabling
        // gbGroupKey also disables the key grid inside it.
        for (QWidget* control : {static_cast<QWidget*>(window_.bitbtnEnter), static_cast<QWidget*>(window_.btnClose),
                                 static_cast<QWidget*>(window_.gbGroupKey), static_cast<QWidget*>(window_.btnEditGroupInfo),
                                 static_cast<QWidget*>(window_.btnDel), static_cast<QWidget*>(window_.btnAdd),
                                 static_cast<QWidget*>(window_.btnEditTime), static_cast<QWidget*>(window_.btnSent)})
            control->setEnabled(on);
    }

    TfrmRemoteEditGroup& window_;
    const TWaitCursor hourglass_;
};

TfrmRemoteEditGroup::TfrmRemoteEditGroup(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QString::fromLatin1(RemoteEditGroupFormName))
{
    gbGroupTime = NewControl<QGroupBox>("gbGroupTime", this);
    strGroupTime = NewControl<TZanStringGrid>("strGroupTime", gbGroupTime);
    gbGroupKey = NewControl<QGroupBox>("gbGroupKey", this);
    strGrd = NewControl<TZanStringGrid>("strGrd", gbGroupKey);
    for (TZanStringGrid* grid : {strGroupTime, strGrd}) {
        grid->SetEditing(false);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->SetColCount(3);
        grid->SetRowCount(2);
    }
    // Row 0 holds the captions, so the groups need one row more than their number.
    strGroupTime->SetRowCount(RemoteGroupCount + 1);
    lblGroup = NewControl<QLabel>("lblGroup", this);
    lblGroupValue = NewControl<QLabel>("lblGroupValue", this);
    lblGroupMe = NewControl<QLabel>("lblGroupMe", this);
    lblGroupMeValue = NewControl<QLabel>("lblGroupMeValue", this);
    lblGroupMeNo = NewControl<QLabel>("lblGroupMeNo", this);
    lblGroupMeNoValue = NewControl<QLabel>("lblGroupMeNoValue", this);
    gapro = NewControl<TGauge>("gapro", this);
    bitbtnEnter = NewControl<QPushButton>("bitbtnEnter", this);
    btnAdd = NewControl<QPushButton>("btnAdd", this);
    btnDel = NewControl<QPushButton>("btnDel", this);
    btnSent = NewControl<QPushButton>("btnSent", this);
    btnEditGroupInfo = NewControl<QPushButton>("btnEditGroupInfo", this);
    btnEditTime = NewControl<QPushButton>("btnEditTime", this);
    btnClose = NewControl<QPushButton>("btnClose", this);
    popuReflush = new QAction(this);
    popuReflush->setObjectName(QStringLiteral("popuReflush"));
    popuReflush->setShortcut(Qt::Key_F5);
    strGroupTime->setContextMenuPolicy(Qt::ActionsContextMenu);
    strGroupTime->addAction(popuReflush);
    // The action belongs to the grid for its context menu and to the window as well, so F5 also
    // works while another control has the focus.
    addAction(popuReflush);
    // The layout has to be applied before the gauge is placed, because its position is computed
    // from the group box and the send button.
    CreateForm();
    LoadFormIconIfExists(this, QStringLiteral("RemoteSender.ico"));
    LayOutGridColumns(strGroupTime, {0.3, 0.6});
    LayOutGridColumns(strGrd, {0.2, 0.6});
    // Progress bars take no place from the layout file: the gauge lies under the group grid.
    gapro->setTextVisible(false);
    // The gauge runs from the left edge of the group box to the right edge of the send button, 12
    // pixels high.
    gapro->setGeometry(gbGroupTime->x(), gbGroupTime->geometry().bottom() + 8,
                       btnSent->geometry().right() - gbGroupTime->x(), 12);
    gapro->hide();
    // A shown group of 0 is outside the valid range and so means that no group is chosen yet.
    for (QLabel* value : {lblGroupValue, lblGroupMeValue, lblGroupMeNoValue})
        value->setText(QStringLiteral("0"));

    connect(bitbtnEnter, &QPushButton::clicked, this, [this] { bitbtnEnterClick(); });
    connect(popuReflush, &QAction::triggered, this, [this] { popuReflushClick(); });
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
    connect(btnDel, &QPushButton::clicked, this, [this] { btnDelClick(); });
    connect(btnSent, &QPushButton::clicked, this, [this] { btnSentClick(); });
    connect(btnEditTime, &QPushButton::clicked, this, [this] { btnEditTimeClick(); });
    connect(btnEditGroupInfo, &QPushButton::clicked, this, [this] { btnEditGroupInfoClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { close(); });
    connect(strGroupTime, &QTableWidget::currentCellChanged, this,
            [this](int row) { strGroupTimeSelectCell(strGroupTime->GridRow(row)); });
    // A click on the row that is already current changes no cell and raises no currentCellChanged,
    // so the click is connected too. A click on another row runs the handler twice, which just
    // shows the same group again.
    connect(strGroupTime, &QTableWidget::cellClicked, this,
            [this](int row) { strGroupTimeSelectCell(strGroupTime->GridRow(row)); });
    connect(strGroupTime, &QTableWidget::cellDoubleClicked, this, [this] { btnEditTimeClick(); });
    connect(strGrd, &QTableWidget::currentCellChanged, this,
            [this](int row) { strGrdSelectCell(strGrd->GridRow(row)); });
    connect(strGrd, &QTableWidget::cellClicked, this, [this](int row) { strGrdSelectCell(strGrd->GridRow(row)); });
    connect(strGrd, &QTableWidget::cellDoubleClicked, this, [this] { btnEditGroupInfoClick(); });
}

void TfrmRemoteEditGroup::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmRemoteEditGroup", "00002"));
    strGroupTime->SetCells(RemoteGroupNumberCol, 0, GetLanguageText("frmRemoteEditGroup", "00044"));
    strGroupTime->SetCells(RemoteGroupValueCol, 0, GetLanguageText("frmRemoteEditGroup", "00045"));
    strGrd->SetCells(RemoteGroupNumberCol, 0, GetLanguageText("frmRemoteEditGroup", "00021"));
    strGrd->SetCells(RemoteGroupValueCol, 0, GetLanguageText("frmRemoteEditGroup", "00020"));
    popuReflush->setText(GetLanguageText("public", "99830"));
}

// This address goes into each device request of the window and into both dialogs, so it has to be
// set before the buttons are used.
void TfrmRemoteEditGroup::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID)
{
    subNetID_ = subNetID;
    deviceID_ = deviceID;
}

// The label is the only record of the chosen group. The result is 0 when it holds no number from 1
// to RemoteGroupCount, and the callers take that as nothing to do.
int TfrmRemoteEditGroup::ShownGroup() const
{
    return NumberIn(lblGroupValue->text(), 1, RemoteGroupCount).value_or(0);
}

// Loads times first and keys second, showing the times in between so that they are visible during
// the longer key read. Rows already in the tables are not requested again.
void TfrmRemoteEditGroup::bitbtnEnterClick()
{
    Quietly([this] {
        const TBusy busy(*this);
        gapro->SetProgress(0);
        gapro->show();
        ClearGridCells(strGroupTime);
        ClearGridCells(strGrd);
        gapro->SetProgress(1);
        ReadGroupTimes();
        gapro->SetProgress(2);
        ShowGroupTimes();
        ReadKeys();
        gapro->hide();
    });
    // Hides the gauge also when the block above ended before reaching its own hide().
    gapro->hide();
}

// Fetches the missing group times and stops at the first failure. Rows stored so far remain, so
// the next run continues with the first group still missing.
void TfrmRemoteEditGroup::ReadGroupTimes()
{
    for (int group = 1; group <= RemoteGroupCount; ++group) {
        if (ExistsRowByKey(QStringLiteral("tmpRemoteGroupTime"), QStringLiteral("GroupIndex"), group))
            continue;
        // The table counts groups from 1 and the request from 0: group 3 is asked for as 2. The
        // answer is taken from the shared RemoteGroupTime, so it must be stored before the next
        // request overwrites it.
        if (!ReadRemoteEditGroupTime(subNetID_, deviceID_, quint8(group - 1)))
            return;
        if (!ExecSQL(QStringLiteral("insert into tmpRemoteGroupTime (GroupIndex, GroupTime) values (?, ?)"),
                     {group, RemoteGroupTime}))
            return;
    }
}

void TfrmRemoteEditGroup::ShowGroupTimes()
{
    ClearGridCells(strGroupTime);
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select GroupIndex, GroupTime from tmpRemoteGroupTime order by GroupIndex"),
                      {}))
        return;
    // Rows are filled in query order, not placed by group number, which is why the selection
    // handler reads the number from the cell. The row limit keeps surplus table rows out of the
    // grid.
    for (int row = 1; query.next() && row <= RemoteGroupCount; ++row) {
        strGroupTime->SetCells(RemoteGroupNumberCol, row, query.value(0).toString());
        strGroupTime->SetCells(RemoteGroupValueCol, row, query.value(1).toString());
    }
}

// Asks for each key from 1 to 253 that has no row yet and stops at the first failure. Keys go out
// as they are counted, without the shift by one used for groups. The loop itself stores nothing.
void TfrmRemoteEditGroup::ReadKeys()
{
    int reads = 0;
    for (int key = 1; key <= LastKeyRead; ++key) {
        if (ExistsRowByKey(QStringLiteral("tmpRemoteEditGroup"), QStringLiteral("KeyIndex"), key))
            continue;
        if (!ReadRemoteEditGroup(subNetID_, deviceID_, quint8(key)))
            return;
        // Only real requests are counted. A full read of 253 keys makes 50 steps of 2; keys
        // already in the table do not move the gauge.
        if (++reads % KeysPerGaugeStep == 0)
            gapro->SetProgress(gapro->Progress() + 2);
    }
}

// Emptying both tables is what forces a new read, since loading skips rows it finds. The flags are
// cleared with them, or keys used before would still count as taken.
void TfrmRemoteEditGroup::popuReflushClick()
{
    Quietly([] {
        ClearTable(QStringLiteral("tmpRemoteEditGroup"));
        ClearTable(QStringLiteral("tmpRemoteGroupTime"));
        for (int key = 1; key <= RemoteGroupKeySlots; ++key)
            RemoteGroupFlags[key] = 0;
    });
    bitbtnEnterClick();
}

void TfrmRemoteEditGroup::strGroupTimeSelectCell(int row)
{
    // The caption row and empty rows hold no valid group number and are ignored.
    const std::optional<int> group = NumberIn(strGroupTime->Cells(RemoteGroupNumberCol, row), 1, RemoteGroupCount);
    if (!group)
        return;
    Quietly([&] { ShowGroup(*group, false); });
}

// Shows one group's keys from the table and resets the state the buttons depend on: group label,
// key count and chosen row. sayWhenEmpty is true after adding or removing; just browsing to an
// empty group brings no message.
void TfrmRemoteEditGroup::ShowGroup(int group, bool sayWhenEmpty)
{
    ClearGridCells(strGrd);
    strGrd->SetRowCount(2);
    lblGroupValue->setText(QString::number(group));
    keyCount_ = GroupKeyCount(group);
    lblGroupMeValue->setText(QString::number(keyCount_));
    // Cleared before the test for an empty group, so that no row of the previous group stays
    // chosen.
    keyRow_ = 0;
    if (keyCount_ <= 0) {
        lblGroupMeNoValue->setText(QString());
        if (sayWhenEmpty)
            ShowMessageBox(GetLanguageText("frmRemoteEditGroup", "00025"), windowTitle());
        return;
    }
    strGrd->SetRowCount(keyCount_ + 1);
    TCachedQuery query;
    if (RunStatement(query,
                     QStringLiteral("select KeyIndex, GroupMember from tmpRemoteEditGroup where GroupNo=? order by KeyIndex"),
                     {group}))
        for (int row = 1; query.next() && row <= keyCount_; ++row) {
            strGrd->SetCells(RemoteGroupNumberCol, row, query.value(0).toString());
            strGrd->SetCells(RemoteGroupValueCol, row, query.value(1).toString());
        }
    strGrd->SetRow(1);
    // Called directly because SetRow raises no change signal when row 1 is already current, and
    // the member label would keep its old value.
    strGrdSelectCell(1);
}

// Remembers the row for btnDelClick and copies its member value to the label, from which
// btnSentClick takes what it sends.
void TfrmRemoteEditGroup::strGrdSelectCell(int row)
{
    keyRow_ = row;
    lblGroupMeNoValue->setText(strGrd->Cells(RemoteGroupValueCol, row).trimmed());
}

// Row 0 is the caption row, so 0 can stand for no choice. With 4 grid rows, 1 to 3 are valid; a
// row left over from a longer list gives 0.
int TfrmRemoteEditGroup::ChosenKeyRow() const
{
    return keyRow_ >= 1 && keyRow_ < strGrd->RowCount() ? keyRow_ : 0;
}

void TfrmRemoteEditGroup::btnAddClick()
{
    const int group = ShownGroup();
    if (group == 0)
        return;
    // Every slot taken: there is no key to put into the group, and none is sent.
    const std::optional<int> key = FirstFreeKey();
    if (!key) {
        ShowMessageBox(GetLanguageText("frmRemoteEditGroup", "00050"), windowTitle());
        return;
    }
    Quietly([&] {
        const TBusy busy(*this);
        // The key number doubles as its member value, so key 7 is stored with GroupMember 7. If
        // the request fails, table and flags stay unchanged.
        if (!ModifilyRemoteEditGroup(subNetID_, deviceID_, quint8(group), quint8(*key), quint8(*key)))
            return;
        // The key may not have been read yet: its row is made then.
        ExecSQL(QStringLiteral("insert into tmpRemoteEditGroup (KeyIndex, GroupNo, GroupMember) values (?, ?, ?) "
                               "on conflict (KeyIndex) do update set GroupNo=excluded.GroupNo, "
                               "GroupMember=excluded.GroupMember"),
                {*key, group, *key});
        // The flag only has to differ from 0 to mark the key as used, which FirstFreeKey relies on
        // at the next add.
        RemoteGroupFlags[*key] = quint8(*key);
        ShowGroup(group, true);
    });
}

void TfrmRemoteEditGroup::btnDelClick()
{
    const int row = ChosenKeyRow();
    // With no row chosen this reads the caption cell; the test below on row ends the method in
    // that case.
    const std::optional<int> key = NumberIn(strGrd->Cells(RemoteGroupNumberCol, row), 1, LastKeyRead);
    const int group = ShownGroup();
    if (!row || !key || group == 0)
        return;
    Quietly([&] {
        const TBusy busy(*this);
        // The count is taken anew from the table, as the grid may still show keys the group no
        // longer has.
        if (GroupKeyCount(group) <= 0) {
            ClearGridCells(strGrd);
            ShowMessageBox(GetLanguageText("frmRemoteEditGroup", "00024"), windowTitle());
            return;
        }
        if (!DeleteRemoteEditGroup(subNetID_, deviceID_, quint8(*key)))
            return;
        // Only a key the device let go is marked free.
        ExecSQL(QStringLiteral("update tmpRemoteEditGroup set GroupNo=?, GroupMember=? where KeyIndex=?"),
                {NoGroup, FreeKeyValue, *key});
        // Keys are accepted up to 253, but the flags are used only up to RemoteGroupKeySlots.
        // Without this test a higher key could write past the slots.
        if (*key <= RemoteGroupKeySlots)
            RemoteGroupFlags[*key] = 0;
        ShowGroup(group, true);
    });
}

// Sends the chosen key's member value with its group and changes neither table nor grid. An empty
// label, as left by a group without keys, ends it early, while 0 is a valid value.
void TfrmRemoteEditGroup::btnSentClick()
{
    const int group = ShownGroup();
    const std::optional<int> value = NumberIn(lblGroupMeNoValue->text(), 0, 255);
    if (group == 0 || !value)
        return;
    Quietly([&] {
        const TBusy busy(*this);
        SendRemoteEditGroup(subNetID_, deviceID_, quint8(group), quint8(*value), 1, 0);
    });
}

void TfrmRemoteEditGroup::btnEditTimeClick()
{
    // The dialog and the redraw run in separate quiet blocks, so the grid is brought up to date
    // even if the first block ends early.
    Quietly([this] {
        TfrmModifilyRemoteGroupTime dialog(this);
        dialog.ReceiveValueFrmSrcForm(subNetID_, deviceID_);
        dialog.exec();
    });
    // The grid shows the times the device took, which the table holds (an edit not saved is not among them).
    Quietly([this] { ShowGroupTimes(); });
}

void TfrmRemoteEditGroup::btnEditGroupInfoClick()
{
    // The group is kept in a local, so the same one is shown again after the dialog closes.
    const int group = ShownGroup();
    if (group == 0)
        return;
    Quietly([&] {
        TfrmEditRemoteGroupInfo dialog(this);
        // keyCount_ is the count from the last ShowGroup, which also set the group label, so the
        // two belong together.
        dialog.ReceiveValueFrmSrcForm(subNetID_, deviceID_, quint8(group), keyCount_);
        dialog.exec();
    });
    // The keys the device took, from the table (an edit not saved is not among them).
    Quietly([&] { ShowGroup(group, false); });
}

void RegisterRemoteEditGroupWindow()
{
    // Registered under the same name the constructor gives the form, so the window can be created
    // by name without including this class.
    RegisterFormFactory(QString::fromLatin1(RemoteEditGroupFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmRemoteEditGroup(owner); });
}
