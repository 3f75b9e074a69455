/*
 * Edits the mutual-exclusion groups of one page of wireless keys in memory and writes them to the
 * device on request. The entry call loads the page into pageKeys_, which is the real state; the
 * two lists, the combo box and the group labels are views rebuilt from it. Moving keys between the
 * lists changes their Group and redraws both. The label of the current group also carries state:
 * the handlers read the target group back from its text, with 0 for no group. Saving first checks
 * group sizes, then merges the page with the stored groups of the whole remote address, sends the
 * block, and finally marks the working rows.
 */
#include "devices/panel/dialogs/unitEditWirelessMutex.h"

#include "devices/panel/protocol/zanPanelKeyModeRequests.h"
#include "devices/panel/protocol/zanPanelKeyMutexBlocks.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanListView.h"
#include "ui/events/zanQuietly.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QTreeWidget>
#include <algorithm>

namespace {

// The keys of one remote address split evenly over two pages, so this half is both the page length
// and the offset from page 1 to page 2.
constexpr int KeysOfPage = WirelessMutexKeys / 2;
// Each list item carries its KeyNo under this role, so sorting and lookup never have to parse the
// visible text.
constexpr int KeyNoRole = Qt::UserRole;

// Loading, listing and saving all apply this same test, so a key in another mode is held with
// group 0, appears in neither list and is sent with group 0.
bool CanJoinGroup(quint8 mode)
{
    return mode == 1 || mode == 7;
}

// Combo entries come in two forms, "3" from loading and "3-" from creating a group; both give 3
// here. Text that does not start with a number gives 0, which means no group.
int FirstField(const QString& text)
{
    return TextToInt(GetSubString(text, 1, QStringLiteral("-")).trimmed()).value_or(0);
}

} // namespace

TfrmEditWirelessMutex::TfrmEditWirelessMutex(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(EditWirelessMutexFormName),
                      {.ColumnParts = {}, .HasValueGrid = false, .PlainAddressLabels = true, .ModelLabels = true})
{
    lblCurAddrID = NewControl<QLabel>("lblCurAddrID", grpDeviceInfo);
    lblCurAddrIDValue = NewControl<QLabel>("lblCurAddrIDValue", grpDeviceInfo);
    lblCurPage = NewControl<QLabel>("lblCurPage", grpDeviceInfo);
    lblCurPageValue = NewControl<QLabel>("lblCurPageValue", grpDeviceInfo);
    lblHint = NewControl<QLabel>("lblHint", this);
    lblUnUsed = NewControl<QLabel>("lblUnUsed", this);
    lblUsed = NewControl<QLabel>("lblUsed", this);
    lblGroup = NewControl<QLabel>("lblGroup", this);
    lblCurGroup = NewControl<QLabel>("lblCurGroup", this);
    lblCurGroupValue = NewControl<QLabel>("lblCurGroupValue", this);
    lblMaxGroup = NewControl<QLabel>("lblMaxGroup", this);
    lblMaxGroupValue = NewControl<QLabel>("lblMaxGroupValue", this);
    lsvUnUsed = NewControl<QTreeWidget>("lsvUnUsed", this);
    lsvUsed = NewControl<QTreeWidget>("lsvUsed", this);
    cboGroup = NewControl<QComboBox>("cboGroup", this);
    bitbtnMoveRight = NewDialogButton("bitbtnMoveRight", this);
    bitbtnMoveLeft = NewDialogButton("bitbtnMoveLeft", this);
    bitbtnSelAllUnUsed = NewDialogButton("bitbtnSelAllUnUsed", this);
    bitbtnNotSelUnUsed = NewDialogButton("bitbtnNotSelUnUsed", this);
    bitbtnSelAllUsed = NewDialogButton("bitbtnSelAllUsed", this);
    bitbtnNotSelUsed = NewDialogButton("bitbtnNotSelUsed", this);
    bitbtnCreatNewGroup = NewDialogButton("bitbtnCreatNewGroup", this);
    bitbtnCancel = NewDialogButton("bitbtnCancel", this);
    for (QTreeWidget* list : {lsvUnUsed, lsvUsed}) {
        // One unnamed column is enough, because number and mode name are joined in a single text;
        // the empty header is then hidden.
        SetUpListView(list, {QString()});
        list->setHeaderHidden(true);
    }
    CreateFrame();
    LoadFormIcon(this, QStringLiteral("Wireless.ico"));
    LoadButtonGlyph(bitbtnCancel, QStringLiteral("delete.bmp"));

    // The activated signal fires only when the user picks an entry, not on setCurrentIndex. Code
    // that changes the index must therefore refresh the used list itself.
    connect(cboGroup, &QComboBox::activated, this, [this] { cboGroupClick(); });
    connect(bitbtnMoveRight, &QPushButton::clicked, this, [this] { bitbtnMoveRightClick(); });
    connect(bitbtnMoveLeft, &QPushButton::clicked, this, [this] { bitbtnMoveLeftClick(); });
    connect(bitbtnSelAllUnUsed, &QPushButton::clicked, this, [this] { SetAllChecked(lsvUnUsed, true); });
    connect(bitbtnNotSelUnUsed, &QPushButton::clicked, this, [this] { SetAllChecked(lsvUnUsed, false); });
    connect(bitbtnSelAllUsed, &QPushButton::clicked, this, [this] { SetAllChecked(lsvUsed, true); });
    connect(bitbtnNotSelUsed, &QPushButton::clicked, this, [this] { SetAllChecked(lsvUsed, false); });
    connect(bitbtnCreatNewGroup, &QPushButton::clicked, this, [this] { bitbtnCreatNewGroupClick(); });
    connect(bitbtnCancel, &QPushButton::clicked, this, [this] { bitbtnCancelClick(); });
    // Choosing an item ticks it.
    for (QTreeWidget* list : {lsvUnUsed, lsvUsed})
        connect(list, &QTreeWidget::itemClicked, this, [](QTreeWidgetItem* item, int column) {
            if (column == 0 && item)
                item->setCheckState(0, Qt::Checked);
        });
}

