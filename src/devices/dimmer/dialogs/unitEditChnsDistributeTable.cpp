/*
 * Loads the channel of each output in a typed range into a two-column grid and sends the edited
 * table back to the module. LoadRange tries the rows of tmpChnsDistributeTable first and asks the
 * module only when they do not cover the whole range. A show controller's answer reaches the grid
 * through ShowWiring and is also kept in readFromModule_, while other modules' answers pass
 * through the working table. A save merges working rows, readFromModule_ and the grid in that
 * order, so the grid wins. Once a read has failed, rowsToSet_ makes a save ask for missing outputs
 * instead of sending them.
 */
#include "devices/dimmer/dialogs/unitEditChnsDistributeTable.h"

#include "devices/dimmer/pages/unitQueGridMenu.h"
#include "devices/dimmer/protocol/unitRecQueDistribute.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueDALI.h"
#include "devices/dimmer/pages/unitWiringFlashBox.h"
#include "devices/dimmer/protocol/zanChannelRequests.h"
#include "devices/dimmer/protocol/zanChnsRemarkReads.h"
#include "comm/requests/zanReplyWait.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/controls/zanUnreadSettings.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanSettingControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int OutputCol = 1;
constexpr int WiredChannelCol = 2;
// Goes with both the read request and the handling of its answer in ReadTablePart, so the two must
// keep using the same value.
constexpr quint16 WiringContext = 67;
// Initial wiring may span two blocks for this area, where the other block-written modules get at
// most one.
constexpr quint8 GroupModuleArea = 17;
// A channel capacity, not an area: it selects the WiringTable240 layout and limits the initial
// wiring to 240 outputs.
constexpr quint16 ShowController240 = 240;
// After the range is opened in the working table the dialog lets replies still on their way be stored.
constexpr int WorkingTableSettleMs = 1000;

// A channel as the module takes it: anything not a number ("N/A") is no channel.
int ChannelOfText(const QString& text)
{
    // toInt also fails on an empty text, so a cell without a channel comes out as 0 here, the same
    // as "N/A".
    bool ok = false;
    const int channel = text.trimmed().toInt(&ok);
    return ok ? channel : 0;
}

} // namespace

TfrmEditChnsDistributeTable::TfrmEditChnsDistributeTable(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(EditChnsDistributeTableFormName),
                      {.GridName = "strgrdChns", .EditorName = "editChns", .ColumnParts = {0.5, 0.5}})
{
    // Second names for the frame's own grid and editor, not further controls.
    strgrdChns = ValueGrid;
    editChns = ValueEditor;
    editChns->setMaxLength(4);
    grpInputDimmer = NewControl<QGroupBox>("grpInputDimmer", this);
    lblFrmDimmer = NewControl<QLabel>("lblFrmDimmer", grpInputDimmer);
    editFrmDimmer = NewControl<QLineEdit>("editFrmDimmer", grpInputDimmer);
    lblToDimmer = NewControl<QLabel>("lblToDimmer", grpInputDimmer);
    editToDimmer = NewControl<QLineEdit>("editToDimmer", grpInputDimmer);
    ReadsLeaveAlone({editFrmDimmer, editToDimmer});   // the range the dialog reads
    bitbtnOk = NewControl<QPushButton>("bitbtnOk", grpInputDimmer);
    // The limit also cuts text set by code, so HighestOutput must stay within three digits or
    // SetRangeBoxes would show a shortened number.
    for (QLineEdit* box : {editFrmDimmer, editToDimmer})
        box->setMaxLength(3);
    chkSyn = NewControl<QCheckBox>("chkSyn", this);
    ReadsLeaveAlone(chkSyn);   // how the grid is edited: every output at once
    bitbtnInitSetup = NewControl<QPushButton>("bitbtnInitSetup", this);
    grpLoadTest = new TWiringFlashBox(this);
    pomenuRefresh = NewGridMenu(this, strgrdChns, "pomenuRefresh");
    pomnuitemRefresh = NewMenuItem(pomenuRefresh, "pomnuitemRefresh");
    CreateFrame();
    setWindowTitle(GetLanguageText("frmEditChnsDistributeTable", "03152"));
    pomnuitemRefresh->setText(GetLanguageText("public", "99830"));
    strgrdChns->SetCells(OutputCol, 0, GetLanguageText("frmQueControl", "00666"));
    strgrdChns->SetCells(WiredChannelCol, 0, GetLanguageText("frmQueControl", "00637"));
    // Hidden until a module is known; ReceiveValueFrmSrcForm shows it for DALI.
    grpLoadTest->hide();

    // textEdited fires for typing only, so SetRangeBoxes can fill the boxes without setting off
    // the checks.
    connect(editFrmDimmer, &QLineEdit::textEdited, this, [this] { editFrmDimmerChange(); });
    connect(editToDimmer, &QLineEdit::textEdited, this, [this] { editToDimmerChange(); });
    connect(editFrmDimmer, &QLineEdit::returnPressed, this, [this] { editFrmDimmerEnter(); });
    connect(editToDimmer, &QLineEdit::returnPressed, this, [this] { editToDimmerEnter(); });
    connect(bitbtnOk, &QPushButton::clicked, this, [this] { bitbtnOkClick(); });
    connect(bitbtnInitSetup, &QPushButton::clicked, this, [this] { bitbtnInitSetupClick(); });
    connect(pomnuitemRefresh, &QAction::triggered, this, [this] { pomnuitemRefreshClick(); });
}

