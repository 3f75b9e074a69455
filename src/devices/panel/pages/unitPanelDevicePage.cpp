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
#include "foundation/zanHandBackState.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"
#include "foundation/zanMessage.h"
#include "foundation/zanPublicConnection.h"
#include "foundation/zanTransportState.h"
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

namespace {

constexpr quint16 MACContext = 170;
constexpr quint16 RemarkContext = 171;
constexpr quint16 LEDLevelContext = 172;
constexpr quint16 WirelessLEDContext = 1750;
constexpr quint16 NetInfoContext = 2;

std::span<const quint8> ReceivedFrame()
{
    return {RecBuf.data(), RecBuf.size()};
}

// Types that report network settings instead of LED levels (285), or neither (286, 800).
constexpr quint16 NetworkPanelType = 285;
bool ReadsNoLevels(quint16 type)
{
    return type == 286 || type == 800;
}

// The types whose LED block has a green level even with four keys a page.
bool HasGreenLevel(quint16 type, quint8 keysPerPage)
{
    static const quint16 types[] = {78,  79,  82,  83,  84,  86,  87,  88,  149, 248, 265, 273, 274, 279, 282,
                                    604, 605, 3053, 3056, 3057, 3060, 3061, 3062};
    return keysPerPage != 4 || std::find(std::begin(types), std::end(types), type) != std::end(types)
           || (type >= 64 && type <= 69);
}

QLineEdit* NewRemarkEdit(const char* name, QWidget* parent)
{
    auto* edit = NewControl<QLineEdit>(name, parent);
    edit->setMaxLength(TPanelDevicePage::RemarkChars);
    return edit;
}

} // namespace

