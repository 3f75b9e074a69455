// The DMX input editor's device page writes: remark, the address change by MAC (device way) or in the project
// (database way), the stored-device dialogs, the address's picture and the DMX start address with the eight
// thresholds. Each asks the modify right first.

#include "devices/panel/dmx/unitDMXDevicePage.h"

#include "comm/zanAddressRequests.h"
#include "comm/zanRemarkRequests.h"
#include "devices/panel/pages/unitPanelDevicePageKit.h"
#include "devices/panel/pages/unitPanelPage.h"
#include "devices/panel/protocol/zanPanelSettingsRequests.h"
#include "foundation/zanCheck.h"
#include "foundation/zanConvert.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanDeviceInfoStore.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanMessage.h"
#include "foundation/zanPublicConnection.h"
#include "mainwindow/settings/unitAddNewDevice.h"
#include "mainwindow/settings/unitEditDevice.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/zanDeviceAddressPic.h"
#include "ui/zanWaitCursor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace {

constexpr int ChannelCount = 8;
constexpr int FirstStartAddr = 1;
constexpr int LastStartAddr = 504;

} // namespace

// ---- Remark ---------------------------------------------------------------------------------------------------

void TDMXDevicePage::editDeviceRemarkChange()
{
    if (IsValidString(editDeviceRemark->text().trimmed(), RemarkChars, false)) {
        bitbtnModifyDeviceRemark->setEnabled(CanModify() && !cboDeviceInDevice->currentText().trimmed().isEmpty());
        return;
    }
    editDeviceRemark->setText(FitRemark(editDeviceRemark->text(), RemarkChars));
    editDeviceRemark->setCursorPosition(editDeviceRemark->text().size());
    bitbtnModifyDeviceRemark->setEnabled(false);
}

void TDMXDevicePage::bitbtnModifyDeviceRemarkClick()
{
    try {
        if (!MayModifyDevices(host_.Caption()) || !IsDeviceSelected())
            return;
        const std::optional<int> subNetID = TextToInt(lblSubNetIDValue->text());
        const std::optional<int> deviceID = TextToInt(lblDeviceIDValue->text());
        if (!subNetID || !deviceID)
            return;
        const TWaitCursor hourglass;
        const bool saved =
            SaveDeviceRemark(quint8(*subNetID), quint8(*deviceID), StripQuoteChars(editDeviceRemark->text().trimmed()));
        bitbtnModifyDeviceRemark->setEnabled(!saved);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmDMX.bitbtnModifyDeviceRemarkClick)"));
    }
}

// ---- Address ----------------------------------------------------------------------------------------------------

void TDMXDevicePage::editModifyAddressChange(QLineEdit* edit)
{
    const QString text = edit->text();
    const bool valid = !text.isEmpty() && IsNumeric(text, true, 0, 254, true);
    bitbtnModifyObjSubNetIDAndObjDeviceID->setEnabled(valid && CanModify());
}

