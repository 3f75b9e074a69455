// The ultrasonic sensor's logic page: its shape, its own controls and lists, the blocks listed, edited in the
// grid and written.

#include "devices/sensor/ultrasonic/unitsonicLogicPage.h"

#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/area30/protocol/zanSensorHState.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanGridCellDelegate.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Gives the shared logic page its ultrasonic form: the shape constants, the extra controls and
// lists, and the steps that list and save blocks. The constructor starts the build, and most
// methods here are overrides that the base page calls at its own points. Items are filled so that
// their position is the stored value or a fixed distance from it, which the code that shows and
// reads conditions relies on. For a save, TakeBlock checks the controls and moves them into
// SensorLogics, and SaveBlocks then builds its writes from there, so the two must run in that
// order.
constexpr quint16 ReadValid = 0x165A;
constexpr quint16 WriteValid = 0x165C;
constexpr quint16 ReadPowerOn = 0x169E;
constexpr quint16 WritePowerOn = 0x16A0;
constexpr quint16 WriteRemark = 0x164A;
constexpr quint16 WriteConditions = 0x1652;

// Columns run from 0 to ColPowerOn, hence the + 1: five columns. The four width parts add up to 1,
// so widening one means narrowing another. Designated initialisers must keep the order in which
// the struct declares its fields. The position in Relations is the stored relation, OR as 0 and
// AND as 1.
const TSensorsHLogicShape UltrasonicLogicShape{
    .Blocks = SensorLogicBlocks,
    .LastListedText = "5",
    .BlockColumns = TUltrasonicLogicPage::ColPowerOn + 1,
    .BlockColumnParts = {0.15, 0.32, 0.21, 0.32},
    .StatusLabels = 3,
    .Relations = {QStringLiteral("OR"), QStringLiteral("AND")},
    .CheckedRelation = 0,
    .RelationInset = 0,
    .RelationLeft = 8,
    .RelationTrim = 12,
    .DelayLabel = "lbDelayTrue",
    .Conditions = UltrasonicConditions,
    .AlwaysThereCondition = int(UltrasonicCondition::BlockState),
    .SwitchCaptionBox = int(UltrasonicCondition::Switch2),
    .FirstSwitch = UltrasonicFirstSwitch,
    .LastSwitch = UltrasonicLastSwitch,
    .SwitchNumberLength = 3,
    .SwitchExitReports = true,
    .TargetSlots = TUltrasonicLogicPage::TargetSlots,
    .FalseTargetButton = "Button1",
    .ReadLiveStatus = 0x1645,
    .ReadEnables = 0x165E,
    .ReadRemark = 0x1648,
    .ReadConditions = 0x1650,
    .ReadTarget = 0x1654,
    .ReadSwitch = 0x164C,
};

// Both ends are included: Numbers(1, 3) gives "1", "2", "3". If first is above last the list is
// empty.
QStringList Numbers(int first, int last)
{
    QStringList items;
    for (int n = first; n <= last; ++n)
        items << QString::number(n);
    return items;
}

} // namespace

TUltrasonicLogicPage::TUltrasonicLogicPage(ISensorsHEditorHost& host, ISensorsHLogicHost& window, QTabWidget* pages)
    : TSensorsHLogicPageBase(host, window, pages, UltrasonicLogicShape)
{
    // Called here and not from the base constructor, because virtual calls made while the base is
    // being constructed do not reach the overrides of this class.
    BuildPage();
}

void TUltrasonicLogicPage::SetUpBlockGrid(TGridCellDelegate* editors)
{
    strgdLogicInfo->SetEditing(true);
    // The texts are given as a function, so the editor can ask for them when it needs them and
    // does not hold a copy made at build time.
    editors->SetListColumn(ColPowerOn, [] { return UltrasonicPowerOnTexts(); });
}

void TUltrasonicLogicPage::AddBlockListControls(QGroupBox* box)
{
    Label3 = NewControl<QLabel>("Label3", box);
    edtPonDelay = NewControl<QLineEdit>("edtPonDelay", box);
    edtPonDelay->setMaxLength(3);
}

void TUltrasonicLogicPage::AddDelayControls(QWidget* box)
{
    lbDelayFalse = NewControl<QLabel>("lbDelayFalse", box);
    // Hours have their own upper limit; minutes and seconds stop at 59, so each delay has one way
    // of being written. These three belong to the delay before a block becomes false.
    speh1 = NewLogicSpinEdit("speh1", box, LogicDelayMaxHours);
    spem1 = NewLogicSpinEdit("spem1", box, 59);
    spes1 = NewLogicSpinEdit("spes1", box, 59);
}

