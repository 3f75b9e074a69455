// The HVAC page reads and shows: the whole page (options, base block, IR options, ranges, mode block, board,
// route state), the connection entries and the objects of one type.

#include "devices/panel/pages/unitPanelAirPage.h"

#include "devices/panel/protocol/zanPanelAirRequests.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "devices/panel/protocol/zanPanelTypeGroups.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QSlider>
#include <QSqlQuery>

namespace {

// How many connection numbers cbMoreNo offers: eight for types 75, 77 and the new models, four for
// the rest.
constexpr int ConnectionsOfNewModels = 8;
constexpr int ConnectionsOfOthers = 4;
constexpr int MaxWindCodes = 4;   // the panel's option block holds at most this many codes
// Five is the capacity of the long HVAC panels; FillAirModeAndWindLists takes one less for the
// other types.
constexpr int MaxModeCodes = 5;
// In the high half of AirSignInMode[6] this value means that no mode text is shown, just the wind
// speed.
constexpr int NoRunningMode = 3;

// The panel's control options as the page reads them: [0] unit, [1] wind count, [2..5] wind codes, [6] mode
// count, [7..11] mode codes (kept from byte 1 on in PanelAirOptions).
quint8 AirControlOption(int index)
{
    // Index 0 lands on byte 1 and index 11 on byte 12. ReadAirPage presets the unit through the
    // raw index, PanelAirOptions[1], which is the same byte as index 0 here.
    return PanelAirOptions[std::size_t(index + 1)];
}

// These are the types for which BarOfType returns a slider, and both lists have to agree:
// AirObjectNumbers takes its limits from that slider, and without one it would get the range 0 to
// 0.
bool IsTemperatureType(quint8 type)
{
    return type == 1 || type == 5 || type == 6 || type == 7;
}

// The blank first entry makes the index equal to the number and lets the user choose nothing;
// ShowAirConnState returns at once on the blank. Signals are blocked so that no handler runs on a
// half-filled list.
void FillNumberCombo(QComboBox* combo, int count)
{
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItem(QString());
    for (int n = 1; n <= count; ++n)
        combo->addItem(QString::number(n));
}

// The list is emptied before the statement runs, so a failing query leaves an empty combo and not
// the entries of the panel shown before.
void FillFromQuery(QComboBox* combo, const QString& sql)
{
    const QSignalBlocker quiet(combo);
    combo->clear();
    TCachedQuery query;
    if (!RunStatement(query, sql, {}))
        return;
    while (query.next())
        combo->addItem(query.value(0).toString().trimmed());
    // Qt selects the first item added to an empty combo, so the choice is taken back here until a
    // value is known.
    combo->setCurrentIndex(-1);
}

// A maximum below the minimum collapses the range to the minimum: 20 and 5 give 20 to 20.
void SetBarRange(QSlider* bar, int minimum, int maximum)
{
    // Both bounds at once, so the order of setting cannot clip them.
    bar->setRange(minimum, std::max(minimum, maximum));
}

// Neither part is padded, so 300 seconds read 5:0 and 125 read 2:5.
QString MinutesAndSeconds(int seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60);
}

} // namespace

// Gives the object numbers to ask the panel for, in the order in which ShowAirObjsOfType lists its
// row labels. A type outside 1 to 8 gives an empty list, so nothing is asked.
std::vector<quint8> AirObjectNumbers(quint16 deviceType, quint8 type, int minimum, int maximum, bool fahrenheit)
{
    std::vector<quint8> numbers;
    if (IsTemperatureType(type)) {
        // Here the number follows from the temperature itself and not from its place in the range;
        // type 7 does so on every model.
        const bool fromTemperature = IsNewAirModel(deviceType) || type == 7;
        for (int t = minimum; t <= maximum; ++t) {
            // With a range from 16 to 30 °C the first number is 17 when it follows the temperature
            // and 1 when it follows the place. In Fahrenheit 61 becomes 30. Both scales give 1 at
            // freezing point: 0 + 1 and 32 - 31.
            const int number = fromTemperature ? (fahrenheit ? t - 31 : t + 1) : t - minimum + 1;
            // The number travels as one byte, so one outside 0 to 255 is left out; a cast alone
            // would wrap it onto another object.
            if (number >= 0 && number <= 255)
                numbers.push_back(quint8(number));
        }
        return numbers;
    }
    // The counts must match the number of labels ShowAirObjsOfType builds for the same type,
    // including the fifth of type 3 on the long panels.
    int count = 0;
    if (type == 2)
        count = 4;
    else if (type == 3)
        count = IsLongHVACPanel(deviceType) ? 5 : 4;
    else if (type == 4 || type == 8)
        count = 2;
    for (int n = 1; n <= count; ++n)
        numbers.push_back(quint8(n));
    return numbers;
}

