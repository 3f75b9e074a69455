/*
 * Fills a grid with one group's keys, notes which rows the user edits and writes those edits first
 * to the device and then to the working tables. The entry step must run before a save or a
 * give-back, since both rely on the Entry and Keys it sets. The two dialogs save differently:
 * remarks go out as one request per marked row, while modes go out as one request holding every
 * kept key's mode. The device type decides which working table is read and written.
 */
#include "devices/room/division/unitDivisionKeyDialogs.h"

#include "devices/room/division/zanDivisionKeyRules.h"
#include "devices/room/division/zanRoomDivisionRequests.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/grids/zanCellCombo.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace {

constexpr int KeyRows = DivisionGroupKeys;

// ValueCol names the column the user edits, 2 for remarks and 3 for modes. The mode dialog passes
// a null editor name because it lays its own combo over the cells.
TDialogFrameOptions Options(const char* grid, const char* editor, std::vector<double> parts, int valueCol)
{
    return {.GridName = grid, .EditorName = editor, .ColumnParts = std::move(parts), .ValueCol = valueCol,
            .DeviceButtonName = "bitbtnSave"};
}

// The column name depends on the language and is put into the text with arg, since SQL cannot bind
// a column name as a parameter. The order by ID fixes the order of the list.
QStringList ModeTexts()
{
    QStringList texts;
    TCachedQuery query;
    RunStatement(query, QStringLiteral("select %1 from defDivisionKeyMode order by ID")
                            .arg(LanguageNoteColumn()),
                 {});
    while (query.next())
        texts << query.value(0).toString();
    return texts;
}

} // namespace

// ---- The shared entry ----------------------------------------------------------------------------------------

TDivisionKeyDialog::TDivisionKeyDialog(QWidget* owner, const char* formName, TDialogFrameOptions options,
                                       QList<int> copiedColumns)
    : TZanDialogFrame(owner, QString::fromLatin1(formName), std::move(options)), copiedColumns_(std::move(copiedColumns))
{
    // Both names hold the same pointer, so enabling or disabling one acts on the other.
    bitbtnSave = bitbtnModifyDevice;
}

// The dialog keeps a plain pointer to keys and does not own it, so the keys page must outlive the
// dialog. Entry and Keys are set outside the try block, so they are valid even when filling the
// header or the grid fails.
void TDivisionKeyDialog::ReceiveValueFrmSrcForm(const TDivisionKeyDialogEntry& entry, IDivisionKeyRows& keys)
{
    Entry = entry;
    Keys = &keys;
    try {
        FillDeviceHeader(DeviceWay, DeviceArea::Division, entry.Model, entry.SubNetID, entry.DeviceID);
        lblCurGroupValue->setText(QString::number(entry.Group));
        QList<QStringList> rows;
        for (const QStringList& keyRow : keys.KeyRows()) {
            QStringList cells;
            // Columns count from 1 but the list from 0, so column 3 reads element 2. A row that is
            // too short gives an empty cell, because value() returns a default instead of failing.
            for (const int column : copiedColumns_)
                cells << keyRow.value(column - 1);
            rows << cells;
        }
        ShowRows(rows);
        FinishEntry(entry.KeyRow);
    } catch (...) {
        // The dialog opens with what it could fill.
    }
}

// The position comes from the text in column 1, not from the grid row index. Text that is not a
// number gives no key, and callers then stop the save.
std::optional<quint8> TDivisionKeyDialog::KeyOfRow(int row) const
{
    const std::optional<int> position = TextToInt(ValueGrid->Cells(1, row).trimmed());
    return position ? DivisionDeviceKey(*position, Entry.Group) : std::nullopt;
}

// ---- Key remarks ---------------------------------------------------------------------------------------------

TfrmEditDivisionKeyRemark::TfrmEditDivisionKeyRemark(QWidget* owner)
    : TDivisionKeyDialog(owner, EditDivisionKeyRemarkFormName, Options("strgrdRemark", "editRemark", {0.20, 0.73}, 2),
                         {1, 2}),
      strgrdRemark(ValueGrid), editRemark(ValueEditor)
{
    lblCurGroup = NewControl<QLabel>("lblCurGroup", grpDeviceInfo);
    lblCurGroupValue = NewControl<QLabel>("lblCurGroupValue", grpDeviceInfo);
    CreateFrame();
}

void TfrmEditDivisionKeyRemark::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmRoomDivision", "00039"));
    strgrdRemark->SetCells(1, 0, GetLanguageText("frmRoomDivision", "00027"));
    strgrdRemark->SetCells(2, 0, GetLanguageText("public", "99821"));
}