TPanelDevicePage::TPanelDevicePage(IPanelEditorHost& host, QTabWidget* pages) : TPanelPage(host, pages, "tabsheetPanel")
{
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
    editDeviceRemark = NewRemarkEdit("editDeviceRemark", grpDeviceInfo);
    bitbtnModifyDeviceRemark = NewControl<QPushButton>("bitbtnModifyDeviceRemark", grpDeviceInfo);
    lblMAC = NewControl<QLabel>("lblMAC", grpDeviceInfo);
    maskeditMAC = NewControl<QLineEdit>("maskeditMAC", grpDeviceInfo);
    bitbtnModifyMAC = NewControl<QPushButton>("bitbtnModifyMAC", grpDeviceInfo);

    grpLEDLevel = NewControl<QGroupBox>("grpLEDLevel", this);
    lblRedLevel = NewControl<QLabel>("lblRedLevel", grpLEDLevel);
    scrbarRedLevel = NewControl<QScrollBar>("scrbarRedLevel", grpLEDLevel);
    panRedLevel = NewControl<QLabel>("panRedLevel", grpLEDLevel);
    lblGreenLevel = NewControl<QLabel>("lblGreenLevel", grpLEDLevel);
    scrbarGreenLevel = NewControl<QScrollBar>("scrbarGreenLevel", grpLEDLevel);
    panGreenLevel = NewControl<QLabel>("panGreenLevel", grpLEDLevel);
    bitbtnModifyLEDLevel = NewControl<QPushButton>("bitbtnModifyLEDLevel", grpLEDLevel);
    for (QScrollBar* bar : {scrbarRedLevel, scrbarGreenLevel}) {
        bar->setOrientation(Qt::Horizontal);
        bar->setRange(0, 100);
    }
    for (QLabel* value : {panRedLevel, panGreenLevel}) {
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setAlignment(Qt::AlignCenter);
    }
    // The level panels in red (colour value 255) and green (32768).
    panRedLevel->setStyleSheet(QStringLiteral("color: #ff0000;"));
    panGreenLevel->setStyleSheet(QStringLiteral("color: #008000;"));

    // A wireless panel's remote addresses lie where the LED levels of a wired panel are.
    grpObjectRemoteAddr = NewControl<QGroupBox>("grpObjectRemoteAddr", this);
    lblRemoteAddr1 = NewControl<QLabel>("lblRemoteAddr1", grpObjectRemoteAddr);
    lblRemoteAddr2 = NewControl<QLabel>("lblRemoteAddr2", grpObjectRemoteAddr);
    lblRemoteAddr3 = NewControl<QLabel>("lblRemoteAddr3", grpObjectRemoteAddr);
    lblRemoteAddr4 = NewControl<QLabel>("lblRemoteAddr4", grpObjectRemoteAddr);
    editRemoteAddr1 = NewControl<QLineEdit>("editRemoteAddr1", grpObjectRemoteAddr);
    editRemoteAddr2 = NewControl<QLineEdit>("editRemoteAddr2", grpObjectRemoteAddr);
    editRemoteAddr3 = NewControl<QLineEdit>("editRemoteAddr3", grpObjectRemoteAddr);
    editRemoteAddr4 = NewControl<QLineEdit>("editRemoteAddr4", grpObjectRemoteAddr);
    bitbtnSaveRemote = NewControl<QPushButton>("bitbtnSaveRemote", grpObjectRemoteAddr);
    bitbtnGetRemoteAddr = NewControl<QPushButton>("bitbtnGetRemoteAddr", grpObjectRemoteAddr);
    lblCurRemoteAddr = NewControl<QLabel>("lblCurRemoteAddr", grpObjectRemoteAddr);
    grpObjectRemoteAddr->hide();

    grpModifyAddress = NewControl<QGroupBox>("grpModifyAddress", this);
    lblModifySubNetID = NewControl<QLabel>("lblModifySubNetID", grpModifyAddress);
    editModifySubNetID = NewControl<QLineEdit>("editModifySubNetID", grpModifyAddress);
    lblModifyDeviceID = NewControl<QLabel>("lblModifyDeviceID", grpModifyAddress);
    editModifyDeviceID = NewControl<QLineEdit>("editModifyDeviceID", grpModifyAddress);
    bitbtnModifyObjSubNetIDAndObjDeviceID =
        NewControl<QPushButton>("bitbtnModifyObjSubNetIDAndObjDeviceID", grpModifyAddress);
    for (QLineEdit* edit : {editModifySubNetID, editModifyDeviceID})
        edit->setMaxLength(3);

    grpNetInfo = new TPanelNetInfoBox(host_, this);
    grpNetInfo->hide();

    grpPic = NewControl<QGroupBox>("grpPic", this);
    imgDevice = NewControl<QLabel>("imgDevice", grpPic);
    imgDevice->setScaledContents(true);
    lblPicTitle = NewControl<QLabel>("lblPicTitle", grpPic);
    bitbtnUpLoadPic = NewControl<QPushButton>("bitbtnUpLoadPic", this);
    bitbtnDeletePic = NewControl<QPushButton>("bitbtnDeletePic", this);
    bitbtnAddNewDevice = NewControl<QPushButton>("bitbtnAddNewDevice", this);
    bitbtnEditDevice = NewControl<QPushButton>("bitbtnEditDevice", this);
    bitbtnCloseInDevice = NewControl<QPushButton>("bitbtnCloseInDevice", this);

    pomnuDevice = new QMenu(this);
    pomnuDevice->setObjectName(QStringLiteral("pomnuDevice"));
    pomnuitemRefleshDevice = pomnuDevice->addAction(QString());
    pomnuitemRefleshDevice->setObjectName(QStringLiteral("pomnuitemRefleshDevice"));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pomnuDevice->popup(mapToGlobal(at)); });

    for (QPushButton* save : {bitbtnModifyDeviceRemark, bitbtnModifyMAC, bitbtnModifyLEDLevel,
                              bitbtnModifyObjSubNetIDAndObjDeviceID, bitbtnSaveRemote})
        LoadButtonGlyph(save, QStringLiteral("SAVE.bmp"));

    // The MAC is only shown here; it changes with the MAC tools of the main window.
    maskeditMAC->setEnabled(false);
    bitbtnModifyMAC->hide();
    bitbtnModifyMAC->setEnabled(false);

    connect(rdobtnReadFrmDeviceInDevice, &QRadioButton::clicked, this, [this] { rdobtnReadFrmDeviceInDeviceClick(); });
    connect(rdobtnReadFrmDBInDevice, &QRadioButton::clicked, this, [this] { rdobtnReadFrmDBInDeviceClick(); });
    connect(cboDeviceInDevice, &QComboBox::activated, this, [this] { cboDeviceInDeviceClick(); });
    connect(editDeviceRemark, &QLineEdit::textEdited, this, [this] { editDeviceRemarkChange(); });
    connect(bitbtnModifyDeviceRemark, &QPushButton::clicked, this, [this] { bitbtnModifyDeviceRemarkClick(); });
    for (QScrollBar* bar : {scrbarRedLevel, scrbarGreenLevel})
        connect(bar, &QScrollBar::valueChanged, this, [this] { scrbarLevelChange(); });
    connect(bitbtnModifyLEDLevel, &QPushButton::clicked, this, [this] { bitbtnModifyLEDLevelClick(); });
    connect(maskeditMAC, &QLineEdit::textChanged, this, [this] { maskeditMACChange(); });
    for (QLineEdit* edit : {editModifySubNetID, editModifyDeviceID})
        connect(edit, &QLineEdit::textEdited, this, [this] { editModifyAddressChange(); });
    connect(bitbtnModifyObjSubNetIDAndObjDeviceID, &QPushButton::clicked, this,
            [this] { bitbtnModifyObjSubNetIDAndObjDeviceIDClick(); });
    connect(bitbtnAddNewDevice, &QPushButton::clicked, this, [this] { bitbtnAddNewDeviceClick(); });
    connect(bitbtnEditDevice, &QPushButton::clicked, this, [this] { bitbtnEditDeviceClick(); });
    connect(bitbtnUpLoadPic, &QPushButton::clicked, this, [this] { bitbtnUpLoadPicClick(); });
    connect(bitbtnDeletePic, &QPushButton::clicked, this, [this] { bitbtnDeletePicClick(); });
    connect(bitbtnCloseInDevice, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
    connect(pomnuitemRefleshDevice, &QAction::triggered, this, [this] { pomnuitemRefleshDeviceClick(); });
    ConnectRemoteAddr();
}