QString TPanelAirPage::UnitText() const
{
    return AirControlOption(0) == 1 ? QStringLiteral("F") : QStringLiteral("C");
}

// Fills the three lists from the note tables. The order by ID matters, because cboAirTypeChange
// takes the index plus one as the object type. Types outside the list get the shorter lists, cut
// by ID. The note column goes in as text because a column name cannot be bound as a parameter.
void TPanelAirPage::FillAirListsFromDB(quint16 deviceType)
{
    const QString note = LanguageNoteColumn();
    const bool longBlock = IsPanelTypeOf(deviceType, {86, 87, 88, 149});
    FillFromQuery(cboAirMode, QStringLiteral("select %1 as Remark from tmpAirControlMode1 %2order by ID")
                                  .arg(note, longBlock ? QString() : QStringLiteral("where ID<4 ")));
    FillFromQuery(cboWindSpeed, QStringLiteral("select %1 as Remark from tmpAirControlMode2 order by ID").arg(note));
    FillFromQuery(cboAirType, QStringLiteral("select %1 as Remark from tmpAirControlType %2order by ID")
                                  .arg(note, longBlock ? QString() : QStringLiteral("where ID <7 ")));
}

// Replaces the mode and wind lists with the codes the panel itself reported, in the panel's order.
// The halves of AirSignInMode[2] are positions in these lists and not codes, so entries must be
// neither sorted nor skipped.
void TPanelAirPage::FillAirModeAndWindLists()
{
    {
        const QSignalBlocker quiet(cboAirMode);
        cboAirMode->clear();
        // The option block holds five mode codes on the long HVAC panels, four on the others.
        const int stored = IsLongHVACPanel(host_.State().DeviceType) ? MaxModeCodes : MaxModeCodes - 1;
        // The count comes from the panel and is capped at what the block holds: a reported 9 reads
        // five codes on a long panel and four on another, and never runs past index 11.
        const int modes = std::min<int>(AirControlOption(6), stored);
        for (int i = 0; i < modes; ++i)
            cboAirMode->addItem(ModeNote(AirControlOption(7 + i)));
        cboAirMode->setCurrentIndex(-1);
    }
    const QSignalBlocker quiet(cboWindSpeed);
    cboWindSpeed->clear();
    // Without the cap a larger count would run on into index 6, which is the mode count and no
    // wind code.
    const int speeds = std::min<int>(AirControlOption(1), MaxWindCodes);
    for (int i = 0; i < speeds; ++i)
        cboWindSpeed->addItem(WindNote(AirControlOption(2 + i)));
    // Cleared together with the list, since the rebuild above has removed whatever had been added
    // to it.
    AirExtraFanSpeedAdded = false;
}

