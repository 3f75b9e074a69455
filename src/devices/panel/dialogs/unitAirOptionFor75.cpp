/*
 * Shows a panel's air settings in groups and lets each save button write its own group. On
 * opening, the controls for the model are prepared, all are marked as not read, and each
 * successful read fills its group and lifts the mark. The read and write requests share global
 * records with this dialog, so a save often edits the record in place before it is sent. Each save
 * first asks unread_ about the controls it would send, then goes through RunWrite, which checks
 * the right to modify, reports success and tells the caller whether the panel took the data.
 */
#include "devices/panel/dialogs/unitAirOptionFor75.h"

#include "devices/panel/pages/zanPanelAirControls.h"
#include "devices/panel/protocol/zanAirObjRows.h"
#include "devices/panel/protocol/zanPanelAirRequests.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "devices/panel/protocol/zanPanelTypeGroups.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanUnreadSettings.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

namespace {

constexpr const char* Form = "frmAirOptionFor75";
// The outside sensors have eight rows of a check box and two number fields, three bytes each in
// the record.
constexpr int SensorRows = 8;

// Panel records are kept 1-based: the unit at 1, the fan count at 2, the mode count at 7.
enum : std::size_t { OptUnit = 1, OptFanCount = 2, OptFans = 3, OptModeCount = 7, OptModes = 8 };

} // namespace

