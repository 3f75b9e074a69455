// The DMX input editor's device page: controls, the window's rules of them, choosing and reading a module.

#include "devices/panel/dmx/unitDMXDevicePage.h"

#include "devices/panel/pages/unitPanelDevicePageKit.h"
#include "devices/panel/protocol/zanPanelSettingsRequests.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/deviceviews/zanDeviceAddressPic.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSqlQuery>

namespace {

// Every request of the editor names the window by this context.
constexpr quint16 DMXContext = 450;

// This table is passed to TDeviceInfoPage by the constructor below. The two no-device texts are
// lambdas, so each is looked up when it is asked for and not when this constant is set up, at
// program start. The remark and MAC requests both carry DMXContext, and StoredDeviceArea is the
// same DMXInputArea that FillDeviceList uses to fill the module list.
const TDeviceInfoShape DMXInputDeviceShape{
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
    .AddressBox = "grpModifyAddress",
    .PictureButtonsBox = nullptr,
    .StoredDeviceButtons = true,
    .CloseButton = "bitbtnClose",
    .RefreshMenu = true,
    .ImageScaled = true,
    .MACDisabled = true,
    .RemarkMaxLength = TDMXDevicePage::RemarkChars,
    .SaveGlyphs = true,
    .RemarkContext = DMXContext,
    .MACContext = DMXContext,
    .NoDeviceText = [] { return GetLanguageText("frmPanel", "00296"); },
    .RefreshNoDeviceText = [] { return GetLanguageText("frmPanel", "00305"); },
    .AsksModifyRight = true,
    .AddressCheck = CaptionedAddressCheck,
    .StoredDeviceArea = TDMXDevicePage::DMXInputArea,
    .MoveStored = MoveStoredDevice,
};

} // namespace

TDMXDevicePage::TDMXDevicePage(IDMXEditorHost& host, QTabWidget* pages)
    : TDeviceInfoPage(pages, DMXInputDeviceShape), host_(host)
{
    // Has to run before the connects: editStartAddr and its save button are created in
    // AddOwnControls during the build, and connect needs existing widgets.
    BuildPage();
    connect(rdobtnReadFrmDeviceInDevice, &QRadioButton::clicked, this, [this] { rdobtnReadFrmDeviceInDeviceClick(); });
    connect(rdobtnReadFrmDBInDevice, &QRadioButton::clicked, this, [this] { rdobtnReadFrmDBInDeviceClick(); });
    // textChanged also fires when code sets the text, so showing a read MAC switches its save
    // button off just as typing does. The start address below uses textEdited instead, which fires
    // for typing only, so a loaded value does not count as an edit.
    connect(maskeditMAC, &QLineEdit::textChanged, this, [this] { bitbtnModifyMAC->setEnabled(false); });
    connect(editStartAddr, &QLineEdit::textEdited, this, [this] { editStartAddrChange(); });
    connect(bitbtnModifyChannelStartAddr, &QPushButton::clicked, this, [this] { bitbtnModifyChannelStartAddrClick(); });
}

// Takes the build stage just finished and adds the start address group after the Address stage
// alone. Without the test below, each further stage would create the four controls again and
// overwrite the pointers.
void TDMXDevicePage::AddOwnControls(TDeviceInfoPart after)
{
    if (after != TDeviceInfoPart::Address)
        return;
    grpStartAddr = NewControl<QGroupBox>("grpStartAddr", this);
    lblStartAddr = NewControl<QLabel>("lblStartAddr", grpStartAddr);
    editStartAddr = NewControl<QLineEdit>("editStartAddr", grpStartAddr);
    bitbtnModifyChannelStartAddr = NewControl<QPushButton>("bitbtnModifyChannelStartAddr", grpStartAddr);
    // Limits the length only; the numeric range is not checked by this line.
    editStartAddr->setMaxLength(3);
    LoadButtonGlyph(bitbtnModifyChannelStartAddr, QStringLiteral("SAVE.bmp"));
}

