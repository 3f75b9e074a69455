/*
 * Shows the objects held in tmpObjState as grid rows and sends edited states and save settings
 * back to the controller. ReceiveValueFrmSrcForm() fills the grid along with three parallel
 * vectors for kind, object number and changed flag, where grid row r has index r - 1. Drop-down
 * lists are laid over the selected row, and their text has to be committed to the cells before the
 * selection moves or Save reads them. btnSaveClick() turns the texts of the changed rows back into
 * IDs, checks them together, then sends row by row and clears each flag as the device confirms.
 */
#include "devices/logic/dialogs/unitSaveState.h"

#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanCellCombo.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

namespace {

constexpr int Columns = 9;
constexpr int FixedColWidth = 12;
// Shares of the width left beside column 0, which has its own fixed width. They add up to 0.96, so
// 1000 pixels give 70, 80, 80, 180, 100 and three times 150, which is 960 in total.
constexpr double ColumnShares[Columns] = {0, 0.07, 0.08, 0.08, 0.18, 0.1, 0.15, 0.15, 0.15};
constexpr int KindCol = 4;

// Kinds that carry a second state, and kinds for which one makes no sense.
bool HasSecondState(int type)
{
    // Only these kinds get the second list and have their second state looked up. For the others
    // CodesOf() sends 0.
    return type == 12 || type == 16;
}

bool LacksSecondState(int type)
{
    return type == 8 || type == 9 || type > 16;
}

} // namespace

TFrmSaveState::TFrmSaveState(QWidget* owner) : TZanFormOf<QDialog>(owner, QLatin1String(SaveStateFormName))
{
    lblObjCount = NewControl<QLabel>("lblObjCount", this);
    lblObjCountValue = NewControl<QLabel>("lblObjCountValue", this);
    lblCurObjIndex = NewControl<QLabel>("lblCurObjIndex", this);
    lblCurObjIndexValue = NewControl<QLabel>("lblCurObjIndexValue", this);
    for (QLabel* value : {lblObjCountValue, lblCurObjIndexValue})
        value->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    chbSave = NewControl<QCheckBox>("chbSave", this);
    chbSave->setStyleSheet(QStringLiteral("color: green; font-weight: bold"));
    gbObjInfo = NewControl<QGroupBox>("gbObjInfo", this);
    strObj = NewControl<TZanStringGrid>("strObj", gbObjInfo);
    strObj->SetColCount(Columns);
    strObj->SetRowCount(2);
    strObj->setSelectionBehavior(QAbstractItemView::SelectRows);
    strObj->setSelectionMode(QAbstractItemView::SingleSelection);
    strObj->SetEditing(false);
    // The lists are children of the viewport, so their positions are in the same coordinates as
    // the cells they cover.
    cboOnOff = NewControl<QComboBox>("cboOnOff", strObj->viewport());
    cboState = NewControl<QComboBox>("cboState", strObj->viewport());
    cboSave = NewControl<QComboBox>("cboSave", strObj->viewport());
    mygra = NewControl<TGauge>("mygra", this);
    btnSave = NewControl<QPushButton>("btnSave", this);
    btnExit = NewControl<QPushButton>("btnExit", this);
    CreateForm();
    // The gauge runs along the bottom of the object list, in the gap above the buttons.
    const QRect list = gbObjInfo->geometry();
    // Needs the laid-out geometry, hence after CreateForm(). QRect::bottom() is y + height - 1, so
    // a group at y 40 with height 200 ends at 239 and the gauge starts at 247.
    mygra->setGeometry(list.x(), list.bottom() + 8, list.width(), 16);
    mygra->hide();
    SizeColumns();

    // Both lookups must be read before the combo boxes are filled from them, and they are kept
    // because Save uses them to turn cell texts back into IDs.
    warnStates_ = ReadNotes("tmpWarnState");
    saveInfos_ = ReadNotes("tmpStateSaveInfo");
    cboOnOff->addItems(warnStates_.Texts);
    cboState->addItems(warnStates_.Texts);
    cboSave->addItems(saveInfos_.Texts);
    // A list's text reaching its cell marks the row; a save setting chosen goes to its rows at once.
    const auto markWhenWritten = [this](TCellCombo*& list, QComboBox* combo, int col) {
        // The member pointer is captured by reference because it is still null when this callback
        // is built; the TCellCombo is created from it afterwards. Comparing the list with the cell
        // marks the row only once the text has really been written there.
        return [this, &list, combo, col] {
            if (combo->currentText() == strObj->Cells(col, list->Row()).trimmed())
                MarkRow(list->Row());
        };
    };
    onOff_ = new TCellCombo(cboOnOff, strObj, StateCol, markWhenWritten(onOff_, cboOnOff, StateCol));
    state_ = new TCellCombo(cboState, strObj, SecondStateCol, markWhenWritten(state_, cboState, SecondStateCol));
    save_ = new TCellCombo(cboSave, strObj, SaveCol, [this] { cboSaveChange(); });

    // The table's row number is converted to the grid's own count, in which row 0 holds the
    // captions and objects start at 1.
    connect(strObj, &QTableWidget::currentCellChanged, this,
            [this](int row, int) { strObjSelectCell(strObj->GridRow(row)); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnExit, &QPushButton::clicked, this, &QWidget::close);
}

void TFrmSaveState::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("FrmSaveState", "00005"));
    const QString headers[Columns] = {QString(),
                                      GetLanguageText("frmSensorTouchPoint", "03312"),
                                      GetLanguageText("frmSensorTouchPoint", "03313"),
                                      GetLanguageText("frmSensorTouchPoint", "03314"),
                                      GetLanguageText("frmSensorTouchPoint", "03315"),
                                      GetLanguageText("frmSensorTouchPoint", "03316"),
                                      GetLanguageText("frmSensorTouchPoint", "03317"),
                                      GetLanguageText("FrmSaveState", "00004"),
                                      GetLanguageText("FrmSaveState", "00001")};
    for (int col = 1; col < Columns; ++col)
        strObj->SetCells(col, 0, headers[col]);
}

