/*
 * Edits a copy of the circuit monitor's durations and writes it to the module.
 * ReceiveValueFrmSrcForm fills the grid and the restore list atEntry_ from the open monitor;
 * selecting a row lays editTime over it, and editTimeExit checks the text and moves it into the
 * grid. The button handler either restores atEntry_ or commits the pending edit, runs Save and
 * copies the grid back to the monitor. curRow_ ties the edit to its row, with 0 for none.
 */
#include "devices/dimmer/load/unitModifilyloadTime.h"

#include "devices/dimmer/load/unitModifilyHuilu.h"
#include "devices/dimmer/load/unitModifilyWarnInfo.h"
#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueWarn.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <optional>

namespace {

// The largest duration a module keeps is one below the 32-bit maximum.
constexpr quint64 DurationLimit = 4294967295ULL;

// Blanks around the number are accepted; an empty text or one with a decimal point gives nullopt.
// The result has 64 bits, so a number above the 32-bit range still reaches the limit test in
// editTimeExit.
std::optional<quint64> DurationOf(const QString& text)
{
    bool isNumber = false;
    const quint64 value = text.trimmed().toULongLong(&isNumber);
    return isNumber ? std::optional<quint64>(value) : std::nullopt;
}

} // namespace

TfrmModifilyloadTime::TfrmModifilyloadTime(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QStringLiteral("frmModifilyloadTime")), TCircuitDeviceHeader(this)
{
    setAttribute(Qt::WA_DeleteOnClose);
    gbTime = NewControl<QGroupBox>("gbTime", this);
    strgrdInfo = NewControl<TZanStringGrid>("strgrdInfo", gbTime);
    strgrdInfo->SetEditing(false);
    strgrdInfo->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdInfo->setSelectionMode(QAbstractItemView::SingleSelection);
    strgrdInfo->SetColCount(3);
    // Row 0 carries the captions, so circuit c sits in row c.
    strgrdInfo->SetRowCount(2);
    // A child of the viewport, so the edit shares the coordinates of the cells it is laid over.
    editTime = NewControl<QLineEdit>("editTime", strgrdInfo->viewport());
    cbkSycModifilyTime = NewControl<QCheckBox>("cbkSycModifilyTime", gbTime);
    btnModfilyTime = NewDialogButton("btnModfilyTime", this);
    btnExit = NewDialogButton("btnExit", this);

    CreateForm();
    Quietly([this] { LayOutGridColumns(strgrdInfo, {0.2, 0.4}); });
    editTime->hide();

    connect(strgrdInfo, &QTableWidget::currentCellChanged, this,
            [this](int row) { strgrdInfoSelectCell(strgrdInfo->GridRow(row)); });
    // currentCellChanged stays silent when the current cell is clicked again; the click signal
    // brings the edit back in that case.
    connect(strgrdInfo, &QTableWidget::cellClicked, this,
            [this](int row) { strgrdInfoSelectCell(strgrdInfo->GridRow(row)); });
    new TDecimalKeyFilter(editTime, [] { return GetLanguageText("frmModifilyloadTime", "00009"); });
    new TEditorExitFilter(editTime, [this] { editTimeExit(); });
    connect(btnModfilyTime, &QPushButton::clicked, this, [this] { btnModfilyTimeClick(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExitClick(); });
}

void TfrmModifilyloadTime::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmModifilyloadTime", "00000"));
    strgrdInfo->SetCells(CircuitCol, 0, GetLanguageText("frmModifilyloadTime", "00012"));
    strgrdInfo->SetCells(DurationCol, 0, GetLanguageText("frmModifilyloadTime", "00014"));
}

// The monitor's grid is the only source of the values, so nothing works without it. All durations
// are checked before the first cell is written, so a refusal leaves the grid as it was.
bool TfrmModifilyloadTime::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16, const QString& model,
                                                  int circuits)
{
    const TfrmModifilyHuilu* monitor = OpenCircuitMonitor();
    if (!monitor)
        return false;
    // Filling the grid can move the current cell; the flag makes strgrdInfoSelectCell return
    // meanwhile. Each return below has to clear it, or no row could be edited.
    isEntering_ = true;
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    circuits_ = std::max(0, circuits);
    ShowDevice(subNetID, deviceID, model);
    // A duration the monitor could not read leaves the dialog closed.
    for (int row = 1; row <= circuits_; ++row)
        if (!DurationOf(monitor->strgrdInfo->Cells(TfrmModifilyHuilu::InfoDurationCol, row))) {
            isEntering_ = false;
            return false;
        }
    strgrdInfo->SetRowCount(std::max(2, monitor->strgrdInfo->RowCount()));
    // One entry more than there are circuits, so that the index equals the grid row; entry 0 stays
    // empty.
    atEntry_.assign(std::size_t(circuits_ + 1), QString());
    for (int row = 1; row <= circuits_; ++row) {
        strgrdInfo->SetCells(CircuitCol, row, monitor->strgrdInfo->Cells(TfrmModifilyHuilu::InfoCircuitCol, row));
        const QString duration = monitor->strgrdInfo->Cells(TfrmModifilyHuilu::InfoDurationCol, row);
        strgrdInfo->SetCells(DurationCol, row, duration);
        atEntry_[std::size_t(row)] = duration;
    }
    isEntering_ = false;
    return true;
}

