/*
 * Shows and edits the identity of one panel: address, model, remark, MAC, picture and, by type,
 * LED levels, remote addresses or network settings. The shared base page builds the common
 * controls from PanelDeviceShape, and this class adds its own between them. Choosing a list entry
 * clears the fields, makes that panel the host's current one and loads it either from the project
 * database or from the panel itself, where tmpDevice serves as a cache of earlier reads. The
 * host's state holds the chosen way, address and type, so it must be set before the enabling and
 * visibility rules run.
 */
#include "devices/panel/pages/unitPanelDevicePage.h"

#include "ui/deviceviews/zanPictureFiles.h"
#include "devices/panel/pages/unitPanelDevicePageKit.h"

#include "comm/requests/zanAddressRequests.h"
#include "comm/requests/zanMACRequests.h"
#include "comm/requests/zanNetInfoRequests.h"
#include "comm/requests/zanRemarkRequests.h"
#include "devices/panel/pages/unitPanelNetInfoBox.h"
#include "devices/panel/protocol/zanPanelSettingsRequests.h"
#include "devices/panel/protocol/zanPanelTypeGroups.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/settings/unitAddNewDevice.h"
#include "mainwindow/settings/unitEditDevice.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "mainwindow/zanReplyDisplay.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/deviceviews/zanOnlineList.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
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

// The numbers tell the requests apart. The level request is sent with a context of its own for
// wireless panels, and NetInfoContext goes both to the network read and to the display of its
// reply.
constexpr quint16 MACContext = 170;
constexpr quint16 RemarkContext = 171;
constexpr quint16 LEDLevelContext = 172;
constexpr quint16 WirelessLEDContext = 1750;
constexpr quint16 NetInfoContext = 2;

std::span<const quint8> ReceivedFrame()
{
    // This is a view of the whole receive buffer, not a copy, so it has to be used before the next
    // request overwrites the buffer.
    return {RecBuf.data(), RecBuf.size()};
}

// Types that report network settings instead of LED levels (285), or neither (286, 800).
bool ReadsNoLevels(quint16 type)
{
    // LoadFromPanel uses this to skip the level request and SaveShownToTmp to skip storing levels.
    // Both must agree, or levels that were not read would be marked as read.
    return type == 286 || type == 800;
}

// The types whose LED block has a green level even with four keys a page.
bool HasGreenLevel(quint16 type, quint8 keysPerPage)
{
    static const quint16 types[] = {78,  79,  82,  83,  84,  86,  87,  88,  149, 248, 265, 273, 274, 279, 282,
                                    604, 605, 3053, 3056, 3057, 3060, 3061, 3062};
    // Any key count other than four is enough by itself. With four keys the type decides: 78 and
    // 66 have the green level, 70 does not.
    return keysPerPage != 4 || std::find(std::begin(types), std::end(types), type) != std::end(types)
           || (type >= 64 && type <= 69);
}

// The shared page reads its control names, options and texts from here. The message texts are
// functions because this constant is set up before the program starts running, while the language
// text is wanted at the moment the message appears. StoredDeviceArea is the same area that
// FillDeviceList uses for the database list.
const TDeviceInfoShape PanelDeviceShape{
    .Page = "tabsheetPanel",
    .WayBox = "grpSelWayGetDataInDevice",
    .ListBox = nullptr,
    .ListLabel = "lblDeviceInDevice",
    .ModelLabel = "lbModle",
    .ModelValue = "lbModleValue",
    .RemarkBox = "grpDeviceInfo",
    .RemarkLabel = "lblRemark",
    .MACBox = "grpDeviceInfo",
    .MACSave = "bitbtnModifyMAC",
    .MACSaveHidden = true,
    .AddressBox = "grpModifyAddress",
    .PictureButtonsBox = nullptr,
    .StoredDeviceButtons = true,
    .CloseButton = "bitbtnCloseInDevice",
    .RefreshMenu = true,
    .ImageCentred = false,
    .ImageScaled = true,
    .MACDisabled = true,
    .RemarkMaxLength = TPanelDevicePage::RemarkChars,
    .SaveGlyphs = true,
    .RemarkContext = RemarkContext,
    .MACContext = MACContext,
    .NoDeviceText = [] { return GetLanguageText("frmPanel", "00296"); },
    .RefreshNoDeviceText = [] { return GetLanguageText("frmPanel", "00305"); },
    .AsksModifyRight = true,
    .FirstTypedSubNetID = 1,
    .AddressCheck = CaptionedAddressCheck,
    .DeleteFollowsPicture = true,
    .StoredDeviceArea = TPanelDevicePage::StoredPanelArea,
    .MoveStored = MoveStoredDevice,
};

} // namespace

