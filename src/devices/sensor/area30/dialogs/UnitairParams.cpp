/*
 * Shows the air-quality settings of one sensor and writes them back. Choosing a device parses its
 * list entry into DevSubNetID and DevDeviceID, marks the settings as not read, sends the read
 * request and decodes RecBuf into the controls. A save goes the other way: ShownParams collects
 * the controls, EncodeAirParams packs them and the bytes go to the address kept by the last
 * choice. busy_ is shared by reading, writing and closing, so that one wait runs at a time and the
 * dialog outlives it. unread_ knows which controls hold a real value, and both the number labels
 * and the save depend on it.
 */
#include "devices/sensor/area30/dialogs/UnitairParams.h"

#include "comm/requests/zanReplyWait.h"
#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanReadName.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/controls/zanUnreadSettings.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/forms/zanCloseButton.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace {

constexpr quint16 ReadAirParams = 0x162C;
constexpr quint16 WriteAirParams = 0x162E;
constexpr int BaseValueDigits = 4;

// Holds the dialog busy for one wait: the list (and a button) disabled, closing refused, the hourglass shown.
class TAirParamsBusy {
public:
    // Takes the dialog's flag by reference, so the destructor clears it however the block is left:
    // at its end, by a return or by an exception.
    TAirParamsBusy(bool& busy, std::initializer_list<QWidget*> controls) : busy_(busy), controls_(controls)
    {
        busy_ = true;
        for (QWidget* control : controls_)
            control->setEnabled(false);
    }
    ~TAirParamsBusy()
    {
        // Enables the controls whatever their state was before, so a caller whose button depends
        // on a right has to set it again afterwards.
        for (QWidget* control : controls_)
            control->setEnabled(true);
        busy_ = false;
    }

private:
    bool& busy_;
    // Copied into a vector because the array behind an initializer_list is gone once the
    // constructor call has ended.
    std::vector<QWidget*> controls_;
    TWaitCursor hourglass_;
};

} // namespace