// Builds the tabs and wires the save buttons. The fan and mode boxes are not made here but when a
// device type is first received.
TfrmAirOptionFor75::TfrmAirOptionFor75(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QString::fromLatin1(Form)), unread_(new TUnreadSettings(this))
{
    setModal(true);
    pageOption = NewControl<QTabWidget>("pageOption", this);
    tabModeOrState = AddTabPage(pageOption, "tabModeOrState");
    tabTime = AddTabPage(pageOption, "tabTime");
    tabTempArea = AddTabPage(pageOption, "tabTempArea");
    tabTempMode = AddTabPage(pageOption, "tabTempMode");

    gbNowAirTemOption = NewControl<QGroupBox>("gbNowAirTemOption", tabModeOrState);
    cboAirTemType = NewControl<QComboBox>("cboAirTemType", gbNowAirTemOption);
    btnModifilyTemType = NewDialogButton("btnModifilyTemType", gbNowAirTemOption);
    gbNowControlOption = NewControl<QGroupBox>("gbNowControlOption", tabModeOrState);
    lbFanSpeeds = NewControl<QLabel>("lbFanSpeeds", gbNowControlOption);
    lbModes = NewControl<QLabel>("lbModes", gbNowControlOption);
    btnModifilyControl = NewDialogButton("btnModifilyControl", gbNowControlOption);
    grpPowerSave = NewControl<QGroupBox>("grpPowerSave", tabModeOrState);
    chbPowerSave = NewControl<QCheckBox>("chbPowerSave", grpPowerSave);
    btnsaveForPower = NewDialogButton("btnsaveForPower", grpPowerSave);

    rb24 = NewControl<QRadioButton>("rb24", tabTime);
    rb12 = NewControl<QRadioButton>("rb12", tabTime);
    gbTimeGroup = NewControl<QGroupBox>("gbTimeGroup", tabTime);
    for (int i = 0; i < 4; ++i) {
        rad[i] = NewControl<QRadioButton>(QStringLiteral("rad%1").arg(i + 1).toLatin1().constData(), gbTimeGroup);
        // The tag is the value written to the panel, so rad1 to rad4 stand for 0 to 3.
        rad[i]->setProperty("Tag", i);
    }
    btnModifilyTimeType = NewDialogButton("btnModifilyTimeType", tabTime);

    lbCool = NewControl<QLabel>("lbCool", tabTempArea);
    lbHeat = NewControl<QLabel>("lbHeat", tabTempArea);
    lbAuto = NewControl<QLabel>("lbAuto", tabTempArea);
    barCoolTEM = NewTemperatureBar("barCoolTEM", tabTempArea);
    barCoolTEM1 = NewTemperatureBar("barCoolTEM1", tabTempArea);
    BarHeat = NewTemperatureBar("BarHeat", tabTempArea);
    BarHeat1 = NewTemperatureBar("BarHeat1", tabTempArea);
    BarAuto = NewTemperatureBar("BarAuto", tabTempArea);
    BarAuto1 = NewTemperatureBar("BarAuto1", tabTempArea);
    pandry = NewControl<QFrame>("pandry", tabTempArea);
    lbdry = NewControl<QLabel>("lbdry", pandry);
    trbarLow = NewTemperatureBar("trbarLow", pandry);
    trbarHigh = NewTemperatureBar("trbarHigh", pandry);
    trbarLow->setProperty("Tag", 1);
    trbarHigh->setProperty("Tag", 2);
    const std::array<QSlider*, 8> bars = Bars();
    // Each bar gets a value label and a unit label under the same parent, so those of the last two
    // bars disappear together with pandry.
    for (int i = 0; i < 8; ++i) {
        QWidget* parent = bars[i]->parentWidget();
        barValues[i] = NewControl<QLabel>(QStringLiteral("lbBarValue%1").arg(i + 1).toLatin1().constData(), parent);
        // The first unit label has no number in its name, and the others run from lbTemMode1 to
        // lbTemMode7.
        const QString unitName = i == 0 ? QStringLiteral("lbTemMode") : QStringLiteral("lbTemMode%1").arg(i);
        lbTemMode[i] = NewControl<QLabel>(unitName.toLatin1().constData(), parent);
        // The value label follows its bar.
        connect(bars[i], &QSlider::valueChanged, barValues[i], [label = barValues[i]](int value) {
            label->setText(QString::number(value));
        });
    }
    btnSaveArea = NewDialogButton("btnSaveArea", tabTempArea);

    rbtnInner = NewControl<QRadioButton>("rbtnInner", tabTempMode);
    RbtnOutside = NewControl<QRadioButton>("RbtnOutside", tabTempMode);
    RbtnBoth = NewControl<QRadioButton>("RbtnBoth", tabTempMode);
    lbSensorID = NewControl<QLabel>("lbSensorID", tabTempMode);
    lbSensorDevID = NewControl<QLabel>("lbSensorDevID", tabTempMode);
    for (int i = 0; i < SensorRows; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        chbTempSensor[i] = NewControl<QCheckBox>(("chbTempSensor" + n).constData(), tabTempMode);
        edtSensorID[i] = NewControl<QLineEdit>(("edtSensorID" + n).constData(), tabTempMode);
        edtSensorDev[i] = NewControl<QLineEdit>(("edtSensorDev" + n).constData(), tabTempMode);
        // Typing alone triggers the check. Numbers filled in from the panel are shown as they are.
        for (QLineEdit* edit : {edtSensorID[i], edtSensorDev[i]})
            connect(edit, &QLineEdit::textEdited, this, [this, edit] { CheckSensorEdit(edit); });
    }
    btnTempMode = NewDialogButton("btnTempMode", tabTempMode);
    btnExit = NewCloseButton(this, this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    CreateForm();
    pageOption->setCurrentIndex(0);
    hadSaved_ = false;

    connect(btnModifilyTemType, &QPushButton::clicked, this, [this] { btnModifilyTemTypeClick(); });
    connect(btnModifilyControl, &QPushButton::clicked, this, [this] { btnModifilyControlClick(); });
    connect(btnModifilyTimeType, &QPushButton::clicked, this, [this] { btnModifilyTimeTypeClick(); });
    connect(btnSaveArea, &QPushButton::clicked, this, [this] { btnSaveAreaClick(); });
    connect(btnsaveForPower, &QPushButton::clicked, this, [this] { btnsaveForPowerClick(); });
    connect(btnTempMode, &QPushButton::clicked, this, [this] { btnTempModeClick(); });
    // clicked is not emitted when code sets a button, so whoever sets the source in code has to
    // call rbtnInnerClick afterwards.
    for (QRadioButton* source : {rbtnInner, RbtnOutside, RbtnBoth})
        connect(source, &QRadioButton::clicked, this, [this] { rbtnInnerClick(); });
}

void TfrmAirOptionFor75::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmAirOptionFor75", "00000"));
    pageOption->setTabText(0, GetLanguageText("frmAirOptionFor75", "00001"));
    pageOption->setTabText(1, GetLanguageText("frmAirOptionFor75", "00002"));
    pageOption->setTabText(2, GetLanguageText("frmNewAirSet", "00095"));
    pageOption->setTabText(3, GetLanguageText("frmNewAirSet", "00123"));
    const QString dates[] = {GetLanguageText("frmAirOptionFor75", "00021"), GetLanguageText("frmAirOptionFor75", "00022"),
                             GetLanguageText("frmAirOptionFor75", "00023"), GetLanguageText("frmAirOptionFor75", "00024")};
    for (int i = 0; i < 4; ++i)
        rad[i]->setText(dates[i]);
    // The two units, Celsius at position 0 and Fahrenheit at 1: the values the panel keeps.
    const int unit = cboAirTemType->currentIndex();
    // Clearing the list drops the current choice, which is why the position was taken beforehand
    // and is set again after refilling.
    cboAirTemType->clear();
    cboAirTemType->addItems({GetLanguageText("frmAirOptionFor75", "00050"), GetLanguageText("frmAirOptionFor75", "00051")});
    cboAirTemType->setCurrentIndex(unit);   // none while the unit is not known
}

