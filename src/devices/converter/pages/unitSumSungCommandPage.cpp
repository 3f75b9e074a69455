/*
 * Lets the user pick a converter, read a range of its RS232-to-bus commands and then a range of
 * bus objects of the selected command. Choosing a converter resets the command tables, fits the
 * grid to the type and reads the commands; selecting a command row reads its objects. What is read
 * is held in SumSungCommands for the Samsung type and in CBUSTable for the others, and read flags
 * there spare repeated requests. The grids are filled from these tables, and the edit dialogs
 * start from the commands shown.
 */
#include "devices/converter/pages/unitSumSungCommandPage.h"

#include "devices/converter/pages/zanConverterPageParts.h"

#include "devices/converter/cbus/zanConverterCommandRows.h"
#include "devices/converter/cbus/zanConverterContexts.h"
#include "devices/converter/cbus/zanConverterLists.h"
#include "devices/converter/cbus/zanConverterPageRules.h"
#include "devices/converter/cbus/zanConverterResets.h"
#include "devices/converter/cbus/zanConverterTableRequests.h"
#include "devices/converter/cbus/zanConverterTypes.h"
#include "devices/converter/dialogs/unitConverterCommandDialogEntry.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "foundation/text/zanCheck.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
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

// Handed to the command dialogs with the converter's address, so that they open on the
// RS232-to-bus commands; the sibling pages have kinds of their own.
constexpr quint8 RS232ToBusTableKind = 1;

} // namespace