void TFrmSaveState::SizeColumns()
{
    // The grid's own width as laid out (its viewport is sized only once it is shown).
    strObj->SetColWidths(0, FixedColWidth);
    // Room for the vertical scroll bar is set aside whether or not it is showing, so the columns
    // still fit when a long list brings it up.
    const int width = strObj->width() - 2 * strObj->frameWidth() - FixedColWidth
                      - strObj->verticalScrollBar()->sizeHint().width();
    for (int col = 1; col < Columns; ++col)
        strObj->SetColWidths(col, int(std::lround(width * ColumnShares[col])));
    WidenColumnsToCaptions(strObj);
}

// The column and table names are put into the statement as text, since SQL parameters can stand
// for values only. If the query fails the result is empty: the combo box gets no items and IDOf()
// finds nothing.
TFrmSaveState::TNotes TFrmSaveState::ReadNotes(const char* table)
{
    TNotes notes;
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select ID, %1 from %2 order by ID").arg(LanguageNoteColumn(),
                                                                               QLatin1String(table)),
                      {}))
        return notes;
    while (query.next()) {
        // ID and text are added in the same pass, which keeps them at the same index. IDOf()
        // depends on that.
        notes.IDs.push_back(query.value(0).toInt());
        notes.Texts << query.value(1).toString().trimmed();
    }
    return notes;
}

// Matches the whole trimmed text and takes the first hit when a text occurs twice. With texts A
// and B for IDs 3 and 7, " B " gives 7, and an unknown text gives nothing.
std::optional<int> TFrmSaveState::TNotes::IDOf(const QString& text) const
{
    const qsizetype at = Texts.indexOf(text.trimmed());
    return at < 0 ? std::nullopt : std::optional(IDs[std::size_t(at)]);
}

void TFrmSaveState::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 objectCount)
{
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    // The count is for display only; the number of rows comes from the table.
    lblObjCountValue->setText(QString::number(objectCount));
    ShowObjectStates();
    btnSave->setEnabled(CanModify());
}