void TDMXDevicePage::SetCaptions()
{
    pomnuitemRefleshDevice->setText(GetLanguageText("public", "99830"));
}

// ---- What the shared page asks of the window ------------------------------------------------------------------

TDeviceInfoPage::TBusyHold TDMXDevicePage::HoldBusy(QWidget*)
{
    // The busy object is shared, so it lives until the last copy held by the caller is dropped.
    return std::make_shared<TDevicePageBusy<IDMXEditorHost, TDMXHostBusy>>(host_, DMXDevicePage);
}

// Reads the address back from the two labels, so it is the module shown and not the one typed in
// the list. Gives nothing when either label holds no number, as with an empty label. The casts
// keep eight bits, so the labels must hold 0..255.
std::optional<TDeviceAddress> TDMXDevicePage::WrittenAddress() const
{
    const std::optional<int> subNetID = TextToInt(lblSubNetIDValue->text());
    const std::optional<int> deviceID = TextToInt(lblDeviceIDValue->text());
    if (!subNetID || !deviceID)
        return std::nullopt;
    return TDeviceAddress{quint8(*subNetID), quint8(*deviceID)};
}

bool TDMXDevicePage::InDeviceWay() const
{
    return host_.State().DMXWayOfData == TWayOfData::Device;
}

// ---- The window's rules of the page --------------------------------------------------------------------------

void TDMXDevicePage::SetControlsEnabled(bool enable)
{
    // The right to modify limits every control below except the module list and the way box, which
    // follow enable alone.
    const bool modify = CanModify();
    const bool database = host_.State().DMXWayOfData == TWayOfData::Database;
    cboDeviceInDevice->setEnabled(enable);
    grpSelWayGetDataInDevice->setEnabled(enable);
    // The edits go by the right alone and ignore enable, so they stay open during a load while the
    // save buttons are held back.
    for (QLineEdit* edit : {editDeviceRemark, NewSubNetEdit, NewDeviceIDEdit})
        edit->setEnabled(modify);
    bitbtnUpLoadPic->setEnabled(modify && enable);
    EnableRemarkSave(modify && enable);
    EnableMoveOfEdit(modify && enable);
    EnableSaveOfEdit(bitbtnModifyChannelStartAddr, editStartAddr, modify && enable);
    // Adding or editing a stored module makes sense for stored data only: with the right and
    // enable both true, these two still stay off in the device way.
    bitbtnAddNewDevice->setEnabled(database && enable && modify);
    bitbtnEditDevice->setEnabled(database && enable && modify);
    // A filled title is the sign that a picture is shown, so ShowPic has to finish before this
    // runs for the button to come on.
    bitbtnDeletePic->setEnabled(modify && enable && !lblPicTitle->text().isEmpty());
    maskeditMAC->setEnabled(false);
    bitbtnModifyMAC->setEnabled(false);
}

void TDMXDevicePage::InitControlsEnabled()
{
    // The starting state: the four save buttons are off whatever the right, since nothing has been
    // edited yet. Unlike SetControlsEnabled, the edit button here also needs text in the module
    // list.
    const bool modify = CanModify();
    const bool database = host_.State().DMXWayOfData == TWayOfData::Database;
    for (QPushButton* button : {bitbtnModifyDeviceRemark, bitbtnModifyMAC, bitbtnModifyChannelStartAddr, MoveButton})
        button->setEnabled(false);
    bitbtnAddNewDevice->setEnabled(modify && database);
    bitbtnEditDevice->setEnabled(modify && database && !cboDeviceInDevice->currentText().trimmed().isEmpty());
    bitbtnDeletePic->setEnabled(modify && !lblPicTitle->text().isEmpty());
}

void TDMXDevicePage::SetUserRight()
{
    // Goes by the modify right alone; the way of data and a running load come in through
    // SetControlsEnabled.
    const bool modify = CanModify();
    for (QWidget* control : std::initializer_list<QWidget*>{editDeviceRemark, NewSubNetEdit, NewDeviceIDEdit,
                                                            bitbtnAddNewDevice, bitbtnEditDevice, bitbtnUpLoadPic,
                                                            bitbtnDeletePic})
        control->setEnabled(modify);
    EnableRemarkSave(modify);
    EnableMoveOfEdit(modify);
    EnableSaveOfEdit(bitbtnModifyChannelStartAddr, editStartAddr, modify);
    maskeditMAC->setEnabled(false);
    bitbtnModifyMAC->setEnabled(false);
}