void TPanelDevicePage::SetCaptions()
{
    pomnuitemRefleshDevice->setText(GetLanguageText("public", "99830"));
    grpNetInfo->SetCaptions();
}

// ---- The window's rules of the page --------------------------------------------------------------------------

void TPanelDevicePage::SetControlsEnabled(bool enable)
{
    const bool modify = CanModify();
    const bool database = host_.State().PanelWayOfData == TWayOfData::Database;
    cboDeviceInDevice->setEnabled(enable);
    grpSelWayGetDataInDevice->setEnabled(enable);
    for (QWidget* control : std::initializer_list<QWidget*>{editDeviceRemark, scrbarRedLevel, scrbarGreenLevel,
                                                            editModifySubNetID, editModifyDeviceID})
        control->setEnabled(modify);
    for (QPushButton* button : {bitbtnModifyDeviceRemark, bitbtnModifyLEDLevel, bitbtnModifyObjSubNetIDAndObjDeviceID,
                                bitbtnUpLoadPic})
        button->setEnabled(modify && enable);
    bitbtnAddNewDevice->setEnabled(enable && database && modify);
    bitbtnEditDevice->setEnabled(enable && database && modify);
    bitbtnDeletePic->setEnabled(modify && enable && !lblPicTitle->text().isEmpty());
    grpNetInfo->SetControlsEnabled(enable && modify);
    bitbtnModifyMAC->hide();
    maskeditMAC->setEnabled(false);
}

void TPanelDevicePage::InitControlsEnabled()
{
    const bool modify = CanModify();
    const bool database = host_.State().PanelWayOfData == TWayOfData::Database;
    for (QPushButton* button : {bitbtnModifyDeviceRemark, bitbtnModifyMAC, bitbtnModifyLEDLevel,
                                bitbtnModifyObjSubNetIDAndObjDeviceID})
        button->setEnabled(false);
    bitbtnAddNewDevice->setEnabled(modify && database);
    bitbtnEditDevice->setEnabled(modify && database && !cboDeviceInDevice->currentText().trimmed().isEmpty());
    bitbtnDeletePic->setEnabled(!lblPicTitle->text().isEmpty());
}