// Depends on CurDeviceArea, so it holds for the present module only once ReceiveValueFrmSrcForm
// has set that field.
int TfrmEditChnsDistributeTable::HighestOutput() const
{
    return IsDALI() ? DALIWiringNumbers : WiringOutputs;
}

// True means the dialog may open, not that the wiring was read: after an unanswered read it opens
// with rows left to set.
bool TfrmEditChnsDistributeTable::ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model,
                                                         const QString&, quint8 subNetID, quint8 deviceID,
                                                         quint16 maxValue, quint16 deviceType, const QString&)
{
    try {
        const TWaitCursor hourglass;
        CurDeviceArea = deviceArea;
        ChannelCapacity = maxValue;
        Is512Model = DeviceTypeIs512(deviceType);
        model_ = model;
        // What an earlier module said must not linger, since WiringToSend would merge it into this
        // module's table.
        readFromModule_.clear();
        rowsToSet_ = false;
        // Comes before WorkingDIndex and the requests below, which take the module's address from
        // the header.
        FillDeviceHeader(way, deviceArea, model, subNetID, deviceID);
        grpLoadTest->setVisible(IsDALI());
        if (IsDALI()) {
            grpLoadTest->StartTimer();
            grpInputDimmer->setTitle(GetLanguageText("DALI", "00009"));
            strgrdChns->SetCells(OutputCol, 0, GetLanguageText("DALI", "00010"));
            strgrdChns->SetCells(WiredChannelCol, 0, GetLanguageText("DALI", "00011"));
            // The rows name their channel: remarks the working rows lack are read first.
            if (!ReadUnknownChnsRemarks(WorkingDIndex(true), subNetID, deviceID, false)) {
                // Without the remarks no wiring read is tried; every address is listed with an
                // empty value instead.
                SetRangeBoxes(1, HighestOutput());
                bitbtnModifyDevice->setEnabled(true);
                ShowRangeToSet(1, HighestOutput());
                FinishEntry();
                return true;
            }
        }
        // The boxes must hold the range before the refresh, because LoadRange takes its range from
        // them.
        SetRangeBoxes(1, HighestOutput());
        bitbtnModifyDevice->setEnabled(true);
        grpLoadTest->SetModule(subNetID, deviceID);
        pomnuitemRefreshClick();
        FinishEntry();
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmEditChnsDistributeTable.ReceiveValueFrmSrcForm)"));
    } catch (...) {
    }
    return false;
}

void TfrmEditChnsDistributeTable::SetRangeBoxes(int first, int last)
{
    editFrmDimmer->setText(QString::number(first));
    editToDimmer->setText(QString::number(last));
}

