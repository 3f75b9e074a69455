// Choosing a target row: the editors' exits into the row they were loaded from, then the editors of the new row's
// kind laid over it and filled from its cells; changing a row's kind or a panel-control type.

#include "devices/logic/targets/unitEditMainObj.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/deviceviews/zanTargetPanels.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSpinBox>
#include <QSqlQuery>

namespace {

// The item equal to the text; the first item when none is.
void SelectOrFirst(QComboBox* list, const QString& text)
{
    // The whole text has to match, case included; MatchFixedString alone would also accept an item
    // that differs in case.
    const int index = list->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    // An empty list gets index -1, which Qt takes as no current item.
    list->setCurrentIndex(index >= 0 ? index : (list->count() > 0 ? 0 : -1));
}

} // namespace

// Lays an editor over the cell in column col of curRow_, so curRow_ has to name the right row
// before the call. The column is kept on the editor as its MainObjCol property. The inner parts of
// a panel are laid out after the panel itself has been placed.
void TfrmEditMainObj::ShowOver(QWidget* editor, int col)
{
    editor->setProperty("MainObjCol", col);
    PlaceOverCell(editor, strGrdMianObjInfo, col, curRow_);
    LayOutPanelParts(editor);
    editor->show();
    editor->raise();
}

void TfrmEditMainObj::LayOutPanelParts(QWidget* editor)
{
    if (editor == panBright)
        LayOutLevelPanel({panBright, editBright, scrbarBright});
    else if (editor == panRunTime)
        LayOutRunTimePanel({panRunTime, spineditMinute, lblColon, spineditSecond});
}

// Showing is more than undoing a hide: LoadRowEditors fills the editors from the cells again, so
// whatever they held is replaced. When curRow_ is no data row (row 0 is the title), a call with
// true hides the editors as well.
void TfrmEditMainObj::SetEditorsVisible(bool visible)
{
    if (visible && curRow_ >= 1 && curRow_ < strGrdMianObjInfo->RowCount()) {
        LoadRowEditors(curRow_);
        return;
    }
    for (QWidget* editor : CellEditors())
        editor->hide();
}

// Taken from the list and not from the Kind cell, so it follows a new choice even before the cell
// is rewritten.
quint8 TfrmEditMainObj::EditedKind() const
{
    return GetKindFrmNote(cboKind->currentText().trimmed());
}

void TfrmEditMainObj::strGrdMianObjInfoSelectCell(int row)
{
    const TWaitCursor hourglass;
    if (row < 1 || row >= strGrdMianObjInfo->RowCount()) {
        // The title row and a row past the end have no target to edit; curRow_ keeps its old value
        // here.
        SetEditorsVisible(false);
        return;
    }
    // A row without a subnet leaves the editors and curRow_ with the row they already belong to.
    if (strGrdMianObjInfo->Cells(TargetCol::SubNet, row).trimmed().isEmpty())
        return;
    // The exits come first because curRow_ still names the old row at this point. LoadRowEditors
    // moves curRow_, after which the old text would belong to the wrong row.
    ExitVisibleEditors();
    LoadRowEditors(row);
}

// Lays out the editors for a kind just chosen, without filling them; LoadRowEditors is the one
// that also reads the cells. Kind 4, for example, gets editFirst over First, the level panel over
// Second and the run-time panel over Third, and kind 3 gets none.
void TfrmEditMainObj::ShowKindEditors(quint8 kind)
{
    const quint32 editors = ChangedKindEditors(kind);
    const auto show = [this, editors](QWidget* editor, quint32 bit, int col) {
        if (editors & bit)
            ShowOver(editor, col);
        else
            editor->hide();
    };
    // Clears the former kind's editors first, as several of them share a column and would
    // otherwise lie on top of each other.
    for (QWidget* editor : ParameterEditors())
        editor->hide();
    show(editFirst, MainObjFirst, TargetCol::First);
    show(editSecond, MainObjSecond, TargetCol::Second);
    show(cboSwitchStatus, MainObjSwitchStatus, TargetCol::Second);
    show(panBright, MainObjLevel, TargetCol::Second);
    show(panRunTime, MainObjRunTime, TargetCol::Third);
    show(cboCurtainStatus, MainObjCurtain, TargetCol::Second);
    show(cboReSentCount, MainObjReSent, TargetCol::Third);
    show(cboAirControlGPRS, MainObjGPRS, TargetCol::First);
    show(cboPanelControl, MainObjPanelControl, TargetCol::First);
    show(editGroupPos, MainObjGroupPos, TargetCol::Third);
    show(cboModeForSecurityModule, MainObjSecurityMode, TargetCol::Second);
}