// Sets the general limits first and then lets the new models replace them with the limits in
// PanelOptionBuf, so on those the buffer must be filled before this runs.
void TPanelAirPage::SetTemperatureRanges()
{
    const quint16 type = host_.State().DeviceType;
    const bool fahrenheit = AirControlOption(0) == 1;
    lblTwo->setText(UnitText());
    // The two ranges are the same span in both units: 0 °C is 32 °F and 30 °C is 86 °F.
    for (QSlider* bar : {barCoolTEM, barHeat, BarAuto, barDry})
        SetBarRange(bar, fahrenheit ? 32 : 0, fahrenheit ? 86 : 30);
    // In Fahrenheit the heat bar of these two types goes one degree further than the others.
    if (fahrenheit && (type == 78 || type == 83))
        SetBarRange(barHeat, 32, 87);
    const bool newModel = IsNewAirModel(type);
    if (newModel) {
        // The buffer holds minimum and maximum in pairs for cooling, heating and automatic; byte
        // 6, the unit, stands between them and the pair for drying at 7 and 8.
        SetBarRange(barCoolTEM, PanelOptionBuf[0], PanelOptionBuf[1]);
        SetBarRange(barHeat, PanelOptionBuf[2], PanelOptionBuf[3]);
        SetBarRange(BarAuto, PanelOptionBuf[4], PanelOptionBuf[5]);
        SetBarRange(barDry, PanelOptionBuf[7], PanelOptionBuf[8]);
        lblTwo->setText(PanelOptionBuf[6] == 1 ? QStringLiteral("F") : QStringLiteral("C"));
    }
    for (QWidget* autoControl : std::initializer_list<QWidget*>{lbAuto, BarAuto, lbAutoTemp, lblUnit3})
        autoControl->setVisible(newModel);
    const bool longBlock = newModel && IsLongHVACPanel(type);
    for (QWidget* dry : std::initializer_list<QWidget*>{lbdry, barDry, lbDryTemp, lblUnit4})
        dry->setVisible(longBlock);
    // Needs AirPowerSave to be current, which is why ReadAirPage reads that block for types 86, 87
    // and 149 before it calls this method.
    chbWind->setVisible(longBlock && AirPowerSave[1] == 1);
    // Copied last, so that the labels follow lblTwo whether its unit came from the control options
    // or from the buffer.
    for (QLabel* unit : {lblOne, lblUnit2, lblTemValue2, lblUnit3, lblUnit4})
        unit->setText(lblTwo->text());
}

