/*
 * Edits two byte records of the chosen device, automatic-run settings and current status, which
 * are kept in CurtainAutoSetting and CurtainNowStatus and shared by the reads and the writes.
 * Choosing a device hands it to the window, then reads the settings, sets the limits of the bars
 * from them and reads the status last, because the status is shown through lists and bars that the
 * settings shape. Writing the settings runs the same chain again from the bars on. Both writes
 * take the address from the host, so a device must have been taken before them. Controls without a
 * reported value are tracked by unread_, which can stop a write.
 */
#include "devices/room/curtain/unitCurtainModulePage.h"

#include "devices/room/protocol/zanCurtainCtrlRequests.h"
#include "devices/room/protocol/zanCurtainRecords.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanUnreadSettings.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/deviceviews/zanEditorDeviceLists.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

namespace {

// Settings bytes (numbered from 1 in the record): offered fan speeds, offered modes, unit, then three ranges.
constexpr int FanByte = 1;
constexpr int ModeByte = 2;
constexpr int UnitByte = 3;
// Three pairs of lowest and highest: 4 and 5 for cooling, 6 and 7 for heating, 8 and 9 for
// automatic, the order of RangeCombos.
constexpr int FirstRangeByte = 4;
// Status bytes: sensor address, three set temperatures, chosen fan speed and mode (from 1), the temperature and
// the running fan speed and mode (from 0), the module's own.
constexpr int SensorByte = 1;
// The two sensor numbers fill bytes 1 and 2, so the three set temperatures take 3 to 5, in the
// order of Bars.
constexpr int FirstSetByte = 3;
constexpr int WindSpeedByte = 6;
constexpr int ModeChosenByte = 7;
constexpr int TemperatureByte = 8;
constexpr int RunningSpeedByte = 9;
constexpr int RunningModeByte = 10;

bool IsSensorID(const QString& text)
{
    // Text that is no number leaves ok false, so it fails like a number outside 1 to 254.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value >= 1 && value <= 254;
}

} // namespace