// Gives nullopt for an empty box, a text such as "abc", 0, or a number above HighestOutput, and
// shows no message, so it suits silent checks.
std::optional<int> TfrmEditChnsDistributeTable::OutputOf(const QLineEdit* box) const
{
    bool ok = false;
    const int output = box->text().trimmed().toInt(&ok);
    if (!ok || output < 1 || output > HighestOutput())
        return std::nullopt;
    return output;
}

// Reports the boxes as they read now, which may differ from the rows last loaded. Either half may
// be missing, and the order of the two is not checked.
std::pair<std::optional<int>, std::optional<int>> TfrmEditChnsDistributeTable::ShownPositions() const
{
    return {OutputOf(editFrmDimmer), OutputOf(editToDimmer)};
}

// Checks each box by itself; a range such as 10 to 5 passes, so the callers compare the two ends.
std::optional<std::pair<int, int>> TfrmEditChnsDistributeTable::CheckedRange()
{
    for (QLineEdit* box : {editFrmDimmer, editToDimmer})
        if (!IsNumericInRange(box->text().trimmed(), true, 1, HighestOutput(), true)) {
            box->setFocus();
            box->selectAll();
            return std::nullopt;
        }
    // Dereferencing relies on OutputOf accepting whatever IsNumericInRange let through above; keep
    // the limits of both the same.
    return std::pair{*OutputOf(editFrmDimmer), *OutputOf(editToDimmer)};
}

// The result is empty when the lookup fills nothing in, and LoadRange then stops before it touches
// the grid.
QString TfrmEditChnsDistributeTable::WorkingDIndex(bool withModel) const
{
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(lblCurSubNetIDValue->text(), lblCurDeviceIDValue->text(),
                                       withModel ? model_ : QString(), dIndex);
    return dIndex;
}

// ---- Range -------------------------------------------------------------------------------------------------------

void TfrmEditChnsDistributeTable::CheckTypedOutput(QLineEdit* box)
{
    // An empty box is let through so that the user can clear it and type a new number; a typed 0
    // is refused and left selected.
    Quietly([&] {
        const QString text = box->text().trimmed();
        if (!text.isEmpty() && !IsNumericInRange(text, true, 1, HighestOutput(), true)) {
            box->setFocus();
            box->selectAll();
        }
    });
}

void TfrmEditChnsDistributeTable::editFrmDimmerChange()
{
    CheckTypedOutput(editFrmDimmer);
}

void TfrmEditChnsDistributeTable::editToDimmerChange()
{
    CheckTypedOutput(editToDimmer);
}

void TfrmEditChnsDistributeTable::editFrmDimmerEnter()
{
    // With an output out of range the focus stays where it is, so the user can correct it.
    if (OutputOf(editFrmDimmer)) {
        editToDimmer->setFocus();
        editToDimmer->selectAll();
    }
}

void TfrmEditChnsDistributeTable::editToDimmerEnter()
{
    // Enter does what the button does, but only while the button is enabled. LoadRange disables it
    // for as long as it runs, so Enter cannot start a second load during the first.
    Quietly([this] {
        const auto range = CheckedRange();
        if (!range)
            return;
        if (range->second < range->first)
            ShowMessageBox(GetLanguageText("frmEditChnsDistributeTable", "03155"), windowTitle());
        else if (bitbtnOk->isEnabled())
            LoadRange();
    });
}

void TfrmEditChnsDistributeTable::bitbtnOkClick()
{
    Quietly([this] { LoadRange(); });
}