void TfrmEditWirelessMutex::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditWirelessMutex", "00000"));
}

bool TfrmEditWirelessMutex::ReceiveValueFrmSrcForm(const QString& model, quint8 subNetID, quint8 deviceID,
                                                   const QString& dIndex, quint8 remoteIndex, quint8 page,
                                                   quint8 /*keysPerPage*/)
{
    IsLoading = true;
    Quietly([&] {
        dIndex_ = dIndex.trimmed();
        remoteIndex_ = remoteIndex;
        // Forces the page into 1 or 2: 0 and 1 give 1, anything from 2 up gives 2. The key range
        // computed in LoadWirelessPageKeys depends on this.
        page_ = page >= 2 ? 2 : 1;
        FillDeviceHeader(DeviceWay, DeviceArea::Wireless, model, subNetID, deviceID);
        // The remote index counts from 0 in the queries and the block but from 1 on screen, so
        // index 0 is shown as 1.
        lblCurAddrIDValue->setText(QString::number(int(remoteIndex) + 1));
        lblCurPageValue->setText(QString::number(page_));
        // Must run before the combo box is filled, since GetMaxMutexGroup and both list fills read
        // pageKeys_.
        LoadWirelessPageKeys();
        cboGroup->clear();
        // Lists every number up to the highest group in use, including unused ones between: keys
        // in groups 1 and 3 give the entries 1, 2 and 3.
        for (int group = 1; group <= GetMaxMutexGroup(); ++group)
            cboGroup->addItem(QString::number(group));
        // Starts from "no group"; ShowGroupKeys overwrites it with 1 below when the page has at
        // least one group.
        lblCurGroupValue->setText(QStringLiteral("0"));
        lsvUsed->clear();
        if (cboGroup->count() > 0) {
            cboGroup->setCurrentIndex(0);
            ShowGroupKeys(FirstField(cboGroup->currentText()));
        }
        ShowUngroupedKeys();
        lblMaxGroupValue->setText(QString::number(cboGroup->count()));
    });
    FinishEntry();
    bitbtnModifyDevice->setEnabled(true);
    // Filling the dialog is not an edit, so the flag is cleared last; Changed sets it once keys
    // move.
    IsModified = false;
    return true;
}

