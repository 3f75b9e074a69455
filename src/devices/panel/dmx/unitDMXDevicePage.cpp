// The DMX input editor's device page: controls, the window's rules of them, choosing and reading a module.

#include "devices/panel/dmx/unitDMXDevicePage.h"

#include "comm/zanMACRequests.h"
#include "comm/zanRemarkRequests.h"
#include "devices/panel/pages/unitPanelDevicePageKit.h"
#include "devices/panel/pages/unitPanelPage.h"
#include "devices/panel/protocol/zanPanelSettingsRequests.h"
#include "foundation/zanConvert.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanDeviceInfoStore.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"
#include "foundation/zanMessage.h"
#include "foundation/zanPublicVariant.h"
#include "mainwindow/zanReplyDisplay.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/zanDeviceAddressPic.h"
#include "ui/zanDeviceTables.h"
#include "ui/zanForm.h"
#include "ui/zanFormLayout.h"
#include "ui/zanWaitCursor.h"
#include "ui/zanCloseButton.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QTabWidget>

namespace {

// Every request of the editor names the window by this context.
constexpr quint16 DMXContext = 450;

std::span<const quint8> ReceivedFrame()
{
    return {RecBuf.data(), RecBuf.size()};
}

} // namespace

TDMXDevicePage::TDMXDevicePage(IDMXEditorHost& host, QTabWidget* pages) : host_(host)
{
    setObjectName(QStringLiteral("tabsheetPanel"));
    pages->addTab(this, QString());
    grpSelWayGetDataInDevice = NewControl<QGroupBox>("grpSelWayGetDataInDevice", this);
    rdobtnReadFrmDeviceInDevice = NewControl<QRadioButton>("rdobtnReadFrmDeviceInDevice", grpSelWayGetDataInDevice);
    rdobtnReadFrmDBInDevice = NewControl<QRadioButton>("rdobtnReadFrmDBInDevice", grpSelWayGetDataInDevice);
    rdobtnReadFrmDeviceInDevice->setChecked(true);
    lblDeviceInDevice = NewControl<QLabel>("lblDeviceInDevice", this);
    cboDeviceInDevice = NewControl<QComboBox>("cboDeviceInDevice", this);

    grpDeviceInfo = NewControl<QGroupBox>("grpDeviceInfo", this);
    lblSubNetID = NewControl<QLabel>("lblSubNetID", grpDeviceInfo);
    lblSubNetIDValue = NewControl<QLabel>("lblSubNetIDValue", grpDeviceInfo);
    lblDeviceID = NewControl<QLabel>("lblDeviceID", grpDeviceInfo);
    lblDeviceIDValue = NewControl<QLabel>("lblDeviceIDValue", grpDeviceInfo);
    lbModle = NewControl<QLabel>("lbModle", grpDeviceInfo);
    lbModleValue = NewControl<QLabel>("lbModleValue", grpDeviceInfo);
    lblRemark = NewControl<QLabel>("lblRemark", grpDeviceInfo);
    editDeviceRemark = NewControl<QLineEdit>("editDeviceRemark", grpDeviceInfo);
    editDeviceRemark->setMaxLength(RemarkChars);
    bitbtnModifyDeviceRemark = NewControl<QPushButton>("bitbtnModifyDeviceRemark", grpDeviceInfo);
    lblMAC = NewControl<QLabel>("lblMAC", grpDeviceInfo);
    maskeditMAC = NewControl<QLineEdit>("maskeditMAC", grpDeviceInfo);
    bitbtnModifyMAC = NewControl<QPushButton>("bitbtnModifyMAC", grpDeviceInfo);

    grpModifyAddress = NewControl<QGroupBox>("grpModifyAddress", this);
    lblModifySubNetID = NewControl<QLabel>("lblModifySubNetID", grpModifyAddress);
    editModifySubNetID = NewControl<QLineEdit>("editModifySubNetID", grpModifyAddress);
    lblModifyDeviceID = NewControl<QLabel>("lblModifyDeviceID", grpModifyAddress);
    editModifyDeviceID = NewControl<QLineEdit>("editModifyDeviceID", grpModifyAddress);
    bitbtnModifyObjSubNetIDAndObjDeviceID =
        NewControl<QPushButton>("bitbtnModifyObjSubNetIDAndObjDeviceID", grpModifyAddress);

    grpStartAddr = NewControl<QGroupBox>("grpStartAddr", this);
    lblStartAddr = NewControl<QLabel>("lblStartAddr", grpStartAddr);
    editStartAddr = NewControl<QLineEdit>("editStartAddr", grpStartAddr);
    bitbtnModifyChannelStartAddr = NewControl<QPushButton>("bitbtnModifyChannelStartAddr", grpStartAddr);
    for (QLineEdit* edit : {editModifySubNetID, editModifyDeviceID, editStartAddr})
        edit->setMaxLength(3);

    grpPic = NewControl<QGroupBox>("grpPic", this);
    imgDevice = NewControl<QLabel>("imgDevice", grpPic);
    imgDevice->setScaledContents(true);
    imgDevice->setAlignment(Qt::AlignCenter);
    lblPicTitle = NewControl<QLabel>("lblPicTitle", grpPic);
    bitbtnUpLoadPic = NewControl<QPushButton>("bitbtnUpLoadPic", this);
    bitbtnDeletePic = NewControl<QPushButton>("bitbtnDeletePic", this);
    bitbtnAddNewDevice = NewControl<QPushButton>("bitbtnAddNewDevice", this);
    bitbtnEditDevice = NewControl<QPushButton>("bitbtnEditDevice", this);
    bitbtnClose = NewCloseButton(host_.Window(), this);

    pomnuDevice = new QMenu(this);
    pomnuDevice->setObjectName(QStringLiteral("pomnuDevice"));
    pomnuitemRefleshDevice = pomnuDevice->addAction(QString());
    pomnuitemRefleshDevice->setObjectName(QStringLiteral("pomnuitemRefleshDevice"));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pomnuDevice->popup(mapToGlobal(at)); });

    for (QPushButton* save : {bitbtnModifyDeviceRemark, bitbtnModifyMAC, bitbtnModifyObjSubNetIDAndObjDeviceID,
                              bitbtnModifyChannelStartAddr})
        LoadButtonGlyph(save, QStringLiteral("SAVE.bmp"));
    // The MAC is only shown here; it changes with the MAC tools of the main window.
    maskeditMAC->setEnabled(false);
    bitbtnModifyMAC->setEnabled(false);

    connect(rdobtnReadFrmDeviceInDevice, &QRadioButton::clicked, this, [this] { rdobtnReadFrmDeviceInDeviceClick(); });
    connect(rdobtnReadFrmDBInDevice, &QRadioButton::clicked, this, [this] { rdobtnReadFrmDBInDeviceClick(); });
    connect(cboDeviceInDevice, &QComboBox::activated, this, [this] { cboDeviceInDeviceClick(); });
    connect(editDeviceRemark, &QLineEdit::textEdited, this, [this] { editDeviceRemarkChange(); });
    connect(bitbtnModifyDeviceRemark, &QPushButton::clicked, this, [this] { bitbtnModifyDeviceRemarkClick(); });
    connect(maskeditMAC, &QLineEdit::textChanged, this, [this] { bitbtnModifyMAC->setEnabled(false); });
    for (QLineEdit* edit : {editModifySubNetID, editModifyDeviceID})
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { editModifyAddressChange(edit); });
    connect(bitbtnModifyObjSubNetIDAndObjDeviceID, &QPushButton::clicked, this,
            [this] { bitbtnModifyObjSubNetIDAndObjDeviceIDClick(); });
    connect(editStartAddr, &QLineEdit::textEdited, this, [this] { editStartAddrChange(); });
    connect(bitbtnModifyChannelStartAddr, &QPushButton::clicked, this, [this] { bitbtnModifyChannelStartAddrClick(); });
    connect(bitbtnAddNewDevice, &QPushButton::clicked, this, [this] { bitbtnAddNewDeviceClick(); });
    connect(bitbtnEditDevice, &QPushButton::clicked, this, [this] { bitbtnEditDeviceClick(); });
    connect(bitbtnUpLoadPic, &QPushButton::clicked, this, [this] { bitbtnUpLoadPicClick(); });
    connect(bitbtnDeletePic, &QPushButton::clicked, this, [this] { bitbtnDeletePicClick(); });
    connect(pomnuitemRefleshDevice, &QAction::triggered, this, [this] { pomnuitemRefleshDeviceClick(); });
}

