/*
 * Builds the settings tab, turns its controls into request payloads and puts decoded answers back
 * into them. EnableBoxes and TrackBarsInOrder fix one order for showing and for packing, so
 * position i means the same sensor value in both directions. Reads and writes are built as lists
 * of closures and run in turn through the host, which must already have taken the device. The Show
 * methods only touch controls and send nothing, so an answer cannot start another request.
 * Exceptions from the requests are caught in the handlers, and the page then keeps its present
 * contents.
 */
#include "devices/sensor/area30/pages/unitSensorsHSettingsPage.h"

#include "devices/sensor/area30/dialogs/UnitairParams.h"
#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/protocol/zanSignMagnitude.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

namespace {

// The area-30 requests of this page.
constexpr quint16 ReadMultiSensorCompensation = 0x1600;
constexpr quint16 WriteMultiSensorCompensation = 0x1602;
constexpr quint16 ReadMultiSensorLiveStatus = 0x1604;
constexpr quint16 ReadMultiSensorEnables = 0x161C;
constexpr quint16 WriteMultiSensorEnables = 0x161E;
constexpr quint16 ReadMultiSensorItemRemark = 0x1624;
constexpr quint16 WriteMultiSensorItemRemark = 0x1626;

// Name becomes the control's object name, and both limits are inclusive.
struct TTrackBarRange {
    const char* Name;
    int Minimum;
    int Maximum;
    bool Enabled;   // the air and gas sensors' values are shown, not set
};

// Compensation and tolerance of each sensor, in wire order.
constexpr TTrackBarRange TrackBarRanges[] = {
    {"Trb11", -5, 5, true},     {"Trb12", 2, 10, true},  {"Trb21", -100, 100, true}, {"Trb22", 5, 100, true},
    {"Trb31", -5, 5, true},     {"Trb32", 2, 10, true},  {"Trb41", -5, 5, false},    {"Trb42", 2, 10, false},
    {"Trb51", -5, 5, false},    {"Trb52", 2, 10, false},
};

// Disabling stops only the user. setValue still works on a disabled bar, so the air and gas
// figures can be shown, and CompensationPayload sends them back with the rest.
QSlider* NewCompensationTrackBar(const TTrackBarRange& range, QWidget* parent)
{
    QSlider* bar = NewTrackBar(range.Name, parent, range.Minimum, range.Maximum);
    bar->setEnabled(range.Enabled);
    return bar;
}

} // namespace

// The simulation page uses this too, for the label beside its air-level bar.
QString SensorsHAirLevelText(int level)
{
    switch (level) {
    case 1:
        return GetLanguageText("frmsensorH", "00001");
    case 2:
        return GetLanguageText("frmsensorH", "00002");
    case 3:
        return GetLanguageText("frmsensorH", "00003");
    default:
        return GetLanguageText("frmsensorH", "00000");
    }
}