// Moves the editors to the row and fills each from its cell. The kind is read from the cell, and
// RowEditorsOfKind turns it into the set of bits tested below; editors whose bit is missing stay
// hidden.
void TfrmEditMainObj::LoadRowEditors(int row)
{
    // Has to come before the first ShowOver, which places by curRow_.
    curRow_ = row;
    loading_ = true;
    // loading_ stays true while the editors are being filled, and the guard clears it even when a
    // call below throws.
    const auto loaded = qScopeGuard([this] { loading_ = false; });
    TZanStringGrid* grid = strGrdMianObjInfo;
    const auto value = [grid, row](int col) { return CellValue(grid->Cells(col, row)); };

    ShowOver(editSubNetID, TargetCol::SubNet);
    editSubNetID->setText(grid->Cells(TargetCol::SubNet, row).trimmed());
    ShowOver(editDeviceID, TargetCol::Device);
    editDeviceID->setText(grid->Cells(TargetCol::Device, row).trimmed());
    ShowOver(cboKind, TargetCol::Kind);
    const QString kindText = grid->Cells(TargetCol::Kind, row).trimmed();
    cboKind->setCurrentIndex(GetItemIndexIncboCtrl(cboKind, kindText, true, 0));

    const quint8 kind = GetKindFrmNote(kindText);
    const quint32 editors = RowEditorsOfKind(kind);
    for (QWidget* editor : ParameterEditors())
        editor->hide();
    if (editors & MainObjFirst) {
        ShowOver(editFirst, TargetCol::First);
        editFirst->setText(value(TargetCol::First));
    }
    if (editors & MainObjSecond) {
        ShowOver(editSecond, TargetCol::Second);
        editSecond->setText(value(TargetCol::Second));
    }
    // These three lists share the Second column; RowEditorsOfKind sets at most one of their bits
    // for a kind, so they don't cover each other.
    for (auto [list, bit] : {std::pair{cboSwitchStatus, MainObjSwitchStatus}, {cboCurtainStatus, MainObjCurtain},
                             {cboModeForSecurityModule, MainObjSecurityMode}}) {
        if (editors & bit) {
            ShowOver(list, TargetCol::Second);
            SelectOrFirst(list, value(TargetCol::Second));
        }
    }
    if (editors & MainObjLevel) {
        ShowOver(panBright, TargetCol::Second);
        scrbarBright->setValue(value(TargetCol::Second).toInt());
        // Read back from the scroll bar, which clamps to its own range, so that the text and the
        // bar agree. A value that is no number becomes 0 before the clamp.
        editBright->setText(QString::number(scrbarBright->value()));
    }
    if (editors & MainObjRunTime) {
        ShowOver(panRunTime, TargetCol::Third);
        const TRunTime time = ParseRunTime(value(TargetCol::Third));
        spineditMinute->setValue(time.Minutes);
        spineditSecond->setValue(time.Seconds);
    }
    if (editors & MainObjReSent) {
        ShowOver(cboReSentCount, TargetCol::Third);
        QSqlQuery query(PublicConnection);
        // The ID found in the table serves as the list index, so the items have to stand in ID
        // order.
        cboReSentCount->setCurrentIndex(GetIDFrmNote(query, QStringLiteral("tmpSentCount"), value(TargetCol::Third)));
    }
    if (editors & MainObjGroupPos) {
        ShowOver(editGroupPos, TargetCol::Third);
        editGroupPos->setText(value(TargetCol::Third));
    }
    if (editors & MainObjGPRS) {
        ShowOver(cboAirControlGPRS, TargetCol::First);
        // Compared with the whole cell and not with CellValue, because StoredTargetCells writes
        // this note without a unit.
        SelectOrFirst(cboAirControlGPRS, grid->Cells(TargetCol::First, row).trimmed());
    }
    if (editors & MainObjPanelControl) {
        ShowOver(cboPanelControl, TargetCol::First);
        SelectOrFirst(cboPanelControl, grid->Cells(TargetCol::First, row).trimmed());
        // The list index is the control type itself: index 4 leads to the temperature list, index
        // 5 to the fan speeds. Reordering the items would change what a row means.
        ShowPanelControlEditor(value(TargetCol::Second), cboPanelControl->currentIndex());
    }
    if (IsSensorBehaviour()) {
        ShowOver(cboValid, TargetCol::Valid);
        cboValid->setCurrentIndex(GetItemIndexIncbo(cboValid, grid->Cells(TargetCol::Valid, row).trimmed(), true, 0));
    }
}

