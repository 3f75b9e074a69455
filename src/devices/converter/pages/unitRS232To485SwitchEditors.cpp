// The switch page's editors over the chosen row: where they go, what a change does at once (the synchronise boxes
// copy a status or a show style into every row), and how each writes its row and marks it when it is left.

#include "devices/converter/pages/unitRS232To485SwitchPage.h"

#include "devices/converter/cbus/zanConverterStrings.h"
#include "devices/converter/rs485/zan485To232Codes.h"
#include "devices/converter/rs485/zan485To232Switches.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The longest hexadecimal command typed: the 25th byte of the command field stays 0.
constexpr int HexCommandBytes = Rs485CommandBytes - 1;
// No limit (the hexadecimal form is checked field by field instead).
constexpr int UnlimitedLength = 32767;

// A command cell shown again in another style, from the bytes it stands for.
QString CommandInStyle(const QString& shown, quint8 from, quint8 to)
{
    // The "no Off command" text is a marker and not a command, so it passes through in any style
    // instead of being parsed.
    if (shown.trimmed() == QLatin1String(Rs485NoOffCommand) || from == to)
        return shown;
    try {
        // The text is parsed to bytes by its old style, turned into the hexadecimal form and shown
        // from there in the new style, so the command's bytes stay the same and only its spelling
        // changes.
        const QByteArray bytes = Rs485TypedCommand(shown, from);
        const QString hex = Rs485CommandHexText(bytes);
        return Rs485CommandShownText(hex, int(bytes.size()), to);
    } catch (const EZanError&) {
        // Text that cannot be parsed in its old style is kept as typed. When the new style is a
        // hexadecimal one, the checks on leaving the editor and before saving still look at it.
        return shown;
    }
}

} // namespace

void TRs485SwitchPage::ConnectEditors()
{
    // The signal gives the table widget's own row number. GridRow turns it into the grid's
    // numbering, where row 0 is the caption row and switches start at 1.
    connect(strgrdUniversalSwitch, &QTableWidget::currentCellChanged, this, [this](int row) {
        strgrdUniversalSwitchSelectCell(strgrdUniversalSwitch->GridRow(row));
    });
    // textEdited and activated report the user's input and not setText or setCurrentIndex, so
    // placing the editors over another row does not mark the page as modified.
    connect(editSwitchRemark, &QLineEdit::textEdited, this, [this] { editSwitchRemarkChange(); });
    connect(cboSwitchStatus, &QComboBox::activated, this, [this] { cboSwitchStatusChange(); });
    connect(cboShowStyle, &QComboBox::activated, this, [this] { cboShowStyleChange(); });
    connect(editOnCOMVariant, &QLineEdit::textEdited, this, [this] { editCOMVariantChange(true); });
    connect(editOffCOMVariant, &QLineEdit::textEdited, this, [this] { editCOMVariantChange(false); });
    // The change handlers above react while the user edits; these exit handlers write the editor's
    // value into the row and mark it for saving.
    new TEditorExitFilter(editSwitchRemark, [this] { editSwitchRemarkExit(); });
    new TEditorExitFilter(cboSwitchStatus, [this] { cboSwitchStatusExit(); });
    new TEditorExitFilter(cboShowStyle, [this] { cboShowStyleExit(); });
    new TEditorExitFilter(editOnCOMVariant, [this] { editCOMVariantExit(true); });
    new TEditorExitFilter(editOffCOMVariant, [this] { editCOMVariantExit(false); });
}

// Row 0 holds the captions, which lets editorRow_ = 0 stand for "no row". A row with a blank
// number cell, as when a range is still being filled, is refused too.
bool TRs485SwitchPage::IsSwitchRow(int row) const
{
    return row >= 1 && row < strgrdUniversalSwitch->RowCount()
           && !strgrdUniversalSwitch->Cells(SwitchNoCol, row).trimmed().isEmpty();
}

// The cells hold the note text and not its ID, so the ID is looked up each time a status is
// compared or sent.
int TRs485SwitchPage::StatusOf(const QString& text) const
{
    TCachedQuery query;
    return GetIDFrmNote(query, "def485To232SwitchStatus", text.trimmed());
}

quint8 TRs485SwitchPage::StyleOf(const QString& text) const
{
    TCachedQuery query;
    return Rs485ShowStyleOf(GetIDFrmNote(query, "def485To232ShowStyle", text.trimmed()));
}

// Marks are indexed from 0 and grid rows from 1: row 1 uses entry 0, row 5 entry 4. Rows outside
// the array are ignored.
void TRs485SwitchPage::Mark(TChangeMark mark, int row)
{
    if (row >= 1 && row <= int(Marks[mark].size()))
        Marks[mark][std::size_t(row - 1)] = true;
}

