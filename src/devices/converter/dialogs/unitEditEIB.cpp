/*
 * Takes over the rows shown by the converter window, lets them be edited in widgets laid over the
 * chosen row, and sends the changed rows to the converter. The entry call copies the window's grid
 * and fills the lists for the device type; choosing a row then fills and shows the editors from
 * its cells. The save goes the other way, from marked row to entry, converter, EIBTable and window
 * grid. Two flags guard this: placing_ keeps filling the editors from counting as an edit, and
 * saving_ keeps the dialog open during a save. The device type must be known before lists or
 * columns are chosen.
 */
#include "devices/converter/dialogs/unitEditEIB.h"

#include "devices/converter/dialogs/zanEibEditRules.h"
#include "devices/converter/eib/zanEibRowTexts.h"
#include "devices/converter/eib/zanEibTable.h"
#include "devices/converter/eib/zanEibTableRequests.h"
#include "devices/converter/pages/unitEIBHost.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboFill.h"
#include "ui/controls/zanDragOnlyScrollBar.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

constexpr quint16 EIBWriteContext = 1504;
// The editors are one pixel wider than the column they cover.
constexpr int EditEIBEditorWider = -1;

} // namespace

TfrmEditEIB::TfrmEditEIB(QWidget* owner)
    : TZanDialogFrame(owner, QLatin1String(EditEIBFormName),
                      {.GridName = "strgrdEIB",
                       .EditorName = nullptr,
                       .ColumnParts = {0.05, 0.082, 0.082, 0.082, 0.08, 0.08, 0.17, 0.08, 0.10, 0.086, 0.085}})
{
    // The frame's value grid under this dialog's name; it must be set before CreateEditors, which
    // makes the editors children of its viewport.
    strgrdEIB = ValueGrid;
    CreateEditors();
    chkSynMainGroup = NewControl<QCheckBox>("chkSynMainGroup", this);
    chkSynMidGroup = NewControl<QCheckBox>("chkSynMidGroup", this);
    chkSynSubGroup = NewControl<QCheckBox>("chkSynSubGroup", this);
    chkSynSubNetID = NewControl<QCheckBox>("chkSynSubNetID", this);
    chkSynDeviceID = NewControl<QCheckBox>("chkSynDeviceID", this);
    chkSynKind = NewControl<QCheckBox>("chkSynKind", this);
    chkSynValid = NewControl<QCheckBox>("chkSynValid", this);
    // The table copies the pointers, so the editors and check boxes must exist by now. Each entry
    // holds the column, the lowest and highest value and the apply-to-all box; 0..15, 0..7 and
    // 0..255 fit the 4, 3 and 8 bits of a group address.
    addressEditors_ = {TAddressEditor{editMainGroupAddr, EIBCol::MainGroup, 0, 15, chkSynMainGroup},
                       TAddressEditor{editMidGroupAddr, EIBCol::MiddleGroup, 0, 7, chkSynMidGroup},
                       TAddressEditor{editSubGroupAddr, EIBCol::SubGroup, 0, 255, chkSynSubGroup},
                       TAddressEditor{editSubNetID, EIBCol::SubNetID, 1, 255, chkSynSubNetID},
                       TAddressEditor{editDeviceID, EIBCol::DeviceID, 1, 255, chkSynDeviceID}};
    CreateFrame();
    // The dialog writes the converter alone: there is no way of data to show.
    lblWayOfGetData->hide();
    lblWayOfGetDataValue->hide();
    LoadFormIcon(this, QStringLiteral("EIB.ico"));
    for (std::size_t i = 0; i < addressEditors_.size(); ++i) {
        QLineEdit* edit = addressEditors_[i].Edit;
        // textEdited comes only from typing, not from setText, so filling the editors for a new
        // row does not run the handler.
        connect(edit, &QLineEdit::textEdited, this, [this, i] { editAddressChange(int(i)); });
        new TEditorExitFilter(edit, [this, i] { editAddressExit(int(i)); });
    }
    // The editors stay over their row while the grid scrolls.
    for (QScrollBar* bar : {strgrdEIB->verticalScrollBar(), strgrdEIB->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { LayEditorsOver(EditorRow()); });
    HideOwnEditors();
}

void TfrmEditEIB::CreateEditors()
{
    // As children of the viewport the editors share the cells' coordinates and are clipped at the
    // grid's edge when their row scrolls out.
    QWidget* cells = strgrdEIB->viewport();
    editMainGroupAddr = NewControl<QLineEdit>("editMainGroupAddr", cells);
    // The lengths follow the limits in addressEditors_: two digits for 15, one for 7 and three for
    // 255.
    editMainGroupAddr->setMaxLength(2);
    editMidGroupAddr = NewControl<QLineEdit>("editMidGroupAddr", cells);
    editMidGroupAddr->setMaxLength(1);
    editSubGroupAddr = NewControl<QLineEdit>("editSubGroupAddr", cells);
    editSubNetID = NewControl<QLineEdit>("editSubNetID", cells);
    editDeviceID = NewControl<QLineEdit>("editDeviceID", cells);
    cboKind = NewControl<QComboBox>("cboKind", cells);
    editFirstPara = NewControl<QLineEdit>("editFirstPara", cells);
    editSecondPara = NewControl<QLineEdit>("editSecondPara", cells);
    for (QLineEdit* edit : {editSubGroupAddr, editSubNetID, editDeviceID, editFirstPara, editSecondPara})
        edit->setMaxLength(3);
    level_ = NewLevelPanel(cells);
    panBright = level_.Panel;
    editBright = level_.Edit;
    editBright->setMaxLength(3);
    scrbarBright = level_.Bar;
    // The bar opens under the click that chose the row: only a drag or a key moves the level.
    TakeOnlyDragsAndKeys(scrbarBright);
    runTime_ = NewRunTimePanel(cells, false);
    panRunTime = runTime_.Panel;
    spineditMinute = runTime_.Minutes;
    lblColon = runTime_.Colon;
    lblColon->setObjectName(QStringLiteral("lblColon"));
    spineditSecond = runTime_.Seconds;
    cboIsValid = NewControl<QComboBox>("cboIsValid", cells);

    // activated comes only from the user's choice, so setCurrentIndex in OwnEditorChosen writes no
    // cells.
    connect(cboKind, &QComboBox::activated, this, [this] { cboKindChange(); });
    connect(editFirstPara, &QLineEdit::textEdited, this, [this] { editFirstParaChange(); });
    connect(editSecondPara, &QLineEdit::textEdited, this, [this] { editSecondParaChange(); });
    connect(editBright, &QLineEdit::textEdited, this, [this] { editBrightChange(); });
    // Unlike textEdited, valueChanged also comes when code moves the bar; code that must not run
    // scrbarBrightChange blocks the bar's signals first.
    connect(scrbarBright, &QScrollBar::valueChanged, this, [this] { scrbarBrightChange(); });
    connect(cboIsValid, &QComboBox::activated, this, [this] { cboIsValidChange(); });
    // Turning the spin boxes only enables the save; the run time reaches its cell when one of them
    // is left or the edits are committed.
    for (QSpinBox* spin : {spineditMinute, spineditSecond})
        connect(spin, &QSpinBox::valueChanged, this, [this] { EnableSave(); });
    new TEditorExitFilter(cboKind, [this] { cboKindExit(); });
    new TEditorExitFilter(editFirstPara, [this] { editParaExit(editFirstPara, EIBCol::FirstPara); });
    new TEditorExitFilter(editSecondPara, [this] { editParaExit(editSecondPara, EIBCol::SecondPara); });
    new TEditorExitFilter(editBright, [this] { scrbarBrightExit(false); });
    new TEditorExitFilter(scrbarBright, [this] { scrbarBrightExit(true); });
    new TEditorExitFilter(spineditMinute, [this] { spineditMinuteExit(); });
    new TEditorExitFilter(spineditSecond, [this] { spineditMinuteExit(); });
    new TEditorExitFilter(cboIsValid, [this] { cboIsValidExit(); });
}

void TfrmEditEIB::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEIB", "00019"));
}