void TDMXDevicePage::SetCaptions()
{
    pomnuitemRefleshDevice->setText(GetLanguageText("public", "99830"));
}

// ---- The window's rules of the page --------------------------------------------------------------------------

void TDMXDevicePage::SetControlsEnabled(bool enable)
{
    const bool modify = CanModify();
    const bool database = host_.State().DMXWayOfData == TWayOfData::Database;
    cboDeviceInDevice->setEnabled(enable);
    grpSelWayGetDataInDevice->setEnabled(enable);
    for (QLineEdit* edit : {editDeviceRemark, editModifySubNetID, editModifyDeviceID})
        edit->setEnabled(modify);
    for (QPushButton* button : {bitbtnModifyDeviceRemark, bitbtnModifyChannelStartAddr,
                                bitbtnModifyObjSubNetIDAndObjDeviceID, bitbtnUpLoadPic})
        button->setEnabled(modify && enable);
    bitbtnAddNewDevice->setEnabled(database && enable && modify);
    bitbtnEditDevice->setEnabled(database && enable && modify);
    bitbtnDeletePic->setEnabled(modify && enable && !lblPicTitle->text().isEmpty());
    maskeditMAC->setEnabled(false);
    bitbtnModifyMAC->setEnabled(false);
}

void TDMXDevicePage::InitControlsEnabled()
{
    const bool modify = CanModify();
    const bool database = host_.State().DMXWayOfData == TWayOfData::Database;
    for (QPushButton* button : {bitbtnModifyDeviceRemark, bitbtnModifyMAC, bitbtnModifyChannelStartAddr,
                                bitbtnModifyObjSubNetIDAndObjDeviceID})
        button->setEnabled(false);
    bitbtnAddNewDevice->setEnabled(modify && database);
    bitbtnEditDevice->setEnabled(modify && database && !cboDeviceInDevice->currentText().trimmed().isEmpty());
    bitbtnDeletePic->setEnabled(modify && !lblPicTitle->text().isEmpty());
}

