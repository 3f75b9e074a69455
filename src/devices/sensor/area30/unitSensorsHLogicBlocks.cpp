// The multi-function sensor's logic page: the device choice, the block list and its cells, loading a block, the
// save and the target list.

#include "devices/sensor/area30/unitSensorsHLogicPage.h"

#include "comm/zanReplyWait.h"
#include "devices/sensor/area30/unitSensorsHLogicKit.h"
#include "devices/sensor/area30/unitSensorsHPageKit.h"
#include "devices/sensor/area30/zanSensorHState.h"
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

constexpr quint16 ReadLiveStatus = 0x1604;
constexpr quint16 ReadEnables = 0x161C;
constexpr quint16 ReadValid = 0x1618;
constexpr quint16 WriteValid = 0x161A;
constexpr quint16 ReadRemark = 0x1606;
constexpr quint16 WriteRemark = 0x1608;
constexpr quint16 ReadConditions = 0x160E;
constexpr quint16 WriteConditions = 0x1610;
constexpr quint16 ReadTarget = 0x1612;
constexpr int PauseAfterValidMs = 100;
constexpr int PauseBeforeConditionsMs = 200;
constexpr int GaugeRows = 10;   // the gauge shows for a longer list

// The first constructor argument is a count, so Byte(5) is a payload of the single byte 0x05. Only
// the low eight bits of the value are kept.
QByteArray Byte(int value)
{
    return QByteArray(1, char(value));
}

} // namespace

bool TSensorsHLogicPage::HasDevice() const
{
    return ShowsSensorsHDevice(host_, cboDevInLogic);
}

// Gives 0 for a row that stands for no block; the callers test for that before they index
// SensorLogics.
int TSensorsHLogicPage::BlockOfRow(int row) const
{
    return SensorsHBlockOfRow(strgdLogicInfo, ColBlock, row);
}

// ---- Device and block list -----------------------------------------------------------------------------------

void TSensorsHLogicPage::cboDevInLogicClick()
{
    // A bad range stops the handler before the device is taken. ReadBlockList reads the two edits
    // again for its own bounds.
    if (!SensorsHBlockRange(edtFrm, edtTo, MultiSensorBlocks))
        return;
    ChooseSensorsHDevice(host_, cboDevInLogic, [this] { ReadDeviceAndBlocks(); });
}

// The requests run strictly in turn, and the first one that fails keeps the later ones from being
// sent.
bool TSensorsHLogicPage::ReadDeviceAndBlocks()
{
    // The enables reach the settings page, whose boxes the condition boxes follow (through the window).
    return SensorsHRequest(host_, ReadLiveStatus, {}, window_.LiveStatusCaption())
           && SensorsHRequest(host_, ReadEnables, {}, window_.EnablesCaption()) && ReadBlockList();
}

void TSensorsHLogicPage::btnReadInlogicClick()
{
    if (!HasDevice() || !SensorsHBlockRange(edtFrm, edtTo, MultiSensorBlocks))
        return;
    RunSensorsHAction(host_, btnReadInlogic, [this] { ReadBlockList(); });
}

