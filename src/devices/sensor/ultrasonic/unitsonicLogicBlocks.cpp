// The ultrasonic sensor's logic page: the device choice, the block list and its cells, loading a block, the
// save and the target lists.

#include "devices/sensor/ultrasonic/unitsonicLogicPage.h"

#include "comm/zanReplyWait.h"
#include "devices/sensor/area30/unitSensorsHLogicKit.h"
#include "devices/sensor/area30/unitSensorsHPageKit.h"
#include "devices/sensor/area30/zanSensorHState.h"
#include "foundation/zanCheck.h"
#include "foundation/zanConvert.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/zanGauge.h"
#include "ui/zanGridHelpers.h"
#include "ui/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Lists the sensor's logic blocks, loads one into the condition controls and saves the edits.
// Choosing a device reads its live status and enables, then the block list, which fills the grid
// and loads the block of the current row. The requests return only success or failure; the block
// data is picked up from the shared SensorLogics array, so a request has to succeed before its
// block is shown. A save runs the other way, from controls and grid into SensorLogics and from
// there into a list of write steps. CurSensorLogicNo names the block whose conditions those steps
// write.
constexpr quint16 ReadLiveStatus = 0x1645;
constexpr quint16 ReadEnables = 0x165E;
constexpr quint16 ReadValid = 0x165A;
constexpr quint16 WriteValid = 0x165C;
constexpr quint16 ReadPowerOn = 0x169E;
constexpr quint16 WritePowerOn = 0x16A0;
constexpr quint16 ReadRemark = 0x1648;
constexpr quint16 WriteRemark = 0x164A;
constexpr quint16 ReadConditions = 0x1650;
constexpr quint16 WriteConditions = 0x1652;
constexpr quint16 ReadTarget = 0x1654;
constexpr int PauseAfterWriteMs = 200;
// The count includes the header row: blocks 1 to 9 make 10 rows and show no gauge, blocks 1 to 10
// make 11 rows and do.
constexpr int GaugeRows = 10;   // the gauge shows for a longer list

QByteArray Byte(int value)
{
    return QByteArray(1, char(value));
}

} // namespace

bool TUltrasonicLogicPage::HasDevice() const
{
    return ShowsSensorsHDevice(host_, cboDevInLogic);
}

// Sends nothing itself. The arguments are captured by value, so the returned function can run
// after the caller's temporaries are gone, and the payload is fixed when the step is made, not
// when it runs.
std::function<bool()> TUltrasonicLogicPage::Step(quint16 op, const QByteArray& payload, const QString& text)
{
    return [this, op, payload, text] { return SensorsHRequest(host_, op, payload, text); };
}

int TUltrasonicLogicPage::BlockOfRow(int row) const
{
    return SensorsHBlockOfRow(strgdLogicInfo, ColBlock, row);
}

// ---- Device and block list -----------------------------------------------------------------------------------

void TUltrasonicLogicPage::cboDevInLogicClick()
{
    // A bad range stops here, before the device is chosen. The result is not kept, because
    // ReadBlockList takes the range again when it runs.
    if (!SensorsHBlockRange(edtFrm, edtTo, SensorLogicBlocks))
        return;
    ChooseSensorsHDevice(host_, cboDevInLogic, [this] { ReadDeviceAndBlocks(); });
}

bool TUltrasonicLogicPage::ReadDeviceAndBlocks()
{
    return RunSensorsHSteps({Step(ReadLiveStatus, {}, window_.LiveStatusCaption()),
                             Step(ReadEnables, {}, window_.EnablesCaption()), [this] { return ReadBlockList(); }},
                            0);
}

void TUltrasonicLogicPage::btnReadInlogicClick()
{
    if (!HasDevice())
        return;
    RunSensorsHAction(host_, btnReadInlogic, [this] { ReadBlockList(); });
}