void TfrmEditChnsDistributeTable::LoadRange()
{
    // The editor goes first because the rows it may lie over are cleared and recounted below.
    HideEditor();
    const auto range = CheckedRange();
    if (!range)
        return;
    const QString dIndex = WorkingDIndex(true);
    if (dIndex.isEmpty())
        return;
    // Clearing comes before the order check, so a range such as 10 to 5 leaves an empty grid along
    // with its message.
    ClearGridCells(strgrdChns);
    const auto [first, last] = *range;
    if (last < first) {
        ShowMessageBox(GetLanguageText("frmEditChnsDistributeTable", "03155"), windowTitle());
        return;
    }
    const TWaitCursor hourglass;
    // Both guards last until the function returns, by whatever way, so the range cannot be changed
    // while the read waits for the module.
    const TDisabledWhile<QWidget> rangeOff(grpInputDimmer);
    const TDisabledWhile<QWidget> loadOff(bitbtnOk);
    // One row for the captions and one for each output: 5 to 8 gives 8 - 5 + 2 = 5 rows.
    strgrdChns->SetRowCount(last - first + 2);
    if (!FillFromWorkingTable(dIndex, first, last))
        ReadRangeFromDevice(dIndex, first, last);
}

// All or nothing: the grid is filled only when the number of rows equals the number of outputs.
// For 1 to 10, nine rows give false, and LoadRange turns to the module.
bool TfrmEditChnsDistributeTable::FillFromWorkingTable(const QString& dIndex, int first, int last)
{
    const auto rows = ReadQueRows(QStringLiteral("select DimmerIndex,ChnsIndex from tmpChnsDistributeTable"
                                                 " where DIndex=? and DimmerIndex>=? and DimmerIndex<=?"
                                                 " order by DimmerIndex"),
                                  {DIndexParam(dIndex), first, last});
    // With no rows at all the pause is skipped, so the read from the module starts without the
    // delay.
    if (rows.empty())
        return false;
    PauseOnWaitClock(WorkingTableSettleMs);
    if (int(rows.size()) != last - first + 1)
        return false;
    // Grid row 0 holds the captions, so grid row n shows element n - 1. The query's order by is
    // what puts the outputs in ascending rows.
    for (int row = 1; row <= int(rows.size()); ++row) {
        const QString output = rows[std::size_t(row - 1)].value(0).toString();
        QString shown = output;
        // The cell becomes the number, a dash and the remark, as in "5-Hall", or "5-" without a
        // remark. The number must stay in front, because GridWiring reads the part before the
        // first dash.
        if (IsDALI()) {
            const auto remark = ReadQueRows(QStringLiteral("select Remark from tmpChns where DIndex=? and ChnsIndex=?"),
                                            {DIndexParam(dIndex), output.toInt()});
            shown += QStringLiteral("-") + (remark.empty() ? QString() : remark.front().value(0).toString());
        }
        strgrdChns->SetCells(OutputCol, row, shown);
        strgrdChns->SetCells(WiredChannelCol, row, rows[std::size_t(row - 1)].value(1).toString());
    }
    return true;
}

// The answer is taken from the shared RecBuf straight after the read, so no other request may come
// between the two calls.
bool TfrmEditChnsDistributeTable::ReadTablePart(quint8 block)
{
    if (!ReadChnsDistributeTable(HeaderSubNetID(), HeaderDeviceID(), WiringContext, CurDeviceArea, block,
                                 CurDeviceArea == DeviceArea::ShowController && Is512Model))
        return false;
    // A show controller's answer fills the grid (ShowWiring); the other modules' answers go to the working table.
    ShowChnsDistributeTable(RecBuf, WiringContext);
    return true;
}

void TfrmEditChnsDistributeTable::ReadRangeFromDevice(const QString& dIndex, int first, int last)
{
    // Nothing is filled after a successful read here, since ShowWiring has already written the
    // cells.
    if (CurDeviceArea == DeviceArea::ShowController) {
        if (!ReadTablePart(0))
            ShowRangeToSet(first, last);
        return;
    }
    // Block 0 brings the whole DALI table into the working table, and a second fill then carries
    // the range to the grid.
    if (IsDALI()) {
        if (!ReadTablePart(0))
            ShowRangeToSet(first, last);
        else
            FillFromWorkingTable(dIndex, first, last);
        return;
    }
    // Only blocks that touch the range are read. The first unanswered one ends the loop and lists
    // the whole range without channels, also the outputs of blocks already answered.
    for (int block = 0; block < WiringBlocks; ++block)
        if (WiringBlockOverlaps(block, first, last) && !ReadTablePart(quint8(block))) {
            ShowRangeToSet(first, last);
            return;
        }
    // Every block answered, yet the working rows still do not match the range: the grid stays
    // cleared, and SaveToDevice refuses its empty output cells.
    if (!FillFromWorkingTable(dIndex, first, last))
        ShowMessageBox(GetLanguageText("frmRS232To485", "00043"), windowTitle());
}