// Reads the page block by block and shows each one as it arrives. A failing read ends the method
// there: what is already shown stays, and the later blocks are not asked for. The order counts,
// since lists and ranges must stand before the values that are put into them.
void TPanelAirPage::ReadAirPage()
{
    const TWaitCursor hourglass;
    const TPanelHostBusy busy(host_);
    // The page can be destroyed while a request waits for its answer, so this pointer is tested
    // after the reads and before a control is touched again.
    const QPointer<QWidget> alive(this);
    const TPanelWindowState& state = host_.State();
    const quint8 sub = state.PanelSubNetID;
    const quint8 dev = state.PanelDeviceID;
    const quint16 type = state.DeviceType;
    const bool newModel = IsNewAirModel(type);

    PanelAirOptions[1] = 0;   // Celsius until the panel says otherwise
    if (type == 75 || type == 77 || newModel) {
        if (!ReadAirOptionTemType(sub, dev))
            return;
        FillNumberCombo(cbMoreNo, ConnectionsOfNewModels);
        if (!ReadAirOptionControl(sub, dev) || !alive)
            return;
        FillAirModeAndWindLists();
    } else {
        FillNumberCombo(cbMoreNo, ConnectionsOfOthers);
    }
    // Stays false if the read below fails; btnSignINBaseClick then knows that it has to fetch the
    // block before it can send it back.
    baseRead_ = false;
    // Byte 4 doubles as the read mark: zero asks the panel, another value uses the block already
    // held. ResetAirBaseReadFlags zeroes it to force a new read.
    if (AirSignInBase[4] == 0 && !ReadSignINBase(sub, dev))
        return;
    if (!alive)
        return;
    baseRead_ = true;
    chAirStateInBase->setChecked(AirSignInBase[0] == 1);
    if (newModel) {
        if (!ReadAirOptionTemTypeIR(sub, dev) || !ReadAirIRAutoControl(sub, dev) || !alive)
            return;
        // The low half is the remote control flag and the high half the run mode flag, so 0x11
        // ticks both boxes and 0x10 just the second. btnsavesetClick packs the byte in the same
        // way.
        chbRemoteControl->setChecked((AirIRAutoControl & 0x0F) == 1);
        chbRunMode->setChecked((AirIRAutoControl >> 4) == 1);
        // Called by hand because setChecked does not emit clicked.
        chbRunModeClick();
    }
    editSubNetID->setText(QString::number(AirSignInBase[1]));
    editDeviceID->setText(QString::number(AirSignInBase[2]));
    if (IsPanelTypeOf(type, {86, 87, 88, 149})) {
        edtACNo->setText(QString::number(AirSignInBase[4]));
        if (type != 88) {
            // Just 0 and 1 are choices; another value leaves the combo without a selection, which
            // the save turns into 0.
            cbocontrolType->setCurrentIndex(AirSignInBase[5] < 2 ? AirSignInBase[5] : -1);
            cbocontrolTypeChange();
            if (!ReadAirPowerSave(sub, dev) || !alive)
                return;
        }
    }
    // The ranges come before the values below, because a slider clips a value to the range it has
    // at that moment.
    SetTemperatureRanges();
    TbTem->setValue(AirSignInBase[3]);
    ShowAirGiveOffset(AirSignInBase[3]);

    // With the HVAC switch off the remaining blocks are neither read nor shown. Types 78 and 83 go
    // on whatever the switch says.
    if (!chAirStateInBase->isChecked() && type != 78 && type != 83) {
        EnableAirModeCtrls(false);
        return;
    }
    EnableAirModeCtrls(true);
    // Byte 5 is both the heating temperature and the read mark, so a held value of 0 is asked for
    // again.
    if (AirSignInMode[5] == 0 && !ReadAirSetTem(sub, dev))
        return;
    if (!alive)
        return;
    chkAirOnOff->setChecked(AirSignInMode[0] == 1);
    chkLocal->setChecked(AirSignInMode[3] == 1);
    // These three labels now take the unit of the control options, in place of the text
    // SetTemperatureRanges gave them.
    for (QLabel* unit : {lblOne, lblUnit2, lblTemValue2})
        unit->setText(UnitText());
    barCoolTEM->setValue(AirSignInMode[1]);
    // Shows the slider's value and not the raw byte, so that label and slider agree after
    // clipping: a byte of 35 on a range of 0 to 30 shows 30. The save later takes the temperature
    // from this label.
    lblCoolTEM->setText(QString::number(barCoolTEM->value()));
    lblCurTem->setText(QString::number(AirSignInMode[4]));
    barHeat->setValue(AirSignInMode[5]);
    lblHeatTEM->setText(QString::number(barHeat->value()));
    // One byte carries both list positions: 0x21 is the third mode and the second wind speed.
    const int mode = AirSignInMode[2] >> 4;
    const int wind = AirSignInMode[2] & 0x0F;
    // A position beyond the list, as when the panel reports fewer modes, selects nothing.
    cboAirMode->setCurrentIndex(mode < cboAirMode->count() ? mode : -1);
    cboWindSpeed->setCurrentIndex(wind < cboWindSpeed->count() ? wind : -1);
    cboWindSpeed->setEnabled(true);
    if (newModel)
        BarAuto->setValue(AirSignInMode[7]);
    if (IsLongHVACPanel(type)) {
        // Runs after both combos are set and the wind combo is enabled, so that those steps do not
        // overwrite what the handler changes.
        if (ShowsModeOfFixedSpeed())
            cboAirModeChange();
        barDry->setValue(AirSignInMode[8]);
        chbWind->setChecked((AirSignInMode[9] & 0x0F) == 1);
    }
    // Has to follow the setting of chbWind, whose state goes into the text.
    ShowRealMode();

    if (AirBoardInfo[3] == 0 && !ReadBroadAirInfo(sub, dev))
        return;
    if (!alive)
        return;
    cbBoradFun->setChecked(AirBoardInfo[0] == 1);
    editBoradSubNetID->setText(QString::number(AirBoardInfo[1]));
    editBroadDeviceID->setText(QString::number(AirBoardInfo[2]));
    // The route state has no read mark, so it is asked for each time the method gets this far.
    if (!ReadAirSetConn(sub, dev) || !alive)
        return;
    chRouteState->setChecked(AirConnSetting == 1);
}

// Builds the text of what is running now from AirSignInMode[6]. Its halves are passed on as codes,
// not as list positions: 0x12 gives the note of wind 2, a comma and the note of mode 1, while 0x32
// gives the wind note alone.
void TPanelAirPage::ShowRealMode()
{
    const int runningMode = AirSignInMode[6] >> 4;
    const QString windText = WindNote(AirSignInMode[6] & 0x0F);
    const QString modeText = runningMode == NoRunningMode ? QString() : ModeNote(runningMode);
    QString text = modeText.isEmpty() ? windText : windText + QLatin1Char(',') + modeText;
    if (IsLongHVACPanel(host_.State().DeviceType) && chbWind->isChecked())
        text = chbWind->text() + QLatin1Char(',') + text;
    lblRealModeValue->setText(text);
}