void TRs485SwitchPage::ClearMarks()
{
    for (auto& marks : Marks)
        marks.fill(false);
}

// Enables saving but marks nothing. What is written depends on Marks, which the exit handlers set,
// so a typed text reaches the converter only after CommitEditors has put it into its row.
void TRs485SwitchPage::SetModified()
{
    IsSwitchPageModified = true;
    btnSaveInSwitch->setEnabled(true);
}

// Has to run before a command text is set: a line edit cuts its text to the current limit, and a
// hexadecimal text is longer than the bytes it stands for.
void TRs485SwitchPage::SetCommandLength(quint8 style)
{
    const int length = style == Rs485TextStyle ? Rs485CommandBytes : UnlimitedLength;
    editOnCOMVariant->setMaxLength(length);
    editOffCOMVariant->setMaxLength(length);
}

bool TRs485SwitchPage::IsValidHexCommand(const QString& text) const
{
    return CheckHexParamList(text.trimmed(), HexCommandBytes, host_.Caption());
}

// ---- Placing the editors -------------------------------------------------------------------------------------

void TRs485SwitchPage::HideEditors()
{
    // Leaves editorRow_ alone. CommitEditors skips hidden editors, so whoever wants their content
    // kept must commit before hiding them.
    for (QWidget* editor : std::initializer_list<QWidget*>{editSwitchRemark, cboSwitchStatus, cboShowStyle,
                                                          editOnCOMVariant, editOffCOMVariant})
        editor->hide();
}

void TRs485SwitchPage::strgrdUniversalSwitchSelectCell(int row)
{
    // What the editors hold belongs to the row they lay over.
    if (row != editorRow_)
        CommitEditors();
    editSwitchRemark->clear();
    editOnCOMVariant->clear();
    editOffCOMVariant->clear();
    if (!IsSwitchRow(row)) {
        editorRow_ = 0;
        HideEditors();
        return;
    }
    editorRow_ = row;
    TZanStringGrid* grid = strgrdUniversalSwitch;
    PlaceOverCell(editSwitchRemark, grid, RemarkCol, row);
    editSwitchRemark->setText(grid->Cells(RemarkCol, row));
    PlaceOverCell(cboSwitchStatus, grid, StatusCol, row);
    cboSwitchStatus->setCurrentIndex(GetItemIndexIncbo(cboSwitchStatus, grid->Cells(StatusCol, row).trimmed(), true, 0));
    PlaceOverCell(cboShowStyle, grid, StyleCol, row);
    cboShowStyle->setCurrentIndex(GetItemIndexIncbo(cboShowStyle, grid->Cells(StyleCol, row).trimmed(), true, 0));
    // The limit follows the style of the new row. Left at the text limit of the previous row, it
    // would cut a long hexadecimal command as it is set below.
    SetCommandLength(StyleOf(grid->Cells(StyleCol, row)));
    PlaceOverCell(editOnCOMVariant, grid, OnCol, row);
    editOnCOMVariant->setText(grid->Cells(OnCol, row));
    PlaceOverCell(editOffCOMVariant, grid, OffCol, row);
    const QString off = grid->Cells(OffCol, row);
    // The marker for "no Off command" appears as an empty editor, so the user never has to delete
    // it. editCOMVariantExit turns an empty text back into the marker.
    editOffCOMVariant->setText(off.trimmed() == QLatin1String(Rs485NoOffCommand) ? QString() : off);
    for (QWidget* editor : std::initializer_list<QWidget*>{editSwitchRemark, cboSwitchStatus, cboShowStyle,
                                                          editOnCOMVariant})
        editor->show();
    // An on-only switch has no Off command to edit, so its Off editor stays hidden and
    // CommitEditors passes over it.
    editOffCOMVariant->setVisible(StatusOf(grid->Cells(StatusCol, row)) != Rs485OnOnlyStatus);
}

bool TRs485SwitchPage::CommitEditors()
{
    if (!IsSwitchRow(editorRow_))
        return true;
    // isVisibleTo tells whether the editor itself was hidden, even while the page or the window is
    // not on screen, where isVisible would be false for each editor.
    const auto shown = [](const QWidget* editor) { return editor->isVisibleTo(editor->parentWidget()); };
    if (shown(editSwitchRemark))
        editSwitchRemarkExit();
    // Stops at the first editor that refuses its value, which has then taken the focus. The style
    // goes before the commands because editCOMVariantExit reads the style from the cell to decide
    // whether the text must be hexadecimal.
    return (!shown(cboSwitchStatus) || cboSwitchStatusExit()) && (!shown(cboShowStyle) || cboShowStyleExit())
           && (!shown(editOnCOMVariant) || editCOMVariantExit(true))
           && (!shown(editOffCOMVariant) || editCOMVariantExit(false));
}