void TDMXDevicePage::Clear(bool withList)
{
    // True when the list itself is refilled for another way of data; false when a module is chosen
    // from it, as the entry must then survive.
    if (withList) {
        // Emptying the box would otherwise send its change signals in the middle of the clearing.
        const QSignalBlocker quiet(cboDeviceInDevice);
        cboDeviceInDevice->clear();
        cboDeviceInDevice->setEditText(QString());
    }
    // The start address keeps its text.
    ClearDeviceFields();
}

// ---- Way of data and choosing a module --------------------------------------------------------------------------

void TDMXDevicePage::FillDeviceList(TWayOfData way)
{
    const TWaitCursor hourglass;
    // Set before the controls are enabled, because SetControlsEnabled takes the way from this
    // state to decide on the buttons for stored modules.
    host_.State().DMXWayOfData = way;
    host_.SetCtrlsEnable(DMXDevicePage, false);
    host_.ClearCtrls(DMXDevicePage, true);
    {
        const QSignalBlocker quiet(cboDeviceInDevice);
        if (way == TWayOfData::Device)
            FillDeviceComboByArea(cboDeviceInDevice, DMXInputArea, false, QString());
        else
            FillDeviceComboFromTblDevice(cboDeviceInDevice, DMXInputArea);
        // Qt selects the first item added to an empty box. Going back to -1 leaves no module
        // chosen, and the blocker above keeps the change from being signalled.
        cboDeviceInDevice->setCurrentIndex(-1);
    }
    host_.SetCtrlsEnable(DMXDevicePage, true);
}

void TDMXDevicePage::rdobtnReadFrmDeviceInDeviceClick()
{
    // Exceptions are caught here because Qt does not support one leaving a slot.
    try {
        FillDeviceList(TWayOfData::Device);
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("rdobtnReadFrmDeviceInDeviceClick"));
    }
}

void TDMXDevicePage::rdobtnReadFrmDBInDeviceClick()
{
    try {
        FillDeviceList(TWayOfData::Database);
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("rdobtnReadFrmDBInDeviceClick"));
    }
}

// Takes the address and model out of the chosen entry's text, writes them to the labels and the
// window's state, then loads by the current way. An empty entry, or one without an address, loads
// nothing and leaves the shown fields as they are.
void TDMXDevicePage::cboDeviceInDeviceClick()
{
    const TWaitCursor hourglass;
    const TDMXHostBusy busy(host_);
    try {
        const QString text = cboDeviceInDevice->currentText().trimmed();
        const std::optional<TDeviceAddress> module = EntryAddress(text);
        if (!text.isEmpty() && module) {
            host_.SetCtrlsEnable(DMXDevicePage, false);
            // Clearing comes before the labels are filled, so that it cannot wipe the new values.
            // False keeps the list the entry came from.
            host_.ClearCtrls(DMXDevicePage, false);
            const QString model = EntryModel(text);
            // Written before the load because ShowPic finds its module through these labels.
            lblSubNetIDValue->setText(QString::number(module->SubNetID));
            lblDeviceIDValue->setText(QString::number(module->DeviceID));
            ModelValue->setText(model);
            TDMXEditorState& state = host_.State();
            state.DMXSubNetID = module->SubNetID;
            state.DMXDeviceID = module->DeviceID;
            state.DMXDeviceType = GetDeviceTypeFrmModel(model, module->SubNetID, module->DeviceID, true);
            state.DMXModel = model;
            if (state.DMXWayOfData == TWayOfData::Device) {
                // The picture waits for every read to succeed. The database way calls ShowPic by
                // itself.
                if (LoadFromDevice(module->SubNetID, module->DeviceID))
                    ShowPic();
            } else {
                LoadFromDatabase(module->SubNetID, module->DeviceID);
            }
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("cboDeviceClick"));
    }
    // Outside the try block, so the controls come back after a load, an ignored entry or a
    // reported error alike.
    host_.SetCtrlsEnable(DMXDevicePage, true);
}

