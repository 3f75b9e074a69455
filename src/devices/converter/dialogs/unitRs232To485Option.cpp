/*
 * Edits the trigger kind and two parameters of the commands on a bus-to-serial page and sends the
 * marked rows to the converter. ReceiveValueFrmSrcForm fills the grid from the commands already
 * read; OwnEditorChosen lays the editors over the chosen row, and the kind decides which of them
 * show. Edits go into the cells as they are made, and leaving an editor writes the final display
 * form. SaveToDevice takes the bare values out of the cells again, checks and sends them, and then
 * updates the command entries.
 */
#include "devices/converter/dialogs/unitRs232To485Option.h"

#include "devices/converter/cbus/zanConverterTableRequests.h"
#include "devices/converter/cbus/zanConverterWindowLinks.h"
#include "devices/converter/cbus/zanConverterSerialRows.h"
#include "devices/converter/pages/unitSumSungConvertHost.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanOpenWindows.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboFill.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSqlQuery>

namespace {

namespace OptionCol {
constexpr int Number = 1;
constexpr int Kind = 2;
constexpr int First = 3;
constexpr int Second = 4;
} // namespace OptionCol

// The editors are one pixel wider than the column they cover.
constexpr int OptionEditorWider = -1;

// The commands of the page's grid in the converter window; without the window, every command read.
QList<int> CommandsToEdit(quint8 page)
{
    // The numbers are candidates only: ReceiveValueFrmSrcForm still drops those whose entry is
    // missing or has not been read.
    if (const auto* window = FindOpenWindowAs<IBusToSerialCommandsLink>(ConverterWindowFormName))
        return window->BusToSerialCommandsShown(page);
    QList<int> numbers;
    for (int n = 1; n <= BusToSerialTableSize(page); ++n)
        numbers << n;
    return numbers;
}

// A parameter typed: a number 1..255, else the number check's message.
bool IsTriggerParameter(const QString& text)
{
    return IsNumeric(text, true, 1, 255, true);
}

} // namespace

TfrmRs232To485Option::TfrmRs232To485Option(QWidget* owner)
    : TZanDialogFrame(owner, QLatin1String(Rs232To485OptionFormName),
                      {.GridName = "strGrd",
                       .EditorName = nullptr,
                       .ColumnParts = {0.1, 0.2, 0.3, 0.3},
                       .DeviceButtonName = "btnSave"})
{
    strGrd = ValueGrid;
    QWidget* cells = strGrd->viewport();
    cboKind = NewControl<QComboBox>("cboKind", cells);
    editParm1 = NewControl<QLineEdit>("editParm1", cells);
    editParm2 = NewControl<QLineEdit>("editParm2", cells);
    cboOnOff = NewControl<QComboBox>("cboOnOff", cells);
    // Three characters are enough for the highest parameter, 255. Larger numbers such as 300 still
    // fit and are caught by editParmChange.
    for (QLineEdit* edit : {editParm1, editParm2})
        edit->setMaxLength(3);
    chbSynMdifyKind = NewControl<QCheckBox>("chbSynMdifyKind", this);
    chbSynModifyParm1 = NewControl<QCheckBox>("chbSynModifyParm1", this);
    chbSynModifyParm2 = NewControl<QCheckBox>("chbSynModifyParm2", this);
    CreateFrame();
    // The dialog writes the converter alone: there is no way of data to show.
    lblWayOfGetData->hide();
    lblWayOfGetDataValue->hide();
    Quietly([this] { SetFormIcon(this, ConverterArea); });
    if (PublicConnection.isOpen()) {
        cboAddItem(cboKind,
                   QStringLiteral("select %1 as Remark from defKeyFunType where KeyFunType=0 or KeyFunType=88 "
                                  "order by KeyFunType")
                       .arg(LanguageNoteColumn()),
                   QStringLiteral("Remark"), {}, {}, false);
        // Each state keeps its ID, which the save sends.
        QSqlQuery query(PublicConnection);
        // SecondParameterOfRow turns the shown text back into this ID through the item data, so
        // the list must be filled for a state to be sent. Without an open connection both lists
        // stay empty.
        if (RunStatement(query,
                         QStringLiteral("select ID, %1 as Remark from defUniversalSwitchStatus order by ID")
                             .arg(LanguageNoteColumn()),
                         {}))
            while (query.next())
                cboOnOff->addItem(query.value(1).toString(), query.value(0).toInt());
    }
    // activated and textEdited come from the user alone. When OwnEditorChosen sets the lists and
    // the box for a newly chosen row, no handler runs, so merely moving through the grid does not
    // copy values into other rows.
    connect(cboKind, &QComboBox::activated, this, [this] { cboKindChange(); });
    connect(editParm1, &QLineEdit::textEdited, this, [this] { editParmChange(editParm1); });
    connect(cboOnOff, &QComboBox::activated, this, [this] { cboOnOffChange(); });
    new TEditorExitFilter(cboKind, [this] { cboKindExit(); });
    new TEditorExitFilter(editParm1, [this] { editParm1Exit(); });
    new TEditorExitFilter(cboOnOff, [this] { cboOnOffExit(); });
    // The editors stay over their row while the grid scrolls.
    for (QScrollBar* bar : {strGrd->verticalScrollBar(), strGrd->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { OwnEditorChosen(EditorRow()); });
    HideOwnEditors();
}

void TfrmRs232To485Option::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSumSungConvertToZanBus", "00053"));
    const QStringList titles = {GetLanguageText("frmSumSungConvertToZanBus", "00017"),
                                GetLanguageText("frmSumSungConvertToZanBus", "00024"),
                                GetLanguageText("frmSumSungConvertToZanBus", "00025"),
                                GetLanguageText("frmSumSungConvertToZanBus", "00026")};
    for (int col = 1; col <= titles.size() && col < strGrd->ColCount(); ++col)
        strGrd->SetCells(col, 0, titles[col - 1]);
}

