// The multi-function sensor's logic page: its shape, its own controls and lists, the blocks listed, edited in the
// grid and written.

#include "devices/sensor/area30/pages/unitSensorsHLogicPage.h"

#include "comm/requests/zanReplyWait.h"
#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/area30/pages/unitSensorsHSettingsPage.h"
#include "devices/sensor/area30/protocol/zanSensorHState.h"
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
#include <QSignalBlocker>

namespace {

constexpr quint16 ReadMultiSensorValid = 0x1618;
constexpr quint16 WriteMultiSensorValid = 0x161A;
constexpr quint16 WriteMultiSensorRemark = 0x1608;
constexpr quint16 WriteMultiSensorConditions = 0x1610;
// The waits SaveBlocks keeps between its groups of writes, in milliseconds.
constexpr int PauseAfterValidMs = 100;
constexpr int PauseBeforeConditionsMs = 200;

// The data that makes the shared base page into this sensor's page. At first blocks 1..8 are
// listed, though the range may reach all of MultiSensorBlocks. CheckedRelation counts from 0, so 1
// ticks "AND", and SwitchCaptionBox is likewise an index into the condition boxes. The three
// column parts add up to 1, the grid's whole width. The Read... values are the requests the base
// sends itself; the writes stay in this file.
const TSensorsHLogicShape MultiSensorLogicShape{
    .Blocks = MultiSensorBlocks,
    .LastListedText = "8",
    .RangeMaxLength = 2,
    .RangeCheckedWhileTyping = true,
    .BlockColumns = TSensorsHLogicPageBase::ColValid + 1,
    .BlockColumnParts = {0.2, 0.5, 0.3},
    .StatusLabels = 2,
    .Relations = {QStringLiteral("OR"), QStringLiteral("AND"), QStringLiteral("NOR"), QStringLiteral("NAND")},
    .CheckedRelation = 1,
    .RelationInset = 8,
    .RelationLeft = 6,
    .RelationTrim = 2,
    .DelayLabel = "lbDelay",
    .Conditions = MultiSensorConditions,
    .SwitchCaptionBox = int(MultiSensorCondition::Switch1),
    .FirstSwitch = 1,
    .LastSwitch = MultiSensorLastSwitch,
    .SwitchNumberLength = 2,
    .FirstSwitchText = "1",
    .TargetSlots = TSensorsHLogicPage::TargetSlots,
    .TargetsNeedModifyRight = true,
    .ReadLiveStatus = 0x1604,
    .ReadEnables = 0x161C,
    .ReadRemark = 0x1606,
    .ReadConditions = 0x160E,
    .ReadTarget = 0x1612,
    .ReadSwitch = 0x160A,
};

// The item's index is the air level itself, counted from 0.
QStringList AirLevelTexts()
{
    QStringList texts;
    for (int level = 0; level < MultiSensorAirLevels; ++level)
        texts << SensorsHAirLevelText(level);
    return texts;
}

} // namespace

TSensorsHLogicPage::TSensorsHLogicPage(ISensorsHEditorHost& host, ISensorsHLogicHost& window, QTabWidget* pages)
    : TSensorsHLogicPageBase(host, window, pages, MultiSensorLogicShape)
{
    // Called here and not in the base constructor: BuildPage calls virtual methods, and during the
    // base constructor those of this class would not be reached yet.
    BuildPage();
}

void TSensorsHLogicPage::SetUpBlockGrid(TGridCellDelegate* editors)
{
    // A click on a cell marks the whole row, as a row stands for one block.
    strgdLogicInfo->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Blocks 25..32 are listed by number only: the device keeps no remark or flag of theirs.
    editors->MayEdit = [this](int, int row) { return BlockOfRow(row) != 0; };
}

void TSensorsHLogicPage::AddConditionControls(QWidget* box)
{
    cbologic31 = NewControl<QComboBox>("cbologic31", box);
    lbHumTo = NewControl<QLabel>("lbHumTo", box);
    cbologic32 = NewControl<QComboBox>("cbologic32", box);
    cbologic41 = NewControl<QComboBox>("cbologic41", box);
    cbologic42 = NewControl<QComboBox>("cbologic42", box);
    cbologic42->hide();
    cbologic51 = NewControl<QComboBox>("cbologic51", box);
    lbGasTo = NewControl<QLabel>("lbGasTo", box);
    cbologic52 = NewControl<QComboBox>("cbologic52", box);
    cbologic6 = NewControl<QComboBox>("cbologic6", box);
    cbologic7 = NewControl<QComboBox>("cbologic7", box);
    // The call also creates the switch's number edit, remark edit and labels, so both calls must
    // run before SwitchControls or ConditionControls hands those out.
    cbologic8 = AddSwitchCondition(1, "cbologic8", box);
    cbologic9 = AddSwitchCondition(2, "cbologic9", box);
}

