// The device page's writes: remark, LED levels, the address change by MAC (device way) or in the project
// (database way), the stored-device dialogs and the model's picture. Each asks the modify right first and keeps
// the window busy while it waits for the panel.

#include "devices/panel/pages/unitPanelDevicePage.h"
#include "devices/panel/pages/unitPanelDevicePageKit.h"

#include "comm/zanAddressRequests.h"
#include "comm/zanMACRequests.h"
#include "comm/zanNetInfoRequests.h"
#include "comm/zanRemarkRequests.h"
#include "devices/panel/pages/unitPanelNetInfoBox.h"
#include "devices/panel/protocol/zanPanelSettingsRequests.h"
#include "foundation/zanCheck.h"
#include "foundation/zanConvert.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanDeviceCaps.h"
#include "foundation/zanDeviceInfoStore.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"
#include "foundation/zanMessage.h"
#include "foundation/zanPublicConnection.h"
#include "mainwindow/settings/unitAddNewDevice.h"
#include "mainwindow/settings/unitEditDevice.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "mainwindow/zanReplyDisplay.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/zanComboHelpers.h"
#include "ui/zanDevicePic.h"
#include "ui/zanDeviceTables.h"
#include "ui/zanForm.h"
#include "ui/zanFormLayout.h"
#include "ui/zanFormRegistry.h"
#include "ui/zanOnlineList.h"
#include "ui/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <memory>

// ---- Remark ---------------------------------------------------------------------------------------------------

void TPanelDevicePage::editDeviceRemarkChange()
{
    if (BusByteLength(editDeviceRemark->text()) > RemarkChars) {
        editDeviceRemark->setText(FitRemark(editDeviceRemark->text(), RemarkChars));
        editDeviceRemark->setCursorPosition(editDeviceRemark->text().size());
    }
    bitbtnModifyDeviceRemark->setEnabled(CanModify());
}

void TPanelDevicePage::bitbtnModifyDeviceRemarkClick()
{
    try {
        if (!MayModifyDevices(host_.Caption()) || !IsDeviceSelected())
            return;
        const TWaitCursor hourglass;
        const TPanelHostBusy busy(host_);
        const TPanelWindowState& state = host_.State();
        const bool saved = SaveDeviceRemark(state.PanelSubNetID, state.PanelDeviceID,
                                            StripQuoteChars(editDeviceRemark->text().trimmed()));
        bitbtnModifyDeviceRemark->setEnabled(!saved);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmPanel.bitbtnModifyDeviceRemarkClick)"));
    }
    host_.SetCtrlsEnable(PanelKeyPage, true);
}

// ---- LED levels -------------------------------------------------------------------------------------------------

void TPanelDevicePage::scrbarLevelChange()
{
    panRedLevel->setText(QString::number(scrbarRedLevel->value()));
    panGreenLevel->setText(QString::number(scrbarGreenLevel->value()));
    if (CanModify())
        bitbtnModifyLEDLevel->setEnabled(true);
}

void TPanelDevicePage::bitbtnModifyLEDLevelClick()
{
    try {
        if (!MayModifyDevices(host_.Caption()) || !IsDeviceSelected())
            return;
        const TWaitCursor hourglass;
        const TPanelHostBusy busy(host_);
        const TPanelWindowState& state = host_.State();
        const quint8 red = quint8(scrbarRedLevel->value());
        const quint8 green = quint8(scrbarGreenLevel->value());
        if (state.PanelWayOfData == TWayOfData::Device) {
            QString dIndex;
            GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where SubNetID=? and DeviceID=?"),
                                 QStringLiteral("DIndex"), QString(), dIndex,
                                 {state.PanelSubNetID, state.PanelDeviceID});
            quint8 keyLock = 0;
            if (DeviceTypeIsHasKeyLock(state.DeviceType) && !dIndex.isEmpty())
                keyLock = GetByteFrmSQL(QStringLiteral("select KeyLock from tmpDevice where DIndex=?"),
                                        QStringLiteral("KeyLock"), {dIndex.toInt()});
            if (!ModifyPanelLEDLevel(state.PanelSubNetID, state.PanelDeviceID, red, green, keyLock, {1, 1, 1, 1}))
                return;
            if (!dIndex.isEmpty())
                ExecSQL(QStringLiteral("update tmpDevice set QtyRedLevel=?, QtyGreenLevel=?, IsHadUpdatedLevel=1"
                                       " where DIndex=?"),
                        {red, green, dIndex.toInt()});
            bitbtnModifyLEDLevel->setEnabled(false);
            return;
        }
        QString dIndex;
        GetDIndexFrmSubNetIDAndDeviceID(state.PanelSubNetID, state.PanelDeviceID, dIndex);
        if (!dIndex.isEmpty()
            && ExecSQL(QStringLiteral("update tblDevice set QtyRedLevel=?, QtyGreenLevel=? where DIndex=?"),
                       {red, green, dIndex.toInt()}))
            bitbtnModifyLEDLevel->setEnabled(false);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmPanel.bitbtnModifyLEDLevelClick)"));
    }
}

// ---- MAC and address ------------------------------------------------------------------------------------------

void TPanelDevicePage::maskeditMACChange()
{
    bitbtnModifyMAC->setEnabled(false);
}

