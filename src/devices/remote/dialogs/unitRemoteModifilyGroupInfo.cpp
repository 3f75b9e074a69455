/*
 * Edits the key numbers and member values of one remote group in a grid, and writes the changed
 * rows to the device and to tmpRemoteEditGroup. The rows are copied from the open group page. The
 * radio buttons decide which of two line editors is laid over the chosen row, and which column is
 * checked for duplicates on saving. CommitEditor moves typed text into the grid and marks the row,
 * and SaveMarkedRows works through the marked rows. ownRow_ ties the visible editor to its row,
 * with 0 for none.
 */
#include "devices/remote/dialogs/unitRemoteModifilyGroupInfo.h"

#include "devices/remote/protocol/zanIRGroupRequests.h"
#include "devices/remote/pages/unitRemoteEditGroup.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

namespace {

constexpr TNumberRange KeyRange{1, 127};
constexpr TNumberRange ValueRange{1, 253};

} // namespace

TfrmEditRemoteGroupInfo::TfrmEditRemoteGroupInfo(QWidget* owner)
    : TZanDialogFrame(owner, QStringLiteral("frmEditRemoteGroupInfo"),
                      {.GridName = "strGrdGroupInfo", .EditorName = nullptr, .ColumnParts = {0.2, 0.6},
                       .ValueCol = RemoteGroupValueCol, .PlainAddressLabels = true, .ModelLabels = true,
                       .DeviceButtonName = "btnModifily"})
{
    bitbtnClose->setObjectName(QStringLiteral("btnExit"));
    btnModifily = bitbtnModifyDevice;
    btnExit = bitbtnClose;
    rabKeyIndex = NewControl<QRadioButton>("rabKeyIndex", this);
    radGroupValue = NewControl<QRadioButton>("radGroupValue", this);
    // Both editors are children of the grid's viewport, so they are placed in its coordinates and
    // clipped at its edges.
    editKeyIndex = NewControl<QLineEdit>("editKeyIndex", ValueGrid->viewport());
    editGroupMe = NewControl<QLineEdit>("editGroupMe", ValueGrid->viewport());
    // Three digits are enough for the upper bounds 127 and 253, but they still admit 999, so the
    // range checks remain necessary.
    editKeyIndex->setMaxLength(3);
    editGroupMe->setMaxLength(3);
    rabKeyIndex->setChecked(true);
    CreateFrame();
    LoadFormIconIfExists(this, QStringLiteral("RemoteSender.ico"));
    HideOwnEditors();
    for (QRadioButton* mode : {rabKeyIndex, radGroupValue})
        connect(mode, &QRadioButton::clicked, this, [this] { ModeClick(); });
    // While typing, only the save button is updated. The cell keeps its old text until
    // CommitEditor runs.
    connect(editKeyIndex, &QLineEdit::textEdited, this, [this] {
        if (AcceptTypedNumber(editKeyIndex, KeyRange))
            ApplySaveButtonRule();
    });
    connect(editGroupMe, &QLineEdit::textEdited, this, [this] {
        if (AcceptTypedNumber(editGroupMe, ValueRange))
            ApplySaveButtonRule();
    });
    // Each filter's callback uses this dialog, so the filters are kept in exitFilters_ for the
    // destructor to delete before the editors go.
    exitFilters_ = {new TEditorExitFilter(editKeyIndex,
                                          [this] { CommitEditor(editKeyIndex, RemoteGroupNumberCol, KeyRange); }),
                    new TEditorExitFilter(editGroupMe,
                                          [this] { CommitEditor(editGroupMe, RemoteGroupValueCol, ValueRange); })};
}

TfrmEditRemoteGroupInfo::~TfrmEditRemoteGroupInfo()
{
    // A focused editor loses its focus while the widgets are torn down: nothing may take its text by then.
    for (QObject* filter : exitFilters_)
        delete filter;
}

void TfrmEditRemoteGroupInfo::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmRemoteEditGroup", "00009"));
    ValueGrid->SetCells(RemoteGroupNumberCol, 0, GetLanguageText("frmRemoteEditGroup", "00021"));
    ValueGrid->SetCells(RemoteGroupValueCol, 0, GetLanguageText("frmRemoteEditGroup", "00020"));
}

void TfrmEditRemoteGroupInfo::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 group, int keyCount)
{
    // While this is set, OwnEditorChosen places an editor without giving it the focus or selecting
    // its text.
    IsLoading = true;
    group_ = group;
    FillDeviceHeader(DeviceWay, DeviceArea::IR, QString(), subNetID, deviceID);
    if (const auto* editor = FindFormAs<TfrmRemoteEditGroup>(QString::fromLatin1(RemoteEditGroupFormName)))
        CopyGridCells(editor->strGrd, ValueGrid);
    // One heading row plus at least one data row: 5 keys give 6 rows, and 0 keys still give 2.
    ValueGrid->SetRowCount(std::max(keyCount, 1) + 1);
    // The texts as they were on opening, row 1 at index 0. IsFreeToWrite puts them back when a
    // number is already taken. With no keys both lists stay empty, which is why it checks the
    // index first.
    openingKeys_.clear();
    openingValues_.clear();
    for (int row = 1; row <= keyCount; ++row) {
        openingKeys_.push_back(ValueGrid->Cells(RemoteGroupNumberCol, row));
        openingValues_.push_back(ValueGrid->Cells(RemoteGroupValueCol, row));
    }
    FinishEntry();
}

bool TfrmEditRemoteGroupInfo::IsKeyNumberMode() const
{
    return rabKeyIndex->isChecked();
}

// The commit must come before the hiding, since CommitEditor ignores a hidden editor and needs
// ownRow_. The radio button has already switched by now, so both editors are tried, each with its
// own column.
void TfrmEditRemoteGroupInfo::ModeClick()
{
    CommitCellEdits();
    HideOwnEditors();
}

