/*
 * Edits the serial strings of one bus-to-serial command in a grid, with lists and a text box laid
 * over the chosen row, and sends the marked rows to the converter. ReceiveValueFrmSrcForm fixes
 * page, command and MaxValue, fills the lists and then the rows, whose cells hold display text.
 * The editors put their contents into the cells when they are left or when CommitCellEdits runs,
 * and SaveToDevice builds each row's bytes from the cells. StoredObject links a row to its entry
 * in the command tables, which takes the new values after the converter has accepted them.
 */
#include "devices/converter/dialogs/unitRs232ObjInfo.h"

#include "devices/converter/cbus/zanConverterCommandEntries.h"
#include "devices/converter/cbus/zanConverterStringRows.h"
#include "devices/converter/cbus/zanConverterStrings.h"
#include "devices/converter/cbus/zanConverterTableRequests.h"
#include "devices/converter/cbus/zanConverterTypes.h"
#include "devices/converter/dialogs/zanCommandDialogRules.h"
#include "devices/converter/pages/unitSumSungConvertHost.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanCellCombo.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboFill.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>

namespace {

namespace ObjCol {
constexpr int Number = 1;
constexpr int Delay = 2;
constexpr int Kind = 3;
constexpr int String = 4;
constexpr int End = 5;
} // namespace ObjCol

// Page 0 edits the bus-to-RS232 table, page 1 the bus-to-RS485 one.
TConverterTable TableOfPage(quint8 page)
{
    return page == 0 ? TConverterTable::BusToRs232 : TConverterTable::BusToRs485;
}

// The editors are one pixel wider than the column they cover.
constexpr int ObjEditorWider = -1;

} // namespace

TfrmRs232ObjInfo::TfrmRs232ObjInfo(QWidget* owner)
    : TZanDialogFrame(owner, QLatin1String(Rs232ObjInfoFormName),
                      {.GridName = "strgrdCMD", .EditorName = nullptr, .ColumnParts = {0.10, 0.15, 0.12, 0.49, 0.14}})
{
    strgrdCMD = ValueGrid;
    lblCmdID = NewControl<QLabel>("lblCmdID", grpDeviceInfo);
    lblCmdIDValue = NewControl<QLabel>("lblCmdIDValue", grpDeviceInfo);
    QWidget* cells = strgrdCMD->viewport();
    cboTime = NewControl<QComboBox>("cboTime", cells);
    cbokind = NewControl<QComboBox>("cbokind", cells);
    editStr = NewControl<QLineEdit>("editStr", cells);
    cboEndStr = NewControl<QComboBox>("cboEndStr", cells);
    pomnuitem = new QAction(editStr);
    pomnuitem->setObjectName(QStringLiteral("pomnuitem"));
    pomnuitem->setShortcut(QKeySequence(Qt::Key_F1));
    pomnuitem->setShortcutContext(Qt::WidgetShortcut);
    editStr->addAction(pomnuitem);
    editStr->setContextMenuPolicy(Qt::ActionsContextMenu);
    chkSynModifyTime = NewControl<QCheckBox>("chkSynModifyTime", this);
    chbSynModifyInfo = NewControl<QCheckBox>("chbSynModifyInfo", this);
    CreateFrame();
    // The dialog writes the converter alone: there is no way of data to show.
    lblWayOfGetData->hide();
    lblWayOfGetDataValue->hide();

    // The comparison with the cell tells two moments apart: while the cell still shows the old
    // text only the save button is enabled, and once the cell equals the list's text the row is
    // marked as well.
    const auto marksItsRow = [this](QComboBox* list, int col) {
        return [this, list, col] {
            // Chosen, the text goes into the row when the list is left; written there, it marks the row.
            if (EditorRow() >= 1 && strgrdCMD->Cells(col, EditorRow()).trimmed() == list->currentText())
                MarkRow(EditorRow());
            EnableSave();
        };
    };
    time_ = new TCellCombo(cboTime, strgrdCMD, ObjCol::Delay, marksItsRow(cboTime, ObjCol::Delay));
    kind_ = new TCellCombo(cbokind, strgrdCMD, ObjCol::Kind, marksItsRow(cbokind, ObjCol::Kind));
    end_ = new TCellCombo(cboEndStr, strgrdCMD, ObjCol::End, marksItsRow(cboEndStr, ObjCol::End));
    // currentIndexChanged also fires for changes made by code, such as the refilling in FillLists.
    // The handlers therefore return at once when EditorRow is below 1, before they touch a cell.
    connect(cboTime, &QComboBox::currentIndexChanged, this, [this] { cboTimeChange(); });
    connect(cbokind, &QComboBox::currentIndexChanged, this, [this] { cbokindChange(); });
    connect(editStr, &QLineEdit::textEdited, this, [this] { editStrChange(); });
    connect(pomnuitem, &QAction::triggered, this, [this] { pomnuitemClick(); });
    new TEditorExitFilter(editStr, [this] { editStrExit(); });
    // Enter moves down one row, and the edits are committed first because the editors are then
    // needed for the next row. On the last data row the focus goes to the save button instead, if
    // that is enabled.
    connect(editStr, &QLineEdit::returnPressed, this, [this] {
        const int row = EditorRow();
        if (row >= 1 && row < LastDataRow()) {
            CommitCellEdits();
            strgrdCMD->SetRow(row + 1);
        } else if (bitbtnModifyDevice->isEnabled()) {
            bitbtnModifyDevice->setFocus();
        }
    });
    // The editors stay over their row while the grid scrolls.
    for (QScrollBar* bar : {strgrdCMD->verticalScrollBar(), strgrdCMD->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { OwnEditorChosen(EditorRow()); });
    HideOwnEditors();
}

void TfrmRs232ObjInfo::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSumSungConvertToZanBus", "00057"));
    pomnuitem->setText(GetLanguageText("frmSumSungConvertToZanBus", "00036"));
    SetUpGrid();
}

