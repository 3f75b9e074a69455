/*
 * Runs a dialog that edits one column of a device's values row by row. Choosing a row goes through
 * SelectCell(), which first writes the editor's text back to the row it stood on and then lays the
 * editor over the new one; the marks gathered on the way decide whether done() offers a save. The
 * handlers share editorRow_, RowModified, IsLoading and closing_. The calls come in this order:
 * construction, CreateFrame(), FillDeviceHeader(), filling the grid, FinishEntry(). A step wrapped
 * in Quietly() ends at an exception without passing it on.
 */
#include "ui/forms/zanDialogFrame.h"

#include "ui/controls/zanUnreadSettings.h"
#include "ui/grids/zanCellEditors.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/events/zanQuietly.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

// FinishEntry() reads this column of the first data row to tell a filled grid from an empty one.
constexpr int NumberCol = 1;

} // namespace

TZanDialogFrame::TZanDialogFrame(QWidget* owner, const QString& formName, TDialogFrameOptions options)
    : TZanFormOf<QDialog>(owner, formName), options_(std::move(options))
{
    grpDeviceInfo = NewControl<QGroupBox>("grpDeviceInfo", this);
    // The naming options change only the object names; the member pointers stay the same, so the
    // rest of the frame need not know which names were chosen.
    const bool plain = options_.PlainAddressLabels;
    lblCurSubNetID = NewControl<QLabel>(plain ? "lblSubNetID" : "lblCurSubNetID", grpDeviceInfo);
    lblCurSubNetIDValue = NewControl<QLabel>(plain ? "lblSubNetIDValue" : "lblCurSubNetIDValue", grpDeviceInfo);
    lblCurDeviceID = NewControl<QLabel>(plain ? "lblDeviceID" : "lblCurDeviceID", grpDeviceInfo);
    lblCurDeviceIDValue = NewControl<QLabel>(plain ? "lblDeviceIDValue" : "lblCurDeviceIDValue", grpDeviceInfo);
    lblDeviceType = NewControl<QLabel>(options_.ModelLabels ? "lblModel" : "lblDeviceType", grpDeviceInfo);
    lblDeviceTypeValue =
        NewControl<QLabel>(options_.ModelLabels ? "lblModelValue" : "lblDeviceTypeValue", grpDeviceInfo);
    lblWayOfGetData = NewControl<QLabel>("lblWayOfGetData", grpDeviceInfo);
    lblWayOfGetDataValue = NewControl<QLabel>("lblWayOfGetDataValue", grpDeviceInfo);
    lblDeviceRemark = NewControl<QLabel>("lblDeviceRemark", grpDeviceInfo);
    lblDeviceRemarkValue = NewControl<QLabel>("lblDeviceRemarkValue", grpDeviceInfo);
    if (options_.HasZoneLabel) {
        lblCurZone = NewControl<QLabel>("lblCurZone", grpDeviceInfo);
        lblCurZoneValue = NewControl<QLabel>("lblCurZoneValue", grpDeviceInfo);
    }
    if (options_.HasValueGrid) {
        ValueGrid = NewControl<TZanStringGrid>(options_.GridName, this);
        ValueGrid->SetEditing(false);
        ValueGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
        ValueGrid->setSelectionMode(QAbstractItemView::SingleSelection);
        if (options_.EditorName) {
            // As a child of the viewport the editor is clipped to the cell area and does not cover
            // the grid's header.
            ValueEditor = NewControl<QLineEdit>(options_.EditorName, ValueGrid->viewport());
            // This limit counts characters, not bytes: twenty two-byte characters pass it with 40
            // bytes, so ValueEditorChange() checks the byte length as well.
            ValueEditor->setMaxLength(MaxRemarkBytes);
        }
    }
    bitbtnModifyDevice = NewDialogButton(options_.DeviceButtonName, this);
    bitbtnModifyDB = NewDialogButton(options_.DatabaseButtonName, this);
    bitbtnClose = NewDialogButton("bitbtnClose", this);
}