void TUltrasonicLogicPage::AddConditionControls(QWidget* box)
{
    cbologic31 = NewControl<QComboBox>("cbologic31", box);
    cbologic41 = NewControl<QComboBox>("cbologic41", box);
    cbologic51 = NewControl<QComboBox>("cbologic51", box);
    cbologic61 = NewControl<QComboBox>("cbologic61", box);
    // The number passed, 1 or 2, is the same one that SwitchOff, SwitchControls and
    // SwitchRecordExit take, so the controls created next to it must belong to that switch.
    cbologic71 = AddSwitchCondition(1, "cbologic71", box);
    chbUVswitch1 = NewControl<QCheckBox>("chbUVswitch1", box);
    edtUVdelay1 = NewControl<QLineEdit>("edtUVdelay1", box);
    cbologic81 = AddSwitchCondition(2, "cbologic81", box);
    chbUVswitch2 = NewControl<QCheckBox>("chbUVswitch2", box);
    edtUVdelay2 = NewControl<QLineEdit>("edtUVdelay2", box);
    cbologic91 = NewControl<QComboBox>("cbologic91", box);
    cbologic92 = NewControl<QComboBox>("cbologic92", box);
    for (QLineEdit* delay : {edtUVdelay1, edtUVdelay2})
        delay->setMaxLength(4);
}

void TUltrasonicLogicPage::ConnectOwnControls()
{
    for (const int condition : {1, 2}) {
        const TSwitchOff off = SwitchOff(condition);
        // The list is typed as QWidget* because its members are of different widget classes.
        // Leaving any of the three writes the whole record, not just the field left.
        const std::initializer_list<QWidget*> editors{SwitchControls(condition).Remark, off.AutoOff, off.Delay};
        // The condition is captured by value, since the loop variable is gone by the time an
        // editor is left.
        for (QWidget* editor : editors)
            new TEditorExitFilter(editor, [this, condition] { SwitchRecordExit(condition); });
    }
    new TEditorExitFilter(edtPonDelay, [this] { edtPonDelayExit(); });
}

void TUltrasonicLogicPage::FillConditionLists()
{
    // Item i stands for i minus the offset, and the upper end is chosen so that the list has
    // exactly UltrasonicTemperatureItems entries.
    const QStringList temperatures = Numbers(-UltrasonicTemperatureOffset,
                                             UltrasonicTemperatureItems - 1 - UltrasonicTemperatureOffset);
    for (QComboBox* list : {cbologic11, cbologic12})
        SetLogicListItems(list, temperatures);
    // Starting at 0 makes item and brightness value the same number, so neither direction needs a
    // conversion.
    const QStringList brightness = Numbers(0, UltrasonicBrightnessMax);
    for (QComboBox* list : {cbologic21, cbologic22})
        SetLogicListItems(list, brightness);
    // Starts at 1, so the item is one below the block number; TypedConditions adds that one back.
    SetLogicListItems(cbologic91, Numbers(1, SensorLogicBlocks));
}

void TUltrasonicLogicPage::SetListTexts()
{
    strgdLogicInfo->SetCells(ColPowerOn, 0, GetLanguageText("frmRemoteSender", "00103"));
    // For this list and the ones below, the position of a text is the value stored in the block:
    // the first text is 0, the second 1. Swapping two texts would turn the meaning of saved
    // conditions around, so the order must stay even where the text numbers run backwards.
    SetLogicListItems(cbologic31, {GetLanguageText("frmDevice305", "00063"), GetLanguageText("frmDevice305", "00064")});
    SetLogicListItems(cbologic41, {GetLanguageText("frmDevice305", "00065"), GetLanguageText("frmDevice305", "00066")});
    for (QComboBox* list : {cbologic51, cbologic61})
        SetLogicListItems(list, {GetLanguageText("frmDevice305", "00003"), GetLanguageText("frmDevice305", "00002")});
    for (QComboBox* list : {cbologic71, cbologic81})
        SetLogicListItems(list, {GetLanguageText("frmDevice305", "00005"), GetLanguageText("frmDevice305", "00004")});
    SetLogicListItems(cbologic92, {GetLanguageText("frmDevice305", "00067"), GetLanguageText("frmDevice305", "00068")});
}

