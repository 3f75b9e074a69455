/*
 * Edits the remarks of a switch's ports in a grid, through one line edit laid over the chosen
 * row's remark cell. editorRow_ names the row under the editor, 0 for none, and PortRemarkChanged
 * holds a mark for each port row. editRemarkExit is the step that moves typed text into the grid
 * and marks its row; selecting a row, Enter, the modify button and closing go through it. Save
 * then reads the grid and the marks, not the editor.
 */
#include "devices/room/switch/dialogs/unitEditSwitchPortRemark.h"

#include "devices/room/switch/dialogs/unitEditSwitchRemark.h"
#include "devices/room/switch/protocol/unitUDPSentconstDeviceAreaSwitch.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/events/zanQuietly.h"
#include "ui/controls/zanRemarkEdit.h"
#include "ui/grids/zanStringGrid.h"

#include <QLabel>
#include <algorithm>
#include <QLineEdit>
#include <QPushButton>

namespace {
enum : int { PortCol = 1, RemarkCol = 2 };
}

TfrmEditSwitchPortRemark::TfrmEditSwitchPortRemark(QWidget* owner) : TSwitchDialog(owner, EditSwitchPortRemarkFormName)
{
    lblSwitchID = NewControl<QLabel>("lblSwitchID", this);
    lblSwitchIDValue = NewControl<QLabel>("lblSwitchIDValue", this);
    lblDescribe = NewControl<QLabel>("lblDescribe", this);
    lblDescribeValue = NewControl<QLabel>("lblDescribeValue", this);
    lblSwitchRemark = NewControl<QLabel>("lblSwitchRemark", this);
    lblSwitchRemarkValue = NewControl<QLabel>("lblSwitchRemarkValue", this);
    strgrdRemark = NewControl<TZanStringGrid>("strgrdRemark", this);
    // A child of the viewport, so it shares the cells' coordinates and is clipped to the visible
    // part of the grid.
    editRemark = NewControl<QLineEdit>("editRemark", strgrdRemark->viewport());
    bitbtnModify = NewDialogButton("bitbtnModify", this);
    bitbtnClose = NewCloseButton(this);
    strgrdRemark->SetEditing(false);
    strgrdRemark->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdRemark->setSelectionMode(QAbstractItemView::SingleSelection);
    strgrdRemark->SetColCount(3);
    strgrdRemark->SetRowCount(2);
    CreateForm(true);
    InitRemarkGrid();
    bitbtnModify->setEnabled(false);

    // Both signals are needed: currentCellChanged also covers keyboard moves, while only
    // cellClicked reports a click on the cell that is already current. A click on a new row raises
    // both; the second call finds nothing to commit and reloads the same text.
    connect(strgrdRemark, &QTableWidget::currentCellChanged, this,
            [this](int row) { strgrdRemarkSelectCell(strgrdRemark->GridRow(row)); });
    connect(strgrdRemark, &QTableWidget::cellClicked, this,
            [this](int row) { strgrdRemarkSelectCell(strgrdRemark->GridRow(row)); });
    connect(editRemark, &QLineEdit::textEdited, this, [this] { editRemarkChange(); });
    connect(editRemark, &QLineEdit::returnPressed, this, [this] { editRemarkEnter(); });
    new TEditorExitFilter(editRemark, [this] { editRemarkExit(); });
    connect(bitbtnModify, &QPushButton::clicked, this, [this] { bitbtnModifyClick(); });
}

void TfrmEditSwitchPortRemark::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditSwitchPortRemark", "02900"));
    strgrdRemark->SetCells(PortCol, 0, GetLanguageText("frmEditSwitchPortRemark", "02906"));
    strgrdRemark->SetCells(RemarkCol, 0, GetLanguageText("public", "99821"));
}

void TfrmEditSwitchPortRemark::InitRemarkGrid()
{
    Quietly([this] { LayOutGridColumns(strgrdRemark, {0.2, 0.8}); });
    editRemark->setMaxLength(RemarkBusBytes);
    HideRemarkEditor();
}

void TfrmEditSwitchPortRemark::ReceiveValueFrmSrcForm(const QString& switchID)
{
    lblSwitchIDValue->setText(switchID);
    Quietly([&] {
        TCachedQuery rows;
        if (!RunStatement(rows,
                          QStringLiteral("select tmpSwitch.DeviceType, tmpSwitchPort.PortID, tmpSwitchPort.Remark as PortRemark,"
                                         " tmpSwitch.Remark as SwitchRemark from tmpSwitchPort inner join tmpSwitch"
                                         " on tmpSwitchPort.SwitchID=tmpSwitch.SwitchID where tmpSwitchPort.SwitchID=?"
                                         " order by tmpSwitchPort.PortID"),
                          {SwitchIDOf(switchID).value_or(255)}))
            return;
        QList<QStringList> ports;
        while (rows.next()) {
            if (ports.isEmpty()) {
                lblDescribeValue->setText(GetDescribeFrmDeviceType(quint16(rows.value(0).toUInt())));
                lblSwitchRemarkValue->setText(rows.value(3).toString());
            }
            ports << QStringList{rows.value(1).toString(), rows.value(2).toString()};
        }
        // Row 0 holds the captions, so 8 ports need 9 rows. A switch without ports leaves the
        // caption row alone and no marks.
        strgrdRemark->SetRowCount(int(ports.size()) + 1);
        for (int row = 1; row <= ports.size(); ++row) {
            strgrdRemark->SetCells(PortCol, row, ports[row - 1][0]);
            strgrdRemark->SetCells(RemarkCol, row, ports[row - 1][1]);
        }
        PortRemarkChanged.assign(std::size_t(ports.size()), 0);
    });
    // The editor may still stand over a row of the switch shown before.
    HideRemarkEditor();
    SetChanged(false);
}

