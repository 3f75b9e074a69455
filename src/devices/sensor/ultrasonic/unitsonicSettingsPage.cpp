/*
 * Reads and saves a sensor's settings page as runs of bus requests. Both runs are lists of
 * callables made by Step and executed in order until one fails. The Show methods turn decoded
 * replies into control states; the parameters alone are decoded here, from the shared RecBuf. The
 * Typed methods go the other way and collect the controls for a save. The number fields are
 * checked while editing and again before a save, because values set by code pass the field
 * handlers by.
 */
#include "devices/sensor/ultrasonic/unitsonicSettingsPage.h"

#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <tuple>

namespace {

constexpr quint16 ReadItemRemark = 0x1666;
constexpr quint16 WriteItemRemark = 0x1668;
constexpr quint16 ReadLiveStatus = 0x1645;
constexpr quint16 ReadEnables = 0x165E;
constexpr quint16 WriteEnables = 0x1660;
constexpr quint16 ReadCompensation = 0x1641;
constexpr quint16 WriteCompensation = 0x1643;
constexpr quint16 ReadParameters = 0x166E;
constexpr quint16 WriteParameters = 0x1670;
constexpr quint8 DryContact1 = 1;
constexpr quint8 DryContact2 = 2;

// The presence distance in cm, the detection count and the detection time list (0.1 .. 5.0 s).
constexpr int MinDistance = 100;
constexpr int MaxDistance = 600;
constexpr int MinCount = 1;
constexpr int MaxCount = 10;
constexpr int DetectionTimes = 50;

} // namespace

