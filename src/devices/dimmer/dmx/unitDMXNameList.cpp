/*
 * Shows the codes and names of one library table and lets the user add, rename and delete them.
 * FillList loads the rows; a rename goes from the floating editor into the grid and marks its row
 * in rowModified_, and bitbtnModifyClick later writes the marked rows. Adding and deleting reach
 * the table at once. A derived dialog creates its own controls first and then calls CreateList,
 * which lays out the form, fills the list and connects the handlers.
 */
#include "devices/dimmer/dmx/unitDMXNameList.h"

#include "devices/dimmer/dmx/unitDMXCellEditors.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "ui/forms/zanFormLayout.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "mainwindow/tools/zanBusToolHelpers.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int CodeCol = 1;
constexpr int NameCol = 2;
// Longest name, in bytes, that NameEditorExit lets through.
constexpr int MaxNameBytes = 20;

// Enables the button again when the handler that disabled it ends, however it ends.
class TButtonHeld {
public:
    explicit TButtonHeld(QPushButton* button) : button_(button) { button_->setEnabled(false); }
    ~TButtonHeld() { button_->setEnabled(true); }
    // A copy would enable the button when it ended, while the first holder is still in use.
    TButtonHeld(const TButtonHeld&) = delete;
    TButtonHeld& operator=(const TButtonHeld&) = delete;

private:
    QPushButton* button_;
};

} // namespace

// Creates the shared controls only. The rest waits for CreateList, because virtual calls such as
// HasScope do not reach a derived class's version while this constructor runs.
TfrmDMXNameList::TfrmDMXNameList(QWidget* owner, const TDMXNameListMember& member)
    : TZanFormOf<QDialog>(owner, QLatin1String(member.FormName)), member_(member), table_(member.Table)
{
    Grid = NewControl<TZanStringGrid>(member.GridName, this);
    Grid->SetEditing(false);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    NameEditor = NewControl<QLineEdit>(member.NameEditorName, Grid->viewport());
    AddBox = NewControl<QLineEdit>(member.AddBoxName, this);
    bitbtnAddNew = NewDialogButton("bitbtnAddNew", this);
    bitbtnModify = NewDialogButton("bitbtnModify", this);
    bitbtnDelete = NewDialogButton("bitbtnDelete", this);
    bitbtnClose = NewDialogButton("bitbtnClose", this);
}