// ---- Entry ----------------------------------------------------------------------------------------------------

bool TfrmRs232To485Option::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, int /*commandNo*/,
                                                  const QString& model, quint8 page)
{
    if (page > 1)
        return false;
    QList<QStringList> rows;
    for (const int n : CommandsToEdit(page)) {
        const TRs232To485* command = BusToSerialCommand(page, n);
        if (!command || !command->IsHadUpdated)
            continue;
        // Element 1 is left out because this grid has no column for it. Element 0 is the command
        // number, by which the save finds the entry again, and elements 2 to 4 fill the kind and
        // parameter columns.
        const QStringList cells = TriggerCommandCells(n, *command);
        rows << QStringList{cells[0], cells[2], cells[3], cells[4]};
    }
    // Nothing read, nothing to edit: the dialog is not shown.
    if (rows.isEmpty())
        return false;
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    page_ = page;
    FillDeviceHeader(DeviceWay, ConverterArea, model, subNetID, deviceID);
    ShowRows(rows);
    FinishEntry();
    HideOwnEditors();
    return true;
}

// ---- The editors over the chosen row --------------------------------------------------------------------------

void TfrmRs232To485Option::HideOwnEditors()
{
    for (QWidget* editor : std::initializer_list<QWidget*>{cboKind, editParm1, editParm2, cboOnOff})
        editor->hide();
}

bool TfrmRs232To485Option::PlacesEditorOn(int row) const
{
    // A row without a first parameter has a kind the dialog does not edit.
    return row >= 1 && row <= LastDataRow() && !strGrd->Cells(OptionCol::First, row).trimmed().isEmpty();
}

int TfrmRs232To485Option::KindOfRow(int row) const
{
    // The kind is not stored with the row but derived from the cell's text on each call, so a kind
    // just chosen counts only once it has been written to the cell.
    return GetKeyFunTypeFrmKeyFunTypeNote(strGrd->Cells(OptionCol::Kind, row).trimmed());
}

void TfrmRs232To485Option::OwnEditorChosen(int row)
{
    // A call for a row other than the edited one hides everything. A call for the edited one, as
    // on scrolling, lays the editors out again and reloads them from the cells.
    if (EditorRow() < 1 || EditorRow() != row) {
        HideOwnEditors();
        return;
    }
    PlaceOverCell(cboKind, strGrd, OptionCol::Kind, row, 0, OptionEditorWider);
    PlaceOverCell(editParm1, strGrd, OptionCol::First, row, 0, OptionEditorWider);
    PlaceOverCell(editParm2, strGrd, OptionCol::Second, row, 0, OptionEditorWider);
    // This list covers the same cell as editParm2. ShowParamEditors hides editParm2 and shows the
    // list for a universal switch, so the state is chosen rather than typed.
    PlaceOverCell(cboOnOff, strGrd, OptionCol::Second, row, 0, OptionEditorWider);
    const QString kindText = strGrd->Cells(OptionCol::Kind, row).trimmed();
    int index = GetItemIndexIncbo(cboKind, kindText, true, 0);
    if (index < 0)
        index = GetItemIndexIncbo(cboKind, kindText, false, 1);
    cboKind->setCurrentIndex(index);
    cboKind->show();
    ShowParamEditors(KindOfRow(row));
}

