/*
 * Appends a chosen number of members to one timer group, as a loop of single device writes, each
 * followed by its table row. The entry call sets the timer, the group and the starting counts;
 * after that the two count labels are the running state, which the click handler reads back and
 * updates. IsHadAdded remembers whether anything was added, and done() reads it when the dialog
 * closes.
 */
#include "devices/timer/dialogs/unitAddNewGroupMember.h"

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
#include <QScopeGuard>

TfrmAddNewGroupMember::TfrmAddNewGroupMember(QWidget* owner)
    : TZanDialogFrame(owner, QStringLiteral("frmAddNewGroupMember"),
                      {.EditorName = nullptr, .ColumnParts = {}, .HasValueGrid = false, .PlainAddressLabels = true,
                       .ModelLabels = true, .FrameSavesOnButtons = false})
{
    lblGroup = NewControl<QLabel>("lblGroup", this);
    lblGroupValue = NewControl<QLabel>("lblGroupValue", this);
    lblCountMember = NewControl<QLabel>("lblCountMember", this);
    lblCountMemberValue = NewControl<QLabel>("lblCountMemberValue", this);
    lblRemainCount = NewControl<QLabel>("lblRemainCount", this);
    lblRemainCountValue = NewControl<QLabel>("lblRemainCountValue", this);
    lblAddCount = NewControl<QLabel>("lblAddCount", this);
    editAddCount = NewControl<QLineEdit>("editAddCount", this);
    bitbtnAddNew = NewControl<QPushButton>("bitbtnAddNew", this);
    CreateFrame();
    // The add button is the dialog's only write.
    bitbtnModifyDevice->hide();
    ApplyTimerDialogLook(this);
    connect(bitbtnAddNew, &QPushButton::clicked, this, [this] { bitbtnAddNewClick(); });
}

void TfrmAddNewGroupMember::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmAddNewGroupMember", "00000"));
}

bool TfrmAddNewGroupMember::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                                   quint8 deviceID, quint16 group, int memberCount,
                                                   quint16 deviceType, const QString&)
{
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    group_ = group;
    // Reset at each entry, so closing without an addition doesn't relist members because of an
    // earlier use of the window.
    IsHadAdded = false;
    FillDeviceHeader(wayOfData, 4, model, subNetID, deviceID);
    dIndex_ = wayOfData == DeviceWay ? HeaderWorkingDIndex() : QString();
    lblGroupValue->setText(QString::number(group));
    lblCountMemberValue->setText(QString::number(memberCount));
    // Type 101 with 20 members leaves 25 - 20 = 5. A count above the capacity, such as 30, would
    // give -5 and is shown as 0.
    lblRemainCountValue->setText(QString::number(std::max(0, MemberCapacity(deviceType) - memberCount)));
    bitbtnAddNew->setEnabled(wayOfData == DeviceWay && CanModify());
    FinishEntry();
    return true;
}

// The device write comes first, so when it fails no row is inserted. For the row, max() over an
// empty group is NULL, which coalesce turns into 0: the first member gets index 1, and after a
// highest index of 3 comes 4. An aggregate without a group by returns one row even when nothing
// matches, so the insert works for an empty group too.
bool TfrmAddNewGroupMember::AddOneMember()
{
    if (!AddNewGroupMember(subNetID_, deviceID_, group_, true))
        return false;
    // The timer appends the member after its last one; the row takes the next index of this timer's group.
    return ExecSQL(QStringLiteral("insert into tmpGroupMember (GroupMemberIndex, GroupName, DIndex, ObjType, SubNetID, "
                                  "DeviceID, FirstParameter, SecondParameter, IsHadUpdated) select "
                                  "coalesce(max(GroupMemberIndex), 0) + 1, ?, ?, 0, 0, 0, 1, 0, 1 from tmpGroupMember "
                                  "where DIndex=? and GroupName=?"),
                   {group_, DIndexParam(dIndex_), DIndexParam(dIndex_), group_});
}

void TfrmAddNewGroupMember::bitbtnAddNewClick()
{
    if (WayOfGetData != DeviceWay || !CanModify() || dIndex_.isEmpty())
        return;
    const TWaitCursor hourglass;
    bitbtnAddNew->setEnabled(false);
    // Gives the button back on each return below, including the full-group message and a failure
    // partway through the loop. The checks above return before it is disabled.
    const auto enableAgain = qScopeGuard([this] { bitbtnAddNew->setEnabled(true); });
    const int remaining = lblRemainCountValue->text().toInt();
    if (remaining <= 0) {
        ShowMessageBox(GetLanguageText("frmAddNewGroupMember", "00008"));
        return;
    }
    // The upper limit is the space left: with 5 remaining, 1 to 5 pass, while 0 or 6 returns
    // before any write.
    if (!IsNumeric(editAddCount->text(), true, 1, remaining, true))
        return;
    const int toAdd = editAddCount->text().toInt();
    // The first failure ends the loop without the closing message, and members added earlier stay.
    // If 4 are asked for and the third device write fails, the count has risen by 2 and the
    // remainder has dropped by 2.
    for (int i = 0; i < toAdd; ++i) {
        if (!AddOneMember())
            return;
        // Counted one by one: a failure later on leaves the labels telling what the timer holds.
        IsHadAdded = true;
        lblCountMemberValue->setText(QString::number(lblCountMemberValue->text().toInt() + 1));
        lblRemainCountValue->setText(QString::number(lblRemainCountValue->text().toInt() - 1));
    }
    ShowMessageBox(GetLanguageText("frmAddNewGroupMember", "00007"));
}

void TfrmAddNewGroupMember::done(int result)
{
    // The relisting happens before the base class ends the dialog. The lookup may give null, and
    // then there is nothing to refresh.
    if (IsHadAdded)
        if (auto* groups = FindFormAs<ITimerSetGroupMembersLink>(TimerSetGroupFormName))
            groups->ShowCurrentGroupMembers();
    TZanDialogFrame::done(result);
}

void RegisterAddNewGroupMemberDialog()
{
    RegisterFormFactory(QStringLiteral("frmAddNewGroupMember"),
                        [](QWidget* owner) -> QWidget* { return new TfrmAddNewGroupMember(owner); });
}
