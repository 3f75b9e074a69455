/*
 * Fills and drives the page on which a device is picked and its details are shown and changed. The
 * shared base lays out the common controls from a shape table, and this class adds the
 * local-control group while the page is built. Choosing a device first makes it the host's device
 * in hand, then reads remark, MAC and local control at the host's address, and last shows the
 * picture. A refresh empties the stored rows and goes through the same choice. Controls that write
 * are enabled only with the modify right, which is asked again before local control is saved.
 */
#include "devices/sensor/linear/unitSensorLinearityDevicePage.h"

#include "devices/sensor/pages/unitSensorDevicePageSteps.h"
#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaSwitchSensor.h"
#include "devices/sensor/linear/zanSensorLinearityRows.h"
#include "devices/sensor/linear/zanSensorLinearityState.h"
#include "devices/sensor/protocol/zanSensorNoteLists.h"
#include "devices/sensor/protocol/zanSensorReplyLinks.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The universal switch of the sensor's local control.
constexpr quint8 LinearLocalControlSwitch = 1;

// The MAC is for display on this page: its save button is hidden and its field disabled here, and
// the methods below put both back into that state. RemarkContext and MACContext are the codes the
// two reads carry, so they must stay different from each other and from the local-control context.
const TDeviceInfoShape LinearSensorDeviceShape{
    .Page = "tabsheetDeviceInfo",
    .ListBox = "grpSelDeviceInDevice",
    .InfoBox = "grpDeviceConfig",
    .ModelFirst = true,
    .ModelLabel = "lblDeviceType",
    .ModelValue = "lblDeviceTypeValue",
    .RemarkBox = "grpDeviceRemark",
    .MACBox = "grpMACAddr",
    .MACSave = "bitbtnModifyMAC",
    .MACSaveHidden = true,
    .AddressBox = nullptr,
    .ImageBox = "grpDevicePic",
    .CloseBox = "grpCloseInDevice",
    .CloseButton = "bitbtnCloseInDevice",
    .ImageScaled = true,
    .MACDisabled = true,
    .RemarkMaxLength = 20,
    .SaveGlyphs = true,
    .SavesStartDisabled = true,
    .RemarkContext = 249,
    .MACContext = 250,
    .DeleteFollowsPicture = true,
};

} // namespace

TSensorLinearityDevicePage::TSensorLinearityDevicePage(ISensorLinearityHost& host, QTabWidget* pages)
    : TSensorDevicePageBase(host, pages, LinearSensorDeviceShape), host_(host)
{
    // Must come before the connects: the local-control widgets they use get their pointers from
    // AddOwnControls while the page is built.
    BuildPage();
    // The activated signal comes only from a choice by the user, so setting the index in code, on
    // a clear or a reply, does not enable the save button.
    connect(cboDeviceEnable, &QComboBox::activated, this, [this] { cboDeviceEnableChange(); });
    connect(bitbtnModifyDeviceEnable, &QPushButton::clicked, this, [this] { bitbtnModifyDeviceEnableClick(); });
}

void TSensorLinearityDevicePage::AddOwnControls(TDeviceInfoPart after)
{
    // Called with the part just built; waiting for the MAC part puts the group after the MAC box
    // and creates it once.
    if (after != TDeviceInfoPart::MAC)
        return;
    grpEnable = NewControl<QGroupBox>("grpEnable", this);
    cboDeviceEnable = NewControl<QComboBox>("cboDeviceEnable", grpEnable);
    bitbtnModifyDeviceEnable = NewControl<QPushButton>("bitbtnModifyDeviceEnable", grpEnable);
    LoadButtonGlyph(bitbtnModifyDeviceEnable, QStringLiteral("SAVE.bmp"));
    bitbtnModifyDeviceEnable->setEnabled(false);
    FillNoteList(cboDeviceEnable, "defEnable", "order by ID");
    // A filled combo box may select its first entry by itself; -1 keeps it from showing a state
    // that no device has reported.
    cboDeviceEnable->setCurrentIndex(-1);
}

void TSensorLinearityDevicePage::ClearPage()
{
    ClearRemarkAndMAC();
    cboDeviceEnable->setCurrentIndex(-1);
}

void TSensorLinearityDevicePage::SelectDeviceEnable(const QString& note)
{
    // findText gives -1 for a note that is not in the list, which leaves the box without a
    // selection.
    cboDeviceEnable->setCurrentIndex(cboDeviceEnable->findText(note));
}

// Choosing and reading follow the argument alone, while writing also needs the modify right.
// Without that right a user can still pick devices and see their values.
void TSensorLinearityDevicePage::SetEnabled(bool on)
{
    const bool modify = on && CanModify();
    for (QWidget* control : {static_cast<QWidget*>(cboDeviceInDevice), static_cast<QWidget*>(DeviceListBox)})
        control->setEnabled(on);
    for (QWidget* control : {static_cast<QWidget*>(bitbtnUpLoadPic), static_cast<QWidget*>(editDeviceRemark)})
        control->setEnabled(modify);
    EnableRemarkSave(modify);
    // Local control is a write too: shown to everyone, changed only with the right.
    cboDeviceEnable->setEnabled(modify);
    // The save button is only switched off here. Switching it on is left to cboDeviceEnableChange,
    // so it does not offer a save before a state was picked.
    if (!modify)
        bitbtnModifyDeviceEnable->setEnabled(false);
    // An empty title means no picture is shown, so there is nothing to delete.
    bitbtnDeletePic->setEnabled(modify && !lblPicTitle->text().isEmpty());
    bitbtnModifyMAC->setEnabled(false);
    maskeditMAC->setEnabled(false);
}