// ---- Remark ------------------------------------------------------------------------------------------------------

void TRs485SwitchPage::editSwitchRemarkChange()
{
    const QString text = editSwitchRemark->text().trimmed();
    // An emptied remark does not enable saving while typing. editSwitchRemarkExit does accept it,
    // and marks the row when the cell held something else.
    if (IsSwitchRow(editorRow_) && !text.isEmpty()
        && text != strgrdUniversalSwitch->Cells(RemarkCol, editorRow_).trimmed())
        SetModified();
}

void TRs485SwitchPage::editSwitchRemarkExit()
{
    const QString text = editSwitchRemark->text().trimmed();
    if (!IsSwitchRow(editorRow_) || text == strgrdUniversalSwitch->Cells(RemarkCol, editorRow_).trimmed())
        return;
    strgrdUniversalSwitch->SetCells(RemarkCol, editorRow_, text);
    Mark(RemarkMark, editorRow_);
    SetModified();
}

// ---- Status ------------------------------------------------------------------------------------------------------

void TRs485SwitchPage::cboSwitchStatusChange()
{
    // HasDevice must hold here because the converter's DIndex is read below without another test.
    if (cboSwitchStatus->currentIndex() < 0 || !IsSwitchRow(editorRow_) || !HasDevice())
        return;
    TZanStringGrid* grid = strgrdUniversalSwitch;
    const QString text = cboSwitchStatus->currentText();
    const int status = StatusOf(text);
    editOffCOMVariant->setVisible(status != Rs485OnOnlyStatus);
    const QString dIndex = ChosenDevice(false)->DIndex;
    // An on/off switch shows its Off command: the one in the cell, else the one the converter keeps.
    const auto showOff = [&](int row) {
        // On-only puts the marker into the Off cell. On/off replaces the marker by the stored
        // command in the row's style, while a real command already in the cell is left alone.
        if (status == Rs485OnOnlyStatus)
            grid->SetCells(OffCol, row, QString::fromLatin1(Rs485NoOffCommand));
        else if (grid->Cells(OffCol, row).trimmed() == QLatin1String(Rs485NoOffCommand))
            grid->SetCells(OffCol, row, Rs485SwitchCommandText(dIndex, grid->Cells(SwitchNoCol, row).toInt(), false,
                                                               StyleOf(grid->Cells(StyleCol, row))));
    };
    if (chkSynStatus->isChecked()) {
        // Each switch row gets the status and its mark, even if it had that status before, so the
        // next save sends the status of the whole grid.
        for (int row = 1; row < grid->RowCount(); ++row) {
            grid->SetCells(StatusCol, row, text);
            showOff(row);
            Mark(StatusMark, row);
        }
        SetModified();
    } else {
        // The status cell is deliberately not written here. cboSwitchStatusExit finds the change
        // by comparing the list with the cell, and if the two already agreed it would set no mark
        // and the status would not be sent.
        showOff(editorRow_);
        if (text != grid->Cells(StatusCol, editorRow_).trimmed())
            SetModified();
    }
    const QString off = grid->Cells(OffCol, editorRow_);
    editOffCOMVariant->setText(off.trimmed() == QLatin1String(Rs485NoOffCommand) ? QString() : off);
}

bool TRs485SwitchPage::cboSwitchStatusExit()
{
    if (!IsSwitchRow(editorRow_))
        return true;
    const QString text = cboSwitchStatus->currentText().trimmed();
    if (text.isEmpty()) {
        // The false result stops CommitEditors, and with it the save, while the focus goes back to
        // the list.
        ShowMessageBox(GetLanguageText("frmRS232To485", "00037"), host_.Caption());
        cboSwitchStatus->setFocus();
        return false;
    }
    if (text != strgrdUniversalSwitch->Cells(StatusCol, editorRow_).trimmed()) {
        strgrdUniversalSwitch->SetCells(StatusCol, editorRow_, text);
        if (StatusOf(text) == Rs485OnOnlyStatus)
            strgrdUniversalSwitch->SetCells(OffCol, editorRow_, QString::fromLatin1(Rs485NoOffCommand));
        Mark(StatusMark, editorRow_);
        SetModified();
    }
    return true;
}

// ---- Show style ------------------------------------------------------------------------------------------------

