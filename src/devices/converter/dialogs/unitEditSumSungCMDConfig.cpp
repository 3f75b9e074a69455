/*
 * Fills a grid from the converter's in-memory command tables, lays editors over the chosen row and
 * sends the marked rows back one at a time. ReceiveValueFrmSrcForm has to run first: it sets the
 * device type, table kind and string length, from which the column layout, the editors shown and
 * the way of saving all follow. An edit travels from its editor into the grid cell, which marks
 * the row, and the save reads the cells, not the editors. The new values enter the command tables
 * only after the converter's modify call for that row has succeeded.
 */
#include "devices/converter/dialogs/unitEditSumSungCMDConfig.h"

#include "devices/converter/cbus/zanConverterCommandEntries.h"
#include "devices/converter/cbus/zanConverterCommandRows.h"
#include "devices/converter/cbus/zanConverterLists.h"
#include "devices/converter/cbus/zanConverterStringRows.h"
#include "devices/converter/cbus/zanConverterStrings.h"
#include "devices/converter/cbus/zanConverterTableRequests.h"
#include "devices/converter/cbus/zanConverterTypes.h"
#include "devices/converter/dialogs/zanCommandDialogRules.h"
#include "devices/converter/pages/unitSumSungConvertHost.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanCellCombo.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboFill.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

// The dialog's columns: the 1005's, and the C-BUS types' (their string is in column 3 on the 1006).
namespace CfgCol {
constexpr int Number = 1;
constexpr int Attribute = 3;
constexpr int FirstByte = 4;
constexpr int Mode = 7;
// Valid, Kind and End belong to the C-BUS layouts and share numbers with the 1005's columns: 3 is
// Attribute there and Kind here, 5 is the second command byte (FirstByte + 1) there and End here.
// A column constant therefore means something only together with the device type.
constexpr int Valid = 2;
constexpr int Kind = 3;
constexpr int End = 5;
} // namespace CfgCol

constexpr quint16 Type1006 = 1006;
constexpr int Type1006FillerIndex = 24;
constexpr quint8 Type1006Filler = 0x20;
constexpr int SamsungCommandBytes = 3;
constexpr int TypedCommandByteLength = 4;   // "0x" and two digits
// These limits apply to command byte 1 as it is typed, so 0xC1 to 0xC6 are accepted.
// SaveSamsungRow checks the cell against 0x00 to 0xFF instead, so a row that was read with another
// first byte can still be saved when its mode changes.
constexpr quint8 FirstCommandByteLow = 0xC1;
constexpr quint8 FirstCommandByteHigh = 0xC6;

// The editors are one pixel wider than the column they cover.
constexpr int CfgEditorWider = -1;

// SetUpGrid and ShowRowsOfTable ask this only after HasKind has said yes, because the End column
// at 5 presupposes the kind column at 3 and the string at 4.
bool HasEndCharactersColumn(quint16 deviceType)
{
    return deviceType == 1009 || deviceType == 1013 || deviceType == 1016;
}

} // namespace