TUltrasonicSettingsPage::TUltrasonicSettingsPage(ISensorsHEditorHost& host, QTabWidget* pages) : host_(host)
{
    AddSensorsHPage(pages, this, "tabdetail");
    lblDevIndetail = NewControl<QLabel>("lblDevIndetail", this);
    cboDevIndetail = NewControl<QComboBox>("cboDevIndetail", this);

    grpSchRemark = NewControl<QGroupBox>("grpSchRemark", this);
    lblDryOne = NewControl<QLabel>("lblDryOne", grpSchRemark);
    edtDryOne = NewControl<QLineEdit>("edtDryOne", grpSchRemark);
    lblDryTwo = NewControl<QLabel>("lblDryTwo", grpSchRemark);
    edtDryTwo = NewControl<QLineEdit>("edtDryTwo", grpSchRemark);

    grpSceIndetail = NewControl<QGroupBox>("grpSceIndetail", this);
    lbcurTemp = NewControl<QLabel>("lbcurTemp", grpSceIndetail);
    lbSce1 = NewControl<QLabel>("lbSce1", grpSceIndetail);
    lbCurLux = NewControl<QLabel>("lbCurLux", grpSceIndetail);
    lbSce2 = NewControl<QLabel>("lbSce2", grpSceIndetail);
    lbIRsensor = NewControl<QLabel>("lbIRsensor", grpSceIndetail);
    lbSce3 = NewControl<QLabel>("lbSce3", grpSceIndetail);
    lbUtrasonic = NewControl<QLabel>("lbUtrasonic", grpSceIndetail);
    lbSce4 = NewControl<QLabel>("lbSce4", grpSceIndetail);

    grpothers = NewControl<QGroupBox>("grpothers", this);
    // Boxes are named from 1 while the array counts from 0. The temporary byte array lives until
    // the NewControl call has ended, so the pointer into it stays valid there.
    for (int i = 0; i < UltrasonicEnableFlags; ++i)
        chbsensor[std::size_t(i)] =
            NewControl<QCheckBox>(QStringLiteral("chbsensor%1").arg(i + 1).toLatin1().constData(), grpothers);
    lbTempCompensation = NewControl<QLabel>("lbTempCompensation", grpothers);
    Trb11 = NewTrackBar("Trb11", grpothers, -5, 5);
    stxt1 = NewControl<QLabel>("stxt1", grpothers);
    lbLuxCompensation = NewControl<QLabel>("lbLuxCompensation", grpothers);
    Trb21 = NewTrackBar("Trb21", grpothers, -100, 100);
    stxt3 = NewControl<QLabel>("stxt3", grpothers);

    grpUltrasonic = NewControl<QGroupBox>("grpUltrasonic", this);
    lbIRSensitivity = NewControl<QLabel>("lbIRSensitivity", grpUltrasonic);
    Trb31 = NewTrackBar("Trb31", grpUltrasonic, 1, 100);
    stxt5 = NewControl<QLabel>("stxt5", grpUltrasonic);
    rbtnExist = NewControl<QRadioButton>("rbtnExist", grpUltrasonic);
    rbtnMove = NewControl<QRadioButton>("rbtnMove", grpUltrasonic);
    lbU1 = NewControl<QLabel>("lbU1", grpUltrasonic);
    edtU1 = NewControl<QLineEdit>("edtU1", grpUltrasonic);
    edtU1->setMaxLength(3);
    lbU1Unit = NewControl<QLabel>("lbU1Unit", grpUltrasonic);
    lbU3 = NewControl<QLabel>("lbU3", grpUltrasonic);
    edtU3 = NewControl<QComboBox>("edtU3", grpUltrasonic);
    // The C locale keeps a decimal point whatever the user's language. Item 0 reads "0.1" and item
    // 49 "5.0", so the index plus 1 is the time in tenths.
    for (int i = 0; i < DetectionTimes; ++i)
        edtU3->addItem(QLocale::c().toString((i + 1) / 10.0, 'f', 1));
    // Adding the first item to an empty combo box selects it, so that choice is taken back here.
    edtU3->setCurrentIndex(-1);
    lbU3Unit = NewControl<QLabel>("lbU3Unit", grpUltrasonic);
    lbU4 = NewControl<QLabel>("lbU4", grpUltrasonic);
    edtU4 = NewControl<QLineEdit>("edtU4", grpUltrasonic);
    edtU4->setMaxLength(2);
    edtU4->setText(QStringLiteral("1"));
    lbHeight = NewControl<QLabel>("lbHeight", grpUltrasonic);
    lbHeightValue = NewControl<QLabel>("lbHeightValue", grpUltrasonic);

    btnSaveIndetail = NewControl<QPushButton>("btnSaveIndetail", this);
    BitBtn1 = NewControl<QPushButton>("BitBtn1", this);

    connect(cboDevIndetail, &QComboBox::activated, this, [this] { cboDevIndetailClick(); });
    connect(btnSaveIndetail, &QPushButton::clicked, this, [this] { btnSaveIndetailClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
    for (QSlider* bar : {Trb11, Trb21, Trb31})
        connect(bar, &QSlider::valueChanged, this, [this, bar] { TrbChange(bar); });
    // The distance is judged when editing ends, since the first digit of a valid 300 is below the
    // minimum. The count can be judged at each keystroke; textEdited reports user typing alone, so
    // the setText inside edtU4Change does not trigger it again.
    connect(edtU1, &QLineEdit::editingFinished, this, [this] { edtU1Exit(); });
    connect(edtU4, &QLineEdit::textEdited, this, [this] { edtU4Change(); });
}

void TUltrasonicSettingsPage::ApplyRights()
{
    btnSaveIndetail->setEnabled(CanModify());
}

// The mode buttons, the live readings and the height are left as they are. A bar that moves
// updates its label through valueChanged.
void TUltrasonicSettingsPage::ClearPage()
{
    edtDryOne->clear();
    edtDryTwo->clear();
    for (QCheckBox* box : chbsensor)
        box->setChecked(false);
    for (QSlider* bar : {Trb11, Trb21, Trb31})
        bar->setValue(0);   // the IR sensitivity stops at its minimum, 1
    edtU1->clear();
    edtU3->setCurrentIndex(-1);
    edtU4->setText(QStringLiteral("1"));
}

// Calls TrbChange directly because a bar that does not move emits no valueChanged.
void TUltrasonicSettingsPage::ShowBarValues()
{
    for (QSlider* bar : {Trb11, Trb21, Trb31})
        TrbChange(bar);
}

void TUltrasonicSettingsPage::TrbChange(QSlider* bar)
{
    // A bar other than Trb11 and Trb21 is taken to be Trb31, so a further bar would need its own
    // case here.
    QLabel* value = bar == Trb11 ? stxt1 : bar == Trb21 ? stxt3 : stxt5;
    value->setText(QString::number(bar->value()));
}

// ---- What the device says ---------------------------------------------------------------------------------

void TUltrasonicSettingsPage::ShowDryContactRemark(int item, const QString& remark)
{
    if (item == DryContact1)
        edtDryOne->setText(remark);
    else if (item == DryContact2)
        edtDryTwo->setText(remark);
}

void TUltrasonicSettingsPage::ShowLiveStatus(const TUltrasonicLiveStatus& status)
{
    lbSce1->setText(status.TemperatureText);
    lbSce2->setText(status.BrightnessText);
    lbSce3->setText(status.IRSensorText);
    lbSce4->setText(status.UltrasonicText);
}

void TUltrasonicSettingsPage::ShowEnableFlags(const std::vector<bool>& enabled)
{
    // The shorter of the two lengths ends the loop: with five flags, boxes 6 to 8 keep their
    // ticks.
    for (std::size_t i = 0; i < chbsensor.size() && i < enabled.size(); ++i)
        chbsensor[i]->setChecked(enabled[i]);
}

void TUltrasonicSettingsPage::ShowCompensation(const TSensorsHCompensation& values)
{
    // The bars keep the values in their ranges.
    const std::array<QSlider*, 2> bars{Trb11, Trb21};
    for (std::size_t i = 0; i < bars.size() && i < values.Compensations.size(); ++i) {
        // A value beyond the bar's range stops at the limit, and a later save sends that limit: a
        // temperature compensation of 7 becomes 5.
        bars[i]->setValue(values.Compensations[i]);
        // Needed for the case where the bar already stands at this value and so emits no signal.
        TrbChange(bars[i]);
    }
}

void TUltrasonicSettingsPage::ShowSettings(const TUltrasonicSettings& settings)
{
    // The bar starts at 1, so a sensitivity of 0 is shown, and later saved, as 1.
    Trb31->setValue(settings.IRSensitivity);
    // A mode other than 0 or 1 leaves the buttons unchanged.
    if (settings.Mode == 0)
        rbtnExist->setChecked(true);
    else if (settings.Mode == 1)
        rbtnMove->setChecked(true);
    // Shown as received, even outside 100..600; btnSaveIndetailClick checks the range before a
    // save.
    edtU1->setText(QString::number(settings.PresenceDistance));
    // Time n tenths is item n - 1; 0 (or a time the list lacks) leaves no item chosen.
    edtU3->setCurrentIndex(settings.DetectionTime >= 1 && settings.DetectionTime <= DetectionTimes
                               ? settings.DetectionTime - 1
                               : -1);
    edtU4->setText(QString::number(settings.DetectionCount));
    // For display alone: TypedSettings does not fill Height from it.
    lbHeightValue->setText(QString::number(settings.Height));
}

// ---- Reading and saving -----------------------------------------------------------------------------------

void TUltrasonicSettingsPage::cboDevIndetailClick()
{
    ChooseSensorsHDevice(host_, cboDevIndetail, [this] { ReadSettings(); });
}

// The closure copies its arguments because it runs after this call has returned. Making a step
// sends nothing.
std::function<bool()> TUltrasonicSettingsPage::Step(quint16 op, const QByteArray& payload, const QString& timeoutText)
{
    return [this, op, payload, timeoutText] { return SensorsHRequest(host_, op, payload, timeoutText); };
}

bool TUltrasonicSettingsPage::ReadSettings()
{
    const QString remarks = grpSchRemark->title();
    const QString others = grpothers->title();
    // The parameters must stay the last read, because the decoding below takes what RecBuf holds
    // after the final request. A failed step returns before that, so the parameter fields keep
    // their former values while groups already answered may have changed.
    if (!RunSensorsHSteps({Step(ReadItemRemark, QByteArray(1, char(DryContact1)), remarks),
                           Step(ReadItemRemark, QByteArray(1, char(DryContact2)), remarks),
                           Step(ReadLiveStatus, {}, grpSceIndetail->title()), Step(ReadEnables, {}, others),
                           Step(ReadCompensation, {}, others), Step(ReadParameters, {}, others)},
                          0))
        return false;
    ShowSettings(DecodeUltrasonicSettings(RecBuf));
    return true;
}

void TUltrasonicSettingsPage::edtU1Exit()
{
    // A bad distance is replaced by the minimum, not by the nearest limit: 700 becomes 100.
    if (IsNumericInRange(edtU1->text(), true, MinDistance, MaxDistance, true))
        return;
    edtU1->setText(QString::number(MinDistance));
    FocusAndSelect(edtU1);
}

void TUltrasonicSettingsPage::edtU4Change()
{
    // Judges the text typed so far: "2" passes, then "25" is out of range and the field falls back
    // to "1". Typing 10 works because its first digit is itself a valid count.
    if (IsNumericInRange(edtU4->text(), true, MinCount, MaxCount, true))
        return;
    edtU4->setText(QString::number(MinCount));
    FocusAndSelect(edtU4);
}

TUltrasonicSettings TUltrasonicSettingsPage::TypedSettings() const
{
    TUltrasonicSettings settings;
    settings.IRSensitivity = quint8(Trb31->value());
    // With neither button checked this gives 0, the same as rbtnExist.
    settings.Mode = rbtnMove->isChecked() ? 1 : 0;
    settings.PresenceDistance = quint16(StrToIntDef(edtU1->text().trimmed(), MinDistance));
    // Reverses ShowSettings: item 4, "0.5", gives 5 tenths, and no choice (-1) gives 0.
    settings.DetectionTime = quint8(edtU3->currentIndex() + 1);
    settings.DetectionCount = quint8(StrToIntDef(edtU4->text().trimmed(), MinCount));
    return settings;
}

TUltrasonicEnables TUltrasonicSettingsPage::TypedEnables() const
{
    TUltrasonicEnables enabled{};
    for (std::size_t i = 0; i < enabled.size(); ++i)
        enabled[i] = chbsensor[i]->isChecked();
    return enabled;
}

void TUltrasonicSettingsPage::btnSaveIndetailClick()
{
    // The name in the list must match the device the host addresses, ignoring case, so that the
    // values on the page are not written to another sensor. A mismatch ends the save without a
    // message.
    if (!CanModify() || cboDevIndetail->currentText().trimmed().compare(host_.DevText(), Qt::CaseInsensitive) != 0
        || host_.DevText().isEmpty())
        return;
    // A distance or count the device cannot take is not sent: the edit says what it must hold.
    for (const auto& [edit, minimum, maximum] : {std::tuple{edtU1, MinDistance, MaxDistance},
                                                 std::tuple{edtU4, MinCount, MaxCount}}) {
        // The first field that fails gets the focus, and the return comes before a single request
        // is sent.
        if (!IsNumericInRange(edit->text(), true, minimum, maximum, true)) {
            FocusAndSelect(edit);
            return;
        }
    }
    RunSensorsHAction(host_, btnSaveIndetail, [this] { SaveSettings(); });
}

// The payloads are built with the list, before the first write starts, so a change made on the
// page during the pauses does not reach the later steps. Groups written before a failure stay
// written; there is no rollback.
bool TUltrasonicSettingsPage::SaveSettings()
{
    const QString remarks = grpSchRemark->title();
    const QString others = grpothers->title();
    return RunSensorsHSteps(
        {Step(WriteItemRemark, UltrasonicItemRemarkPayload(DryContact1, edtDryOne->text()), remarks),
         Step(WriteItemRemark, UltrasonicItemRemarkPayload(DryContact2, edtDryTwo->text()), remarks),
         Step(WriteEnables, UltrasonicEnablesPayload(TypedEnables()), others),
         Step(WriteCompensation, UltrasonicCompensationPayload(Trb11->value(), Trb21->value()), others),
         Step(WriteParameters, UltrasonicSettingsPayload(TypedSettings()), QString())},
        UltrasonicWritePauseMs);
}
