/*
 * Takes a group number from the operator, creates that group on the timer and then mirrors it as a
 * tmpGroup row. ReceiveValueFrmSrcForm has to run first, because it stores the address and the
 * dIndex_ which the add click needs. The click checks the range and looks for a duplicate before
 * it sends anything, and the opener is told only after both the device write and the insert
 * succeed.
 */
#include "devices/timer/dialogs/unitAddNewGroup.h"

#include "devices/timer/dialogs/unitTimerDialogLook.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmAddNewGroup::TfrmAddNewGroup(QWidget* owner)
    : TZanDialogFrame(owner, QStringLiteral("frmAddNewGroup"),
                      {.EditorName = nullptr, .ColumnParts = {}, .HasValueGrid = false, .PlainAddressLabels = true,
                       .ModelLabels = true, .FrameSavesOnButtons = false})
{
    lblGroupName = NewControl<QLabel>("lblGroupName", this);
    editGroupName = NewControl<QLineEdit>("editGroupName", this);
    bitbtnAddNewGroupName = NewControl<QPushButton>("bitbtnAddNewGroupName", this);
    CreateFrame();
    // The add button is the dialog's only write.
    bitbtnModifyDevice->hide();
    ApplyTimerDialogLook(this);
    connect(editGroupName, &QLineEdit::editingFinished, this, [this] { editGroupNameExit(); });
    connect(bitbtnAddNewGroupName, &QPushButton::clicked, this, [this] { bitbtnAddNewGroupNameClick(); });
}

void TfrmAddNewGroup::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmAddNewGroup", "00000"));
}

bool TfrmAddNewGroup::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                             quint8 deviceID, const QString&)
{
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    FillDeviceHeader(wayOfData, 4, model, subNetID, deviceID);
    // Emptied on an entry that isn't the device way, so a window used again can't add under the
    // index of the timer it served before.
    dIndex_ = wayOfData == DeviceWay ? HeaderWorkingDIndex() : QString();
    bitbtnAddNewGroupName->setEnabled(wayOfData == DeviceWay && CanModify());
    FinishEntry();
    return true;
}

// Runs when editing ends through Enter or loss of focus. An empty field is let through, so the
// operator can leave it without typing a number; other text outside 0 to 9999 brings the focus
// back, selected for overtyping.
void TfrmAddNewGroup::editGroupNameExit()
{
    const QString text = editGroupName->text();
    if (text.isEmpty() || IsNumeric(text, true, 0, MaxGroupNumber, true))
        return;
    editGroupName->setFocus();
    editGroupName->selectAll();
}

void TfrmAddNewGroup::bitbtnAddNewGroupNameClick()
{
    if (WayOfGetData != DeviceWay || !CanModify() || dIndex_.isEmpty())
        return;
    // Tested again because the exit handler only moves the focus and doesn't hold back a click.
    // The limit of 9999 also fits quint16, so the cast below loses nothing.
    if (!IsNumeric(editGroupName->text(), true, 0, MaxGroupNumber, true))
        return;
    const auto group = quint16(editGroupName->text().toUInt());
    // The search is bound to this timer's DIndex: group 12 on another timer doesn't block 12 here.
    if (IsExsitData(QStringLiteral("select GroupName from tmpGroup where DIndex=? and GroupName=?"),
                    {DIndexParam(dIndex_), group})) {
        ShowMessageBox(GetLanguageText("frmAddNewGroup", "00005"));
        return;
    }
    const TWaitCursor hourglass;
    if (!AddNewTimerGroup(subNetID_, deviceID_, group, false)) {
        ShowMessageBox(GetLanguageText("frmAddNewGroup", "00004"));
        return;
    }
    // The row follows the device: added only after the timer confirmed, bound, once.
    if (!ExecSQL(QStringLiteral("insert into tmpGroup (GroupName, DIndex) select ?, ? where not exists "
                                "(select 1 from tmpGroup where DIndex=? and GroupName=?)"),
                 {group, DIndexParam(dIndex_), DIndexParam(dIndex_), group}))
        return;
    // The cast gives null when there is no parent or the parent doesn't implement the link; the
    // add still ends with its message.
    if (auto* opener = dynamic_cast<ITimerGroupsChangedLink*>(parentWidget()))
        opener->SetGroupsChanged();
    ShowMessageBox(GetLanguageText("frmAddNewGroup", "00003"));
}

void RegisterAddNewGroupDialog()
{
    RegisterFormFactory(QStringLiteral("frmAddNewGroup"),
                        [](QWidget* owner) -> QWidget* { return new TfrmAddNewGroup(owner); });
}
