/*
 * Shows the RS485-to-bus commands of a chosen converter in one grid and the target objects of the
 * selected command in a second grid. Choosing a converter reads the typed command range, and
 * selecting a command row then reads the typed object range for it. What is read lands in
 * CBUSTable2 and SumSungCommands2, which the grids are filled from, so their read flags decide
 * what is asked again. The command number label links the two grids: object reads and the target
 * editor take their command from it. The edit dialogs work on commands already listed, and the
 * rows are refilled from the tables afterwards.
 */
#include "devices/converter/pages/unitSumSung485ToBusPage.h"

#include "devices/converter/cbus/zanConverterCommandRows.h"
#include "devices/converter/cbus/zanConverterResets.h"
#include "devices/converter/cbus/zanConverterTableRequests.h"
#include "devices/converter/cbus/zanConverterTypes.h"
#include "devices/converter/dialogs/unitConverterCommandDialogEntry.h"
#include "devices/converter/pages/zanConverterPageParts.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanForm.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// Handed to the command dialogs when they open, so that they know which of the converter's command
// tables they work on.
constexpr quint8 Rs485ToBusTableKind = 3;
// The control-target editor's grid selector of this page's object grid.
constexpr quint8 Rs485ToBusObjectGrid = 3;
// The untitled column 0 plus five titled ones; the title list in LayOutGrids must hold one entry
// less than this.
constexpr int Rs485CommandColumns = 6;

} // namespace

TSumSung485ToBusPage::TSumSung485ToBusPage(IConverterEditorHost& host, QTabWidget* pages)
    : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("tab485Tobus"));
    grpDevice485Bus = NewControl<QGroupBox>("grpDevice485Bus", this);
    cboDevice485Bus = NewControl<QComboBox>("cboDevice485Bus", grpDevice485Bus);
    grp485Bus = NewControl<QGroupBox>("grp485Bus", this);
    lblFrm485Bus = NewControl<QLabel>("lblFrm485Bus", grp485Bus);
    editFrm485Bus = NewControl<QLineEdit>("editFrm485Bus", grp485Bus);
    lblTo485Bus = NewControl<QLabel>("lblTo485Bus", grp485Bus);
    editTo485Bus = NewControl<QLineEdit>("editTo485Bus", grp485Bus);
    bibtnCMD485Bus = NewControl<QPushButton>("bibtnCMD485Bus", grp485Bus);
    strgrdCMD485Bus = NewControl<TZanStringGrid>("strgrdCMD485Bus", this);
    grpCMDs4b = NewControl<QGroupBox>("grpCMDs4b", this);
    lblCMDsFrm4b = NewControl<QLabel>("lblCMDsFrm4b", grpCMDs4b);
    editCMDsFrm4b = NewControl<QLineEdit>("editCMDsFrm4b", grpCMDs4b);
    lblCMDsTo4b = NewControl<QLabel>("lblCMDsTo4b", grpCMDs4b);
    editCMDsTo4b = NewControl<QLineEdit>("editCMDsTo4b", grpCMDs4b);
    bibtnCMDsOK = NewControl<QPushButton>("bibtnCMDsOK", grpCMDs4b);
    lbCMD4BNo = NewControl<QLabel>("lbCMD4BNo", grpCMDs4b);
    lbCMD4BNoValue = NewControl<QLabel>("lbCMD4BNoValue", grpCMDs4b);
    lbCMDMode4B = NewControl<QLabel>("lbCMDMode4B", grpCMDs4b);
    lbCMDMode4Bvalue = NewControl<QLabel>("lbCMDMode4Bvalue", grpCMDs4b);
    strgridCMDs4b = NewControl<TZanStringGrid>("strgridCMDs4b", this);
    btnCMD4b = NewControl<QPushButton>("btnCMD4b", this);
    btnRemark4b = NewControl<QPushButton>("btnRemark4b", this);
    btnCmds4b = NewControl<QPushButton>("btnCmds4b", this);
    btnExit4b = NewCloseButton(host.Window(), this, "btnExit4b");
    // One action serves both grids: with ActionsContextMenu a grid's own actions form its
    // right-click menu. Adding it to the page as well, with the children context, lets Ctrl+R work
    // wherever the focus is on this page.
    MenuItem1 = NewGridMenuItem("MenuItem1", strgrdCMD485Bus);
    strgridCMDs4b->addAction(MenuItem1);
    MenuItem1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    MenuItem1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(MenuItem1);
    for (TZanStringGrid* grid : {strgrdCMD485Bus, strgridCMDs4b}) {
        grid->setContextMenuPolicy(Qt::ActionsContextMenu);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        // Row 0 holds the titles, so two rows are a title row and one empty row. The readers keep
        // to this by sizing a grid as the range plus one.
        grid->SetRowCount(2);
    }
    strgrdCMD485Bus->SetColCount(Rs485CommandColumns);
    strgridCMDs4b->SetColCount(ObjectGridColumns);
    editFrm485Bus->setText(QStringLiteral("1"));
    editTo485Bus->setText(QStringLiteral("5"));
    editCMDsFrm4b->setText(QStringLiteral("1"));
    editCMDsTo4b->setText(QStringLiteral("1"));
    for (QLineEdit* edit : {editFrm485Bus, editTo485Bus, editCMDsFrm4b, editCMDsTo4b})
        edit->setMaxLength(3);
    pages->addTab(this, QStringLiteral("485->BUS"));

    // The activated signal comes only from a choice by the user, so selecting an entry in code
    // reads nothing; EnterPage therefore calls the handler itself.
    connect(cboDevice485Bus, &QComboBox::activated, this, [this] { cboDevice485BusClick(); });
    // These limits are the fixed table sizes, since no converter is known yet. The last command
    // the chosen device type really has is checked later, in CheckCommandRange.
    WireRangeEdits(editFrm485Bus, editTo485Bus, bibtnCMD485Bus, [] { return int(ConverterShortTable); });
    WireRangeEdits(editCMDsFrm4b, editCMDsTo4b, bibtnCMDsOK, [] { return int(CBusObjectsPerCommand); });
    connect(bibtnCMD485Bus, &QPushButton::clicked, this, [this] { bibtnCMD485BusClick(); });
    connect(bibtnCMDsOK, &QPushButton::clicked, this, [this] { bibtnCMDsOKClick(); });
    // The signal also comes when only the column changes; comparing the rows keeps a move within
    // one command from loading its objects again.
    connect(strgrdCMD485Bus, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow) {
        if (row != previousRow)
            strgrdCMD485BusSelectCell();
    });
    connect(strgrdCMD485Bus, &QTableWidget::cellDoubleClicked, this, [this] { btnCMD4bClick(); });
    connect(strgridCMDs4b, &QTableWidget::cellDoubleClicked, this, [this] { btnCmds4bClick(); });
    connect(btnCMD4b, &QPushButton::clicked, this, [this] { btnCMD4bClick(); });
    connect(btnRemark4b, &QPushButton::clicked, this, [this] { btnRemark4bClick(); });
    connect(btnCmds4b, &QPushButton::clicked, this, [this] { btnCmds4bClick(); });
    connect(MenuItem1, &QAction::triggered, this, [this] { MenuItem1Click(); });
}

