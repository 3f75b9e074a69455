/*
 * Lets the user arrange the switches of an RS485-to-RS232 converter into groups and sends the
 * result to the converter. ReceiveValueFrmSrcForm loads the stored switches and groups into
 * Arrangement, and the two check lists show its ungrouped switches (group 0) and those of the
 * current group. Moves change Arrangement and the lists together, in memory only, until
 * SaveToDevice sends the whole arrangement. The current group number is kept as the text of
 * lblCurGroupValue, and the group numbers on offer are the leading numbers of the cboGroup items,
 * so both texts are working state as well as display.
 */
#include "devices/converter/dialogs/unit485To232Group.h"

#include "devices/converter/pages/unitRS232To485Host.h"
#include "devices/converter/rs485/zan485To232Requests.h"
#include "devices/converter/rs485/zan485To232Store.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/grids/zanCheckList.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <exception>
#include <vector>

namespace {

// A list item of a switch: "number-remark", sorted by the number.
class TGroupSwitchItem final : public QListWidgetItem {
public:
    TGroupSwitchItem(int switchNo, const QString& remark)
        : QListWidgetItem(QStringLiteral("%1-%2").arg(switchNo).arg(remark)), SwitchNo(switchNo)
    {
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        setCheckState(Qt::Unchecked);
    }
    // Compares numbers, not texts: as text "10-..." would come before "2-...". sortItems in
    // MoveChecked relies on this order; an item of another class falls back to the text
    // comparison.
    bool operator<(const QListWidgetItem& other) const override
    {
        const auto* item = dynamic_cast<const TGroupSwitchItem*>(&other);
        return item ? SwitchNo < item->SwitchNo : QListWidgetItem::operator<(other);
    }
    const int SwitchNo;
};

// The group number of a combo item "group-remark".
int GroupOfComboItem(const QString& text)
{
    // "3-Hall" gives 3. Text without a leading number, such as that of an empty combo, gives 0,
    // the number used for ungrouped switches.
    return GetSubString(text, 1, QStringLiteral("-")).trimmed().toInt();
}

// Puts the number in place of the first percent sign only; a text without one is returned
// unchanged.
QString WithNumber(QString text, int number)
{
    const qsizetype mark = text.indexOf(QLatin1Char('%'));
    if (mark >= 0)
        text.replace(mark, 1, QString::number(number));
    return text;
}

} // namespace

Tfrm485To232Group::Tfrm485To232Group(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(Rs485GroupFormName),
                      {.ColumnParts = {}, .HasValueGrid = false, .PlainAddressLabels = true})
{
    lblMaxSwitch = NewControl<QLabel>("lblMaxSwitch", grpDeviceInfo);
    lblMaxSwitchValue = NewControl<QLabel>("lblMaxSwitchValue", grpDeviceInfo);
    lblGroup = NewControl<QLabel>("lblGroup", this);
    cboGroup = NewControl<QComboBox>("cboGroup", this);
    lblCurGroup = NewControl<QLabel>("lblCurGroup", this);
    lblCurGroupValue = NewControl<QLabel>("lblCurGroupValue", this);
    lblMaxGroup = NewControl<QLabel>("lblMaxGroup", this);
    lblMaxGroupValue = NewControl<QLabel>("lblMaxGroupValue", this);
    lblUnUsedSwitch = NewControl<QLabel>("lblUnUsedSwitch", this);
    lsvUnUsedSwitch = NewCheckList("lsvUnUsedSwitch", this);
    lblSwitchOfGroup = NewControl<QLabel>("lblSwitchOfGroup", this);
    lsvSwitchOfGroup = NewCheckList("lsvSwitchOfGroup", this);
    bitbtnMoveRight = NewDialogButton("bitbtnMoveRight", this);
    bitbtnMoveLeft = NewDialogButton("bitbtnMoveLeft", this);
    bitbtnSelAllUnUsed = NewDialogButton("bitbtnSelAllUnUsed", this);
    bitbtnNotSelUnUsed = NewDialogButton("bitbtnNotSelUnUsed", this);
    bitbtnSelAllUsed = NewDialogButton("bitbtnSelAllUsed", this);
    bitbtnNotSelUsed = NewDialogButton("bitbtnNotSelUsed", this);
    bitbtnCreatNewGroup = NewDialogButton("bitbtnCreatNewGroup", this);
    bitbtnCancel = NewDialogButton("bitbtnCancel", this);
    CreateFrame();
    LoadButtonGlyph(bitbtnCancel, QStringLiteral("delete.bmp"));
    // The dialog edits the converter alone: the project save and the way of data are not its own.
    bitbtnModifyDB->hide();
    lblMaxSwitchValue->setText(QString::number(T485To232Arrangement::Switches));

    // activated fires only when the user picks an item, not on setCurrentIndex or addItem. Code
    // that changes the selection must therefore refresh the switch list itself, through
    // cboGroupClick, ShowGroup or its own clearing.
    connect(cboGroup, &QComboBox::activated, this, [this] { cboGroupClick(); });
    connect(bitbtnMoveRight, &QPushButton::clicked, this, [this] { bitbtnMoveRightClick(); });
    connect(bitbtnMoveLeft, &QPushButton::clicked, this, [this] { bitbtnMoveLeftClick(); });
    connect(bitbtnCreatNewGroup, &QPushButton::clicked, this, [this] { bitbtnCreatNewGroupClick(); });
    connect(bitbtnCancel, &QPushButton::clicked, this, [this] { bitbtnCancelClick(); });
    connect(bitbtnSelAllUnUsed, &QPushButton::clicked, this, [this] { CheckEveryItem(lsvUnUsedSwitch, Qt::Checked); });
    connect(bitbtnNotSelUnUsed, &QPushButton::clicked, this,
            [this] { CheckEveryItem(lsvUnUsedSwitch, Qt::Unchecked); });
    connect(bitbtnSelAllUsed, &QPushButton::clicked, this, [this] { CheckEveryItem(lsvSwitchOfGroup, Qt::Checked); });
    connect(bitbtnNotSelUsed, &QPushButton::clicked, this,
            [this] { CheckEveryItem(lsvSwitchOfGroup, Qt::Unchecked); });
}