// Fills the grid from one request for the valid flags and one remark request for each listed block
// up to 24. The replies land in SensorLogics, from where the cells are filled. False means a bad
// range or a failed request; rows read before the failure stay in the grid.
bool TSensorsHLogicPage::ReadBlockList()
{
    const std::optional<std::pair<int, int>> range = SensorsHBlockRange(edtFrm, edtTo, MultiSensorBlocks);
    if (!range || !SensorsHRequest(host_, ReadValid, {}, grpLogicInfo->title()))
        return false;
    const auto [from, to] = *range;
    // One row for the titles and one for each block: 1..8 gives 8 - 1 + 2 = 9 rows.
    strgdLogicInfo->SetRowCount(to - from + 2);
    ClearGridCells(strgdLogicInfo);
    TGauge* gauge = window_.Gauge();
    // The title row counts too, so the gauge appears from ten blocks on: 1..9 makes 10 rows and no
    // gauge, 1..10 makes 11.
    const bool showGauge = strgdLogicInfo->RowCount() > GaugeRows;
    if (showGauge) {
        gauge->setMaximum(strgdLogicInfo->RowCount() - 1);
        gauge->SetProgress(0);
        ShowGauge(gauge, true);
    }
    bool read = true;
    for (int block = from; block <= to; ++block) {
        // Rows follow the position in the range, not the block number: in the range 5..12, block 5
        // stands in row 1.
        const int row = block - from + 1;
        strgdLogicInfo->SetCells(ColBlock, row, QString::number(block));
        // The device keeps blocks 1..24 only: a higher one is listed by its number.
        if (block <= SensorLogicBlocks) {
            // A failure leaves the loop instead of the method, so that the gauge is still hidden
            // below.
            read = SensorsHRequest(host_, ReadRemark, Byte(block), grpLogicInfo->title());
            if (!read)
                break;
            const TSensorLogic& logic = SensorLogics[std::size_t(block)];
            strgdLogicInfo->SetCells(ColRemark, row, logic.Remark);
            strgdLogicInfo->SetCells(ColValid, row, SensorLogicValidText(logic.Valid));
        }
        if (showGauge)
            gauge->SetProgress(gauge->Progress() + 1);
    }
    ShowGauge(gauge, false);
    if (!read)
        return false;
    // The row shown is loaded as if it were clicked.
    const int row = std::max(strgdLogicInfo->Row(), 1);
    // Without the block, SetRow could fire currentCellChanged and load the block a second time.
    // The call below is needed because no signal comes when the row stays the same.
    strgdLogicInfo->blockSignals(true);
    strgdLogicInfo->SetRow(row);
    strgdLogicInfo->blockSignals(false);
    strgdLogicInfoSelectCell(std::max(strgdLogicInfo->Col(), ColBlock), row);
    return true;
}

void TSensorsHLogicPage::strgdLogicInfoSelectCell(int, int row)
{
    const int block = BlockOfRow(row);
    if (block == 0 || !HasDevice())
        return;
    RunSensorsHAction(host_, strgdLogicInfo, [this, block] { LoadBlock(block); });
}

// Loads one block into the condition boxes. The form is emptied before the request, so a failed
// read leaves it blank rather than showing the conditions of the block before.
void TSensorsHLogicPage::LoadBlock(int block)
{
    // Names the current block for the replies that must echo it, so it is set before any request
    // goes out.
    CurSensorLogicNo = quint8(block);
    for (QCheckBox* box : chbLogic)
        box->setChecked(false);
    for (QComboBox* list : ConditionLists())
        list->setCurrentIndex(-1);
    if (!SensorsHRequest(host_, ReadConditions, Byte(block), grpsetInLogic->title()))
        return;
    ShowConditions(DecodeMultiSensorConditions(SensorLogics[std::size_t(block)].Conditions));
}

// ---- The grid's cells ----------------------------------------------------------------------------------------