void TDMXDevicePage::SetUserRight()
{
    const bool modify = CanModify();
    for (QWidget* control : std::initializer_list<QWidget*>{
             bitbtnModifyDeviceRemark, editDeviceRemark, bitbtnModifyChannelStartAddr,
             bitbtnModifyObjSubNetIDAndObjDeviceID, editModifySubNetID, editModifyDeviceID, bitbtnAddNewDevice,
             bitbtnEditDevice, bitbtnUpLoadPic, bitbtnDeletePic})
        control->setEnabled(modify);
    maskeditMAC->setEnabled(false);
    bitbtnModifyMAC->setEnabled(false);
}

void TDMXDevicePage::Clear(bool withList)
{
    if (withList) {
        const QSignalBlocker quiet(cboDeviceInDevice);
        cboDeviceInDevice->clear();
        cboDeviceInDevice->setEditText(QString());
    }
    imgDevice->clear();
    lblPicTitle->clear();
    for (QLabel* label : {lbModleValue, lblSubNetIDValue, lblDeviceIDValue})
        label->clear();
    // The start address keeps its text.
    for (QLineEdit* edit : {editDeviceRemark, maskeditMAC, editModifySubNetID, editModifyDeviceID})
        edit->clear();
}

// ---- Way of data and choosing a module --------------------------------------------------------------------------

void TDMXDevicePage::FillDeviceList(TWayOfData way)
{
    const TWaitCursor hourglass;
    host_.State().DMXWayOfData = way;
    host_.SetCtrlsEnable(DMXDevicePage, false);
    host_.ClearCtrls(DMXDevicePage, true);
    {
        const QSignalBlocker quiet(cboDeviceInDevice);
        if (way == TWayOfData::Device)
            FillDeviceComboByArea(cboDeviceInDevice, DMXInputArea, false, QString());
        else
            FillDeviceComboFromTblDevice(cboDeviceInDevice, DMXInputArea);
        cboDeviceInDevice->setCurrentIndex(-1);
    }
    host_.SetCtrlsEnable(DMXDevicePage, true);
}

void TDMXDevicePage::rdobtnReadFrmDeviceInDeviceClick()
{
    try {
        FillDeviceList(TWayOfData::Device);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmDMX.rdobtnReadFrmDeviceInDeviceClick)"));
    }
}

void TDMXDevicePage::rdobtnReadFrmDBInDeviceClick()
{
    try {
        FillDeviceList(TWayOfData::Database);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmDMX.rdobtnReadFrmDBInDeviceClick)"));
    }
}

void TDMXDevicePage::cboDeviceInDeviceClick()
{
    const TWaitCursor hourglass;
    const TDMXHostBusy busy(host_);
    try {
        const QString text = cboDeviceInDevice->currentText().trimmed();
        const std::optional<TPanelDeviceText> module = ParsePanelDeviceText(text);
        if (!text.isEmpty() && module) {
            host_.SetCtrlsEnable(DMXDevicePage, false);
            host_.ClearCtrls(DMXDevicePage, false);
            lblSubNetIDValue->setText(QString::number(module->SubNetID));
            lblDeviceIDValue->setText(QString::number(module->DeviceID));
            lbModleValue->setText(module->Model);
            TDMXEditorState& state = host_.State();
            state.DMXSubNetID = module->SubNetID;
            state.DMXDeviceID = module->DeviceID;
            state.DMXDeviceType = GetDeviceTypeFrmModel(module->Model, module->SubNetID, module->DeviceID, true);
            state.DMXModel = module->Model;
            if (state.DMXWayOfData == TWayOfData::Device) {
                if (LoadFromDevice(module->SubNetID, module->DeviceID))
                    ShowPic();
            } else {
                LoadFromDatabase(module->SubNetID, module->DeviceID);
            }
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmDMX.cboDeviceClick)"));
    }
    host_.SetCtrlsEnable(DMXDevicePage, true);
}