void TDMXDevicePage::bitbtnModifyObjSubNetIDAndObjDeviceIDClick()
{
    bool changed = false;
    bool failedOnDevice = false;
    try {
        // A check that cannot be made counts as failed: nothing is written on a guess.
        if (MayModifyDevices(host_.Caption()) && IsDeviceSelected()
            && IsNumeric(editModifySubNetID->text(), true, 0, 254, true)
            && IsNumeric(editModifyDeviceID->text(), true, 0, 254, true)
            && IsValidMacAddr(maskeditMAC->text().trimmed(), true, true)) {
            const std::optional<int> oldSubNetID = TextToInt(lblSubNetIDValue->text());
            const std::optional<int> oldDeviceID = TextToInt(lblDeviceIDValue->text());
            if (oldSubNetID && oldDeviceID) {
                const TWaitCursor hourglass;
                host_.SetCtrlsEnable(DMXDevicePage, false);
                const quint8 newSubNetID = quint8(editModifySubNetID->text().trimmed().toUInt());
                const quint8 newDeviceID = quint8(editModifyDeviceID->text().trimmed().toUInt());
                const QString model = lbModleValue->text();
                if (host_.State().DMXWayOfData == TWayOfData::Device) {
                    changed = ModifySubNetIDAndDeviceID(quint8(*oldSubNetID), quint8(*oldDeviceID), newSubNetID,
                                                        newDeviceID, maskeditMAC->text(), model);
                    failedOnDevice = !changed;
                } else {
                    changed = MoveStoredDeviceAddress(quint8(*oldSubNetID), quint8(*oldDeviceID), newSubNetID,
                                                      newDeviceID, model, lblPicTitle->text(), host_.Caption());
                }
                if (changed) {
                    ChooseNewAddressItem(cboDeviceInDevice, newSubNetID, newDeviceID, model);
                    lblSubNetIDValue->setText(QString::number(newSubNetID));
                    lblDeviceIDValue->setText(QString::number(newDeviceID));
                    TDMXEditorState& state = host_.State();
                    state.DMXSubNetID = newSubNetID;
                    state.DMXDeviceID = newDeviceID;
                }
            }
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmDMX.bitbtnModifySubNetIDAndDeviceIDClick)"));
    }
    host_.SetCtrlsEnable(DMXDevicePage, true);
    bitbtnModifyObjSubNetIDAndObjDeviceID->setEnabled(failedOnDevice && CanModify());
}

// ---- Stored devices and the picture -------------------------------------------------------------------------------

void TDMXDevicePage::bitbtnAddNewDeviceClick()
{
    if (MayModifyDevices(host_.Caption()))
        RunStoredDeviceDialog<TfrmAddNewDevice>(host_.Window(), "frmAddNewDevice", "(TfrmDMX.bitbtnAddNewDeviceClick)",
                                                [](TfrmAddNewDevice& dialog) {
                                                    dialog.ReceiveValueFrmSrcForm(DMXInputArea, false);
                                                });
}

void TDMXDevicePage::bitbtnEditDeviceClick()
{
    if (!MayModifyDevices(host_.Caption()) || !IsDeviceSelected())
        return;
    const QString device = cboDeviceInDevice->currentText().trimmed();
    RunStoredDeviceDialog<TfrmEditDevice>(host_.Window(), "frmEditDevice", "(TfrmDMX.bitbtnEditDeviceClick)",
                                          [&device](TfrmEditDevice& dialog) {
                                              dialog.ReceiveValueFrmSrcForm(DMXInputArea, device);
                                          });
}

void TDMXDevicePage::bitbtnUpLoadPicClick()
{
    bool stored = false;
    try {
        if (!MayModifyDevices(host_.Caption()) || !IsDeviceSelected())
            return;
        const std::optional<int> subNetID = TextToInt(lblSubNetIDValue->text());
        const std::optional<int> deviceID = TextToInt(lblDeviceIDValue->text());
        if (!subNetID || !deviceID)
            return;
        stored = UpLoadAddressPic(host_.Window(), quint8(*subNetID), quint8(*deviceID));
        ShowPic();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmDMX.bitbtnUpLoadPicClick)"));
    }
    bitbtnDeletePic->setEnabled(stored && CanModify() && !lblPicTitle->text().isEmpty());
}

void TDMXDevicePage::bitbtnDeletePicClick()
{
    try {
        if (!MayModifyDevices(host_.Caption()) || !IsDeviceSelected())
            return;
        if (!AskYesNo(host_.Window(), GetLanguageText("frmDMX", "00010"), host_.Caption()))
            return;
        const std::optional<int> subNetID = TextToInt(lblSubNetIDValue->text());
        const std::optional<int> deviceID = TextToInt(lblDeviceIDValue->text());
        if (subNetID && deviceID && DeleteAddressPic(quint8(*subNetID), quint8(*deviceID))) {
            ShowPic();
            bitbtnDeletePic->setEnabled(false);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmDMX.bitbtnDeletePicClick)"));
    }
}

