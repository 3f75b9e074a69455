/*
 * Writes the next MAC of the log to a device, reads a device's MAC and stores the address to
 * propose. The constructor only builds the window; FormCreate has to be called to fill in the last
 * MAC and the stored address. GiveNextMAC does the main work in a fixed order: checks, opening the
 * log, writing the device, updating tmpDevice and the labels, and last the log record. The buttons
 * that use an address go through HasValidAddress before they convert the typed texts to bytes.
 */
#include "mainwindow/tools/unitMACManage.h"

#include "foundation/program/zanFolderListing.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/tools/zanMACNumbers.h"
#include "comm/requests/zanMACRequests.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/zanReplyDisplay.h"
#include "ui/events/zanWaitCursor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The MAC read of this window: the reply display shows it in lblCurMACValue.
constexpr quint16 MACManageContext = 10;

} // namespace

TfrmMACManage::TfrmMACManage(QWidget* owner) : TZanFormOf<QDialog>(owner, QStringLiteral("frmMACManage"))
{
    // These flags replace the dialog's default ones: the window can be minimised and closed but
    // has no maximise button.
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    lblSubNetID = NewControl<QLabel>("lblSubNetID", this);
    editSubNetID = NewControl<QLineEdit>("editSubNetID", this);
    lblDeviceID = NewControl<QLabel>("lblDeviceID", this);
    editDeviceID = NewControl<QLineEdit>("editDeviceID", this);
    lblLastMACCaption = NewControl<QLabel>("lblLastMACCaption", this);
    lblLastMAC = NewControl<QLabel>("lblLastMAC", this);
    lblCurMAC = NewControl<QLabel>("lblCurMAC", this);
    lblCurMACValue = NewControl<QLabel>("lblCurMACValue", this);
    stxtResult = NewControl<QLabel>("stxtResult", this);
    bitbtnSaveMAC = NewControl<QPushButton>("bitbtnSaveMAC", this);
    bitbtnRefresh = NewControl<QPushButton>("bitbtnRefresh", this);
    bitbtnSaveAddr = NewControl<QPushButton>("bitbtnSaveAddr", this);
    bitbtnClose = NewControl<QPushButton>("bitbtnClose", this);
    // Push buttons in a QDialog are auto-default, so Enter in an address field could press one,
    // and bitbtnSaveMAC writes to a device.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    // Three characters hold 255 but also allow 256 to 999, so the range still has to be checked
    // before use.
    for (QLineEdit* edit : {editSubNetID, editDeviceID})
        edit->setMaxLength(3);
    CreateForm();
    stxtResult->clear();

    connect(bitbtnSaveMAC, &QPushButton::clicked, this, [this] { bitbtnSaveMACClick(); });
    connect(bitbtnRefresh, &QPushButton::clicked, this, [this] { bitbtnRefreshClick(); });
    connect(bitbtnSaveAddr, &QPushButton::clicked, this, [this] { bitbtnSaveAddrClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, [this] { bitbtnCloseClick(); });
    // textEdited comes from the user's typing only; the setText calls in FormCreate do not start
    // the check.
    connect(editSubNetID, &QLineEdit::textEdited, this, [this] { editSubNetIDChange(); });
    connect(editDeviceID, &QLineEdit::textEdited, this, [this] { editDeviceIDChange(); });
}

void TfrmMACManage::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmMACManage", "00000"));
}

void TfrmMACManage::FormCreate()
{
    stxtResult->clear();
    MakeFolder(MACLogFolder());
    // A last MAC that cannot be parsed is shown as the hex text of an empty TMACBytes. If the log
    // check fails, the label is not touched.
    if (CheckMACFile(windowTitle()))
        lblLastMAC->setText(MACHexText(ParseMACText(GetLastMAC(), 10).value_or(TMACBytes{})));
    TCachedQuery query;
    if (RunStatement(query, QStringLiteral("select SubNetID, DeviceID from tblMACManage limit 1"), {}) && query.next()) {
        editSubNetID->setText(query.value(0).toString());
        editDeviceID->setText(query.value(1).toString());
    }
}

void TfrmMACManage::ShowDeviceMAC(const QString& mac)
{
    lblCurMACValue->setText(mac);
}

// Stops at the first bad field, sub-net before device, and selects its text so that typing
// replaces it.
bool TfrmMACManage::HasValidAddress()
{
    for (QLineEdit* edit : {editSubNetID, editDeviceID}) {
        if (!IsAddressText(edit->text(), 0, 255, true)) {
            edit->setFocus();
            edit->selectAll();
            return false;
        }
    }
    return true;
}

