/*
 * Shows one percentage of a linear sensor and lets the user change it. On opening, the value comes
 * from the device's tmpDevice row; only when that row has none is the sensor asked, and its reply
 * is then fetched from the same row. Typing in the box and leaving it go through one check, which
 * puts a bad entry back to 0. A save sends the number to the device first and stores it in
 * tmpDevice once the device has taken it. The unread marker keeps a value that was not read apart
 * from a real 0.
 */
#include "devices/sensor/linear/unitEditJumpinessValue.h"

#include "devices/sensor/linear/unitUDPSentconstDeviceAreaLinearity.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanLanguage.h"
#include "ui/controls/zanUnreadSettings.h"
#include "ui/forms/zanFormRegistry.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>

namespace {

// Two digits can be typed, so a value above 50 reaches the check and is reported; the arrows stop at 50.
constexpr int TypedMaximum = 99;

class TJumpinessSpinBox final : public QSpinBox {
public:
    using QSpinBox::QSpinBox;
    // The box's own range runs to 99, so the steps need a limit of their own: from 48, a Page Up
    // of 10 steps gives 58 and is held at 50.
    void stepBy(int steps) override { setValue(std::clamp(value() + steps * singleStep(), 0, MaxJumpiness)); }
};

} // namespace

TfrmEditJumpinessValue::TfrmEditJumpinessValue(QWidget* owner)
    : TLinearSensorDialog(owner, EditJumpinessValueFormName), unread_(new TUnreadSettings(this))
{
    grpJumpiness = NewControl<QGroupBox>("grpJumpiness", this);
    lblValue = NewControl<QLabel>("lblValue", grpJumpiness);
    spineditValue = NewControl<TJumpinessSpinBox>("spineditValue", grpJumpiness);
    spineditValue->setRange(0, TypedMaximum);
    lblSign = NewControl<QLabel>("lblSign", grpJumpiness);
    CreateFrame();
    connect(spineditValue, &QSpinBox::textChanged, this, [this] { spineditValueChange(); });
    connect(spineditValue, &QSpinBox::editingFinished, this, [this] { spineditValueExit(); });
}

void TfrmEditJumpinessValue::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSensorLinearity", "03443"));
}

void TfrmEditJumpinessValue::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, const QString& dIndex,
                                                    quint8 deviceID, quint8 subNetID)
{
    IsLoading = true;
    try {
        ShowDevice(wayOfData, model, subNetID, deviceID);
        DIndex = dIndex;
        if (!IsDatabaseWay()) {
            // Marked before the first attempt, so that a read that throws or gets no answer leaves
            // the box without a value, not with a 0 that a save would send.
            unread_->NotRead(lblValue, {spineditValue});
            QString value = StoredDeviceValue("JumpinessValue", "IsHadUpdatedJumpinessValue");
            // The read's reply stores the value in tmpDevice.
            if (value.isEmpty() && ReadJumpinessValue(subNetID, deviceID, 0))
                value = StoredDeviceValue("JumpinessValue", "IsHadUpdatedJumpinessValue");
            if (!value.isEmpty()) {
                unread_->Read({spineditValue});
                spineditValue->setValue(std::clamp(value.toInt(), 0, MaxJumpiness));
            }
        }
    } catch (...) {
        // The read that failed has said why; the box shows no value.
    }
    FinishEntry();
}

void TfrmEditJumpinessValue::CheckValue(bool emptyPasses)
{
    const QString text = spineditValue->cleanText().trimmed();
    if ((emptyPasses && text.isEmpty()) || IsNumericOrNA(text, true, 0, MaxJumpiness, true))
        return;
    // The new text comes back here through spineditValueChange; 0 passes the check, so that ends
    // after one round.
    spineditValue->setValue(0);
    spineditValue->setFocus();
    spineditValue->selectAll();
}

void TfrmEditJumpinessValue::spineditValueChange()
{
    ApplySaveButtonRule();
    if (!IsLoading)
        CheckValue(true);
}

void TfrmEditJumpinessValue::spineditValueExit()
{
    // A box that shows no value because none was read is left so: only a save asks for it.
    if (!IsLoading && unread_->HasValue(spineditValue))
        CheckValue(false);
}

bool TfrmEditJumpinessValue::SaveToDevice()
{
    // AskFor returns true when the box still lacks a value, which ends the save. The right to
    // write is tested first, so nobody is asked for a number that could not be saved.
    if (!MayWrite() || unread_->AskFor({spineditValue}))
        return false;
    const int value = spineditValue->value();
    if (value > MaxJumpiness)
        return false;
    return ModifySensorJumpinessValue(SubNetID, DeviceID, quint8(value))
           && StoreDeviceValue("JumpinessValue", "IsHadUpdatedJumpinessValue", value);
}

void RegisterEditJumpinessValueDialog()
{
    RegisterFormFactory(QString::fromLatin1(EditJumpinessValueFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditJumpinessValue(owner); });
}