// Shows the one editor that suits the control type over the Second column, after hiding the six
// that could be there from the former type. Types without a value leave the column without an
// editor.
void TfrmEditMainObj::ShowPanelControlEditor(const QString& value, int controlType)
{
    for (QWidget* editor : {static_cast<QWidget*>(cboSwitchStatus), static_cast<QWidget*>(cboAirControlFen),
                            static_cast<QWidget*>(cboAirControlMode), static_cast<QWidget*>(cboAirControlTem),
                            static_cast<QWidget*>(cboHeatingTEM), static_cast<QWidget*>(editSecond)})
        editor->hide();
    QComboBox* list = nullptr;
    switch (PanelValueEditorOf(controlType)) {
    case TPanelValueEditor::SwitchStatus: list = cboSwitchStatus; break;
    case TPanelValueEditor::Temperature: list = cboAirControlTem; break;
    case TPanelValueEditor::FanSpeed: list = cboAirControlFen; break;
    case TPanelValueEditor::Mode: list = cboAirControlMode; break;
    case TPanelValueEditor::HeatingTemperature: list = cboHeatingTEM; break;
    case TPanelValueEditor::Edit:
        ShowOver(editSecond, TargetCol::Second);
        editSecond->setText(value);
        return;
    case TPanelValueEditor::Dashes:
    case TPanelValueEditor::None: return;
    }
    // list is set by now, as the cases that choose no list have returned.
    ShowOver(list, TargetCol::Second);
    SelectOrFirst(list, value);
}

// Rewrites the cells that the new kind fixes and marks the rows for the save. Does nothing while
// no kind is chosen or no row is loaded.
void TfrmEditMainObj::cboKindChange()
{
    const QString text = cboKind->currentText().trimmed();
    if (text.isEmpty() || curRow_ < 1)
        return;
    const int current = strGrdMianObjInfo->Row();
    const quint8 kind = GetKindFrmNote(text);
    ShowKindEditors(kind);
    TZanStringGrid* grid = strGrdMianObjInfo;
    // Kinds 5 and 6 get the text for all zones or all channels in First, kinds 13 and 14 get
    // dashes in Second and Third, kind 15 in Third. For kind 17 Third is dashed when all rows are
    // changed together, but left alone for a single row.
    const auto retype = [&](int row, bool fromSyncBox) {
        grid->SetCells(TargetCol::Kind, row, text);
        if (kind == 5)
            grid->SetCells(TargetCol::First, row, MainObjText(TMainObjText::AllZones));
        else if (kind == 6)
            grid->SetCells(TargetCol::First, row, MainObjText(TMainObjText::AllChannels));
        if (kind == 13 || kind == 14) {
            grid->SetCells(TargetCol::Second, row, QStringLiteral("--"));
            grid->SetCells(TargetCol::Third, row, QStringLiteral("--"));
        } else if (kind == 15 || (fromSyncBox && kind == 17)) {
            grid->SetCells(TargetCol::Third, row, QStringLiteral("--"));
        }
        MarkRow(row);
    };
    // With the box checked each data row takes the kind and is marked, so the next save sends them
    // all.
    if (chkSynKind->isChecked()) {
        for (int row = 1; row < grid->RowCount(); ++row)
            retype(row, true);
    } else {
        retype(curRow_, false);
    }
    if (current >= 1)
        grid->SetRow(current);
}

void TfrmEditMainObj::cboPanelControlChange()
{
    if (cboPanelControl->currentText().trimmed().isEmpty() || curRow_ < 1)
        return;
    // A panel control uses no third parameter, so Third is dashed for each type.
    WriteCell(TargetCol::Third, QStringLiteral("--"));
    const int type = cboPanelControl->currentIndex();
    if (PanelValueEditorOf(type) == TPanelValueEditor::Dashes)
        WriteCell(TargetCol::Second, QStringLiteral("--"));
    // Read after the write above, so type 0 sees its dashes. For other types the former value is
    // offered to the new editor, and a list that lacks it shows its first item.
    ShowPanelControlEditor(CellValue(strGrdMianObjInfo->Cells(TargetCol::Second, curRow_)), type);
}