void TSumSung485ToBusPage::SetCaptions()
{
    MenuItem1->setText(GetLanguageText("public", "99830"));
    LayOutGrids(host_.Converter().DeviceType);
}

void TSumSung485ToBusPage::LayOutGrids(quint16 /*deviceType*/)
{
    const QStringList titles = {GetLanguageText("frmSumSungConvertToZanBus", "00017"),
                                GetLanguageText("frmSumSungConvertToZanBus", "00018"),
                                GetLanguageText("frmSumSungConvertToZanBus", "00022"),
                                GetLanguageText("frmSumSungConvertToZanBus", "00066"),
                                GetLanguageText("frmSumSungConvertToZanBus", "00023")};
    // Column 0 stays without a title, so column 1 takes titles[0] and column 5 takes titles[4].
    for (int col = 1; col < Rs485CommandColumns; ++col)
        strgrdCMD485Bus->SetCells(col, 0, titles[col - 1]);
    LayOutGridColumns(strgrdCMD485Bus, {0.12, 0.2, 0.12, 0.2, 0.4});
    WidenColumnsToCaptions(strgrdCMD485Bus);
    LayOutObjectGrid(strgridCMDs4b);
}

// Reads only when ChoosePageConverter returns true; otherwise the page keeps the rows it already
// shows.
void TSumSung485ToBusPage::EnterPage(const QString& deviceText)
{
    if (ChoosePageConverter(cboDevice485Bus, deviceText))
        cboDevice485BusClick();
}

// This page always returns a value, which is an empty text when the list shows nothing.
std::optional<QString> TSumSung485ToBusPage::LeftDeviceText() const
{
    return cboDevice485Bus->currentText().trimmed();
}