TCurtainModulePage::TCurtainModulePage(ICurtainEditorHost& host, QTabWidget* pages)
    : QWidget(pages), host_(host), unread_(new TUnreadSettings(this))
{
    setObjectName(QStringLiteral("tabACAutoSet"));
    pages->addTab(this, QString());
    grpDeviceInKey = NewControl<QGroupBox>("grpDeviceInKey", this);
    cboDeviceInKey = NewControl<QComboBox>("cboDeviceInKey", grpDeviceInKey);

    grpSetForAC = NewControl<QGroupBox>("grpSetForAC", this);
    lblFanSpeeds = NewControl<QLabel>("lblFanSpeeds", grpSetForAC);
    chbHigh = NewControl<QCheckBox>("chbHigh", grpSetForAC);
    chbMedium = NewControl<QCheckBox>("chbMedium", grpSetForAC);
    chbLow = NewControl<QCheckBox>("chbLow", grpSetForAC);
    chbAuto = NewControl<QCheckBox>("chbAuto", grpSetForAC);
    lblModes = NewControl<QLabel>("lblModes", grpSetForAC);
    chbCool = NewControl<QCheckBox>("chbCool", grpSetForAC);
    chbHeat = NewControl<QCheckBox>("chbHeat", grpSetForAC);
    chbventil = NewControl<QCheckBox>("chbventil", grpSetForAC);
    chbRAuto = NewControl<QCheckBox>("chbRAuto", grpSetForAC);
    lblTempType = NewControl<QLabel>("lblTempType", grpSetForAC);
    cboTempType = NewControl<QComboBox>("cboTempType", grpSetForAC);
    cboTempType->addItems({QStringLiteral("C"), QStringLiteral("F")});
    cboTempType->setCurrentIndex(-1);
    // The order is that of the record's range bytes: the lists are read and written by position,
    // so moving a name here moves its value to another byte.
    const char* rangeNames[] = {"cboCool1", "cboCool2", "cboHeat1", "cboHeat2", "cboAuto1", "cboAuto2"};
    const char* rangeLabels[] = {"lblCoolRange", "lblHeatRange", "lblAutoRange"};
    for (int range = 0; range < 3; ++range) {
        lblRanges[std::size_t(range)] = NewControl<QLabel>(rangeLabels[range], grpSetForAC);
        for (int end = 0; end < 2; ++end)
            RangeCombos[std::size_t(range * 2 + end)] = NewControl<QComboBox>(rangeNames[range * 2 + end], grpSetForAC);
        // The lowest temperature chosen: the highest follows to the same item.
        QComboBox* lowest = RangeCombos[std::size_t(range * 2)];
        // Both lists of a pair hold the same degrees, so the same index is the same temperature:
        // item 18 is 18 in C and 50 in F. The highest can still be changed alone afterwards.
        QComboBox* highest = RangeCombos[std::size_t(range * 2 + 1)];
        connect(lowest, &QComboBox::activated, this, [highest](int index) { highest->setCurrentIndex(index); });
    }
    btnDetailSet = NewControl<QPushButton>("btnDetailSet", grpSetForAC);

    gbSelfInfo = NewControl<QGroupBox>("gbSelfInfo", this);
    lblSensor = NewControl<QLabel>("lblSensor", gbSelfInfo);
    edtSensorID1 = NewControl<QLineEdit>("edtSensorID1", gbSelfInfo);
    edtSensorID2 = NewControl<QLineEdit>("edtSensorID2", gbSelfInfo);
    const char* barNames[] = {"barCoolTEM", "barHeat", "BarAuto"};
    const char* barTitles[] = {"lblCoolSet", "lblHeatSet", "lblAutoSet"};
    const char* barValues[] = {"lblCoolTEM", "lblHeatTEM", "lbAutoTemp"};
    for (int bar = 0; bar < 3; ++bar) {
        BarTitles[std::size_t(bar)] = NewControl<QLabel>(barTitles[bar], gbSelfInfo);
        QSlider* slider = NewControl<QSlider>(barNames[bar], gbSelfInfo);
        slider->setOrientation(Qt::Horizontal);
        Bars[std::size_t(bar)] = slider;
        BarValues[std::size_t(bar)] = NewControl<QLabel>(barValues[bar], gbSelfInfo);
        // Connected once the bar's value label exists, since ShowBarValue writes to it.
        connect(slider, &QSlider::valueChanged, this, [this, bar] { ShowBarValue(bar); });
    }
    lblWindSpeed = NewControl<QLabel>("lblWindSpeed", gbSelfInfo);
    cboWindSpeed = NewControl<QComboBox>("cboWindSpeed", gbSelfInfo);
    lblMode = NewControl<QLabel>("lblMode", gbSelfInfo);
    cboMode = NewControl<QComboBox>("cboMode", gbSelfInfo);
    lblCurTemTitle = NewControl<QLabel>("lblCurTemTitle", gbSelfInfo);
    lblCurTem = NewControl<QLabel>("lblCurTem", gbSelfInfo);
    lblRealMode = NewControl<QLabel>("lblRealMode", gbSelfInfo);
    lblRealModeValue = NewControl<QLabel>("lblRealModeValue", gbSelfInfo);
    btnSignINMode = NewControl<QPushButton>("btnSignINMode", gbSelfInfo);
    bitbtnCloseInKey = NewControl<QPushButton>("bitbtnCloseInKey", this);

    for (QLineEdit* edit : {edtSensorID1, edtSensorID2}) {
        edit->setMaxLength(3);
        // textEdited comes from typing only, so neither the numbers set by a status read nor the
        // "1" set by SensorEdited itself runs the check again.
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { SensorEdited(edit); });
    }
    // activated is sent for a choice of the user and not for setCurrentIndex, so filling a list
    // from a record starts no bus read. Code that changes a choice itself has to call the handler,
    // as Enter does.
    connect(cboDeviceInKey, &QComboBox::activated, this, [this] { cboDeviceInKeyClick(); });
    connect(cboTempType, &QComboBox::activated, this, [this] { cboTempTypeChange(); });
    connect(btnDetailSet, &QPushButton::clicked, this, [this] { btnDetailSetClick(); });
    connect(btnSignINMode, &QPushButton::clicked, this, [this] { btnSignINModeClick(); });
    connect(bitbtnCloseInKey, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
    // Marked last: this goes through every settings and status control and the labels beside the
    // bars, so all of them have to exist.
    MarkAutoSettingNotRead();
    MarkStatusNotRead();
}