// The filter goes before the base destructors delete the child widgets. It is null, and the delete
// does nothing, in a dialog without the frame's editor.
TZanDialogFrame::~TZanDialogFrame()
{
    // A focused editor loses its focus while the widgets are torn down: by then the dialog that would take
    // the typed value is gone.
    delete editorExitFilter_;
}

void TZanDialogFrame::CreateFrame()
{
    if (!ValueGrid) {
        CreateForm();
        Quietly([this] { LoadButtonGlyph(bitbtnModifyDevice, QStringLiteral("SAVE.bmp")); });
        bitbtnModifyDB->hide();
        ConnectButtons();
        return;
    }
    // One column more than the parts, for the fixed column 0: three parts make four columns. The
    // two rows are the header and one data row, until the entry sets its own count.
    ValueGrid->SetColCount(int(options_.ColumnParts.size()) + 1);
    ValueGrid->SetRowCount(2);
    CreateForm();
    Quietly([this] {
        LayOutGridColumns(ValueGrid, options_.ColumnParts);
        LoadButtonGlyph(bitbtnModifyDevice, QStringLiteral("SAVE.bmp"));
    });
    bitbtnModifyDB->hide();

    // A click on the cell that is already current does not emit currentCellChanged, so cellClicked
    // is connected too and brings a hidden editor back. A click on another cell may run
    // SelectCell() twice, which does no harm because the second commit finds nothing changed.
    connect(ValueGrid, &QTableWidget::currentCellChanged, this,
            [this](int row) { SelectCell(ValueGrid->GridRow(row)); });
    connect(ValueGrid, &QTableWidget::cellClicked, this, [this](int row) { SelectCell(ValueGrid->GridRow(row)); });
    if (ValueEditor) {
        ValueEditor->hide();
        // textEdited comes only from the user's typing, so the setText() calls in PlaceEditor()
        // and ValueEditorChange() do not run this handler again.
        connect(ValueEditor, &QLineEdit::textEdited, this, [this] { ValueEditorChange(); });
        connect(ValueEditor, &QLineEdit::returnPressed, this, [this] { ValueEditorEnter(); });
        editorExitFilter_ = new TEditorExitFilter(ValueEditor, [this] { ValueEditorExit(); });
    }
    ConnectButtons();
}

void TZanDialogFrame::ConnectButtons()
{
    connect(bitbtnClose, &QPushButton::clicked, this, [this] { close(); });
    if (!options_.FrameSavesOnButtons)
        return;
    connect(bitbtnModifyDevice, &QPushButton::clicked, this, [this] { bitbtnModifyDeviceClick(); });
    connect(bitbtnModifyDB, &QPushButton::clicked, this, [this] { bitbtnModifyDBClick(); });
}

void TZanDialogFrame::FillDeviceHeader(quint8 way, quint8 deviceArea, const QString& model, quint8 subNetID,
                                       quint8 deviceID, const QString& zoneText)
{
    // The way is stored first, because ApplySaveButtonRule() and the IsDatabaseWay() tests below
    // read it.
    WayOfGetData = way;
    CurDeviceArea = deviceArea;
    ApplySaveButtonRule();
    lblDeviceTypeValue->setText(model);
    lblCurSubNetIDValue->setText(QString::number(subNetID));
    lblCurDeviceIDValue->setText(QString::number(deviceID));
    lblWayOfGetDataValue->setText(IsDatabaseWay() ? GetLanguageText("public", "99813")
                                                  : GetLanguageText("public", "99812"));
    if (lblCurZoneValue)
        lblCurZoneValue->setText(zoneText);
    lblDeviceRemarkValue->setText(GetDeviceRemark(IsDatabaseWay(), subNetID, deviceID));
}