void TfrmEditChnsDistributeTable::ShowRangeToSet(int first, int last)
{
    // Stays set until the dialog is opened for a module again; a later successful load does not
    // reset it, so saves go on checking for unknown outputs.
    rowsToSet_ = true;
    strgrdChns->SetRowCount(last - first + 2);
    const QString dIndex = WorkingDIndex(true);
    for (int output = first; output <= last; ++output) {
        QString shown = QString::number(output);
        if (IsDALI()) {
            const auto remark = ReadQueRows(QStringLiteral("select Remark from tmpChns where DIndex=? and ChnsIndex=?"),
                                            {DIndexParam(dIndex), output});
            shown += QStringLiteral("-") + (remark.empty() ? QString() : remark.front().value(0).toString());
        }
        // The first output goes to row 1: in a range from 5, output 7 lands in row 7 - 5 + 1 = 3.
        strgrdChns->SetCells(OutputCol, output - first + 1, shown);
        strgrdChns->SetCells(WiredChannelCol, output - first + 1, QString());
    }
}

// True means the user was asked and the caller must not send. If rows are left to set and the
// wiring holds 1 to 10, a check of 1 to 12 stops at output 11.
bool TfrmEditChnsDistributeTable::AskedForUnknownOutputs(const TWiring& wiring, int first, int last)
{
    // Without a failed read the check does not apply, and outputs absent from the wiring pass.
    if (!rowsToSet_)
        return false;
    for (int output = first; output <= last; ++output)
        if (!wiring.contains(output)) {
            AskToSetFirst(strgrdChns->Cells(WiredChannelCol, 0), this);
            return true;
        }
    return false;
}

// Called while a show controller's answer is handled. Each position is kept in readFromModule_,
// but only those within the shown rows reach the grid.
void TfrmEditChnsDistributeTable::ShowWiring(int firstPosition, const std::vector<int>& channels)
{
    const std::optional<int> shownFirst = OutputOf(editFrmDimmer);
    for (int i = 0; i < int(channels.size()); ++i) {
        const int position = firstPosition + i;
        readFromModule_[position] = channels[std::size_t(i)];
        // With 10 in the first box, position 12 goes to row 3 and position 9 to row 0, which is
        // skipped. An invalid first box gives row 0 throughout, so the channels are kept but not
        // shown.
        const int row = shownFirst ? position - *shownFirst + 1 : 0;
        if (row < 1 || row > LastDataRow())
            continue;
        strgrdChns->SetCells(OutputCol, row, QString::number(position));
        strgrdChns->SetCells(WiredChannelCol, row, QString::number(channels[std::size_t(i)]));
    }
}

// The reload depends on the delete: if that fails, the grid keeps what it shows. Otherwise
// LoadRange clears the grid, and edits not yet saved are lost.
void TfrmEditChnsDistributeTable::pomnuitemRefreshClick()
{
    Quietly([this] {
        const TWaitCursor hourglass;
        if (ExecSQL(QStringLiteral("delete from tmpChnsDistributeTable where DIndex=?"),
                    {DIndexParam(WorkingDIndex(false))}))
            LoadRange();
    });
}

// ---- Channel edits -----------------------------------------------------------------------------------------------

bool TfrmEditChnsDistributeTable::PlacesEditorOn(int row) const
{
    // A row of an output takes a channel, also one whose channel a failed read left to set.
    return row >= 1 && row <= LastDataRow() && !strgrdChns->Cells(OutputCol, row).trimmed().isEmpty();
}