void TCurtainModulePage::SetCaptions()
{
    // The fan speed and mode lists hold copies of the check boxes' texts, so a change of language
    // reaches them only by filling them again; the chosen positions stay.
    RebuildOfferedLists();
    for (int bar = 0; bar < 3; ++bar)
        ShowBarValue(bar);
}

void TCurtainModulePage::Enter(const QString& deviceText)
{
    // The device already chosen here is not read again, so entering the page with it keeps edits
    // that were not yet written.
    if (deviceText.isEmpty() || cboDeviceInKey->currentText().trimmed() == deviceText)
        return;
    cboDeviceInKey->setCurrentIndex(GetItemIndexIncboCtrl(cboDeviceInKey, deviceText, true, 0));
    cboDeviceInKeyClick();
}

// ---- Reading ----------------------------------------------------------------------------------------------------

void TCurtainModulePage::cboDeviceInKeyClick()
{
    const TWaitCursor hourglass;
    const QString text = cboDeviceInKey->currentText().trimmed();
    const QStringList fields = text.split(QLatin1Char('-'));
    // The text is subnet, device and model joined by dashes, and the model may hold dashes itself:
    // "1-20-AB-C" gives 1, 20 and "AB-C". With fewer than three parts there is no device to take,
    // and the window keeps the one it has.
    if (text.isEmpty() || fields.size() < 3)
        return;
    const TCurtainHostBusy busy(host_);
    const quint8 subNetID = quint8(fields[0].toInt());
    const quint8 deviceID = quint8(fields[1].toInt());
    const QString model = fields.mid(2).join(QLatin1Char('-'));
    // The host has to take the device before the reads: ReadAndShowStatus asks the host for the
    // address, and the type decides whether this page stays.
    host_.TakeDevice(text, subNetID, deviceID, GetDeviceTypeFrmModel(model, subNetID, deviceID, true));
    // A device without module control has the window leave this page, and nothing of it is asked for.
    if (!IsShownPage(this))
        return;
    // Turned off only after the returns above, which would otherwise leave the list disabled.
    cboDeviceInKey->setEnabled(false);
    // Emptied before the read, so that a failed one leaves no values of the previous device on the
    // page.
    MarkAutoSettingNotRead();
    if (ReadModifyAutoSetting(subNetID, deviceID, TReadOrModify::Read)) {
        unread_->Read(AutoSettingControls());
        const std::array<QCheckBox*, 4> fans = FanBoxes();
        const std::array<QCheckBox*, 4> modes = ModeBoxes();
        // Bit 0 belongs to the first box of each group: a fan byte of 5 (binary 0101) checks
        // chbHigh and chbLow.
        for (int bit = 0; bit < 4; ++bit) {
            fans[std::size_t(bit)]->setChecked(CurtainAutoSetting[FanByte] & (1 << bit));
            modes[std::size_t(bit)]->setChecked(CurtainAutoSetting[ModeByte] & (1 << bit));
        }
        // The record counts units from 1: 1 is item 0 (C), 2 is item 1 (F), and another value
        // leaves no unit chosen.
        const int unit = CurtainAutoSetting[UnitByte] - 1;
        cboTempType->setCurrentIndex(unit == 0 || unit == 1 ? unit : -1);
        // Fills the range lists with the degrees of this unit, which must happen before the range
        // values are looked up in them below.
        cboTempTypeChange();
        // Needs the check boxes as just set, and has to come before the status read, which chooses
        // among the offered items.
        RebuildOfferedLists();
        for (int range = 0; range < 6; ++range) {
            QComboBox* list = RangeCombos[std::size_t(range)];
            // A value the list lacks, such as 40 with C, is not found and leaves the list without
            // a choice.
            list->setCurrentIndex(list->findText(QString::number(CurtainAutoSetting[FirstRangeByte + range])));
        }
    } else {
        ShowMessageBox(GetLanguageText("frmCurtainController", "06350"), host_.Caption());
    }
    // A failed settings read keeps the ranges of the record as it stood.
    SetBarRanges();
    // The status is asked for even when the settings read failed; the two are reported separately.
    if (!ReadAndShowStatus())
        ShowMessageBox(GetLanguageText("frmCurtainController", "06351"), host_.Caption());
    cboDeviceInKey->setEnabled(true);
}