bool TDMXDevicePage::LoadFromDevice(quint8 subNetID, quint8 deviceID)
{
    // With no index for the module both displays of the start address are skipped, yet the reads
    // from the device still run.
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(subNetID), QString::number(deviceID), QString(), dIndex);
    if (!dIndex.isEmpty())
        ShowChannelStartAddr(dIndex);
    // A read that fails ends the load here; the request has said why.
    if (!ShowRemarkAndMAC({subNetID, deviceID}, dIndex))
        return false;
    // Must follow ShowRemarkAndMAC, since the MAC is taken from the edit on the page.
    SaveMACToTmpDevice(subNetID, deviceID);
    if (!ReadDMXStartAddr(subNetID, deviceID, 0))
        return false;
    // Shown a second time so that the value just read replaces the one put up before the requests.
    if (!dIndex.isEmpty())
        ShowChannelStartAddr(dIndex);
    return true;
}

void TDMXDevicePage::SaveMACToTmpDevice(quint8 subNetID, quint8 deviceID)
{
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(subNetID), QString::number(deviceID), QString(), dIndex);
    // MAC and its flag change in one statement, so the row is never marked as updated while it
    // still holds the old MAC. Without an index nothing is written.
    if (!dIndex.isEmpty())
        ExecSQL(QStringLiteral("update tmpDevice set MAC=?, IsHadUpdatedMAC=1 where DIndex=?"),
                {maskeditMAC->text(), dIndex.toInt()});
}

void TDMXDevicePage::LoadFromDatabase(quint8 subNetID, quint8 deviceID)
{
    QString dIndex;
    GetDIndexFrmSubNetIDAndDeviceID(subNetID, deviceID, dIndex);
    // A module that is not stored gets a message and emptied fields, without a query or a picture.
    if (dIndex.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmPanel", "00293"), host_.Caption());
        host_.ClearCtrls(DMXDevicePage, false);
        return;
    }
    QSqlQuery query(PublicConnection);
    // The model comes from a subselect, so a module whose type has no row in defDeviceType is
    // still found, with an empty model. If the statement fails or gives no row, the address and
    // model taken from the entry stay on the page.
    if (RunStatement(query, QStringLiteral("select tblDevice.*, (select Model from defDeviceType where"
                                           " defDeviceType.DeviceType=tblDevice.DeviceType) as Model"
                                           " from tblDevice where tblDevice.DIndex=?"),
                     {dIndex.toInt()})
        && query.next()) {
        lblSubNetIDValue->setText(query.value(QStringLiteral("SubNetID")).toString());
        lblDeviceIDValue->setText(query.value(QStringLiteral("DeviceID")).toString());
        ModelValue->setText(query.value(QStringLiteral("Model")).toString());
        editDeviceRemark->setText(query.value(QStringLiteral("Remark")).toString());
        maskeditMAC->setText(query.value(QStringLiteral("MAC")).toString());
    }
    ShowPic();
}

void TDMXDevicePage::ShowPic()
{
    // Picture and title go first, so a missing address or a failed load cannot leave the previous
    // module's picture standing.
    imgDevice->clear();
    lblPicTitle->clear();
    const std::optional<TDeviceAddress> module = WrittenAddress();
    if (!module)
        return;
    // Caught here so that a picture error does not break off the caller, which has already filled
    // the other fields.
    try {
        ShowAddressPic(imgDevice, lblPicTitle, module->SubNetID, module->DeviceID);
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("ShowPic"));
    }
}

bool TDMXDevicePage::ForgetReads(const QString& entry)
{
    // The way is asked from the window's state at each call, so a switch between device and
    // database counts at once.
    return ForgetDeviceHeaderReads(entry, InDeviceWay());
}