// Rows are saved one at a time and the first failure ends the loop. With rows 2, 5 and 9 marked
// and row 5 refused, row 2 is already in the device and the table, and row 9 is not sent.
bool TfrmEditDivisionKeyRemark::SaveToDevice()
{
    const bool combination = Entry.DeviceType == DivisionCombinationType;
    for (const int row : MarkedRows()) {
        const std::optional<quint8> key = KeyOfRow(row);
        if (!key)
            return false;
        // The group model keeps no quote marks: the cell shows what the device and the table get.
        const QString remark = combination ? ValueOf(row).trimmed() : StripQuoteChars(ValueOf(row)).trimmed();
        strgrdRemark->SetCells(2, row, remark);
        // The device comes first, so the table does not record a remark the device refused.
        if (!ModifyDivisionKeyRemark(Entry.SubNetID, Entry.DeviceID, *key, remark, Entry.DeviceType, Entry.Combination))
            return false;
        // A combination's row must already exist, as an update that matches nothing changes
        // nothing. The other table takes an insert that turns into an update when the key is
        // there, and that update leaves the key's Mode alone.
        const bool stored =
            combination
                ? ExecSQL(QStringLiteral("update tmpDivisionGroupModeNew set Remark=? where DIndex=? and combNumber=? "
                                         "and ID=?"),
                          {remark, DIndexParam(Entry.DIndex), Entry.Combination, *key})
                : ExecSQL(QStringLiteral("insert into tmpDivisionKey (KeyIndex, GroupIndex, DIndex, Remark, "
                                         "IsHadUpdatedRemark) values (?, ?, ?, ?, 1) on conflict (DIndex, GroupIndex, "
                                         "KeyIndex) do update set Remark=excluded.Remark, IsHadUpdatedRemark=1"),
                          {*key, Entry.Group, DIndexParam(Entry.DIndex), remark});
        if (!stored)
            return false;
    }
    return true;
}

void TfrmEditDivisionKeyRemark::RefreshEditor()
{
    // Keys is null until the entry step has run.
    if (Keys)
        Keys->TakeKeyColumn(2, ValueColumn());
}

// ---- Key modes -----------------------------------------------------------------------------------------------

TfrmEditDivisionMode::TfrmEditDivisionMode(QWidget* owner)
    : TDivisionKeyDialog(owner, EditDivisionModeFormName, Options("strgrd", nullptr, {0.20, 0.50, 0.25}, 3),
                         {1, 2, 3}),
      strgrd(ValueGrid)
{
    lblCurGroup = NewControl<QLabel>("lblCurGroup", grpDeviceInfo);
    lblCurGroupValue = NewControl<QLabel>("lblCurGroupValue", grpDeviceInfo);
    // As a child of the viewport, the combo shares the cells' coordinates and is clipped to the
    // grid.
    cboMode = NewControl<QComboBox>("cboMode", strgrd->viewport());
    chkSyn = NewControl<QCheckBox>("chkSyn", this);
    CreateFrame();
    try {
        cboMode->addItems(ModeTexts());
    } catch (...) {
        // An empty list: nothing can be chosen.
    }
    // The callback looks up modeCell_ when it runs, not when it is created, so the pointer is
    // already assigned by then.
    modeCell_ = std::make_unique<TCellCombo>(cboMode, strgrd, 3, [this] {
        MarkRow(modeCell_->Row());
        ApplySaveButtonRule();
    });
    modeCell_->Hide();
    // activated fires only on a user's choice, so code that sets the combo's index does not start
    // a mode change.
    connect(cboMode, &QComboBox::activated, this, [this] { cboModeChange(); });
    new TEditorExitFilter(cboMode, [this] { modeCell_->Commit(); });
}

// Defined here because the header only forward-declares TCellCombo, and unique_ptr needs the full
// type to delete it.
TfrmEditDivisionMode::~TfrmEditDivisionMode() = default;

void TfrmEditDivisionMode::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmRoomDivision", "00033"));
    strgrd->SetCells(1, 0, GetLanguageText("frmRoomDivision", "00027"));
    strgrd->SetCells(2, 0, GetLanguageText("public", "99821"));
    strgrd->SetCells(3, 0, GetLanguageText("frmRoomDivision", "00028"));
}

// Row 0 holds the captions and is refused. So is a row with an empty mode cell, where the combo
// stays hidden.
bool TfrmEditDivisionMode::PlacesEditorOn(int row) const
{
    return row >= 1 && row <= LastDataRow() && !strgrd->Cells(3, row).trimmed().isEmpty();
}

void TfrmEditDivisionMode::OwnEditorChosen(int row)
{
    if (PlacesEditorOn(row))
        modeCell_->PlaceOver(row);
    else
        modeCell_->Hide();
}

void TfrmEditDivisionMode::CommitCellEdits()
{
    // modeCell_ is tested because the constructor creates it only after CreateFrame. The row is
    // marked only when Commit reports true.
    if (modeCell_ && modeCell_->IsShown() && modeCell_->Commit(false))
        MarkRow(modeCell_->Row());
}