TfrmairParams::TfrmairParams(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QString::fromLatin1(AirParamsFormName)), unread_(new TUnreadSettings(this))
{
    // Closing frees the dialog, which is why closeEvent refuses while a wait is running.
    setAttribute(Qt::WA_DeleteOnClose);
    lblDeviceInfo = NewControl<QLabel>("lblDeviceInfo", this);
    cboDeviceInfo = NewControl<QComboBox>("cboDeviceInfo", this);
    grpTime = NewControl<QGroupBox>("grpTime", this);
    lblPowerOn = NewControl<QLabel>("lblPowerOn", grpTime);
    trbarPowerOn = NewTrackBar("trbarPowerOn", grpTime, 10, 180);
    lbPowOnvalue = NewControl<QLabel>("lbPowOnvalue", grpTime);
    lblswitch = NewControl<QLabel>("lblswitch", grpTime);
    trbarswitch = NewTrackBar("trbarswitch", grpTime, 0, 60);
    lbswitchValue = NewControl<QLabel>("lbswitchValue", grpTime);
    grpThreshold = NewControl<QGroupBox>("grpThreshold", this);
    for (int tag = 1; tag <= AirThresholds; ++tag) {
        // Tags count from 1 and the arrays from 0: tag 6 names trbar6 and is kept at index 5.
        const auto at = std::size_t(tag - 1);
        const QByteArray n = QByteArray::number(tag);
        // The joined name is a temporary that ends with the statement, so its constData() is good
        // only during the call.
        lblThreshold[at] = NewControl<QLabel>(("lblThreshold" + n).constData(), grpThreshold);
        trbar[at] = NewTrackBar(("trbar" + n).constData(), grpThreshold, AirThresholdMinimum, AirThresholdMaximum);
        trbarvalue[at] = NewControl<QLabel>(("trbarvalue" + n).constData(), grpThreshold);
        // The tag is captured by value, as the loop variable is gone when the signal arrives.
        connect(trbar[at], &QSlider::valueChanged, this, [this, tag] { trbar1Change(tag); });
        trbar1Change(tag);
    }
    grpBasic = NewControl<QGroupBox>("grpBasic", this);
    rbtnAuto = NewControl<QRadioButton>("rbtnAuto", grpBasic);
    rbtnSepecial = NewControl<QRadioButton>("rbtnSepecial", grpBasic);
    rbtnAuto->setChecked(true);
    lblBasicValue = NewControl<QLabel>("lblBasicValue", grpBasic);
    edtBasicValue = NewControl<QLineEdit>("edtBasicValue", grpBasic);
    edtBasicValue->setMaxLength(BaseValueDigits);
    btnReadInfo = NewControl<QPushButton>("btnReadInfo", this);
    btnSaveInfo = NewControl<QPushButton>("btnSaveInfo", this);
    bitbtnClose = NewCloseButton(this);
    // A push button in a QDialog is auto-default, so Enter in the base value box could otherwise
    // start a read or a write.
    for (QPushButton* button : {btnReadInfo, btnSaveInfo})
        button->setAutoDefault(false);

    CreateForm();
    setWindowTitle(GetLanguageText("frmairParams", "00001"));
    SetFormIcon(this, SensorsHDeviceArea);
    // The value labels show the track bars' positions (the layout file gives them no caption).
    ShowBarValues();
    rbtnAutoClick();
    FillSensorsHDeviceList(cboDeviceInfo, QString(), QString());
    btnSaveInfo->setEnabled(CanModify());

    connect(cboDeviceInfo, &QComboBox::activated, this, [this] { cboDeviceInfoClick(); });
    connect(btnReadInfo, &QPushButton::clicked, this, [this] { btnReadInfoClick(); });
    connect(btnSaveInfo, &QPushButton::clicked, this, [this] { btnSaveInfoClick(); });
    connect(trbarPowerOn, &QSlider::valueChanged, this, [this] { trbarPowerOnChange(); });
    connect(trbarswitch, &QSlider::valueChanged, this, [this] { trbarswitchChange(); });
    connect(rbtnAuto, &QRadioButton::clicked, this, [this] { rbtnAutoClick(); });
    connect(rbtnSepecial, &QRadioButton::clicked, this, [this] { rbtnAutoClick(); });
    // editingFinished comes on Enter or when the box loses the focus, so the range is checked once
    // the number is complete and not at each key.
    connect(edtBasicValue, &QLineEdit::editingFinished, this, [this] { edtBasicValueExit(); });
}

void TfrmairParams::ReceiveValueFrmSrcForm(const QString& caption, const QString& deviceEntry, quint16)
{
    try {
        // The title is set before the read, which passes windowTitle() along with its request.
        setWindowTitle(caption);
        const TSensorsHDevice device = ParseSensorsHDevice(deviceEntry);
        DevSubNetID = device.SubNetID;
        DevDeviceID = device.DeviceID;
        ShowSensorsHDevice(cboDeviceInfo, deviceEntry);
        // A choice made by code does not emit activated, so the read is started by hand.
        cboDeviceInfoClick();
    } catch (...) {
    }
}

bool TfrmairParams::IsDeviceListed() const
{
    return !cboDeviceInfo->currentText().trimmed().isEmpty();
}

TAirParams TfrmairParams::ShownParams() const
{
    TAirParams params;
    params.PowerOnDelay = trbarPowerOn->value();
    params.SwitchTime = trbarswitch->value();
    for (std::size_t n = 0; n < AirThresholds; ++n)
        params.Thresholds[n] = trbar[n]->value();
    params.SpecifiedBase = rbtnSepecial->isChecked();   // a kind nobody chose is not the specified one
    // An automatic base leaves the box shut, perhaps without a value: it goes as a read shows one out of range.
    bool number = false;
    const int base = edtBasicValue->text().trimmed().toInt(&number);
    // An empty box or "abc" leaves number false, and a number outside the range fails the
    // comparisons; in both cases AirBaseMinimum is returned.
    params.BaseValue = number && base >= AirBaseMinimum && base <= AirBaseMaximum ? base : AirBaseMinimum;
    return params;
}