TSensorsHSettingsPage::TSensorsHSettingsPage(ISensorsHEditorHost& host, QTabWidget* pages) : host_(host)
{
    AddSensorsHPage(pages, this, "tabdetail");
    grpDevIndetail = NewControl<QGroupBox>("grpDevIndetail", this);
    cboDevIndetail = NewControl<QComboBox>("cboDevIndetail", grpDevIndetail);

    grpSchRemark = NewControl<QGroupBox>("grpSchRemark", this);
    lblDryOne = NewControl<QLabel>("lblDryOne", grpSchRemark);
    edtDryOne = NewControl<QLineEdit>("edtDryOne", grpSchRemark);
    lblDryTwo = NewControl<QLabel>("lblDryTwo", grpSchRemark);
    edtDryTwo = NewControl<QLineEdit>("edtDryTwo", grpSchRemark);
    // The cap counts characters, set to the number of bytes the remark field has in the payload.
    for (QLineEdit* remark : {edtDryOne, edtDryTwo})
        remark->setMaxLength(RemarkBusBytes);

    grpSceIndetail = NewControl<QGroupBox>("grpSceIndetail", this);
    lbcurTemp = NewControl<QLabel>("lbcurTemp", grpSceIndetail);
    lbcurTempvalue = NewControl<QLabel>("lbcurTempvalue", grpSceIndetail);
    lbCurLux = NewControl<QLabel>("lbCurLux", grpSceIndetail);
    lbCurLuxvalue = NewControl<QLabel>("lbCurLuxvalue", grpSceIndetail);
    lbcurMos = NewControl<QLabel>("lbcurMos", grpSceIndetail);
    lbcurMosvalue = NewControl<QLabel>("lbcurMosvalue", grpSceIndetail);
    lbCurair = NewControl<QLabel>("lbCurair", grpSceIndetail);
    lbCurairvalue = NewControl<QLabel>("lbCurairvalue", grpSceIndetail);
    lbcurgas = NewControl<QLabel>("lbcurgas", grpSceIndetail);
    lbcurgasvalue = NewControl<QLabel>("lbcurgasvalue", grpSceIndetail);
    btnReScene = NewControl<QPushButton>("btnReScene", grpSceIndetail);

    grpairParams = NewControl<QGroupBox>("grpairParams", this);
    btnAirParams = NewControl<QPushButton>("btnAirParams", grpairParams);

    grpsensorsSet = NewControl<QGroupBox>("grpsensorsSet", this);
    chbTemp = NewControl<QCheckBox>("chbTemp", grpsensorsSet);
    chbLux = NewControl<QCheckBox>("chbLux", grpsensorsSet);
    chbMos = NewControl<QCheckBox>("chbMos", grpsensorsSet);
    chbAir = NewControl<QCheckBox>("chbAir", grpsensorsSet);
    chbGas = NewControl<QCheckBox>("chbGas", grpsensorsSet);
    chbDryOne = NewControl<QCheckBox>("chbDryOne", grpsensorsSet);
    chbDryTwo = NewControl<QCheckBox>("chbDryTwo", grpsensorsSet);
    chbUVswitch1 = NewControl<QCheckBox>("chbUVswitch1", grpsensorsSet);
    chbUVswitch2 = NewControl<QCheckBox>("chbUVswitch2", grpsensorsSet);
    lblCompensation = NewControl<QLabel>("lblCompensation", grpsensorsSet);
    lblTolerance = NewControl<QLabel>("lblTolerance", grpsensorsSet);
    const char* const rowNames[Sensors] = {"lblTempSet", "lblLuxSet", "lblMosSet", "lblAirSet", "lblGasSet"};
    for (int i = 0; i < Sensors; ++i)
        lblSensorSet[std::size_t(i)] = NewControl<QLabel>(rowNames[i], grpsensorsSet);
    // The index here is the tag used throughout: even tags are compensations, odd ones tolerances.
    // This list, TrackBarRanges and TrackBarsInOrder must keep the same order, or a bar gets
    // another sensor's range or value.
    QSlider** bars[TrackBars] = {&Trb11, &Trb12, &Trb21, &Trb22, &Trb31, &Trb32, &Trb41, &Trb42, &Trb51, &Trb52};
    for (int tag = 0; tag < TrackBars; ++tag) {
        *bars[tag] = NewCompensationTrackBar(TrackBarRanges[tag], grpsensorsSet);
        // Labels count from 1 and tags from 0, so tag 0 writes to stxt1 and tag 9 to stxt10.
        const QByteArray name = "stxt" + QByteArray::number(tag + 1);
        stxt[std::size_t(tag)] = NewControl<QLabel>(name.constData(), grpsensorsSet);
        // The tag is captured by value because the loop variable is gone by the time the signal
        // fires.
        connect(*bars[tag], &QSlider::valueChanged, this, [this, tag] { Trb11Change(tag); });
        // The signal was connected after the bar got its range, so its starting value has raised
        // no call yet and the label is filled directly.
        Trb11Change(tag);
    }

    btnReadIndetail = NewControl<QPushButton>("btnReadIndetail", this);
    btnSaveIndetail = NewControl<QPushButton>("btnSaveIndetail", this);
    bitbtnCloseIndetail = NewCloseButton(host_.Window(), this, "bitbtnCloseIndetail");

    // activated fires only when the user picks an entry, even the same one again. Filling or
    // changing the list from code therefore starts no reads.
    connect(cboDevIndetail, &QComboBox::activated, this, [this] { cboDevIndetailClick(); });
    connect(btnReadIndetail, &QPushButton::clicked, this, [this] { btnReadIndetailClick(); });
    connect(btnReScene, &QPushButton::clicked, this, [this] { btnReSceneClick(); });
    connect(btnSaveIndetail, &QPushButton::clicked, this, [this] { btnSaveIndetailClick(); });
    connect(btnAirParams, &QPushButton::clicked, this, [this] { btnAirParamsClick(); });
}