// Needs an entry in the list, a known device type and an RS485-to-bus table for that type, in this
// order. A device type of 0 means that no converter has been taken over yet and is refused without
// the message used for a missing table.
bool TSumSung485ToBusPage::HasConverter(bool show)
{
    if (!IsComboChosen(cboDevice485Bus, show) || host_.Converter().DeviceType == 0)
        return false;
    // A converter without RS485 tables (the list holds every area-24 device) is asked nothing.
    if (HasConverterTable(host_.Converter().DeviceType, TConverterTable::Rs485ToBus))
        return true;
    if (show)
        ShowMessageBox(GetLanguageText("other", "00440"), host_.Caption());
    return false;
}

// The upper bound depends on the device type, so the host must already hold the chosen converter
// when this is called.
bool TSumSung485ToBusPage::CheckCommandRange(bool show)
{
    return CheckConverterCommandRange(editFrm485Bus, editTo485Bus,
                                      LastConverterCommand(host_.Converter().DeviceType, TConverterTable::Rs485ToBus),
                                      show, host_.Caption());
}

bool TSumSung485ToBusPage::CheckObjectRange(bool show)
{
    return CheckConverterObjectRange(editCMDsFrm4b, editCMDsTo4b, int(CBusObjectsPerCommand), show,
                                     host_.Caption());
}

void TSumSung485ToBusPage::cboDevice485BusClick()
{
    try {
        // The tables are not kept per converter. They are emptied before the new converter is
        // taken, or commands of the previous one would still count as read.
        ResetCommandTables();
        // The converter is taken first because the range check uses its device type. The check is
        // silent here: a range that does not fit the new converter just leaves the page unread
        // until the user corrects it.
        if (!TakeConverterOfEntry(host_, this, cboDevice485Bus) || !CheckCommandRange(false))
            return;
        bibtnCMD485Bus->setFocus();
        bibtnCMD485BusClick();
    } catch (const std::exception&) {
        // A failed read has said why; choosing a converter never stops the page.
    }
}

// The command number is used directly as the index into both tables, without a check here, so
// callers must keep it within them.
void TSumSung485ToBusPage::FillCommandRow(int row, int commandNo)
{
    const TConverterChoice& c = host_.Converter();
    QStringList cells = CBusCommandCells(commandNo, CBUSTable2[std::size_t(commandNo)], c.DeviceType,
                                         ConverterStringBytes(c.DeviceType, TConverterTable::Rs485ToBus));
    // The remarks of this table are kept apart from its commands.
    cells[1] = SumSungCommands2[std::size_t(commandNo)].Remark;
    PutCells(strgrdCMD485Bus, row, cells);
}

void TSumSung485ToBusPage::bibtnCMD485BusClick()
{
    if (!HasConverter(true) || !CheckCommandRange(true))
        return;
    const int from = editFrm485Bus->text().trimmed().toInt();
    const int to = editTo485Bus->text().trimmed().toInt();
    // Stays in force until the method returns, and so also around the object read started at the
    // end, which creates its own busy guard and wait cursor. Both must therefore bear nesting.
    const TConverterBusy busy(host_);
    const TWaitCursor hourglass;
    bibtnCMD485Bus->setEnabled(false);
    // Every read asks the converter again.
    ResetCommandTables();
    // The title row plus one row per command: 1 to 5 gives 6 rows, and a gauge step of 100 / 6 =
    // 16, so five reads bring it to 80 before it is hidden.
    const int rows = to - from + 2;
    bool complete = true;
    {
        // Filling the rows is no choice of a command.
        const QSignalBlocker quiet(strgrdCMD485Bus);
        ClearGridCells(strgrdCMD485Bus);
        ClearGridCells(strgridCMDs4b);
        strgrdCMD485Bus->SetRowCount(rows);
        lbCMD4BNoValue->clear();
        lbCMDMode4Bvalue->clear();
        ShowConverterProgress(host_, true);
        for (int n = from; n <= to && complete; ++n) {
            StepGauge(host_.Gauge(), quint8(100 / rows));
            complete = ReadCommand(n);
            if (complete)
                FillCommandRow(n - from + 1, n);   // a failed read leaves the rows shown so far
        }
        // Still under the signal blocker, so moving to the first row does not load objects. This
        // is why the selection handler is called by hand below, and only after a complete read.
        strgrdCMD485Bus->SetRow(1);
        strgrdCMD485Bus->SetCol(1);
    }
    if (complete) {
        strgrdCMD485BusSelectCell();
        ShowConverterProgress(host_, false);
        SelectAllOf(editFrm485Bus);
    } else {
        ShowConverterProgress(host_, false);
    }
    bibtnCMD485Bus->setEnabled(true);
}