// The order is that of the range record: low and high for cooling, heating and auto, then the dry
// pair. ReadRanges and MarkNothingRead depend on it.
std::array<QSlider*, 8> TfrmAirOptionFor75::Bars() const
{
    return {barCoolTEM, barCoolTEM1, BarHeat, BarHeat1, BarAuto, BarAuto1, trbarLow, trbarHigh};
}

// Creates the four fan and five mode boxes. A box's place in its array equals its tag and the code
// in the panel's record: reading uses the place, saving uses the tag.
void TfrmAirOptionFor75::MakeControlBoxes()
{
    struct TBoxPlace {
        QString caption;
        int left;
        int top;
    };
    const QString autoText = GetLanguageText("frmAirOptionFor75", "00013");
    const TBoxPlace fans[] = {{autoText, 144, 24},
                              {GetLanguageText("frmAirOptionFor75", "00014"), 256, 24},
                              {GetLanguageText("frmAirOptionFor75", "00015"), 144, 56},
                              {GetLanguageText("frmAirOptionFor75", "00016"), 256, 56}};
    // Mode 4 (auto) shares its text with fan speed 1.
    const TBoxPlace modes[] = {{GetLanguageText("frmAirOptionFor75", "00017"), 144, 112},
                               {GetLanguageText("frmAirOptionFor75", "00018"), 256, 112},
                               {GetLanguageText("frmAirOptionFor75", "00019"), 144, 144},
                               {autoText, 256, 144},
                               {GetLanguageText("frmNewAirSet", "00118"), 144, 176}};
    const auto make = [this](const TBoxPlace& place, int tag) {
        auto* box = new QCheckBox(place.caption, gbNowControlOption);
        box->setProperty("Tag", tag);
        box->setGeometry(place.left, place.top, 108, 24);
        // A child added to a parent that is already on screen stays hidden until it is shown
        // explicitly.
        box->show();
        return box;
    };
    for (int tag = 0; tag < 4; ++tag)
        fanBoxes_[tag] = make(fans[tag], tag);
    // The fifth mode box is made for all models and ShowGroupsOf hides it where it does not apply,
    // so the loops over the array need no special case.
    for (int tag = 0; tag < 5; ++tag)
        modeBoxes_[tag] = make(modes[tag], tag);
}

