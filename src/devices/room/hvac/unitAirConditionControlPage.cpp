/*
 * Shows the status of the chosen air conditioning device and writes its temperature, its control
 * mode and the project's poll interval. The text of the device combo, parsed by ChosenDevice,
 * gives the address for the reads and writes. A normal refresh clears the values and holds the
 * window busy, while PollStatus can also read quietly without that hold. Both device writes keep
 * one order: check the choice and the user's right, hold busy, pause the poll, clear the status,
 * write, read back. interval_ is the last accepted interval, and a rejected entry falls back to
 * it.
 */
#include "devices/room/hvac/unitAirConditionControlPage.h"

#include "devices/room/hvac/unitAirConditionRules.h"
#include "devices/room/hvac/unitUDPSentCONST_DEVICE_AREA_AIRCONDITION.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/zanPageRefresh.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanSettingControls.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>
#include <QTabWidget>

namespace {

// Leaving an edit runs its check: Qt has no exit event of its own for a line edit.
class TExitFilter final : public QObject {
public:
    TExitFilter(QObject* parent, std::function<void()> onExit) : QObject(parent), onExit_(std::move(onExit)) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            onExit_();
        // False passes the event on, so the line edit still does its own work on losing the focus.
        return false;
    }

private:
    std::function<void()> onExit_;
};

// Pauses the poll around a write.
class TPollPaused {
public:
    explicit TPollPaused(IAirConditionHost& host) : host_(host) { host_.PausePoll(); }
    ~TPollPaused() { host_.ResumePoll(); }
    // A copy would resume the poll a second time for a single pause and so end another holder's
    // pause early.
    TPollPaused(const TPollPaused&) = delete;
    TPollPaused& operator=(const TPollPaused&) = delete;

private:
    IAirConditionHost& host_;
};

} // namespace