void TfrmRs232ObjInfo::SetUpGrid()
{
    const QStringList titles{GetLanguageText("frmSumSungConvertToZanBus", "00017"), GetLanguageText("other", "00706"),
                             GetLanguageText("frmSumSungConvertToZanBus", "00066"),
                             GetLanguageText("frmSumSungConvertToZanBus", "00023"),
                             GetLanguageText("frmSumSungConvertToZanBus", "00067")};
    for (int col = 1; col <= titles.size() && col < strgrdCMD->ColCount(); ++col)
        strgrdCMD->SetCells(col, 0, titles[col - 1]);
}

// ---- Entry ----------------------------------------------------------------------------------------------------

bool TfrmRs232ObjInfo::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, int commandNo, const QString& model,
                                              quint8 page)
{
    const quint16 deviceType = GetDeviceTypeFrmModel(model, subNetID, deviceID, true);
    const TConverterTable table = TableOfPage(page);
    if (page > 1 || !HasConverterTable(deviceType, table) || commandNo < 1
        || commandNo > LastConverterCommand(deviceType, table))
        return false;
    CurPage = page;
    CurCommandNo = commandNo;
    // The string length depends on both converter type and table. The later text limits and the
    // buffer size are derived from it, so a value below 1 leaves nothing to edit and refuses the
    // entry.
    MaxValue = ConverterStringBytes(deviceType, table);
    const TRs232To485* command = FromBusCommandEntry(quint8(table), commandNo);
    if (!command || MaxValue < 1)
        return false;
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    FillDeviceHeader(DeviceWay, ConverterArea, model, subNetID, deviceID);
    lblCmdIDValue->setText(QString::number(commandNo));
    // The lists must be filled before the rows are built, since the delay and style texts of each
    // row are taken from them by position.
    FillLists();
    QList<QStringList> rows;
    for (int m = 1; m <= int(command->Objects.size()); ++m) {
        const TRs232Obj& object = command->Objects[std::size_t(m)];
        if (!object.IsHadUpdated)
            continue;
        const int style = StoredStyleIndex(object.Data);
        // RsTime serves as a position in cboTime: a stored 2 shows the third entry. The first cell
        // holds m itself, so StoredObject finds the right object even when unread ones were
        // skipped and row and object numbers differ.
        rows << QStringList{QString::number(m), cboTime->itemText(object.RsTime), cbokind->itemText(style),
                            style == HexStyleIndex ? StoredHexText(object.Data, MaxValue)
                                                   : StoredStringText(object.Data, MaxValue),
                            StoredEndCharacters(object.Data, MaxValue)};
    }
    // Nothing read, nothing to edit: the dialog is not shown.
    if (rows.isEmpty())
        return false;
    ShowRows(rows);
    FinishEntry();
    HideOwnEditors();
    bitbtnModifyDevice->setEnabled(false);
    return true;
}

void TfrmRs232ObjInfo::FillLists()
{
    TCachedQuery query;
    cboTime->clear();
    cboAddItemOnQuery(query, cboTime,
                      QStringLiteral("select %1 as Remark from tmpRs232Delay order by ID").arg(LanguageNoteColumn()),
                      QStringLiteral("Remark"), QString(), QString(), false);
    cbokind->clear();
    // Positions in this list are compared with HexStyleIndex and AsciiStyleIndex and go into
    // StyleIndex on saving, so the order by ID carries meaning. Another order would make the
    // dialog treat one style as the other.
    cboAddItemOnQuery(query, cbokind,
                      QStringLiteral("select %1 as Remark from def485To232ShowStyle order by ID").arg(LanguageNoteColumn()),
                      QStringLiteral("Remark"), QString(), QString(), false);
    cboEndStr->clear();
    cboEndStr->addItems(EndCharacterChoices());
    cboEndStr->setCurrentIndex(0);
}

