/*
 * Shows a timer's channels in a grid and flips a channel on or off with a button laid over its
 * enable cell. The entry call fills the grid from the working rows, choosing a row brings the
 * button onto it, and a click changes the cell text and marks the row. Nothing reaches the timer
 * until saving, which goes through the marked rows and turns the cell text back into a number. An
 * unsaved state therefore lives in the cell text alone.
 */
#include "devices/timer/dialogs/unitEditChannelEnable.h"

#include "devices/timer/dialogs/unitTimerChannelRows.h"
#include "devices/timer/dialogs/unitTimerDialogLook.h"
#include "devices/timer/protocol/zanTimerGroupRequests.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QPushButton>

TfrmEditChannelEnable::TfrmEditChannelEnable(QWidget* owner)
    : TZanDialogFrame(owner, QStringLiteral("frmEditChannelEnable"),
                      {.GridName = "strgrdChannelEnable", .EditorName = nullptr, .ColumnParts = {0.2, 0.4, 0.3},
                       .ValueCol = TimerChannelEnableCol}),
      strgrdChannelEnable(ValueGrid)
{
    bitbtnIsEnable = NewControl<QPushButton>("bitbtnIsEnable", strgrdChannelEnable->viewport());
    // In a Qt dialog the Enter key can press an auto-default button, which here would switch a
    // channel unasked.
    bitbtnIsEnable->setAutoDefault(false);
    CreateFrame();
    ApplyTimerDialogLook(this);
    bitbtnIsEnable->hide();
    connect(bitbtnIsEnable, &QPushButton::clicked, this, [this] { bitbtnIsEnableClick(); });
}

void TfrmEditChannelEnable::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditChannelEnable", "05000"));
    strgrdChannelEnable->SetCells(1, 0, GetLanguageText("frmEditChannelEnable", "05001"));
    strgrdChannelEnable->SetCells(2, 0, GetLanguageText("public", "99913"));
    strgrdChannelEnable->SetCells(3, 0, GetLanguageText("frmEditChannelEnable", "05002"));
}

bool TfrmEditChannelEnable::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                                   quint8 deviceID, quint8 channel, const QString&)
{
    FillDeviceHeader(wayOfData, DeviceArea::Timer, model, subNetID, deviceID);
    dIndex_.clear();
    if (!IsDatabaseWay()) {
        dIndex_ = HeaderWorkingDIndex();
        const QList<QStringList> rows = TimerChannelRows(dIndex_, true);
        // Without rows the grid keeps its one empty row.
        if (!rows.isEmpty())
            ShowRows(rows);
    }
    // Row 0 holds the headers, so channel 0 is chosen as row 1.
    FinishEntry(channel + 1);
    bitbtnIsEnable->hide();
    return true;
}

void TfrmEditChannelEnable::OwnEditorChosen(int row)
{
    // The empty row of a grid without data passes the range test or not, but its blank enable cell
    // keeps the button away either way.
    if (row < 1 || row > LastDataRow() || strgrdChannelEnable->Cells(TimerChannelEnableCol, row).isEmpty()) {
        bitbtnIsEnable->hide();
        return;
    }
    PlaceOverCell(bitbtnIsEnable, strgrdChannelEnable, TimerChannelEnableCol, row);
    bitbtnIsEnable->setText(strgrdChannelEnable->Cells(TimerChannelEnableCol, row));
    bitbtnIsEnable->show();
}

void TfrmEditChannelEnable::bitbtnIsEnableClick()
{
    const int row = EditorRow();
    if (row < 1 || row > LastDataRow())
        return;
    // The button's caption is the state being switched: it was copied from the cell when the row
    // was chosen and is renewed with each click.
    const bool wasOn = GetChannelEnableFrmChannelEnableNote(bitbtnIsEnable->text()) != 0;
    const QString note = GetChannelEnableNoteFrmChannelEnable(wasOn ? 0 : 1);
    MarkRow(row);
    strgrdChannelEnable->SetCells(TimerChannelEnableCol, row, note);
    bitbtnIsEnable->setText(note);
    ApplySaveButtonRule();
}

bool TfrmEditChannelEnable::SaveToDevice()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    const quint8 subNetID = HeaderSubNetID();
    const quint8 deviceID = HeaderDeviceID();
    for (const int row : MarkedRows()) {
        // The cell shows the channel from 1 while the timer and tmpChannel count from 0, so "1"
        // gives 0. A blank or non-numeric cell gives -1 and stops the save.
        const int channel = strgrdChannelEnable->Cells(TimerChannelCol, row).toInt() - 1;
        if (channel < 0 || channel > 0xFF)
            return false;
        const auto enable =
            quint8(GetChannelEnableFrmChannelEnableNote(strgrdChannelEnable->Cells(TimerChannelEnableCol, row)));
        // The working row follows only what the timer confirmed; a row written stays written when a later one fails.
        if (!ModifyTimerChannelEnable(subNetID, deviceID, quint8(channel), enable)
            || !ExecSQL(QStringLiteral("update tmpChannel set IsEnable=?, IsHadUpdatedEnable=1 where DIndex=? and "
                                       "ChannelIndex=?"),
                        {enable, DIndexParam(dIndex_), channel}))
            return false;
        // The flags count from 0, so row 3 clears entry 2. Clearing after both writes leaves a
        // failed row marked.
        RowModified[size_t(row - 1)] = 0;
    }
    return true;
}

void RegisterEditChannelEnableDialog()
{
    RegisterFormFactory(QStringLiteral("frmEditChannelEnable"),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditChannelEnable(owner); });
}