void TZanDialogFrame::FinishEntry(int rowToSelect)
{
    RowModified.clear();
    if (!ValueGrid) {
        IsLoading = false;
        return;
    }
    // A grid without entries may still show one blank data row. Leaving RowModified empty makes
    // MarkRow() ignore that row, so text typed there never counts as an unsaved change.
    if (!ValueGrid->Cells(NumberCol, 1).trimmed().isEmpty())
        RowModified.assign(size_t(LastDataRow()), 0);
    // IsLoading is still true here, so a SelectCell() set off by this selection places the editor
    // without taking the focus; HideEditor() then removes it again.
    if (rowToSelect >= 1 && rowToSelect <= LastDataRow())
        ValueGrid->SetRow(rowToSelect);
    HideEditor();
    IsLoading = false;
}

void TZanDialogFrame::ApplySaveButtonRule()
{
    bitbtnModifyDevice->setEnabled(!IsDatabaseWay());
    bitbtnModifyDB->setEnabled(IsDatabaseWay());
}

void TZanDialogFrame::ShowRows(const QList<QStringList>& rows)
{
    if (!ValueGrid)
        return;
    // Row 0 is the header, so the first entry goes to row 1. Texts beyond the last column are
    // dropped, and a short entry leaves its remaining cells as they were.
    ValueGrid->SetRowCount(int(rows.size()) + 1);
    for (int row = 1; row <= rows.size(); ++row)
        for (int col = 1; col < ValueGrid->ColCount() && col <= rows.at(row - 1).size(); ++col)
            ValueGrid->SetCells(col, row, rows.at(row - 1).at(col - 1));
}

void TZanDialogFrame::HideEditor()
{
    if (ValueEditor)
        ValueEditor->hide();
    // Row 0 also tells ValueEditorExit() that there is nothing to write, so text left in the
    // hidden editor cannot reach a row.
    editorRow_ = 0;
}

int TZanDialogFrame::LastDataRow() const
{
    return ValueGrid ? ValueGrid->RowCount() - 1 : 0;
}

QString TZanDialogFrame::ValueOf(int row) const
{
    if (!ValueGrid)
        return QString();
    return ValueGrid->Cells(options_.ValueCol, row);
}

bool TZanDialogFrame::AskedForEmptyValue()
{
    for (int row = 1; row <= LastDataRow(); ++row)
        if (ValueOf(row).trimmed().isEmpty()) {
            // Row 0 of the value column holds its title, which names the missing value to the
            // user. Only the first empty row is reported.
            AskToSetFirst(ValueGrid->Cells(options_.ValueCol, 0), this);
            SelectCell(row);
            return true;
        }
    return false;
}

QStringList TZanDialogFrame::ValueColumn() const
{
    QStringList values;
    for (int row = 1; row <= LastDataRow(); ++row)
        values << ValueOf(row);
    return values;
}

quint8 TZanDialogFrame::HeaderSubNetID() const
{
    // Text that is not a number reads as 0.
    return quint8(lblCurSubNetIDValue->text().trimmed().toUInt());
}

quint8 TZanDialogFrame::HeaderDeviceID() const
{
    return quint8(lblCurDeviceIDValue->text().trimmed().toUInt());
}

QString TZanDialogFrame::HeaderModel() const
{
    return lblDeviceTypeValue->text();
}

QString TZanDialogFrame::HeaderWorkingDIndex() const
{
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(lblCurSubNetIDValue->text().trimmed(), lblCurDeviceIDValue->text().trimmed(),
                                       HeaderModel(), dIndex);
    return dIndex;
}

QString TZanDialogFrame::HeaderZone() const
{
    // A zone text of "3-Hall" gives "3"; a header without the zone label gives an empty string.
    return lblCurZoneValue ? GetSubString(lblCurZoneValue->text(), 1, QStringLiteral("-")).trimmed() : QString();
}

bool TZanDialogFrame::IsRowModified(int row) const
{
    // The bounds come from RowModified and not from the grid, so every row counts as unchanged
    // while there are no marks.
    return row >= 1 && row <= int(RowModified.size()) && RowModified[size_t(row - 1)] == 1;
}

