/*
 * Reads a range of commands from the converter into one grid and the strings of one command into
 * another. Both reads work on the records BusToSerialCommand returns for page_: what is flagged as
 * read is shown without a request, the rest is fetched through the derived page's ReadTrigger,
 * ReadRemark and ReadString. Entering the page forgets the reads before the commands are read, and
 * a complete command read goes on to the strings of its first row. CommandValue carries the
 * command number from the command grid to the string read and to the option and string dialogs.
 */
#include "devices/converter/pages/zanBusToSerialPage.h"

#include "devices/converter/cbus/zanConverterSerialRows.h"
#include "devices/converter/dialogs/unitConverterCommandDialogEntry.h"
#include "devices/converter/dialogs/unitRs232ObjInfoEntry.h"
#include "devices/converter/dialogs/unitRs232To485OptionEntry.h"
#include "devices/converter/pages/zanConverterPageParts.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanForm.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// Both counts include column 0, which gets no caption or data here, so the grids have five and
// four titled columns.
constexpr int TriggerColumns = 6;
constexpr int StringColumns = 5;

} // namespace

// The handlers are connected last, once every control they use exists. LastCommand and the other
// pure virtual methods must not be called from here, as the derived part of the object is not
// built yet.
TBusToSerialPage::TBusToSerialPage(IConverterEditorHost& host, QTabWidget* pages, const TBusToSerialPageNames& n,
                                   quint8 page)
    : QWidget(pages), host_(host), page_(page)
{
    setObjectName(QLatin1String(n.Page));
    CommandGroup = NewControl<QGroupBox>(n.CommandGroup, this);
    CommandFromLabel = NewControl<QLabel>(n.CommandFromLabel, CommandGroup);
    CommandFrom = NewControl<QLineEdit>(n.CommandFrom, CommandGroup);
    CommandToLabel = NewControl<QLabel>(n.CommandToLabel, CommandGroup);
    CommandTo = NewControl<QLineEdit>(n.CommandTo, CommandGroup);
    ReadCommands = NewControl<QPushButton>(n.ReadCommands, CommandGroup);
    CommandGrid = NewControl<TZanStringGrid>(n.CommandGrid, this);
    StringGroup = NewControl<QGroupBox>(n.StringGroup, this);
    StringFromLabel = NewControl<QLabel>(n.StringFromLabel, StringGroup);
    StringFrom = NewControl<QLineEdit>(n.StringFrom, StringGroup);
    StringToLabel = NewControl<QLabel>(n.StringToLabel, StringGroup);
    StringTo = NewControl<QLineEdit>(n.StringTo, StringGroup);
    ReadStrings = NewControl<QPushButton>(n.ReadStrings, StringGroup);
    CommandLabel = NewControl<QLabel>(n.CommandLabel, StringGroup);
    CommandValue = NewControl<QLabel>(n.CommandValue, StringGroup);
    StringGrid = NewControl<TZanStringGrid>(n.StringGrid, this);
    EditOption = NewControl<QPushButton>(n.EditOption, this);
    EditRemark = NewControl<QPushButton>(n.EditRemark, this);
    EditStrings = NewControl<QPushButton>(n.EditStrings, this);
    Close = NewCloseButton(host.Window(), this, n.Close);
    // One action serves both grids and the page; the grids list it in their context menus.
    Refresh = NewGridMenuItem(n.Refresh, CommandGrid);
    StringGrid->addAction(Refresh);
    Refresh->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // Ctrl+R works while the focus is on the page or on a control in it, and not from the window's
    // other pages.
    Refresh->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(Refresh);
    for (TZanStringGrid* grid : {CommandGrid, StringGrid}) {
        grid->setContextMenuPolicy(Qt::ActionsContextMenu);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        // One heading row and one row below it, so Cells(1, 1) can be asked for before the first
        // read.
        grid->SetRowCount(2);
    }
    CommandGrid->SetColCount(TriggerColumns);
    StringGrid->SetColCount(StringColumns);
    CommandFrom->setText(QStringLiteral("1"));
    CommandTo->setText(QStringLiteral("5"));
    StringFrom->setText(QStringLiteral("1"));
    StringTo->setText(QStringLiteral("1"));
    // Three characters hold any quint8, the type in which command and string numbers go to the
    // read methods.
    for (QLineEdit* edit : {CommandFrom, CommandTo, StringFrom, StringTo})
        edit->setMaxLength(3);
    pages->addTab(this, QLatin1String(n.Caption));
    ConnectHandlers();
}