// Returns true even when reads fail. The groups concerned then simply stay marked as not read.
bool TfrmAirOptionFor75::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType)
{
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    deviceType_ = deviceType;
    Quietly([this] {
        // Has to come first, because MarkNothingRead lists the fan and mode boxes, which are
        // created here on the first call.
        ShowGroupsOf(deviceType_);
        MarkNothingRead();
        if (ReadAirOptionTemType(subNetID_, deviceID_)) {
            unitRead_ = true;
            unread_->Read({cboAirTemType});
            // A unit byte of 1 selects Fahrenheit and any other value Celsius.
            cboAirTemType->setCurrentIndex(PanelAirOptions[OptUnit] == 1 ? 1 : 0);
            // The control settings are read only after the unit was, and both end up in
            // PanelAirOptions.
            if (ReadAirOptionControl(subNetID_, deviceID_)) {
                controlRead_ = true;
                ShowControlOptions();
            }
        }
        // The time settings do not depend on the reads before them and are tried in any case.
        if (ReadAirTimeType(subNetID_, deviceID_))
            ShowTimeType();
        if (IsAirPageModel(deviceType_)) {
            ReadRanges();
            ReadTempSensors();
            ReadPowerSave();
        }
        // Comes last, since it shows or hides the sensor rows by the source chosen just now.
        rbtnInnerClick();
    });
    return true;
}

// Resets both read flags and marks each group, so nothing from an earlier panel or a default
// passes for a value of this one.
void TfrmAirOptionFor75::MarkNothingRead()
{
    unitRead_ = false;
    controlRead_ = false;
    unread_->NotRead(gbNowAirTemOption, {cboAirTemType});
    QList<QWidget*> control(fanBoxes_.begin(), fanBoxes_.end());
    control.append(QList<QWidget*>(modeBoxes_.begin(), modeBoxes_.end()));
    unread_->NotRead(gbNowControlOption, control);
    unread_->NotRead(tabTime, {rb24, rb12});
    unread_->NotRead(gbTimeGroup, QList<QWidget*>(rad.begin(), rad.end()));
    // The remaining groups are hidden on other models and are not read there.
    if (!IsAirPageModel(deviceType_))
        return;
    const std::array<QSlider*, 8> bars = Bars();
    unread_->NotRead(tabTempArea, QList<QWidget*>(bars.begin(), bars.end()));
    unread_->NotRead(tabTempMode, {rbtnInner, RbtnOutside, RbtnBoth});
    // Each sensor row is marked on its own, with its check box as the anchor.
    for (int i = 0; i < SensorRows; ++i)
        unread_->NotRead(chbTempSensor[i], {chbTempSensor[i], edtSensorID[i], edtSensorDev[i]});
    // The second box must exist before it can be listed in the mark below.
    if (IsLongHVACPanel(deviceType_))
        MakeSecondPowerSave();
    unread_->NotRead(grpPowerSave, chbPowerSave2_ ? QList<QWidget*>{chbPowerSave, chbPowerSave2_}
                                                  : QList<QWidget*>{chbPowerSave});
}

void TfrmAirOptionFor75::ShowGroupsOf(quint16 deviceType)
{
    deviceType_ = deviceType;
    // The boxes are made once and reused when the dialog receives another device.
    if (!fanBoxes_[0])
        MakeControlBoxes();
    const bool airPage = IsAirPageModel(deviceType_);
    // Tabs 2 and 3 hold the temperature ranges and the temperature source.
    pageOption->setTabVisible(2, airPage);
    pageOption->setTabVisible(3, airPage);
    grpPowerSave->setVisible(airPage);
    pandry->setVisible(IsLongHVACPanel(deviceType_));
    modeBoxes_[4]->setVisible(IsLongHVACPanel(deviceType_));
    // The save buttons are disabled without the right to modify, and RunWrite checks that right
    // again.
    const bool modify = CanModify();
    for (QPushButton* save : {btnModifilyTemType, btnModifilyControl, btnModifilyTimeType, btnSaveArea,
                              btnsaveForPower, btnTempMode})
        save->setEnabled(modify);
}

void TfrmAirOptionFor75::ShowControlOptions()
{
    unread_->Read(QList<QWidget*>(fanBoxes_.begin(), fanBoxes_.end()));
    unread_->Read(QList<QWidget*>(modeBoxes_.begin(), modeBoxes_.end()));
    // Ticks the boxes named by a counted list in the record. With a count of 2 and the codes 0 and
    // 3, the first and the fourth box are ticked.
    const auto check = [](const auto& boxes, quint8 count, std::size_t first, int limit) {
        for (QCheckBox* box : boxes)
            box->setChecked(false);
        // A count of 0 or above the limit counts as no list, and all boxes stay clear.
        if (count < 1 || count > limit)
            return;
        // The count comes from the panel and may exceed the number of boxes, so the loop also
        // stops at the array's size. Fans thus read at most positions 3 to 6 and modes 8 to 12.
        for (std::size_t i = 0; i < count && i < boxes.size(); ++i) {
            const quint8 code = PanelAirOptions[first + i];
            // A code without a box is skipped instead of reaching past the array.
            if (code < boxes.size())
                boxes[code]->setChecked(true);
        }
    };
    check(fanBoxes_, PanelAirOptions[OptFanCount], OptFans, 254);
    check(modeBoxes_, PanelAirOptions[OptModeCount], OptModes, 249);
}

