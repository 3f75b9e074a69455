/*
 * Edits the remark of one timer group and stores it in two places, first the device and then the
 * working row in tmpGroup. ReceiveValueFrmSrcForm() fills the window and keeps the group's key,
 * and the save uses that key rather than the labels. Typing is cut to MaxRemarkBytes as it
 * happens. A save that succeeds in both places leaves its text in savedRemark_, which
 * RefreshEditor() hands to the opening window.
 */
#include "devices/timer/dialogs/unitEditGroupRemark.h"

#include "devices/timer/dialogs/unitTimerDialogLook.h"
#include "devices/timer/protocol/zanTimerGroupRequests.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmEditGroupRemark::TfrmEditGroupRemark(QWidget* owner)
    : TZanDialogFrame(owner, QStringLiteral("frmEditGroupRemark"),
                      {.EditorName = nullptr, .ColumnParts = {}, .HasValueGrid = false, .PlainAddressLabels = true,
                       .ModelLabels = true, .FrameSavesOnButtons = false})
{
    lblGroup = NewControl<QLabel>("lblGroup", this);
    lblGroupValue = NewControl<QLabel>("lblGroupValue", this);
    editRemark = NewControl<QLineEdit>("editRemark", this);
    CreateFrame();
    ApplyTimerDialogLook(this);
    connect(editRemark, &QLineEdit::textEdited, this, [this] { editRemarkChange(); });
    connect(bitbtnModifyDevice, &QPushButton::clicked, this, [this] { bitbtnModifyDeviceSave(); });
}

void TfrmEditGroupRemark::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditGroupRemark", "00000"));
}

// Returns false for a group that is not a number or exceeds 65535, before any field or label
// changes, so a refused call leaves the window as it was.
bool TfrmEditGroupRemark::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                                 quint8 deviceID, const QString& groupText, const QString& remark,
                                                 const QString& dIndex)
{
    bool numeric = false;
    const uint group = groupText.toUInt(&numeric);
    if (!numeric || group > 0xFFFF)
        return false;
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    group_ = quint16(group);
    dIndex_ = dIndex;
    FillDeviceHeader(wayOfData, 4, model, subNetID, deviceID);
    lblGroupValue->setText(groupText);
    editRemark->setText(remark);
    // Only the device way is served, and only for a user who may change devices.
    bitbtnModifyDevice->setEnabled(wayOfData == DeviceWay && CanModify());
    FinishEntry();
    return true;
}

// The limit counts bus bytes, not characters. textEdited is emitted for the user's typing only, so
// the setText() here does not call this handler again.
void TfrmEditGroupRemark::editRemarkChange()
{
    const QString text = editRemark->text();
    if (TextToBusBytes(text).size() <= MaxRemarkBytes)
        return;
    editRemark->setText(FitRemark(text, MaxRemarkBytes));
    editRemark->setCursorPosition(int(editRemark->text().size()));
}

void TfrmEditGroupRemark::bitbtnModifyDeviceSave()
{
    if (WayOfGetData != DeviceWay || !CanModify())
        return;
    const TWaitCursor hourglass;
    bitbtnModifyDevice->setEnabled(false);
    // The text goes to bytes and back before use, so the device, the working row and the opener
    // are all given the same shortened remark.
    const QString remark = BusBytesToText(BusBytesFitting(editRemark->text().trimmed(), MaxRemarkBytes));
    // The working row follows only what the device confirmed; the remark is a bound value, quotes and all.
    const bool saved = ModifyTimerGroupRemark(subNetID_, deviceID_, group_, remark)
                       && ExecSQL(QStringLiteral("update tmpGroup set Remark=?, IsHadUpdateRemark=1 where DIndex=? "
                                                 "and GroupName=?"),
                                  {remark, DIndexParam(dIndex_), group_});
    // Reached when either step failed; the button comes back for another try, and savedRemark_ and
    // IsSaved keep their earlier values.
    if (!saved) {
        bitbtnModifyDevice->setEnabled(true);
        return;
    }
    savedRemark_ = remark;
    IsSaved = true;
}

// The opener is found as the parent widget; a parent without ITimerGroupRemarkOpener, or no
// parent, is passed over.
void TfrmEditGroupRemark::RefreshEditor()
{
    if (auto* opener = dynamic_cast<ITimerGroupRemarkOpener*>(parentWidget()))
        opener->GroupRemarkSaved(savedRemark_);
}

void RegisterEditGroupRemarkDialog()
{
    RegisterFormFactory(QStringLiteral("frmEditGroupRemark"),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditGroupRemark(owner); });
}