void TSensorsHLogicPage::ConnectOwnControls()
{
    // The base page already watches the number edits being left; only the remark edits are added
    // here.
    for (const int which : {1, 2})
        new TEditorExitFilter(SwitchControls(which).Remark, [this, which] { SwitchRemarkExit(which); });
}

void TSensorsHLogicPage::FillConditionLists()
{
    for (const MultiSensorCondition condition : {MultiSensorCondition::Temperature, MultiSensorCondition::Brightness,
                                                 MultiSensorCondition::Humidity, MultiSensorCondition::Gas}) {
        // Both lists of a range get the same items, so an index means the same value in the from-
        // and the to-list.
        const auto [from, to] = RangeLists(condition);
        for (QComboBox* list : {from, to})
            SetLogicListItems(list, MultiSensorRangeItems(condition));
    }
}

void TSensorsHLogicPage::SetListTexts()
{
    // SetLogicListItems keeps the chosen index, so this can run again after a language change
    // without altering the conditions shown.
    SetLogicListItems(cbologic41, AirLevelTexts());
    for (QComboBox* list : {cbologic6, cbologic7})
        SetLogicListItems(list, {GetLanguageText("frmDevice305", "00003"), GetLanguageText("frmDevice305", "00002")});
    for (QComboBox* list : {cbologic8, cbologic9})
        SetLogicListItems(list, {GetLanguageText("frmDevice305", "00005"), GetLanguageText("frmDevice305", "00004")});
}

// Must be called again when the user's rights change, since it sets the controls only once. The
// remark edits become read-only instead of disabled, because chbLogicClick uses their enabled
// state for whether the condition is in use. The save checks the right again itself.
void TSensorsHLogicPage::ApplyRights()
{
    const bool mayModify = CanModify();
    btnSaveInLogic->setEnabled(mayModify);
    btnTargetInlogic->setEnabled(mayModify);
    strgdLogicInfo->SetEditing(mayModify);
    for (QLineEdit* remark : {edtmark1Inlogic, edtmark2Inlogic})
        remark->setReadOnly(!mayModify);
}

void TSensorsHLogicPage::ClearOwnControls()
{
    for (QLineEdit* number : {edtNo1Inlogic, edtNo2Inlogic}) {
        // Cleared, not chosen: no switch is read for it.
        const QSignalBlocker quiet(number);
        // 0 lies outside the switches 1..99 and so names none. If the user enters and leaves the
        // edit without typing, SwitchNumberExit turns it into 1.
        number->setText(QStringLiteral("0"));
    }
}

// BuildPage sets these lists to "nothing chosen" once they are filled. The hidden cbologic42 gets
// no items and is left out.
std::vector<QComboBox*> TSensorsHLogicPage::ConditionLists() const
{
    return {cbologic11, cbologic12, cbologic21, cbologic22, cbologic31, cbologic32, cbologic41,
            cbologic51, cbologic52, cbologic6,  cbologic7,  cbologic8,  cbologic9};
}

// Defined for the four range conditions only. The others give null pointers, so a caller that uses
// the lists unchecked, as FillConditionLists does, must pass one of the four.
std::pair<QComboBox*, QComboBox*> TSensorsHLogicPage::RangeLists(MultiSensorCondition condition) const
{
    switch (condition) {
    case MultiSensorCondition::Temperature: return {cbologic11, cbologic12};
    case MultiSensorCondition::Brightness: return {cbologic21, cbologic22};
    case MultiSensorCondition::Humidity: return {cbologic31, cbologic32};
    case MultiSensorCondition::Gas: return {cbologic51, cbologic52};
    default: return {nullptr, nullptr};
    }
}

// The controls that chbLogicClick enables or disables with a condition's box. The condition is the
// box's index from 0 and must agree with the enum's values; a value outside the enum gives an
// empty list and nothing is switched.
std::vector<QWidget*> TSensorsHLogicPage::ConditionControls(int condition) const
{
    switch (MultiSensorCondition(condition)) {
    case MultiSensorCondition::Temperature: return {cbologic11, cbologic12};
    case MultiSensorCondition::Brightness: return {cbologic21, cbologic22};
    case MultiSensorCondition::Humidity: return {cbologic31, cbologic32};
    case MultiSensorCondition::Air: return {cbologic41, cbologic42};
    case MultiSensorCondition::Gas: return {cbologic51, cbologic52};
    case MultiSensorCondition::DryContact1: return {cbologic6};
    case MultiSensorCondition::DryContact2: return {cbologic7};
    case MultiSensorCondition::Switch1: return {cbologic8, edtNo1Inlogic, edtmark1Inlogic};
    case MultiSensorCondition::Switch2: return {cbologic9, edtNo2Inlogic, edtmark2Inlogic};
    }
    return {};
}

