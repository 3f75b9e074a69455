// The group level dialog (see unitEditGroupLevel.h): the levels or ON/OFF states of the chosen group, edited
// in strgrdBright and kept in the scratch table.

#include "devices/dimmer/dialogs/unitEditGroupLevel.h"

#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <cmath>

namespace {

// Shows the stored levels or ON/OFF states of the chosen group and writes edits back to
// tmp96ChannelDMXBrightTMP. ShowGroupLevels fills the level column from that table;
// strgrdBrightSelectCell then ends the open edit and lays an editor over the new cell. The editor
// handlers change the grid cell and mark the group row first, and UpdateToTmpTable afterwards
// reads the grid text, so a cell must be changed before it is stored. levelRow_ names the row the
// editor stands over, 0 for none.
constexpr int DimmerChannels = 48;
constexpr quint16 DimmerRelayModule = 851;
// Relay ChnsIndex 49 is labelled with 51 after the dash, and UpdateToTmpTable subtracts 2 from
// that 51 to reach index 49 again.
constexpr int RelayLabelOffset = 2;   // a relay row shows "<relay>-<ChnsIndex + 2>"
constexpr int RelayGroupOn = 255;

} // namespace

// Fills only the level column; the channel labels, which ChannelOfLevelRow needs, are not touched
// here.
void TfrmEditGroupLevel::ShowGroupLevels(int record)
{
    const QString view = IsDimmerGroup ? QStringLiteral(" and ChnsIndex<=48") : QStringLiteral(" and ChnsIndex>48");
    const auto levels = ReadQueRows(QStringLiteral("select ChnsIndex,QtyBright from tmp96ChannelDMXBrightTMP where "
                                                   "DIndex=? and GroupIndex=?%1 and IsHadUpdatedQtyBright=1 order by "
                                                   "ChnsIndex")
                                        .arg(view),
                                    {DIndexParam(TmpDIndex), record});
    // Row 0 is the header, so 48 levels need 49 rows, and an empty result leaves the header alone.
    strgrdBright->SetRowCount(int(levels.size()) + 1);
    for (int row = 1; row <= int(levels.size()); ++row) {
        const int level = levels[std::size_t(row - 1)].value(1).toInt();
        // A relay level other than 0 is shown with the ON word, and storing that row writes 255
        // whatever the level was before.
        strgrdBright->SetCells(LevelCol, row,
                               IsDimmerGroup ? QString::number(level)
                                             : GetUniversalSwitchStatusNoteFrmID(level == 0 ? 0 : RelayGroupOn));
    }
}

// "3-51" gives 51 and a plain "7" gives 7. Text that is no number gives 0.
int TfrmEditGroupLevel::ChannelOfLevelRow(int row) const
{
    const QString text = strgrdBright->Cells(ChannelCol, row).trimmed();
    return text.contains('-') ? GetSubString(text, 2, QStringLiteral("-")).trimmed().toInt() : text.toInt();
}

// A state that does not match the first item of cboRelayStatus counts as ON, so that item must be
// the OFF word. Number text that cannot be read gives 0.
int TfrmEditGroupLevel::LevelOfRow(int row) const
{
    const QString text = strgrdBright->Cells(LevelCol, row).trimmed();
    if (CurDeviceType == DimmerRelayModule && ChannelOfLevelRow(row) > DimmerChannels) {
        // The grid shows the states in one table's words and the list in another's: compared without case.
        return text.compare(cboRelayStatus->itemText(0), Qt::CaseInsensitive) == 0 ? 0 : RelayGroupOn;
    }
    return text.toInt();
}

bool TfrmEditGroupLevel::UpdateToTmpTable(int onlyRow)
{
    const int record = ChosenRecordIndex();
    const int first = onlyRow > 0 ? onlyRow : 1;
    const int last = onlyRow > 0 ? onlyRow : strgrdBright->RowCount() - 1;
    // Stays false unless the transaction comes back with a result.
    bool done = false;
    Quietly([&] {
        done = RunInTransaction([&] {
            for (int row = first; row <= last; ++row) {
                // The first row without a channel label ends the write; rows below it are not
                // stored.
                if (strgrdBright->Cells(ChannelCol, row).trimmed().isEmpty())
                    break;
                // For a dimmer group the grid row itself is the ChnsIndex, which holds only while
                // the rows run from channel 1 without a gap. A relay label "3-51" leads to 49.
                const int channel = IsDimmerGroup ? row : ChannelOfLevelRow(row) - RelayLabelOffset;
                // The flag set here is the one ShowGroupLevels selects by, so a stored row shows
                // up at the next read.
                if (!ExecSQL(QStringLiteral("update tmp96ChannelDMXBrightTMP set QtyBright=?,IsHadUpdatedQtyBright=1 "
                                            "where DIndex=? and GroupIndex=? and ChnsIndex=?"),
                             {LevelOfRow(row), DIndexParam(TmpDIndex), record, channel}))
                    return false;
            }
            return true;
        });
    });
    return done;
}