// The frame starts with the seven column widths of the 1005; SetUpGrid replaces them once the
// device type is known.
TfrmEditSumSungCMDConfig::TfrmEditSumSungCMDConfig(QWidget* owner)
    : TZanDialogFrame(owner, QLatin1String(EditCommandConfigFormName),
                      {.GridName = "strgrdCMD",
                       .EditorName = nullptr,
                       .ColumnParts = {0.10, 0.15, 0.15, 0.12, 0.12, 0.12, 0.20}})
{
    strgrdCMD = ValueGrid;
    // The editors are children of the viewport, not of the dialog, so they share the cells'
    // coordinates and are clipped at the edge of the cell area.
    QWidget* cells = strgrdCMD->viewport();
    cboAttribute = NewControl<QComboBox>("cboAttribute", cells);
    editCMD1 = NewControl<QLineEdit>("editCMD1", cells);
    editCMD2 = NewControl<QLineEdit>("editCMD2", cells);
    editCMD3 = NewControl<QLineEdit>("editCMD3", cells);
    cboMode = NewControl<QComboBox>("cboMode", cells);
    cboHead = NewControl<QComboBox>("cboHead", cells);
    CboKind = NewControl<QComboBox>("CboKind", cells);
    editStr = NewControl<QLineEdit>("editStr", cells);
    cboEndStr = NewControl<QComboBox>("cboEndStr", cells);
    for (QLineEdit* edit : {editCMD1, editCMD2, editCMD3})
        edit->setMaxLength(TypedCommandByteLength);
    pomnuitem = new QAction(editStr);
    pomnuitem->setObjectName(QStringLiteral("pomnuitem"));
    pomnuitem->setShortcut(QKeySequence(Qt::Key_F1));
    // With this context F1 acts only while editStr itself has the focus.
    pomnuitem->setShortcutContext(Qt::WidgetShortcut);
    editStr->addAction(pomnuitem);
    // The context menu then lists the widget's own actions, here pomnuitem, in place of the line
    // edit's standard editing menu.
    editStr->setContextMenuPolicy(Qt::ActionsContextMenu);
    chkSynModifyAttibute = NewControl<QCheckBox>("chkSynModifyAttibute", this);
    chkSynModifyCMD1 = NewControl<QCheckBox>("chkSynModifyCMD1", this);
    chkSynModifyMode = NewControl<QCheckBox>("chkSynModifyMode", this);
    CreateFrame();
    // The dialog writes the converter alone: there is no way of data to show.
    lblWayOfGetData->hide();
    lblWayOfGetDataValue->hide();

    attribute_ = new TCellCombo(cboAttribute, strgrdCMD, CfgCol::Attribute,
                                [this] { ListChanged(cboAttribute, CfgCol::Attribute, chkSynModifyAttibute); });
    mode_ = new TCellCombo(cboMode, strgrdCMD, CfgCol::Mode,
                           [this] { ListChanged(cboMode, CfgCol::Mode, chkSynModifyMode); });
    valid_ = new TCellCombo(cboHead, strgrdCMD, CfgCol::Valid,
                            [this] { ListChanged(cboHead, CfgCol::Valid, chkSynModifyAttibute); });
    // The kind's apply-to-all runs in CboKindChange, with the strings it empties.
    kind_ = new TCellCombo(CboKind, strgrdCMD, CfgCol::Kind, [this] { ListChanged(CboKind, CfgCol::Kind, nullptr); });
    end_ = new TCellCombo(cboEndStr, strgrdCMD, CfgCol::End, [this] { ListChanged(cboEndStr, CfgCol::End, nullptr); });
    // These two lists need a handler besides ListChanged, because their choice decides which of
    // the other editors the row shows.
    connect(cboHead, &QComboBox::currentIndexChanged, this, [this] { cboHeadChange(); });
    connect(CboKind, &QComboBox::currentIndexChanged, this, [this] { CboKindChange(); });
    // textEdited is emitted for typing but not for setText, so filling the editors when a row is
    // chosen runs neither handler and does not enable the save.
    connect(editCMD1, &QLineEdit::textEdited, this, [this] { editCMD1Change(); });
    connect(editStr, &QLineEdit::textEdited, this, [this] { editStrChange(); });
    connect(pomnuitem, &QAction::triggered, this, [this] { pomnuitemClick(); });
    const QLineEdit* byteEdits[] = {editCMD1, editCMD2, editCMD3};
    for (int byte = 0; byte < SamsungCommandBytes; ++byte) {
        QLineEdit* edit = const_cast<QLineEdit*>(byteEdits[byte]);
        // The index is captured by value, so each editor keeps its own: leaving editCMD2 runs
        // editCommandByteExit(1), which writes column 4 + 1 = 5.
        new TEditorExitFilter(edit, [this, byte] { editCommandByteExit(byte); });
        connect(edit, &QLineEdit::returnPressed, this, [this, edit] { EnterPressed(edit); });
        connect(edit, &QLineEdit::textEdited, this, [this] { EnableSave(); });
    }
    new TEditorExitFilter(editStr, [this] { editStrExit(); });
    connect(editStr, &QLineEdit::returnPressed, this, [this] { EnterPressed(editStr); });
    // The editors stay over their row while the grid scrolls.
    for (QScrollBar* bar : {strgrdCMD->verticalScrollBar(), strgrdCMD->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { OwnEditorChosen(EditorRow()); });
    HideOwnEditors();
}

void TfrmEditSumSungCMDConfig::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSumSungConvertToZanBus", "00031"));
    pomnuitem->setText(GetLanguageText("frmSumSungConvertToZanBus", "00036"));
    // Until ReceiveValueFrmSrcForm has set a device type this is 0 and no layout can be picked, so
    // the titles wait for its own call of SetUpGrid.
    if (CurDeviceType)
        SetUpGrid();
}

bool TfrmEditSumSungCMDConfig::IsSamsung() const
{
    return CurDeviceType == SamsungConverterType;
}

bool TfrmEditSumSungCMDConfig::HasKind() const
{
    return !IsSamsung() && HasDisplayStyle(CurDeviceType);
}