void TfrmEditChnsDistributeTable::ValueEditorChange()
{
    Quietly([this] {
        const QString text = editChns->text().trimmed();
        // An empty editor is a step in retyping a number, so it is neither corrected nor copied to
        // the rows.
        if (text.isEmpty())
            return;
        if (!IsNumericOrNA(text, true, 0, ChannelCapacity, true)) {
            editChns->setText(QStringLiteral("0"));
            editChns->setFocus();
            editChns->selectAll();
            return;
        }
        // The rows follow each keystroke: typing 12 first puts 1 and then 12 into every row.
        if (chkSyn->isChecked()) {
            for (int row = 1; row <= LastDataRow(); ++row)
                strgrdChns->SetCells(WiredChannelCol, row, text);
            bitbtnModifyDevice->setEnabled(true);
        } else if (text != ValueOf(EditorRow()).trimmed()) {
            bitbtnModifyDevice->setEnabled(true);
        }
    });
}

void TfrmEditChnsDistributeTable::ValueEditorExit()
{
    Quietly([this] {
        const int row = EditorRow();
        // The editor may be left while it belongs to no data row, and then there is no cell to
        // write.
        if (row < 1 || row > LastDataRow())
            return;
        QString text = editChns->text().trimmed();
        // Stricter than the check while typing: "N/A" is accepted there but becomes 0 on leaving.
        if (!IsNumericInRange(text, true, 0, ChannelCapacity, true)) {
            text = QStringLiteral("0");
            editChns->setText(text);
        }
        if (text != ValueOf(row).trimmed()) {
            strgrdChns->SetCells(WiredChannelCol, row, text);
            bitbtnModifyDevice->setEnabled(true);
        }
    });
}

// ---- Writing -----------------------------------------------------------------------------------------------------

TWiring TfrmEditChnsDistributeTable::GridWiring() const
{
    // A DALI cell such as "12-Hall" is cut to 12 before the conversion. An empty output cell would
    // become key 0, which SaveToDevice prevents by refusing such rows first.
    TWiring wiring;
    for (int row = 1; row <= LastDataRow(); ++row)
        wiring[strgrdChns->Cells(OutputCol, row).section('-', 0, 0).trimmed().toInt()] = ChannelOfText(ValueOf(row));
    return wiring;
}

// Later sources overwrite earlier ones: if output 3 has channel 3 in the working table, 7 in
// readFromModule_ and 9 in the grid, 9 is sent.
TWiring TfrmEditChnsDistributeTable::WiringToSend(const QString& dIndex) const
{
    TWiring wiring;
    for (const QVariantList& row :
         ReadQueRows(QStringLiteral("select DimmerIndex,ChnsIndex from tmpChnsDistributeTable where DIndex=?"
                                    " order by DimmerIndex"),
                     {DIndexParam(dIndex)}))
        wiring[row.value(0).toInt()] = row.value(1).toInt();
    // A narrower range never zeroes the outputs it does not show: what the module said of them is sent back.
    for (const auto& [position, channel] : readFromModule_)
        wiring[position] = channel;
    for (const auto& [position, channel] : GridWiring())
        wiring[position] = channel;
    return wiring;
}

// Values of 0 may repeat, and "N/A" or an empty cell counts as 0. The values 5, 0, 0, 5 are
// reported at the fourth row.
bool TfrmEditChnsDistributeTable::HasDuplicateDALIValue() const
{
    QList<int> seen;
    for (int row = 1; row <= LastDataRow(); ++row) {
        const int value = ChannelOfText(ValueOf(row));
        if (value != 0 && seen.contains(value))
            return true;
        seen << value;
    }
    return false;
}

// Changes existing rows only: an output without a row in the working table gains none. The updates
// share one transaction, and the first that fails ends it.
bool TfrmEditChnsDistributeTable::UpdateWorkingTableFromGrid(const QString& dIndex) const
{
    return RunInTransaction([&] {
        for (const auto& [position, channel] : GridWiring())
            if (!ExecSQL(QStringLiteral("update tmpChnsDistributeTable set ChnsIndex=? where DIndex=? and DimmerIndex=?"),
                         {channel, DIndexParam(dIndex), position}))
                return false;
        return true;
    });
}