bool TfrmEditEIB::IsModel1000() const
{
    return IsEIB1000(CurDeviceType);
}

int TfrmEditEIB::ValidCol() const
{
    // Model 1000 keeps its valid flag in the column that holds the run time for the other types,
    // so cboIsValid is filled, laid out and stored through this method.
    return IsModel1000() ? EIBCol::RunTime : EIBCol::Direction;
}

// ---- Entry ----------------------------------------------------------------------------------------------------

bool TfrmEditEIB::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model,
                                         TZanStringGrid* grid)
{
    // Nothing read, nothing to edit: the dialog is not shown.
    if (!grid || grid->Cells(EIBCol::TableNo, 1).trimmed().isEmpty())
        return false;
    // The pointer is kept for CopyRowToWindow and not owned, so the window's grid must outlive
    // every save made here.
    windowGrid_ = grid;
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    // Set before InitEditors, which picks the kind and valid lists by it.
    CurDeviceType = deviceType;
    FillDeviceHeader(DeviceWay, EIBConverterArea, model, subNetID, deviceID);
    CopyGrid(grid);
    InitEditors();
    FinishEntry();
    HideOwnEditors();
    // Nothing to store until something is edited.
    bitbtnModifyDevice->setEnabled(false);
    return true;
}

void TfrmEditEIB::CopyGrid(const TZanStringGrid* from)
{
    // The size is set first, then the cells. Row 0 is copied along with the data rows, which begin
    // at 1, while column 0 is left alone here and in CopyRowToWindow.
    strgrdEIB->SetColCount(from->ColCount());
    strgrdEIB->SetRowCount(from->RowCount());
    for (int col = 1; col < from->ColCount(); ++col) {
        strgrdEIB->SetColWidths(col, from->ColWidths(col));
        for (int row = 0; row < from->RowCount(); ++row)
            strgrdEIB->SetCells(col, row, from->Cells(col, row));
    }
}