// BuildPage is called here and not by the base constructor, because a virtual call such as
// AddOwnControls reaches this class only once the base part is complete. The signals are connected
// last, since they need the controls that BuildPage has made.
TPanelDevicePage::TPanelDevicePage(IPanelEditorHost& host, QTabWidget* pages)
    : TDeviceInfoPage(pages, PanelDeviceShape), host_(host)
{
    BuildPage();
    ConnectOwnControls();
}

void TPanelDevicePage::AddOwnControls(TDeviceInfoPart after)
{
    // The position in the building order matters: Qt stacks sibling widgets and sets the default
    // tab order by creation, so the level and address groups come after the MAC and the network
    // box after the address group.
    if (after == TDeviceInfoPart::MAC) {
        AddLevelControls();
        AddRemoteAddrControls();
    } else if (after == TDeviceInfoPart::Address) {
        grpNetInfo = new TPanelNetInfoBox(host_, this);
        // ApplyDeviceType shows the box again for the network panel type.
        grpNetInfo->hide();
    }
}

void TPanelDevicePage::AddLevelControls()
{
    grpLEDLevel = NewControl<QGroupBox>("grpLEDLevel", this);
    lblRedLevel = NewControl<QLabel>("lblRedLevel", grpLEDLevel);
    scrbarRedLevel = NewControl<QScrollBar>("scrbarRedLevel", grpLEDLevel);
    panRedLevel = NewControl<QLabel>("panRedLevel", grpLEDLevel);
    lblGreenLevel = NewControl<QLabel>("lblGreenLevel", grpLEDLevel);
    scrbarGreenLevel = NewControl<QScrollBar>("scrbarGreenLevel", grpLEDLevel);
    panGreenLevel = NewControl<QLabel>("panGreenLevel", grpLEDLevel);
    bitbtnModifyLEDLevel = NewControl<QPushButton>("bitbtnModifyLEDLevel", grpLEDLevel);
    LoadButtonGlyph(bitbtnModifyLEDLevel, QStringLiteral("SAVE.bmp"));
    for (QScrollBar* bar : {scrbarRedLevel, scrbarGreenLevel}) {
        bar->setOrientation(Qt::Horizontal);
        // SetLevels clamps to the same 0 to 100, and the stored levels are taken from these bars.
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
}

void TPanelDevicePage::AddRemoteAddrControls()
{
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
    LoadButtonGlyph(bitbtnSaveRemote, QStringLiteral("SAVE.bmp"));
    // The button stays off until an address has been edited; SetControlsEnabled and SetUserRight
    // both consult remoteAddrEdited_ for it.
    bitbtnSaveRemote->setEnabled(false);
    grpObjectRemoteAddr->hide();
}

void TPanelDevicePage::ConnectOwnControls()
{
    // The clicked signal comes from the user and not from setChecked, so setting a radio button in
    // code does not refill the list.
    connect(rdobtnReadFrmDeviceInDevice, &QRadioButton::clicked, this, [this] { rdobtnReadFrmDeviceInDeviceClick(); });
    connect(rdobtnReadFrmDBInDevice, &QRadioButton::clicked, this, [this] { rdobtnReadFrmDBInDeviceClick(); });
    // Unlike clicked, valueChanged also fires when code moves a bar, which is why SetLevels blocks
    // the signals while it loads values.
    for (QScrollBar* bar : {scrbarRedLevel, scrbarGreenLevel})
        connect(bar, &QScrollBar::valueChanged, this, [this] { scrbarLevelChange(); });
    connect(bitbtnModifyLEDLevel, &QPushButton::clicked, this, [this] { bitbtnModifyLEDLevelClick(); });
    connect(maskeditMAC, &QLineEdit::textChanged, this, [this] { maskeditMACChange(); });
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
    // Two conditions are combined here: modify is the user's right, and enable is false while the
    // page is being filled. The input fields follow the right alone, whereas the buttons that
    // start an action need both.
    const bool modify = CanModify();
    const bool database = host_.State().PanelWayOfData == TWayOfData::Database;
    cboDeviceInDevice->setEnabled(enable);
    grpSelWayGetDataInDevice->setEnabled(enable);
    for (QWidget* control : std::initializer_list<QWidget*>{editDeviceRemark, scrbarRedLevel, scrbarGreenLevel,
                                                            NewSubNetEdit, NewDeviceIDEdit})
        control->setEnabled(modify);
    bitbtnUpLoadPic->setEnabled(modify && enable);
    EnableRemarkSave(modify && enable);
    EnableMoveOfEdit(modify && enable);
    // A save button comes back only when there is something to save. After a load SetLevels has
    // reset levelsEdited_, so enabling the page leaves this button off.
    bitbtnModifyLEDLevel->setEnabled(modify && enable && levelsEdited_);
    bitbtnSaveRemote->setEnabled(modify && enable && remoteAddrEdited_);
    // Adding and editing stored devices makes sense only for the database list, so both buttons
    // stay off while the entries come from the bus.
    bitbtnAddNewDevice->setEnabled(enable && database && modify);
    bitbtnEditDevice->setEnabled(enable && database && modify);
    // The title holds the name of the stored picture, so an empty title means there is nothing to
    // delete.
    bitbtnDeletePic->setEnabled(modify && enable && !lblPicTitle->text().isEmpty());
    grpNetInfo->SetControlsEnabled(enable && modify);
    // The MAC is display only on this page. Its button and field are switched off again on each
    // pass, whatever the right or the way of data.
    bitbtnModifyMAC->hide();
    maskeditMAC->setEnabled(false);
}

void TPanelDevicePage::InitControlsEnabled()
{
    const bool modify = CanModify();
    const bool database = host_.State().PanelWayOfData == TWayOfData::Database;
    // The starting state has no edits, so every save button is off, even for a user who may
    // modify.
    for (QPushButton* button : {bitbtnModifyDeviceRemark, bitbtnModifyMAC, bitbtnModifyLEDLevel,
                                bitbtnSaveRemote, MoveButton})
        button->setEnabled(false);
    bitbtnAddNewDevice->setEnabled(modify && database);
    // The edit button additionally needs a named entry, while adding a device does not.
    bitbtnEditDevice->setEnabled(modify && database && !cboDeviceInDevice->currentText().trimmed().isEmpty());
    bitbtnDeletePic->setEnabled(!lblPicTitle->text().isEmpty());
}

void TPanelDevicePage::SetUserRight()
{
    // This applies a change of rights to the page as it stands. The edited flags are respected, so
    // edits not yet saved get their save button back when the right is given.
    const bool modify = CanModify();
    for (QWidget* control : std::initializer_list<QWidget*>{
             editDeviceRemark, scrbarRedLevel, scrbarGreenLevel, NewSubNetEdit, NewDeviceIDEdit, bitbtnAddNewDevice,
             bitbtnEditDevice, bitbtnUpLoadPic, bitbtnDeletePic})
        control->setEnabled(modify);
    EnableRemarkSave(modify);
    EnableMoveOfEdit(modify);
    bitbtnModifyLEDLevel->setEnabled(modify && levelsEdited_);
    bitbtnSaveRemote->setEnabled(modify && remoteAddrEdited_);
    maskeditMAC->setEnabled(false);
    bitbtnModifyMAC->setEnabled(false);
}

void TPanelDevicePage::Clear(bool clearList)
{
    ClearDeviceFields();
    // Both flags are dropped with the values they belong to; otherwise the next SetControlsEnabled
    // would offer to save one panel's edits to another.
    levelsEdited_ = false;
    remoteAddrEdited_ = false;
    for (QLineEdit* edit : {editRemoteAddr1, editRemoteAddr2, editRemoteAddr3, editRemoteAddr4})
        edit->clear();
    bitbtnSaveRemote->setEnabled(false);
    grpNetInfo->Clear();
    if (clearList) {
        // Emptying the list changes its current entry; with signals blocked this is not taken for
        // a choice of another panel.
        const QSignalBlocker quiet(cboDeviceInDevice);
        cboDeviceInDevice->clear();
    }
}

void TPanelDevicePage::ApplyDeviceType(quint16 deviceType)
{
    // Key count and area come from the host's state and not from the argument, so the state must
    // already describe this panel when the method is called.
    const TPanelWindowState& state = host_.State();
    const quint8 keys = state.PanelKeysPerPage;
    const bool fourKeys = keys == 4;
    grpLEDLevel->setTitle(fourKeys ? GetLanguageText("frmPanel", "03319") : GetLanguageText("frmPanel", "00242"));
    lblRedLevel->setText(fourKeys ? GetLanguageText("frmPanel", "03320") : GetLanguageText("frmPanel", "00243"));
    lblGreenLevel->setText(GetLanguageText("frmPanel", "00244"));
    // These types replace both level captions after the key-count rule has set them. For 265 with
    // four keys the group title remains 03319 while the red caption becomes 03365.
    if (deviceType == 249 || (deviceType >= 260 && deviceType <= 284)) {
        lblRedLevel->setText(GetLanguageText("frmPanel", "03365"));
        lblGreenLevel->setText(GetLanguageText("frmPanel", "03366"));
    }
    const bool wireless = state.DeviceArea == 22;
    grpObjectRemoteAddr->setVisible(wireless);
    // The group shares its place with the LED levels, so it has to be on top to be seen and
    // clicked.
    if (wireless)
        grpObjectRemoteAddr->raise();
    const bool green = HasGreenLevel(deviceType, keys);
    // The label, bar and number of the green level are switched together, so no part of it is left
    // behind for a type that lacks it.
    for (QWidget* control : std::initializer_list<QWidget*>{lblGreenLevel, scrbarGreenLevel, panGreenLevel})
        control->setVisible(green);
    const bool networkType = deviceType == NetworkPanelType || deviceType == 286;
    // At most one of the level and network boxes is visible. Area 22 hides the levels whatever the
    // type, the network panel type shows its own box instead, and 286 shows neither.
    grpLEDLevel->setVisible(!wireless && !networkType);
    grpNetInfo->setVisible(deviceType == NetworkPanelType);
}

// ---- Way of data and choosing a panel -------------------------------------------------------------------------

void TPanelDevicePage::FillDeviceList(TWayOfData way)
{
    const TWaitCursor hourglass;
    // The way is stored first because SetControlsEnabled and InDeviceWay read it from the state,
    // and the add and edit buttons depend on it.
    host_.State().PanelWayOfData = way;
    host_.SetCtrlsEnable(PanelDevicePage, false);
    host_.ClearCtrls(PanelDevicePage, true);
    {
        // Filling a combo box can select its first entry by itself. The blocker keeps that from
        // looking like a choice and starting a read of the panel.
        const QSignalBlocker quiet(cboDeviceInDevice);
        if (way == TWayOfData::Device)
            FillDeviceComboByArea(cboDeviceInDevice, host_.State().DeviceArea, false, QString());
        else
            FillDeviceComboFromTblDevice(cboDeviceInDevice, StoredPanelArea);
        // Nothing is selected after filling, so no panel appears chosen while the fields are
        // empty.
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
    // The hold covers the whole choice, including the bus reads and the picture, and ends when the
    // method returns.
    const TPanelHostBusy busy(host_);
    // The model is kept outside the try block so that the picture can still be shown when a later
    // read fails. It stays empty when no panel was chosen, and then no picture is looked for.
    QString model;
    try {
        // The text is copied before the page is cleared, and an empty entry leaves the fields as
        // they are.
        const QString text = cboDeviceInDevice->currentText().trimmed();
        if (!text.isEmpty()) {
            host_.SetCtrlsEnable(PanelDevicePage, false);
            // False keeps the list itself, since the entry being loaded is one of its items.
            host_.ClearCtrls(PanelDevicePage, false);
            const std::optional<TDeviceAddress> panel = EntryAddress(text);
            // The host must accept the panel before anything is read, because the loads take the
            // type and the wireless flag from its state. If the entry has no address or the host
            // refuses, the fields stay cleared.
            if (panel && host_.ChoosePanel(text)) {
                model = EntryModel(text);
                lblSubNetIDValue->setText(QString::number(panel->SubNetID));
                lblDeviceIDValue->setText(QString::number(panel->DeviceID));
                ModelValue->setText(model);
                if (host_.State().PanelWayOfData == TWayOfData::Device)
                    LoadFromPanel(panel->SubNetID, panel->DeviceID);
                else
                    LoadFromDatabase(panel->SubNetID, panel->DeviceID);
            }
        }
    } catch (const std::exception& e) {
        // The error is reported here and not passed on, so the controls disabled above are enabled
        // again at the end.
        ShowErrorBox(e, ErrorTag("cboDeviceClick"));
    }
    if (!model.isEmpty())
        ShowModelPicture(model);
    host_.SetCtrlsEnable(PanelDevicePage, true);
}

void TPanelDevicePage::LoadFromPanel(quint8 subNetID, quint8 deviceID)
{
    QString dIndex;
    // The index leads to the cached row in tmpDevice; what is found there decides which requests
    // to the panel can be left out.
    GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where SubNetID=? and DeviceID=?"),
                         QStringLiteral("DIndex"), QString(), dIndex, {subNetID, deviceID});
    const bool remarkShown = ShowStoredRemark(dIndex);
    const bool macShown = ShowStoredMAC(dIndex);
    bool levelsShown = false;
    QSqlQuery query(PublicConnection);
    // Cached levels count only when the row is marked as updated, so the defaults of a panel not
    // yet read are not taken for real levels. The index is tested first because an empty text
    // would convert to 0.
    if (!dIndex.isEmpty()
        && RunStatement(query, QStringLiteral("select QtyRedLevel, QtyGreenLevel from tmpDevice where DIndex=? and"
                                              " IsHadUpdatedLevel=1"),
                        {dIndex.toInt()})
        && query.next()) {
        SetLevels(query.value(0).toInt(), query.value(1).toInt());
        levelsShown = true;
    }
    // A read that fails ends the load here; the request has said why. The MAC comes after the levels.
    const TDeviceAddress panel{subNetID, deviceID};
    // The request is sent only when no stored remark was shown, thanks to the short-circuit.
    if (!remarkShown && !ReadRemark(panel))
        return;
    const TPanelWindowState& state = host_.State();
    if (state.IsWirelessPanel) {
        // A wireless panel is asked each time, regardless of levelsShown, and SaveShownToTmp does
        // not store its reply as levels.
        if (!ReadPanelLEDLevel(subNetID, deviceID, WirelessLEDContext))
            return;
    } else if (state.DeviceType == NetworkPanelType) {
        // The reply is displayed straight after the read, while the receive buffer still holds it.
        if (!ReadDeviceNetInfo(subNetID, deviceID, NetInfoContext))
            return;
        ::ShowDeviceNetInfo(ReceivedFrame(), NetInfoContext);
    } else if (!ReadsNoLevels(state.DeviceType) && !levelsShown) {
        if (!ReadPanelLEDLevel(subNetID, deviceID, LEDLevelContext))
            return;
    }
    // A panel whose MAC is already cached is not asked again; a failed read leaves the cache row
    // untouched.
    if (!macShown && !ReadMAC(panel))
        return;
    // This point is reached only when each needed value was either cached or read, so a half-read
    // panel is not marked as up to date.
    SaveShownToTmp(subNetID, deviceID);
}

// The values stored are those in the controls, not those in the received frame, so the fields must
// already show this panel.
void TPanelDevicePage::SaveShownToTmp(quint8 subNetID, quint8 deviceID)
{
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(subNetID), QString::number(deviceID), QString(), dIndex);
    // A panel without a row in tmpDevice has nothing to update; its values stay on screen and are
    // read again next time.
    if (dIndex.isEmpty())
        return;
    // Only levels the panel reported are marked as read: a panel without a level block keeps asking none.
    RunInTransaction([&] {
        // The result of the block tells RunInTransaction whether the updates worked, so a failed
        // level update does not pass as success after the MAC was written.
        if (!ExecSQL(QStringLiteral("update tmpDevice set MAC=?, IsHadUpdatedMAC=1 where DIndex=?"),
                     {maskeditMAC->text(), dIndex.toInt()}))
            return false;
        const TPanelWindowState& state = host_.State();
        // The excluded types are those for which LoadFromPanel did not read ordinary levels, so
        // their bars hold no values worth caching. The MAC alone counts as complete for them.
        if (state.IsWirelessPanel || state.DeviceType == NetworkPanelType || ReadsNoLevels(state.DeviceType))
            return true;
        // Setting IsHadUpdatedLevel makes the next LoadFromPanel take the levels from this row
        // instead of asking the panel.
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
        // The caller has already filled in the address and model from the list text, so they are
        // taken back when the project has no such device.
        lblSubNetIDValue->clear();
        lblDeviceIDValue->clear();
        ModelValue->clear();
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
    // Both levels go through SetLevels, so loading does not count as an edit. A null level in the
    // database converts to 0.
    SetLevels(query.value(QStringLiteral("QtyRedLevel")).toInt(), query.value(QStringLiteral("QtyGreenLevel")).toInt());
    editDeviceRemark->setText(query.value(QStringLiteral("Remark")).toString());
    maskeditMAC->setText(query.value(QStringLiteral("MAC")).toString());
}

void TPanelDevicePage::SetLevels(int red, int green)
{
    {
        // Without the blockers each setValue would call scrbarLevelChange, as if the user had
        // moved the bar.
        const QSignalBlocker quietRed(scrbarRedLevel);
        const QSignalBlocker quietGreen(scrbarGreenLevel);
        // Out-of-range values are pulled to the nearest end: 130 becomes 100 and -5 becomes 0.
        scrbarRedLevel->setValue(std::clamp(red, 0, 100));
        scrbarGreenLevel->setValue(std::clamp(green, 0, 100));
    }
    levelsEdited_ = false;
    // The change handler did not run, so the numbers are written here. They are taken from the
    // bars and therefore show the clamped values.
    panRedLevel->setText(QString::number(scrbarRedLevel->value()));
    panGreenLevel->setText(QString::number(scrbarGreenLevel->value()));
}

void TPanelDevicePage::ShowPic()
{
    // Picture and title are emptied first, so each early return below leaves no picture of the
    // previous panel.
    imgDevice->clear();
    lblPicTitle->clear();
    const std::optional<int> subNetID = TextToInt(lblSubNetIDValue->text());
    const std::optional<int> deviceID = TextToInt(lblDeviceIDValue->text());
    // After a failed load the address labels are empty and do not convert to numbers, which ends
    // the method without a query.
    if (!subNetID || !deviceID)
        return;
    QString picName;
    GetSearchResultFrmDB(QStringLiteral("select PicName from tblPic where SubNetID=? and DeviceID=?"),
                         QStringLiteral("PicName"), QString(), picName, {*subNetID, *deviceID});
    if (picName.isEmpty())
        return;
    // The title is set before the file is looked for, so a picture whose file cannot be opened
    // still has a name and can still be deleted from the project.
    lblPicTitle->setText(picName);
    // The name comes from the project: only a plain file name inside the picture folder is opened.
    const QString path = PictureFilePath(picName);
    if (path.isEmpty())
        return;
    // A file that cannot be read gives a null pixmap, and the image area then stays empty.
    if (const QPixmap picture = ReadPixmapFor(path, imgDevice); !picture.isNull())
        imgDevice->setPixmap(picture);
}

// ---- What the shared page asks of the window ------------------------------------------------------------------

TDeviceInfoPage::TBusyHold TPanelDevicePage::HoldBusy(QWidget*)
{
    // The caller keeps the hold alive through the shared pointer; it ends when the last copy is
    // gone, so no explicit release is needed.
    return std::make_shared<TDevicePageBusy<IPanelEditorHost, TPanelHostBusy>>(host_, PanelDevicePage);
}

std::optional<TDeviceAddress> TPanelDevicePage::WrittenAddress() const
{
    const TPanelWindowState& state = host_.State();
    // Writes go to the panel the host has chosen, not to the numbers typed for a new address or
    // shown in the labels.
    return TDeviceAddress{state.PanelSubNetID, state.PanelDeviceID};
}

bool TPanelDevicePage::InDeviceWay() const
{
    // The way is read from the state at each call, so a switch of the radio buttons takes effect
    // at once.
    return host_.State().PanelWayOfData == TWayOfData::Device;
}

// ---- Refresh ----------------------------------------------------------------------------------------------------

bool TPanelDevicePage::ForgetReads(const QString& entry)
{
    // The current way is passed along with the entry, because the same list can hold devices found
    // on the bus or stored in the project.
    return ForgetDeviceHeaderReads(entry, InDeviceWay());
}