bool TfrmEditSumSungCMDConfig::HasEndCharacters() const
{
    return HasEndCharactersColumn(CurDeviceType);
}

// The kind column pushes the string from column 3 to 4. For the 1005 the result is 3, which is its
// Attribute column, so code that writes a string must rule that type out first, as editStrExit
// does.
int TfrmEditSumSungCMDConfig::StringCol() const
{
    return HasKind() ? 4 : 3;
}

// ---- Entry ----------------------------------------------------------------------------------------------------

bool TfrmEditSumSungCMDConfig::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model,
                                                      quint16 deviceType, quint8 tableKind)
{
    const bool samsung = deviceType == SamsungConverterType;
    const auto table = TConverterTable(tableKind);
    const bool commandTable = table == TConverterTable::Rs232ToBus || table == TConverterTable::Rs485ToBus;
    // The 1005 is accepted for the Rs232ToBus table alone. Any other type needs one of the two
    // to-bus tables, and HasConverterTable must confirm that the type has it.
    if (samsung ? table != TConverterTable::Rs232ToBus : !commandTable || !HasConverterTable(deviceType, table))
        return false;
    CurDeviceType = deviceType;
    CurTable = tableKind;
    // The 1005 has no string, so its length stays 0; for the other types a length below 1 leaves
    // nothing to edit and refuses the entry.
    MaxValue = samsung ? 0 : ConverterStringBytes(deviceType, table);
    if (!samsung && MaxValue < 1)
        return false;
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    FillDeviceHeader(DeviceWay, ConverterArea, model, subNetID, deviceID);
    // The order matters: the rows need the columns in place, and ShowRowsOfTable takes the style
    // names from the items of CboKind, which FillLists has to load first.
    SetUpGrid();
    FillLists();
    ShowRowsOfTable();
    // Nothing read, nothing to edit: the dialog is not shown.
    if (strgrdCMD->Cells(CfgCol::Number, 1).trimmed().isEmpty())
        return false;
    FinishEntry();
    HideOwnEditors();
    // Nothing has been edited yet; EnableSave turns the button on with the first accepted change.
    bitbtnModifyDevice->setEnabled(false);
    return true;
}