// Replaces pageKeys_ with the page's working rows in key order. If the query fails the vector
// stays empty, and the dialog opens without keys or groups.
void TfrmEditWirelessMutex::LoadWirelessPageKeys()
{
    pageKeys_.clear();
    // With eight keys to a page, page 2 starts at (2 - 1) * 8 + 1 = 9 and the query covers 9 to
    // 16.
    const int first = (page_ - 1) * KeysOfPage + 1;
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select KeyIndex, Remark, KeyModeID, KeyMode, GroupForMutex from tmpKey "
                                            "where DIndex=? and RemodeAddrIndex=? and KeyIndex>=? and KeyIndex<=? "
                                            "order by KeyIndex"),
                      {DIndexParam(dIndex_), remoteIndex_, first, first + KeysOfPage - 1}))
        return;
    while (query.next()) {
        TRecKey key;
        key.KeyIndex = query.value(0).toInt();
        // Turns the panel's key into its place on the page: on page 2, key 11 becomes 11 - 9 + 1 =
        // 3.
        key.KeyNo = key.KeyIndex - first + 1;
        key.Remark = query.value(1).toString();
        key.ModeID = quint8(query.value(2).toUInt());
        key.ModeName = query.value(3).toString();
        // Kept as uint until the range test below, because narrowing first would turn a stored 257
        // into group 1. Values from 256 up count as no group.
        const uint stored = query.value(4).toUInt();
        key.Group = CanJoinGroup(key.ModeID) && stored < 256 ? WirelessGroupOnPage(quint8(stored), page_) : 0;
        pageKeys_.push_back(key);
    }
}

// Finds the highest group number held by a key, not the number of groups: groups 1 and 3 give 3,
// and a page without groups gives 0.
int TfrmEditWirelessMutex::GetMaxMutexGroup() const
{
    int highest = 0;
    for (const TRecKey& key : pageKeys_)
        highest = std::max<int>(highest, key.Group);
    return highest;
}

// Inserts the key in front of the first item with a number not below its own, so key 4 lands
// between 2 and 5. The list owns the item afterwards, and each new item starts unticked.
void TfrmEditWirelessMutex::AddKeyItem(QTreeWidget* list, const TRecKey& key)
{
    auto* item = new QTreeWidgetItem(QStringList{QStringLiteral("%1-%2").arg(key.KeyNo).arg(key.ModeName)});
    item->setData(0, KeyNoRole, key.KeyNo);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    int at = 0;
    while (at < list->topLevelItemCount() && list->topLevelItem(at)->data(0, KeyNoRole).toInt() < key.KeyNo)
        ++at;
    list->insertTopLevelItem(at, item);
}

// Makes the given group the current one and rebuilds the used list from pageKeys_, which also
// drops any ticks. Group 0 leaves the list empty; without that test the ungrouped keys would
// appear in both lists.
void TfrmEditWirelessMutex::ShowGroupKeys(int group)
{
    lsvUsed->clear();
    lblCurGroupValue->setText(QString::number(group));
    for (const TRecKey& key : pageKeys_)
        if (CanJoinGroup(key.ModeID) && key.Group == group && group != 0)
            AddKeyItem(lsvUsed, key);
}

void TfrmEditWirelessMutex::ShowUngroupedKeys()
{
    lsvUnUsed->clear();
    for (const TRecKey& key : pageKeys_)
        if (CanJoinGroup(key.ModeID) && key.Group == 0)
            AddKeyItem(lsvUnUsed, key);
}

void TfrmEditWirelessMutex::cboGroupClick()
{
    Quietly([this] {
        if (!cboGroup->currentText().isEmpty())
            ShowGroupKeys(FirstField(cboGroup->currentText()));
    });
}

// Returns key numbers rather than item pointers, because the move handlers go on to clear the
// lists, which deletes the items.
std::vector<int> TfrmEditWirelessMutex::CheckedKeys(const QTreeWidget* list) const
{
    std::vector<int> keys;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->checkState(0) == Qt::Checked)
            keys.push_back(list->topLevelItem(i)->data(0, KeyNoRole).toInt());
    return keys;
}

// The pointer refers into pageKeys_ and is valid only until that vector is loaded again; null
// means the page has no such key.
TfrmEditWirelessMutex::TRecKey* TfrmEditWirelessMutex::KeyOfNo(int keyNo)
{
    for (TRecKey& key : pageKeys_)
        if (key.KeyNo == keyNo)
            return &key;
    return nullptr;
}

void TfrmEditWirelessMutex::SetAllChecked(QTreeWidget* list, bool checked)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        list->topLevelItem(i)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void TfrmEditWirelessMutex::Say(QString text, const QString& placeholder)
{
    // Tests for null, not for empty: the default argument leaves a "%" in the text alone, while an
    // empty but non-null placeholder would remove it.
    if (!placeholder.isNull())
        text.replace(QLatin1Char('%'), placeholder);
    ShowMessageBox(text, windowTitle());
}