TAirConditionControlPage::TAirConditionControlPage(IAirConditionHost& host, QTabWidget* pages)
    : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("tabsheetGroup"));
    pages->addTab(this, QString());
    grpSelDeviceInConfig = NewControl<QGroupBox>("grpSelDeviceInConfig", this);
    cboDeviceInConfig = NewControl<QComboBox>("cboDeviceInConfig", grpSelDeviceInConfig);
    grpStatus = NewControl<QGroupBox>("grpStatus", this);
    // The label pointers are taken by reference, so the helper fills the page's own members.
    const auto pair = [this](QLabel*& caption, QLabel*& value, const char* captionName, const char* valueName) {
        caption = NewControl<QLabel>(captionName, grpStatus);
        value = NewControl<QLabel>(valueName, grpStatus);
    };
    pair(lblType, lblTypeValue, "lblType", "lblTypeValue");
    pair(lblPowerStatus, lblPowerStatusValue, "lblPowerStatus", "lblPowerStatusValue");
    pair(lblSetTemp, lblSetTempValue, "lblSetTemp", "lblSetTempValue");
    pair(lblRealTemp, lblRealTempValue, "lblRealTemp", "lblRealTempValue");
    pair(lblWindSpeed, lblWindSpeedValue, "lblWindSpeed", "lblWindSpeedValue");
    pair(lblMode, lblModeValue, "lblMode", "lblModeValue");
    pair(lblCompensateTem, lblCompensateTemValue, "lblCompensateTem", "lblCompensateTemValue");
    grpInterval = NewControl<QGroupBox>("grpInterval", this);
    lblInterval = NewControl<QLabel>("lblInterval", grpInterval);
    editInterval = NewControl<QLineEdit>("editInterval", grpInterval);
    ReadsLeaveAlone(editInterval);   // the refresh interval the project keeps
    bitbtnSaveInterval = NewControl<QPushButton>("bitbtnSaveInterval", grpInterval);
    grpTemp = NewControl<QGroupBox>("grpTemp", this);
    lblTemp = NewControl<QLabel>("lblTemp", grpTemp);
    speditTemp = NewControl<QSpinBox>("speditTemp", grpTemp);
    bitbtnSaveTemp = NewControl<QPushButton>("bitbtnSaveTemp", grpTemp);
    grpControlMode = NewControl<QGroupBox>("grpControlMode", this);
    rdobtnAuto = NewControl<QRadioButton>("rdobtnAuto", grpControlMode);
    rdobtnManual = NewControl<QRadioButton>("rdobtnManual", grpControlMode);
    rdogrpWindSpeed = NewControl<QGroupBox>("rdogrpWindSpeed", grpControlMode);
    const char* const windNames[] = {"rdoWind0", "rdoWind1", "rdoWind2", "rdoWind3"};
    for (int i = 0; i < 4; ++i)
        rdoWind[i] = NewControl<QRadioButton>(windNames[i], rdogrpWindSpeed);
    rdogrpColdWay = NewControl<QGroupBox>("rdogrpColdWay", grpControlMode);
    rdoCold = NewControl<QRadioButton>("rdoCold", rdogrpColdWay);
    rdoHeat = NewControl<QRadioButton>("rdoHeat", rdogrpColdWay);
    bitbtnSaveControlMode = NewControl<QPushButton>("bitbtnSaveControlMode", grpControlMode);
    bitbtnCloseInConfig = NewControl<QPushButton>("bitbtnCloseInConfig", this);
    lblNoAnswer = NewControl<QLabel>("lblNoAnswer", this);
    LoadButtonGlyph(bitbtnCloseInConfig, QStringLiteral("Close.bmp"));
    for (QPushButton* save : {bitbtnSaveInterval, bitbtnSaveTemp, bitbtnSaveControlMode}) {
        LoadButtonGlyph(save, QStringLiteral("SAVE.bmp"));
        // The save buttons start disabled; an edit or a choice enables its own button, and a
        // successful write leaves it disabled.
        save->setEnabled(false);
    }
    // The range comes first because a spin box clamps a value to the range it has at that moment.
    // Both calls stand before the valueChanged connection, so this starting value does not enable
    // the save button.
    speditTemp->setRange(AirMinTemperature, AirMaxTemperature);
    speditTemp->setValue(AirMinTemperature);
    rdogrpWindSpeed->hide();
    rdogrpColdWay->hide();
    LoadInterval();

    connect(cboDeviceInConfig, &QComboBox::activated, this, [this] { cboDeviceInConfigClick(); });
    // textEdited comes from the user's typing only, so the setText calls on this field do not run
    // the check again.
    connect(editInterval, &QLineEdit::textEdited, this, [this] {
        const QString text = editInterval->text().trimmed();
        // Empty text is let through so that the field can be cleared before a new number is typed;
        // leaving the field empty brings interval_ back through editIntervalExit.
        if (!text.isEmpty() && !AirNumberIn(text, AirMinInterval, AirMaxInterval)) {
            IsNumeric(text, true, AirMinInterval, AirMaxInterval, true);
            editInterval->setText(QString::number(interval_));
        }
        bitbtnSaveInterval->setEnabled(true);
    });
    editInterval->installEventFilter(new TExitFilter(this, [this] { editIntervalExit(); }));
    connect(editInterval, &QLineEdit::returnPressed, this, [this] { bitbtnSaveIntervalClick(); });
    connect(bitbtnSaveInterval, &QPushButton::clicked, this, [this] { bitbtnSaveIntervalClick(); });
    connect(speditTemp, &QSpinBox::valueChanged, this, [this] { bitbtnSaveTemp->setEnabled(true); });
    connect(speditTemp, &QSpinBox::editingFinished, this, [this] { speditTempExit(); });
    connect(bitbtnSaveTemp, &QPushButton::clicked, this, [this] { bitbtnSaveTempClick(); });
    // clicked is used since it reports the user's action once; toggled would come for both the
    // button switched off and the one switched on, and for changes made by code.
    for (QRadioButton* choice : {rdobtnAuto, rdobtnManual, rdoWind[0], rdoWind[1], rdoWind[2], rdoWind[3], rdoCold,
                                 rdoHeat})
        connect(choice, &QRadioButton::clicked, this, [this] { ModeChoiceClick(); });
    connect(bitbtnCloseInConfig, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
    connect(bitbtnSaveControlMode, &QPushButton::clicked, this, [this] { bitbtnSaveControlModeClick(); });
}

// interval_ keeps its present value when the connection is closed or the stored value fails the
// range check. The field is filled in either case, so it shows the interval the poll really uses.
void TAirConditionControlPage::LoadInterval()
{
    if (PublicConnection.isOpen()) {
        QString value;
        GetSearchResultFrmDB(QStringLiteral("select RefreshInterval from defAirConditonRefreshInterval limit 1"),
                             QStringLiteral("RefreshInterval"), QString(), value, {});
        if (const std::optional<int> seconds = AirNumberIn(value, AirMinInterval, AirMaxInterval))
            interval_ = *seconds;
    }
    editInterval->setText(QString::number(interval_));
}