void TUltrasonicLogicPage::ApplyRights()
{
    // Covers the save button only; SwitchRecordExit asks for the right itself before it writes.
    btnSaveInLogic->setEnabled(CanModify());
}

std::vector<QComboBox*> TUltrasonicLogicPage::ConditionLists() const
{
    // ShowConditions walks this list to give empty combo boxes their first item. A new condition
    // list has to be added here, or it can stay without a selection.
    return {cbologic11, cbologic21, cbologic31, cbologic41, cbologic51, cbologic61,
            cbologic71, cbologic81, cbologic91, cbologic12, cbologic22, cbologic92};
}

std::vector<QComboBox*> TUltrasonicLogicPage::ClearedLists() const
{
    std::vector<QComboBox*> lists = ConditionLists();
    // Built from ConditionLists, so a list added there is cleared as well unless it is excluded
    // here.
    std::erase_if(lists, [this](const QComboBox* list) { return list == cbologic91 || list == cbologic92; });
    return lists;
}

TUltrasonicLogicPage::TSwitchOff TUltrasonicLogicPage::SwitchOff(int condition) const
{
    // Any value other than 1 is taken as the second switch, so callers must pass 1 or 2.
    if (condition == 1)
        return {chbUVswitch1, edtUVdelay1};
    return {chbUVswitch2, edtUVdelay2};
}

std::vector<QWidget*> TUltrasonicLogicPage::ConditionControls(int condition) const
{
    // The number is the position of the condition's box in chbLogic. There is no default case, so
    // a compiler can warn about a new condition left out; a number outside the enum falls through
    // to the empty list.
    switch (UltrasonicCondition(condition)) {
    case UltrasonicCondition::Temperature: return {cbologic11, cbologic12};
    case UltrasonicCondition::Brightness: return {cbologic21, cbologic22};
    case UltrasonicCondition::IRSensor: return {cbologic31};
    case UltrasonicCondition::Ultrasonic: return {cbologic41};
    case UltrasonicCondition::DryContact1: return {cbologic51};
    case UltrasonicCondition::DryContact2: return {cbologic61};
    case UltrasonicCondition::Switch1: return {cbologic71, edtNo1Inlogic, edtmark1Inlogic, chbUVswitch1, edtUVdelay1};
    case UltrasonicCondition::Switch2: return {cbologic81, edtNo2Inlogic, edtmark2Inlogic, chbUVswitch2, edtUVdelay2};
    case UltrasonicCondition::BlockState: return {cbologic91, cbologic92};
    }
    return {};
}

void TUltrasonicLogicPage::ShowPowerOnDelay(int seconds)
{
    edtPonDelay->setText(QString::number(seconds));
}

// ---- The block list and its cells ------------------------------------------------------------------------------

std::function<bool()> TUltrasonicLogicPage::Step(quint16 op, const QByteArray& payload, const QString& text)
{
    // Captures everything by value and sends nothing until it is called, so a whole list of steps
    // can be prepared before the first request goes out.
    return [this, op, payload, text] { return SensorsHRequest(host_, op, payload, text); };
}

bool TUltrasonicLogicPage::ReadBlockFlags()
{
    // Must have succeeded before ListBlock runs, which shows the power-on state from SensorLogics
    // without requesting it.
    return RunSensorsHSteps({Step(ReadValid, {}, grpLogicInfo->title()), Step(ReadPowerOn, {}, Label3->text())}, 0);
}

bool TUltrasonicLogicPage::ListBlock(int row, int block)
{
    // Does the part of the row that is common to the sensors. If it fails, the power-on cell is
    // not filled and the caller learns of it through the result.
    if (!ListBlockRemark(row, block))
        return false;
    TSensorLogic& logic = SensorLogics[std::size_t(block)];
    // Brought to a listed state first, because it is then used as the position in the texts.
    logic.PowerOnState = UltrasonicPowerOnState(logic.PowerOnState);
    strgdLogicInfo->SetCells(ColPowerOn, row, UltrasonicPowerOnTexts().value(logic.PowerOnState));
    return true;
}