int TfrmEditSwitchPortRemark::LastRow() const
{
    // Counts the marks and not the grid's rows: before the first load the grid already has a row
    // 1, but this is 0 and no row can be edited or marked.
    return int(PortRemarkChanged.size());
}

bool TfrmEditSwitchPortRemark::IsRowMarked(int row) const
{
    return row >= 1 && row <= LastRow() && PortRemarkChanged[std::size_t(row - 1)] != 0;
}

// The marks decide whether closing asks to save, so text still in the editor counts only after
// CommitEdits has run.
bool TfrmEditSwitchPortRemark::HasUnsavedChange() const
{
    return std::any_of(PortRemarkChanged.begin(), PortRemarkChanged.end(), [](quint8 mark) { return mark != 0; });
}

void TfrmEditSwitchPortRemark::HideRemarkEditor()
{
    editRemark->hide();
    // With row 0 ChangedEditorText returns none, so a later editRemarkExit cannot write into a
    // cell.
    editorRow_ = 0;
}

void TfrmEditSwitchPortRemark::ClearChangedMarks()
{
    std::fill(PortRemarkChanged.begin(), PortRemarkChanged.end(), quint8(0));
}

void TfrmEditSwitchPortRemark::strgrdRemarkSelectCell(int row)
{
    // What was typed belongs to the row the editor stood over, never to the next one.
    editRemarkExit();
    if (row < 1 || row > LastRow()) {
        HideRemarkEditor();
        return;
    }
    editorRow_ = row;
    PlaceOverCell(editRemark, strgrdRemark, RemarkCol, row, 0, 3);
    // Trimmed here and in the comparison, so merely opening a remark with outer spaces is no
    // change.
    editRemark->setText(strgrdRemark->Cells(RemarkCol, row).trimmed());
    editRemark->show();
    editRemark->setFocus();
    editRemark->selectAll();
}

// Compares with the grid cell, not with the table. Over "Hall", " Hall " gives none and "Hall 2"
// gives "Hall 2"; once that is committed, typing "Hall" again is a new change and the row stays
// marked.
std::optional<QString> TfrmEditSwitchPortRemark::ChangedEditorText() const
{
    if (editorRow_ < 1 || editorRow_ > LastRow())
        return std::nullopt;
    const QString text = editRemark->text().trimmed();
    if (!IsValidString(text, RemarkBusBytes, false) || text == strgrdRemark->Cells(RemarkCol, editorRow_).trimmed())
        return std::nullopt;
    return text;
}

void TfrmEditSwitchPortRemark::editRemarkChange()
{
    FitRemarkWhileTyping(editRemark, RemarkBusBytes);
    // Only turns the button on; the cell and the mark wait for editRemarkExit, and typing the old
    // text back does not turn it off.
    if (ChangedEditorText())
        bitbtnModify->setEnabled(true);
}

// May run several times for one edit: after the first, the cell equals the editor's text and
// nothing more happens.
void TfrmEditSwitchPortRemark::editRemarkExit()
{
    if (const std::optional<QString> text = ChangedEditorText()) {
        PortRemarkChanged[std::size_t(editorRow_ - 1)] = 1;
        strgrdRemark->SetCells(RemarkCol, editorRow_, *text);
        bitbtnModify->setEnabled(true);
    }
}

// Of 8 ports, Enter on row 3 commits and moves to row 4; on row 8 it commits and goes to the
// button, provided that is enabled, so a last row without changes does nothing.
void TfrmEditSwitchPortRemark::editRemarkEnter()
{
    if (editorRow_ >= 1 && editorRow_ < LastRow()) {
        editRemarkExit();
        strgrdRemark->SetRow(editorRow_ + 1);
    } else if (bitbtnModify->isEnabled()) {
        editRemarkExit();
        bitbtnModify->setFocus();
    }
}

// The base's done calls this before HasUnsavedChange, so an open edit is included in the question.
void TfrmEditSwitchPortRemark::CommitEdits()
{
    editRemarkExit();
}

void TfrmEditSwitchPortRemark::bitbtnModifyClick()
{
    // Must come before the button is turned off, because committing an edit turns it on.
    editRemarkExit();
    bitbtnModify->setEnabled(false);
    bitbtnModify->setEnabled(!RunSave());
}

bool TfrmEditSwitchPortRemark::Save()
{
    const std::optional<quint8> id = SwitchIDOf(lblSwitchIDValue->text());
    if (!id)
        return false;
    for (int row = 1; row <= LastRow(); ++row) {
        if (!IsRowMarked(row))
            continue;
        const quint8 port = quint8(strgrdRemark->Cells(PortCol, row).toUInt());
        // The same stripped text goes to the switch and to the table, so the two agree.
        const QString remark = StripQuoteChars(strgrdRemark->Cells(RemarkCol, row));
        // The table is written only once the switch took the row. A failure leaves before the
        // marks are cleared, so rows already written are sent again on the next try.
        if (!ModifySwitchRemark(*id, port, remark) || !UpdateTmpPortRemark(*id, port, remark))
            return false;
    }
    ClearChangedMarks();
    return true;
}