int TFrmSaveState::LastRow() const
{
    // Row 0 holds the captions, so this is also the number of objects, and 0 when there are none.
    return strObj->RowCount() - 1;
}

void TFrmSaveState::ShowObjectStates()
{
    // The lists are hidden before the rows are replaced, because a row number may belong to
    // another object afterwards.
    onOff_->Hide();
    state_->Hide();
    save_->Hide();
    changed_.clear();
    types_.clear();
    ids_.clear();
    std::vector<QStringList> rows;
    TCachedQuery query;
    // In the order of the object numbers: the device answers them one by one and the rows came as they came.
    if (RunStatement(query, QStringLiteral("select ID, SubNetID, DeviceID, Type, SampleArea, SampleState, "
                                           "RemoteState, HasSave from tmpObjState order by ID"),
                     {})) {
        while (query.next()) {
            const int type = query.value(3).toInt();
            const auto note = [](const char* table, int id) {
                QString text;
                GetNoteFrmIDInTable(QLatin1String(table), quint8(id), text);
                return text.trimmed();
            };
            // Kind 12 shows the stored remote state, kind 9 shows "--", and kind 3 stays blank
            // because neither test holds for it.
            const QString second = LacksSecondState(type)  ? QStringLiteral("--")
                                   : HasSecondState(type) ? note("tmpWarnState", query.value(6).toInt())
                                                          : QString();
            // The order must follow grid columns 1 to 8, since entry n goes to column n + 1.
            // SampleState is entry 5 and so lands in StateCol, 6.
            rows.push_back({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                            note("defLogicType", type), query.value(4).toString(),
                            note("tmpWarnState", query.value(5).toInt()), second,
                            note("tmpStateSaveInfo", query.value(7).toInt())});
            // The cells hold only texts, so the raw kind and the object number are kept beside
            // them for the lists and for Save.
            types_.push_back(type);
            ids_.push_back(query.value(0).toInt());
        }
    }
    // Without the blocker, resizing the grid could move the current cell and run
    // strObjSelectCell() while the rows are half replaced.
    const QSignalBlocker quiet(strObj);
    strObj->SetRowCount(int(rows.size()) + 1);
    for (int row = 1; row <= int(rows.size()); ++row)
        for (int col = 1; col < Columns; ++col)
            strObj->SetCells(col, row, rows[std::size_t(row - 1)].value(col - 1));
    changed_.assign(rows.size(), 0);
}

void TFrmSaveState::MarkRow(int row)
{
    // Rows outside the data are ignored. That covers the caption row and the time during a reload,
    // when changed_ is empty.
    if (row >= 1 && row <= int(changed_.size()))
        changed_[std::size_t(row - 1)] = 1;
}

bool TFrmSaveState::IsRowChanged(int row) const
{
    return row >= 1 && row <= int(changed_.size()) && changed_[std::size_t(row - 1)] == 1;
}

void TFrmSaveState::CommitLists()
{
    // Hidden lists are passed over. The second-state list is hidden for kinds without such a
    // state, so its leftover text stays out of their cells.
    for (TCellCombo* list : {onOff_, state_, save_})
        if (list->IsShown())
            list->Commit();
}

void TFrmSaveState::strObjSelectCell(int row)
{
    const TWaitCursor hourglass;
    lblCurObjIndexValue->setText(QString::number(row));
    if (row < 1 || row > LastRow()) {
        CommitLists();
        onOff_->Hide();
        state_->Hide();
        save_->Hide();
        return;
    }
    // The grid starts with one blank row that has no entry in types_. Returning here also keeps
    // the lookup further down within its bounds.
    if (strObj->Cells(StateCol, row).isEmpty())
        return;
    // What a list holds belongs to the row it stood over.
    CommitLists();
    onOff_->PlaceOver(row);
    save_->PlaceOver(row);
    if (HasSecondState(types_[std::size_t(row - 1)]))
        state_->PlaceOver(row);
    else
        state_->Hide();
}

