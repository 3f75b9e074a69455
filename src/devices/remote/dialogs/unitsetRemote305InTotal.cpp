/*
 * Shows and sets the six input flags of the device picked in a combo box. A caller hands a device
 * text to ReceiveValueFrmSrcForm, which lists it, selects it and starts the read; picking another
 * entry starts the same read. The read and the save each parse the combo's current text again, so
 * that text is the only record of which device is meant. Boxes, flag bytes and switch numbers are
 * tied together by position alone, through InputBoxes and Remote305Inputs.
 */
#include "devices/remote/dialogs/unitsetRemote305InTotal.h"

#include "devices/remote/protocol/zanIRDeviceRequests.h"
#include "devices/remote/protocol/zanIRKeyRequests.h"
#include "devices/remote/protocol/zanRemoteDeviceText.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanPublicVariant.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {

// Both directions use these values: the read compares flag bytes with them and the save sends them
// as the switch state.
constexpr quint8 InputAvailable = 1;
constexpr quint8 InputUnavailable = 0;

} // namespace

TfrmsetRemote305InTotal::TfrmsetRemote305InTotal(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QString::fromLatin1(SetRemote305InTotalFormName))
{
    cboDeviceNameInLogic = NewControl<QComboBox>("cboDeviceNameInLogic", this);
    CheckBox1 = NewControl<QCheckBox>("CheckBox1", this);
    CheckBox2 = NewControl<QCheckBox>("CheckBox2", this);
    CheckBox3 = NewControl<QCheckBox>("CheckBox3", this);
    CheckBox4 = NewControl<QCheckBox>("CheckBox4", this);
    CheckBox5 = NewControl<QCheckBox>("CheckBox5", this);
    CheckBox6 = NewControl<QCheckBox>("CheckBox6", this);
    bitbtnSave = NewControl<QPushButton>("bitbtnSave", this);
    btnexit = NewControl<QPushButton>("btnexit", this);
    CreateForm(true);
    LoadFormIconIfExists(this, QStringLiteral("RemoteSender.ico"));
    // The activated signal comes from the user's choice, also when the same entry is picked again,
    // so picking the current device reads it once more.
    connect(cboDeviceNameInLogic, &QComboBox::activated, this, [this] { cboDeviceNameInLogicClick(); });
    connect(bitbtnSave, &QPushButton::clicked, this, [this] { bitbtnSaveClick(); });
    connect(btnexit, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmsetRemote305InTotal::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmDevice305", "00051"));
}

// The position is the only link to Remote305Inputs. CheckBox3 stands at index 4 and so gets flag
// byte 0 and switch 254; changing one order without the other would set the wrong input.
std::array<QCheckBox*, Remote305InputCount> TfrmsetRemote305InTotal::InputBoxes() const
{
    return {CheckBox1, CheckBox2, CheckBox4, CheckBox5, CheckBox3, CheckBox6};
}

bool TfrmsetRemote305InTotal::ReceiveValueFrmSrcForm(const QString& deviceText)
{
    // A device that is not listed yet is added first, so that the second lookup has an entry to
    // find.
    if (GetItemIndexIncbo(cboDeviceNameInLogic, deviceText, true, 0) < 0)
        cboDeviceNameInLogic->addItem(deviceText);
    cboDeviceNameInLogic->setCurrentIndex(GetItemIndexIncbo(cboDeviceNameInLogic, deviceText, true, 0));
    // Setting the index from code does not emit activated, so the read has to be started by hand.
    cboDeviceNameInLogicClick();
    return true;
}

void TfrmsetRemote305InTotal::cboDeviceNameInLogicClick()
{
    const QString text = cboDeviceNameInLogic->currentText().trimmed();
    if (text.isEmpty())
        return;
    Quietly([&] {
        const TWaitCursor hourglass;
        const std::optional<TRemoteDeviceText> device = ParseRemoteDeviceText(text);
        if (!device)
            return;
        const quint16 deviceType = GetDeviceTypeFrmModel(device->Model, device->SubNetID, device->DeviceID, true);
        // The loop below takes its flags from the shared Remote305Enables, so a failed request
        // must return before they are looked at.
        if (!Remote305InTotalD994(device->SubNetID, device->DeviceID, deviceType))
            return;
        const std::array<QCheckBox*, Remote305InputCount> boxes = InputBoxes();
        // At i = 0 CheckBox1 takes flag byte 4, and at i = 3 CheckBox5 takes flag byte 1.
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // A flag that is neither on nor off says nothing about the input: its box stays as it was.
            const quint8 flag = Remote305Enables[std::size_t(Remote305Inputs[i].FlagByte)];
            if (flag == InputAvailable || flag == InputUnavailable)
                boxes[i]->setChecked(flag == InputAvailable);
        }
    });
}

void TfrmsetRemote305InTotal::bitbtnSaveClick()
{
    const QString text = cboDeviceNameInLogic->currentText().trimmed();
    if (text.isEmpty())
        return;
    Quietly([&] {
        const TWaitCursor hourglass;
        // As a local object this covers every way out of the block, the early returns included.
        const TDisabledWhile<QPushButton> off(bitbtnSave);
        const std::optional<TRemoteDeviceText> device = ParseRemoteDeviceText(text);
        if (!device)
            return;
        const std::array<QCheckBox*, Remote305InputCount> boxes = InputBoxes();
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const quint8 state = boxes[i]->isChecked() ? InputAvailable : InputUnavailable;
            // Nothing is rolled back on a failure: if switch 253 fails at i = 2, 251 and 252 keep
            // their new state and 255, 254 and 250 are not sent.
            if (!PCSendKeyCodeE01C(device->SubNetID, device->DeviceID, Remote305Inputs[i].SwitchNo, state))
                return;
        }
        // Reached only when all six writes succeeded.
        ShowMessageBox(GetLanguageText("frmAmmeter", "00030"), windowTitle());
    });
}

void RegisterSetRemote305InTotalDialog()
{
    RegisterFormFactory(QString::fromLatin1(SetRemote305InTotalFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmsetRemote305InTotal(owner); });
}