// ---- Choosing the device ----------------------------------------------------------------------------------------

void TSensorLinearityDevicePage::cboDeviceInDeviceClick()
{
    const QString text = cboDeviceInDevice->currentText().trimmed();
    // Stays empty for a blank text, a device that is not found or an early exception; ShowPicture
    // then clears the old picture.
    QString model;
    const TWaitCursor hourglass;
    if (!text.isEmpty()) {
        try {
            TSensorsHDevice device;
            // Has to run before the lines below, which take the type from the host, as ReadDevice
            // does the address. An empty result skips the reading.
            const QString dIndex = TakeChosenSensorDevice(host_, text, device);
            if (!dIndex.isEmpty()) {
                model = device.Model;
                const quint16 type = host_.DevType();
                host_.Window()->setWindowTitle(GetDescribeFrmDeviceType(type));
                CurLinearSensorDevice = text;
                lblSubNetIDValue->setText(QString::number(device.SubNetID));
                lblDeviceIDValue->setText(QString::number(device.DeviceID));
                ModelValue->setText(device.Model);
                // Keeps the editor busy for the reading only; it ends with this block, before the
                // picture is loaded.
                const TSensorsHBusy busy(host_, cboDeviceInDevice);
                ReadDevice(dIndex, type);
            }
        } catch (const std::exception& e) {
            ShowErrorBox(e, ErrorTag("cboDeviceInDeviceClick"));
        }
    }
    // A separate try, so the picture is still shown when the reading throws: the model was stored
    // before the requests began.
    try {
        ShowPicture(model);
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("cboDeviceInDeviceClick"));
    }
    bitbtnDeletePic->setEnabled(CanModify() && lblPicTitle->isVisible() && !lblPicTitle->text().isEmpty());
    bitbtnModifyMAC->hide();
    maskeditMAC->setEnabled(false);
}

void TSensorLinearityDevicePage::ReadDevice(const QString& dIndex, quint16 type)
{
    const bool hasLocalControl = type != LinearWithoutLocalControlType;
    grpEnable->setVisible(hasLocalControl);
    // Drops the previous device's state first, so that a missing answer cannot leave it standing
    // beside the new device.
    cboDeviceEnable->setCurrentIndex(-1);
    // A failure here ends the sequence, and the local-control request is not sent.
    if (!ShowRemarkAndMAC({host_.DevSubNetID(), host_.DevDeviceID()}, dIndex))
        return;
    // Its reply selects the state in cboDeviceEnable; a device that does not answer leaves it empty.
    if (hasLocalControl)
        ReadUniversalSwitchStatus(host_.DevSubNetID(), host_.DevDeviceID(), LinearLocalControlSwitch,
                                  LinearEditorEnableContext);
}

void TSensorLinearityDevicePage::ShowPicture(const QString& model)
{
    if (model.isEmpty()) {
        imgDevice->clear();
        lblPicTitle->clear();
        return;
    }
    ShowModelPicture(model);
}

void TSensorLinearityDevicePage::pomnuitemRefleshDeviceClick()
{
    if (!IsDeviceChosen())
        return;
    const TSensorsHDevice device = ParseSensorsHDevice(cboDeviceInDevice->currentText());
    QString dIndex;
    // A text that does not parse leaves dIndex empty; nothing is cleared then, but the choice
    // below still runs.
    if (device.Valid)
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(device.SubNetID), QString::number(device.DeviceID),
                                           QString(), dIndex);
    // Emptying the rows is what makes the next choice ask the device again instead of showing the
    // stored values.
    if (!dIndex.isEmpty())
        ClearSensorTmpTables(false, false, dIndex, true);
    cboDeviceInDeviceClick();
}

// ---- Local control ----------------------------------------------------------------------------------------------

void TSensorLinearityDevicePage::cboDeviceEnableChange()
{
    bitbtnModifyDeviceEnable->setEnabled(CanModify());
}

void TSensorLinearityDevicePage::bitbtnModifyDeviceEnableClick()
{
    // Disabled before the request, so a second click during the wait cannot send it again.
    bitbtnModifyDeviceEnable->setEnabled(false);
    bool saved = false;
    try {
        // This return leaves the whole method, so the button stays disabled until a state is
        // picked again.
        if (!CanModify() || !IsDeviceChosen())
            return;
        saved = SaveSensorLocalControl(host_, cboDeviceEnable, LinearLocalControlSwitch, cboDeviceEnable);
    } catch (const std::exception&) {
        // The button comes back; the request has said what went wrong.
    }
    // After a failed save or an exception the button is enabled again for another try; after a
    // success it waits for a new choice.
    bitbtnModifyDeviceEnable->setEnabled(!saved && CanModify());
}