void TfrmDMXNameList::CreateList()
{
    LoadFormIcon(this, QStringLiteral("ShowController.ico"));
    Grid->SetColCount(3);
    CreateForm();
    LayOutColumns();
    NameEditor->hide();
    bitbtnModify->setEnabled(false);
    // Filled before the signals are connected, so cell changes made during the first fill do not
    // open the name editor.
    FillList();

    connect(Grid, &QTableWidget::currentCellChanged, this,
            [this](int row, int col) { SelectCell(Grid->GridCol(col), Grid->GridRow(row)); });
    connect(Grid, &QTableWidget::cellClicked, this,
            [this](int row, int col) { SelectCell(Grid->GridCol(col), Grid->GridRow(row)); });
    connect(NameEditor, &QLineEdit::textEdited, this, [this] { NameEditorChange(); });
    connect(NameEditor, &QLineEdit::returnPressed, this, [this] { NameEditorEnter(); });
    new TEditorExitFilter(NameEditor, [this] { NameEditorExit(); });
    connect(AddBox, &QLineEdit::returnPressed, this, [this] { bitbtnAddNewClick(); });
    connect(bitbtnAddNew, &QPushButton::clicked, this, [this] { bitbtnAddNewClick(); });
    connect(bitbtnModify, &QPushButton::clicked, this, [this] { bitbtnModifyClick(); });
    connect(bitbtnDelete, &QPushButton::clicked, this, [this] { bitbtnDeleteClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, [this] { bitbtnCloseClick(); });
}

void TfrmDMXNameList::SetFormCaptions()
{
    texts_ = member_.Texts();
    setWindowTitle(texts_.Caption);
    Grid->SetCells(CodeCol, 0, texts_.CodeHeader);
    Grid->SetCells(NameCol, 0, texts_.NameHeader);
}

void TfrmDMXNameList::LayOutColumns()
{
    LayOutGridColumns(Grid, {member_.CodeWidth, member_.NameWidth});
}

// The code decides, not the name: the blank row of an empty list has no code and so is no data
// row.
bool TfrmDMXNameList::IsDataRow(int row) const
{
    return row >= 1 && row < Grid->RowCount() && !Grid->Cells(CodeCol, row).trimmed().isEmpty();
}

// Marks start at 0 while grid rows start at 1 below the header, so row 3 has its mark at index 2.
bool TfrmDMXNameList::IsRowModified(int row) const
{
    return row >= 1 && row <= int(rowModified_.size()) && rowModified_[size_t(row - 1)] == 1;
}

bool TfrmDMXNameList::HasAnyMark() const
{
    return std::find(rowModified_.begin(), rowModified_.end(), quint8(1)) != rowModified_.end();
}

void TfrmDMXNameList::Say(const QString& text)
{
    ShowMessageBox(text, windowTitle());
}

// Keeps two cases apart: a closed connection or a missing scope gives an empty list, which is
// shown as such, while a failed read gives no list and leaves the grid and its marks untouched.
void TfrmDMXNameList::FillList()
{
    const std::optional<QList<TDMXNamedRow>> rows =
        PublicConnection.isOpen() && HasScope() ? table_.Rows() : std::optional<QList<TDMXNamedRow>>(QList<TDMXNamedRow>());
    if (!rows)
        return;
    // SelectCell ignores cell changes while this is set.
    filling_ = true;
    HideNameEditor();
    isListEmpty_ = rows->isEmpty();
    // An empty list still gets one blank row below the header, so 0 entries give 2 rows and 5
    // entries give 6.
    Grid->SetRowCount(int(std::max<qsizetype>(rows->size(), 1)) + 1);
    Grid->SetCells(CodeCol, 1, QString());
    Grid->SetCells(NameCol, 1, QString());
    for (int i = 0; i < rows->size(); ++i) {
        Grid->SetCells(CodeCol, i + 1, QString::number(rows->at(i).Code));
        Grid->SetCells(NameCol, i + 1, rows->at(i).Name);
    }
    // The rows now hold stored names, so no rename is pending; there is one mark per entry and
    // none for the blank row.
    rowModified_.assign(size_t(rows->size()), 0);
    filling_ = false;
}

void TfrmDMXNameList::HideNameEditor()
{
    NameEditor->hide();
    // Row 0 is no data row, so an exit event that arrives later changes nothing.
    editorRow_ = 0;
}

void TfrmDMXNameList::PlaceNameEditor(int row)
{
    editorRow_ = row;
    PlaceOverCell(NameEditor, Grid, NameCol, row, 2, member_.EditorNarrower);
    NameEditor->setText(Grid->Cells(NameCol, row).trimmed());
    NameEditor->show();
    NameEditor->setFocus();
    NameEditor->selectAll();
}

void TfrmDMXNameList::SelectCell(int, int row)
{
    if (filling_)
        return;
    const TWaitCursor wait;
    if (member_.SelectEnablesButtons) {
        bitbtnModify->setEnabled(true);
        bitbtnDelete->setEnabled(true);
    }
    // A row without a code (the blank row of an empty list) holds nothing that could be renamed.
    if (IsDataRow(row))
        PlaceNameEditor(row);
    else
        HideNameEditor();
}

void TfrmDMXNameList::NameEditorChange()
{
    bitbtnModify->setEnabled(true);
    bitbtnDelete->setEnabled(true);
}

// Takes the typed name into the grid and marks the row; nothing is stored yet. Each refusal
// returns before the cell is written, so the grid keeps its earlier name.
void TfrmDMXNameList::NameEditorExit()
{
    const int row = editorRow_;
    if (!IsDataRow(row) || closing_)
        return;
    const QString name = StripQuoteChars(NameEditor->text()).trimmed();
    if (!IsValidString(name, MaxNameBytes, false))
        return;
    if (name.isEmpty())
        return Say(texts_.EmptyRename);
    // An unchanged name sets no mark, so passing through a row does not make it count as modified.
    if (name == Grid->Cells(NameCol, row).trimmed())
        return;
    // Another row's name counts whether it is stored or only typed into the grid and not saved yet.
    bool inGrid = false;
    // With "Red" in row 1, renaming row 2 to "Red" is refused even if row 1 was renamed a moment
    // ago. The row itself is left out of the comparison.
    for (int other = 1; other < Grid->RowCount(); ++other)
        inGrid = inGrid || (other != row && Grid->Cells(NameCol, other).trimmed() == name);
    if (inGrid || table_.IsNameTaken(name, Grid->Cells(CodeCol, row).trimmed().toInt()))
        return Say(texts_.NameExists);
    rowModified_.resize(size_t(Grid->RowCount() - 1), 0);
    rowModified_[size_t(row - 1)] = 1;
    Grid->SetCells(NameCol, row, name);
    bitbtnModify->setEnabled(true);
    bitbtnDelete->setEnabled(true);
}

void TfrmDMXNameList::NameEditorEnter()
{
    const int row = editorRow_;
    if (row < 1)
        return;
    // Above the last row, Enter takes the name and moves to the next row, where the cell change
    // opens the editor again through SelectCell. On the last row it can only pass the focus to the
    // save button, if the member asks for that and the button is enabled.
    if (row < Grid->RowCount() - 1) {
        NameEditorExit();
        Grid->setCurrentCell(Grid->TableRow(row + 1), Grid->TableCol(NameCol));
    } else if (member_.EnterOnLastRowGoesToSave && bitbtnModify->isEnabled()) {
        bitbtnModify->setFocus();
    }
}

void TfrmDMXNameList::bitbtnAddNewClick()
{
    const TButtonHeld held(bitbtnAddNew);
    if (!HasScope())
        return ShowNoScope();
    const QString name = StripQuoteChars(AddBox->text()).trimmed();
    if (name.isEmpty())
        return Say(texts_.EmptyAdd);
    if (!MayModifyDevices(windowTitle()))
        return;
    // The grid is searched as well as the table, since it may hold a rename that is not saved yet.
    bool inGrid = false;
    for (int row = 1; row < Grid->RowCount(); ++row)
        inGrid = inGrid || Grid->Cells(NameCol, row).trimmed() == name;
    if (inGrid || table_.IsNameTaken(name))
        return Say(texts_.NameExists);
    // The table assigns the code. When it returns none, the grid stays as it was.
    const std::optional<int> code = table_.Add(name);
    if (!code)
        return;
    int row = 1;
    // With three entries the grid has 4 rows, so the new entry goes into row 4 and the count
    // becomes 5. In an empty list the entry takes the blank row 1 if the member asks for that;
    // otherwise it goes below it.
    if (!isListEmpty_ || !member_.AddReplacesBlankRow) {
        row = Grid->RowCount();
        Grid->SetRowCount(row + 1);
    }
    isListEmpty_ = false;
    Grid->SetCells(CodeCol, row, QString::number(*code));
    Grid->SetCells(NameCol, row, name);
    // Renames typed before the add keep their marks, so a later save still writes them.
    rowModified_.resize(size_t(Grid->RowCount() - 1), 0);
}

void TfrmDMXNameList::bitbtnModifyClick()
{
    if (!HasScope())
        return ShowNoScope();
    if (!MayModifyDevices(windowTitle()))
        return;
    // Stays disabled after a successful save, until a new edit or selection enables it again.
    bitbtnModify->setEnabled(false);
    QList<TDMXNamedRow> renamed;
    for (int row = 1; row < Grid->RowCount(); ++row)
        if (IsRowModified(row) && IsDataRow(row))
            renamed.append({Grid->Cells(CodeCol, row).trimmed().toInt(), StripQuoteChars(Grid->Cells(NameCol, row))});
    // All renames are written together or none: after a failure every mark stays for the next try.
    if (table_.Rename(renamed))
        std::fill(rowModified_.begin(), rowModified_.end(), quint8(0));
    else
        bitbtnModify->setEnabled(true);
}

void TfrmDMXNameList::bitbtnDeleteClick()
{
    const TButtonHeld held(bitbtnDelete);
    if (!HasScope()) {
        HideNameEditor();
        return ShowNoScope();
    }
    const int row = Grid->Row();
    const QString code = Grid->Cells(CodeCol, row).trimmed();
    if (row < 1 || code.isEmpty())
        return Say(texts_.NothingSelected);
    // An entry still in use is refused before permission or confirmation is asked for.
    if (table_.IsInUse(code.toInt()))
        return Say(texts_.InUse);
    if (!MayModifyDevices(windowTitle()))
        return;
    const QString question =
        member_.ConfirmNamesRow ? WithFirstPercent(texts_.Confirm, Grid->Cells(NameCol, row).trimmed()) : texts_.Confirm;
    // The deletion runs only after a "yes"; if it fails, the list stays as it is.
    if (!AskYesNo(this, question, windowTitle()) || !table_.Delete(code.toInt()))
        return;
    HideNameEditor();
    FillList();
}

void TfrmDMXNameList::bitbtnCloseClick()
{
    close();
}

// Offers to save pending renames once, before the dialog ends. close() comes through here too, as
// QDialog turns it into a reject.
void TfrmDMXNameList::done(int result)
{
    if (!closing_) {
        if (HasAnyMark() && AskYesNo(this, GetLanguageText("public", "99910"), windowTitle()))
            bitbtnModifyClick();
        // Set only after the question, so that the save above still runs normally. From then on
        // NameEditorExit does nothing, and the editor losing focus during closing brings up no
        // message.
        closing_ = true;
    }
    QDialog::done(result);
}