// ShowEnableFlags and EnablePayload both index this array, so moving a box changes which flag it
// shows and which byte it writes.
std::array<QCheckBox*, TSensorsHSettingsPage::Enables> TSensorsHSettingsPage::EnableBoxes() const
{
    return {chbTemp, chbLux, chbMos, chbAir, chbGas, chbDryOne, chbDryTwo, chbUVswitch1, chbUVswitch2};
}

std::array<QSlider*, TSensorsHSettingsPage::TrackBars> TSensorsHSettingsPage::TrackBarsInOrder() const
{
    return {Trb11, Trb12, Trb21, Trb22, Trb31, Trb32, Trb41, Trb42, Trb51, Trb52};
}

// Bars whose range excludes 0 stop at their minimum: Trb12 (2 to 10) goes to 2 and Trb22 (5 to
// 100) to 5. The number labels follow through valueChanged. The live readings keep their text.
void TSensorsHSettingsPage::ClearPage()
{
    edtDryOne->clear();
    edtDryTwo->clear();
    for (QCheckBox* box : EnableBoxes())
        box->setChecked(false);
    for (QSlider* bar : TrackBarsInOrder())
        bar->setValue(0);
}

// The remarks become read-only rather than disabled, so their text can still be selected and
// copied. The check boxes and bars stay usable without the right; the save handler tests it again
// before anything is written.
void TSensorsHSettingsPage::ApplyRights()
{
    const bool mayModify = CanModify();
    btnSaveIndetail->setEnabled(mayModify);
    edtDryOne->setReadOnly(!mayModify);
    edtDryTwo->setReadOnly(!mayModify);
}

// One handler serves the ten bars, called by their signals and directly after a fill. A tag
// outside 0 to 9 is ignored.
void TSensorsHSettingsPage::Trb11Change(int tag)
{
    const auto bars = TrackBarsInOrder();
    if (tag >= 0 && tag < TrackBars && bars[std::size_t(tag)])
        stxt[std::size_t(tag)]->setText(QString::number(bars[std::size_t(tag)]->value()));
}

// ---- What the device answered ----------------------------------------------------------------------------------

void TSensorsHSettingsPage::ShowItemRemark(int item, const QString& remark)
{
    // The numbers match the contact byte that ReadSettings sends, 1 or 2. An answer for another
    // item changes nothing.
    if (item == 1)
        edtDryOne->setText(remark);
    else if (item == 2)
        edtDryTwo->setText(remark);
}

void TSensorsHSettingsPage::ShowEnableFlags(const std::vector<bool>& enabled)
{
    const auto boxes = EnableBoxes();
    // A shorter answer leaves the remaining boxes as they were, and surplus flags are dropped.
    for (std::size_t i = 0; i < boxes.size() && i < enabled.size(); ++i)
        boxes[i]->setChecked(enabled[i]);
}

// The answer holds compensations and tolerances in separate lists, while the bars alternate.
// Sensor 1 thus fills bars 2 and 3, sensor 4 bars 8 and 9. Values absent from a list leave their
// bar alone, and a bar clamps a value outside its range.
void TSensorsHSettingsPage::ShowCompensation(const TSensorsHCompensation& values)
{
    const auto bars = TrackBarsInOrder();
    for (int sensor = 0; sensor < Sensors; ++sensor) {
        const auto at = std::size_t(sensor);
        if (at < values.Compensations.size())
            bars[2 * at]->setValue(values.Compensations[at]);
        if (at < values.Tolerances.size())
            bars[2 * at + 1]->setValue(values.Tolerances[at]);
    }
    // setValue emits no signal when the value stays the same, so the labels are refreshed here
    // whether or not a bar moved.
    for (int tag = 0; tag < TrackBars; ++tag)
        Trb11Change(tag);
}