void TfrmairParams::ShowParams(const TAirParams& params)
{
    trbarPowerOn->setValue(params.PowerOnDelay);
    trbarswitch->setValue(params.SwitchTime);
    for (std::size_t n = 0; n < AirThresholds; ++n)
        trbar[n]->setValue(params.Thresholds[n]);
    // valueChanged stays silent for a bar that already stood at the new value, so the labels are
    // refilled here for all bars.
    ShowBarValues();
    (params.SpecifiedBase ? rbtnSepecial : rbtnAuto)->setChecked(true);
    // setChecked does not emit clicked, so the base value box is opened or shut by hand.
    rbtnAutoClick();
    edtBasicValue->setText(QString::number(params.BaseValue));
}

// ---- Reading and writing ----------------------------------------------------------------------------------------

void TfrmairParams::cboDeviceInfoClick()
{
    // A call that arrives while another wait is running is dropped, so requests do not nest.
    if (busy_ || !IsDeviceListed())
        return;
    try {
        const TSensorsHDevice device = ParseSensorsHDevice(cboDeviceInfo->currentText());
        // An entry that cannot be parsed leaves the kept address and the shown values as they
        // were.
        if (!device.Valid)
            return;
        DevSubNetID = device.SubNetID;
        DevDeviceID = device.DeviceID;
        const TAirParamsBusy busy(busy_, {cboDeviceInfo});
        const TNamedRead read(windowTitle(), TWaitKind::DialogRead);
        // Cleared before the request goes out: if it fails, the previous device's values are gone
        // and a save asks for new ones.
        MarkNothingRead();
        if (!SendAndWaitReply(DevSubNetID, DevDeviceID, {}, 0, ReadAirParams, false, QString(), windowTitle(), 0))
            return;
        // Must come before ShowParams, because BarValueText gives no number for a bar still marked
        // as not read.
        unread_->Read(ReadSettings());
        unread_->Read({edtBasicValue});
        // The reply unit left the 11 bytes at the start of RecBuf.
        ShowParams(DecodeAirParams(std::span<const quint8>(RecBuf.data(), AirParamsBytes)));
    } catch (...) {
    }
}

// The base value box is left out on purpose: btnSaveInfoClick asks for it separately, and only
// while the specified kind is chosen.
QList<QWidget*> TfrmairParams::ReadSettings() const
{
    QList<QWidget*> settings{trbarPowerOn, trbarswitch, rbtnAuto, rbtnSepecial};
    for (QSlider* bar : trbar)
        settings << bar;
    return settings;
}

void TfrmairParams::MarkNothingRead()
{
    unread_->NotRead(lblPowerOn, {trbarPowerOn});
    unread_->NotRead(lblswitch, {trbarswitch});
    for (std::size_t n = 0; n < AirThresholds; ++n)
        unread_->NotRead(lblThreshold[n], {trbar[n]});
    // The two buttons are marked together, as they are the two answers to one setting.
    unread_->NotRead(grpBasic, {rbtnAuto, rbtnSepecial});
    unread_->NotRead(lblBasicValue, {edtBasicValue});
    rbtnAutoClick();
    ShowBarValues();
}

void TfrmairParams::btnReadInfoClick()
{
    if (busy_ || !IsDeviceListed())
        return;
    // QSlider holds a value within its range, so the power-on bar, which starts at 10, stops at 10
    // and not at 0.
    for (QSlider* bar : {trbarPowerOn, trbarswitch})
        bar->setValue(0);
    for (QSlider* bar : trbar)
        bar->setValue(0);
    btnReadInfo->setEnabled(false);
    cboDeviceInfoClick();
    // Reached after a failed read as well, since cboDeviceInfoClick catches the exceptions of its
    // request.
    btnReadInfo->setEnabled(true);
}

