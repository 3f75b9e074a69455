/*
 * Shows and changes the settings of one chosen sensor: remark, addresses and picture through the
 * shared base page; local control, sensitivity and re-trigger through controls of its own.
 * Choosing a device has the host take it, shows the boxes its type supports and lets ReadDevice
 * fill them one after another. The type is kept as InfoDeviceType in the host's state, which the
 * sensitivity code needs both to check a level and to convert it to or from the stored byte. A
 * save handler that succeeds leaves its button disabled until the setting is changed again.
 */
#include "devices/sensor/switch/unitSensorTouchPointDevicePage.h"

#include "devices/sensor/pages/unitSensorDevicePageSteps.h"
#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaSwitchSensor.h"
#include "devices/sensor/protocol/zanSensorNoteLists.h"
#include "devices/sensor/protocol/zanSensorReplyLinks.h"
#include "devices/sensor/switch/zanSensorSensitivity.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>

namespace {

// The universal switch of the sensor's local control.
constexpr quint8 LocalControlSwitch = 255;
// The dry contact sensor without local control.
constexpr quint16 NoLocalControlType = 80;

// Describes this page to the base class, which takes it in the constructor. Designated
// initialisers must follow the order in which the members are declared. MACBox and AddressBox name
// the same group box, so both sets of controls share it.
const TDeviceInfoShape SwitchSensorDeviceShape = WithObjAddressNames({
    .Page = "tabsheetDeviceInfo",
    .ListBox = "grpSelDeviceInDevice",
    .InfoBox = "grpDeviceConfig",
    .ModelFirst = true,
    .ModelLabel = "lblDeviceType",
    .ModelValue = "lblDeviceTypeValue",
    .RemarkBox = "grpDeviceRemark",
    .MACBox = "grpMACAddr",
    .AddressBox = "grpMACAddr",
    .ImageBox = "grpDevicePic",
    .CloseBox = "grpCloseInDevice",
    .CloseButton = "bitbtnCloseInDevice",
    .ImageScaled = true,
    .MACDisabled = true,
    .SaveGlyphs = true,
    .SavesStartDisabled = true,
    .RemarkContext = 247,
    .MACContext = 248,
    .AddressTyping = TAddressTyping::EnableOnEdit,
    .MoveChecksAddressInUse = true,
    .MoveTakesModelPicture = true,
    .DeleteFollowsPicture = true,
});

// A note that is not in the list gives -1 from findText, which leaves the list without a choice
// instead of keeping the old one.
void SelectNote(QComboBox* list, const QString& note)
{
    list->setCurrentIndex(list->findText(note));
}

} // namespace

TSensorTouchPointDevicePage::TSensorTouchPointDevicePage(ISensorTouchPointHost& host, QTabWidget* pages)
    : TSensorDevicePageBase(host, pages, SwitchSensorDeviceShape), host_(host)
{
    // Has to come before ConnectOwnControls, which needs the controls that AddOwnControls creates.
    // It is called here because an override of this class cannot be reached while the base is
    // still being constructed.
    BuildPage();
    ConnectOwnControls();
}

void TSensorTouchPointDevicePage::AddOwnControls(TDeviceInfoPart after)
{
    // Reacts to a single part, so the three boxes are created once and follow the picture.
    if (after != TDeviceInfoPart::Picture)
        return;
    grpEnable = NewControl<QGroupBox>("grpEnable", this);
    cboDeviceEnable = NewControl<QComboBox>("cboDeviceEnable", grpEnable);
    bitbtnModifyDeviceEnable = NewControl<QPushButton>("bitbtnModifyDeviceEnable", grpEnable);
    grpSensitivity = NewControl<QGroupBox>("grpSensitivity", this);
    editSensitivity = NewControl<QSpinBox>("editSensitivity", grpSensitivity);
    // Any byte may be typed; the range of the device's type is checked as it is typed and when it is saved.
    editSensitivity->setRange(0, 255);
    bitbtnSensitivity = NewControl<QPushButton>("bitbtnSensitivity", grpSensitivity);
    grpTouchOffAgain = NewControl<QGroupBox>("grpTouchOffAgain", this);
    cboTouchOffAgain = NewControl<QComboBox>("cboTouchOffAgain", grpTouchOffAgain);
    bitbtnTouchOffAgain = NewControl<QPushButton>("bitbtnTouchOffAgain", grpTouchOffAgain);
    // Nothing can be saved until the user changes a value: the handlers connected in
    // ConnectOwnControls enable these buttons.
    for (QPushButton* save : {bitbtnModifyDeviceEnable, bitbtnSensitivity, bitbtnTouchOffAgain}) {
        LoadButtonGlyph(save, QStringLiteral("SAVE.bmp"));
        save->setEnabled(false);
    }
    for (QComboBox* list : {cboDeviceEnable, cboTouchOffAgain}) {
        FillNoteList(list, "defEnable", "order by ID");
        list->setCurrentIndex(-1);
    }
}