void TSensorsHSettingsPage::ShowLiveStatus(const TSensorsHLiveStatus& status)
{
    lbcurTempvalue->setText(status.TemperatureText);
    lbCurLuxvalue->setText(status.BrightnessText);
    lbcurMosvalue->setText(status.HumidityText);
    // The air level arrives as a number and is worded here; the other four readings arrive as
    // finished text.
    lbCurairvalue->setText(SensorsHAirLevelText(status.AirLevel));
    lbcurgasvalue->setText(status.GasText);
}

// ---- Payloads ---------------------------------------------------------------------------------------------------

QByteArray TSensorsHSettingsPage::DryContactRemarkPayload(int contact) const
{
    // Byte 0 is the contact number and the remark starts at byte 1. The array starts zeroed, so
    // bytes the remark does not fill stay 0.
    std::array<quint8, 1 + RemarkBusBytes> payload{};
    payload[0] = quint8(contact);
    // A contact other than 1 takes the second remark, so callers should pass only 1 or 2.
    DecomposeRemark((contact == 1 ? edtDryOne : edtDryTwo)->text(), payload, 1, RemarkBusBytes);
    return QByteArray(reinterpret_cast<const char*>(payload.data()), int(payload.size()));
}

// Gives nine bytes, one for each box. With only chbTemp and chbGas ticked they are 1 0 0 0 1 0 0 0
// 0.
QByteArray TSensorsHSettingsPage::EnablePayload() const
{
    QByteArray payload;
    for (const QCheckBox* box : EnableBoxes())
        payload += char(box->isChecked() ? 1 : 0);
    return payload;
}

// Gives ten bytes: the five compensations from bars 0, 2, 4, 6 and 8, then the five tolerances
// from bars 1, 3, 5, 7 and 9. The two loops cannot be merged, since that would interleave the
// groups.
QByteArray TSensorsHSettingsPage::CompensationPayload() const
{
    const auto bars = TrackBarsInOrder();
    QByteArray payload;
    for (int sensor = 0; sensor < Sensors; ++sensor)
        payload += char(EncodeSignMagnitude(bars[std::size_t(2 * sensor)]->value()));
    // Tolerances run from 2 to 100 and are never negative, so they go out as plain bytes without
    // the sign coding the compensations need.
    for (int sensor = 0; sensor < Sensors; ++sensor)
        payload += char(quint8(bars[std::size_t(2 * sensor + 1)]->value()));
    return payload;
}

// ---- Reads and writes -------------------------------------------------------------------------------------------

bool TSensorsHSettingsPage::IsDeviceChosen() const
{
    // The list must still name the host's current device, ignoring case. Otherwise a read or save
    // could go to a device other than the one this page names.
    const QString text = cboDevIndetail->currentText().trimmed();
    return !text.isEmpty() && text.compare(host_.DevText(), Qt::CaseInsensitive) == 0;
}

void TSensorsHSettingsPage::ReadSettings(bool withLiveStatus)
{
    // The returned closure holds its own copies of the command and payload, because it runs after
    // this call has returned. The group title is fetched only when the step runs.
    const auto request = [this](quint16 op, QByteArray payload, const QGroupBox* group) {
        return [this, op, payload, group] { return SensorsHRequest(host_, op, payload, group->title()); };
    };
    // The same command is sent twice, with a single byte choosing the contact. QByteArray(1,
    // char(2)) is one byte of value 2, not the digit.
    std::vector<std::function<bool()>> reads = {
        request(ReadMultiSensorItemRemark, QByteArray(1, char(1)), grpSchRemark),
        request(ReadMultiSensorItemRemark, QByteArray(1, char(2)), grpSchRemark)};
    if (withLiveStatus)
        reads.push_back(request(ReadMultiSensorLiveStatus, {}, grpSceIndetail));
    reads.push_back(request(ReadMultiSensorEnables, {}, grpsensorsSet));
    reads.push_back(request(ReadMultiSensorCompensation, {}, grpsensorsSet));
    try {
        // The reads run with a pause of 0; the save sequence passes SensorsHWritePauseMs instead.
        RunSensorsHSteps(reads, 0);
    } catch (...) {
        // A failed read has said why; the page keeps what it showed.
    }
}