void TfrmAirOptionFor75::ShowTimeType()
{
    unread_->Read({rb24, rb12});
    unread_->Read(QList<QWidget*>(rad.begin(), rad.end()));
    (AirTimeType[0] == 0 ? rb24 : rb12)->setChecked(true);
    // A value outside 0 to 3 matches no tag and leaves the date buttons as they were.
    for (QRadioButton* button : rad)
        if (button->property("Tag").toInt() == AirTimeType[1])
            button->setChecked(true);
}

// Fills the range bars from PanelOptionBuf, where bytes 0 to 5 are the three pairs, byte 6 is the
// unit and bytes 7 and 8 are the dry pair.
void TfrmAirOptionFor75::ReadRanges()
{
    if (!ReadAirOptionTemTypeIR(subNetID_, deviceID_))
        return;
    const bool fahrenheit = PanelOptionBuf[6] == 1;
    const bool dry = IsLongHVACPanel(deviceType_);
    const std::array<QSlider*, 8> bars = Bars();
    unread_->Read(QList<QWidget*>(bars.begin(), bars.end()));
    for (int i = 0; i < 8; ++i) {
        if (i >= 6 && !dry)
            break;
        lbTemMode[i]->setText(fahrenheit ? QStringLiteral("F") : QStringLiteral("C"));
        // The range is set before the value, because a slider clamps: 75 degrees Fahrenheit would
        // be cut to 30 under the Celsius range. Both ranges cover the same span, as 0 and 30
        // Celsius are 32 and 86 Fahrenheit.
        bars[i]->setRange(fahrenheit ? 32 : 0, fahrenheit ? 86 : 30);
        // The unit byte sits between the auto and the dry pair.
        bars[i]->setValue(PanelOptionBuf[i < 6 ? i : i + 1]);
        // Written directly as well, since a bar whose value does not change emits no signal and
        // its label would keep the old text.
        barValues[i]->setText(QString::number(bars[i]->value()));
    }
}

void TfrmAirOptionFor75::ReadTempSensors()
{
    if (!ReadAirTempSensors(subNetID_, deviceID_))
        return;
    unread_->Read({rbtnInner, RbtnOutside, RbtnBoth});
    // 2 means both sources and 1 the outside sensors. Any other value selects the panel's own
    // sensor.
    const quint8 source = AirTempSensors[1];
    (source == 2 ? RbtnBoth : source == 1 ? RbtnOutside : rbtnInner)->setChecked(true);
    // The rows the panel holds are shown (hidden while the panel's own sensor is chosen): a later choice of the
    // outside sensors writes them as the panel has them, not as zeros.
    for (int i = 0; i < SensorRows; ++i) {
        unread_->Read({chbTempSensor[i], edtSensorID[i], edtSensorDev[i]});
        // Byte 1 is the source and the rows follow in threes: enable, ID and device. Row 0 uses
        // bytes 2 to 4 and row 7 uses bytes 23 to 25.
        const std::size_t at = 2 + std::size_t(i) * 3;
        chbTempSensor[i]->setChecked(AirTempSensors[at] == 1);
        edtSensorID[i]->setText(QString::number(AirTempSensors[at + 1]));
        edtSensorDev[i]->setText(QString::number(AirTempSensors[at + 2]));
    }
}