bool TUltrasonicLogicPage::ReadBlockList()
{
    const std::optional<std::pair<int, int>> range = SensorsHBlockRange(edtFrm, edtTo, SensorLogicBlocks);
    if (!range)
        return false;
    // The flags and power-on states must be in SensorLogics before the loop below, which copies
    // them into the cells and requests only the remarks block by block.
    if (!RunSensorsHSteps({Step(ReadValid, {}, grpLogicInfo->title()), Step(ReadPowerOn, {}, Label3->text())}, 0))
        return false;
    const auto [from, to] = *range;
    // One row per block plus the header: blocks 3 to 7 give 7 - 3 + 2 = 6 rows.
    strgdLogicInfo->SetRowCount(to - from + 2);
    // Clearing first keeps blocks of an earlier range out of the rows that a failed read does not
    // reach.
    ClearGridCells(strgdLogicInfo);
    TGauge* gauge = window_.Gauge();
    const bool showGauge = strgdLogicInfo->RowCount() > GaugeRows;
    if (showGauge) {
        gauge->setMaximum(strgdLogicInfo->RowCount() - 1);
        ShowGauge(gauge, true);
    }
    bool read = true;
    for (int block = from; block <= to && read; ++block) {
        read = SensorsHRequest(host_, ReadRemark, Byte(block), grpLogicInfo->title());
        if (!read)
            break;
        TSensorLogic& logic = SensorLogics[std::size_t(block)];
        // Normalised before it is used as an index into the texts; value() gives an empty string
        // for an index outside the list.
        logic.PowerOnState = UltrasonicPowerOnState(logic.PowerOnState);
        // The first block of the range lands on row 1, below the header: with from = 5, block 7
        // goes to row 3.
        const int row = block - from + 1;
        strgdLogicInfo->SetCells(ColBlock, row, QString::number(block));
        strgdLogicInfo->SetCells(ColRemark, row, logic.Remark);
        strgdLogicInfo->SetCells(ColValid, row, SensorLogicValidText(logic.Valid));
        strgdLogicInfo->SetCells(ColPowerOn, row, UltrasonicPowerOnTexts().value(logic.PowerOnState));
        if (showGauge)
            gauge->SetProgress(gauge->Progress() + 1);
    }
    // Comes before the check of the result, so the gauge goes away after a failed read as well.
    ShowGauge(gauge, false);
    if (!read)
        return false;
    // The row shown is loaded as if it were clicked.
    const int row = std::max(strgdLogicInfo->Row(), 1);
    // Blocked signals keep SetRow from starting a load of its own. The direct call below then
    // loads the block, also when the row has not changed.
    strgdLogicInfo->blockSignals(true);
    strgdLogicInfo->SetRow(row);
    strgdLogicInfo->blockSignals(false);
    // The handler ignores columns left of ColBlock, so the column is raised to at least that one.
    strgdLogicInfoSelectCell(std::max(strgdLogicInfo->Col(), ColBlock), row);
    return true;
}

void TUltrasonicLogicPage::strgdLogicInfoSelectCell(int col, int row)
{
    const int block = BlockOfRow(row);
    if (col < ColBlock || block == 0 || !HasDevice())
        return;
    RunSensorsHAction(host_, strgdLogicInfo, [this, block] { LoadBlock(block); });
}

void TUltrasonicLogicPage::LoadBlock(int block)
{
    // Set before the request, so a failed read still leaves this block as the current one.
    CurSensorLogicNo = quint8(block);
    for (QCheckBox* box : chbLogic)
        box->setChecked(false);
    // Ticks and lists are emptied before the read; if it fails, they do not go on showing the
    // previous block's choices. The two block-state lists keep theirs.
    for (QComboBox* list : ConditionLists())
        if (list != cbologic91 && list != cbologic92)
            list->setCurrentIndex(-1);
    if (!SensorsHRequest(host_, ReadConditions, Byte(block), grpsetInLogic->title()))
        return;
    ShowConditions(DecodeUltrasonicConditions(SensorLogics[std::size_t(block)].Conditions));
}

// ---- The grid's cells ----------------------------------------------------------------------------------------

void TUltrasonicLogicPage::CellEdited(int col, int row)
{
    // The block column is left out because BlockOfRow finds a row's block through it; copying one
    // number down would make every row stand for the same block.
    if (col <= ColBlock || !chbEable->isChecked())
        return;
    const QString text = strgdLogicInfo->Cells(col, row);
    for (int other = 1; other < strgdLogicInfo->RowCount(); ++other)
        if (!strgdLogicInfo->Cells(ColBlock, other).isEmpty())
            strgdLogicInfo->SetCells(col, other, text);
}

void TUltrasonicLogicPage::chbEableClick()
{
    // Ticking the box spreads the current cell at once, without waiting for the next edit. Row 0
    // is the header and is not copied.
    if (chbEable->isChecked() && strgdLogicInfo->Row() >= 1)
        CellEdited(strgdLogicInfo->Col(), strgdLogicInfo->Row());
}