// The fan speeds' boxes, the modes', the unit and the six range lists, in the order the page shows them.
QList<QWidget*> TCurtainModulePage::AutoSettingControls() const
{
    // MarkAutoSettingNotRead cuts this list by position, so a control added or moved here needs
    // the numbers there changed too.
    QList<QWidget*> controls;
    for (QCheckBox* box : FanBoxes())
        controls << box;
    for (QCheckBox* box : ModeBoxes())
        controls << box;
    controls << cboTempType;
    for (QComboBox* list : RangeCombos)
        controls << list;
    return controls;
}

// The speeds and modes offered are one setting each, and so is each range: what a read did not bring is the
// installer's to set before the settings go out, not zeros or the last device's values.
void TCurtainModulePage::MarkAutoSettingNotRead()
{
    // Positions: 0 to 3 fan speeds, 4 to 7 modes, 8 the unit, 9 to 14 the ranges. Range 1,
    // heating, therefore takes the two controls from 9 + 2 * 1 = 11.
    const QList<QWidget*> controls = AutoSettingControls();
    unread_->NotRead(lblFanSpeeds, controls.mid(0, 4));
    unread_->NotRead(lblModes, controls.mid(4, 4));
    unread_->NotRead(lblTempType, {cboTempType});
    for (int range = 0; range < 3; ++range)
        unread_->NotRead(lblRanges[std::size_t(range)], controls.mid(9 + 2 * range, 2));
}

QList<QWidget*> TCurtainModulePage::StatusControls() const
{
    // Only what a write sends is listed; the measured temperature and the running speed and mode
    // are plain labels, cleared in MarkStatusNotRead.
    return {edtSensorID1, edtSensorID2, Bars[0], Bars[1], Bars[2], cboWindSpeed, cboMode};
}

void TCurtainModulePage::MarkStatusNotRead()
{
    unread_->NotRead(lblSensor, {edtSensorID1, edtSensorID2});
    for (std::size_t bar = 0; bar < Bars.size(); ++bar) {
        unread_->NotRead(BarTitles[bar], {Bars[bar]});
        // A bar need not move when it loses its value, so the number beside it is refreshed here
        // and not left to valueChanged.
        ShowBarValue(int(bar));
    }
    unread_->NotRead(lblWindSpeed, {cboWindSpeed});
    unread_->NotRead(lblMode, {cboMode});
    lblCurTem->clear();
    lblRealModeValue->clear();
}

bool TCurtainModulePage::ReadAndShowStatus()
{
    // Clears the old status first, so a false result leaves the page without values. The message
    // about a failure is left to the caller.
    MarkStatusNotRead();
    if (!ReadModifyNowStatus(host_.DevSubNetID(), host_.DevDeviceID(), TReadOrModify::Read))
        return false;
    // Has to come before the values: a bar that moves runs ShowBarValue at once, which shows a
    // number only for a bar that has a value.
    unread_->Read(StatusControls());
    edtSensorID1->setText(QString::number(CurtainNowStatus[SensorByte]));
    edtSensorID2->setText(QString::number(CurtainNowStatus[SensorByte + 1]));
    // A slider clips a value to its range, so SetBarRanges must have run for this device's
    // settings before.
    for (int bar = 0; bar < 3; ++bar)
        Bars[std::size_t(bar)]->setValue(CurtainNowStatus[FirstSetByte + bar]);
    const auto choose = [](QComboBox* list, int index) {
        list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
    };
    // The byte counts the offered items from 1, not the four boxes: with only chbHigh and chbLow
    // checked, 2 chooses the text of chbLow. 0, or a number past the end, leaves no choice.
    choose(cboWindSpeed, CurtainNowStatus[WindSpeedByte] - 1);
    choose(cboMode, CurtainNowStatus[ModeChosenByte] - 1);
    lblCurTem->setText(QString::number(CurtainNowStatus[TemperatureByte]));
    // These two bytes count from 0 and so index the lists directly; itemText gives an empty text
    // for an index the list lacks.
    lblRealModeValue->setText(cboWindSpeed->itemText(CurtainNowStatus[RunningSpeedByte]) + QLatin1Char(',')
                              + cboMode->itemText(CurtainNowStatus[RunningModeByte]));
    return true;
}