void TSensorTouchPointDevicePage::ConnectOwnControls()
{
    connect(cboDeviceEnable, &QComboBox::activated, this, [this] { bitbtnModifyDeviceEnable->setEnabled(CanModify()); });
    connect(bitbtnModifyDeviceEnable, &QPushButton::clicked, this, [this] { bitbtnModifyDeviceEnableClick(); });
    connect(editSensitivity, &QSpinBox::textChanged, this, [this] {
        // A spin box sends textChanged for setValue and clear as well. The focus test keeps a
        // level filled in by the program from being checked as typed input and from enabling the
        // save button.
        if (editSensitivity->hasFocus())
            editSensitivityChange();
    });
    connect(bitbtnSensitivity, &QPushButton::clicked, this, [this] { bitbtnSensitivityClick(); });
    connect(cboTouchOffAgain, &QComboBox::activated, this, [this] { bitbtnTouchOffAgain->setEnabled(CanModify()); });
    connect(bitbtnTouchOffAgain, &QPushButton::clicked, this, [this] { bitbtnTouchOffAgainClick(); });
}

void TSensorTouchPointDevicePage::ClearPage()
{
    ClearRemarkAndMAC();
    cboDeviceEnable->setCurrentIndex(-1);
    cboTouchOffAgain->setCurrentIndex(-1);
    // Empties the text shown, so that no level seems to belong to a cleared page.
    editSensitivity->clear();
}

void TSensorTouchPointDevicePage::SelectDeviceEnable(const QString& note)
{
    SelectNote(cboDeviceEnable, note);
}

void TSensorTouchPointDevicePage::SelectTouchOffAgain(const QString& note)
{
    SelectNote(cboTouchOffAgain, note);
}

void TSensorTouchPointDevicePage::ApplyRights()
{
    const bool mayModify = CanModify();
    editDeviceRemark->setReadOnly(!mayModify);
    NewSubNetEdit->setReadOnly(!mayModify);
    NewDeviceIDEdit->setReadOnly(!mayModify);
    bitbtnUpLoadPic->setEnabled(mayModify);
    // Deleting also needs a picture title, since an empty one means there is no picture to delete.
    bitbtnDeletePic->setEnabled(mayModify && !lblPicTitle->text().isEmpty());
    // Only disables. With the rights present the buttons keep their state, so an unchanged setting
    // does not become savable.
    if (!mayModify)
        for (QPushButton* save : {bitbtnModifyDeviceRemark, MoveButton, bitbtnModifyDeviceEnable, bitbtnSensitivity,
                                  bitbtnTouchOffAgain})
            save->setEnabled(false);
}

// Gives nullopt when nothing is chosen, so that no lookup is made with an empty note.
std::optional<quint8> TSensorTouchPointDevicePage::EnableIDOf(const QComboBox* list) const
{
    if (list->currentIndex() < 0)
        return std::nullopt;
    QSqlQuery query(PublicConnection);
    return GetIDFrmNote(query, QStringLiteral("defEnable"), list->currentText());
}

// ---- Choosing the device ----------------------------------------------------------------------------------------