// ---- The editors over the chosen row --------------------------------------------------------------------------

void TfrmRs232ObjInfo::HideOwnEditors()
{
    for (TCellCombo* list : {time_, kind_, end_})
        list->Hide();
    editStr->hide();
}

bool TfrmRs232ObjInfo::PlacesEditorOn(int row) const
{
    return row >= 1 && row <= LastDataRow() && !strgrdCMD->Cells(ObjCol::Number, row).trimmed().isEmpty();
}

void TfrmRs232ObjInfo::OwnEditorChosen(int row)
{
    // Scrolling calls this with the current editor row, which lays the editors over the cells' new
    // position. A row other than the edited one, or no edited row at all, hides them.
    if (EditorRow() < 1 || EditorRow() != row) {
        HideOwnEditors();
        return;
    }
    time_->PlaceOver(row);
    ShowStringEditors(row);
    if (!IsLoading)
        cboTime->setFocus();
}

void TfrmRs232ObjInfo::ShowStringEditors(int row)
{
    const bool on = cboTime->currentIndex() > 0;
    if (on) {
        kind_->PlaceOver(row);
        PlaceOverCell(editStr, strgrdCMD, ObjCol::String, row, 0, ObjEditorWider);
        editStr->setText(strgrdCMD->Cells(ObjCol::String, row).trimmed());
        editStr->show();
    } else {
        kind_->Hide();
        editStr->hide();
    }
    // End characters are offered for the text style alone, and only while the delay switches the
    // string on. A delay list without a choice has index -1 and counts as off, just like index 0.
    if (on && cbokind->currentIndex() == AsciiStyleIndex)
        end_->PlaceOver(row);
    else
        end_->Hide();
}

void TfrmRs232ObjInfo::CommitCellEdits()
{
    for (TCellCombo* list : {time_, kind_, end_})
        list->Commit();
    editStrExit();
}

TRs232Obj* TfrmRs232ObjInfo::StoredObject(int row) const
{
    // The entry is looked up afresh by the number in the row's first cell. The result is null when
    // the command has no entry or the number is below 1 or past the end, and callers must check
    // for it. The pointer leads into the command tables themselves, so a write through it changes
    // them directly.
    TRs232To485* command = FromBusCommandEntry(quint8(TableOfPage(CurPage)), CurCommandNo);
    const int m = strgrdCMD->Cells(ObjCol::Number, row).trimmed().toInt();
    if (!command || m < 1 || m > int(command->Objects.size()))
        return nullptr;
    return &command->Objects[std::size_t(m)];
}

void TfrmRs232ObjInfo::EnableSave()
{
    bitbtnModifyDevice->setEnabled(CanModify());
}

// ---- Editing --------------------------------------------------------------------------------------------------

void TfrmRs232ObjInfo::cboTimeChange()
{
    const int row = EditorRow();
    if (row < 1)
        return;
    // What the editors hold is the row's before they go.
    editStrExit();
    kind_->Commit();
    end_->Commit();
    // The new delay decides which other editors show: going from position 0 to 2 brings up kind
    // and string, going back to 0 hides them. The string box is reloaded from its cell here, so
    // typing not yet written to the cell would be lost without the commits above.
    ShowStringEditors(row);
    if (chkSynModifyTime->isChecked() && !cboTime->currentText().isEmpty())
        for (int other = 1; other <= LastDataRow(); ++other)
            SetRowCell(ObjCol::Delay, other, cboTime->currentText());
    EnableSave();
}

void TfrmRs232ObjInfo::cbokindChange()
{
    const int row = EditorRow();
    if (row < 1 || cbokind->currentText().isEmpty())
        return;
    const int kind = cbokind->currentIndex();
    const TRs232Obj* stored = StoredObject(row);
    // Choosing the style the object is stored in brings its stored string back; choosing another
    // empties the box, because hex and plain text are not converted into each other. With a hex
    // string stored, picking the text style clears the box, and picking hex again shows the stored
    // bytes rather than anything typed in between.
    const bool storedIsKind = stored && StoredStyleIndex(stored->Data) == kind;
    if (kind == HexStyleIndex) {
        end_->Hide();
        editStr->setText(storedIsKind ? StoredHexText(stored->Data, MaxValue) : QString());
    } else {
        end_->PlaceOver(row);
        editStr->setText(storedIsKind ? StoredStringText(stored->Data, MaxValue) : QString());
    }
    // Setting the box from code raises no textEdited, so the cell is brought into line here.
    editStrExit();
    EnableSave();
}