void TCurtainModulePage::cboTempTypeChange()
{
    // Runs both for a choice of the user and during a read. Either way the six ranges lose their
    // choices, because a degree of one unit means nothing in the other.
    const int unit = cboTempType->currentIndex();
    for (QComboBox* list : RangeCombos) {
        list->clear();
        // Both units span the same temperatures: 0 to 30 C is 32 to 86 F. Without a unit the lists
        // stay empty.
        if (unit == 0 || unit == 1)
            for (int degree = unit == 0 ? 0 : 32; degree <= (unit == 0 ? 30 : 86); ++degree)
                list->addItem(QString::number(degree));
        // A combo box chooses its first item by itself when an empty list is filled; without this
        // line the lowest degree would look like a setting.
        list->setCurrentIndex(-1);
    }
    // Goes into the shared record at once, before any write: C stores 1, F stores 2 and no unit
    // (-1) stores 0.
    CurtainAutoSetting[UnitByte] = quint8(unit + 1);
    // The bars show the unit behind their number, so their labels change with it.
    for (int bar = 0; bar < 3; ++bar)
        ShowBarValue(bar);
}

void TCurtainModulePage::RebuildOfferedLists()
{
    const auto rebuild = [](QComboBox* list, const std::array<QCheckBox*, 4>& boxes) {
        // The position is kept, not the text: after the boxes change, the same position can name
        // another speed or mode. Callers that changed the boxes read the status afterwards, which
        // chooses anew.
        const int chosen = list->currentIndex();
        list->clear();
        for (QCheckBox* box : boxes)
            if (box->isChecked())
                list->addItem(box->text());
        // Position 2 in a list that now has two items becomes no choice.
        list->setCurrentIndex(chosen < list->count() ? chosen : -1);
    };
    rebuild(cboWindSpeed, FanBoxes());
    rebuild(cboMode, ModeBoxes());
}

void TCurtainModulePage::SetBarRanges()
{
    // Works from the record, not from the range lists, so choices not yet written do not move the
    // limits. Bar 1 takes bytes 6 and 7. setRange also pulls the present value inside the new
    // limits, and with a highest below the lowest only the lowest remains possible.
    for (int bar = 0; bar < 3; ++bar) {
        QSlider* slider = Bars[std::size_t(bar)];
        slider->setRange(CurtainAutoSetting[FirstRangeByte + 2 * bar], CurtainAutoSetting[FirstRangeByte + 2 * bar + 1]);
        ShowBarValue(bar);
    }
}

void TCurtainModulePage::ShowBarValue(int bar)
{
    // A bar without a place (a status not read) shows no temperature beside it either.
    QSlider* slider = Bars[std::size_t(bar)];
    BarValues[std::size_t(bar)]->setText(
        unread_->HasValue(slider) ? QString::number(slider->value()) + cboTempType->currentText() : QString());
}

void TCurtainModulePage::SensorEdited(QLineEdit* edit)
{
    // An empty field is let through so that the number can be cleared and retyped.
    if (edit->text().isEmpty() || IsSensorID(edit->text()))
        return;
    // A text such as "0" or "255" becomes "1", selected so that the next digit typed replaces it.
    edit->setText(QStringLiteral("1"));
    edit->selectAll();
}

// ---- Writing ----------------------------------------------------------------------------------------------------