bool TZanDialogFrame::HasUnsavedChange() const
{
    // Both ways of marking count: the single IsModified of dialogs that save everything at once,
    // and the marks of single rows.
    return IsModified || std::find(RowModified.begin(), RowModified.end(), quint8(1)) != RowModified.end();
}

void TZanDialogFrame::MarkRow(int row)
{
    if (row >= 1 && row <= int(RowModified.size()))
        RowModified[size_t(row - 1)] = 1;
}

bool TZanDialogFrame::SetRowCell(int col, int row, const QString& text)
{
    // Only the cell is trimmed, so the text should come trimmed, or its outer spaces count as a
    // change each time. Without a grid LastDataRow() is 0, and the row test returns before
    // ValueGrid is used.
    if (row < 1 || row > LastDataRow() || ValueGrid->Cells(col, row).trimmed() == text)
        return false;
    ValueGrid->SetCells(col, row, text);
    MarkRow(row);
    return true;
}

void TZanDialogFrame::MarkAllRows()
{
    std::fill(RowModified.begin(), RowModified.end(), quint8(1));
}

void TZanDialogFrame::ClearMarks()
{
    // The marks are set to zero but kept, since MarkRow() ignores rows beyond their number and
    // later edits would go unnoticed.
    std::fill(RowModified.begin(), RowModified.end(), quint8(0));
    IsModified = false;
}

QList<int> TZanDialogFrame::MarkedRows() const
{
    QList<int> rows;
    for (int row = 1; row <= int(RowModified.size()); ++row)
        if (IsRowModified(row))
            rows << row;
    return rows;
}

bool TZanDialogFrame::PlacesEditorOn(int row) const
{
    return row >= 1 && row <= LastDataRow();
}

void TZanDialogFrame::PlaceEditor(int row)
{
    // The row is kept even without the frame's own editor, because a dialog with its own reads it
    // through EditorRow().
    editorRow_ = row;
    if (!ValueEditor)
        return;
    PlaceOverCell(ValueEditor, ValueGrid, options_.ValueCol, row, 0, options_.EditorNarrower);
    ValueEditor->setText(ValueOf(row).trimmed());
    ValueEditor->show();
}

void TZanDialogFrame::SelectCell(int row)
{
    if (!ValueGrid)
        return;
    Quietly([&] {
        const TWaitCursor hourglass;
        // This has to come before the editor moves: editorRow_ still names the old row, and
        // PlaceEditor() replaces both the row and the text.
        CommitCellEdits();
        if (row < 1 || row > LastDataRow() || !PlacesEditorOn(row)) {
            HideEditor();   // the editor never stays over another row than the chosen one
        } else {
            PlaceEditor(row);
            if (!IsLoading && ValueEditor) {
                ValueEditor->setFocus();
                if (SelectsEditorText())
                    ValueEditor->selectAll();
            }
        }
        OwnEditorChosen(row);
    });
}

void TZanDialogFrame::ValueEditorChange()
{
    if (!ValueEditor)
        return;
    Quietly([this] {
        const QString text = ValueEditor->text().trimmed();
        // Text over the byte limit is cut and the handler stops there, without calling
        // RemarkTyped() or touching the save buttons.
        if (!IsValidString(text, MaxRemarkBytes, false)) {
            // Cut to whole characters: a two-byte character never loses its second half.
            ValueEditor->setText(BusBytesToText(BusBytesFitting(text, MaxRemarkBytes)));
            // The position is in characters: ten two-byte characters fill the 20 bytes, and the
            // cursor then goes to 10.
            ValueEditor->setCursorPosition(std::min<int>(MaxRemarkBytes, int(ValueEditor->text().size())));
            return;
        }
        RemarkTyped(text);
        // Typing only enables the save button again, for instance after a save disabled it. The
        // cell and its mark change later, in ValueEditorExit().
        if (!SaveRuleOnlyOnChange() || text != ValueOf(editorRow_).trimmed())
            ApplySaveButtonRule();
    });
}