void TSensorTouchPointDevicePage::cboDeviceInDeviceClick()
{
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty())
        return;
    const TWaitCursor hourglass;
    try {
        TSensorsHDevice device;
        // Fills device and has the host take it; an empty key means that failed, and the page is
        // left as it is.
        const QString dIndex = TakeChosenSensorDevice(host_, text, device);
        if (dIndex.isEmpty())
            return;
        const quint16 type = host_.DevType();
        // Stored before ReadDevice runs, as ShowSensitivityFrmTmp converts the stored byte by this
        // type. The sensitivity handlers read it again later.
        host_.State().InfoDeviceType = type;
        host_.Window()->setWindowTitle(GetDescribeFrmDeviceType(type));
        ModelValue->setText(device.Model);
        // The boxes follow the same type tests by which ReadDevice decides what to ask for, so a
        // visible box is also one that is read.
        grpTouchOffAgain->setVisible(DeviceTypeIsHasSensorReTrigger(type));
        grpEnable->setVisible(type != NoLocalControlType);
        grpSensitivity->setVisible(DeviceTypeIsHasSensorSensitivity(type));
        host_.ShowSecurityPage(SensorTypeHasSecurityPage(type));
        // Both choices are dropped before reading, so a failed read does not leave the previous
        // device's settings on show.
        cboTouchOffAgain->setCurrentIndex(-1);
        cboDeviceEnable->setCurrentIndex(-1);
        const TSensorsHBusy busy(host_, cboDeviceInDevice);
        ReadDevice(dIndex);
        // Runs even when ReadDevice stopped early, as the picture depends on the model alone; only
        // an exception skips it.
        ShowModelPicture(device.Model);
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("cboDeviceInDeviceClick"));
    }
}

// Reads in a fixed order: remark and MAC, local control, sensitivity, re-trigger. A failed step
// ends the chain, so a device that does not answer is not asked for the rest.
void TSensorTouchPointDevicePage::ReadDevice(const QString& dIndex)
{
    const quint8 subNetID = host_.DevSubNetID();
    const quint8 deviceID = host_.DevDeviceID();
    const quint16 type = host_.DevType();
    if (!ShowRemarkAndMAC({subNetID, deviceID}, dIndex))
        return;
    if (type != NoLocalControlType
        && !ReadUniversalSwitchStatus(subNetID, deviceID, LocalControlSwitch, SwitchEditorEnableContext))
        return;
    if (DeviceTypeIsHasSensorSensitivity(type)) {
        bool shown = false;
        // Tries the working table first. Only if no level is flagged as read there is the device
        // asked, and then the table is consulted a second time to show the result.
        ShowSensitivityFrmTmp(dIndex, shown);
        if (!shown) {
            if (!ReadSensorSensitivity(subNetID, deviceID, 0, true))
                return;
            ShowSensitivityFrmTmp(dIndex, shown);
        }
    }
    if (DeviceTypeIsHasSensorReTrigger(type))
        ReadTouchoffAgain(subNetID, deviceID);
}

void TSensorTouchPointDevicePage::ShowSensitivityFrmTmp(const QString& dIndex, bool& shown)
{
    QSqlQuery query(PublicConnection);
    // Reports through shown whether a flagged row was found. Without one the field is left alone
    // and the caller decides what to do.
    shown = RunStatement(query,
                         QStringLiteral("select SensorSensitivity from tmpDevice where IsHadUpdatedSensorSensitivity=1"
                                        " and DIndex=?"),
                         {dIndex.toInt()})
            && query.next();
    // The table holds the device's byte, the field shows a level; bitbtnSensitivityClick does the
    // opposite conversion before saving.
    if (shown)
        editSensitivity->setValue(
            SensitivityLevelOfByte(host_.State().InfoDeviceType, quint8(query.value(0).toUInt())));
}

void TSensorTouchPointDevicePage::Refresh()
{
    const TSensorsHDevice device = ParseSensorsHDevice(cboDeviceInDevice->currentText());
    if (device.Valid) {
        QSqlQuery query(PublicConnection);
        // The flags have to be reset before the device is chosen again, or the values in tmpDevice
        // would be shown without a new read. The sensitivity has a flag of its own, reset by the
        // statement that follows.
        ClearDeviceUpdatedFlags(query, device.SubNetID, device.DeviceID, device.Model);
        RunStatement(query,
                     QStringLiteral("update tmpDevice set IsHadUpdatedSensorSensitivity=0 where SubNetID=? and"
                                    " DeviceID=?"),
                     {device.SubNetID, device.DeviceID});
    }
    cboDeviceInDeviceClick();
}

