// The DMX input editor's ON and OFF target lists: a range of a channel's targets shown from tmpKeyFun or read
// (each reply is drawn by the key-target store through the window), the change of side, and the control-target
// editor on a chosen target with the grids it copies.

#include "devices/panel/dmx/unitDMXChannelPage.h"

#include "devices/panel/dmx/zanDMXKeyFunRow.h"
#include "devices/panel/pages/unitPanelPage.h"
#include "devices/panel/pages/unitPanelTargetGrids.h"
#include "devices/panel/protocol/zanPanelKeyRequests.h"
#include "devices/panel/protocol/zanPanelKeyTargets.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

TDMXChannelPage::TSide TDMXChannelPage::ShownSide() const
{
    return pageOnOffStatus->currentWidget() == tabsheetONStatus ? OnSide : OffSide;
}

TZanStringGrid* TDMXChannelPage::GridOf(TSide side) const
{
    return side == OnSide ? strgrdObjectON : strgrdObjectOFF;
}

// Answers from the last load and not from editFrmObject, so a caller gets the range the grid rows
// stand for.
QString TDMXChannelPage::FirstObjectText() const
{
    return QString::number(loadedFrom_);
}

void TDMXChannelPage::bitbtnEnterClick()
{
    if (!IsChannelSelected() || !IsValidObjectRange(editFrmObject->text(), editToObject->text(), true))
        return;
    LoadTargets(ShownSide());
}

// Fills one side's grid for the typed range. The range is not checked here, so callers must
// validate it first, as bitbtnEnterClick and pageOnOffStatusChange do. The list controls are
// enabled again after the try block, so an exception inside it does not leave them off.
void TDMXChannelPage::LoadTargets(TSide side)
{
    const TWaitCursor hourglass;
    const TDMXHostBusy busy(host_);
    host_.SetCtrlsEnable(DMXChannelList, false);
    try {
        ClearTargets(side);
        const TDMXEditorState& state = host_.State();
        const int channel = ShownChannel();
        const int from = editFrmObject->text().trimmed().toInt();
        const int to = editToObject->text().trimmed().toInt();
        // The replies place their rows by the range this load took, whatever is typed meanwhile.
        loadedFrom_ = from;
        // Both grids take the size of the range although only one side is loaded. The 2 is one row
        // for the inclusive end and one for the header: targets 5 to 8 give 8 - 5 + 2 = 5 rows,
        // the header and four targets. Signals are blocked so that resizing does not set off the
        // grid's selection handling.
        for (TZanStringGrid* grid : {strgrdObjectON, strgrdObjectOFF}) {
            const QSignalBlocker quiet(grid);
            grid->SetRowCount(to - from + 2);
        }
        // The database way reads nothing from the module.
        if (state.DMXWayOfData == TWayOfData::Device && channel > 0) {
            const TKeyFunReadExtra extra{.WithDMXStatus = true, .DMXStatus = side};
            // Target and row advance together: in a range from 5, target 7 is row 3. A target
            // already stored is drawn at once without asking the module; for one that is read, the
            // reply draws the row and not this loop. The first failed read ends the loop, so a
            // silent module costs one failed read and not one per target.
            for (int target = from, row = 1; target <= to && !IsAppClosing; ++target, ++row) {
                if (StoredDMXKeyFun(state.KeyPageDIndex, quint8(channel), quint8(target), side)) {
                    ShowDMXKeyFunRow(state.KeyPageDIndex, quint8(channel), quint8(target), row, side);
                    continue;
                }
                if (!ReadPanelKeyFunConfig(state.DMXSubNetID, state.DMXDeviceID, quint8(channel), quint8(target),
                                           DMXKeyTargetContext, extra))
                    break;
            }
        }
    } catch (...) {
        // Swallowed: the rows shown so far stay.
    }
    host_.SetCtrlsEnable(DMXChannelList, true);
}

void TDMXChannelPage::pageOnOffStatusChange()
{
    try {
        const TSide side = ShownSide();
        // A blank number in row 1 means this side has nothing loaded yet, so a side is read when
        // its tab is shown and not read again once that row is filled. A blank channel label also
        // stops the load.
        if (GridOf(side)->Cells(TargetNumberCol, 1).trimmed().isEmpty() && !lblKeyValueInKey->text().trimmed().isEmpty()
            && IsValidObjectRange(editFrmObject->text(), editToObject->text(), false))
            LoadTargets(side);
    } catch (...) {
        // Swallowed.
    }
}