void TfrmRs232To485Option::ShowParamEditors(int kind)
{
    const int row = EditorRow();
    const bool universalSwitch = kind == UniversalSwitchTriggerKind;
    editParm2->hide();
    if (row >= 1 && universalSwitch) {
        // The cells can carry more than the value, so the bare value is taken out before it goes
        // into an editor. A state that is not in the list gives position -1, which leaves the list
        // without a choice; cboOnOffExit then finds an empty text and leaves the cell alone.
        editParm1->setText(TriggerCellValue(strGrd->Cells(OptionCol::First, row)));
        cboOnOff->setCurrentIndex(cboOnOff->findText(TriggerCellValue(strGrd->Cells(OptionCol::Second, row)),
                                                     Qt::MatchFixedString));
    }
    // For any other kind both parameter editors are hidden, and the cells keep what they hold.
    editParm1->setVisible(row >= 1 && universalSwitch);
    cboOnOff->setVisible(row >= 1 && universalSwitch);
}

QList<int> TfrmRs232To485Option::RowsOf(const QCheckBox* sync) const
{
    QList<int> rows;
    // A ticked box widens an edit to data rows 1 to LastDataRow. Otherwise the edited row alone is
    // returned, or an empty list when there is none, so callers can loop over the result without a
    // check of their own.
    if (sync->isChecked()) {
        for (int row = 1; row <= LastDataRow(); ++row)
            rows << row;
    } else if (EditorRow() >= 1) {
        rows << EditorRow();
    }
    return rows;
}

void TfrmRs232To485Option::CommitCellEdits()
{
    if (EditorRow() < 1)
        return;
    // The kind goes first because editParm1Exit reads it back from the grid to decide how to write
    // the first parameter. In the other order a number could be written in the form of the
    // previous kind.
    cboKindExit();
    if (editParm1->isVisible())
        editParm1Exit();
    if (cboOnOff->isVisible())
        cboOnOffExit();
}

// ---- Editing --------------------------------------------------------------------------------------------------

void TfrmRs232To485Option::cboKindChange()
{
    const QString text = cboKind->currentText().trimmed();
    if (text.isEmpty() || EditorRow() < 1)
        return;
    const int kind = GetKeyFunTypeFrmKeyFunTypeNote(text);
    for (const int row : RowsOf(chbSynMdifyKind))
        SetRowCell(OptionCol::Kind, row, text);
    // A trigger without a kind keeps 1 in both parameters, as the converter expects.
    if (kind == NoTriggerKind) {
        editParm1->setText(QStringLiteral("1"));
        editParm2->setText(QStringLiteral("1"));
        // Filling the boxes from code raises no textEdited, so the cells are written here. Each
        // parameter column follows its own box: with only chbSynModifyParm1 ticked, the first
        // parameter becomes 1 in every data row and the second in the edited row alone.
        for (const int row : RowsOf(chbSynModifyParm1))
            SetRowCell(OptionCol::First, row, QStringLiteral("1"));
        for (const int row : RowsOf(chbSynModifyParm2))
            SetRowCell(OptionCol::Second, row, QStringLiteral("1"));
    }
    ShowParamEditors(kind);
}

void TfrmRs232To485Option::cboKindExit()
{
    const QString text = cboKind->currentText().trimmed();
    if (!text.isEmpty())
        SetRowCell(OptionCol::Kind, EditorRow(), text);
}

void TfrmRs232To485Option::editParmChange(QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty() || EditorRow() < 1)
        return;
    // An entry outside 1 to 255 is replaced at once: typing 300 leaves 1 in the box and in the
    // cells. The 1 is selected so that the next digit replaces it instead of being appended.
    if (!IsTriggerParameter(text)) {
        edit->setText(QStringLiteral("1"));
        edit->selectAll();
    }
    const bool first = edit == editParm1;
    for (const int row : RowsOf(first ? chbSynModifyParm1 : chbSynModifyParm2))
        SetRowCell(first ? OptionCol::First : OptionCol::Second, row, edit->text().trimmed());
}