void TfrmEditEIB::InitEditors()
{
    // Both lists are emptied first, so a second entry into the same dialog does not double them.
    cboKind->clear();
    cboKind->addItems(EIBKindTexts(IsModel1000()));
    cboIsValid->clear();
    // OwnEditorChosen finds the current item by the cell's text, so the items must read as the
    // window writes them in the grid.
    if (IsModel1000()) {
        TCachedQuery query;
        cboAddItemOnQuery(query, cboIsValid,
                          QStringLiteral("select %1 as Remark from defYesNoEIB order by ID").arg(LanguageNoteColumn()),
                          QStringLiteral("Remark"), QString(), QString(), false);
    } else {
        for (quint8 direction = 0; direction <= 2; ++direction)
            cboIsValid->addItem(EIBDirectionText(direction));
    }
}

// ---- The editors over the chosen row --------------------------------------------------------------------------

void TfrmEditEIB::HideOwnEditors()
{
    for (const TAddressEditor& address : addressEditors_)
        address.Edit->hide();
    for (QWidget* editor : std::initializer_list<QWidget*>{cboKind, editFirstPara, editSecondPara, panBright,
                                                           panRunTime, cboIsValid})
        editor->hide();
}

bool TfrmEditEIB::PlacesEditorOn(int row) const
{
    // Row 1 answers for the whole grid: an empty table number there means nothing was read, and
    // then no row gets editors.
    return row >= 1 && row <= LastDataRow() && !strgrdEIB->Cells(EIBCol::TableNo, 1).trimmed().isEmpty();
}

int TfrmEditEIB::KindOfRow(int row) const
{
    // The kind comes from the cell, not from cboKind, so a choice counts only once it is written
    // into the row.
    return EIBKindOfText(IsModel1000(), strgrdEIB->Cells(EIBCol::Kind, row));
}

void TfrmEditEIB::OfferKindsFor(int row)
{
    if (IsModel1000())
        return;   // its data types have no string conversion
    // The string conversion is the last item, at index EIBStringKind, and the item count tells
    // whether it is there. Going from a row within the string limit to one past it removes the
    // item, and a further row past it changes nothing. A table number that is empty or not a
    // number reads as 0 and leaves the list as it is.
    const int tableNo = StrToIntDef(strgrdEIB->Cells(EIBCol::TableNo, row).trimmed(), 0);
    const int kinds = EIBStringKind + 1;
    if (tableNo >= 1 && tableNo <= EIBLastStringTableNo && cboKind->count() < kinds)
        cboKind->addItem(EIBObjectKindText(EIBStringKind));
    else if (tableNo > EIBLastStringTableNo && cboKind->count() == kinds)
        cboKind->removeItem(EIBStringKind);
}