// ---- The DMX start address and the thresholds ------------------------------------------------------------------

bool TDMXDevicePage::ShowChannelStartAddr(const QString& dIndex)
{
    QSqlQuery query(PublicConnection);
    if (!RunStatement(query, QStringLiteral("select DMXChannelStartAddr from tmpDevice where DIndex=? and "
                                            "IsHadUpdatedChannelStartAddr=1"),
                      {dIndex.toInt()})
        || !query.next())
        return false;
    editStartAddr->setText(query.value(0).toString());
    return true;
}

void TDMXDevicePage::editStartAddrChange()
{
    const QString text = editStartAddr->text();
    if (!text.isEmpty() && !IsNumericOrNA(text, true, FirstStartAddr, LastStartAddr, true))
        editStartAddr->setText(QStringLiteral("1"));
}

QByteArray TDMXDevicePage::KnownThresholds(quint8 subNetID, quint8 deviceID, const QString& dIndex)
{
    const auto stored = [&dIndex] {
        QByteArray values(ChannelCount, '\0');
        int known = 0;
        QSqlQuery query(PublicConnection);
        if (RunStatement(query, QStringLiteral("select KeyIndex, TarryValue from tmpKey where DIndex=? and "
                                               "RemodeAddrIndex=0 and IsHadUpdatedTarryValue=1 order by KeyIndex"),
                         {dIndex.toInt()}))
            while (query.next()) {
                const int channel = query.value(0).toInt();
                if (channel >= 1 && channel <= ChannelCount) {
                    values[channel - 1] = char(query.value(1).toInt());
                    ++known;
                }
            }
        return known == ChannelCount ? values : QByteArray();
    };
    QByteArray values = stored();
    // A threshold the program does not know would be written as 0: the module's own are read first.
    if (values.isEmpty() && ReadDMXStartAddr(subNetID, deviceID, 0))
        values = stored();
    return values;
}

void TDMXDevicePage::bitbtnModifyChannelStartAddrClick()
{
    try {
        if (!MayModifyDevices(host_.Caption()) || !IsDeviceSelected())
            return;
        const QString text = editStartAddr->text().trimmed();
        if (!IsNumeric(text, true, FirstStartAddr, LastStartAddr, true))
            return;
        if (host_.State().DMXWayOfData != TWayOfData::Device)
            return;
        const std::optional<int> subNetID = TextToInt(lblSubNetIDValue->text());
        const std::optional<int> deviceID = TextToInt(lblDeviceIDValue->text());
        if (!subNetID || !deviceID)
            return;
        QString dIndex;
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(*subNetID), QString::number(*deviceID), QString(), dIndex);
        if (dIndex.isEmpty())
            return;
        const TWaitCursor hourglass;
        const TDMXHostBusy busy(host_);
        // The start address the thresholds' read may have stored is not the one typed.
        const int start = text.toInt();
        const QByteArray thresholds = KnownThresholds(quint8(*subNetID), quint8(*deviceID), dIndex);
        editStartAddr->setText(QString::number(start));
        if (thresholds.size() != ChannelCount)
            return;
        QByteArray payload;
        payload.append(char(start >> 8));
        payload.append(char(start & 0xFF));
        payload.append(thresholds);
        if (!ModifyDMXStartAddr(quint8(*subNetID), quint8(*deviceID), payload))
            return;
        if (ExecSQL(QStringLiteral("update tmpDevice set DMXChannelStartAddr=?, IsHadUpdatedChannelStartAddr=1 "
                                   "where DIndex=?"),
                    {start, dIndex.toInt()}))
            bitbtnModifyChannelStartAddr->setEnabled(false);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmDMX.bitbtnModifyDeviceRemarkClick)"));
    }
}