void TfrmEditWirelessMutex::Changed()
{
    bitbtnModifyDevice->setEnabled(true);
    IsModified = true;
}

// Puts the ticked ungrouped keys into the current group. With nothing to move or nothing ticked it
// only shows a message.
void TfrmEditWirelessMutex::bitbtnMoveRightClick()
{
    Quietly([this] {
        if (lsvUnUsed->topLevelItemCount() == 0) {
            Say(GetLanguageText("frmEditWirelessMutex", "00013"));
            return;
        }
        const std::vector<int> checked = CheckedKeys(lsvUnUsed);
        if (checked.empty()) {
            Say(GetLanguageText("frmEditWirelessMutex", "00014"));
            return;
        }
        // On a page without groups the first move creates group 1 by itself. The result comes back
        // through the current group label, which stays 0 if creation is refused, for example when
        // only one ungrouped key exists.
        if (lblMaxGroupValue->text().trimmed() == QLatin1String("0"))
            bitbtnCreatNewGroupClick();
        const int group = lblCurGroupValue->text().trimmed().toInt();
        // Without a group (its making was refused, and said) the keys stay where they are.
        if (group < 1)
            return;
        for (int keyNo : checked)
            if (TRecKey* key = KeyOfNo(keyNo))
                key->Group = quint8(group);
        // Both lists are redrawn from pageKeys_, so the groups must be assigned before this point.
        ShowGroupKeys(group);
        ShowUngroupedKeys();
        lblMaxGroupValue->setText(QString::number(GetMaxMutexGroup()));
        Changed();
    });
}

// Takes the ticked keys out of their group. The group stays the current one even if this empties
// it, so keys can be moved back in; whether groups are large enough is checked only on saving.
void TfrmEditWirelessMutex::bitbtnMoveLeftClick()
{
    Quietly([this] {
        if (lsvUsed->topLevelItemCount() == 0) {
            Say(GetLanguageText("frmEditWirelessMutex", "00015"));
            return;
        }
        const std::vector<int> checked = CheckedKeys(lsvUsed);
        if (checked.empty()) {
            Say(GetLanguageText("frmEditWirelessMutex", "00016"));
            return;
        }
        for (int keyNo : checked)
            if (TRecKey* key = KeyOfNo(keyNo))
                key->Group = 0;
        ShowGroupKeys(lblCurGroupValue->text().trimmed().toInt());
        ShowUngroupedKeys();
        Changed();
    });
}

// Makes an empty group current, ready to receive keys. pageKeys_ is untouched, so the group exists
// only in the controls until keys are moved in. The tests run in order and the first that applies
// gives the message: current group still empty, no free keys, fewer than two free keys, page full
// of groups, current group below two keys.
void TfrmEditWirelessMutex::bitbtnCreatNewGroupClick()
{
    Quietly([this] {
        if (lblMaxGroupValue->text().trimmed() != QLatin1String("0") && lsvUsed->topLevelItemCount() == 0) {
            Say(GetLanguageText("frmEditWirelessMutex", "00017"));
        } else if (lsvUnUsed->topLevelItemCount() == 0) {
            Say(GetLanguageText("frmEditWirelessMutex", "00018"));
        } else if (lsvUnUsed->topLevelItemCount() < 2) {
            Say(GetLanguageText("frmEditWirelessMutex", "00025"));
        } else if (GetMaxMutexGroup() >= WirelessGroupsPerPage) {
            Say(GetLanguageText("frmEditWirelessMutex", "00019"), QStringLiteral("20"));
        } else if (lblCurGroupValue->text().trimmed() != QLatin1String("0") && lsvUsed->topLevelItemCount() < 2) {
            Say(GetLanguageText("frmEditWirelessMutex", "00026"));
        } else {
            // Takes the number after the highest in use, not the lowest free one: with groups 1
            // and 3 the new group is 4.
            const int group = GetMaxMutexGroup() + 1;
            lblCurGroupValue->setText(QString::number(group));
            int at = -1;
            // The number may already have an entry. If group 2 was emptied and the user then chose
            // group 1, the highest in use is 1, the new group is 2 again, and its old entry is
            // reused instead of added twice.
            for (int i = 0; i < cboGroup->count(); ++i)
                if (FirstField(cboGroup->itemText(i)) == group)
                    at = i;
            if (at < 0) {
                cboGroup->addItem(QStringLiteral("%1-").arg(group));
                at = cboGroup->count() - 1;
            }
            cboGroup->setCurrentIndex(at);
            lblMaxGroupValue->setText(QString::number(cboGroup->count()));
            // Cleared by hand, because setCurrentIndex does not trigger cboGroupClick.
            lsvUsed->clear();
        }
    });
}