void TfrmRs232To485Option::editParm1Exit()
{
    const QString text = editParm1->text().trimmed();
    const int row = EditorRow();
    if (text.isEmpty() || row < 1)
        return;
    // While typing, the cell holds the bare number; on leaving, a universal switch gets its
    // display form. The number is taken out again with TriggerCellValue when the box is reloaded
    // or the row is saved.
    SetRowCell(OptionCol::First, row,
               KindOfRow(row) == UniversalSwitchTriggerKind ? SwitchNumberCellText(text) : text);
}

void TfrmRs232To485Option::cboOnOffChange()
{
    const QString text = cboOnOff->currentText().trimmed();
    if (text.isEmpty() || EditorRow() < 1)
        return;
    for (const int row : RowsOf(chbSynModifyParm2))
        SetRowCell(OptionCol::Second, row, text);
    // The current row shows the state with its suffix once the list is left.
}

void TfrmRs232To485Option::cboOnOffExit()
{
    const QString text = cboOnOff->currentText().trimmed();
    if (!text.isEmpty())
        SetRowCell(OptionCol::Second, EditorRow(), SwitchStateCellText(text));
}

// ---- Storing --------------------------------------------------------------------------------------------------

std::optional<quint8> TfrmRs232To485Option::SecondParameterOfRow(int row) const
{
    const QString text = TriggerCellValue(strGrd->Cells(OptionCol::Second, row));
    // The state list is tried first, ignoring case, and a match gives the ID stored with the item.
    // A text that matches no state falls through to the numeric check, so a second parameter of
    // "1" on a row without a kind is normally sent as the number 1.
    const int state = cboOnOff->findText(text, Qt::MatchFixedString);
    if (state >= 0)
        return quint8(cboOnOff->itemData(state).toInt());
    // A universal switch takes one of its states only.
    if (KindOfRow(row) == UniversalSwitchTriggerKind) {
        // The row's command number takes the place of the % in the message, which tells the user
        // which row stopped the save.
        ShowMessageBox(GetLanguageText("other", "00680").replace(
                           '%', strGrd->Cells(OptionCol::Number, row).trimmed()),
                       windowTitle());
        return std::nullopt;
    }
    // Zero is accepted here although the typing check starts at 1, because a row may hold a value
    // that was read from the converter and not typed.
    if (!IsNumeric(text, true, 0, 255, true))
        return std::nullopt;
    return quint8(text.toInt());
}

bool TfrmRs232To485Option::SaveToDevice()
{
    HideOwnEditors();
    if (lblCurSubNetIDValue->text().isEmpty() || lblCurDeviceIDValue->text().isEmpty() || !CanModify())
        return false;
    saving_ = true;
    bitbtnClose->setEnabled(false);
    // Closing is blocked in two ways during the save, by the disabled button and by saving_, which
    // done checks. The guard lifts both on every return, including those for a failed check or a
    // refused command.
    const auto saved = qScopeGuard([this] {
        saving_ = false;
        bitbtnClose->setEnabled(true);
    });
    for (const int row : MarkedRows()) {
        const int commandNo = strGrd->Cells(OptionCol::Number, row).trimmed().toInt();
        TRs232To485* command = BusToSerialCommand(page_, commandNo);
        const QString firstText = TriggerCellValue(strGrd->Cells(OptionCol::First, row));
        // A row that fails its checks is not sent; it and the rows after it keep their marks.
        if (!command || !IsNumeric(firstText, true, 0, 255, true))
            return false;
        // Both parameters are checked before anything of this row is sent. An empty result means
        // that the second one was rejected, and it ends the save, not just this row.
        const std::optional<quint8> second = SecondParameterOfRow(row);
        if (!second)
            return false;
        const quint8 kind = quint8(KindOfRow(row));
        const quint8 first = quint8(firstText.toInt());
        if (!ModifyRs232To485Option(subNetID_, deviceID_, quint8(commandNo), kind, first, *second, page_))
            return false;
        // The entry takes the values only after the converter has accepted them, so a refused row
        // leaves it as it was. Rows sent earlier in the same save stay stored and unmarked, and a
        // repeated save goes on with the rows still marked.
        command->DecKind = kind;
        command->Par1 = first;
        command->Par2 = *second;
        RowModified[std::size_t(row - 1)] = 0;
    }
    return true;
}

void TfrmRs232To485Option::done(int result)
{
    if (saving_)
        return;
    TZanDialogFrame::done(result);
}

void RegisterRs232To485OptionDialog()
{
    RegisterFormFactory(QLatin1String(Rs232To485OptionFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmRs232To485Option(owner); });
}