// Used for show controllers and DALI modules, which take one table; the rest are written in
// blocks. DALI is tested first, so its layout does not depend on the capacity.
bool TfrmEditChnsDistributeTable::SendWholeTable(const TWiring& wiring)
{
    const QByteArray table = IsDALI()                                 ? WiringTableDALI(wiring)
                             : ChannelCapacity == ShowController240 ? WiringTable240(wiring)
                                                                    : WiringTableWide(wiring);
    return ModifyChnsDistributeTable(HeaderSubNetID(), HeaderDeviceID(), table, CurDeviceArea, ChannelCapacity);
}

bool TfrmEditChnsDistributeTable::WriteBlocks(const QString& dIndex, int first, int last)
{
    // The grid's rows count too: after a failed read the working table holds none of them.
    const TWiring wiring = WiringToSend(dIndex);
    // Every block is checked before the first one is sent, so a question to the user leaves the
    // module unchanged. A block is written whole, which is why the check covers its full span and
    // not just first to last.
    for (int block = 0; block < WiringBlocks; ++block)
        if (WiringBlockOverlaps(block, first, last)
            && AskedForUnknownOutputs(wiring, WiringBlockOutputs * block + 1, WiringBlockOutputs * (block + 1)))
            return false;
    // Sending stops at the first failure; blocks sent before it stay written in the module.
    for (int block = 0; block < WiringBlocks; ++block)
        if (WiringBlockOverlaps(block, first, last)
            && !ModifyChnsDistributeTable(HeaderSubNetID(), HeaderDeviceID(), WiringBlock(block, wiring),
                                          CurDeviceArea, 0))
            return false;
    return true;
}

// The checks of the grid come first and ask nothing of the module. Afterwards each kind of module
// has its own order of sending and storing.
bool TfrmEditChnsDistributeTable::SaveToDevice()
{
    // An empty output cell means that the range was not loaded, so there is no position to write
    // to.
    for (int row = 1; row <= LastDataRow(); ++row)
        if (strgrdChns->Cells(OutputCol, row).trimmed().isEmpty()) {
            ShowMessageBox(GetLanguageText("frmEditChnsDistributeTable", "03154"), windowTitle());
            return false;
        }
    if (AskedForEmptyValue())
        return false;
    if (IsDALI() && HasDuplicateDALIValue()) {
        ShowMessageBox(GetLanguageText("DALI", "00063"), windowTitle());
        return false;
    }
    if (!MayModifyDevices(windowTitle()))
        return false;
    const QString dIndex = WorkingDIndex(true);
    if (CurDeviceArea == DeviceArea::ShowController) {
        const TWiring wiring = WiringToSend(dIndex);
        if (AskedForUnknownOutputs(wiring, 1, WiringOutputs) || !SendWholeTable(wiring))
            return false;
        // Reached only after the module took the table, so the next save builds on what was sent,
        // also for outputs outside the shown range.
        readFromModule_ = wiring;
        return UpdateWorkingTableFromGrid(dIndex);
    }
    if (IsDALI()) {
        const TWiring wiring = WiringToSend(dIndex);
        return !AskedForUnknownOutputs(wiring, 1, DALIWiringNumbers) && SendWholeTable(wiring);
    }
    // The block-written modules store before they send: if the update fails, nothing goes out.
    if (!UpdateWorkingTableFromGrid(dIndex))
        return false;
    // TWiring is ordered by output, so its first and last keys bound the blocks to write. An empty
    // grid counts as saved without sending anything.
    const TWiring shown = GridWiring();
    return shown.empty() || WriteBlocks(dIndex, shown.begin()->first, shown.rbegin()->first);
}

// ---- Initial wiring ----------------------------------------------------------------------------------------------

void TfrmEditChnsDistributeTable::bitbtnInitSetupClick()
{
    Quietly([this] {
        HideEditor();
        if (!AskYesNo(this, GetLanguageText("frmEditChnsDistributeTable", "03150"), windowTitle()))
            return;
        const TWaitCursor hourglass;
        // Off while the requests run, so a second click cannot start the wiring again.
        bitbtnInitSetup->setEnabled(false);
        const bool done = MayModifyDevices(windowTitle()) && GiveInitialWiring();
        if (done)
            ShowMessageBox(GetLanguageText("frmEditZone", "01323"), windowTitle());
        HideEditor();
        bitbtnInitSetup->setEnabled(true);
    });
}