void TfrmAirOptionFor75::ReadPowerSave()
{
    // Cleared first, so a failed read does not leave the values of another panel in the shared
    // record.
    AirPowerSave = {};
    if (!ReadAirPowerSave(subNetID_, deviceID_))
        return;
    unread_->Read({chbPowerSave});
    chbPowerSave->setChecked(AirPowerSave[0] == 1);
    if (!IsLongHVACPanel(deviceType_))
        return;
    // Does nothing when the box exists already, which makes this method usable without
    // MarkNothingRead before it.
    MakeSecondPowerSave();
    unread_->Read({chbPowerSave2_});
    chbPowerSave2_->setChecked(AirPowerSave[1] == 1);
}

// Creates the box on first need, 30 pixels below the first one, and keeps it for the life of the
// dialog.
void TfrmAirOptionFor75::MakeSecondPowerSave()
{
    if (chbPowerSave2_)
        return;
    chbPowerSave2_ = new QCheckBox(GetLanguageText("frmAirOptionFor75", "00039"), grpPowerSave);
    chbPowerSave2_->setObjectName(QStringLiteral("chbPowerSave2"));
    chbPowerSave2_->setGeometry(chbPowerSave->x(), chbPowerSave->y() + 30, chbPowerSave->width(),
                                chbPowerSave->height());
    // The parent may be on screen already, and a child added then does not appear by itself.
    chbPowerSave2_->show();
}

// Changes visibility alone. The sensor values stay in the hidden fields and return when an outside
// source is chosen again.
void TfrmAirOptionFor75::rbtnInnerClick()
{
    const bool outside = RbtnOutside->isChecked() || RbtnBoth->isChecked();
    lbSensorID->setVisible(outside);
    lbSensorDevID->setVisible(outside);
    for (int i = 0; i < SensorRows; ++i)
        for (QWidget* control : {static_cast<QWidget*>(chbTempSensor[i]), static_cast<QWidget*>(edtSensorID[i]),
                                 static_cast<QWidget*>(edtSensorDev[i])})
            control->setVisible(outside);
}

void TfrmAirOptionFor75::CheckSensorEdit(QLineEdit* edit)
{
    if (IsNumericOrNA(edit->text().trimmed(), true, 1, 254, false))
        return;
    // An unacceptable entry becomes 1 and is selected, so the next key replaces it. setText does
    // not emit textEdited, so the check is not repeated.
    edit->setText(QStringLiteral("1"));
    edit->selectAll();
    edit->setFocus();
}

// The shared path of all writes. It returns true only when the write went through, and callers use
// that to read again or to restore a record.
bool TfrmAirOptionFor75::RunWrite(QPushButton* button, bool marksSaved, const std::function<bool()>& write)
{
    // Without the right, nothing is sent and the button's state is not touched.
    if (!CanModify())
        return false;
    bool done = false;
    {
        // The inner block ends the wait cursor before the message box opens.
        const TWaitCursor wait;
        // Keeps a second click from starting the same write while this one runs.
        button->setEnabled(false);
        done = write();
        button->setEnabled(true);
    }
    if (!done)
        return false;
    // Power save's own message box carries no caption.
    ShowMessageBox(GetLanguageText("frmAmmeter", "00030"), marksSaved ? windowTitle() : QString());
    // Power save passes false here, so writing it alone does not report the dialog as saved.
    if (marksSaved)
        hadSaved_ = true;
    return true;
}

void TfrmAirOptionFor75::btnModifilyTemTypeClick()
{
    // A true result from AskFor ends the save. The same test opens each of the handlers below.
    if (unread_->AskFor({cboAirTemType}))
        return;
    const int position = cboAirTemType->currentIndex();
    const quint8 unit = position == 1 ? 1 : 0;
    // The result is kept because some models need their ranges read again, and only after the new
    // unit was accepted.
    const bool done = RunWrite(btnModifilyTemType, true, [&] {
        return ModifilyAirTemTypeOption(subNetID_, deviceID_, unit);
    });
    // These models convert their ranges to the new unit themselves.
    if (done && IsPanelTypeOf(deviceType_, {79, 83, 84, 88}))
        ReadRanges();
}