void TfrmEditEIB::OwnEditorChosen(int row)
{
    if (EditorRow() < 1 || EditorRow() != row) {
        HideOwnEditors();
        return;
    }
    // While this is set, EnableSave and CommitCellEdits do nothing. Without it, a commit during
    // the filling could write a mix of the old and the new row's values. The guard clears it on
    // leaving the method.
    placing_ = true;
    const auto placed = qScopeGuard([this] { placing_ = false; });
    // Must precede the search for the kind below, or a string row's text would not be found in a
    // list left short by another row.
    OfferKindsFor(row);
    LayEditorsOver(row);
    for (const TAddressEditor& address : addressEditors_) {
        address.Edit->setText(strgrdEIB->Cells(address.Col, row).trimmed());
        address.Edit->show();
    }
    // The search ignores case. Without a match the index is -1 and the box blank, and the exit
    // handlers write nothing for a blank box.
    cboKind->setCurrentIndex(cboKind->findText(strgrdEIB->Cells(EIBCol::Kind, row).trimmed(), Qt::MatchFixedString));
    cboKind->show();
    cboIsValid->setCurrentIndex(
        cboIsValid->findText(strgrdEIB->Cells(ValidCol(), row).trimmed(), Qt::MatchFixedString));
    cboIsValid->show();
    ShowKindEditors();
    if (!IsLoading)
        editMainGroupAddr->setFocus();
}

void TfrmEditEIB::ShowKindEditors()
{
    const int row = EditorRow();
    if (row < 1)
        return;
    // Visibility is more than looks: the exit handlers of the parameters, level and run time skip
    // a hidden editor, so one that does not belong to the kind cannot write its leftover text.
    const TEIBEditorsShown shown = EIBEditorsShown(IsModel1000(), KindOfRow(row));
    editFirstPara->setText(EIBCellValue(strgrdEIB->Cells(EIBCol::FirstPara, row)));
    editFirstPara->setVisible(shown.First);
    editSecondPara->setText(EIBCellValue(strgrdEIB->Cells(EIBCol::SecondPara, row)));
    editSecondPara->setVisible(shown.Second);
    panBright->setVisible(shown.LevelAndRunTime);
    panRunTime->setVisible(shown.LevelAndRunTime);
    if (!shown.LevelAndRunTime)
        return;
    // The level of a cell without one is 0; a run time without one becomes 0:0.
    const QSignalBlocker quietBar(scrbarBright);
    // Text that is not a number gives 0, and a number above EIBTopLevel is drawn down to it. With
    // the bar's signals blocked, the edit box has to be set by hand.
    const int level = StrToIntDef(EIBCellValue(strgrdEIB->Cells(EIBCol::SecondPara, row)), 0);
    scrbarBright->setValue(qBound(0, level, EIBTopLevel));
    editBright->setText(QString::number(scrbarBright->value()));
    // Written without marking the row, since choosing a row is not an edit. The text has the form
    // spineditMinuteExit builds, so untouched boxes match the cell.
    if (strgrdEIB->Cells(EIBCol::RunTime, row).trimmed() == QLatin1String("N/A"))
        strgrdEIB->SetCells(EIBCol::RunTime, row, QStringLiteral("0:0"));
    const QString runTime = strgrdEIB->Cells(EIBCol::RunTime, row).trimmed();
    const QSignalBlocker quietMinutes(spineditMinute);
    const QSignalBlocker quietSeconds(spineditSecond);
    // A run time of "2:30" gives 2 minutes and 30 seconds; a part that is missing or not a number
    // gives 0.
    spineditMinute->setValue(StrToIntDef(GetSubString(runTime, 1, QStringLiteral(":")).trimmed(), 0));
    spineditSecond->setValue(StrToIntDef(GetSubString(runTime, 2, QStringLiteral(":")).trimmed(), 0));
}