void TRs485SwitchPage::Restyle(int row, const QString& styleText)
{
    TZanStringGrid* grid = strgrdUniversalSwitch;
    // The old style has to be read before the style cell is overwritten, since both commands are
    // parsed by it.
    const quint8 from = StyleOf(grid->Cells(StyleCol, row));
    const quint8 to = StyleOf(styleText);
    grid->SetCells(StyleCol, row, styleText);
    grid->SetCells(OnCol, row, CommandInStyle(grid->Cells(OnCol, row), from, to));
    grid->SetCells(OffCol, row, CommandInStyle(grid->Cells(OffCol, row), from, to));
    // The style travels with each command: an on/off switch's Off command is written with it too.
    Mark(OnMark, row);
    if (StatusOf(grid->Cells(StatusCol, row)) == Rs485OnOffStatus)
        Mark(OffMark, row);
}

void TRs485SwitchPage::cboShowStyleChange()
{
    if (cboShowStyle->currentIndex() < 0 || !IsSwitchRow(editorRow_) || !HasDevice())
        return;
    TZanStringGrid* grid = strgrdUniversalSwitch;
    const QString text = cboShowStyle->currentText();
    SetCommandLength(StyleOf(text));
    SetModified();
    if (chkSynShowStyle->isChecked()) {
        for (int row = 1; row < grid->RowCount(); ++row)
            Restyle(row, text);
        // The command editors still hold text in the old style. Letting go of the row keeps a
        // later commit from writing that text over the converted cells.
        editorRow_ = 0;
        HideEditors();
        return;
    }
    if (text == grid->Cells(StyleCol, editorRow_).trimmed())
        return;
    // Unlike a status, the style is written to the row at once, together with its marks, so
    // cboShowStyleExit normally finds the cell equal and does not convert a second time.
    Restyle(editorRow_, text);
    editOnCOMVariant->setText(grid->Cells(OnCol, editorRow_));
    const QString off = grid->Cells(OffCol, editorRow_);
    editOffCOMVariant->setText(off.trimmed() == QLatin1String(Rs485NoOffCommand) ? QString() : off);
}

bool TRs485SwitchPage::cboShowStyleExit()
{
    if (!IsSwitchRow(editorRow_))
        return true;
    const QString text = cboShowStyle->currentText().trimmed();
    if (text.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmRS232To485", "00042"), host_.Caption());
        cboShowStyle->setFocus();
        return false;
    }
    // Converting only on a difference matters: the commands in the cells are already in the style
    // the cell names.
    if (text != strgrdUniversalSwitch->Cells(StyleCol, editorRow_).trimmed()) {
        Restyle(editorRow_, text);
        SetModified();
    }
    return true;
}

// ---- On and Off commands ------------------------------------------------------------------------------------

void TRs485SwitchPage::editCOMVariantChange(bool isOn)
{
    if (!IsSwitchRow(editorRow_))
        return;
    const QString text = (isOn ? editOnCOMVariant : editOffCOMVariant)->text().trimmed();
    // A hexadecimal text that is not yet a valid list waits for more typing; its exit says what is wrong.
    if (StyleOf(cboShowStyle->currentText()) != Rs485TextStyle
        && HexParamListProblem(text, HexCommandBytes) != THexListProblem::None)
        return;
    if (text != strgrdUniversalSwitch->Cells(isOn ? OnCol : OffCol, editorRow_).trimmed())
        SetModified();
}

bool TRs485SwitchPage::editCOMVariantExit(bool isOn)
{
    if (!IsSwitchRow(editorRow_))
        return true;
    QLineEdit* editor = isOn ? editOnCOMVariant : editOffCOMVariant;
    const QString text = editor->text().trimmed();
    // The style comes from the cell, which is the one the row will be saved with. On a failed
    // check the cell keeps its old command and the focus returns to the editor.
    if (StyleOf(strgrdUniversalSwitch->Cells(StyleCol, editorRow_)) != Rs485TextStyle && !IsValidHexCommand(text)) {
        editor->setFocus();
        return false;
    }
    const int col = isOn ? OnCol : OffCol;
    // An empty Off command is shown as such.
    const QString cell = !isOn && text.isEmpty() ? QString::fromLatin1(Rs485NoOffCommand) : text;
    // A text equal to its cell sets no mark, so passing through the editor without a change sends
    // nothing to the converter.
    if (cell != strgrdUniversalSwitch->Cells(col, editorRow_).trimmed()) {
        strgrdUniversalSwitch->SetCells(col, editorRow_, cell);
        Mark(isOn ? OnMark : OffMark, editorRow_);
        SetModified();
    }
    return true;
}