// Fetches a command in two parts, each skipped when its flag says it is already there. If the
// command arrives but its remark fails, the next call asks for the remark alone, unless the tables
// were reset in between.
bool TSumSung485ToBusPage::ReadCommand(int commandNo)
{
    const TConverterChoice& c = host_.Converter();
    TCBUS& command = CBUSTable2[std::size_t(commandNo)];
    if (!command.IsHadUpdated) {
        // The command's string is sized for this device type before the read that fills it.
        SizeConverterString(command.Command, c.DeviceType, TConverterTable::Rs485ToBus);
        if (!ReadRs485ToBusCommand(c.SubNetID, c.DeviceID, quint8(commandNo)))
            return false;
    }
    return SumSungCommands2[std::size_t(commandNo)].IsHadUpdatedRemark
           || ReadRs485ToBusRemark(c.SubNetID, c.DeviceID, quint8(commandNo));
}

// Tests the same two flags as ReadCommand, so a command counts as read only when its remark is
// there too.
bool TSumSung485ToBusPage::IsCommandRead(int commandNo) const
{
    return CBUSTable2[std::size_t(commandNo)].IsHadUpdated && SumSungCommands2[std::size_t(commandNo)].IsHadUpdatedRemark;
}

void TSumSung485ToBusPage::strgrdCMD485BusSelectCell()
{
    // Without a current cell, or with the title row current, the first command row is used.
    const int row = std::max(1, strgrdCMD485Bus->Row());
    lbCMD4BNoValue->setText(strgrdCMD485Bus->Cells(1, row));
    lbCMDMode4Bvalue->setText(strgrdCMD485Bus->Cells(4, row));
    // A row left blank by a failed read has no number, so selecting it clears the labels and asks
    // the converter nothing.
    if (lbCMD4BNoValue->text().isEmpty()
        || (editFrm485Bus->text().trimmed().isEmpty() && editTo485Bus->text().trimmed().isEmpty()))
        return;
    // The grid is disabled during the object read so that the user cannot select another command
    // before this one is done.
    strgrdCMD485Bus->setEnabled(false);
    bibtnCMDsOKClick();
    strgrdCMD485Bus->setEnabled(true);
}

void TSumSung485ToBusPage::bibtnCMDsOKClick()
{
    if (!HasConverter(true) || !CheckObjectRange(true))
        return;
    // The label is empty after a command read that failed, because the selection handler was not
    // run then; the number is taken from the current row instead.
    if (lbCMD4BNoValue->text().isEmpty()) {
        const int row = std::max(1, strgrdCMD485Bus->Row());
        lbCMD4BNoValue->setText(strgrdCMD485Bus->Cells(1, row));
        lbCMDMode4Bvalue->setText(strgrdCMD485Bus->Cells(5, row));
    }
    const TConverterChoice& c = host_.Converter();
    const int commandNo = lbCMD4BNoValue->text().trimmed().toInt();
    // Text that is no number converts to 0 and is refused here too. The check must come before the
    // number is used as a table index below.
    if (lbCMD4BNoValue->text().isEmpty() || commandNo < 1
        || commandNo > LastConverterCommand(c.DeviceType, TConverterTable::Rs485ToBus)) {
        ShowMessageBox(GetLanguageText("frmSumSungConvertToZanBus", "00052"), host_.Caption());
        return;
    }
    const int from = editCMDsFrm4b->text().trimmed().toInt();
    const int to = editCMDsTo4b->text().trimmed().toInt();
    const TConverterBusy busy(host_);
    const TWaitCursor hourglass;
    bibtnCMDsOK->setEnabled(false);
    const int rows = to - from + 2;
    ClearGridCells(strgridCMDs4b);
    strgridCMDs4b->SetRowCount(rows);
    ShowConverterProgress(host_, true);
    TCBUS& command = CBUSTable2[std::size_t(commandNo)];
    bool complete = true;
    for (int m = from; m <= to && complete; ++m) {
        StepGauge(host_.Gauge(), quint8(100 / rows));
        // Objects already read are taken from the table, so widening the range asks only for the
        // new ones. The first failure ends the loop.
        complete = command.Objects[std::size_t(m)].IsHadUpdated
                   || ReadRs485ToBusObject(c.SubNetID, c.DeviceID, quint8(commandNo), quint8(m));
    }
    // Unlike the command grid, this one is filled only after the whole range was read, so a
    // failure leaves it empty. For objects 2 to 4, rows is 4 and grid rows 1 to 3 show objects 2,
    // 3 and 4.
    if (complete)
        for (int row = 1; row < rows; ++row) {
            const int m = from + row - 1;
            // The RS485-to-bus commands have no key mode.
            PutCells(strgridCMDs4b, row, ConverterObjectCells(m, command.Objects[std::size_t(m)], 0));
        }
    ShowConverterProgress(host_, false);
    bibtnCMDsOK->setEnabled(true);
}