void Tfrm485To232Group::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frm485To232Group", "00000"));
}

// ---- Entry --------------------------------------------------------------------------------------------------

bool Tfrm485To232Group::ReceiveValueFrmSrcForm(const QString& model, quint8 subNetID, quint8 deviceID,
                                               const QString& dIndex)
{
    // Without a converter there is nothing to arrange: the dialog is not shown.
    if (dIndex.trimmed().isEmpty())
        return false;
    try {
        // Set before anything else is loaded, because the queries below and in the helper methods
        // select by it.
        GroupDIndex = dIndex.trimmed();
        FillDeviceHeader(DeviceWay, Rs485ConverterArea, model, subNetID, deviceID);
        LoadFormIcon(this, QStringLiteral("RS232.ico"));
        // Must come before ReadArrangement, which takes each switch's Status from the table. If a
        // status cannot be read, the entry ends here with false.
        if (!ReadUnknownStatuses())
            return false;
        ReadArrangement();
        cboGroup->clear();
        TCachedQuery query;
        // The combo text carries the group number in front of the dash, which GroupOfComboItem
        // later reads back.
        if (RunStatement(query, QStringLiteral("select GroupID, Remark from tmp485To232GroupInfo where DIndex=? "
                                               "order by GroupID"),
                         {GroupDIndex}))
            while (query.next())
                cboGroup->addItem(QStringLiteral("%1-%2").arg(query.value(0).toString(), query.value(1).toString()));
        query.finish();
        lsvSwitchOfGroup->clear();
        // An empty label counts as group 0 in CurrentGroup, so a converter without groups starts
        // with no current group.
        lblCurGroupValue->clear();
        if (cboGroup->count() > 0) {
            cboGroup->setCurrentIndex(0);
            // Called by hand because setting the index in code does not emit activated.
            cboGroupClick();
        }
        FillUnusedList();
        ShowGroupCount();
        // Filling the lists is not an edit, so the flag is cleared after loading.
        IsModified = false;
        FinishEntry();
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(Tfrm485To232Group.ReceiveValueFrmSrcForm)"));
        return false;
    }
}

