/*
 * Shows a linear sensor's maximum level next to its current one and writes a new maximum where the
 * device type allows it. The maximum comes from the tmpDevice row that the editor's read filled;
 * the current level is requested from the device at opening and at each refresh, and reaches the
 * label through ShowCurLevel. The type rule is applied after the general save button rule, because
 * it may only switch things off. A save passes through the device, the tmpDevice row and finally
 * the open editor's grid.
 */
#include "devices/sensor/linear/unitEditSensorMaxLevel.h"

#include "devices/sensor/linear/unitUDPSentconstDeviceAreaLinearity.h"
#include "devices/sensor/linear/zanSensorLinearityState.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanDigitKeys.h"
#include "ui/controls/zanSettingControls.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int MaxLevelLimit = 65535;
constexpr int MaxLevelDigits = 5;
constexpr int LastBlock = 7;

// The one place that names the types with a changeable maximum; the field, the save button and
// SaveToDevice all follow it.
bool HasSettableMaxLevel(quint16 deviceType)
{
    return deviceType == 81 || deviceType == 91;
}

} // namespace

TfrmEditSensorMaxLevel::TfrmEditSensorMaxLevel(QWidget* owner) : TLinearSensorDialog(owner, EditSensorMaxLevelDialogName)
{
    grpMaxLevel = NewControl<QGroupBox>("grpMaxLevel", this);
    lblMaxLevel = NewControl<QLabel>("lblMaxLevel", grpMaxLevel);
    editMaxLevel = NewControl<QLineEdit>("editMaxLevel", grpMaxLevel);
    editMaxLevel->setMaxLength(MaxLevelDigits);
    editMaxLevel->setText(QStringLiteral("20000"));
    AcceptDigitKeysOnly(editMaxLevel);
    ReadsLeaveAlone(editMaxLevel);   // shown from the editor's read; the dialog reads the current level only
    lblCurLevel = NewControl<QLabel>("lblCurLevel", grpMaxLevel);
    lblCurLevelValue = NewControl<QLabel>("lblCurLevelValue", grpMaxLevel);
    bitbtnRefresh = NewDialogButton("bitbtnRefresh", grpMaxLevel);
    CreateFrame();
    connect(editMaxLevel, &QLineEdit::textChanged, this, [this] { editMaxLevelChange(); });
    connect(bitbtnRefresh, &QPushButton::clicked, this, [this] { bitbtnRefreshClick(); });
}

void TfrmEditSensorMaxLevel::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditSensorMaxLevel", "03654"));
}

void TfrmEditSensorMaxLevel::ApplyFieldRule()
{
    // This may enable the save button by the way of data, so it has to run before the type test
    // below, which can only disable it.
    ApplySaveButtonRule();
    const bool settable = HasSettableMaxLevel(deviceType_);
    editMaxLevel->setEnabled(settable);
    if (!settable)
        bitbtnModifyDevice->setEnabled(false);
}

void TfrmEditSensorMaxLevel::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint16 deviceType,
                                                    quint8 sensorType, quint8 deviceID, quint8 subNetID)
{
    IsLoading = true;
    deviceType_ = deviceType;
    sensorType_ = sensorType;
    try {
        ShowDevice(wayOfData, model, subNetID, deviceID);
        ApplyFieldRule();
        if (!IsDatabaseWay()) {
            // Replaces the preset 20000; when the row holds no maximum that was read, the field
            // becomes empty. On the database way the preset stays.
            editMaxLevel->setText(StoredDeviceValue("MaxLevel", "IsHadUpdatedMaxLevel"));
            bitbtnRefreshClick();
        }
    } catch (...) {
        // The dialog opens with what it could fill.
    }
    FinishEntry();
    // Applied once more after FinishEntry, so that the type rule has the last word on the field
    // and the save button.
    ApplyFieldRule();
}

void TfrmEditSensorMaxLevel::ShowCurLevel(int level)
{
    lblCurLevelValue->setText(QString::number(level));
}

void TfrmEditSensorMaxLevel::editMaxLevelChange()
{
    ApplyFieldRule();
    const QString text = editMaxLevel->text().trimmed();
    if (!IsLoading && !text.isEmpty())
        CheckNumber(editMaxLevel, 0, MaxLevelLimit);
}

void TfrmEditSensorMaxLevel::bitbtnRefreshClick()
{
    if (IsDatabaseWay())
        return;
    const TWaitCursor hourglass;
    bitbtnRefresh->setEnabled(false);
    // Emptied before the request, so that an unanswered read leaves a blank and not the level of
    // an earlier one.
    lblCurLevelValue->clear();
    try {
        ReadSensorCurLevel(SubNetID, DeviceID, 0);
    } catch (...) {
        // The read that failed has said why.
    }
    // Reached after a failed read too, since the catch above lets nothing out; otherwise the
    // button would stay disabled.
    bitbtnRefresh->setEnabled(true);
}

bool TfrmEditSensorMaxLevel::SaveToDevice()
{
    // The type is tested here again, so a save does not depend on the button's state alone.
    if (!MayWrite() || !HasSettableMaxLevel(deviceType_) || !CheckNumber(editMaxLevel, 0, MaxLevelLimit))
        return false;
    const int maxLevel = editMaxLevel->text().trimmed().toInt();
    if (!ModifySensorMaxLevel(SubNetID, DeviceID, quint16(maxLevel))
        || !StoreDeviceValue("MaxLevel", "IsHadUpdatedMaxLevel", maxLevel))
        return false;
    // Block 8 runs from its own start to the maximum, so its range text changes with every new
    // maximum: a start of 40000 and a maximum of 60000 give "40000-60000". If that start was not
    // read yet or the editor is closed, the grid is left alone and the save still counts as done.
    QString lastStart;
    GetSearchResultFrmDB(QStringLiteral("select LevelStart from tmpSensorBlockInfo where DIndex=? and SensorType=?"
                                        " and BlockID=? and IsHadUpdatedLevel=1"),
                         QStringLiteral("LevelStart"), QString(), lastStart,
                         {DIndex.toInt(), CurLinearSensorType, LastBlock});
    if (!lastStart.isEmpty())
        if (ISensorLinearityDialogLink* editor = EditorLink())
            editor->SetLastBlockRange(lastStart + QLatin1Char('-') + QString::number(maxLevel));
    return true;
}

void RegisterEditSensorMaxLevelDialog()
{
    RegisterFormFactory(QString::fromLatin1(EditSensorMaxLevelDialogName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditSensorMaxLevel(owner); });
}