void TPanelDevicePage::SetUserRight()
{
    const bool modify = CanModify();
    for (QWidget* control : std::initializer_list<QWidget*>{
             editDeviceRemark, bitbtnModifyDeviceRemark, scrbarRedLevel, scrbarGreenLevel, bitbtnModifyLEDLevel,
             editModifySubNetID, editModifyDeviceID, bitbtnModifyObjSubNetIDAndObjDeviceID, bitbtnAddNewDevice,
             bitbtnEditDevice, bitbtnUpLoadPic, bitbtnDeletePic})
        control->setEnabled(modify);
    maskeditMAC->setEnabled(false);
    bitbtnModifyMAC->setEnabled(false);
}

void TPanelDevicePage::Clear(bool clearList)
{
    imgDevice->clear();
    lblPicTitle->clear();
    for (QLabel* label : {lbModleValue, lblSubNetIDValue, lblDeviceIDValue})
        label->clear();
    for (QLineEdit* edit : {editDeviceRemark, maskeditMAC, editModifySubNetID, editModifyDeviceID, editRemoteAddr1,
                            editRemoteAddr2, editRemoteAddr3, editRemoteAddr4})
        edit->clear();
    grpNetInfo->Clear();
    if (clearList) {
        const QSignalBlocker quiet(cboDeviceInDevice);
        cboDeviceInDevice->clear();
    }
}

void TPanelDevicePage::ApplyDeviceType(quint16 deviceType)
{
    const TPanelWindowState& state = host_.State();
    const quint8 keys = state.PanelKeysPerPage;
    const bool fourKeys = keys == 4;
    grpLEDLevel->setTitle(fourKeys ? GetLanguageText("frmPanel", "03319") : GetLanguageText("frmPanel", "00242"));
    lblRedLevel->setText(fourKeys ? GetLanguageText("frmPanel", "03320") : GetLanguageText("frmPanel", "00243"));
    lblGreenLevel->setText(GetLanguageText("frmPanel", "00244"));
    if (deviceType == 249 || (deviceType >= 260 && deviceType <= 284)) {
        lblRedLevel->setText(GetLanguageText("frmPanel", "03365"));
        lblGreenLevel->setText(GetLanguageText("frmPanel", "03366"));
    }
    const bool wireless = state.DeviceArea == 22;
    grpObjectRemoteAddr->setVisible(wireless);
    if (wireless)
        grpObjectRemoteAddr->raise();
    const bool green = HasGreenLevel(deviceType, keys);
    for (QWidget* control : std::initializer_list<QWidget*>{lblGreenLevel, scrbarGreenLevel, panGreenLevel})
        control->setVisible(green);
    const bool networkType = deviceType == NetworkPanelType || deviceType == 286;
    grpLEDLevel->setVisible(!wireless && !networkType);
    grpNetInfo->setVisible(deviceType == NetworkPanelType);
}

// ---- Way of data and choosing a panel -------------------------------------------------------------------------

void TPanelDevicePage::FillDeviceList(TWayOfData way)
{
    const TWaitCursor hourglass;
    host_.State().PanelWayOfData = way;
    host_.SetCtrlsEnable(PanelDevicePage, false);
    host_.ClearCtrls(PanelDevicePage, true);
    {
        const QSignalBlocker quiet(cboDeviceInDevice);
        if (way == TWayOfData::Device)
            FillDeviceComboByArea(cboDeviceInDevice, host_.State().DeviceArea, false, QString());
        else
            FillDeviceComboFromTblDevice(cboDeviceInDevice, StoredPanelArea);
        cboDeviceInDevice->setCurrentIndex(-1);
    }
    host_.SetCtrlsEnable(PanelDevicePage, true);
}

void TPanelDevicePage::rdobtnReadFrmDeviceInDeviceClick()
{
    FillDeviceList(TWayOfData::Device);
}

void TPanelDevicePage::rdobtnReadFrmDBInDeviceClick()
{
    FillDeviceList(TWayOfData::Database);
}