// The titles of each layout must stay in step with CfgCol, StringCol and the cell lists built in
// ShowRowsOfTable. A column added in one place and not in the others shifts every value after it.
void TfrmEditSumSungCMDConfig::SetUpGrid()
{
    QStringList titles;
    std::vector<double> parts;
    if (IsSamsung()) {
        titles = {GetLanguageText("frmSumSungConvertToZanBus", "00017"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00018"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00019"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00025"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00026"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00035"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00021")};
        parts = {0.10, 0.15, 0.15, 0.12, 0.12, 0.12, 0.20};
    } else if (!HasKind()) {
        titles = {GetLanguageText("frmSumSungConvertToZanBus", "00017"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00022"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00023")};
        parts = {0.12, 0.20, 0.60};
    } else if (!HasEndCharacters()) {
        titles = {GetLanguageText("frmSumSungConvertToZanBus", "00017"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00022"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00066"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00023")};
        parts = {0.12, 0.20, 0.20, 0.48};
    } else {
        titles = {GetLanguageText("frmSumSungConvertToZanBus", "00017"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00022"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00066"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00023"),
                  GetLanguageText("frmSumSungConvertToZanBus", "00067")};
        parts = {0.10, 0.15, 0.12, 0.49, 0.14};
    }
    // Column 0 gets no title, so three titles make four columns and titles[0] lands in column 1,
    // which is CfgCol::Number.
    strgrdCMD->SetColCount(int(titles.size()) + 1);
    for (int col = 1; col <= titles.size(); ++col)
        strgrdCMD->SetCells(col, 0, titles[col - 1]);
    LayOutGridColumns(strgrdCMD, parts);
}

void TfrmEditSumSungCMDConfig::FillLists()
{
    cboAttribute->clear();
    // The item texts come from the same functions SaveSamsungRow uses to check a cell, so a chosen
    // text can be turned back into its ID. The modes below work the same way.
    for (const TSumSungAttribute& attribute : SumSungAttributes)
        cboAttribute->addItem(GetSumSungAttributeText(attribute.ID));
    cboMode->clear();
    for (const TSumSungMode& mode : SumSungModes)
        cboMode->addItem(GetSumSungModeText(mode.ID));
    TCachedQuery query;
    cboHead->clear();
    // The order by ID carries meaning: ShowStringEditors goes by position, taking index 0 as a
    // command whose string is not edited and any higher index as a valid one.
    cboAddItemOnQuery(query, cboHead,
                      QStringLiteral("select %1 as Remark from defValid order by ID").arg(LanguageNoteColumn()),
                      QStringLiteral("Remark"), QString(), QString(), false);
    CboKind->clear();
    // Positions count here too, because the chosen index is compared with AsciiStyleIndex and
    // HexStyleIndex; the rows in ID order have to match those constants.
    cboAddItemOnQuery(query, CboKind,
                      QStringLiteral("select %1 as Remark from def485To232ShowStyle order by ID").arg(LanguageNoteColumn()),
                      QStringLiteral("Remark"), QString(), QString(), false);
    cboEndStr->clear();
    cboEndStr->addItems(EndCharacterChoices());
    cboEndStr->setCurrentIndex(0);
}

// Only commands that have been read become rows, so a row number is not a command number: with
// commands 2 and 5 read, row 1 shows command 2 and row 2 shows command 5. The save and
// StoredCommand therefore go by the text in the Number column.
void TfrmEditSumSungCMDConfig::ShowRowsOfTable()
{
    QList<QStringList> rows;
    if (IsSamsung()) {
        for (int n = 1; n <= int(ConverterShortTable); ++n) {
            const TSumSungCommand& command = SumSungCommands[std::size_t(n)];
            if (!command.IsHadUpdated)
                continue;
            const QStringList cells = SamsungCommandCells(n, command);
            // The three command bytes arrive as one comma-separated text and are spread over
            // columns 4 to 6. value() yields an empty string for a missing part, where an index
            // would run past the end.
            const QStringList bytes = cells[3].split(QLatin1Char(','));
            rows << QStringList{cells[0], cells[1], cells[2], bytes.value(0), bytes.value(1), bytes.value(2), cells[4]};
        }
    } else {
        const int last = LastConverterCommand(CurDeviceType, TConverterTable(CurTable));
        for (int n = 1; n <= last; ++n) {
            TCBUS* command = ToBusCommandEntry(CurTable, n);
            if (!command || !command->IsHadUpdated)
                continue;
            const QStringList cells = CBusCommandCells(n, *command, CurDeviceType, MaxValue);
            const TConverterString& bytes = command->Command;
            const bool hex = StoredStyleIndex(bytes) == HexStyleIndex;
            // A hexadecimal string shows as the list it is sent as, with its style, whatever the window shows.
            const QString style = CboKind->itemText(hex ? HexStyleIndex : AsciiStyleIndex);
            // A type without a kind column shows the text from CBusCommandCells whatever the
            // stored style, which fits the save, where such a type is written with
            // AsciiStyleIndex.
            const QString string = hex && HasKind() ? StoredHexText(bytes, MaxValue) : cells.last();
            if (!HasKind())
                rows << QStringList{cells[0], cells[2], string};
            else if (!HasEndCharacters())
                rows << QStringList{cells[0], cells[2], style, string};
            else
                rows << QStringList{cells[0], cells[2], style, string, StoredEndCharacters(bytes, MaxValue)};
        }
    }
    ShowRows(rows);
}

// ---- The editors over the chosen row --------------------------------------------------------------------------

void TfrmEditSumSungCMDConfig::HideOwnEditors()
{
    // Hiding the line edits also stops them from writing: editStrExit and editCommandByteExit
    // return at once for an editor that is not visible in the grid.
    for (TCellCombo* list : {attribute_, mode_, valid_, kind_, end_})
        list->Hide();
    for (QLineEdit* edit : {editCMD1, editCMD2, editCMD3, editStr})
        edit->hide();
}

bool TfrmEditSumSungCMDConfig::PlacesEditorOn(int row) const
{
    // Row 0 holds the titles, and a row without a number stands for no command, so neither takes
    // an editor.
    return row >= 1 && row <= LastDataRow() && !strgrdCMD->Cells(CfgCol::Number, row).trimmed().isEmpty();
}

void TfrmEditSumSungCMDConfig::OwnEditorChosen(int row)
{
    // The editors go up only on the row the frame treats as the one being edited. Scrolling with
    // no row chosen passes an EditorRow() below 1 and ends here with everything hidden.
    if (EditorRow() < 1 || EditorRow() != row) {
        HideOwnEditors();
        return;
    }
    if (IsSamsung()) {
        // A command without an attribute offers nothing to edit.
        if (strgrdCMD->Cells(CfgCol::Attribute, row).trimmed().isEmpty()) {
            HideOwnEditors();
            return;
        }
        attribute_->PlaceOver(row);
        mode_->PlaceOver(row);
        QLineEdit* const bytes[] = {editCMD1, editCMD2, editCMD3};
        for (int byte = 0; byte < SamsungCommandBytes; ++byte) {
            // Bytes 0, 1 and 2 go over columns 4, 5 and 6, and each editor takes its text from the
            // cell beneath it.
            PlaceOverCell(bytes[byte], strgrdCMD, CfgCol::FirstByte + byte, row, 0, CfgEditorWider);
            bytes[byte]->setText(strgrdCMD->Cells(CfgCol::FirstByte + byte, row).trimmed());
            bytes[byte]->show();
        }
        if (!IsLoading)
            editCMD1->setFocus();
        return;
    }
    // The valid flag's list goes first, since ShowStringEditors reads the index of cboHead to
    // decide what else to place.
    valid_->PlaceOver(row);
    ShowStringEditors(row);
    if (!IsLoading)
        cboHead->setFocus();
}

// The valid flag governs the other editors: at index 0 or with no choice the kind, string and end
// editors are all hidden. On a type with all five columns, a valid command in hexadecimal style
// gets the kind and string editors, and one in ASCII style gets the end characters as well.
void TfrmEditSumSungCMDConfig::ShowStringEditors(int row)
{
    const bool valid = cboHead->currentIndex() > 0;
    if (HasKind() && valid)
        kind_->PlaceOver(row);
    else
        kind_->Hide();
    if (valid) {
        PlaceOverCell(editStr, strgrdCMD, StringCol(), row, 0, CfgEditorWider);
        editStr->setText(strgrdCMD->Cells(StringCol(), row).trimmed());
        editStr->show();
    } else {
        editStr->hide();
    }
    // This test reads CboKind, so it must come after kind_ has been placed over the row.
    if (HasEndCharacters() && valid && CboKind->currentIndex() == AsciiStyleIndex)
        end_->PlaceOver(row);
    else
        end_->Hide();
}

// Nothing here asks for the device type, because the exit handlers sort it out themselves: the
// byte editors are skipped while hidden, and editStrExit returns for the 1005.
void TfrmEditSumSungCMDConfig::CommitCellEdits()
{
    for (TCellCombo* list : {attribute_, mode_, valid_, kind_, end_})
        list->Commit();
    for (int byte = 0; byte < SamsungCommandBytes; ++byte)
        editCommandByteExit(byte);
    editStrExit();
}

void TfrmEditSumSungCMDConfig::EnterPressed(QLineEdit* edit)
{
    const int row = EditorRow();
    if (row < 1)
        return;
    // Enter works down the grid. The edits are committed before SetRow, because moving to the next
    // row lays the editors over other cells and refills them. On the last row the focus goes to
    // the save button if there is something to save; otherwise the text is selected for retyping.
    if (row < LastDataRow()) {
        CommitCellEdits();
        strgrdCMD->SetRow(row + 1);
    } else if (bitbtnModifyDevice->isEnabled()) {
        bitbtnModifyDevice->setFocus();
    } else {
        edit->selectAll();
    }
}

TCBUS* TfrmEditSumSungCMDConfig::StoredCommand(int row) const
{
    return IsSamsung() ? nullptr
                       : ToBusCommandEntry(CurTable, strgrdCMD->Cells(CfgCol::Number, row).trimmed().toInt());
}

void TfrmEditSumSungCMDConfig::SetAllRows(int col, const QString& text)
{
    // SetRowCell marks only the rows whose cell changes, so a row that already holds the text is
    // not sent to the converter for it.
    for (int row = 1; row <= LastDataRow(); ++row)
        SetRowCell(col, row, text);
}

void TfrmEditSumSungCMDConfig::EnableSave()
{
    bitbtnModifyDevice->setEnabled(CanModify());
}

void TfrmEditSumSungCMDConfig::ListChanged(QComboBox* list, int col, const QCheckBox* sync)
{
    const QString text = list->currentText();
    const int row = EditorRow();
    // The handler also has to bear changes that come from clearing and refilling a list, when
    // there is no text or no row being edited; these must not touch the grid or the save button.
    if (text.isEmpty() || row < 1)
        return;
    // A null box means that this list has no apply-to-all of its own here.
    if (sync && sync->isChecked())
        SetAllRows(col, text);
    // Chosen, the text goes into the row when the list is left; written there, it marks the row.
    if (strgrdCMD->Cells(col, row).trimmed() == text)
        MarkRow(row);
    EnableSave();
}

// ---- Editing --------------------------------------------------------------------------------------------------

void TfrmEditSumSungCMDConfig::editCMD1Change()
{
    // This runs on each keystroke, so it has to tolerate a value still being typed. "0xC" has the
    // prefix but only three characters and is left alone; "0xC3" is complete and accepted; "0xD0"
    // is complete but above 0xC6 and brings up the range message.
    const QString text = editCMD1->text().trimmed();
    if (text.isEmpty())
        return;
    if (!HasHexPrefix(text)) {
        ShowMessageBox(CommandByteHexText(), windowTitle());
        return;
    }
    if (text.size() < TypedCommandByteLength)
        return;
    const std::optional<quint8> value = CommandByteValue(text, FirstCommandByteLow, FirstCommandByteHigh);
    if (!value) {
        ShowMessageBox(CommandByteRangeText(0), windowTitle());
        return;
    }
    // With the box cleared the value stays in the editor for now, and editCommandByteExit puts it
    // into the row's cell when the editor is left.
    if (chkSynModifyCMD1->isChecked())
        SetAllRows(CfgCol::FirstByte, CommandByteText(*value));
    EnableSave();
}

void TfrmEditSumSungCMDConfig::editCommandByteExit(int byte)
{
    QLineEdit* const bytes[] = {editCMD1, editCMD2, editCMD3};
    QLineEdit* edit = bytes[byte];
    const int row = EditorRow();
    const int col = CfgCol::FirstByte + byte;
    // CommitCellEdits calls this for all three bytes on every device type, so an editor that is
    // not up must be ignored. isVisibleTo asks about visibility relative to the grid and does not
    // depend on the dialog itself being on screen.
    if (row < 1 || !edit->isVisibleTo(strgrdCMD))
        return;
    const QString text = edit->text().trimmed();
    const QString cell = strgrdCMD->Cells(col, row).trimmed();
    // The comparison ignores case, so "0xc1" over a cell with "0xC1" counts as unchanged and does
    // not mark the row.
    if (text.isEmpty() || text.compare(cell, Qt::CaseInsensitive) == 0)
        return;
    const bool first = byte == 0;
    const std::optional<quint8> value =
        CommandByteValue(text, first ? FirstCommandByteLow : 0x00, first ? FirstCommandByteHigh : 0xFF);
    if (!value) {
        // The value the row holds comes back: what was refused is not kept.
        ShowMessageBox(HasHexPrefix(text) ? CommandByteRangeText(byte) : CommandByteHexText(), windowTitle());
        edit->setText(cell);
        return;
    }
    // The editor takes the normalised text as well as the cell, so leaving it a second time finds
    // the two equal and does nothing.
    edit->setText(CommandByteText(*value));
    if (SetRowCell(col, row, CommandByteText(*value)))
        EnableSave();
}

void TfrmEditSumSungCMDConfig::editStrChange()
{
    const QString text = editStr->text().trimmed();
    const int kind = HasKind() ? CboKind->currentIndex() : AsciiStyleIndex;
    // A text that is not hexadecimal is cut to MaxValue characters, unless it ends in the "<CR>"
    // marker. With MaxValue 10, eleven letters lose the last one, while "abcdefg<CR>", also eleven
    // characters, is left as typed.
    if (kind != HexStyleIndex && text.size() > MaxValue && !text.endsWith(QLatin1String("<CR>"))) {
        ShowMessageBox(GetLanguageText("frmSumSungConvertToZanBus", "00061") + QLatin1Char(':') + QString::number(MaxValue), windowTitle());
        editStr->setText(text.left(MaxValue));
        editStr->setCursorPosition(int(editStr->text().size()));
        return;
    }
    // An incomplete or wrong hexadecimal list stops here, before the save is enabled or the text
    // is copied to other rows.
    if (kind != AsciiStyleIndex && !CheckHexParamList(text, MaxValue, windowTitle()))
        return;
    EnableSave();
    const int row = EditorRow();
    if (!chkSynModifyCMD1->isChecked() || !HasKind() || row < 1)
        return;
    // The same string for every command of the same display style.
    const QString style = strgrdCMD->Cells(CfgCol::Kind, row).trimmed();
    // The loop includes the edited row, whose style matches itself, so its cell is written here
    // without waiting for the editor to be left.
    for (int other = 1; other <= LastDataRow(); ++other)
        if (strgrdCMD->Cells(CfgCol::Kind, other).trimmed().compare(style, Qt::CaseInsensitive) == 0)
            SetRowCell(StringCol(), other, text);
}

void TfrmEditSumSungCMDConfig::editStrExit()
{
    const int row = EditorRow();
    // A hidden editor may still hold the text of an earlier row, so only a visible one may write
    // to the cell.
    if (row < 1 || IsSamsung() || !editStr->isVisibleTo(strgrdCMD))
        return;
    if (SetRowCell(StringCol(), row, editStr->text().trimmed()))
        EnableSave();
}

void TfrmEditSumSungCMDConfig::cboHeadChange()
{
    const int row = EditorRow();
    if (row < 1 || IsSamsung())
        return;
    // The string a hidden editor holds is the row's before it goes.
    editStrExit();
    kind_->Commit();
    end_->Commit();
    // This comes last because it refills editStr from the cell; run before the commits above, it
    // would replace typed text that had not been written yet.
    ShowStringEditors(row);
}

void TfrmEditSumSungCMDConfig::CboKindChange()
{
    const int row = EditorRow();
    const QString text = CboKind->currentText();
    if (row < 1 || text.isEmpty() || !HasKind())
        return;
    const int kind = CboKind->currentIndex();
    // A row without a stored command counts as ASCII, so the comparisons below need no null check.
    const auto storedKind = [this](int r) {
        const TCBUS* command = StoredCommand(r);
        return command ? StoredStyleIndex(command->Command) : AsciiStyleIndex;
    };
    const TCBUS* stored = StoredCommand(row);
    // A string is not converted between the styles. Picking the style the command is stored in
    // brings the stored string back; picking the other one empties the editor. For a command
    // stored as ASCII, choosing hexadecimal clears the text and going back to ASCII restores it
    // from the table.
    const bool storedIsKind = stored && storedKind(row) == kind;
    if (kind == HexStyleIndex) {
        end_->Hide();
        editStr->setText(storedIsKind ? StoredHexText(stored->Command, MaxValue) : QString());
    } else {
        if (HasEndCharacters())
            end_->PlaceOver(row);
        editStr->setText(storedIsKind ? StoredStringText(stored->Command, MaxValue) : QString());
    }
    // setText runs no textEdited handler and does not write the grid, so the new or emptied string
    // is put into the cell here.
    editStrExit();
    if (chkSynModifyMode->isChecked()) {
        // Only the rows that change are marked: a row already of that style is not sent again.
        for (int other = 1; other <= LastDataRow(); ++other) {
            // SetRowCell stands first because it has to run for every row, and its result tells
            // whether the style changed. With hexadecimal chosen, a row already showing that style
            // keeps its string, while a row stored as ASCII gets the new style and an empty
            // string.
            if (SetRowCell(CfgCol::Kind, other, text) && storedKind(other) != kind)
                SetRowCell(StringCol(), other, QString());
        }
    }
    EnableSave();
}

void TfrmEditSumSungCMDConfig::pomnuitemClick()
{
    // The addition lives in the editor at first; editStrExit carries it into the cell when the
    // editor is left or the edits are committed.
    if (editStr->isVisibleTo(strgrdCMD) && AddEnterToEdit(editStr, MaxValue, windowTitle()))
        EnableSave();
}

// ---- Storing --------------------------------------------------------------------------------------------------

bool TfrmEditSumSungCMDConfig::SaveToDevice()
{
    // The frame has taken what the editors hold: they go, to be laid over a row chosen again.
    HideOwnEditors();
    if (!CanModify())
        return false;
    // While this is set, done() refuses to close the dialog. The guard clears it on every way out,
    // so the dialog can be closed again after a failed save too.
    saving_ = true;
    const auto saved = qScopeGuard([this] { saving_ = false; });
    for (const int row : MarkedRows()) {
        if (!(IsSamsung() ? SaveSamsungRow(row) : SaveCBusRow(row)))
            return false;   // this row and the rows after it keep their marks
        // RowModified counts from 0 and the grid's data rows from 1, so row 3 clears entry 2.
        RowModified[std::size_t(row - 1)] = 0;
    }
    return true;
}

bool TfrmEditSumSungCMDConfig::SaveSamsungRow(int row)
{
    const int commandNo = strgrdCMD->Cells(CfgCol::Number, row).trimmed().toInt();
    const QString attributeText = strgrdCMD->Cells(CfgCol::Attribute, row).trimmed();
    const QString modeText = strgrdCMD->Cells(CfgCol::Mode, row).trimmed();
    const quint8 attribute = GetSumSungAttributeID(attributeText);
    const quint8 mode = GetSumSungModeID(modeText);
    std::optional<quint8> bytes[SamsungCommandBytes];
    // The number is checked before it is used as an index into SumSungCommands. Attribute and mode
    // are turned into an ID and back into text, and the result must equal the cell: a text the
    // lookup does not know is caught this way, whatever ID it returned.
    bool complete = commandNo >= 1 && commandNo <= int(ConverterShortTable) && !attributeText.isEmpty()
                    && GetSumSungAttributeText(attribute) == attributeText && !modeText.isEmpty()
                    && GetSumSungModeText(mode) == modeText;
    for (int byte = 0; byte < SamsungCommandBytes; ++byte) {
        bytes[byte] = CommandByteValue(strgrdCMD->Cells(CfgCol::FirstByte + byte, row).trimmed(), 0x00, 0xFF);
        complete = complete && bytes[byte].has_value();
    }
    // This return must stay ahead of the send, which dereferences all three optional bytes.
    if (!complete) {
        ShowMessageBox(CommandNotSentText(commandNo), windowTitle());
        return false;
    }
    if (!ModifySumSungCMDConfig(subNetID_, deviceID_, quint8(commandNo), attribute, *bytes[0], *bytes[1], *bytes[2],
                                mode))
        return false;
    // The table is updated only now that the send has succeeded, so after a refusal it still holds
    // the earlier values.
    TSumSungCommand& command = SumSungCommands[std::size_t(commandNo)];
    command.Attribute = attribute;
    command.Value1 = *bytes[0];
    command.Value2 = *bytes[1];
    command.Value3 = *bytes[2];
    command.Mode = mode;
    return true;
}

bool TfrmEditSumSungCMDConfig::SaveCBusRow(int row)
{
    const int commandNo = strgrdCMD->Cells(CfgCol::Number, row).trimmed().toInt();
    TCBUS* stored = StoredCommand(row);
    if (!stored)
        return false;
    // A shorter stored command is first padded with zeros to MaxValue + 2 bytes, for example 22
    // for a MaxValue of 20; a longer one is left as it is. StringRowBuffer and KeepStringRowBuffer
    // both work on this vector.
    if (stored->Command.size() < std::size_t(MaxValue) + 2)
        stored->Command.resize(std::size_t(MaxValue) + 2, 0);
    TCachedQuery query;
    TStringRow typed;
    typed.Leading = GetIDFrmNote(query, QStringLiteral("defValid"), strgrdCMD->Cells(CfgCol::Valid, row).trimmed());
    // The style comes from the row's own cell, not from the current choice in CboKind, because the
    // rows being saved need not be the one last edited.
    typed.StyleIndex = HasKind() ? GetComboIndexOfText(CboKind, strgrdCMD->Cells(CfgCol::Kind, row).trimmed())
                                 : AsciiStyleIndex;
    typed.Text = strgrdCMD->Cells(StringCol(), row);
    if (HasEndCharacters())
        typed.EndCharacters = strgrdCMD->Cells(CfgCol::End, row);
    // No buffer comes back when the typed string cannot be encoded; the row is then not sent and
    // keeps its mark.
    std::optional<QByteArray> buffer = StringRowBuffer(typed, MaxValue, stored->Command);
    if (!buffer) {
        ShowMessageBox(HexListProblemText(THexListProblem::BadElement, MaxValue), windowTitle());
        return false;
    }
    // The 1006 takes 25 bytes, the last of them a blank.
    if (CurDeviceType == Type1006 && buffer->size() > Type1006FillerIndex)
        (*buffer)[Type1006FillerIndex] = char(Type1006Filler);
    // The buffer has to be final at this point: the same bytes that are sent, filler included, go
    // into the table afterwards.
    if (!ModifySumSungCMDConfigFor1006(subNetID_, deviceID_, quint8(commandNo), *buffer, CurDeviceType, CurTable))
        return false;
    // The flag is taken from the first byte of the buffer that was sent, so the table agrees with
    // what the converter accepted.
    stored->Valid = quint8((*buffer)[0]);
    KeepStringRowBuffer(*buffer, stored->Command);
    return true;
}

void TfrmEditSumSungCMDConfig::done(int result)
{
    // The request is dropped, not remembered: the end of the save does not carry it out.
    if (saving_)
        return;
    TZanDialogFrame::done(result);
}

// The name registered here is the one the constructor passes to the frame, so both have to keep
// using the same constant. The registration must run before the form is asked for by that name.
void RegisterEditSumSungCMDConfigDialog()
{
    RegisterFormOf<TfrmEditSumSungCMDConfig>(QLatin1String(EditCommandConfigFormName));
}