void TPanelAirPage::ShowAirConnState()
{
    // The blank entry gives no number and ends the method quietly; the range check keeps the index
    // inside AirConnStates.
    const std::optional<int> number = TextToInt(cbMoreNo->currentText().trimmed());
    if (!number || *number < 1 || *number > AirConnStateCount)
        return;
    const TWaitCursor hourglass;
    const TPanelHostBusy busy(host_);
    const QPointer<QWidget> alive(this);
    // A reference into the shared array, so the bytes shown below are those held there after the
    // read.
    const TAirConnState& record = AirConnStates[std::size_t(*number - 1)];
    // Byte 4 is the read mark of the entry: once it is set, choosing the same number again shows
    // the held bytes without a request.
    if (record[4] == 0
        && !ReadAirConnState(host_.State().PanelSubNetID, host_.State().PanelDeviceID, quint8(*number)))
        return;
    if (!alive)
        return;
    chConnState->setChecked(record[1] == 1);
    editConnSubNetID->setText(QString::number(record[2]));
    editConnDeviceID->setText(QString::number(record[3]));
}

// ---- Objects ----------------------------------------------------------------------------------------------------

namespace {

// The bar of a temperature object type.
QSlider* BarOfType(const TPanelAirPage& page, quint8 type)
{
    // A null result tells the callers that the type has no temperature range: its objects are then
    // counted and labelled by a fixed list.
    switch (type) {
    case 1: return page.barCoolTEM;
    case 5: return page.barHeat;
    case 6: return page.BarAuto;
    case 7: return page.barDry;
    default: return nullptr;
    }
}

// The step is fixed except for type 1, where it depends on the count: 31 temperatures give 3 each,
// 93 in all. The zero test prevents a division by zero. The gauge need not reach 100, since it is
// hidden at the end.
quint8 GaugeStepOfType(quint8 type, std::size_t count)
{
    if (type == 1)
        return quint8(count == 0 ? 0 : 100 / count);
    if (type == 2 || type == 3)
        return 20;
    if (type == 4 || type == 8)
        return 25;
    return 7;
}

} // namespace

// Brings the objects of one type into the grid, asking the panel just when tmpAirObjInfo has none
// of them. A null grid or gauge stands for the page's own; the object dialog passes its own
// through the callback set in btnReadObjInfoClick.
void TPanelAirPage::ReadAirObjsOfType(quint8 type, TZanStringGrid* grid, TGauge* gauge)
{
    if (!grid)
        grid = strgrd;
    if (!gauge)
        gauge = host_.Gauge();
    const TWaitCursor hourglass;
    const TPanelHostBusy busy(host_);
    const QPointer<QWidget> alive(this);
    gauge->setValue(0);
    ShowGauge(gauge, true);
    const TPanelWindowState& state = host_.State();
    // A single stored row is enough to skip the requests. To ask the panel again the rows must be
    // deleted first, as popMenuReClick does.
    const bool stored = HasRows(QStringLiteral("select * from tmpAirObjInfo where Type=? and DIndex=?"),
                                {type, state.PanelDIndex});
    if (!stored) {
        ClearGridCells(grid);
        const QSlider* bar = BarOfType(*this, type);
        // The limits come from the slider, so SetTemperatureRanges must have run for this panel.
        const std::vector<quint8> numbers = AirObjectNumbers(
            state.DeviceType, type, bar ? bar->minimum() : 0, bar ? bar->maximum() : 0, AirControlOption(0) == 1);
        const quint8 step = GaugeStepOfType(type, numbers.size());
        for (const quint8 number : numbers) {
            // Leaves the loop and not the method, so that after a failed request the objects read
            // so far are still shown and the gauge is hidden.
            if (!ReadAirObjInfo(state.PanelSubNetID, state.PanelDeviceID, type, number) || !alive)
                break;
            StepGauge(gauge, step);
        }
    }
    if (!alive)
        return;
    ShowAirObjsOfType(type, grid);
    ShowGauge(gauge, false);
}