void TPanelDevicePage::cboDeviceInDeviceClick()
{
    const TWaitCursor hourglass;
    const TPanelHostBusy busy(host_);
    QString model;
    try {
        const QString text = cboDeviceInDevice->currentText().trimmed();
        if (!text.isEmpty()) {
            host_.SetCtrlsEnable(PanelDevicePage, false);
            host_.ClearCtrls(PanelDevicePage, false);
            const std::optional<TPanelDeviceText> panel = ParsePanelDeviceText(text);
            if (panel && host_.ChoosePanel(text)) {
                model = panel->Model;
                lblSubNetIDValue->setText(QString::number(panel->SubNetID));
                lblDeviceIDValue->setText(QString::number(panel->DeviceID));
                lbModleValue->setText(panel->Model);
                if (host_.State().PanelWayOfData == TWayOfData::Device)
                    LoadFromPanel(panel->SubNetID, panel->DeviceID);
                else
                    LoadFromDatabase(panel->SubNetID, panel->DeviceID);
            }
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmPanel.cboDeviceClick)"));
    }
    if (!model.isEmpty()) {
        QSqlQuery pictures(PublicConnection);
        zanShowPic(pictures, imgDevice, lblPicTitle, model);
    }
    host_.SetCtrlsEnable(PanelDevicePage, true);
}

void TPanelDevicePage::LoadFromPanel(quint8 subNetID, quint8 deviceID)
{
    QString dIndex;
    GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where SubNetID=? and DeviceID=?"),
                         QStringLiteral("DIndex"), QString(), dIndex, {subNetID, deviceID});
    bool remarkShown = false;
    bool macShown = false;
    bool levelsShown = false;
    if (!dIndex.isEmpty()) {
        if (GetUpdatedRemark(dIndex)) {
            editDeviceRemark->setText(CurRemark);
            CurRemark.clear();
            remarkShown = true;
        }
        QSqlQuery query(PublicConnection);
        if (GetUpdatedMAC(query, dIndex)) {
            maskeditMAC->setText(CurMAC);
            macShown = true;
        }
        if (RunStatement(query, QStringLiteral("select QtyRedLevel, QtyGreenLevel from tmpDevice where DIndex=? and"
                                               " IsHadUpdatedLevel=1"),
                         {dIndex.toInt()})
            && query.next()) {
            SetLevels(query.value(0).toInt(), query.value(1).toInt());
            levelsShown = true;
        }
    }
    // A read that fails ends the load here; the request has said why.
    if (!remarkShown) {
        if (!ReadDeviceRemark(subNetID, deviceID, RemarkContext, true))
            return;
        ::ShowDeviceRemark(ReceivedFrame(), RemarkContext);
    }
    const TPanelWindowState& state = host_.State();
    if (state.IsWirelessPanel) {
        if (!ReadPanelLEDLevel(subNetID, deviceID, WirelessLEDContext))
            return;
    } else if (state.DeviceType == NetworkPanelType) {
        if (!ReadDeviceNetInfo(subNetID, deviceID, NetInfoContext))
            return;
        ::ShowDeviceNetInfo(ReceivedFrame(), NetInfoContext);
    } else if (!ReadsNoLevels(state.DeviceType) && !levelsShown) {
        if (!ReadPanelLEDLevel(subNetID, deviceID, LEDLevelContext))
            return;
    }
    if (!macShown) {
        if (!ReadDeviceMAC(subNetID, deviceID, MACContext))
            return;
        ::ShowDeviceMAC(ReceivedFrame(), MACContext);
    }
    SaveShownToTmp(subNetID, deviceID);
}

void TPanelDevicePage::SaveShownToTmp(quint8 subNetID, quint8 deviceID)
{
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(subNetID), QString::number(deviceID), QString(), dIndex);
    if (dIndex.isEmpty())
        return;
    // Only levels the panel reported are marked as read: a panel without a level block keeps asking none.
    RunInTransaction([&] {
        if (!ExecSQL(QStringLiteral("update tmpDevice set MAC=?, IsHadUpdatedMAC=1 where DIndex=?"),
                     {maskeditMAC->text(), dIndex.toInt()}))
            return false;
        const TPanelWindowState& state = host_.State();
        if (state.IsWirelessPanel || state.DeviceType == NetworkPanelType || ReadsNoLevels(state.DeviceType))
            return true;
        return ExecSQL(QStringLiteral("update tmpDevice set QtyRedLevel=?, QtyGreenLevel=?, IsHadUpdatedLevel=1"
                                      " where DIndex=?"),
                       {scrbarRedLevel->value(), scrbarGreenLevel->value(), dIndex.toInt()});
    });
}