bool TSensorsHLogicPage::IsRemarkChanged(int block) const
{
    // Block 1 is bit 0. The range is tested first because test() throws for a position outside the
    // set.
    return block >= 1 && block <= MultiSensorBlocks && remarkChanged_.test(std::size_t(block - 1));
}

// ---- The block list and its cells ------------------------------------------------------------------------------

bool TSensorsHLogicPage::ReadBlockFlags()
{
    // Comes before the blocks are listed: ListBlockRemark requests only a remark and shows the
    // flag SensorLogics already holds.
    return SensorsHRequest(host_, ReadMultiSensorValid, {}, grpLogicInfo->title());
}

bool TSensorsHLogicPage::ListBlock(int row, int block)
{
    // The number is written before the remark is requested, so the row is recognisable as this
    // block even while the read runs.
    strgdLogicInfo->SetCells(ColBlock, row, QString::number(block));
    // The device keeps blocks 1..24 only: a higher one is listed by its number.
    return block > SensorLogicBlocks || ListBlockRemark(row, block);
}

// Carries a finished edit from the grid into SensorLogics, from where the next save takes it;
// nothing is sent to the device here.
void TSensorsHLogicPage::CellEdited(int col, int row)
{
    const int block = BlockOfRow(row);
    if (block == 0)
        return;
    TSensorLogic& logic = SensorLogics[std::size_t(block)];
    if (col == ColRemark) {
        const QString remark = strgdLogicInfo->Cells(ColRemark, row).trimmed();
        // The trimmed text goes back into the cell, so the grid shows exactly what is kept and
        // later written.
        strgdLogicInfo->SetCells(ColRemark, row, remark);
        // An unchanged remark sets no mark and so costs no write. A mark once set stays, even if
        // the old text is typed again.
        if (remark != logic.Remark) {
            remarkChanged_.set(std::size_t(block - 1));
            logic.Remark = remark;
        }
        return;
    }
    if (col != ColValid)
        return;
    const QString text = strgdLogicInfo->Cells(ColValid, row).trimmed();
    // Text that is no valid note of the active language leaves both the flags and the other rows
    // as they are.
    const std::optional<quint8> valid = SensorLogicValidOfText(text);
    if (!valid)
        return;
    // With chbEable ticked the choice is every listed block's.
    const int first = chbEable->isChecked() ? 1 : row;
    // Row 0 holds the titles, so the listed blocks are rows 1..RowCount - 1. With blocks 5..8
    // listed there are 5 rows, and the choice goes to rows 1..4.
    const int last = chbEable->isChecked() ? strgdLogicInfo->RowCount() - 1 : row;
    for (int other = first; other <= last; ++other) {
        // Each row's block is taken from its number cell, as the list need not start at block 1.
        // Rows of blocks above 24 give 0 and are skipped.
        const int otherBlock = BlockOfRow(other);
        if (otherBlock == 0)
            continue;
        strgdLogicInfo->SetCells(ColValid, other, text);
        SensorLogics[std::size_t(otherBlock)].Valid = *valid;
    }
}

// ---- Saving ----------------------------------------------------------------------------------------------------

bool TSensorsHLogicPage::TakeBlock(int block)
{
    const std::optional<TMultiSensorConditions> conditions = TypedConditions();
    if (!conditions)
        return false;
    SensorLogics[std::size_t(block)].Conditions = EncodeMultiSensorConditions(*conditions);
    return true;
}

// Sends in a fixed order: flags, marked remarks, then the conditions of this one block. Flags and
// remarks therefore go out for blocks other than the chosen one too. A failure ends the save at
// once, but requests already answered are not taken back.
bool TSensorsHLogicPage::SaveBlocks(int block)
{
    const QString text = btnSaveInLogic->text();
    if (!SensorsHRequest(host_, WriteMultiSensorValid, MultiSensorValidPayload(), text))
        return false;
    PauseOnWaitClock(PauseAfterValidMs);
    // Every remark edited since the window opened goes again with each save.
    for (int changed = 1; changed <= SensorLogicBlocks; ++changed) {
        const QString& remark = SensorLogics[std::size_t(changed)].Remark;
        // The mark is tested first, so an unmarked block sends nothing. A save with two marked
        // remarks makes 1 + 2 + 1 = 4 requests.
        if (IsRemarkChanged(changed)
            && !SensorsHRequest(host_, WriteMultiSensorRemark,
                                MultiSensorNumberedRemarkPayload(quint8(changed), remark), text))
            return false;
    }
    PauseOnWaitClock(PauseBeforeConditionsMs);
    // These are the conditions TakeBlock has just encoded from the controls. Conditions typed for
    // another block and not saved are not part of this write.
    const TMultiSensorConditionBlock& conditions = SensorLogics[std::size_t(block)].Conditions;
    return SensorsHRequest(host_, WriteMultiSensorConditions, MultiSensorConditionsPayload(quint8(block), conditions),
                           text);
}