void TPanelAirPage::ShowAirObjsOfType(quint8 type, TZanStringGrid* grid)
{
    if (!grid)
        grid = strgrd;
    const TPanelWindowState& state = host_.State();
    if (const QSlider* bar = BarOfType(*this, type)) {
        // One row for each degree, both ends included, and one for the header: 0 to 30 needs 32
        // rows.
        grid->SetRowCount(bar->maximum() - bar->minimum() + 2);
        for (int r = 1; r < grid->RowCount(); ++r)
            grid->SetCells(0, r, QString::number(bar->minimum() + r - 1) + UnitText());
    } else {
        QStringList labels;
        if (type == 2)
            labels = {GetLanguageText("frmNewAirSet", "00010"), GetLanguageText("frmNewAirSet", "00011"),
                      GetLanguageText("frmNewAirSet", "00012"), GetLanguageText("frmNewAirSet", "00013")};
        else if (type == 3)
            labels = {GetLanguageText("frmNewAirSet", "00007"), GetLanguageText("frmNewAirSet", "00008"),
                      GetLanguageText("frmNewAirSet", "00009"), GetLanguageText("frmNewAirSet", "00010")};
        else if (type == 4 || type == 8)
            labels = {GetLanguageText("frmNewAirSet", "00023"), GetLanguageText("frmNewAirSet", "00022")};
        // The fifth label goes with the fifth object AirObjectNumbers gives for type 3 on these
        // panels.
        if (type == 3 && IsLongHVACPanel(state.DeviceType))
            labels << GetLanguageText("frmNewAirSet", "00118");
        grid->SetRowCount(int(labels.size()) + 1);
        for (int r = 1; r <= labels.size(); ++r)
            grid->SetCells(0, r, labels[r - 1]);
    }
    // The column layout belongs to the page's own grid; a grid handed in by a dialog keeps its
    // own.
    if (grid == strgrd)
        LayOutObjectGrid();
    ClearGridCells(grid);
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select OrderID, SubNetID, DeviceID, ObjType, Parm1, Parm2, Parm3, Parm4 "
                                     "from tmpAirObjInfo where DIndex=? and Type=?"),
                      {state.PanelDIndex, type}))
        return;
    const bool newModel = IsNewAirModel(state.DeviceType);
    QString note;
    // The nth record goes to grid row n, whatever its OrderID says.
    for (int r = 1; query.next(); ++r) {
        const auto field = [&](int i) { return query.value(i).toInt(); };
        const int kind = field(3);
        // On new models the object numbers follow the temperature and need not start at 1 (16 °C
        // is object 17), so the row's position is shown there.
        grid->SetCells(1, r, QString::number(newModel ? r : field(0)));
        grid->SetCells(2, r, QString::number(field(1)));
        grid->SetCells(3, r, QString::number(field(2)));
        grid->SetCells(4, r, GetKeyFunTypeNoteFrmKeyFunType(quint8(kind)));
        const QString p1 = QString::number(field(4));
        const QString p2 = QString::number(field(5));
        const auto titled = [](const QString& value, const QString& title) {
            return QStringLiteral("%1(%2)").arg(value, title);
        };
        // These are the defaults for a kind without a case below: two plain parameters and no
        // third.
        QString c5 = p1, c6 = p2, c7 = QStringLiteral("N/A");
        switch (kind) {
        case 0x55:
            c5 = titled(p1, GetLanguageText("public", "99840"));
            c6 = titled(p2, GetLanguageText("public", "99841"));
            break;
        case 0x58:
            c5 = titled(p1, GetLanguageText("public", "99843"));
            c6 = titled(GetUniversalSwitchStatusNoteFrmID(quint8(field(5))), GetLanguageText("public", "99844"));
            break;
        case 0x59:
            c5 = titled(p1, GetLanguageText("public", "99912"));
            c6 = titled(p2, GetLanguageText("frmQueControl", "00647"));
            // The last two parameters are the high and low byte of a time in seconds: 1 and 44
            // make 300, shown as 5:0.
            c7 = MinutesAndSeconds(field(6) * 256 + field(7));
            break;
        case 0x5D:
            c5 = titled(p1, GetLanguageText("frmPanel", "03350"));
            c6 = titled(p2, GetLanguageText("frmPanel", "03351"));
            // The string is shared by the rows, so it is emptied first; a lookup that finds
            // nothing would otherwise show the note of an earlier row.
            note.clear();
            GetNoteFrmIDInTable(QStringLiteral("tmpSentCount"), quint8(field(6)), note);
            c7 = titled(note.trimmed(), GetLanguageText("frmPanel", "03352"));
            break;
        case 0x60:
            c5 = titled(p1, GetLanguageText("frmPanel", "03350"));
            c6 = titled(p2, GetLanguageText("frmPanel", "03351"));
            c7 = titled(QString::number(field(6)), GetLanguageText("frmPanel", "03360"));
            break;
        default:
            break;
        }
        grid->SetCells(5, r, c5);
        grid->SetCells(6, r, c6);
        grid->SetCells(7, r, c7);
    }
}