// Builds the controls, gives them their defaults and connects the signals last, so that setting
// row counts and range texts here starts no handler. The tab is added without a title, and menu
// texts and grid headings wait for SetCaptions.
TSumSungCommandPage::TSumSungCommandPage(IConverterEditorHost& host, QTabWidget* pages)
    : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("tabsheetKeyFun"));
    pages->addTab(this, QString());
    grpSelDeviceInConfig = NewControl<QGroupBox>("grpSelDeviceInConfig", this);
    cboDeviceInConfig = NewControl<QComboBox>("cboDeviceInConfig", grpSelDeviceInConfig);
    grpCMD = NewControl<QGroupBox>("grpCMD", this);
    lblCMDFrm = NewControl<QLabel>("lblCMDFrm", grpCMD);
    editFrmCMD = NewControl<QLineEdit>("editFrmCMD", grpCMD);
    lblCMDID = NewControl<QLabel>("lblCMDID", grpCMD);
    editToCMD = NewControl<QLineEdit>("editToCMD", grpCMD);
    bitbtnOKInCMD = NewControl<QPushButton>("bitbtnOKInCMD", grpCMD);
    strgrdCMD = NewControl<TZanStringGrid>("strgrdCMD", this);
    grpObject = NewControl<QGroupBox>("grpObject", this);
    lblFrmObject = NewControl<QLabel>("lblFrmObject", grpObject);
    editFrmObject = NewControl<QLineEdit>("editFrmObject", grpObject);
    lblToObject = NewControl<QLabel>("lblToObject", grpObject);
    editToObject = NewControl<QLineEdit>("editToObject", grpObject);
    bitbtnOKInObject = NewControl<QPushButton>("bitbtnOKInObject", grpObject);
    lblCurCMDID = NewControl<QLabel>("lblCurCMDID", grpObject);
    lblCurCMDIDValue = NewControl<QLabel>("lblCurCMDIDValue", grpObject);
    lblCMDMode = NewControl<QLabel>("lblCMDMode", grpObject);
    lblCMDModeValue = NewControl<QLabel>("lblCMDModeValue", grpObject);
    strgrdObject = NewControl<TZanStringGrid>("strgrdObject", this);
    btnEditRemark = NewControl<QPushButton>("btnEditRemark", this);
    btnEditConfig = NewControl<QPushButton>("btnEditConfig", this);
    btnEditKeyFun = NewControl<QPushButton>("btnEditKeyFun", this);
    bitbtnClose = NewCloseButton(host.Window(), this, "bitbtnClose");
    pomnuitemModifyRemark = NewGridMenuItem("pomnuitemModifyRemark", strgrdCMD);
    pomnuitemModifyCMDConfig = NewGridMenuItem("pomnuitemModifyCMDConfig", strgrdCMD);
    pomnuitemRefresh = NewGridMenuItem("pomnuitemRefresh", strgrdCMD);
    pomnuitemModifyObject = NewGridMenuItem("pomnuitemModifyObject", strgrdObject);
    // One action serves both grids, so disabling it during a refresh disables it in both menus.
    strgrdObject->addAction(pomnuitemRefresh);
    pomnuitemRefresh->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    pomnuitemRefresh->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The shortcut works only while the focus is in a widget that owns the action or in a child of
    // one. Adding the action to the page makes Ctrl+R work from the edits and buttons too.
    addAction(pomnuitemRefresh);
    for (TZanStringGrid* grid : {strgrdCMD, strgrdObject}) {
        grid->setContextMenuPolicy(Qt::ActionsContextMenu);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        // A heading row and one blank row: the edit handlers test cell (1, 1) for emptiness to
        // learn whether anything has been read.
        grid->SetRowCount(2);
    }
    strgrdObject->SetColCount(ObjectGridColumns);
    editFrmCMD->setText(QStringLiteral("1"));
    editToCMD->setText(QStringLiteral("5"));
    editFrmObject->setText(QStringLiteral("1"));
    editToObject->setText(QStringLiteral("1"));
    // Three digits are enough for 255, the largest value of the quint8 that command and object
    // numbers are cast to for a request.
    for (QLineEdit* edit : {editFrmCMD, editToCMD, editFrmObject, editToObject})
        edit->setMaxLength(3);

    // QComboBox emits activated only for a choice by the user, so code that fills the list or sets
    // its entry starts no read. EnterPage therefore calls the handler itself.
    connect(cboDeviceInConfig, &QComboBox::activated, this, [this] { cboDeviceInConfigClick(); });
    // The limits are passed as functions because they depend on the converter type, which changes
    // after construction; a plain number would stay at that of the first type.
    WireRangeEdits(editFrmCMD, editToCMD, bitbtnOKInCMD,
                   [this] { return LastCommandOnPage(host_.Converter().DeviceType); });
    WireRangeEdits(editFrmObject, editToObject, bitbtnOKInObject,
                   [this] { return ConverterObjectsPerCommand(host_.Converter().DeviceType); });
    connect(bitbtnOKInCMD, &QPushButton::clicked, this, [this] { bitbtnOKInCMDClick(); });
    connect(bitbtnOKInObject, &QPushButton::clicked, this, [this] { bitbtnOKInObjectClick(); });
    // Moving sideways within a row keeps the same command, so its objects are not asked for again.
    connect(strgrdCMD, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow) {
        if (row != previousRow)
            strgrdCMDSelectCell();
    });
    connect(strgrdCMD, &QTableWidget::cellDoubleClicked, this, [this] { btnEditConfigClick(); });
    connect(strgrdObject, &QTableWidget::cellDoubleClicked, this, [this] { btnEditKeyFunClick(); });
    connect(btnEditRemark, &QPushButton::clicked, this, [this] { btnEditRemarkClick(); });
    connect(pomnuitemModifyRemark, &QAction::triggered, this, [this] { btnEditRemarkClick(); });
    connect(btnEditConfig, &QPushButton::clicked, this, [this] { btnEditConfigClick(); });
    connect(pomnuitemModifyCMDConfig, &QAction::triggered, this, [this] { btnEditConfigClick(); });
    connect(btnEditKeyFun, &QPushButton::clicked, this, [this] { btnEditKeyFunClick(); });
    connect(pomnuitemModifyObject, &QAction::triggered, this, [this] { btnEditKeyFunClick(); });
    connect(pomnuitemRefresh, &QAction::triggered, this, [this] { pomnuitemRefreshClick(); });
}