void TSensorsHSettingsPage::cboDevIndetailClick()
{
    const QString text = cboDevIndetail->currentText().trimmed();
    // The host must take the device before the reads, as the requests are given the host and no
    // device of their own. If it declines, nothing is read.
    if (text.isEmpty() || !host_.TakeDevice(text))
        return;
    const TWaitCursor hourglass;
    // The busy mark and the wait cursor are scope objects, so both end on leaving the method, by
    // whatever path.
    const TSensorsHBusy busy(host_, cboDevIndetail);
    ReadSettings(true);
}

void TSensorsHSettingsPage::btnReadIndetailClick()
{
    if (!IsDeviceChosen())
        return;
    const TWaitCursor hourglass;
    const TSensorsHBusy busy(host_, btnReadIndetail);
    ReadSettings(false);
}

// Refreshes just the readings, so unsaved edits to remarks, enables and bars are not overwritten
// by a full read.
void TSensorsHSettingsPage::btnReSceneClick()
{
    if (!IsDeviceChosen())
        return;
    const TWaitCursor hourglass;
    const TSensorsHBusy busy(host_, btnReScene);
    try {
        SensorsHRequest(host_, ReadMultiSensorLiveStatus, {}, grpSceIndetail->title());
    } catch (...) {
    }
}

void TSensorsHSettingsPage::btnSaveIndetailClick()
{
    // The right is tested here as well as in ApplyRights, because this method is public and can be
    // called without the button.
    if (!CanModify() || !IsDeviceChosen())
        return;
    const TWaitCursor hourglass;
    const TSensorsHBusy busy(host_, btnSaveIndetail);
    const auto write = [this](quint16 op, QByteArray payload, const QGroupBox* group) {
        return [this, op, payload, group] { return SensorsHRequest(host_, op, payload, group->title()); };
    };
    try {
        // The four payloads are built while this list is being made, before the first write goes
        // out. A control that changes during the sequence does not alter what is sent.
        RunSensorsHSteps({write(WriteMultiSensorItemRemark, DryContactRemarkPayload(1), grpSchRemark),
                          write(WriteMultiSensorItemRemark, DryContactRemarkPayload(2), grpSchRemark),
                          write(WriteMultiSensorEnables, EnablePayload(), grpsensorsSet),
                          write(WriteMultiSensorCompensation, CompensationPayload(), grpsensorsSet)},
                         SensorsHWritePauseMs);
    } catch (...) {
        // A failed write has said why.
    }
}

void TSensorsHSettingsPage::btnAirParamsClick()
{
    if (host_.DevText().isEmpty() || cboDevIndetail->currentText().trimmed().isEmpty())
        return;
    const TSensorsHBusy busy(host_, btnAirParams);
    QPointer<QWidget> window = OpenOrCreateForm(QString::fromLatin1(AirParamsFormName), host_.Window());
    auto* dialog = dynamic_cast<TfrmairParams*>(window.data());
    // A missing window is reported to the user; a window of another type just ends the call.
    if (!dialog) {
        if (!window)
            ShowFormNotAvailable(QString::fromLatin1(AirParamsFormName));
        return;
    }
    // The dialog needs its device before exec, which does not return until it is closed. The busy
    // mark lasts that long too.
    dialog->ReceiveValueFrmSrcForm(grpairParams->title(), host_.DevText(), host_.DevType());
    dialog->exec();
    // The QPointer turns null if the dialog was already destroyed while open, and deleting null
    // does nothing.
    delete window.data();
}
