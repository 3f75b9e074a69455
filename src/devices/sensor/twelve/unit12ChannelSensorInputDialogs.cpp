// The inputs page's buttons that open the input dialogs and the remote settings dialog by name. Each needs the
// modify right and a chosen device; the dialogs take the device and the way of data the editor received.

#include "devices/sensor/twelve/unit12ChannelSensorInputsPage.h"

#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/twelve/zan12ChannelSensorDialogs.h"
#include "devices/sensor/twelve/zan12ChannelSensorState.h"
#include "devices/sensor/twelve/zan12SensorInputNumbers.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "familylinks/zanRemoteDialogLinks.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QPushButton>

namespace {

// The button stays disabled while its dialog is open.
class TButtonHeld {
public:
    // The button is used again in the destructor, so it must not be null and has to outlive this
    // object.
    explicit TButtonHeld(QPushButton* button) : button_(button) { button_->setEnabled(false); }
    // Runs on every way out of the scope, an exception included. The right is asked again here, so
    // the button does not come back for a user without it.
    ~TButtonHeld() { button_->setEnabled(CanModify()); }
    // A copy would enable the button as soon as it was destroyed, while the first holder still
    // needs it disabled.
    TButtonHeld(const TButtonHeld&) = delete;
    TButtonHeld& operator=(const TButtonHeld&) = delete;

private:
    QPushButton* button_;
};

} // namespace

// Looks for at least one row that has an input number and whose type text maps to switch type 0.
// The search starts at row 1 and ends at the first match; rows with a blank number don't count,
// whatever their type says. When none is found it shows the message itself, so callers just
// return.
bool T12ChannelSensorInputsPage::HasSwitchInput() const
{
    for (int row = 1; row < strgrdOnOffInfo->RowCount(); ++row)
        if (!strgrdOnOffInfo->Cells(InputNumberCol, row).trimmed().isEmpty()
            && SwitchTypeOfText(deviceType_, strgrdOnOffInfo->Cells(SwitchTypeCol, row)) == 0)
            return true;
    ShowMessageBox(GetLanguageText("frm12ChannelSensor", "00025"), Caption());
    return false;
}

void T12ChannelSensorInputsPage::bitbtnEditOnOffRemarkClick()
{
    // The tests stop at the first that fails, so the right is settled before the device and the
    // row are looked at.
    if (!CanModify() || !IsDeviceChosen() || !IsInputRowChosen())
        return;
    // The model is taken from the text of the list entry, so that text has to keep the form
    // ParseSensorsHDevice reads.
    const QString model = ParseSensorsHDevice(cboDeviceInConfig->currentText()).Model;
    // The callback captures by reference, model included, so it must not be kept beyond this call.
    // Its result is what the dialog's own ReceiveValueFrmSrcForm returns.
    RunFamilyDialog<IEdit12SensorOnOffRemarkEntry>(
        Edit12SensorOnOffRemarkFormName, host_.Window(), [&](IEdit12SensorOnOffRemarkEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(Cur12SensorWayOfData, model, 0, host_.DevSubNetID(),
                                                 host_.DevDeviceID());
        });
}

void T12ChannelSensorInputsPage::bitbtnCloseDelayClick()
{
    // HasSwitchInput comes last because it shows a message, which should appear only when a
    // permitted user has a device and a row chosen.
    if (!CanModify() || !IsDeviceChosen() || !IsInputRowChosen() || !HasSwitchInput())
        return;
    const QString model = ParseSensorsHDevice(cboDeviceInConfig->currentText()).Model;
    RunFamilyDialog<IEdit12SensorOffDelayEntry>(
        Edit12SensorOffDelayFormName, host_.Window(), [&](IEdit12SensorOffDelayEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(Cur12SensorWayOfData, model, host_.DevSubNetID(),
                                                 host_.DevDeviceID());
        });
}

void T12ChannelSensorInputsPage::bitbtnEditSwitchTypeClick()
{
    if (!CanModify() || !IsDeviceChosen() || !IsInputRowChosen())
        return;
    const QString model = ParseSensorsHDevice(cboDeviceInConfig->currentText()).Model;
    // Created after the tests, so a refused click never touches the button, and before the dialog,
    // so a second click cannot open another one.
    const TButtonHeld held(bitbtnEditSwitchType);
    RunFamilyDialog<IEditMultiSensorInputsEntry>(
        EditSwitchTypeOfMultiSensorFormName, host_.Window(), [&](IEditMultiSensorInputsEntry& dialog) {
            // This dialog gets the page's device type and input count rather than the way of data
            // that the remark and delay dialogs take.
            return dialog.ReceiveValueFrmSrcForm(host_.DevSubNetID(), host_.DevDeviceID(), deviceType_, inputCount_,
                                                 model);
        });
}

void T12ChannelSensorInputsPage::bitbtnEditSwitchModeClick()
{
    if (!CanModify() || !IsDeviceChosen() || !IsInputRowChosen())
        return;
    // Device types that have the analog test page get a message in place of the mode dialog. The
    // test stands before the button is held, so this way out leaves it as it was.
    if (Is12SensorPageOfType(T12ChannelSensorPage::AnalogTest, deviceType_)) {
        ShowMessageBox(GetLanguageText("frm12ChannelSensor", "00039"), Caption());
        return;
    }
    const QString model = ParseSensorsHDevice(cboDeviceInConfig->currentText()).Model;
    const TButtonHeld held(bitbtnEditSwitchMode);
    RunFamilyDialog<IEditMultiSensorInputsEntry>(
        EditSensorModeFormName, host_.Window(), [&](IEditMultiSensorInputsEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(host_.DevSubNetID(), host_.DevDeviceID(), deviceType_, inputCount_,
                                                 model);
        });
}

// Whatever the user level, the dialog gets the device: it has nothing to show without one.
void T12ChannelSensorInputsPage::bitbtnPoweronResumeClick()
{
    // As with the off delay, at least one input of switch type 0 is needed besides the chosen row.
    if (!CanModify() || !IsDeviceChosen() || !IsInputRowChosen() || !HasSwitchInput())
        return;
    const QString model = ParseSensorsHDevice(cboDeviceInConfig->currentText()).Model;
    // Lives until the method returns, so the button also comes back when the dialog call throws.
    const TButtonHeld held(bitbtnPoweronResume);
    RunFamilyDialog<IEditPoweronResumeMultiSensorEntry>(
        EditPoweronResumeMultiSensorFormName, host_.Window(), [&](IEditPoweronResumeMultiSensorEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(host_.DevSubNetID(), host_.DevDeviceID(), inputCount_, model);
        });
}

void T12ChannelSensorInputsPage::bibtnLightLimitClick()
{
    // No input row is asked for here, unlike the other buttons: the dialog is given the device as
    // a whole and nothing about a single input.
    if (!CanModify() || !IsDeviceChosen())
        return;
    const QString model = ParseSensorsHDevice(cboDeviceInConfig->currentText()).Model;
    RunFamilyDialog<INewRemoteEntry>(NewRemoteFormName, host_.Window(), [&](INewRemoteEntry& dialog) {
        // The type passed is the shared Cur12SensorType, which the device page sets when a device
        // is chosen there, and not this page's deviceType_.
        return dialog.ReceiveValueFrmSrcForm(Cur12SensorWayOfData, model, host_.DevSubNetID(), host_.DevDeviceID(),
                                             Cur12SensorType);
    });
}