void TfrmEditDivisionMode::cboModeChange()
{
    if (!chkSyn->isChecked()) {
        modeCell_->Commit();
        return;
    }
    const QString mode = cboMode->currentText();
    for (int row = 1; row <= LastDataRow(); ++row) {
        // Rows that already show the mode stay unmarked. If the rows show A, B, A and B is chosen,
        // only rows 1 and 3 are changed and marked.
        if (strgrd->Cells(3, row).trimmed() != mode) {
            strgrd->SetCells(3, row, mode);
            MarkRow(row);
        }
    }
    // This path bypasses modeCell_ and its callback, so the button rule is applied here.
    ApplySaveButtonRule();
}

// Runs in a fixed order: check the marked rows, read the kept modes, merge, send, then store. If
// storing fails, the result is false although the device already has the new modes.
bool TfrmEditDivisionMode::SaveToDevice()
{
    // The modes the rows name, checked before anything is sent.
    std::map<quint8, quint8> edited;
    for (const int row : MarkedRows()) {
        const std::optional<quint8> key = KeyOfRow(row);
        const std::optional<quint8> mode = DivisionModeID(strgrd->Cells(3, row));
        if (!key || !mode) {
            ShowMessageBox(GetLanguageText("frmRoomDivision", "00060"), windowTitle());
            return false;
        }
        edited[*key] = *mode;
    }
    const QVariant dIndex = DIndexParam(Entry.DIndex);
    const bool combination = Entry.DeviceType == DivisionCombinationType;
    // Every key's mode in key order, as the working table keeps them, with the edited ones changed.
    std::vector<std::pair<quint8, quint8>> modes;
    TCachedQuery kept;
    // The order matters because the request carries bare mode bytes, each known only by its
    // position. The second query has no group filter, so keys outside the shown group are sent
    // along with their kept modes.
    RunStatement(kept,
                 combination ? QStringLiteral("select ID, Mode from tmpDivisionGroupModeNew where DIndex=? and "
                                              "combNumber=? order by ID")
                             : QStringLiteral("select KeyIndex, Mode from tmpDivisionKey where DIndex=? order by KeyIndex"),
                 combination ? TSqlParams{dIndex, Entry.Combination} : TSqlParams{dIndex});
    while (kept.next())
        modes.emplace_back(quint8(kept.value(0).toUInt()), quint8(kept.value(1).toUInt()));
    // A combination must have exactly DivisionKeys rows, as one missing row would move every later
    // byte to the wrong key. For the other type the count is compared with itself, so only an
    // empty result is refused.
    const int expected = combination ? DivisionKeys : int(modes.size());
    if (modes.empty() || int(modes.size()) != expected) {
        ShowMessageBox(GetLanguageText("frmRoomDivision", "00038"), windowTitle());
        return false;
    }
    QByteArray bytes;
    // The reference changes modes in place. Kept modes 1, 1, 2 with the second key edited to 3
    // give the bytes 1, 3, 2.
    for (auto& [key, mode] : modes) {
        if (const auto found = edited.find(key); found != edited.end())
            mode = found->second;
        bytes.append(char(mode));
    }
    if (!ModifyDivisionKeyMode(Entry.SubNetID, Entry.DeviceID, bytes, Entry.Combination, Entry.DeviceType))
        return false;
    // The device has them: the working table follows in one transaction.
    const bool stored = RunInTransaction([&] {
        // Only edited keys are written, since the others were sent just as the table holds them.
        for (const auto& [key, mode] : edited) {
            const bool done =
                combination ? ExecSQL(QStringLiteral("update tmpDivisionGroupModeNew set Mode=? where DIndex=? and "
                                                     "combNumber=? and ID=?"),
                                      {mode, dIndex, Entry.Combination, key})
                            : ExecSQL(QStringLiteral("update tmpDivisionKey set Mode=?, IsHadUpdatedMode=1 where DIndex=? "
                                                     "and KeyIndex=?"),
                                      {mode, dIndex, key});
            if (!done)
                return false;
        }
        return true;
    });
    if (stored)
        IsHadSaved = true;
    return stored;
}

void TfrmEditDivisionMode::RefreshEditor()
{
    if (Keys)
        Keys->TakeKeyColumn(3, ValueColumn());
}

// Called by RegisterRoomDivisionEditor. Each name registered here is the one the dialog's
// constructor passes to its base.
void RegisterDivisionKeyDialogs()
{
    RegisterFormFactory(QString::fromLatin1(EditDivisionKeyRemarkFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditDivisionKeyRemark(owner); });
    RegisterFormFactory(QString::fromLatin1(EditDivisionModeFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditDivisionMode(owner); });
}