// Refills the listed rows from the tables without asking the converter. Blank rows give 0 and are
// skipped, which also keeps the table index in range.
void TSumSung485ToBusPage::ShowCommandsAgain()
{
    for (int row = 1; row < strgrdCMD485Bus->RowCount(); ++row) {
        const int n = strgrdCMD485Bus->Cells(1, row).trimmed().toInt();
        if (n >= 1 && n <= int(ConverterShortTable))
            FillCommandRow(row, n);
    }
}

void TSumSung485ToBusPage::RunCommandDialog(const char* formName)
{
    if (!HasConverter(true))
        return;
    // An empty first cell means that no command has been listed, so a dialog would have nothing to
    // work on.
    if (strgrdCMD485Bus->Cells(1, 1).trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00624"));
        return;
    }
    const TConverterChoice& c = host_.Converter();
    // The dialogs list the commands the tables hold as read: those the grid shows are read again where the
    // command page forgot them since.
    if (!ReadForgottenCommands(host_, {.Grid = strgrdCMD485Bus,
                                       .LastCommand = LastConverterCommand(c.DeviceType, TConverterTable::Rs485ToBus),
                                       .IsRead = [this](int n) { return IsCommandRead(n); },
                                       .Read = [this](int n) { return ReadCommand(n); },
                                       .Show = [this](int row, int n) { FillCommandRow(row, n); }}))
        return;
    const bool shown = RunFamilyDialog<IConverterCommandDialogEntry>(
        formName, host_.Window(), [&](IConverterCommandDialogEntry& entry) {
            return entry.ReceiveValueFrmSrcForm(c.SubNetID, c.DeviceID, c.Model, c.DeviceType, Rs485ToBusTableKind);
        });
    // When the dialog was not shown, the rows are left as they are.
    if (shown)
        ShowCommandsAgain();
}

void TSumSung485ToBusPage::btnCMD4bClick()
{
    RunCommandDialog(EditCommandConfigFormName);
}

void TSumSung485ToBusPage::btnRemark4bClick()
{
    RunCommandDialog(EditCommandRemarkFormName);
}

void TSumSung485ToBusPage::btnCmds4bClick()
{
    if (!HasConverter(true))
        return;
    // Both grids need a first row: the editor is opened for a command whose objects have been
    // read.
    if (strgrdCMD485Bus->Cells(1, 1).trimmed().isEmpty() || strgridCMDs4b->Cells(1, 1).trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00624"));
        return;
    }
    const TConverterChoice& c = host_.Converter();
    TTargetEditorEntry entry;
    entry.WayOfData = TWayOfData::Device;
    entry.ModelText = c.Model;
    entry.SubNetID = c.SubNetID;
    entry.DeviceID = c.DeviceID;
    entry.DeviceType = GetDeviceTypeFrmModel(c.Model, c.SubNetID, c.DeviceID, true);
    // The command comes from the label, the one the object grid was loaded for, and not from the
    // grid's current row.
    entry.KeyNo = quint8(lbCMD4BNoValue->text().trimmed().toInt());
    entry.KeyModeText = lbCMDMode4Bvalue->text();
    entry.Page = Rs485ToBusObjectGrid;
    entry.RowToSelect = 1;
    entry.GroupNo = 1;
    OpenTargetEditor(host_.Window(), entry);
}

void TSumSung485ToBusPage::MenuItem1Click()
{
    // Disabled while reading, so that neither the menu nor Ctrl+R can start a second refresh
    // inside the first.
    MenuItem1->setEnabled(false);
    // Emptied before the read is tried: if the converter or the typed range is refused, the grids
    // stay empty and do not show old values.
    ClearGridCells(strgrdCMD485Bus);
    ClearGridCells(strgridCMDs4b);
    ResetReadFlags(host_.Converter().DeviceType);
    bibtnCMD485BusClick();
    MenuItem1->setEnabled(true);
}