void TfrmEditRemoteGroupInfo::HideOwnEditors()
{
    editKeyIndex->hide();
    editGroupMe->hide();
    ownRow_ = 0;
}

// A row without a value gets no editor.
bool TfrmEditRemoteGroupInfo::PlacesEditorOn(int row) const
{
    return TZanDialogFrame::PlacesEditorOn(row) && !ValueOf(row).trimmed().isEmpty();
}

// Hiding first also clears ownRow_, so a row that is refused here leaves no editor tied to the row
// before it.
void TfrmEditRemoteGroupInfo::OwnEditorChosen(int row)
{
    HideOwnEditors();
    if (EditorRow() != row || row < 1)
        return;
    QLineEdit* editor = IsKeyNumberMode() ? editKeyIndex : editGroupMe;
    const int col = IsKeyNumberMode() ? RemoteGroupNumberCol : RemoteGroupValueCol;
    PlaceOverCell(editor, ValueGrid, col, row);
    editor->setText(ValueGrid->Cells(col, row).trimmed());
    editor->show();
    ownRow_ = row;
    if (!IsLoading) {
        editor->setFocus();
        editor->selectAll();
    }
}

// Text that yields no committable number, or that equals the cell, changes nothing and leaves the
// row unmarked, so merely passing through a cell causes no write.
void TfrmEditRemoteGroupInfo::CommitEditor(QLineEdit* editor, int col, TNumberRange range)
{
    const int row = ownRow_;
    if (!editor->isVisibleTo(this) || row < 1 || row > LastDataRow())
        return;
    const QString text = CommittableNumber(editor, range);
    if (text.isEmpty() || text == ValueGrid->Cells(col, row).trimmed())
        return;
    ValueGrid->SetCells(col, row, text);
    MarkRow(row);
    ApplySaveButtonRule();
}

void TfrmEditRemoteGroupInfo::CommitCellEdits()
{
    CommitEditor(editKeyIndex, RemoteGroupNumberCol, KeyRange);
    CommitEditor(editGroupMe, RemoteGroupValueCol, ValueRange);
}

// In key number mode a key counts as taken if any group up to 20 has it; in value mode a value
// counts as taken only within this group. A taken number is reported, the opening text returns to
// the cell, the row loses its mark, and the false result ends the save. Row 3, for example, uses
// index 2 of the opening lists and of RowModified.
bool TfrmEditRemoteGroupInfo::IsFreeToWrite(int row, int key, int value)
{
    const size_t at = size_t(row - 1);
    if (IsKeyNumberMode()) {
        if (!HasRows(QStringLiteral("select KeyIndex from tmpRemoteEditGroup where KeyIndex=? and GroupNo<=20"), {key}))
            return true;
        ShowMessageBox(GetLanguageText("frmRemoteEditGroup", "00021") + ' ' + QString::number(key) + ' '
                           + GetLanguageText("frmRemoteEditGroup", "00022"),
                       windowTitle());
        ValueGrid->SetCells(RemoteGroupNumberCol, row, at < openingKeys_.size() ? openingKeys_[at] : QString());
    } else {
        if (!HasRows(QStringLiteral("select KeyIndex from tmpRemoteEditGroup where GroupMember=? and GroupNo=?"),
                     {value, group_}))
            return true;
        ShowMessageBox(GetLanguageText("frmRemoteEditGroup", "00030") + ' ' + QString::number(value) + ' '
                           + GetLanguageText("frmRemoteEditGroup", "00022"),
                       windowTitle());
        ValueGrid->SetCells(RemoteGroupValueCol, row, at < openingValues_.size() ? openingValues_[at] : QString());
    }
    RowModified[at] = 0;
    return false;
}

bool TfrmEditRemoteGroupInfo::SaveToDevice()
{
    // With ownRow_ back at 0, a commit that arrives during the writes or while a message box is
    // open returns at once and cannot change the cells being saved.
    HideOwnEditors();
    // A check the table cannot answer ends the save as failed, so that the save button comes back.
    try {
        return SaveMarkedRows();
    } catch (...) {
        return false;
    }
}

// Stops at the first row that fails; rows before it stay written. The device comes before the
// table, so a refused write leaves the table row as it was.
bool TfrmEditRemoteGroupInfo::SaveMarkedRows()
{
    for (const int row : MarkedRows()) {
        const std::optional<int> key = NumberIn(ValueGrid->Cells(RemoteGroupNumberCol, row), 1, 253);
        const std::optional<int> value = NumberIn(ValueOf(row), ValueRange.Low, ValueRange.High);
        if (!key || !value || !IsFreeToWrite(row, *key, *value))
            return false;
        if (!ModifilyRemoteEditGroup(HeaderSubNetID(), HeaderDeviceID(), group_, quint8(*value), quint8(*key)))
            return false;
        // The key may already have a row, for instance under a group number above 20, which the
        // key check lets pass. That row is then moved to this group with the new value, so each
        // key keeps a single row.
        ExecSQL(QStringLiteral("insert into tmpRemoteEditGroup (KeyIndex, GroupNo, GroupMember) values (?, ?, ?) "
                               "on conflict (KeyIndex) do update set GroupNo=excluded.GroupNo, "
                               "GroupMember=excluded.GroupMember"),
                {*key, group_, *value});
        // Cleared row by row, so that rows written before a later failure do not stay marked.
        RowModified[size_t(row - 1)] = 0;
    }
    return true;
}

void RegisterEditRemoteGroupInfoDialog()
{
    RegisterFormFactory(QStringLiteral("frmEditRemoteGroupInfo"),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditRemoteGroupInfo(owner); });
}