void TFrmSaveState::cboSaveChange()
{
    const QString text = cboSave->currentText();
    if (text.isEmpty())
        return;
    // While the box is ticked the choice goes into all rows and marks them all, so the next Save
    // sends every object, including those that already had this setting.
    if (chbSave->isChecked()) {
        for (int row = 1; row <= LastRow(); ++row) {
            strObj->SetCells(SaveCol, row, text);
            MarkRow(row);
        }
        return;
    }
    const int row = save_->Row();
    if (row < 1 || row > LastRow())
        return;
    strObj->SetCells(SaveCol, row, text);
    MarkRow(row);
}

// Looks the cell texts up in the lists read by the constructor. A kind without a second state gets
// 0 directly, so "--" or a blank cell there is no error. Otherwise an unknown text stops the save
// with a message naming the object.
std::optional<TFrmSaveState::TRowCodes> TFrmSaveState::CodesOf(int row)
{
    const std::optional<int> state = warnStates_.IDOf(strObj->Cells(StateCol, row));
    const std::optional<int> save = saveInfos_.IDOf(strObj->Cells(SaveCol, row));
    const bool second = HasSecondState(types_[std::size_t(row - 1)]);
    const std::optional<int> secondState = second ? warnStates_.IDOf(strObj->Cells(SecondStateCol, row))
                                                  : std::optional(0);
    if (!state || !save || !secondState) {
        ShowMessageBox(GetLanguageText("FrmSaveState", "00006") + QLatin1Char(' ') + strObj->Cells(IDCol, row), windowTitle());
        return std::nullopt;
    }
    return TRowCodes{quint8(*state), quint8(*secondState), quint8(*save)};
}

bool TFrmSaveState::btnSaveClick()
{
    if (!CanModify() || LastRow() < 1)
        return false;
    // A text chosen but still standing in a list is neither in its cell nor marked, so it has to
    // be committed before the changed rows are collected.
    CommitLists();
    // Every changed row is checked before anything goes out.
    std::vector<std::pair<int, TRowCodes>> toSend;
    for (int row = 1; row <= LastRow(); ++row) {
        if (!IsRowChanged(row))
            continue;
        const std::optional<TRowCodes> codes = CodesOf(row);
        if (!codes)
            return false;
        // If no row is changed this list stays empty, nothing is sent and the function returns
        // true.
        toSend.emplace_back(row, *codes);
    }
    const TWaitCursor hourglass;
    // Keeps the user from editing rows, closing the window or starting a second save while the
    // collected rows are being sent.
    for (QWidget* control : std::initializer_list<QWidget*>{btnSave, btnExit, strObj, chbSave})
        control->setEnabled(false);
    ShowGauge(mygra, true);
    // Based on all rows, not on the changed ones: 9 objects give 100 / 10 = 10 for each row sent.
    // The early return for an empty grid keeps the divisor at 2 or more.
    const quint8 step = quint8(100 / (LastRow() + 1));
    bool allTaken = true;
    for (const auto& [row, codes] : toSend) {
        StepGauge(mygra, step);
        // The first refusal ends the loop but not the function, so the controls are enabled again
        // below. The refused row and those after it stay marked, and the next Save carries on from
        // there.
        if (!SaveObjCount(subNetID_, deviceID_, quint16(ids_[std::size_t(row - 1)]), codes.State, codes.SecondState,
                          codes.Save)) {
            allTaken = false;
            break;
        }
        // Sent and confirmed: a second Save leaves the row alone.
        changed_[std::size_t(row - 1)] = 0;
    }
    ShowGauge(mygra, false);
    for (QWidget* control : std::initializer_list<QWidget*>{btnSave, btnExit, strObj, chbSave})
        control->setEnabled(true);
    return allTaken;
}

// QDialog comes through here for accept, reject and closing the window, so the table is emptied
// whichever way the dialog ends.
void TFrmSaveState::done(int result)
{
    // The object list is read afresh each time the dialog is opened.
    ClearTable(QStringLiteral("tmpObjState"));
    TZanFormOf<QDialog>::done(result);
}

void RegisterSaveStateDialog()
{
    RegisterFormFactory(QLatin1String(SaveStateFormName), [](QWidget* owner) -> QWidget* {
        return new TFrmSaveState(owner);
    });
}