// Writes unit, fans and modes as one record, rebuilt in PanelAirOptions from the boxes.
void TfrmAirOptionFor75::btnModifilyControlClick()
{
    QList<QWidget*> sent(fanBoxes_.begin(), fanBoxes_.end());
    sent.append(QList<QWidget*>(modeBoxes_.begin(), modeBoxes_.end()));
    // The record repeats the unit: the one chosen when the panel did not report it.
    sent << cboAirTemType;
    if (unread_->AskFor(sent))
        return;
    // When the unit was read, the record keeps the panel's own unit, even if the list now shows
    // another that has not been saved.
    if (!unitRead_)
        PanelAirOptions[OptUnit] = cboAirTemType->currentIndex() == 1 ? 1 : 0;
    // Packs the tags of the ticked boxes from position first on and stores their count. With the
    // first and third fan ticked, the count at 2 becomes 2 and positions 3 to 6 become 0, 2, 0 and
    // 0.
    const auto collect = [](const auto& boxes, std::size_t countAt, std::size_t first, std::size_t codes) {
        std::size_t count = 0;
        for (QCheckBox* box : boxes)
            if (box->isChecked() && count < codes)
                PanelAirOptions[first + count++] = quint8(box->property("Tag").toInt());
        PanelAirOptions[countAt] = quint8(count);
        // The unused places are zeroed, so codes from a longer earlier list do not remain behind
        // the new count.
        for (std::size_t i = count; i < codes; ++i)
            PanelAirOptions[first + i] = 0;
    };
    const bool dry = IsLongHVACPanel(deviceType_);
    // Taken before the modes are collected, which overwrites this place.
    const quint8 heldFifthMode = PanelAirOptions[OptModes + 4];
    collect(fanBoxes_, OptFanCount, OptFans, 4);
    collect(modeBoxes_, OptModeCount, OptModes, 5);
    // Only the dry models have a fifth mode to offer; the others keep the code the panel gave (none when it gave
    // no record).
    if (!dry && controlRead_)
        PanelAirOptions[OptModes + 4] = heldFifthMode;
    QByteArray data;
    // Positions 1 to 12 give 12 bytes: the unit, the fan count with 4 codes and the mode count
    // with 5 codes. Position 0 is not sent.
    for (std::size_t i = OptUnit; i <= OptModes + 4; ++i)
        data.append(char(PanelAirOptions[i]));
    RunWrite(btnModifilyControl, true, [&] {
        return ModifilyAirControlOption(subNetID_, deviceID_, data, deviceType_);
    });
}

void TfrmAirOptionFor75::btnModifilyTimeTypeClick()
{
    QList<QWidget*> sent{rb24, rb12};
    sent.append(QList<QWidget*>(rad.begin(), rad.end()));
    if (unread_->AskFor(sent))
        return;
    // If neither button is checked, the byte in the record stays as it is.
    if (rb24->isChecked())
        AirTimeType[0] = 0;
    else if (rb12->isChecked())
        AirTimeType[0] = 1;
    for (QRadioButton* button : rad)
        if (button->isChecked()) {
            // The tag is the value sent, so rb12 together with rad3 gives the bytes 1 and 2.
            AirTimeType[1] = quint8(button->property("Tag").toInt());
            break;
        }
    QByteArray data;
    data.append(char(AirTimeType[0])).append(char(AirTimeType[1]));
    RunWrite(btnModifilyTimeType, true, [&] { return SaveAirTimeType(subNetID_, deviceID_, data); });
}