// Asks the converter for the status of each grouped switch whose base row is not yet marked as
// updated; a null mark counts as not updated. Ungrouped switches and switches without a base row
// are left out by the join. The first failed query or read ends it with false.
bool Tfrm485To232Group::ReadUnknownStatuses()
{
    // The numbers are collected first, and the block closes the query before the reads to the
    // converter begin, so no result set stays open during them.
    std::vector<int> unread;
    {
        TCachedQuery query;
        if (!RunStatement(query, QStringLiteral("select g.SwitchID from tmp485To232SwitchOfGroupInfo g "
                                                "inner join tmp485To232SwitchBaseInfo b on b.DIndex=g.DIndex and "
                                                "b.SwitchID=g.SwitchID where g.DIndex=? and "
                                                "coalesce(b.IsHadUpdatedStatus, 0)=0 order by g.SwitchID"),
                          {GroupDIndex}))
            return false;
        while (query.next())
            unread.push_back(query.value(0).toInt());
    }
    for (const int switchNo : unread)
        if (!Read485ToRS232SwitchStatus(HeaderSubNetID(), HeaderDeviceID(), quint8(switchNo)))
            return false;
    return true;
}

void Tfrm485To232Group::ReadArrangement()
{
    // Starts from a fresh arrangement so that nothing of an earlier converter remains. Switch
    // remarks and statuses are entered first, then the group of each switch that has a group row.
    Arrangement = T485To232Arrangement();
    {
        TCachedQuery query;
        if (RunStatement(query, QStringLiteral("select SwitchID, Remark, Status from tmp485To232SwitchBaseInfo "
                                               "where DIndex=? order by SwitchID"),
                         {GroupDIndex}))
            while (query.next())
                Arrangement.SetSwitch(query.value(0).toInt(), query.value(1).toString(), query.value(2).toInt());
    }
    TCachedQuery query;
    if (RunStatement(query, QStringLiteral("select SwitchID, GroupID from tmp485To232SwitchOfGroupInfo where DIndex=? "
                                           "order by GroupID, SwitchID"),
                     {GroupDIndex}))
        while (query.next())
            Arrangement.SetGroup(query.value(0).toInt(), query.value(1).toInt());
}

// ---- Lists --------------------------------------------------------------------------------------------------

void Tfrm485To232Group::FillUnusedList()
{
    lsvUnUsedSwitch->clear();
    // Group 0 holds the switches that belong to no group.
    for (const int switchNo : Arrangement.SwitchesOf(0))
        lsvUnUsedSwitch->addItem(new TGroupSwitchItem(switchNo, Arrangement.RemarkOf(switchNo)));
}

// Makes the group current as well as showing it: the label written here is what CurrentGroup
// reads. The combo is not touched, so callers select its item themselves.
void Tfrm485To232Group::ShowGroup(int group)
{
    lsvSwitchOfGroup->clear();
    for (const int switchNo : Arrangement.SwitchesOf(group))
        lsvSwitchOfGroup->addItem(new TGroupSwitchItem(switchNo, Arrangement.RemarkOf(switchNo)));
    lblCurGroupValue->setText(QString::number(group));
}

void Tfrm485To232Group::cboGroupClick()
{
    if (cboGroup->currentIndex() >= 0)
        ShowGroup(GroupOfComboItem(cboGroup->currentText()));
}

int Tfrm485To232Group::CurrentGroup() const
{
    // Empty or non-numeric text gives 0, meaning no current group.
    return lblCurGroupValue->text().trimmed().toInt();
}

void Tfrm485To232Group::ShowGroupCount()
{
    // Counts combo items, not groups in Arrangement, so a group just made by CreateGroup is
    // included while it still has no switches. The text must be refreshed after each change to the
    // combo, since the move and create steps compare it with "0".
    lblMaxGroupValue->setText(QString::number(cboGroup->count()));
}

// Leaves the selection as it is when no item has the number; CreateGroup depends on that to find
// out whether it must add one.
void Tfrm485To232Group::SelectGroupItem(int group)
{
    for (int i = 0; i < cboGroup->count(); ++i)
        if (GroupOfComboItem(cboGroup->itemText(i)) == group)
            cboGroup->setCurrentIndex(i);
}