void TBusToSerialPage::ConnectHandlers()
{
    // The top of the range is passed as a function: it is worked out at each edit for the
    // converter then chosen, and the virtual LastCommand is not called until the object is
    // complete.
    WireRangeEdits(CommandFrom, CommandTo, ReadCommands, [this] { return LastCommand(host_.Converter().DeviceType); });
    WireRangeEdits(StringFrom, StringTo, ReadStrings,
                   [this] { return ConverterObjectsPerCommand(host_.Converter().DeviceType); });
    connect(ReadCommands, &QPushButton::clicked, this, [this] { ReadCommandsClick(); });
    connect(ReadStrings, &QPushButton::clicked, this, [this] { ReadStringsClick(); });
    // The signal also comes when only the column changes; comparing the rows keeps that from
    // reading the strings again.
    connect(CommandGrid, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow) {
        if (row != previousRow)
            CommandGridSelectCell();
    });
    connect(StringGrid, &QTableWidget::currentCellChanged, this,
            [this](int row) { StringChosen(StringGrid->GridRow(row)); });
    connect(CommandGrid, &QTableWidget::cellDoubleClicked, this, [this] { EditOptionClick(); });
    connect(StringGrid, &QTableWidget::cellDoubleClicked, this, [this] { EditStringsClick(); });
    connect(EditOption, &QPushButton::clicked, this, [this] { EditOptionClick(); });
    connect(EditRemark, &QPushButton::clicked, this, [this] { EditRemarkClick(); });
    connect(EditStrings, &QPushButton::clicked, this, [this] { EditStringsClick(); });
    connect(Refresh, &QAction::triggered, this, [this] { RefreshClick(); });
}

// The headings are written by LayOutGrids, so a change of language has to go through it as well.
void TBusToSerialPage::SetCaptions()
{
    Refresh->setText(GetLanguageText("public", "99830"));
    LayOutGrids(host_.Converter().DeviceType);
}

// The type is not used: headings and widths are the same for every converter.
void TBusToSerialPage::LayOutGrids(quint16 /*deviceType*/)
{
    const QStringList triggerTitles = {GetLanguageText("frmSumSungConvertToZanBus", "00017"),
                                       GetLanguageText("frmSumSungConvertToZanBus", "00018"),
                                       GetLanguageText("frmSumSungConvertToZanBus", "00024"),
                                       GetLanguageText("frmSumSungConvertToZanBus", "00025"),
                                       GetLanguageText("frmSumSungConvertToZanBus", "00026")};
    // Titles start at column 1, so column 1 takes entry 0 and column 5 takes entry 4.
    for (int col = 1; col < TriggerColumns; ++col)
        CommandGrid->SetCells(col, 0, triggerTitles[col - 1]);
    LayOutGridColumns(CommandGrid, {0.1, 0.3, 0.2, 0.17, 0.17});
    const QStringList stringTitles = {GetLanguageText("frmSumSungConvertToZanBus", "00017"),
                                      GetLanguageText("frmSumSungConvertToZanBus", "00027"),
                                      GetLanguageText("frmSumSungConvertToZanBus", "00066"),
                                      GetLanguageText("frmSumSungConvertToZanBus", "00023")};
    for (int col = 1; col < StringColumns; ++col)
        StringGrid->SetCells(col, 0, stringTitles[col - 1]);
    LayOutGridColumns(StringGrid, {0.1, 0.3, 0.2, 0.4});
    // A caption wider than its part keeps its width: the grid scrolls sideways rather than cut it.
    WidenColumnsToCaptions(CommandGrid);
    WidenColumnsToCaptions(StringGrid);
}

// The handlers that read or open a dialog ask this first, because the limits and string sizes they
// use depend on the type. EnterPage asks without a message, so opening the page for an unfit
// converter stays quiet.
bool TBusToSerialPage::HasConverter(bool show) const
{
    const quint16 type = host_.Converter().DeviceType;
    if (HasConverterTable(type, Table()))
        return true;
    if (show)
        ShowMessageBox(type == 0 ? GetLanguageText("frmPanel", "00296") : GetLanguageText("other", "00440"),
                       host_.Caption());
    return false;
}

// ForgetReads must come before the read: ReadCommandsClick skips what is flagged as read and would
// show the old values. The device text is ignored, since the page works on host_.Converter().
void TBusToSerialPage::EnterPage(const QString& /*deviceText*/)
{
    ClearGridCells(CommandGrid);
    ClearGridCells(StringGrid);
    ForgetReads(host_.Converter().DeviceType);
    if (HasConverter(false))
        ReadCommandsClick();
}

void TBusToSerialPage::RefreshClick()
{
    // Switched off while the read runs, so a second Ctrl+R cannot start another read inside this
    // one.
    Refresh->setEnabled(false);
    EnterPage(QString());
    Refresh->setEnabled(true);
}