void TSumSungCommandPage::SetCaptions()
{
    pomnuitemRefresh->setText(GetLanguageText("public", "99830"));
    pomnuitemModifyRemark->setText(GetLanguageText("frmSumSungConvertToZanBus", "00065"));
    pomnuitemModifyCMDConfig->setText(GetLanguageText("frmSumSungConvertToZanBus", "00063"));
    pomnuitemModifyObject->setText(GetLanguageText("frmSumSungConvertToZanBus", "00064"));
    // The headings are language texts as well, so the grid is laid out again for the current type.
    SetGridLayout(host_.Converter().DeviceType);
}

// Chooses headings and width shares for one of three command layouts: Samsung, no display style,
// or display style. Each title needs a share at the same position in the list. The cells written
// by ShowCommandRow follow the same type, so this must run before rows of a new type are shown.
void TSumSungCommandPage::SetGridLayout(quint16 deviceType)
{
    QStringList titles;
    std::vector<double> parts;
    if (deviceType == SamsungConverterType) {
        titles = {GetLanguageText("frmSumSungConvertToZanBus", "00017"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00018"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00019"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00020"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00021")};
        parts = {0.12, 0.2, 0.12, 0.3, 0.2};
    } else if (!HasDisplayStyle(deviceType)) {
        // No display style: the command text is column 4.
        titles = {GetLanguageText("frmSumSungConvertToZanBus", "00017"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00018"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00022"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00023")};
        parts = {0.12, 0.2, 0.12, 0.5};
    } else {
        titles = {GetLanguageText("frmSumSungConvertToZanBus", "00017"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00018"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00022"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00066"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00023")};
        parts = {0.12, 0.2, 0.12, 0.2, 0.4};
    }
    // Column 0 carries no title, hence the extra one: five Samsung titles give six columns, with
    // the command number in column 1 and the mode in column 5.
    strgrdCMD->SetColCount(int(titles.size()) + 1);
    for (int col = 1; col <= titles.size(); ++col)
        strgrdCMD->SetCells(col, 0, titles[col - 1]);
    LayOutGridColumns(strgrdCMD, parts);
    LayOutObjectGrid(strgrdObject);
    // A caption wider than its part keeps its width: the grid scrolls sideways rather than cut it.
    WidenColumnsToCaptions(strgrdCMD);
}

void TSumSungCommandPage::ShowControlsOfType(quint16 deviceType)
{
    lblCMDFrm->setText(CommandRangeHint(deviceType));
    lblCMDModeValue->setVisible(ConverterTypeControls(deviceType).ModeLabel);
}

void TSumSungCommandPage::EnterPage(const QString& deviceText)
{
    // The commands are read only when ChoosePageConverter returns true; otherwise the page stays
    // as it was left.
    if (ChoosePageConverter(cboDeviceInConfig, deviceText))
        cboDeviceInConfigClick();
}

std::optional<QString> TSumSungCommandPage::LeftDeviceText() const
{
    // The result always holds a value: with nothing chosen it is an empty string, not an empty
    // optional.
    return cboDeviceInConfig->currentText().trimmed();
}

bool TSumSungCommandPage::HasConverter(bool show)
{
    // A device type of 0 counts as no converter, even when the list shows an entry.
    return IsComboChosen(cboDeviceInConfig, show) && host_.Converter().DeviceType != 0;
}

bool TSumSungCommandPage::CheckCommandRange(bool show)
{
    return CheckConverterCommandRange(editFrmCMD, editToCMD, LastCommandOnPage(host_.Converter().DeviceType), show,
                                      host_.Caption());
}

bool TSumSungCommandPage::CheckObjectRange(bool show)
{
    return CheckConverterObjectRange(editFrmObject, editToObject,
                                     ConverterObjectsPerCommand(host_.Converter().DeviceType), show, host_.Caption());
}

void TSumSungCommandPage::cboDeviceInConfigClick()
{
    try {
        // The tables are indexed by command number alone, not by converter, and ReadCommand skips
        // whatever is flagged as read. The reset must come before any read, or commands of the
        // previous converter could appear under the new one.
        ResetCommandTables();
        if (!TakeConverterOfEntry(host_, this, cboDeviceInConfig))
            return;
        const TConverterChoice& converter = host_.Converter();
        // Labels and columns are fitted to the type first, because the read below fills rows as
        // the answers come in.
        ShowControlsOfType(converter.DeviceType);
        SetGridLayout(converter.DeviceType);
        // The check is silent here: a range that does not suit the new type leaves the commands
        // unread, without a message for merely choosing a converter.
        if (CheckCommandRange(false)) {
            bitbtnOKInCMD->setFocus();
            bitbtnOKInCMDClick();
        }
    } catch (const std::exception&) {
        // A failed read has said why; choosing a converter never stops the page.
    }
}

// Makes sure that command n and its remark are in the table, asking the converter only for what is
// not flagged as read. The two flags are tested apart: with the command held and the remark
// missing, only the remark is requested. A failed command read returns false before the remark is
// tried. n is used directly as the table index, so callers must keep it within the type's range.
bool TSumSungCommandPage::ReadCommand(int n)
{
    const TConverterChoice& c = host_.Converter();
    const quint8 commandNo = quint8(n);
    if (c.DeviceType == SamsungConverterType) {
        const TSumSungCommand& command = SumSungCommands[std::size_t(n)];
        if (!command.IsHadUpdated
            && !ReadSumSungCommand(c.SubNetID, c.DeviceID, commandNo, ConverterCommandContext, c.DeviceType))
            return false;
        return command.IsHadUpdatedRemark
               || ReadSumSungCommandRemark(c.SubNetID, c.DeviceID, commandNo, ConverterRemarkContext, c.DeviceType);
    }
    TCBUS& command = CBUSTable[std::size_t(n)];
    if (!command.IsHadUpdated) {
        // The string is sized before the request goes out, and only for a command about to be
        // read; one already held keeps its string as it is.
        SizeConverterString(command.Command, c.DeviceType, TConverterTable::Rs232ToBus);
        if (!ReadSumSungCommand(c.SubNetID, c.DeviceID, commandNo, ConverterCommandContext, c.DeviceType))
            return false;
    }
    return command.IsHadUpdatedRemark
           || ReadSumSungCommandRemark(c.SubNetID, c.DeviceID, commandNo, ConverterRemarkContext, c.DeviceType);
}

void TSumSungCommandPage::bitbtnOKInCMDClick()
{
    if (!HasConverter(true) || !CheckCommandRange(true))
        return;
    const int from = editFrmCMD->text().trimmed().toInt();
    const int to = editToCMD->text().trimmed().toInt();
    // Both are scope objects that last until the method returns, so the object read started at the
    // end runs under them too.
    const TConverterBusy busy(host_);
    const TWaitCursor hourglass;
    bitbtnOKInCMD->setEnabled(false);
    // One row more than there are commands, for the headings. Commands 1 to 5 give 6 rows and a
    // gauge step of 100 / 6 = 16, so five steps come to 80. The range check keeps rows at 2 or
    // more, so the division is never by zero.
    const int rows = to - from + 2;
    bool complete = true;
    {
        // Filling the rows is no choice of a command.
        const QSignalBlocker quiet(strgrdCMD);
        ClearGridCells(strgrdCMD);
        // The objects shown belong to the command selected before, so they go together with the
        // old rows.
        ClearGridCells(strgrdObject);
        strgrdCMD->SetRowCount(rows);
        // An empty command number matters if the read fails: bitbtnOKInObjectClick then takes the
        // number from the grid's selected row instead of one from the old list.
        lblCurCMDIDValue->clear();
        lblCMDModeValue->clear();
        ShowConverterProgress(host_, true);
        for (int n = from; n <= to; ++n) {
            StepGauge(host_.Gauge(), quint8(100 / rows));
            if (!ReadCommand(n)) {
                complete = false;   // the rows shown so far stay
                break;
            }
            // The row counts from the start of the range: with commands 3 to 8, command 5 goes to
            // row 3.
            ShowCommandRow(n - from + 1, n);
        }
        // The blocker is still in force, so this selection emits no signal; the call after the
        // loop then reads the objects once, for the first command.
        strgrdCMD->SetRow(1);
        strgrdCMD->SetCol(1);
    }
    ShowConverterProgress(host_, false);
    // After a failed read no objects are requested, so the user does not face a second round of
    // failures from the same converter.
    if (complete) {
        strgrdCMDSelectCell();
        SelectAllOf(editFrmObject);
    }
    bitbtnOKInCMD->setEnabled(true);
}

void TSumSungCommandPage::strgrdCMDSelectCell()
{
    // With no current cell the row is below 1, and row 0 is the heading; both fall back to the
    // first command.
    const int row = std::max(1, strgrdCMD->Row());
    lblCurCMDIDValue->setText(strgrdCMD->Cells(1, row));
    lblCMDModeValue->setText(strgrdCMD->Cells(5, row));
    // A blank row has no command number, so there is nothing to read and the range fields stay as
    // they are.
    if (lblCurCMDIDValue->text().isEmpty())
        return;
    // While disabled, the grid accepts no click or key, so the user cannot pick another command
    // during the read.
    strgrdCMD->setEnabled(false);
    if (host_.Converter().DeviceType == SamsungConverterType) {
        // The mode is worked out from the text in column 5 and kept in the host's converter
        // choice, where ShowObjectsInGrid and the target editor entry pick it up. The text in that
        // column must therefore be one GetSumSungModeID knows.
        host_.Converter().KeyModeID = GetSumSungModeID(lblCMDModeValue->text());
        const bool combination = IsCombinationKeyMode(host_.Converter().KeyModeID);
        editFrmObject->setEnabled(combination);
        editToObject->setEnabled(combination);
        if (!combination) {
            // A key of one function has one object.
            editFrmObject->setText(QStringLiteral("1"));
            editToObject->setText(QStringLiteral("1"));
        }
        // Without a combination mode the range has just been set to 1 to 1 and needs no check. For
        // a combination a bad range is passed over silently, since selecting a row is not a
        // request to read.
        if (!combination || CheckObjectRange(false))
            bitbtnOKInObjectClick();
    } else {
        // A C-BUS command takes any range of its objects, whatever a Samsung command chose before.
        editFrmObject->setEnabled(true);
        editToObject->setEnabled(true);
        // With both fields empty nothing is read and no message comes. With either one filled,
        // bitbtnOKInObjectClick checks the range and reports what is wrong.
        if (!editFrmObject->text().isEmpty() || !editToObject->text().isEmpty())
            bitbtnOKInObjectClick();
    }
    strgrdCMD->setEnabled(true);
}

// Reads the objects in the chosen range for the command named in the label, then shows them
// together. Selecting a row and the button both lead here, so the command and the range are
// checked again before either is used as a table index.
void TSumSungCommandPage::bitbtnOKInObjectClick()
{
    if (!HasConverter(true))
        return;
    if (lblCurCMDIDValue->text().isEmpty()) {
        lblCurCMDIDValue->setText(strgrdCMD->Cells(1, std::max(1, strgrdCMD->Row())));
        lblCMDModeValue->setText(strgrdCMD->Cells(5, std::max(1, strgrdCMD->Row())));
    }
    // toInt gives 0 for text that is no number, so such text fails the lower bound just as a real
    // 0 does.
    const int commandNo = lblCurCMDIDValue->text().trimmed().toInt();
    if (lblCurCMDIDValue->text().isEmpty() || commandNo < 1 || commandNo > LastCommandOnPage(host_.Converter().DeviceType)) {
        ShowMessageBox(GetLanguageText("frmSumSungConvertToZanBus", "00052"), host_.Caption());
        return;
    }
    if (!CheckObjectRange(true))
        return;
    const int from = editFrmObject->text().trimmed().toInt();
    const int to = editToObject->text().trimmed().toInt();
    const TConverterBusy busy(host_);
    const TWaitCursor hourglass;
    bitbtnOKInObject->setEnabled(false);
    const int rows = to - from + 2;
    // The old objects go before the first request, so a failed read leaves blank rows and not the
    // objects of another command.
    ClearGridCells(strgrdObject);
    strgrdObject->SetRowCount(rows);
    ShowConverterProgress(host_, true);
    const TConverterChoice& c = host_.Converter();
    const bool samsung = c.DeviceType == SamsungConverterType;
    bool complete = true;
    for (int m = from; m <= to && complete; ++m) {
        StepGauge(host_.Gauge(), quint8(100 / rows));
        // Objects are flagged one by one, so widening a range from 1-4 to 1-6 asks only for 5 and
        // 6 if the first four are still held.
        const quint8 read = samsung ? SumSungCommands[std::size_t(commandNo)].Objects[std::size_t(m)].IsHadUpdated
                                    : CBUSTable[std::size_t(commandNo)].Objects[std::size_t(m)].IsHadUpdated;
        complete = read
                   || ReadSumSungObject(c.SubNetID, c.DeviceID, quint8(commandNo), quint8(m), ConverterObjectContext,
                                        c.DeviceType);
    }
    // Unlike the command rows, which appear one at a time, the objects are shown only when the
    // whole range has been read.
    if (complete)
        ShowObjectsInGrid(commandNo, from, rows);
    ShowConverterProgress(host_, false);
    bitbtnOKInObject->setEnabled(true);
}

// Fills the grid from the tables and sends nothing, so the objects must have been read before.
// rowCount includes the heading: from 3 with rowCount 4 shows objects 3, 4 and 5 in rows 1 to 3.
void TSumSungCommandPage::ShowObjectsInGrid(int commandNo, int from, int rowCount)
{
    const TConverterChoice& c = host_.Converter();
    const bool samsung = c.DeviceType == SamsungConverterType;
    // The key mode is a Samsung command's; the C-BUS commands have none.
    const quint8 keyMode = samsung ? c.KeyModeID : 0;
    strgrdObject->SetRowCount(rowCount);
    for (int row = 1; row < rowCount; ++row) {
        const std::size_t m = std::size_t(from + row - 1);
        const TSumSungObject& object = samsung ? SumSungCommands[std::size_t(commandNo)].Objects[m]
                                               : CBUSTable[std::size_t(commandNo)].Objects[m];
        PutCells(strgrdObject, row, ConverterObjectCells(int(m), object, keyMode));
    }
}

// Tests the flags without sending a request. A command counts as read only together with its
// remark, the same state that ReadCommand returns true for.
bool TSumSungCommandPage::IsCommandRead(int commandNo) const
{
    const std::size_t n = std::size_t(commandNo);
    if (host_.Converter().DeviceType == SamsungConverterType)
        return SumSungCommands[n].IsHadUpdated && SumSungCommands[n].IsHadUpdatedRemark;
    return CBUSTable[n].IsHadUpdated && CBUSTable[n].IsHadUpdatedRemark;
}

// Opens the remark or the configuration dialog, which differ here only in the form name. If a
// forgotten command cannot be read again, the dialog does not open, as its list would lack a
// command the grid shows.
void TSumSungCommandPage::RunCommandDialog(const char* formName)
{
    const TConverterChoice& c = host_.Converter();
    // The dialogs list the commands the tables hold as read: those the grid shows are read again where they were
    // forgotten since.
    if (!ReadForgottenCommands(host_, {.Grid = strgrdCMD,
                                       .LastCommand = LastCommandOnPage(c.DeviceType),
                                       .IsRead = [this](int n) { return IsCommandRead(n); },
                                       .Read = [this](int n) { return ReadCommand(n); },
                                       .Show = [this](int row, int n) { ShowCommandRow(row, n); }}))
        return;
    // The dialog writes what the converter took into the command tables: the rows show them again.
    if (RunFamilyDialog<IConverterCommandDialogEntry>(formName, host_.Window(), [&](IConverterCommandDialogEntry& entry) {
            return entry.ReceiveValueFrmSrcForm(c.SubNetID, c.DeviceID, c.Model, c.DeviceType, RS232ToBusTableKind);
        }))
        ShowCommandRowsAgain();
}

void TSumSungCommandPage::ShowCommandRowsAgain()
{
    const int last = LastCommandOnPage(host_.Converter().DeviceType);
    for (int row = 1; row < strgrdCMD->RowCount(); ++row) {
        // The number comes from the row itself, not from the range fields, which may have been
        // edited since the read. A blank cell gives 0 and is skipped, and the upper limit keeps
        // the table index in range.
        const int n = strgrdCMD->Cells(1, row).trimmed().toInt();
        if (n >= 1 && n <= last)
            ShowCommandRow(row, n);
    }
}

void TSumSungCommandPage::ShowCommandRow(int row, int commandNo)
{
    const TConverterChoice& c = host_.Converter();
    // The blocker may be nested inside the one in bitbtnOKInCMDClick. It restores the state it
    // found, so signals stay blocked there until the outer one ends.
    const QSignalBlocker quiet(strgrdCMD);
    PutCells(strgrdCMD, row,
             c.DeviceType == SamsungConverterType
                 ? SamsungCommandCells(commandNo, SumSungCommands[std::size_t(commandNo)])
                 : CBusCommandCells(commandNo, CBUSTable[std::size_t(commandNo)], c.DeviceType, c.MaxValue));
}

void TSumSungCommandPage::btnEditRemarkClick()
{
    if (!HasConverter(true))
        return;
    // Rows are filled from the top, so an empty first number means that no command is shown and
    // the dialog would have nothing to edit.
    if (strgrdCMD->Cells(1, 1).trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00624"));
        return;
    }
    RunCommandDialog(EditCommandRemarkFormName);
}

void TSumSungCommandPage::btnEditConfigClick()
{
    if (!HasConverter(true))
        return;
    if (strgrdCMD->Cells(1, 1).trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00624"));
        return;
    }
    RunCommandDialog(EditCommandConfigFormName);
    // The dialog may have changed the mode of the selected command, and rows are rewritten with
    // signals blocked. This call brings the labels, the object range and the objects into line
    // with the row; after a remark edit none of them change.
    strgrdCMDSelectCell();
}

void TSumSungCommandPage::btnEditKeyFunClick()
{
    if (!HasConverter(true))
        return;
    // The editor works on objects already read, so both grids must have a first row.
    if (strgrdCMD->Cells(1, 1).trimmed().isEmpty() || strgrdObject->Cells(1, 1).trimmed().isEmpty()) {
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
    // The key number is the command number from the label, not the grid row: with a range starting
    // at 10, the first row stands for key 10.
    entry.KeyNo = quint8(lblCurCMDIDValue->text().trimmed().toInt());
    entry.KeyMode = c.KeyModeID;
    entry.KeyModeText = lblCMDModeValue->text();
    entry.Page = 0;   // the object grid
    entry.RowToSelect = 1;
    entry.GroupNo = 1;
    OpenTargetEditor(host_.Window(), entry);
}

void TSumSungCommandPage::pomnuitemRefreshClick()
{
    // Disabling the shared action stops both menus and Ctrl+R from starting a second refresh
    // during the first.
    pomnuitemRefresh->setEnabled(false);
    ResetReadFlags(host_.Converter().DeviceType);
    // From here a refresh follows the same path as choosing the converter in the list, with tables
    // reset, converter taken again and commands read.
    cboDeviceInConfigClick();
    // cboDeviceInConfigClick catches standard exceptions itself, so a read that throws one still
    // gets here and the action is enabled again.
    pomnuitemRefresh->setEnabled(true);
}