void TUltrasonicLogicPage::TakeGridStates()
{
    for (int row = 1; row < strgdLogicInfo->RowCount(); ++row) {
        const int block = BlockOfRow(row);
        if (block == 0)
            continue;
        TSensorLogic& logic = SensorLogics[std::size_t(block)];
        // The flag is the ID of the note shown; a cell that holds no note leaves the flag as it was read.
        if (const std::optional<quint8> valid = SensorLogicValidOfText(strgdLogicInfo->Cells(ColValid, row)))
            logic.Valid = *valid;
        // The state is the position of the text in the list, so the second text gives 1. Text that
        // is not in the list gives -1 and is stored as 0, unlike the valid flag, which keeps its
        // value.
        const int state = int(UltrasonicPowerOnTexts().indexOf(strgdLogicInfo->Cells(ColPowerOn, row).trimmed()));
        logic.PowerOnState = state < 0 ? 0 : quint8(state);
    }
}

// ---- Saving ----------------------------------------------------------------------------------------------------

void TUltrasonicLogicPage::btnSaveInLogicClick()
{
    const int block = BlockOfRow(strgdLogicInfo->Row());
    if (!CanModify() || !HasDevice() || block == 0)
        return;
    CurSensorLogicNo = quint8(block);
    // The conditions and the power-on delay are both checked before anything is put into
    // SensorLogics, so a refused save leaves the stored block as it was.
    const std::optional<TUltrasonicConditions> conditions = TypedConditions();
    if (!conditions)
        return;
    if (!IsNumericInRange(edtPonDelay->text(), true, 0, UltrasonicPowerOnDelayMax, true)) {
        edtPonDelay->setFocus();
        edtPonDelay->selectAll();
        return;
    }
    SensorLogics[std::size_t(block)].Conditions = EncodeUltrasonicConditions(*conditions);
    TakeGridStates();
    RunSensorsHAction(host_, btnSaveInLogic, [this] { SaveBlocks(); });
}

bool TUltrasonicLogicPage::SaveBlocks()
{
    const QString text = btnSaveInLogic->text();
    const quint8 delay = quint8(StrToIntDef(edtPonDelay->text().trimmed(), 0));
    // Runs over all blocks, not just those in the grid, because the power-on write carries the
    // states of the whole sensor. It has to come before the payloads are built below.
    for (int block = 1; block <= SensorLogicBlocks; ++block) {
        TSensorLogic& logic = SensorLogics[std::size_t(block)];
        logic.PowerOnState = UltrasonicPowerOnState(logic.PowerOnState);
    }
    std::vector<std::function<bool()>> steps{Step(WritePowerOn, UltrasonicPowerOnPayload(delay), text),
                                             Step(WriteValid, UltrasonicValidPayload(), text)};
    for (int row = 1; row < strgdLogicInfo->RowCount(); ++row) {
        const int block = BlockOfRow(row);
        const QString remark = strgdLogicInfo->Cells(ColRemark, row);
        // TakeGridStates does not copy remarks, so Remark still holds the text as read and can
        // show what changed. Case is ignored: "Hall" against "hall" counts as unchanged and is not
        // written.
        if (block != 0 && remark.compare(SensorLogics[std::size_t(block)].Remark, Qt::CaseInsensitive) != 0)
            steps.push_back(Step(WriteRemark, UltrasonicBlockRemarkPayload(quint8(block), remark), text));
    }
    const quint8 current = CurSensorLogicNo;
    // Conditions are written for the current block alone, after the settings that concern the
    // whole list.
    steps.push_back(Step(WriteConditions,
                         UltrasonicConditionsPayload(current, SensorLogics[std::size_t(current)].Conditions), text));
    return RunSensorsHSteps(steps, PauseAfterWriteMs);
}

// ---- Targets ---------------------------------------------------------------------------------------------------

void TUltrasonicLogicPage::btnTargetClick(bool falseList)
{
    if (!HasDevice() || BlockOfRow(strgdLogicInfo->Row()) == 0)
        return;
    RunSensorsHAction(host_, falseList ? Button1 : btnTargetInlogic, [this, falseList] { ReadTargetsAndEdit(falseList); });
}

void TUltrasonicLogicPage::ReadTargetsAndEdit(bool falseList)
{
    const int block = BlockOfRow(strgdLogicInfo->Row());
    // False lists follow the 24 true lists: block 3 has true list 3 and false list 27. The highest
    // number is 48, which fits the byte.
    const quint8 list = quint8(falseList ? block + SensorLogicBlocks : block);
    // On failure neither the target grid nor the editor is touched, so the editor opens only on
    // targets that were just read.
    if (!ReadSensorsHLogicTargets(host_, ReadTarget, list, TargetSlots, btnTargetInlogic->text()))
        return;
    ShowSensorsHLogicTargets(strgridobject, list, TargetSlots);
    OpenSensorsHTargetEditor(host_, list);
}