// An empty text or the device already shown changes nothing, so coming back to the page with the
// same device starts no new read.
void TAirConditionControlPage::Enter(const QString& deviceText)
{
    if (deviceText.isEmpty() || cboDeviceInConfig->currentText().trimmed() == deviceText)
        return;
    cboDeviceInConfig->setCurrentIndex(GetItemIndexIncboCtrl(cboDeviceInConfig, deviceText, true, 0));
    // setCurrentIndex does not emit activated, so the handler has to be called here for the new
    // device to be taken and read.
    cboDeviceInConfigClick();
}

// The first two fields between hyphens are the subnet and the device number: "3-41-Hall" gives 3
// and 41. "300-4" gives nothing because 300 is above 255, and so does a text without a hyphen.
// Pass tell as true for a user's action, and false for reads that must not raise a message.
std::optional<TAirConditionControlPage::TChosen> TAirConditionControlPage::ChosenDevice(bool tell)
{
    const QStringList fields = cboDeviceInConfig->currentText().trimmed().split(QLatin1Char('-'));
    const std::optional<int> subNetID = fields.size() >= 2 ? AirNumberIn(fields[0], 0, 255) : std::nullopt;
    const std::optional<int> deviceID = fields.size() >= 2 ? AirNumberIn(fields[1], 0, 255) : std::nullopt;
    if (!subNetID || !deviceID) {
        if (tell)
            ShowMessageBox(GetLanguageText("frmPanel", "00296"), host_.Caption());
        return std::nullopt;
    }
    return TChosen{quint8(*subNetID), quint8(*deviceID)};
}

// The host's answer is needed before anything else, since fitting the tabs to the type may already
// have moved the window to its other page.
void TAirConditionControlPage::cboDeviceInConfigClick()
{
    // A device without this page has the window leave it, and nothing of the page is asked of it.
    if (!ChosenDevice(true) || !host_.KeepsPageForDevice(this, cboDeviceInConfig->currentText()))
        return;
    host_.TakeDevice(cboDeviceInConfig->currentText().trimmed(), 0);
    RefreshAirConditionStatus();
}

void TAirConditionControlPage::ClearStatus()
{
    for (QLabel* value : {lblTypeValue, lblPowerStatusValue, lblSetTempValue, lblRealTempValue, lblWindSpeedValue,
                          lblModeValue, lblCompensateTemValue})
        value->clear();
}

void TAirConditionControlPage::RefreshAirConditionStatus()
{
    const std::optional<TChosen> device = ChosenDevice(false);
    if (!device)
        return;
    // Cleared before the read, so a device that stays silent leaves blanks and not the values of
    // an earlier read or of another device.
    ClearStatus();
    // Held until the method returns: the window refuses to close while it is busy, so the page
    // still exists when the answer is noted.
    const TAirConditionBusy busy(host_);
    NoteRefreshAnswered(this, ReadAirConditionStatus(device->SubNetID, device->DeviceID));
}

// Until the silence has been told, a poll reads just as a refresh does. After that it takes the
// quiet read, so a device that stays away does not block the window at every interval.
void TAirConditionControlPage::PollStatus()
{
    if (!IsSilenceTold(this)) {
        RefreshAirConditionStatus();
        return;
    }
    const std::optional<TChosen> device = ChosenDevice(false);
    if (!device)
        return;
    // No busy hold: the installer may leave or close the window while the quiet read waits.
    const QPointer<TAirConditionControlPage> alive(this);
    const TPollRead read = PollAirConditionStatus(device->SubNetID, device->DeviceID);
    // The page's existence is checked first, because the lines below use its members. An
    // interrupted read says nothing about the device, so the labels and the noted answer stay as
    // they were.
    if (!alive || read == TPollRead::Interrupted)
        return;
    if (read == TPollRead::Silent)
        ClearStatus();   // what the device said before is no status of now
    NoteRefreshAnswered(this, read == TPollRead::Answered);
}

void TAirConditionControlPage::ShowRealTemperature(const QString& text)
{
    lblRealTempValue->setText(text);
}

// Puts the last accepted interval back without a message when the field is left empty or out of
// range.
void TAirConditionControlPage::editIntervalExit()
{
    if (!AirNumberIn(editInterval->text(), AirMinInterval, AirMaxInterval))
        editInterval->setText(QString::number(interval_));
}