void TfrmRs232ObjInfo::editStrChange()
{
    const QString text = editStr->text().trimmed();
    const int kind = cbokind->currentIndex();
    // A text over the limit is cut unless it ends in "<CR>". With a MaxValue of 10, twelve plain
    // characters become the first ten, and the method returns before it enables the save or copies
    // to other rows. setText raises no textEdited, so the cut does not start this handler again.
    if (kind != HexStyleIndex && text.size() > MaxValue && !text.endsWith(QLatin1String("<CR>"))) {
        ShowMessageBox(GetLanguageText("other", "00703") + QString::number(MaxValue), windowTitle());
        editStr->setText(text.left(MaxValue));
        editStr->setCursorPosition(int(editStr->text().size()));
        return;
    }
    if (kind != AsciiStyleIndex && !CheckHexParamList(text, MaxValue, windowTitle()))
        return;
    // A text whose closing "<CR>" has no byte left: the end characters cannot follow it either.
    if (kind == AsciiStyleIndex && text.size() > MaxValue)
        ShowMessageBox(GetLanguageText("other", "00704"), windowTitle());
    EnableSave();
    if (chbSynModifyInfo->isChecked())
        for (int other = 1; other <= LastDataRow(); ++other)
            SetRowCell(ObjCol::String, other, text);
}

void TfrmRs232ObjInfo::editStrExit()
{
    const int row = EditorRow();
    // A hidden box can still hold the text of a row edited earlier. Writing it would overwrite the
    // cell of a row whose string is switched off, so only a box shown within the grid counts.
    if (row < 1 || !editStr->isVisibleTo(strgrdCMD))
        return;
    if (SetRowCell(ObjCol::String, row, editStr->text().trimmed()))
        EnableSave();
}

void TfrmRs232ObjInfo::pomnuitemClick()
{
    if (editStr->isVisibleTo(strgrdCMD) && AddEnterToEdit(editStr, MaxValue, windowTitle()))
        EnableSave();
}

// ---- Storing --------------------------------------------------------------------------------------------------

bool TfrmRs232ObjInfo::SaveToDevice()
{
    // The frame has taken what the editors hold: they go, to be laid over a row chosen again.
    HideOwnEditors();
    if (!CanModify())
        return false;
    saving_ = true;
    const auto saved = qScopeGuard([this] { saving_ = false; });
    for (const int row : MarkedRows()) {
        TRs232Obj* stored = StoredObject(row);
        if (!stored)
            return false;
        // The entry must have MaxValue + 2 bytes before it is handed to StringRowBuffer: with a
        // MaxValue of 10 a shorter one grows to 12, the added bytes being zero. A longer entry
        // keeps its size.
        if (stored->Data.size() < std::size_t(MaxValue) + 2)
            stored->Data.resize(std::size_t(MaxValue) + 2, 0);
        TCachedQuery query;
        TStringRow typed;
        // The cell holds the delay's text, so its ID is looked up again from that text. The
        // buffer's first byte later becomes RsTime, which is used as a list position on loading;
        // IDs and positions in cboTime must therefore agree.
        typed.Leading = GetIDFrmNote(query, QStringLiteral("tmpRs232Delay"), strgrdCMD->Cells(ObjCol::Delay, row).trimmed());
        typed.StyleIndex = GetComboIndexOfText(cbokind, strgrdCMD->Cells(ObjCol::Kind, row).trimmed());
        typed.Text = strgrdCMD->Cells(ObjCol::String, row);
        typed.EndCharacters = strgrdCMD->Cells(ObjCol::End, row);
        const std::optional<QByteArray> buffer = StringRowBuffer(typed, MaxValue, stored->Data);
        if (!buffer) {
            ShowMessageBox(HexListProblemText(THexListProblem::BadElement, MaxValue), windowTitle());
            return false;   // this row and the rows after it keep their marks
        }
        const int objectNo = strgrdCMD->Cells(ObjCol::Number, row).trimmed().toInt();
        if (!ModifyRs232ObjectInfo(subNetID_, deviceID_, quint8(CurCommandNo), quint8(objectNo), *buffer, CurPage))
            return false;
        // Delay and string are taken into the tables only after the converter has accepted the
        // row, and the mark is cleared last. If the second of three marked rows is refused, the
        // first is already stored and unmarked, while the other two stay marked for the next save.
        stored->RsTime = quint8((*buffer)[0]);
        KeepStringRowBuffer(*buffer, stored->Data);
        RowModified[std::size_t(row - 1)] = 0;
    }
    return true;
}

void TfrmRs232ObjInfo::done(int result)
{
    if (saving_)
        return;
    TZanDialogFrame::done(result);
}

void RegisterRs232ObjInfoDialog()
{
    RegisterFormOf<TfrmRs232ObjInfo>(QLatin1String(Rs232ObjInfoFormName));
}