// Moves the checked switches between the two lists and records their new group in Arrangement,
// where 0 means taken out of any group. The caller must pass the group that the target list shows,
// and sets IsModified itself.
void Tfrm485To232Group::MoveChecked(QListWidget* from, QListWidget* to, int group)
{
    // Runs from the end because taking a row shifts the later ones down: with rows 1 and 2
    // checked, taking row 1 first would put the other at row 1 and a forward loop would skip it.
    for (int i = from->count() - 1; i >= 0; --i) {
        if (from->item(i)->checkState() != Qt::Checked)
            continue;
        const auto* item = dynamic_cast<const TGroupSwitchItem*>(from->item(i));
        const int switchNo = item ? item->SwitchNo : 0;
        Arrangement.SetGroup(switchNo, group);
        // takeItem hands ownership to the caller, so the item is deleted here; its switch number
        // was copied out before. The new item in the other list starts unchecked.
        delete from->takeItem(i);
        to->addItem(new TGroupSwitchItem(switchNo, Arrangement.RemarkOf(switchNo)));
    }
    // The backward loop appends the switches in descending order, so the target list is sorted
    // once at the end.
    to->sortItems();
}

void Tfrm485To232Group::Say(const QString& text)
{
    ShowMessageBox(text, windowTitle());
}

// ---- Moving switches and making groups ----------------------------------------------------------------------

void Tfrm485To232Group::bitbtnMoveRightClick()
{
    if (lsvUnUsedSwitch->count() == 0) {
        Say(GetLanguageText("frm485To232Group", "00013"));
        return;
    }
    if (!AnyItemChecked(lsvUnUsedSwitch)) {
        Say(GetLanguageText("frm485To232Group", "00014"));
        return;
    }
    // Without a group to move into, one is made first; when none can be made nothing moves.
    const bool hasGroup = lblMaxGroupValue->text().trimmed() != QLatin1String("0") && CurrentGroup() >= 1;
    // CreateGroup shows its own message when it refuses. On success it has changed the current
    // group, which is why CurrentGroup is read only afterwards in the move below.
    if (!hasGroup && !CreateGroup())
        return;
    MoveChecked(lsvUnUsedSwitch, lsvSwitchOfGroup, CurrentGroup());
    bitbtnModifyDevice->setEnabled(true);
    IsModified = true;
}

void Tfrm485To232Group::bitbtnMoveLeftClick()
{
    if (lsvSwitchOfGroup->count() == 0) {
        Say(GetLanguageText("frm485To232Group", "00015"));
        return;
    }
    if (!AnyItemChecked(lsvSwitchOfGroup)) {
        Say(GetLanguageText("frm485To232Group", "00016"));
        return;
    }
    // Moving to group 0 ungroups the switches. A group emptied this way keeps its combo item, and
    // the group count does not change.
    MoveChecked(lsvSwitchOfGroup, lsvUnUsedSwitch, 0);
    bitbtnModifyDevice->setEnabled(true);
    IsModified = true;
}

// On an empty group, tells the user its number and switches the dialog to it, so that it can be
// filled before another is made. True means that CreateGroup has to stop.
bool Tfrm485To232Group::HasEmptyGroup()
{
    const int group = Arrangement.FirstEmptyGroup();
    if (group == 0)
        return false;
    Say(WithNumber(GetLanguageText("frmEditZone", "01311"), group));
    SelectGroupItem(group);
    ShowGroup(group);
    return true;
}

// Reads the stored remark, not one held in the dialog; a failed query or a missing row gives an
// empty remark, and the combo item is then just "4-" for group 4.
QString Tfrm485To232Group::GroupRemarkOf(int group) const
{
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select Remark from tmp485To232GroupInfo where DIndex=? and GroupID=?"),
                      {GroupDIndex, group})
        || !query.next())
        return {};
    return query.value(0).toString();
}

// Opens the next group as the current one, or says why it cannot and returns false. Arrangement is
// not changed: the new group exists only in the combo and label until MoveChecked puts a switch
// into it.
bool Tfrm485To232Group::CreateGroup()
{
    // With groups present, an empty list means that the current group has no switches yet, and it
    // has to be filled first. With a count of "0" the list is naturally empty, so the first group
    // passes.
    if (lblMaxGroupValue->text().trimmed() != QLatin1String("0") && lsvSwitchOfGroup->count() == 0) {
        Say(GetLanguageText("frm485To232Group", "00017"));
        return false;
    }
    if (HasEmptyGroup())
        return false;
    if (lsvUnUsedSwitch->count() == 0) {
        Say(GetLanguageText("frm485To232Group", "00018"));
        return false;
    }
    if (Arrangement.MaxGroupNo() >= T485To232Arrangement::MaxGroups) {
        Say(WithNumber(GetLanguageText("frm485To232Group", "00019"), T485To232Arrangement::MaxGroups));
        return false;
    }
    // The new number follows the highest one in Arrangement: 3 leads to 4, and with no groups 0
    // leads to 1. The limit check above keeps it within MaxGroups.
    const int group = Arrangement.MaxGroupNo() + 1;
    lblCurGroupValue->setText(QString::number(group));
    SelectGroupItem(group);
    // The combo may still hold an item for this number, for instance from a group whose switches
    // were moved out. Only when SelectGroupItem found none is one added, which avoids a duplicate.
    if (GroupOfComboItem(cboGroup->currentText()) != group) {
        cboGroup->addItem(QStringLiteral("%1-%2").arg(group).arg(GroupRemarkOf(group)));
        cboGroup->setCurrentIndex(cboGroup->count() - 1);
    }
    ShowGroupCount();
    lsvSwitchOfGroup->clear();
    return true;
}