void TDMXChannelPage::ShowDMXKeyFunRow(const QString& dIndex, quint8 channel, quint8 funIndex, int row,
                                       quint8 onOffStatus)
{
    try {
        const std::optional<TStoredKeyFun> stored = StoredDMXKeyFun(dIndex, channel, funIndex, onOffStatus);
        if (!stored)
            return;
        const std::array<QString, 7> cells = DMXKeyFunRowTexts(*stored);
        // Any status other than OnSide goes to the OFF grid. The seven texts fill columns 1 to 7,
        // and column 0 is not written.
        TZanStringGrid* grid = GridOf(onOffStatus == OnSide ? OnSide : OffSide);
        for (int col = 1; col <= int(cells.size()); ++col)
            grid->SetCells(col, row, cells[size_t(col - 1)]);
    } catch (...) {
        // A target that cannot be shown leaves its row as it was.
    }
}

void TDMXChannelPage::ShowKeyRemark(int channel, const QString& remark)
{
    // The channel number doubles as the grid row because row 0 is the header. Channel 0 or one
    // beyond the list is dropped, so a remark cannot land in the header or past the end.
    if (channel < 1 || channel >= strgrdKeyInKey->RowCount())
        return;
    strgrdKeyInKey->SetCells(1, channel, QString::number(channel));
    strgrdKeyInKey->SetCells(2, channel, remark);
}

void TDMXChannelPage::btnEditKeyFunClick()
{
    // These checks return before the button is disabled, and it is enabled again after the try
    // block, so neither a refusal nor an exception leaves it off. Meanwhile a second click cannot
    // start another opening.
    if (!IsChannelSelected() || !MayModifyDevices(host_.Caption()))
        return;
    btnEditKeyFun->setEnabled(false);
    try {
        const TWaitCursor hourglass;
        const TDMXEditorState& state = host_.State();
        const std::optional<TPanelDeviceText> module = ParsePanelDeviceText(cboDeviceInKey->currentText());
        bool open = module.has_value();
        // In the database way the module must already have a row in the project. Without one the
        // user is warned and the editor stays shut.
        if (open && state.DMXWayOfData == TWayOfData::Database) {
            QString dIndex;
            GetDIndexFrmSubNetIDAndDeviceID(module->SubNetID, module->DeviceID, dIndex);
            if (dIndex.isEmpty()) {
                Warn(GetLanguageText("frmPanel", "00293"));
                open = false;
            }
        }
        const TSide side = ShownSide();
        TZanStringGrid* grid = GridOf(side);
        // With the header or no row selected, the first target row is used.
        const int row = std::max(grid->Row(), 1);
        const QString number = grid->Cells(TargetNumberCol, row).trimmed();
        if (open && IsNumericOrNA(number, true, 1, LastTarget, true)) {
            TTargetEditorEntry entry;
            entry.WayOfData = state.DMXWayOfData;
            entry.ModelText = module->Model;
            entry.SubNetID = module->SubNetID;
            entry.DeviceID = module->DeviceID;
            entry.DeviceType = GetDeviceTypeFrmModel(module->Model, module->SubNetID, module->DeviceID, true);
            entry.KeyNo = quint8(ShownChannel());
            // The target number comes from the cell and not from the row, since the list may start
            // later than 1: with targets 5 to 8 loaded, row 2 gives FunNo 6 and RowToSelect 2.
            entry.FunNo = quint8(StrToIntDef(number, 0));
            entry.RowToSelect = quint16(row);
            entry.DMXOnOff = side;
            entry.OnListFlag = entry.FunNo;
            entry.TsGroupID = 1;
            OpenTargetEditor(host_.Window(), entry);
        }
    } catch (...) {
        // Swallowed.
    }
    btnEditKeyFun->setEnabled(true);
}

// The side is a parameter and not taken from ShownSide, so a caller can also reach the grid on the
// hidden tab. The same holds for TakeTargetRows.
TTargetGridRows TDMXChannelPage::TargetRows(TSide side) const
{
    return GridRowTexts(GridOf(side));
}

void TDMXChannelPage::TakeTargetRows(TSide side, const TTargetGridRows& rows, const QList<int>& columns)
{
    TakeGridRowTexts(GridOf(side), rows, columns);
}