void TPanelDevicePage::LoadFromDatabase(quint8 subNetID, quint8 deviceID)
{
    QString dIndex;
    GetDIndexFrmSubNetIDAndDeviceID(subNetID, deviceID, dIndex);
    if (dIndex.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmPanel", "00293"), host_.Caption());
        lblSubNetIDValue->clear();
        lblDeviceIDValue->clear();
        lbModleValue->clear();
        return;
    }
    QSqlQuery query(PublicConnection);
    if (!RunStatement(query, QStringLiteral("select tblDevice.*, (select Model from defDeviceType where"
                                            " defDeviceType.DeviceType=tblDevice.DeviceType) as Model"
                                            " from tblDevice where tblDevice.DIndex=?"),
                      {dIndex.toInt()})
        || !query.next())
        return;
    lblSubNetIDValue->setText(query.value(QStringLiteral("SubNetID")).toString());
    lblDeviceIDValue->setText(query.value(QStringLiteral("DeviceID")).toString());
    SetLevels(query.value(QStringLiteral("QtyRedLevel")).toInt(), query.value(QStringLiteral("QtyGreenLevel")).toInt());
    editDeviceRemark->setText(query.value(QStringLiteral("Remark")).toString());
    maskeditMAC->setText(query.value(QStringLiteral("MAC")).toString());
}

void TPanelDevicePage::SetLevels(int red, int green)
{
    scrbarRedLevel->setValue(std::clamp(red, 0, 100));
    scrbarGreenLevel->setValue(std::clamp(green, 0, 100));
    panRedLevel->setText(QString::number(scrbarRedLevel->value()));
    panGreenLevel->setText(QString::number(scrbarGreenLevel->value()));
}

void TPanelDevicePage::ShowPic()
{
    imgDevice->clear();
    lblPicTitle->clear();
    const std::optional<int> subNetID = TextToInt(lblSubNetIDValue->text());
    const std::optional<int> deviceID = TextToInt(lblDeviceIDValue->text());
    if (!subNetID || !deviceID)
        return;
    QString picName;
    GetSearchResultFrmDB(QStringLiteral("select PicName from tblPic where SubNetID=? and DeviceID=?"),
                         QStringLiteral("PicName"), QString(), picName, {*subNetID, *deviceID});
    if (picName.isEmpty())
        return;
    lblPicTitle->setText(picName);
    // The name comes from the project: only a plain file name inside the picture folder is opened.
    const QString path = PictureFilePath(picName);
    QPixmap picture;
    if (!path.isEmpty() && QFile::exists(path) && picture.load(path))
        imgDevice->setPixmap(picture);
}

bool TPanelDevicePage::IsDeviceSelected()
{
    if (!cboDeviceInDevice->currentText().trimmed().isEmpty())
        return true;
    ShowMessageBox(GetLanguageText("frmPanel", "00296"), host_.Caption());
    return false;
}

// ---- What the replies show ----------------------------------------------------------------------------------

void TPanelDevicePage::ShowDeviceRemark(const QString& remark)
{
    editDeviceRemark->setText(remark);
}

void TPanelDevicePage::ShowDeviceMAC(const QString& mac)
{
    maskeditMAC->setText(mac);
}

// ---- Refresh ----------------------------------------------------------------------------------------------------

void TPanelDevicePage::pomnuitemRefleshDeviceClick()
{
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmPanel", "00305"), host_.Caption());
        return;
    }
    const TWaitCursor hourglass;
    host_.SetCtrlsEnable(PanelDevicePage, false);
    try {
        if (ForgetDeviceHeaderReads(text, host_.State().PanelWayOfData == TWayOfData::Device))
            cboDeviceInDeviceClick();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmPanel.pomnuitemRefleshDeviceClick)"));
    }
    host_.SetCtrlsEnable(PanelDevicePage, true);
}