void Tfrm485To232Group::bitbtnCreatNewGroupClick()
{
    try {
        // The result is not needed: a refusal has already shown its message, and a new group
        // without switches is not yet a change to save.
        CreateGroup();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(Tfrm485To232Group.bitbtnCreatNewGroupClick)"));
    }
}

void Tfrm485To232Group::bitbtnCancelClick()
{
    if (Arrangement.MaxGroupNo() == 0) {
        Say(GetLanguageText("frm485To232Group", "00020"));
        return;
    }
    if (!AskYesNo(this, GetLanguageText("frm485To232Group", "00021"), windowTitle()))
        return;
    // Group 1 stays on offer as an empty current group. The next move to the right therefore goes
    // straight into it, without CreateGroup, which would refuse because the current group is
    // empty.
    lblCurGroupValue->setText(QStringLiteral("1"));
    cboGroup->clear();
    // The stored group rows are not deleted here, so group 1 gets its old remark back if it had
    // one.
    cboGroup->addItem(QStringLiteral("1-%1").arg(GroupRemarkOf(1)));
    cboGroup->setCurrentIndex(0);
    ShowGroupCount();
    lsvSwitchOfGroup->clear();
    // Has to run before FillUnusedList, which lists group 0 and would otherwise miss the switches
    // that were still grouped.
    Arrangement.ClearGroups();
    FillUnusedList();
    for (QPushButton* button : {bitbtnMoveLeft, bitbtnMoveRight, bitbtnSelAllUnUsed, bitbtnNotSelUnUsed,
                                bitbtnModifyDevice, bitbtnCreatNewGroup})
        button->setEnabled(true);
    // The cleared arrangement differs from the converter's until it is saved.
    IsModified = true;
}

// ---- Saving -------------------------------------------------------------------------------------------------

void Tfrm485To232Group::done(int result)
{
    // Qt leads accept, reject and the Esc key through done, so this one test holds the dialog open
    // during a save. Disabling bitbtnClose alone would not stop Esc.
    if (saving_)
        return;
    TZanDialogFrame::done(result);
}

bool Tfrm485To232Group::SaveToDevice()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    bool written = false;
    {
        // The wait lets events run: the dialog stays open until the converter answered.
        saving_ = true;
        bitbtnClose->setEnabled(false);
        // The guard resets both on every way out of the block, including an exception from the
        // request; otherwise done would go on ignoring attempts to close the dialog.
        const auto running = qScopeGuard([this] {
            saving_ = false;
            bitbtnClose->setEnabled(true);
        });
        // Sends the complete arrangement at once, not only the switches moved since the last save.
        written = Modify485To232Group(HeaderSubNetID(), HeaderDeviceID(), Arrangement.GroupCount(),
                                      Arrangement.GroupBytes());
    }
    // IsModified stays set after a failed write, and the stored group rows are kept.
    if (!written)
        return false;
    // The window's group page reads the converter's groups back.
    const QString dIndex = HeaderWorkingDIndex();
    // The stored rows are deleted only after the converter has taken the new groups. An empty
    // index skips the deletion and still counts as success; a failed deletion returns false with
    // IsModified still set.
    if (!dIndex.isEmpty() && !Delete485To232GroupRows(dIndex))
        return false;
    IsModified = false;
    return true;
}

// Ties the form name to a factory; the dialog itself is built only when that factory is called
// with an owner.
void Register485To232GroupDialog()
{
    RegisterFormFactory(QLatin1String(Rs485GroupFormName),
                        [](QWidget* owner) -> QWidget* { return new Tfrm485To232Group(owner); });
}