void TCurtainModulePage::btnDetailSetClick()
{
    // AskFor returns true when a setting still has no value, and nothing is sent then.
    if (!CanModify() || unread_->AskFor(AutoSettingControls()))
        return;
    // Every list has a choice by now (an empty one would send a range of 0): asked for above.
    std::array<quint8, 6> ranges{};
    // Checked into a local array first: a text that fails returns here with the shared record
    // untouched.
    for (int range = 0; range < 6; ++range) {
        const QString text = RangeCombos[std::size_t(range)]->currentText();
        if (!IsNumeric(text, true, 0, 255, true))
            return;
        ranges[std::size_t(range)] = quint8(text.toInt());
    }
    const TWaitCursor hourglass;
    const TCurtainHostBusy busy(host_);
    btnDetailSet->setEnabled(false);
    const std::array<QCheckBox*, 4> fans = FanBoxes();
    const std::array<QCheckBox*, 4> modes = ModeBoxes();
    quint8 fanBits = 0;
    quint8 modeBits = 0;
    for (int bit = 0; bit < 4; ++bit) {
        // The reverse of the read: the first and fourth boxes checked give 1 + 8 = 9.
        fanBits |= fans[std::size_t(bit)]->isChecked() ? quint8(1 << bit) : 0;
        modeBits |= modes[std::size_t(bit)]->isChecked() ? quint8(1 << bit) : 0;
    }
    CurtainAutoSetting[FanByte] = fanBits;
    CurtainAutoSetting[ModeByte] = modeBits;
    CurtainAutoSetting[UnitByte] = quint8(cboTempType->currentIndex() + 1);
    for (int range = 0; range < 6; ++range)
        CurtainAutoSetting[FirstRangeByte + range] = ranges[std::size_t(range)];
    // The bars and offered lists follow only a write that succeeded. They are brought up to date
    // before the status is read again, since its values are clipped to the ranges and chosen by
    // position in the lists.
    if (ReadModifyAutoSetting(host_.DevSubNetID(), host_.DevDeviceID(), TReadOrModify::Modify)) {
        SetBarRanges();
        RebuildOfferedLists();
        if (!ReadAndShowStatus())
            ShowMessageBox(GetLanguageText("frmCurtainController", "06351"), host_.Caption());
    }
    btnDetailSet->setEnabled(true);
}

void TCurtainModulePage::btnSignINModeClick()
{
    if (!CanModify() || unread_->AskFor(StatusControls()))
        return;
    // Typing lets an empty field pass, so the numbers are checked once more here; the field that
    // fails gets the focus with its text selected.
    for (QLineEdit* edit : {edtSensorID1, edtSensorID2})
        if (!IsNumeric(edit->text(), true, 1, 254, true)) {
            edit->setFocus();
            edit->selectAll();
            return;
        }
    // A list can have no choice even after a successful read, when the status byte named no
    // offered item. The message names the setting by its label up to the colon: "Mode:" gives
    // "Mode".
    for (const auto& [list, label] : {std::pair{cboWindSpeed, lblWindSpeed}, std::pair{cboMode, lblMode}})
        if (list->currentIndex() < 0) {
            ShowMessageBox(GetLanguageText("frmCurtainController", "00032").arg(label->text().section(':', 0, 0)),
                           host_.Caption());
            return;
        }
    const TWaitCursor hourglass;
    const TCurtainHostBusy busy(host_);
    btnSignINMode->setEnabled(false);
    // The record is changed only after all the checks above, so a refused write leaves it as it
    // was.
    CurtainNowStatus[SensorByte] = quint8(edtSensorID1->text().toInt());
    CurtainNowStatus[SensorByte + 1] = quint8(edtSensorID2->text().toInt());
    for (int bar = 0; bar < 3; ++bar)
        CurtainNowStatus[FirstSetByte + bar] = quint8(Bars[std::size_t(bar)]->value());
    // Sent as the position among the offered items, counted from 1, which is how ReadAndShowStatus
    // reads it back.
    CurtainNowStatus[WindSpeedByte] = quint8(cboWindSpeed->currentIndex() + 1);
    CurtainNowStatus[ModeChosenByte] = quint8(cboMode->currentIndex() + 1);
    ReadModifyNowStatus(host_.DevSubNetID(), host_.DevDeviceID(), TReadOrModify::Modify);
    btnSignINMode->setEnabled(true);
}