void TfrmAirOptionFor75::btnSaveAreaClick()
{
    const bool dry = IsLongHVACPanel(deviceType_);
    // One low and high bar with the message for a reversed range. used is false for the dry pair
    // on models without it.
    struct TPair {
        QSlider* low;
        QSlider* high;
        QString message;
        bool used;
    };
    // The dry pair is checked first, then cooling, heating and auto.
    const TPair pairs[] = {{trbarLow, trbarHigh, GetLanguageText("frmNewAirSet", "00137"), dry},
                           {barCoolTEM, barCoolTEM1, GetLanguageText("frmNewAirSet", "00103"), true},
                           {BarHeat, BarHeat1, GetLanguageText("frmNewAirSet", "00104"), true},
                           {BarAuto, BarAuto1, GetLanguageText("frmNewAirSet", "00128"), true}};
    QList<QWidget*> sent{barCoolTEM, barCoolTEM1, BarHeat, BarHeat1, BarAuto, BarAuto1};
    if (dry)
        sent << trbarLow << trbarHigh;
    // The dry bars are asked about only where they are sent, as they stay unused on the other
    // models.
    if (unread_->AskFor(sent))
        return;
    // Equal ends are allowed and only a high value below the low one is refused. The first such
    // pair is reported and nothing is sent.
    for (const TPair& pair : pairs)
        if (pair.used && pair.high->value() < pair.low->value()) {
            ShowMessageBox(pair.message, windowTitle());
            return;
        }
    const bool fahrenheit = lbTemMode[0]->text() == QLatin1String("F") && cboAirTemType->currentIndex() == 1;
    // Same layout as the record read: six range bytes, the unit, then the dry pair where the model
    // has it, so 7 or 9 bytes.
    QByteArray data;
    for (QSlider* bar : {barCoolTEM, barCoolTEM1, BarHeat, BarHeat1, BarAuto, BarAuto1})
        data.append(char(bar->value()));
    data.append(char(fahrenheit ? 1 : 0));
    if (dry)
        data.append(char(trbarLow->value())).append(char(trbarHigh->value()));
    RunWrite(btnSaveArea, true, [&] { return ModifyAirControlOptionIR(subNetID_, deviceID_, data); });
}

void TfrmAirOptionFor75::btnsaveForPowerClick()
{
    // The second box counts only if the model has it and it was created, since the pointer is null
    // until then.
    const bool hasSecond = IsLongHVACPanel(deviceType_) && chbPowerSave2_;
    if (unread_->AskFor(hasSecond ? QList<QWidget*>{chbPowerSave, chbPowerSave2_} : QList<QWidget*>{chbPowerSave}))
        return;
    const quint8 first = chbPowerSave->isChecked() ? 1 : 0;
    // Models without the second setting pass 0 for it.
    const quint8 second = IsLongHVACPanel(deviceType_) && chbPowerSave2_ && chbPowerSave2_->isChecked() ? 1 : 0;
    RunWrite(btnsaveForPower, false, [&] {
        return ModifyAirPowerSave(subNetID_, deviceID_, first, second, deviceType_);
    });
}

void TfrmAirOptionFor75::btnTempModeClick()
{
    QList<QWidget*> sent{rbtnInner, RbtnOutside, RbtnBoth};
    // The sensor rows are asked about only when an outside source is chosen, because they are not
    // taken from the fields otherwise.
    if (RbtnBoth->isChecked() || RbtnOutside->isChecked())
        for (int i = 0; i < SensorRows; ++i)
            sent << chbTempSensor[i] << edtSensorID[i] << edtSensorDev[i];
    if (unread_->AskFor(sent))
        return;
    const quint8 source = RbtnBoth->isChecked() ? 2 : RbtnOutside->isChecked() ? 1 : 0;
    // The write gets no data argument and works from AirTempSensors, so the record is changed
    // before the call and a copy is kept for a failure.
    const auto saved = AirTempSensors;
    AirTempSensors[1] = source;
    // With the panel's own sensor chosen, the rows in the record keep what was read, and choosing
    // it does not erase the outside sensors.
    if (source != 0)
        for (int i = 0; i < SensorRows; ++i) {
            const std::size_t at = 2 + std::size_t(i) * 3;
            AirTempSensors[at] = chbTempSensor[i]->isChecked() ? 1 : 0;
            // Text that is not a number, including an empty field, is written as 0.
            AirTempSensors[at + 1] = quint8(TextToInt(edtSensorID[i]->text().trimmed()).value_or(0));
            AirTempSensors[at + 2] = quint8(TextToInt(edtSensorDev[i]->text().trimmed()).value_or(0));
        }
    // A write the panel does not take leaves the record as it was read.
    if (!RunWrite(btnTempMode, true, [&] { return ModifyAirTempSensors(subNetID_, deviceID_); }))
        AirTempSensors = saved;
}

// Makes the dialog available by name through the form registry, so a caller can open it without
// knowing this class.
void RegisterAirOptionFor75Dialog()
{
    RegisterFormFactory(QString::fromLatin1(AirOptionFor75FormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmAirOptionFor75(owner); });
}