void TBusToSerialPage::ReadCommandsClick()
{
    if (!HasConverter(true))
        return;
    const quint16 type = host_.Converter().DeviceType;
    // An empty field ends the read without a message; other bad input is reported by the range
    // check. The loop below dereferences BusToSerialCommand without a null test, so both numbers
    // must lie in 1..LastCommand from here on.
    if (CommandFrom->text().trimmed().isEmpty() || CommandTo->text().trimmed().isEmpty()
        || !CheckConverterCommandRange(CommandFrom, CommandTo, LastCommand(type), true, host_.Caption()))
        return;
    const int from = CommandFrom->text().trimmed().toInt();
    const int to = CommandTo->text().trimmed().toInt();
    const TConverterBusy busy(host_);
    const TWaitCursor hourglass;
    // The heading row is counted too: commands 3 to 7 give 7 - 3 + 2 = 6 rows, and the gauge step
    // is 100 / 6 = 16.
    const int rows = to - from + 2;
    bool complete = true;
    {
        // Filling the rows is no choice of a command.
        const QSignalBlocker quiet(CommandGrid);
        ClearGridCells(CommandGrid);
        CommandGrid->SetRowCount(rows);
        // Names the first command of the range even when the read below stops early.
        CommandValue->setText(CommandFrom->text().trimmed());
        ShowConverterProgress(host_, true);
        for (int n = from; n <= to; ++n) {
            StepGauge(host_.Gauge(), quint8(100 / rows));
            const TRs232To485& command = *BusToSerialCommand(page_, n);
            // A flag already set saves its request. The trigger comes before the remark, and when
            // the trigger fails the remark is not asked for.
            const bool read = (command.IsHadUpdated || ReadTrigger(quint8(n)))
                              && (command.IsHadUpdatedRemark || ReadRemark(quint8(n)));
            if (!read) {
                complete = false;   // the rows shown so far stay
                break;
            }
            // With from = 3, command 5 goes to row 5 - 3 + 1 = 3.
            PutCells(CommandGrid, n - from + 1, TriggerCommandCells(n, command));
        }
        // Signals are still blocked, so this choice does not start CommandGridSelectCell; the
        // strings are read below instead, once and only after a complete read.
        CommandGrid->SetRow(1);
        CommandGrid->SetCol(1);
    }
    if (complete) {
        SelectAllOf(StringFrom);
        // The blocked selection did not set the label, and ReadStringsClick takes its command
        // number from it.
        CommandValue->setText(CommandGrid->Cells(1, 1));
        ReadStringsClick();
    }
    ShowConverterProgress(host_, false);
}

void TBusToSerialPage::CommandGridSelectCell()
{
    // A row below 1 would be the heading or no row at all, so row 1 is used instead.
    CommandValue->setText(CommandGrid->Cells(1, std::max(1, CommandGrid->Row())));
    if (CommandValue->text().isEmpty() || StringFrom->text().trimmed().isEmpty()
        || StringTo->text().trimmed().isEmpty())
        return;
    // The grid is off during the read, so the user cannot choose another row before the strings of
    // this one are shown.
    CommandGrid->setEnabled(false);
    ReadStringsClick();
    CommandGrid->setEnabled(true);
}

// Reads the chosen strings of the command in CommandValue; the button, a row choice, the end of a
// command read and the string dialog all lead here. The checks come before the grid is cleared, so
// refused input leaves the strings on show.
void TBusToSerialPage::ReadStringsClick()
{
    if (!HasConverter(true))
        return;
    for (QLineEdit* edit : {StringFrom, StringTo})
        if (edit->text().trimmed().isEmpty()) {
            edit->setFocus();
            return;
        }
    const quint16 type = host_.Converter().DeviceType;
    if (!CheckConverterObjectRange(StringFrom, StringTo, ConverterObjectsPerCommand(type), true, host_.Caption()))
        return;
    // A label that is no number gives 0 and is refused below with the numbers outside
    // 1..LastCommand, because the command record is later dereferenced without a null test.
    const int commandNo = CommandValue->text().trimmed().toInt();
    if (CommandValue->text().trimmed().isEmpty() || commandNo < 1 || commandNo > LastCommand(type)) {
        ShowMessageBox(GetLanguageText("frmSumSungConvertToZanBus", "00052"), host_.Caption());
        return;
    }
    const int from = StringFrom->text().trimmed().toInt();
    const int to = StringTo->text().trimmed().toInt();
    const TConverterBusy busy(host_);
    const TWaitCursor hourglass;
    const int rows = to - from + 2;
    ClearGridCells(StringGrid);
    StringGrid->SetRowCount(rows);
    ShowConverterProgress(host_, true);
    TRs232To485& command = *BusToSerialCommand(page_, commandNo);
    bool complete = true;
    for (int m = from; m <= to && complete; ++m) {
        StepGauge(host_.Gauge(), quint8(100 / rows));
        // Objects is indexed by the string number itself: string 1 is Objects[1], and entry 0 is
        // not used here.
        TRs232Obj& string = command.Objects[std::size_t(m)];
        // A string already read still moves the gauge but costs no request.
        if (string.IsHadUpdated)
            continue;
        // The buffer gets the length that belongs to this type and table before the string is
        // asked for.
        SizeConverterString(string.Data, type, Table());
        complete = ReadString(quint8(commandNo), quint8(m));
    }
    // After a failed request the grid stays empty, even if some strings of the range had been
    // read.
    if (complete)
        ShowStringsInGrid(commandNo, rows, from);
    ShowConverterProgress(host_, false);
}