void TfrmEditGroupLevel::strgrdBrightSelectCell(int row)
{
    // While this is set, scrbarBrightChange leaves the single row alone, since the bar then moves
    // because of a choice and not an edit.
    isSelectingChns_ = true;
    Quietly([&] {
        panUpTime->hide();
        panDownTime->hide();
        // Runs before levelRow_ is cleared, because the change and exit handlers write to the row
        // it names.
        FinishOpenEdit();
        panQueBright->hide();
        cboRelayStatus->hide();
        levelRow_ = 0;
        if (row < 1 || row >= strgrdBright->RowCount())
            return;
        const QString cell = strgrdBright->Cells(LevelCol, row).trimmed();
        if (cell.isEmpty())
            return;
        levelRow_ = row;
        // scrbarBrightChange returns at once under this flag, so the reset to 0 does not reach the
        // cells.
        isPlacingEditor_ = true;
        editBright->setText(QStringLiteral("0"));
        scrbarBright->setValue(0);
        isPlacingEditor_ = false;
        if (!IsDimmerGroup) {
            const QSignalBlocker quiet(cboRelayStatus);
            PlaceOverCell(cboRelayStatus, strgrdBright, LevelCol, row);
            cboRelayStatus->setCurrentIndex(std::max(0, GetItemIndexIncbo(cboRelayStatus, cell, true, 1)));
            cboRelayStatus->show();
            return;
        }
        PlaceOverCell(panQueBright, strgrdBright, LevelCol, row);
        // The edit takes 30% of the panel and the bar the rest: a width of 100 is split into 30
        // and 70.
        const int edit = int(std::lround(panQueBright->width() * 0.3));
        editBright->setGeometry(0, 0, edit, panQueBright->height());
        scrbarBright->setGeometry(edit, 0, std::max(0, panQueBright->width() - edit), panQueBright->height());
        scrbarBright->setValue(cell.toInt());
        editBright->setText(cell);
        panQueBright->show();
        editBright->setFocus();
        editBright->selectAll();
    });
    // The early returns above leave only the lambda, so the flag is cleared after them too.
    isSelectingChns_ = false;
}

void TfrmEditGroupLevel::scrbarBrightChange()
{
    if (isPlacingEditor_)
        return;
    Quietly([this] {
        const QString level = QString::number(scrbarBright->value());
        editBright->setText(level);
        const int groupRow = strgrdGroup->Row();
        if (chkSynBright->isChecked()) {
            MarkRow(groupRow);
            for (int row = 1; row < strgrdBright->RowCount(); ++row)
                if (strgrdBright->Cells(LevelCol, row).trimmed() != level)
                    strgrdBright->SetCells(LevelCol, row, level);
        } else if (!isSelectingChns_ && levelRow_ >= 1
                   && strgrdBright->Cells(LevelCol, levelRow_).trimmed() != level) {
            // Marked only when the cell really changes, unlike the synchronised case above.
            MarkRow(groupRow);
            strgrdBright->SetCells(LevelCol, levelRow_, level);
        }
        ApplySaveButtonRule();
    });
}

// Empty text is left alone so that a number can be retyped. Text refused by the check with bounds
// 0 and 100 starts again at 0.
void TfrmEditGroupLevel::editBrightChange()
{
    Quietly([this] {
        const QString text = editBright->text().trimmed();
        if (text.isEmpty())
            return;
        if (!IsNumericOrNA(text, true, 0, 100, true)) {
            editBright->setText(QStringLiteral("0"));
            editBright->setFocus();
            editBright->selectAll();
        }
        // Qt reports no change when a value stays the same, so the bar and the edit updating each
        // other comes to rest.
        scrbarBright->setValue(editBright->text().toInt());
        scrbarBrightExit();
    });
}

// Stores the level and goes one row down. On the last row nothing happens: with 49 rows, row 48
// has no successor.
void TfrmEditGroupLevel::editBrightEnter()
{
    if (levelRow_ < 1 || levelRow_ >= strgrdBright->RowCount() - 1)
        return;
    scrbarBrightChange();
    scrbarBrightExit();
    strgrdBright->SetRow(levelRow_ + 1);
}

// With the synchronise box all rows are stored, otherwise only the edited one and only if its
// group is marked. The dialog takes no input during the write.
void TfrmEditGroupLevel::scrbarBrightExit()
{
    Quietly([this] {
        setEnabled(false);
        if (chkSynBright->isChecked())
            UpdateToTmpTable();
        else if (levelRow_ >= 1 && IsRowModified(strgrdGroup->Row()))
            UpdateToTmpTable(levelRow_);
        setEnabled(true);
    });
}

void TfrmEditGroupLevel::cboRelayStatusChange()
{
    // A list that is hidden or stands over no row has no cell to write to.
    if (!cboRelayStatus->isVisibleTo(this) || levelRow_ < 1)
        return;
    Quietly([this] {
        const QString state = cboRelayStatus->currentText();
        strgrdBright->SetCells(LevelCol, levelRow_, state);
        MarkRow(strgrdGroup->Row());
        if (chkSynBright->isChecked()) {
            for (int row = 1; row < strgrdBright->RowCount(); ++row)
                strgrdBright->SetCells(LevelCol, row, state);
            UpdateToTmpTable();
        } else {
            UpdateToTmpTable(levelRow_);
        }
        ApplySaveButtonRule();
    });
}

void TfrmEditGroupLevel::cboRelayStatusExit()
{
    MarkRow(strgrdGroup->Row());
}