void TPanelDevicePage::editModifyAddressChange()
{
    auto* edit = qobject_cast<QLineEdit*>(sender());
    const int minimum = edit == editModifySubNetID ? 1 : 0;
    const QString text = edit ? edit->text() : QString();
    const bool valid = !text.isEmpty() && IsNumeric(text, true, minimum, 254, true);
    bitbtnModifyObjSubNetIDAndObjDeviceID->setEnabled(valid && CanModify());
}

void TPanelDevicePage::bitbtnModifyObjSubNetIDAndObjDeviceIDClick()
{
    bool changed = false;
    try {
        if (!MayModifyDevices(host_.Caption()) || !IsDeviceSelected())
            return;
        if (!IsNumeric(editModifySubNetID->text(), true, 0, 254, true)
            || !IsNumeric(editModifyDeviceID->text(), true, 0, 254, true)
            || !IsValidMacAddr(maskeditMAC->text(), true, true))
            return;
        const std::optional<TPanelDeviceText> old = ParsePanelDeviceText(
            PanelDeviceItem(quint8(lblSubNetIDValue->text().toUInt()), quint8(lblDeviceIDValue->text().toUInt()),
                            lbModleValue->text()));
        if (!old)
            return;
        const TWaitCursor hourglass;
        const TPanelHostBusy busy(host_);
        host_.SetCtrlsEnable(PanelDevicePage, false);
        const quint8 newSubNetID = quint8(editModifySubNetID->text().trimmed().toUInt());
        const quint8 newDeviceID = quint8(editModifyDeviceID->text().trimmed().toUInt());
        const QString model = host_.State().PanelModel;
        if (host_.State().PanelWayOfData == TWayOfData::Device)
            changed = ModifySubNetIDAndDeviceID(old->SubNetID, old->DeviceID, newSubNetID, newDeviceID,
                                                maskeditMAC->text(), model);
        else
            changed = MoveStoredDeviceAddress(old->SubNetID, old->DeviceID, newSubNetID, newDeviceID, model,
                                              lblPicTitle->text(), host_.Caption());
        if (changed)
            ShowNewAddress(newSubNetID, newDeviceID, model);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmPanel.bitbtnModifySubNetIDAndDeviceIDClick)"));
    }
    host_.SetCtrlsEnable(PanelDevicePage, true);
    bitbtnModifyObjSubNetIDAndObjDeviceID->setEnabled(!changed && CanModify());
}

void TPanelDevicePage::ShowNewAddress(quint8 newSubNetID, quint8 newDeviceID, const QString& model)
{
    const QString item = ChooseNewAddressItem(cboDeviceInDevice, newSubNetID, newDeviceID, model);
    lblSubNetIDValue->setText(QString::number(newSubNetID));
    lblDeviceIDValue->setText(QString::number(newDeviceID));
    TPanelWindowState& state = host_.State();
    state.PanelSubNetID = newSubNetID;
    state.PanelDeviceID = newDeviceID;
    state.PanelDeviceText = item;
}

// ---- Stored devices and pictures --------------------------------------------------------------------------------

void TPanelDevicePage::bitbtnAddNewDeviceClick()
{
    if (MayModifyDevices(host_.Caption()))
        RunStoredDeviceDialog<TfrmAddNewDevice>(host_.Window(), "frmAddNewDevice", "(TfrmPanel.bitbtnAddNewDeviceClick)",
                                                [](TfrmAddNewDevice& dialog) {
                                                    dialog.ReceiveValueFrmSrcForm(StoredPanelArea, false);
                                                });
}

void TPanelDevicePage::bitbtnEditDeviceClick()
{
    if (!MayModifyDevices(host_.Caption()) || !IsDeviceSelected())
        return;
    const QString device = cboDeviceInDevice->currentText().trimmed();
    RunStoredDeviceDialog<TfrmEditDevice>(host_.Window(), "frmEditDevice", "(TfrmPanel.bitbtnEditDeviceClick)",
                                          [&device](TfrmEditDevice& dialog) {
                                              dialog.ReceiveValueFrmSrcForm(StoredPanelArea, device);
                                          });
}

void TPanelDevicePage::bitbtnUpLoadPicClick()
{
    bool failed = false;
    try {
        if (!MayModifyDevices(host_.Caption()) || !IsDeviceSelected())
            return;
        const QString model = ParsePanelDeviceText(cboDeviceInDevice->currentText()).value_or(TPanelDeviceText{}).Model;
        QSqlQuery pictures(PublicConnection);
        if (UpLoadPic(pictures, host_.Window(), model, lblPicTitle->text()))
            zanShowPic(pictures, imgDevice, lblPicTitle, model);
    } catch (const std::exception& e) {
        failed = true;
        ShowErrorBox(e, QStringLiteral("(TfrmPanel.bitbtnUpLoadPicClick)"));
    }
    bitbtnDeletePic->setEnabled(!failed && CanModify() && !lblPicTitle->text().isEmpty());
}

void TPanelDevicePage::bitbtnDeletePicClick()
{
    try {
        if (!MayModifyDevices(host_.Caption()) || !IsDeviceSelected())
            return;
        const QString model = ParsePanelDeviceText(cboDeviceInDevice->currentText()).value_or(TPanelDeviceText{}).Model;
        if (AskAndDeleteModelPic(host_.Window(), host_.Caption(), model, imgDevice, lblPicTitle))
            bitbtnDeletePic->setEnabled(false);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmPanel.bitbtnDeletePicClick)"));
    }
}