// Reached from the button and from the return key alike, so the right and the range are both
// checked here and not left to the button's state.
void TAirConditionControlPage::bitbtnSaveIntervalClick()
{
    if (!CanModify())
        return;
    const std::optional<int> seconds = AirNumberIn(editInterval->text(), AirMinInterval, AirMaxInterval);
    if (!seconds) {
        IsNumeric(editInterval->text().trimmed(), true, AirMinInterval, AirMaxInterval, true);
        editInterval->setText(QString::number(interval_));
        return;
    }
    if (ExecSQL(QStringLiteral("update defAirConditonRefreshInterval set RefreshInterval=?"), {*seconds})) {
        // Taken over only when the database accepted it, so the running interval and the stored
        // one stay equal. The poll asks for it when it next arms its timer; after a failed update
        // the button stays enabled for another try.
        interval_ = *seconds;
        bitbtnSaveInterval->setEnabled(false);
    }
}

void TAirConditionControlPage::speditTempExit()
{
    if (!AirNumberIn(speditTemp->text(), AirMinTemperature, AirMaxTemperature)) {
        IsNumeric(speditTemp->text().trimmed(), true, AirMinTemperature, AirMaxTemperature, true);
        speditTemp->setValue(AirMinTemperature);
    }
}

void TAirConditionControlPage::bitbtnSaveTempClick()
{
    const std::optional<TChosen> device = ChosenDevice(true);
    if (!device || !CanModify())
        return;
    const TWaitCursor hourglass;
    const TAirConditionBusy busy(host_);
    // Disabled before the write, and enabled again only if the temperature is out of range or the
    // write fails, so that it can be repeated.
    bitbtnSaveTemp->setEnabled(false);
    {
        // The pause covers the read back too; otherwise a tick could read between the write and
        // the refresh below.
        const TPollPaused paused(host_);
        ClearStatus();
        const std::optional<int> temperature = AirNumberIn(speditTemp->text(), AirMinTemperature, AirMaxTemperature);
        if (!temperature || !ModifyAirConditionTemperature(device->SubNetID, device->DeviceID, quint8(*temperature)))
            bitbtnSaveTemp->setEnabled(true);
        // Runs after a failed write as well, since the labels were cleared above and should show
        // what the device now reports. It takes a second busy hold inside the one above, so the
        // holds must nest.
        RefreshAirConditionStatus();
    }
}

// Fan speed and cold or heat belong to manual control only, so their groups are shown just while
// it is chosen.
void TAirConditionControlPage::ModeChoiceClick()
{
    const bool manual = rdobtnManual->isChecked();
    rdogrpWindSpeed->setVisible(manual);
    rdogrpColdWay->setVisible(manual);
    bitbtnSaveControlMode->setEnabled(true);
}

void TAirConditionControlPage::bitbtnSaveControlModeClick()
{
    const std::optional<TChosen> device = ChosenDevice(true);
    if (!device || !CanModify())
        return;
    // The index of the checked button is the number sent to the device: rdoWind[2] gives 2. With
    // none checked it stays -1, which manual control refuses below and automatic control never
    // sends.
    int fan = -1;
    for (int i = 0; i < 4; ++i)
        if (rdoWind[i]->isChecked())
            fan = i;
    // Manual control without a fan speed would send no speed the device knows: the choice is asked for.
    if ((!rdobtnAuto->isChecked() && !rdobtnManual->isChecked()) || (rdobtnManual->isChecked() && fan < 0)) {
        ShowMessageBox(GetLanguageText("frmAirCondition", "00001"), host_.Caption());
        return;
    }
    const TWaitCursor hourglass;
    const TAirConditionBusy busy(host_);
    bitbtnSaveControlMode->setEnabled(false);
    const TPollPaused paused(host_);
    ClearStatus();
    // Read once before the first write, so the step after the wait follows the same choice that
    // was sent.
    const bool manual = rdobtnManual->isChecked();
    bool ok = ModifyAirConditionAuto(device->SubNetID, device->DeviceID,
                                     manual ? AirConditionManual : AirConditionAutomatic);
    // The second write is made only in manual control and only after the switch to it succeeded.
    // Manual with rdoWind[2] and rdoCold sends 2 and 1; with rdoHeat it sends 2 and 0.
    if (ok && manual)
        ok = ModifyAirConditionMode(device->SubNetID, device->DeviceID, quint8(fan), rdoCold->isChecked() ? 1 : 0);
    // Read back whatever the outcome: when the first write succeeded and the second failed, the
    // device has already changed to manual, and only a new read shows that.
    RefreshAirConditionStatus();
    if (!ok)
        bitbtnSaveControlMode->setEnabled(true);
}
