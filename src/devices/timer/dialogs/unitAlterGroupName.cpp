/*
 * Renumbers one group of a timer: the device write goes first, and after its success the working
 * tables follow in one transaction. The old number is kept in the text of lblOldGroupValue rather
 * than in a field; the entry call fills it and the save parses it back. The opener is told both
 * numbers once the tables have changed.
 */
#include "devices/timer/dialogs/unitAlterGroupName.h"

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

TfrmAlterGroupName::TfrmAlterGroupName(QWidget* owner)
    : TZanDialogFrame(owner, QStringLiteral("frmAlterGroupName"),
                      {.EditorName = nullptr, .ColumnParts = {}, .HasValueGrid = false, .PlainAddressLabels = true,
                       .ModelLabels = true, .FrameSavesOnButtons = false})
{
    lblOldGroup = NewControl<QLabel>("lblOldGroup", this);
    lblOldGroupValue = NewControl<QLabel>("lblOldGroupValue", this);
    lblNewGroup = NewControl<QLabel>("lblNewGroup", this);
    editNewGroup = NewControl<QLineEdit>("editNewGroup", this);
    CreateFrame();
    ApplyTimerDialogLook(this);
    connect(bitbtnModifyDevice, &QPushButton::clicked, this, [this] { bitbtnModifyDeviceSave(); });
}

void TfrmAlterGroupName::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmAlterGroupName", "00000"));
}

bool TfrmAlterGroupName::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                                quint8 deviceID, const QString& oldGroupText, const QString&)
{
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    FillDeviceHeader(wayOfData, 4, model, subNetID, deviceID);
    bitbtnModifyDevice->setEnabled(wayOfData == DeviceWay && CanModify());
    // On other ways dIndex_ and the label keep what they held before; the save tests WayOfGetData
    // before it uses either.
    if (wayOfData == DeviceWay) {
        dIndex_ = HeaderWorkingDIndex();
        lblOldGroupValue->setText(oldGroupText);
    }
    FinishEntry();
    return true;
}

void TfrmAlterGroupName::bitbtnModifyDeviceSave()
{
    bool numeric = false;
    // An empty or non-numeric label leaves numeric false, and the save stops before anything is
    // sent. The check against MaxGroupNumber also keeps the later cast to quint16 from cutting the
    // value.
    const uint old = lblOldGroupValue->text().toUInt(&numeric);
    if (WayOfGetData != DeviceWay || !CanModify() || dIndex_.isEmpty() || !numeric || old > MaxGroupNumber)
        return;
    const TWaitCursor hourglass;
    bitbtnModifyDevice->setEnabled(false);
    // The guard is set only after the checks above have passed, so a save they refuse doesn't
    // enable a button that the entry call left disabled.
    const auto enableAgain = qScopeGuard([this] { bitbtnModifyDevice->setEnabled(true); });
    if (!IsNumeric(editNewGroup->text(), true, 0, MaxGroupNumber, true))
        return;
    const auto oldGroup = quint16(old);
    const auto newGroup = quint16(editNewGroup->text().toUInt());
    // Only this timer's groups count: another timer in the working tables may use the same number.
    if (IsExsitData(QStringLiteral("select DIndex from tmpGroup where GroupName=? and DIndex=?"),
                    {newGroup, DIndexParam(dIndex_)})) {
        // Typing the current number again also ends here while the group has its row: 12 to 12
        // finds 12 itself, so no device write follows.
        ShowMessageBox(GetLanguageText("frmAlterGroupName", "00008"));
        return;
    }
    // A failed device write returns before the tables are touched, so the rows keep the old
    // number.
    if (!ModifyTimerGroupName(subNetID_, deviceID_, oldGroup, newGroup))
        return;
    // Members and group move together or not at all; the day modes keep the number they name.
    const bool renumbered = RunInTransaction([&] {
        // Both updates are limited to this DIndex, so a group with the same number on another
        // timer keeps its rows. The && skips the group's update when the members' update fails and
        // passes that failure to RunInTransaction.
        return ExecSQL(QStringLiteral("update tmpGroupMember set GroupName=? where GroupName=? and DIndex=?"),
                       {newGroup, oldGroup, DIndexParam(dIndex_)})
               && ExecSQL(QStringLiteral("update tmpGroup set GroupName=? where GroupName=? and DIndex=?"),
                          {newGroup, oldGroup, DIndexParam(dIndex_)});
    });
    if (!renumbered)
        return;
    if (auto* opener = dynamic_cast<ITimerGroupRenamedLink*>(parentWidget()))
        opener->GroupRenamed(oldGroup, newGroup);
    // The dialog stays usable for another change: after 5 to 8 the label reads 8, so the next save
    // renames from 8 and not from 5.
    lblOldGroupValue->setText(QString::number(newGroup));
    editNewGroup->clear();
    ShowMessageBox(GetLanguageText("frmAlterGroupName", "00007"));
}

void RegisterAlterGroupNameDialog()
{
    RegisterFormFactory(QStringLiteral("frmAlterGroupName"),
                        [](QWidget* owner) -> QWidget* { return new TfrmAlterGroupName(owner); });
}