bool TDMXDevicePage::LoadFromDevice(quint8 subNetID, quint8 deviceID)
{
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(subNetID), QString::number(deviceID), QString(), dIndex);
    bool remarkKnown = false;
    bool macKnown = false;
    if (!dIndex.isEmpty()) {
        if (GetUpdatedRemark(dIndex)) {
            editDeviceRemark->setText(CurRemark);
            CurRemark.clear();
            remarkKnown = true;
        }
        QSqlQuery query(PublicConnection);
        if (GetUpdatedMAC(query, dIndex)) {
            maskeditMAC->setText(CurMAC);
            CurMAC.clear();
            macKnown = true;
        }
        ShowChannelStartAddr(dIndex);
    }
    // A read that fails ends the load here; the request has said why.
    if (!remarkKnown) {
        if (!ReadDeviceRemark(subNetID, deviceID, DMXContext, true))
            return false;
        ::ShowDeviceRemark(ReceivedFrame(), DMXContext);
    }
    if (!macKnown) {
        if (!ReadDeviceMAC(subNetID, deviceID, DMXContext))
            return false;
        ::ShowDeviceMAC(ReceivedFrame(), DMXContext);
    }
    SaveMACToTmpDevice(subNetID, deviceID);
    if (!ReadDMXStartAddr(subNetID, deviceID, 0))
        return false;
    if (!dIndex.isEmpty())
        ShowChannelStartAddr(dIndex);
    return true;
}

void TDMXDevicePage::SaveMACToTmpDevice(quint8 subNetID, quint8 deviceID)
{
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(subNetID), QString::number(deviceID), QString(), dIndex);
    if (!dIndex.isEmpty())
        ExecSQL(QStringLiteral("update tmpDevice set MAC=?, IsHadUpdatedMAC=1 where DIndex=?"),
                {maskeditMAC->text(), dIndex.toInt()});
}

void TDMXDevicePage::LoadFromDatabase(quint8 subNetID, quint8 deviceID)
{
    QString dIndex;
    GetDIndexFrmSubNetIDAndDeviceID(subNetID, deviceID, dIndex);
    if (dIndex.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmPanel", "00293"), host_.Caption());
        host_.ClearCtrls(DMXDevicePage, false);
        return;
    }
    QSqlQuery query(PublicConnection);
    if (RunStatement(query, QStringLiteral("select tblDevice.*, (select Model from defDeviceType where"
                                           " defDeviceType.DeviceType=tblDevice.DeviceType) as Model"
                                           " from tblDevice where tblDevice.DIndex=?"),
                     {dIndex.toInt()})
        && query.next()) {
        lblSubNetIDValue->setText(query.value(QStringLiteral("SubNetID")).toString());
        lblDeviceIDValue->setText(query.value(QStringLiteral("DeviceID")).toString());
        lbModleValue->setText(query.value(QStringLiteral("Model")).toString());
        editDeviceRemark->setText(query.value(QStringLiteral("Remark")).toString());
        maskeditMAC->setText(query.value(QStringLiteral("MAC")).toString());
    }
    ShowPic();
}

void TDMXDevicePage::ShowPic()
{
    imgDevice->clear();
    lblPicTitle->clear();
    const std::optional<int> subNetID = TextToInt(lblSubNetIDValue->text());
    const std::optional<int> deviceID = TextToInt(lblDeviceIDValue->text());
    if (!subNetID || !deviceID)
        return;
    try {
        ShowAddressPic(imgDevice, lblPicTitle, quint8(*subNetID), quint8(*deviceID));
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmDMX.ShowPic)"));
    }
}

bool TDMXDevicePage::IsDeviceSelected()
{
    if (!cboDeviceInDevice->currentText().trimmed().isEmpty())
        return true;
    ShowMessageBox(GetLanguageText("frmPanel", "00296"), host_.Caption());
    return false;
}

void TDMXDevicePage::ShowDeviceRemark(const QString& remark)
{
    editDeviceRemark->setText(remark);
}

void TDMXDevicePage::ShowDeviceMAC(const QString& mac)
{
    maskeditMAC->setText(mac);
}

void TDMXDevicePage::pomnuitemRefleshDeviceClick()
{
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmPanel", "00305"), host_.Caption());
        return;
    }
    const TWaitCursor hourglass;
    host_.SetCtrlsEnable(DMXDevicePage, false);
    try {
        if (ForgetDeviceHeaderReads(text, host_.State().DMXWayOfData == TWayOfData::Device))
            cboDeviceInDeviceClick();
    } catch (...) {
        // Swallowed: the page stays as it was.
    }
    host_.SetCtrlsEnable(DMXDevicePage, true);
}