void TfrmModifilyloadTime::strgrdInfoSelectCell(int row)
{
    if (isEntering_)
        return;
    Quietly([&] {
        // The row being left is committed before curRow_ changes, because editTimeExit writes to
        // the row in curRow_.
        if (!editTime->isHidden())
            editTimeExit();
        if (row < 1 || row > circuits_) {
            editTime->hide();
            curRow_ = 0;
            return;
        }
        curRow_ = row;
        PlaceOverCell(editTime, strgrdInfo, DurationCol, row);
        editTime->setText(strgrdInfo->Cells(DurationCol, row));
        editTime->show();
        editTime->setFocus();
        editTime->selectAll();
    });
}

// An empty text is ignored and the cell keeps its value. A text that is no whole number or reaches
// the limit also leaves the cell alone, but turns the edit to "0": 4294967294 passes, 4294967295
// is refused.
void TfrmModifilyloadTime::editTimeExit()
{
    const QString text = editTime->text().trimmed();
    if (text.isEmpty() || curRow_ == 0)
        return;
    const std::optional<quint64> value = DurationOf(text);
    if (!value || *value >= DurationLimit) {
        ShowMessageBox(GetLanguageText("frmModifilyloadTime", "00010"));
        editTime->setText(QStringLiteral("0"));
        editTime->setFocus();
        return;
    }
    // Formatting the number again drops leading zeros: "007" is stored as "7".
    const QString shown = QString::number(*value);
    // With the box ticked, a commit fills every circuit's row, even when the current row is
    // unchanged.
    if (cbkSycModifilyTime->isChecked()) {
        for (int row = 1; row <= circuits_; ++row)
            strgrdInfo->SetCells(DurationCol, row, shown);
    } else if (shown != strgrdInfo->Cells(DurationCol, curRow_)) {
        strgrdInfo->SetCells(DurationCol, curRow_, shown);
    }
}

// Sends one request a circuit. After a failure the circuits before it already have their new
// duration, while the caller leaves the monitor's grid untouched.
bool TfrmModifilyloadTime::Save()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    for (int c = 1; c <= circuits_; ++c) {
        const quint32 duration = quint32(DurationOf(strgrdInfo->Cells(DurationCol, c)).value_or(0));
        // The value goes out as four bytes, most significant first; each cast keeps the low 8 bits
        // after the shift. 3600 is 0x00000E10 and is sent as 0, 0, 14, 16.
        if (!ModifyLoadTime(subNetID_, deviceID_, quint8(c), quint8(duration >> 24), quint8(duration >> 16),
                            quint8(duration >> 8), quint8(duration)))
            return false;
    }
    return true;
}

void TfrmModifilyloadTime::btnModfilyTimeClick()
{
    if (!AskYesNo(this, GetLanguageText("frmModifilyloadTime", "00015"), windowTitle())) {
        for (int row = 1; row <= circuits_ && row < int(atEntry_.size()); ++row)
            strgrdInfo->SetCells(DurationCol, row, atEntry_[std::size_t(row)]);
        // The visible edit has to follow the restored cell, or its next exit would write the
        // rejected value back.
        if (!editTime->isHidden() && curRow_ != 0)
            editTime->setText(strgrdInfo->Cells(DurationCol, curRow_));
        return;
    }
    // A value still in the edit is not in the grid yet, and Save reads the grid alone.
    if (!editTime->isHidden())
        editTimeExit();
    const TWaitCursor hourglass;
    btnModfilyTime->setEnabled(false);
    bool saved = false;
    // An exception counts as a failed save: the monitor is left alone and the button is still
    // enabled again at the end.
    try {
        saved = Save();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(btnModfilyTimeClick)"));
    }
    if (saved) {
        // Looked up again here, so a monitor closed in the meantime is simply skipped.
        if (TfrmModifilyHuilu* monitor = OpenCircuitMonitor()) {
            for (int row = 1; row <= circuits_ && row < monitor->strgrdInfo->RowCount(); ++row) {
                monitor->strgrdInfo->SetCells(TfrmModifilyHuilu::InfoCircuitCol, row, strgrdInfo->Cells(CircuitCol, row));
                monitor->strgrdInfo->SetCells(TfrmModifilyHuilu::InfoDurationCol, row,
                                              strgrdInfo->Cells(DurationCol, row));
            }
        }
    }
    btnModfilyTime->setEnabled(true);
}

void TfrmModifilyloadTime::btnExitClick()
{
    close();
}

void RegisterModifilyloadTimeDialog()
{
    RegisterFormFactory(QStringLiteral("frmModifilyloadTime"),
                        [](QWidget* owner) -> QWidget* { return new TfrmModifilyloadTime(owner); });
}