void TfrmEditEIB::LayEditorsOver(int row)
{
    // The scroll bars call this too, also when no row is chosen.
    if (row < 1)
        return;
    for (const TAddressEditor& address : addressEditors_)
        PlaceOverCell(address.Edit, strgrdEIB, address.Col, row, 0, EditEIBEditorWider);
    PlaceOverCell(cboKind, strgrdEIB, EIBCol::Kind, row, 0, EditEIBEditorWider);
    PlaceOverCell(editFirstPara, strgrdEIB, EIBCol::FirstPara, row, 0, EditEIBEditorWider);
    // This editor and the level panel share a column; ShowKindEditors decides which of them is
    // seen.
    PlaceOverCell(editSecondPara, strgrdEIB, EIBCol::SecondPara, row, 0, EditEIBEditorWider);
    PlaceOverCell(panBright, strgrdEIB, EIBCol::SecondPara, row, 0, EditEIBEditorWider);
    // Run after the panel was placed, since the placing can change its size and its parts have to
    // follow.
    LayOutLevelPanel(level_);
    PlaceOverCell(panRunTime, strgrdEIB, EIBCol::RunTime, row, 0, EditEIBEditorWider);
    LayOutRunTimePanel(runTime_);
    PlaceOverCell(cboIsValid, strgrdEIB, ValidCol(), row, 0, EditEIBEditorWider);
}

void TfrmEditEIB::EnableSave()
{
    if (!placing_)
        bitbtnModifyDevice->setEnabled(CanModify());
}

QList<int> TfrmEditEIB::RowsOf(const QCheckBox* sync) const
{
    // Rows without a table number are left out when the box is ticked. With the box clear and no
    // row chosen the list is empty, so the callers' loops do nothing.
    QList<int> rows;
    if (sync->isChecked()) {
        for (int row = 1; row <= LastDataRow(); ++row)
            if (!strgrdEIB->Cells(EIBCol::TableNo, row).trimmed().isEmpty())
                rows << row;
    } else if (EditorRow() >= 1) {
        rows << EditorRow();
    }
    return rows;
}

// ---- Storing --------------------------------------------------------------------------------------------------

void TfrmEditEIB::CopyRowToWindow(int row)
{
    // The window's grid may have become smaller than the copy since the entry, so rows and columns
    // beyond it are skipped.
    if (!windowGrid_ || row >= windowGrid_->RowCount())
        return;
    for (int col = 1; col < strgrdEIB->ColCount() && col < windowGrid_->ColCount(); ++col)
        windowGrid_->SetCells(col, row, strgrdEIB->Cells(col, row));
}

bool TfrmEditEIB::SaveToDevice()
{
    // The frame has put its editor away: the dialog's own go too, to be laid over a row chosen again.
    HideOwnEditors();
    if (!CanModify())
        return false;
    saving_ = true;
    // Clears the flag on a failed save as well; otherwise done would go on refusing to close the
    // dialog.
    const auto saved = qScopeGuard([this] { saving_ = false; });
    for (const int row : MarkedRows()) {
        QStringList cells;
        // Column 0 is skipped, so an index in cells is the column less one: cells.value(0) is
        // column 1, the table number.
        for (int col = 1; col < strgrdEIB->ColCount(); ++col)
            cells << strgrdEIB->Cells(col, row);
        const int entryNo = StrToIntDef(cells.value(0).trimmed(), 0) - 1;
        // Works on a copy, so EIBTable stays as it was if the row is refused. Table number 5
        // starts from entry 4; an empty number gives -1 and, like one past the table's end, starts
        // from a blank entry.
        TEIBEntry entry = entryNo >= 0 && entryNo < int(EIBTable.size()) ? EIBTable[std::size_t(entryNo)] : TEIBEntry{};
        // A row outside its limits is not sent; it and the rows after it keep their marks.
        if (!EIBEntryOfRow(cells, CurDeviceType, entry, true))
            return false;
        const TEIBWrite write = EIBWriteOf(entry, CurDeviceType);
        if (!ModifyEIB(subNetID_, deviceID_, write, EIBWriteContext, CurDeviceType))
            return false;
        // Reached only after the converter took the row, so table, window and mark change
        // together. If the third of five marked rows fails, the first two are stored and unmarked,
        // and the next save starts with the third.
        StoreEIBWrite(write, CurDeviceType);
        CopyRowToWindow(row);
        // The marks count from 0 and the data rows from 1.
        RowModified[std::size_t(row - 1)] = 0;
    }
    return true;
}

void TfrmEditEIB::done(int result)
{
    // The request is dropped, not kept for later: closing has to be asked for again after the
    // save.
    if (saving_)
        return;
    TZanDialogFrame::done(result);
}

void RegisterEditEIBDialog()
{
    RegisterFormFactory(QLatin1String(EditEIBFormName), [](QWidget* owner) -> QWidget* { return new TfrmEditEIB(owner); });
}