// Shows the table just sent without reading it back. Outputs missing from it are shown and kept as
// 0, and readFromModule_ is replaced so that a later save starts from this table.
void TfrmEditChnsDistributeTable::ShowWholeTable(const TWiring& wiring)
{
    SetRangeBoxes(1, WiringOutputs);
    strgrdChns->SetRowCount(WiringOutputs + 1);
    readFromModule_.clear();
    for (int d = 1; d <= WiringOutputs; ++d) {
        const auto it = wiring.find(d);
        const int channel = it == wiring.end() ? 0 : it->second;
        readFromModule_[d] = channel;
        strgrdChns->SetCells(OutputCol, d, QString::number(d));
        strgrdChns->SetCells(WiredChannelCol, d, QString::number(channel));
    }
}

// True means the module took the wiring; whether the grid could be reloaded afterwards does not
// change the result.
bool TfrmEditChnsDistributeTable::GiveInitialWiring()
{
    // The old rows must go first, or a later LoadRange could find the range complete and show the
    // former wiring.
    if (!ExecSQL(QStringLiteral("delete from tmpChnsDistributeTable where DIndex=?"),
                 {DIndexParam(WorkingDIndex(true))}))
        return false;
    if (IsDALI() && !DALIExitSetStatus(HeaderSubNetID(), HeaderDeviceID(), true))
        return false;
    // Output d drives channel d up to the last output the variant wires that way.
    int wired = std::min<int>(WiringBlockOutputs, ChannelCapacity);
    // The default is one block or the capacity, whichever is less. A group module gets at least
    // one block, even with a smaller capacity, and at most two.
    if (IsDALI())
        wired = DALIWiringNumbers;
    else if (CurDeviceArea == DeviceArea::ShowController)
        wired = ChannelCapacity == ShowController240 ? int(ShowController240) : std::min<int>(WiringOutputs, ChannelCapacity);
    else if (CurDeviceArea == GroupModuleArea)
        wired = std::max(WiringBlockOutputs, std::min<int>(2 * WiringBlockOutputs, ChannelCapacity));
    TWiring wiring;
    for (int d = 1; d <= wired; ++d)
        wiring[d] = d;

    if (CurDeviceArea == DeviceArea::ShowController) {
        if (!SendWholeTable(wiring))
            return false;
        ShowWholeTable(wiring);
        return true;
    }
    if (IsDALI()) {
        if (!SendWholeTable(wiring))
            return false;
        SetRangeBoxes(1, DALIWiringNumbers);
        pomnuitemRefreshClick();
        return true;
    }
    // All blocks are written, whatever range is shown, and a failure leaves the earlier ones
    // changed.
    for (int block = 0; block < WiringBlocks; ++block)
        if (!ModifyChnsDistributeTable(HeaderSubNetID(), HeaderDeviceID(), WiringBlock(block, wiring), CurDeviceArea, 0))
            return false;
    // A valid range typed by the user is kept; only a box without a usable output is reset, since
    // LoadRange needs both.
    if (!OutputOf(editFrmDimmer))
        editFrmDimmer->setText(QStringLiteral("1"));
    if (!OutputOf(editToDimmer))
        editToDimmer->setText(QString::number(WiringOutputs));
    LoadRange();
    return true;
}

void TfrmEditChnsDistributeTable::done(int result)
{
    // Accepting and rejecting a dialog both lead through done, so the flash box's timer stops
    // however the dialog closes.
    grpLoadTest->StopTimer();
    TZanDialogFrame::done(result);
}

// Only a factory is registered; a dialog is built for the given owner each time one is requested.
void RegisterWiringDialog()
{
    RegisterFormFactory(QString::fromLatin1(EditChnsDistributeTableFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditChnsDistributeTable(owner); });
}
