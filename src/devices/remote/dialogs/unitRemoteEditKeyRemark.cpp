/*
 * Takes one key's remark from the caller, lets the user edit it and stores the result first on the
 * device, then in the working table. ReceiveValueFrmSrcForm has to run before a save, because it
 * sets the address, key number, device row and type that bitbtnSaveClick writes with. The save
 * button shows the state: typing turns it on, a save turns it off, and a failed save turns it on
 * again for another try.
 */
#include "devices/remote/dialogs/unitRemoteEditKeyRemark.h"

#include "devices/remote/protocol/zanIRKeyRequests.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmRemoteEditKeyRemark::TfrmRemoteEditKeyRemark(QWidget* owner)
    : TZanDialogFrame(owner, QStringLiteral("frmRemoteEditKeyRemark"),
                      {.EditorName = nullptr, .ColumnParts = {}, .HasValueGrid = false, .PlainAddressLabels = true,
                       .ModelLabels = true, .DeviceButtonName = "bitbtnSave", .FrameSavesOnButtons = false})
{
    lblCurKeyID = NewControl<QLabel>("lblCurKeyID", this);
    lblCurKeyIDValue = NewControl<QLabel>("lblCurKeyIDValue", this);
    editRemark = NewControl<QLineEdit>("editRemark", this);
    CreateFrame();
    // A second name for the frame's own button, not a widget of its own. With FrameSavesOnButtons
    // off, the clicked connection below is what starts the save.
    bitbtnSave = bitbtnModifyDevice;
    LoadFormIconIfExists(this, QStringLiteral("RemoteSender.ico"));
    // textEdited fires for typing only, so the setText calls in this class leave the button as it
    // is.
    connect(editRemark, &QLineEdit::textEdited, this, [this] { bitbtnSave->setEnabled(true); });
    connect(editRemark, &QLineEdit::returnPressed, this, [this] {
        bitbtnSave->setFocus();
        bitbtnSaveClick();
    });
    connect(bitbtnSave, &QPushButton::clicked, this, [this] { bitbtnSaveClick(); });
}

void TfrmRemoteEditKeyRemark::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmRemoteEditKeyRemark", "00000"));
}

void TfrmRemoteEditKeyRemark::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& remark,
                                                     quint8 keyNo, const QString& dIndex, quint16 deviceType)
{
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    keyNo_ = keyNo;
    dIndex_ = dIndex;
    deviceType_ = deviceType;
    FillDeviceHeader(DeviceWay, GetDeviceAreaFrmDeviceType(deviceType), GetModelFrmDeviceType(deviceType), subNetID,
                     deviceID);
    // Key 0 is shown as 1; keyNo_ keeps the number counted from 0 for the device and the table.
    lblCurKeyIDValue->setText(QString::number(int(keyNo) + 1));
    editRemark->setText(remark);
    bitbtnSave->setEnabled(false);
    FinishEntry();
}

void TfrmRemoteEditKeyRemark::bitbtnSaveClick()
{
    const TWaitCursor hourglass;
    bitbtnSave->setEnabled(false);
    // The device keeps 20 bytes: a longer remark is cut before a character that would not fit whole.
    const QString text = BusBytesToText(BusBytesFitting(editRemark->text().trimmed(), MaxRemarkBytes));
    // The second half goes out only if the first was taken, and a retry sends both again.
    const bool written = ModifyRemoteKeyRemark(subNetID_, deviceID_, deviceType_, keyNo_, 0, text)
                         && ModifyRemoteKeyRemark(subNetID_, deviceID_, deviceType_, keyNo_, 1, text);
    // The key's row takes the remark the device now holds, whether or not it had been read before.
    if (!written || !ExecSQL(QStringLiteral("update tmpRemoteKeyInfo set Remark=?, IsHadUpdatedRemark=1 "
                                            "where DIndex=? and KeyIndex=?"),
                             {text, DIndexParam(dIndex_), keyNo_})) {
        bitbtnSave->setEnabled(true);
        return;
    }
    // The field now shows the trimmed and possibly shortened text that was stored; after a failure
    // the typed text stays.
    editRemark->setText(text);
}

void RegisterRemoteEditKeyRemarkDialog()
{
    RegisterFormFactory(QStringLiteral("frmRemoteEditKeyRemark"),
                        [](QWidget* owner) -> QWidget* { return new TfrmRemoteEditKeyRemark(owner); });
}