// ---- Local control, sensitivity and re-trigger --------------------------------------------------------------------

void TSensorTouchPointDevicePage::bitbtnModifyDeviceEnableClick()
{
    bool saved = false;
    try {
        // Leaves the whole handler, so the line after the try block does not run and the button
        // keeps its state.
        if (!CanModify() || !IsDeviceChosen())
            return;
        saved = SaveSensorLocalControl(host_, cboDeviceEnable, LocalControlSwitch, bitbtnModifyDeviceEnable);
    } catch (const std::exception&) {
        // The button comes back; the request has said what went wrong.
    }
    // Disabled after a successful save, until another entry is chosen. After a failure or an
    // exception it is offered again, if the user may modify.
    bitbtnModifyDeviceEnable->setEnabled(!saved && CanModify());
}

void TSensorTouchPointDevicePage::editSensitivityChange()
{
    const QString text = editSensitivity->text().trimmed();
    // An empty field is accepted while typing, so the old number can be deleted before a new one
    // is entered; saving checks again.
    if (text.isEmpty())
        return;
    // Levels start at 1 and end at a limit that depends on the type. Typing 0, for example, turns
    // the field into 1 and selects it, so the next digit replaces it.
    if (!IsNumericInRange(text, true, 1, MaxSensitivityLevel(host_.State().InfoDeviceType), false)) {
        editSensitivity->setValue(1);
        editSensitivity->setFocus();
        editSensitivity->selectAll();
    }
    bitbtnSensitivity->setEnabled(CanModify());
}

void TSensorTouchPointDevicePage::bitbtnSensitivityClick()
{
    bool saved = false;
    try {
        if (!CanModify() || !IsDeviceChosen())
            return;
        const quint16 type = host_.State().InfoDeviceType;
        if (!IsNumericInRange(editSensitivity->text().trimmed(), true, 1, MaxSensitivityLevel(type), true))
            return;
        const TWaitCursor hourglass;
        // The device and the table both get the converted byte, not the level typed.
        const quint8 stored = SensitivityByteOfLevel(type, editSensitivity->value());
        const TSensorsHBusy busy(host_, bitbtnSensitivity);
        // The table is updated only after the device took the byte. Setting the flag along with it
        // lets the next choice of this device show the level without asking.
        saved = ModifySensorSensitivity(host_.DevSubNetID(), host_.DevDeviceID(), stored)
                && ExecSQL(QStringLiteral("update tmpDevice set SensorSensitivity=?, IsHadUpdatedSensorSensitivity=1"
                                          " where SubNetID=? and DeviceID=? and DeviceType=?"),
                           {stored, host_.DevSubNetID(), host_.DevDeviceID(), host_.DevType()});
    } catch (const std::exception&) {
        // The button comes back; the request has said what went wrong.
    }
    bitbtnSensitivity->setEnabled(!saved && CanModify());
}

void TSensorTouchPointDevicePage::bitbtnTouchOffAgainClick()
{
    bool saved = false;
    try {
        if (!CanModify() || !IsDeviceChosen())
            return;
        // No entry chosen means nothing to send, and the button is left unchanged.
        const std::optional<quint8> retrigger = EnableIDOf(cboTouchOffAgain);
        if (!retrigger)
            return;
        const TWaitCursor hourglass;
        const TSensorsHBusy busy(host_, bitbtnTouchOffAgain);
        // Nothing is put in the working table here; ReadDevice asks for this setting whenever a
        // device with re-trigger is chosen.
        saved = ModifyTouchOffAgain(host_.DevSubNetID(), host_.DevDeviceID(), *retrigger);
    } catch (const std::exception&) {
        // The button comes back; the request has said what went wrong.
    }
    // The busy guard ended with the try block, so this is the last change to the button.
    bitbtnTouchOffAgain->setEnabled(!saved && CanModify());
}
