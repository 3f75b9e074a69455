/*
 * Shows a linear sensor's change value in a digits-only field and writes it back. The entry looks
 * in the device's tmpDevice row and asks the sensor only when the row holds no value yet; the
 * reply fills the row, which is then looked up a second time. A save goes the other way, to the
 * device and then to the row, so the next opening finds the value without a request. While the
 * entry fills the field, IsLoading holds back the range check.
 */
#include "devices/sensor/linear/unitEditSensorChangeValue.h"

#include "devices/sensor/linear/unitUDPSentconstDeviceAreaLinearity.h"
#include "foundation/text/zanLanguage.h"
#include "ui/controls/zanUnreadSettings.h"
#include "ui/controls/zanDigitKeys.h"
#include "ui/forms/zanFormRegistry.h"

#include <QGroupBox>
#include <QLineEdit>

namespace {

constexpr int MaxChangeValue = 255;
// Three digits still let 256 to 999 be typed; CheckNumber catches those.
constexpr int ChangeValueDigits = 3;

} // namespace

TfrmEditSensorChangeValue::TfrmEditSensorChangeValue(QWidget* owner)
    : TLinearSensorDialog(owner, EditSensorChangeValueFormName), unread_(new TUnreadSettings(this))
{
    grpChangeValue = NewControl<QGroupBox>("grpChangeValue", this);
    lblChangeValue = NewControl<QLabel>("lblChangeValue", grpChangeValue);
    editChangeValue = NewControl<QLineEdit>("editChangeValue", grpChangeValue);
    editChangeValue->setMaxLength(ChangeValueDigits);
    AcceptDigitKeysOnly(editChangeValue);
    CreateFrame();
    connect(editChangeValue, &QLineEdit::textChanged, this, [this] { editChangeValueChange(); });
}

void TfrmEditSensorChangeValue::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditSensorChangeValue", "03700"));
}

void TfrmEditSensorChangeValue::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 deviceID,
                                                       quint8 subNetID)
{
    IsLoading = true;
    try {
        ShowDevice(wayOfData, model, subNetID, deviceID);
        if (!IsDatabaseWay()) {
            unread_->NotRead(lblChangeValue, {editChangeValue});
            QString value = StoredDeviceValue("ChangeValue", "IsHadUpdatedChangeValue");
            // The read's reply stores the value in tmpDevice.
            if (value.isEmpty() && ReadSensorChangeValue(subNetID, deviceID, 0))
                value = StoredDeviceValue("ChangeValue", "IsHadUpdatedChangeValue");
            if (!value.isEmpty())
                unread_->Read({editChangeValue});
            // An empty value clears the field here, so no text of an earlier device stays in it.
            editChangeValue->setText(value);
        }
    } catch (...) {
        // The read that failed has said why; the field stays empty.
    }
    FinishEntry();
}

void TfrmEditSensorChangeValue::editChangeValueChange()
{
    ApplySaveButtonRule();
    // CheckNumber only reports and selects: after typing 300 the field still holds 300, which is
    // why SaveToDevice checks once more before the cast to quint8. An emptied field passes, so
    // that a number can be retyped.
    if (!IsLoading && !editChangeValue->text().trimmed().isEmpty())
        CheckNumber(editChangeValue, 0, MaxChangeValue);
}

bool TfrmEditSensorChangeValue::SaveToDevice()
{
    if (!MayWrite() || unread_->AskFor({editChangeValue}) || !CheckNumber(editChangeValue, 0, MaxChangeValue))
        return false;
    const int value = editChangeValue->text().trimmed().toInt();
    return ModifySensorChangeValue(SubNetID, DeviceID, quint8(value))
           && StoreDeviceValue("ChangeValue", "IsHadUpdatedChangeValue", value);
}

void RegisterEditSensorChangeValueDialog()
{
    RegisterFormFactory(QString::fromLatin1(EditSensorChangeValueFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditSensorChangeValue(owner); });
}