void TUltrasonicLogicPage::CellEdited(int col, int row)
{
    // The block column is never spread: the rows would lose the numbers that tie them to their
    // blocks. Remarks are spread like the other columns, and the save then writes each one that
    // differs.
    if (col <= ColBlock || !chbEable->isChecked())
        return;
    const QString text = strgdLogicInfo->Cells(col, row);
    for (int other = 1; other < strgdLogicInfo->RowCount(); ++other)
        if (!strgdLogicInfo->Cells(ColBlock, other).isEmpty())
            strgdLogicInfo->SetCells(col, other, text);
}

void TUltrasonicLogicPage::chbEableClick()
{
    // Ticking the box applies the current cell to the whole column straight away; the header row
    // is left out.
    if (chbEable->isChecked() && strgdLogicInfo->Row() >= 1)
        CellEdited(strgdLogicInfo->Col(), strgdLogicInfo->Row());
}

void TUltrasonicLogicPage::TakeGridStates()
{
    for (int row = 1; row < strgdLogicInfo->RowCount(); ++row) {
        const int block = BlockOfRow(row);
        // A row without a block number has no entry in SensorLogics to write to.
        if (block == 0)
            continue;
        TSensorLogic& logic = SensorLogics[std::size_t(block)];
        // The flag is the ID of the note shown; a cell that holds no note leaves the flag as it was read.
        if (const std::optional<quint8> valid = SensorLogicValidOfText(strgdLogicInfo->Cells(ColValid, row)))
            logic.Valid = *valid;
        // The position in the text list is the state. Unknown text gives -1 and is stored as 0, so
        // an emptied cell resets the state while an emptied valid cell leaves its flag alone.
        const int state = int(UltrasonicPowerOnTexts().indexOf(strgdLogicInfo->Cells(ColPowerOn, row).trimmed()));
        logic.PowerOnState = state < 0 ? 0 : quint8(state);
    }
}

// ---- Saving ----------------------------------------------------------------------------------------------------

bool TUltrasonicLogicPage::TakeBlock(int block)
{
    // Every check comes before the first change: on false, SensorLogics is as it was and the field
    // at fault has the focus.
    const std::optional<TUltrasonicConditions> conditions = TypedConditions();
    if (!conditions)
        return false;
    if (!IsNumericInRange(edtPonDelay->text(), true, 0, UltrasonicPowerOnDelayMax, true)) {
        edtPonDelay->setFocus();
        edtPonDelay->selectAll();
        return false;
    }
    SensorLogics[std::size_t(block)].Conditions = EncodeUltrasonicConditions(*conditions);
    TakeGridStates();
    return true;
}

// The block passed in is not used; the conditions written are those of CurSensorLogicNo, which
// must therefore already name the block that TakeBlock stored.
bool TUltrasonicLogicPage::SaveBlocks(int)
{
    const QString text = btnSaveInLogic->text();
    const quint8 delay = quint8(StrToIntDef(edtPonDelay->text().trimmed(), 0));
    // Covers blocks outside the listed range too, since one write carries the power-on states of
    // all of them. The payloads below are built at once, so this has to be done first.
    for (int block = 1; block <= SensorLogicBlocks; ++block) {
        TSensorLogic& logic = SensorLogics[std::size_t(block)];
        logic.PowerOnState = UltrasonicPowerOnState(logic.PowerOnState);
    }
    std::vector<std::function<bool()>> steps{Step(WritePowerOn, UltrasonicPowerOnPayload(delay), text),
                                             Step(WriteValid, UltrasonicValidPayload(), text)};
    for (int row = 1; row < strgdLogicInfo->RowCount(); ++row) {
        const int block = BlockOfRow(row);
        const QString remark = strgdLogicInfo->Cells(ColRemark, row);
        // Remark is still the text as read, because TakeGridStates leaves it alone. With 24 rows
        // and two edited remarks, two steps are added here. A difference in upper and lower case
        // alone adds none.
        if (block != 0 && remark.compare(SensorLogics[std::size_t(block)].Remark, Qt::CaseInsensitive) != 0)
            steps.push_back(Step(WriteRemark, UltrasonicBlockRemarkPayload(quint8(block), remark), text));
    }
    // Copied to a local, so the block number and the conditions in the payload come from the same
    // block.
    const quint8 current = CurSensorLogicNo;
    steps.push_back(Step(WriteConditions,
                         UltrasonicConditionsPayload(current, SensorLogics[std::size_t(current)].Conditions), text));
    // The pause between steps applies to writes; the read steps in ReadBlockFlags run with 0.
    return RunSensorsHSteps(steps, UltrasonicWritePauseMs);
}