// Row 1 shows string `from`: with from = 4 and rowCount = 4, rows 1 to 3 show strings 4 to 6. The
// caller makes sure that each of them has been read.
void TBusToSerialPage::ShowStringsInGrid(int commandNo, int rowCount, int from)
{
    const quint16 type = host_.Converter().DeviceType;
    const int n = ConverterStringBytes(type, Table());
    const TRs232To485& command = *BusToSerialCommand(page_, commandNo);
    StringGrid->SetRowCount(rowCount);
    for (int row = 1; row < rowCount; ++row) {
        const int m = from + row - 1;
        PutCells(StringGrid, row, SerialStringRowCells(m, command.Objects[std::size_t(m)], type, n));
    }
}

// Each row finds its command by the number in column 1, so the rows need not follow one another.
// An empty cell reads as 0, and a row whose number has no command in the table is left as it is.
void TBusToSerialPage::ShowCommandsAgain()
{
    for (int row = 1; row < CommandGrid->RowCount(); ++row) {
        const int n = CommandGrid->Cells(1, row).trimmed().toInt();
        if (const TRs232To485* command = BusToSerialCommand(page_, n))
            PutCells(CommandGrid, row, TriggerCommandCells(n, *command));
    }
}

// Rows pass the same test as in ShowCommandsAgain, so those without a command are left out.
QList<int> TBusToSerialPage::CommandsShown() const
{
    QList<int> numbers;
    for (int row = 1; row < CommandGrid->RowCount(); ++row)
        if (const int n = CommandGrid->Cells(1, row).trimmed().toInt(); BusToSerialCommand(page_, n))
            numbers << n;
    return numbers;
}

bool TBusToSerialPage::HasCommands(const TZanStringGrid* grid) const
{
    // Reads fill a grid from row 1 down, so an empty number in that row means that nothing is
    // shown.
    if (!grid->Cells(1, 1).trimmed().isEmpty())
        return true;
    ShowMessageBox(GetLanguageText("frmQueControl", "00624"));
    return false;
}

void TBusToSerialPage::EditOptionClick()
{
    if (!HasConverter(true) || !HasCommands(CommandGrid))
        return;
    const TConverterChoice& c = host_.Converter();
    // The command is taken from the label, which follows the chosen row.
    const int commandNo = CommandValue->text().trimmed().toInt();
    RunFamilyDialog<IRs232To485OptionEntry>(Rs232To485OptionFormName, host_.Window(),
                                            [&](IRs232To485OptionEntry& entry) {
                                                return entry.ReceiveValueFrmSrcForm(c.SubNetID, c.DeviceID, commandNo,
                                                                                    c.Model, page_);
                                            });
    // Rebuilds the rows from the command table without a request, whatever the dialog did.
    ShowCommandsAgain();
}

void TBusToSerialPage::EditRemarkClick()
{
    if (!HasConverter(true) || !HasCommands(CommandGrid))
        return;
    const TConverterChoice& c = host_.Converter();
    // The dialog gets the type and the table instead of a command number, so it is not tied to the
    // chosen row.
    RunFamilyDialog<IConverterCommandDialogEntry>(EditCommandRemarkFormName, host_.Window(),
                                                  [&](IConverterCommandDialogEntry& entry) {
                                                      return entry.ReceiveValueFrmSrcForm(c.SubNetID, c.DeviceID,
                                                                                          c.Model, c.DeviceType,
                                                                                          quint8(Table()));
                                                  });
    ShowCommandsAgain();
}

void TBusToSerialPage::EditStringsClick()
{
    // The test is on StringGrid, which is empty after a failed string read, so the dialog opens
    // only when strings are on show.
    if (!HasConverter(true) || !HasCommands(StringGrid))
        return;
    const TConverterChoice& c = host_.Converter();
    const int commandNo = CommandValue->text().trimmed().toInt();
    const bool shown = RunFamilyDialog<IRs232ObjInfoEntry>(
        Rs232ObjInfoFormName, host_.Window(), [&](IRs232ObjInfoEntry& entry) {
            return entry.ReceiveValueFrmSrcForm(c.SubNetID, c.DeviceID, commandNo, c.Model, page_);
        });
    // The strings written are in the command table already: showing them again asks the converter nothing.
    if (shown)
        ReadStringsClick();
}