void TZanDialogFrame::ValueEditorExit()
{
    if (!ValueEditor)
        return;
    Quietly([this] {
        const int row = editorRow_;
        // Row 0 means a hidden editor. Once closing_ is set nothing more is written, as done() has
        // already committed the text.
        if (row < 1 || row > LastDataRow() || closing_)
            return;
        const QString text = ValueEditor->text().trimmed();
        // Unchanged text leaves the row unmarked. This also lets the focus loss, a row change and
        // a save each commit the same edit, with only the first having an effect.
        if (!IsValidString(text, MaxRemarkBytes, false) || text == ValueOf(row).trimmed())
            return;
        MarkRow(row);
        ValueGrid->SetCells(options_.ValueCol, row, text);
        ApplySaveButtonRule();
    });
}

void TZanDialogFrame::CommitCellEdits()
{
    ValueEditorExit();
}

void TZanDialogFrame::ValueEditorEnter()
{
    if (!ValueEditor)
        return;
    Quietly([this] {
        const int row = editorRow_;
        if (row < 1)
            return;
        if (row < LastDataRow()) {
            // The text is committed before the grid moves on; the change of the current cell then
            // brings the editor to the next row through SelectCell().
            ValueEditorExit();
            ValueGrid->SetRow(row + 1);
        } else {
            // On the last row Enter only moves the focus to the save button and saves nothing. The
            // database button is hidden, so there the focus stays in the editor.
            QPushButton* save = IsDatabaseWay() ? bitbtnModifyDB : bitbtnModifyDevice;
            if (save->isEnabled() && save->isVisible())
                save->setFocus();
        }
    });
}

void TZanDialogFrame::bitbtnModifyDeviceClick()
{
    Quietly([this] {
        const TWaitCursor hourglass;
        CommitCellEdits();
        // Hiding comes after the commit, because it clears the row the commit writes to.
        HideEditor();
        // The button is off while the save runs, so a second click cannot start another one.
        bitbtnModifyDevice->setEnabled(false);
        if (SaveToDevice()) {
            ClearMarks();
            IsSaved = true;
            // Nothing differs from what was written (a save step may have applied the save button rule).
            bitbtnModifyDevice->setEnabled(false);
        } else {
            // The marks are left alone after a failure, so the same rows are still offered for the
            // next attempt.
            bitbtnModifyDevice->setEnabled(true);
        }
    });
}

void TZanDialogFrame::bitbtnModifyDBClick()
{
    Quietly([this] {
        const TWaitCursor hourglass;
        CommitCellEdits();
        if (SaveToDatabase()) {
            ClearMarks();
            IsSaved = true;
            bitbtnModifyDB->setEnabled(false);
        } else {
            bitbtnModifyDB->setEnabled(true);
        }
    });
}

QString TZanDialogFrame::CloseQuestion() const
{
    return GetLanguageText("public", "99910");
}

void TZanDialogFrame::done(int result)
{
    if (!closing_) {
        // A value typed into an editor counts as typed when the dialog closes from it.
        Quietly([this] { CommitCellEdits(); });
        // Set before the question, whose box runs an event loop: a second done() arriving
        // meanwhile skips this block and does not ask again. It is not set back, so one object
        // serves one opening.
        closing_ = true;
        Quietly([this] {
            if (HasUnsavedChange() && AskYesNo(this, CloseQuestion(), CloseQuestionCaption())) {
                if (IsDatabaseWay())
                    bitbtnModifyDBClick();
                else
                    bitbtnModifyDeviceClick();
            }
            // A save made earlier in the dialog counts too, even when the user has just declined
            // to save later changes.
            if (IsSaved)
                RefreshEditor();
        });
    }
    // This stands outside Quietly(), so the dialog closes whatever the steps above threw or
    // answered.
    QDialog::done(result);
}