// Dissolves all groups of the page after a confirmation. This changes only the held keys and the
// controls; nothing is sent to the device here.
void TfrmEditWirelessMutex::bitbtnCancelClick()
{
    Quietly([this] {
        // Asks the keys rather than the label, so a group that was created but never filled does
        // not count.
        if (GetMaxMutexGroup() == 0) {
            Say(GetLanguageText("frmEditWirelessMutex", "00020"));
            return;
        }
        if (!AskYesNo(this, GetLanguageText("frmEditWirelessMutex", "00021"), windowTitle()))
            return;
        lblCurGroupValue->setText(QStringLiteral("0"));
        lblMaxGroupValue->setText(QStringLiteral("0"));
        cboGroup->clear();
        lsvUsed->clear();
        for (TRecKey& key : pageKeys_)
            key.Group = 0;
        ShowUngroupedKeys();
        for (QPushButton* button : {bitbtnMoveRight, bitbtnMoveLeft, bitbtnSelAllUnUsed, bitbtnNotSelUnUsed,
                                    bitbtnCreatNewGroup, bitbtnModifyDevice})
            button->setEnabled(true);
    });
}

// Walks every number up to the highest in use, so a gap is refused too: with groups 1 and 3, group
// 2 has no keys and is reported. A page without groups skips the loop and passes, which allows
// saving after all groups were dissolved.
int TfrmEditWirelessMutex::CheckMutexGroupSizes()
{
    for (int group = 1; group <= GetMaxMutexGroup(); ++group) {
        const auto keys = std::count_if(pageKeys_.begin(), pageKeys_.end(),
                                        [group](const TRecKey& key) { return key.Group == group; });
        if (keys < 2) {
            Say(GetLanguageText("frmEditWirelessMutex", "00024"), QString::number(group));
            return group;
        }
    }
    return 0;
}

// Builds and sends the block for the whole remote address, then marks the working rows. Each step
// returns false on failure, so the rows are not marked unless the device write succeeded.
bool TfrmEditWirelessMutex::SaveWirelessMutexToDevice()
{
    std::map<int, quint8> stored;
    TCachedQuery query;
    // Has no page limit, unlike the load query, because the block also carries the other page,
    // whose groups are not in pageKeys_.
    if (!RunStatement(query, QStringLiteral("select KeyIndex, GroupForMutex from tmpKey where DIndex=? and "
                                            "RemodeAddrIndex=?"),
                      {DIndexParam(dIndex_), remoteIndex_}))
        return false;
    while (query.next())
        stored[query.value(0).toInt()] = quint8(std::min(query.value(1).toUInt(), 255u));
    std::vector<TPageKeyValue> page;
    // These groups use the page's own numbering, so page_ has to go along with them into the block
    // builder, next to the stored numbers.
    for (const TRecKey& key : pageKeys_)
        page.push_back({key.KeyIndex, CanJoinGroup(key.ModeID) ? key.Group : quint8(0)});
    const TKeyBlock block = BuildWirelessMutexBlock(stored, page, page_, remoteIndex_);
    if (!block.IsValid()) {
        Say(GetLanguageText("frmEditWirelessMutex", "00027"), QString::number(block.OutsideKey));
        return false;
    }
    if (!ModifyPannelKeyMutex(HeaderSubNetID(), HeaderDeviceID(), block.Bytes))
        return false;
    // By now the device has taken the groups, so a failure here concerns only the working rows and
    // has its own message.
    if (!MarkWirelessGroupsWritten(dIndex_, remoteIndex_)) {
        Say(GetLanguageText("frmEditWirelessMutex", "00028"));
        return false;
    }
    return true;
}

bool TfrmEditWirelessMutex::SaveToDevice()
{
    // Permission is tested first, so a user who may not modify devices gets no message about group
    // sizes.
    if (!MayModifyDevices(windowTitle()) || CheckMutexGroupSizes() != 0)
        return false;
    return SaveWirelessMutexToDevice();
}

void RegisterEditWirelessMutexDialog()
{
    // Registers under the same name the constructor passes to the frame, so the dialog can be
    // created by name without its class being known.
    RegisterFormFactory(QString::fromLatin1(EditWirelessMutexFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditWirelessMutex(owner); });
}
