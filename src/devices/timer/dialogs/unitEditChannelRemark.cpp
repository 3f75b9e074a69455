/*
 * Edits the channel remarks of a timer in a grid and carries the saved ones over to the open timer
 * editor. Saving goes row by row: the timer first, then the working row, then the grid cell and
 * the remembered remark. That remembered list, not the grid, feeds the renaming in RefreshEditor,
 * so text that failed to save does not show up in the editor. The device type given at entry
 * decides which of the editor's lists are renamed.
 */
#include "devices/timer/dialogs/unitEditChannelRemark.h"

#include "devices/timer/dialogs/unitTimerChannelRows.h"
#include "devices/timer/dialogs/unitTimerDialogLook.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/pages/unitTimerDialogHost.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QLineEdit>
#include <algorithm>

namespace {

// The older models list their channels on the older channel page; the others on the newer page and the monitor.
bool HasOlderChannelPage(quint16 deviceType)
{
    return deviceType == 100 || deviceType == 101 || deviceType == 102 || deviceType == 108;
}

} // namespace

TfrmEditChannelRemark::TfrmEditChannelRemark(QWidget* owner)
    : TZanDialogFrame(owner, QStringLiteral("frmEditChannelRemark"),
                      {.GridName = "strgrdChannelRemark", .EditorName = "editChannelRemark",
                       .ColumnParts = {0.2, 0.7}, .EditorNarrower = 2, .ValueCol = TimerChannelRemarkCol}),
      strgrdChannelRemark(ValueGrid), editChannelRemark(ValueEditor)
{
    CreateFrame();
    ApplyTimerDialogLook(this);
}

void TfrmEditChannelRemark::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditChannelRemark", "05015"));
    strgrdChannelRemark->SetCells(1, 0, GetLanguageText("frmEditChannelEnable", "05001"));
    strgrdChannelRemark->SetCells(2, 0, GetLanguageText("public", "99821"));
}

bool TfrmEditChannelRemark::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                                   quint8 deviceID, quint8, quint16 deviceType,
                                                   const QString& dIndex)
{
    deviceType_ = deviceType;
    FillDeviceHeader(wayOfData, DeviceArea::Timer, model, subNetID, deviceID);
    dIndex_.clear();
    // The project database keeps no channel remarks of a timer: with it as the source the grid stays empty.
    if (!IsDatabaseWay()) {
        // The caller's index wins; a blank one falls back to the working index of the device in
        // the header.
        dIndex_ = dIndex.trimmed().isEmpty() ? HeaderWorkingDIndex() : dIndex;
        const QList<QStringList> rows = TimerChannelRows(dIndex_, false);
        if (!rows.isEmpty())
            ShowRows(rows);
    }
    FinishEntry();
    // Taken once the rows are in the grid: entry 0 belongs to grid row 1, the same offset the save
    // uses.
    shownRemarks_ = ValueColumn();
    return true;
}

bool TfrmEditChannelRemark::SaveToDevice()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    const quint8 subNetID = HeaderSubNetID();
    const quint8 deviceID = HeaderDeviceID();
    for (const int row : MarkedRows()) {
        // The shown number counts from 1. A cell with "256" gives 255, the highest channel that
        // fits the byte sent; a blank cell gives -1 and ends the save.
        const int channel = strgrdChannelRemark->Cells(TimerChannelCol, row).toInt() - 1;
        if (channel < 0 || channel > 0xFF)
            return false;
        // Quote characters never reach the timer; the working row gets the same text as a bound value.
        const QString remark = StripQuoteChars(ValueOf(row).trimmed());
        // The timer comes first, so a refused write leaves the working row, the cell and the
        // remembered remark as they were.
        if (!ModifyTimerChannelRemark(subNetID, deviceID, quint8(channel), remark))
            return false;
        // Without a working index there is no row to update, and the write to the timer alone
        // counts as success.
        if (!dIndex_.isEmpty()
            && !ExecSQL(QStringLiteral("update tmpChannel set Remark=?, IshadUpdatedRemark=1 where DIndex=? and "
                                       "ChannelIndex=?"),
                        {remark, DIndexParam(dIndex_), channel}))
            return false;
        // The cell takes the trimmed text without quotes, so the grid shows what was written and
        // not what was typed.
        strgrdChannelRemark->SetCells(TimerChannelRemarkCol, row, remark);
        shownRemarks_[row - 1] = remark;
        RowModified[size_t(row - 1)] = 0;
        // A later failure still leaves this row saved, so the editor's lists are renamed on closing.
        IsSaved = true;
    }
    return true;
}

void TfrmEditChannelRemark::RefreshEditor()
{
    ITimerDialogHost* editor = FindTimerDialogHost();
    if (IsDatabaseWay() || !editor)
        return;
    QList<TTimerChannelList> lists;
    if (HasOlderChannelPage(deviceType_)) {
        lists << TTimerChannelList::Older;
    } else {
        lists << TTimerChannelList::Newer;
        if (editor->MonitorShowsNewerDevice())
            lists << TTimerChannelList::Monitor;
    }
    for (const TTimerChannelList list : lists) {
        // The editor's list and the remembered remarks can differ in length. With 8 items and 6
        // remarks, items 0 to 5 are renamed and the last two keep their text.
        const int items = std::min<int>(int(editor->ChannelItems(list).size()), int(shownRemarks_.size()));
        // Item 0 with the remark "Hall" becomes "1-Hall".
        for (int i = 0; i < items; ++i)
            editor->RenameChannelItem(list, i, QStringLiteral("%1-%2").arg(i + 1).arg(shownRemarks_.at(i)));
    }
}

void RegisterEditChannelRemarkDialog()
{
    RegisterFormFactory(QStringLiteral("frmEditChannelRemark"),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditChannelRemark(owner); });
}