void TSensorsHLogicPage::CellEdited(int col, int row)
{
    // Edits change only the grid and SensorLogics; the device gets them with the next save.
    const int block = BlockOfRow(row);
    if (block == 0)
        return;
    TSensorLogic& logic = SensorLogics[std::size_t(block)];
    if (col == ColRemark) {
        const QString remark = strgdLogicInfo->Cells(ColRemark, row).trimmed();
        strgdLogicInfo->SetCells(ColRemark, row, remark);
        // Only a real difference marks the block. The marks count from 0, so block 3 sets bit 2. A
        // mark stays even if the old text is typed back later.
        if (remark != logic.Remark) {
            remarkChanged_.set(std::size_t(block - 1));
            logic.Remark = remark;
        }
        return;
    }
    if (col != ColValid)
        return;
    const QString text = strgdLogicInfo->Cells(ColValid, row).trimmed();
    const std::optional<quint8> valid = SensorLogicValidOfText(text);
    if (!valid)
        return;
    // With chbEable ticked the choice is every listed block's.
    const int first = chbEable->isChecked() ? 1 : row;
    // Row 0 holds the titles, so the listed blocks run from row 1 to the last row. Blocks outside
    // the listed range keep their flag.
    const int last = chbEable->isChecked() ? strgdLogicInfo->RowCount() - 1 : row;
    for (int other = first; other <= last; ++other) {
        const int otherBlock = BlockOfRow(other);
        if (otherBlock == 0)
            continue;
        strgdLogicInfo->SetCells(ColValid, other, text);
        SensorLogics[std::size_t(otherBlock)].Valid = *valid;
    }
}

// ---- Saving ----------------------------------------------------------------------------------------------------

void TSensorsHLogicPage::btnSaveInLogicClick()
{
    // The selected row decides which block's conditions are saved, whatever rows were edited.
    const int block = BlockOfRow(strgdLogicInfo->Row());
    if (!CanModify() || !HasDevice() || block == 0)
        return;
    CurSensorLogicNo = quint8(block);
    const std::optional<TMultiSensorConditions> conditions = TypedConditions();
    if (!conditions)
        return;
    // SaveBlocks sends the conditions from SensorLogics, so they must be stored there first. Input
    // that gives no conditions has returned above and leaves the stored block unchanged.
    SensorLogics[std::size_t(block)].Conditions = EncodeMultiSensorConditions(*conditions);
    RunSensorsHAction(host_, btnSaveInLogic, [this, block] { SaveBlocks(block); });
}

// Sends the valid flags, then the changed remarks, then the conditions of the given block. The
// first failed request ends the save, and what was sent before it is not taken back.
bool TSensorsHLogicPage::SaveBlocks(int block)
{
    const QString text = btnSaveInLogic->text();
    if (!SensorsHRequest(host_, WriteValid, MultiSensorValidPayload(), text))
        return false;
    PauseOnWaitClock(PauseAfterValidMs);
    // Every remark edited since the window opened goes again with each save.
    for (int changed = 1; changed <= SensorLogicBlocks; ++changed) {
        // The text comes from SensorLogics, not from the grid, so a changed remark is sent even
        // when its block is no longer listed.
        const QString& remark = SensorLogics[std::size_t(changed)].Remark;
        if (IsRemarkChanged(changed)
            && !SensorsHRequest(host_, WriteRemark, MultiSensorNumberedRemarkPayload(quint8(changed), remark), text))
            return false;
    }
    PauseOnWaitClock(PauseBeforeConditionsMs);
    const TMultiSensorConditionBlock& conditions = SensorLogics[std::size_t(block)].Conditions;
    return SensorsHRequest(host_, WriteConditions, MultiSensorConditionsPayload(quint8(block), conditions), text);
}

// ---- Targets ---------------------------------------------------------------------------------------------------

void TSensorsHLogicPage::btnTargetInlogicClick()
{
    const int block = BlockOfRow(strgdLogicInfo->Row());
    if (!CanModify() || !HasDevice() || block == 0)
        return;
    RunSensorsHAction(host_, btnTargetInlogic, [this, block] { ReadTargetsAndEdit(block); });
}

// List n holds the targets of block n, so the block number serves as the list number. The editor
// opens only after the whole read has succeeded and the grid shows the result.
void TSensorsHLogicPage::ReadTargetsAndEdit(int block)
{
    const quint8 list = quint8(block);
    if (!ReadSensorsHLogicTargets(host_, ReadTarget, list, TargetSlots, btnTargetInlogic->text()))
        return;
    ShowSensorsHLogicTargets(strgridobject, list, TargetSlots);
    OpenSensorsHTargetEditor(host_, list);
}