void TfrmMACManage::bitbtnSaveMACClick()
{
    stxtResult->clear();
    const TWaitCursor hourglass;
    bitbtnSaveMAC->setEnabled(false);
    // Exceptions end here so that the button is enabled again below. The success text appears only
    // when GiveNextMAC got as far as the log record.
    try {
        if (GiveNextMAC())
            stxtResult->setText(QStringLiteral("设置成功!"));
    } catch (...) {
        // No MAC was recorded; the result stays empty.
    }
    bitbtnSaveMAC->setEnabled(true);
}

bool TfrmMACManage::GiveNextMAC()
{
    // Tested from left to right, ending at the first failure: the right to modify, then the
    // address, then the log.
    if (!MayModifyDevices(windowTitle()) || !HasValidAddress() || !CheckMACFile(windowTitle()))
        return false;
    // The text is kept as it came because this form goes into the log; the device gets the bytes,
    // and tmpDevice and the labels get the hex form.
    const QString mac = GetNextMAC();
    const std::optional<TMACBytes> bytes = ParseMACText(mac, 10);
    if (!bytes)
        return false;
    // The record must be writable before the device gets the MAC, or the MAC would be given out twice.
    const std::unique_ptr<QFile> log = OpenMACLogForAppend();
    if (!log)
        return false;
    const quint8 subNetID = AddressByte(editSubNetID->text());
    const quint8 deviceID = AddressByte(editDeviceID->text());
    // On failure nothing has been logged, so the next attempt starts from the same last MAC.
    if (!ModifyDeviceMAC(subNetID, deviceID, *bytes))
        return false;
    const QString hex = MACHexText(*bytes);
    // The result is not used: a false here must not keep a MAC the device already has out of the
    // log.
    ExecSQLOnQuery(PublicQuery1, QStringLiteral("update tmpDevice set MAC=? where SubNetID=? and DeviceID=?"),
                   {hex, subNetID, deviceID});
    lblLastMAC->setText(hex);
    lblCurMACValue->setText(hex);
    // The labels show the new MAC by now, so false at this point means that the device was written
    // but the record was not.
    return AppendMACRecord(*log, mac);
}

void TfrmMACManage::bitbtnRefreshClick()
{
    // Cleared first, so that a device that does not answer is not shown with the MAC of the
    // previous read.
    lblCurMACValue->clear();
    if (!HasValidAddress())
        return;
    const TWaitCursor hourglass;
    bitbtnRefresh->setEnabled(false);
    // The leading :: is needed: inside the class the member ShowDeviceMAC, which takes a text,
    // hides the free function that takes the reply buffer.
    if (ReadDeviceMAC(AddressByte(editSubNetID->text()), AddressByte(editDeviceID->text()), MACManageContext))
        ::ShowDeviceMAC(RecBuf, MACManageContext);
    bitbtnRefresh->setEnabled(true);
}

void TfrmMACManage::bitbtnSaveAddrClick()
{
    if (!MayModifyDevices(windowTitle()) || !HasValidAddress())
        return;
    // Both statements below name SubNetID before DeviceID, so one parameter list serves the update
    // and the insert.
    const TSqlParams address{AddressByte(editSubNetID->text()), AddressByte(editDeviceID->text())};
    try {
        // One row holds the proposed address; a project without it gets it now.
        const bool saved =
            HasRows(QStringLiteral("select SubNetID from tblMACManage"))
                ? ExecSQLOnQuery(PublicQuery1, QStringLiteral("update tblMACManage set SubNetID=?, DeviceID=?"), address)
                : ExecSQLOnQuery(PublicQuery1, QStringLiteral("insert into tblMACManage (SubNetID, DeviceID) values (?, ?)"),
                                 address);
        if (saved)
            ShowMessageBox(QStringLiteral("保存成功!"), QString());
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmMACManage.bitbtnSaveAddrClick)"));
    }
}

void TfrmMACManage::bitbtnCloseClick()
{
    close();
}

// Checks while the user types; HasValidAddress still tests both fields when a button is pressed.
void TfrmMACManage::editSubNetIDChange()
{
    CheckTypedAddress(editSubNetID, 0, 255);
}

void TfrmMACManage::editDeviceIDChange()
{
    CheckTypedAddress(editDeviceID, 0, 255);
}