void TfrmairParams::btnSaveInfoClick()
{
    if (busy_ || !CanModify() || !IsDeviceListed())
        return;
    // The settings are asked for first, so the kind of base value is known before the code below
    // depends on it.
    if (unread_->AskFor(ReadSettings()))
        return;
    // The base value is the installer's only while it is the specified one (the box is shut otherwise); one the
    // device cannot take is not sent.
    const bool specified = rbtnSepecial->isChecked();
    if (specified && unread_->AskFor({edtBasicValue}))
        return;
    if (specified && !IsNumeric(edtBasicValue->text().trimmed(), true, AirBaseMinimum, AirBaseMaximum, false)) {
        // Repeats the check, puts the minimum into the box and selects it. Nothing is sent, so the
        // user sees the replaced number and has to save again.
        edtBasicValueExit();
        return;
    }
    try {
        // The guard lives until the end of the try block, so the save button and the list are shut
        // for the whole write.
        const TAirParamsBusy busy(busy_, {cboDeviceInfo, btnSaveInfo});
        const QByteArray payload = EncodeAirParams(ShownParams());
        SendAndWaitReply(DevSubNetID, DevDeviceID, payload, int(payload.size()), WriteAirParams, false, QString(),
                         windowTitle(), 0);
    } catch (...) {
    }
    // The guard has just enabled the button regardless of rights, so the modify right is applied
    // again.
    btnSaveInfo->setEnabled(CanModify());
}

// ---- Controls ---------------------------------------------------------------------------------------------------

void TfrmairParams::trbarPowerOnChange()
{
    lbPowOnvalue->setText(BarValueText(trbarPowerOn));
}

void TfrmairParams::trbarswitchChange()
{
    lbswitchValue->setText(BarValueText(trbarswitch));
}

void TfrmairParams::trbar1Change(int tag)
{
    // A tag outside 1..AirThresholds is ignored, as it would index past the arrays; tag 3 uses
    // index 2.
    if (tag >= 1 && tag <= AirThresholds)
        trbarvalue[std::size_t(tag - 1)]->setText(BarValueText(trbar[std::size_t(tag - 1)]));
}

void TfrmairParams::ShowBarValues()
{
    trbarPowerOnChange();
    trbarswitchChange();
    for (int tag = 1; tag <= AirThresholds; ++tag)
        trbar1Change(tag);
}

QString TfrmairParams::BarValueText(const QSlider* bar) const
{
    // A bar without a place (not read) shows no number beside it either.
    return unread_->HasValue(bar) ? QString::number(bar->value()) : QString();
}

void TfrmairParams::rbtnAutoClick()
{
    // Reads the button's state and not the sender, so one handler serves both radio buttons and
    // the calls made from code.
    edtBasicValue->setEnabled(rbtnSepecial->isChecked());
}

void TfrmairParams::edtBasicValueExit()
{
    if (IsNumeric(edtBasicValue->text().trimmed(), true, AirBaseMinimum, AirBaseMaximum, true))
        return;
    // The refused text is replaced by the smallest allowed value and selected, so the next key
    // overwrites it.
    edtBasicValue->setText(QString::number(AirBaseMinimum));
    edtBasicValue->setFocus();
    edtBasicValue->selectAll();
}

// ---- Closing ----------------------------------------------------------------------------------------------------

void TfrmairParams::closeEvent(QCloseEvent* event)
{
    // The wait runs inside a handler of this dialog: it must not be freed under it.
    if (busy_) {
        event->ignore();
        return;
    }
    // From here the normal close runs, and WA_DeleteOnClose frees the dialog.
    QDialog::closeEvent(event);
}

void RegisterAirParamsDialog()
{
    // The factory makes a new dialog at each call, which fits a form that frees itself on closing.
    RegisterFormFactory(QString::fromLatin1(AirParamsFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmairParams(owner); });
}
