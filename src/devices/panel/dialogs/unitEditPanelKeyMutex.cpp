/*
 * Shows the mutex flags of a page's keys in a grid and sends the edited flags to the panel.
 * FillPageRows fills rows_ and the grid side by side, so rows_[r - 1] belongs to grid row r;
 * OwnEditorChosen, FlagOfRow and SaveToDevice rely on that pairing. The yes/no list lies over a
 * flag cell, and FlagOfRow reads the cell's text, so the list has to be committed before flags are
 * collected. A save goes to the panel first and to the working rows only once the panel has been
 * written.
 */
#include "devices/panel/dialogs/unitEditPanelKeyMutex.h"

#include "devices/panel/protocol/zanPanelKeyModeRequests.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/grids/zanCellCombo.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <algorithm>

namespace {

// Same order as the four texts FillPageRows builds for each row; change both together.
constexpr int MutexGridKeyCol = 1;
constexpr int MutexGridRemarkCol = 2;
constexpr int MutexGridModeCol = 3;
constexpr int MutexGridFlagCol = 4;
constexpr quint8 AnyModelMutexMode = 7;
const QString NoFlag = QStringLiteral("N/A");

// The types on which modes 4, 5 and 11 are editable as well as mode 7.
bool IsFullMutexType(quint16 type)
{
    static constexpr quint16 types[] = {79, 84, 86, 87, 88, 149, 604, 605};
    return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

} // namespace

TfrmEditPanelKeyMutex::TfrmEditPanelKeyMutex(QWidget* owner)
    : TPanelPageKeysDialog(owner, EditPanelKeyMutexFormName,
                           {.GridName = "strgrd", .EditorName = nullptr, .ColumnParts = {0.1, 0.2, 0.3, 0.39},
                            .ValueCol = MutexGridFlagCol, .PlainAddressLabels = true, .ModelLabels = true})
{
    cboYesNo = NewControl<QComboBox>("cboYesNo", strgrd->viewport());
    CreateFrame();
    yesNo_ = new TCellCombo(cboYesNo, strgrd, MutexGridFlagCol, [this] { cboYesNoChange(); });
    // An item's position is the flag's value: the lowest ID gives item 0 (flag 0), the next item 1
    // (flag 1). FillPageRows and FlagOfRow both depend on this order. The first item added to an
    // empty combo box becomes current and signals a change, so the fill runs under Quietly.
    Quietly([this] {
        TCachedQuery query;
        if (RunStatement(query, QStringLiteral("select %1 from defYesNo order by ID").arg(LanguageNoteColumn()), {}))
            while (query.next())
                cboYesNo->addItem(query.value(0).toString());
    });
    LoadFormIcon(this, QStringLiteral("Panel1.ico"));
}

void TfrmEditPanelKeyMutex::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditPanelKeyMutex", "00001"));
    strgrd->SetCells(MutexGridKeyCol, 0, GetLanguageText("frmPanel", "00282"));
    strgrd->SetCells(MutexGridRemarkCol, 0, GetLanguageText("frmPanel", "00283"));
    strgrd->SetCells(MutexGridModeCol, 0, GetLanguageText("frmPanel", "00284"));
    strgrd->SetCells(MutexGridFlagCol, 0, GetLanguageText("frmEditPanelKeyMutex", "00002"));
    bitbtnModifyDevice->setText(GetLanguageText("public", "99822"));
    bitbtnClose->setText(GetLanguageText("public", "99808"));
}

bool TfrmEditPanelKeyMutex::HasMutexFlag(quint8 mode)
{
    return mode == 4 || mode == 5 || mode == 7 || mode == 11;
}

// Having a flag and being able to change it are separate questions: a key in mode 5 is editable on
// type 149, but on type 285 its flag is only shown, while mode 7 passes on both.
bool TfrmEditPanelKeyMutex::IsMutexEditable(quint8 mode, quint16 deviceType)
{
    return mode == AnyModelMutexMode || (HasMutexFlag(mode) && IsFullMutexType(deviceType));
}

void TfrmEditPanelKeyMutex::HideCellEditor()
{
    yesNo_->Hide();
}

void TfrmEditPanelKeyMutex::FillPageRows()
{
    // Cleared before the query, so a failed read leaves no rows and SaveToDevice then refuses to
    // write.
    rows_.clear();
    const int first = FirstKeyOfPage();
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select KeyIndex, Remark, KeyMode, KeyModeID, Mutex from tmpKey where "
                                            "DIndex=? and RemodeAddrIndex=0 and KeyIndex>=? and KeyIndex<=? "
                                            "order by KeyIndex"),
                      {DIndexParam(dIndex_), first, LastKeyOfPage()}))
        return;
    QList<QStringList> shown;
    while (query.next()) {
        // rows_ keeps the key's number on the panel, the grid shows its number on the page: with a
        // page starting at key 9, KeyIndex 11 is shown as 3.
        const TMutexRow row{query.value(0).toInt(), quint8(query.value(3).toUInt())};
        rows_.push_back(row);
        const uint flag = query.value(4).toUInt();
        // A stored flag above 1 has no item and is shown as item 0, so the next save writes it as
        // 0.
        const QString flagText = HasMutexFlag(row.Mode) ? cboYesNo->itemText(flag > 1 ? 0 : int(flag)) : NoFlag;
        shown << QStringList{QString::number(row.KeyIndex - first + 1), query.value(1).toString(),
                             query.value(2).toString(), flagText};
    }
    if (!shown.isEmpty())
        ShowRows(shown);
}

// Commits the list's choice before moving it, because the list may still lie over the row edited
// before. Rows outside rows_, rows with an empty flag cell and keys whose flag is fixed on this
// model get no list.
void TfrmEditPanelKeyMutex::OwnEditorChosen(int row)
{
    yesNo_->Commit();
    if (row < 1 || row > int(rows_.size()) || strgrd->Cells(MutexGridFlagCol, row).trimmed().isEmpty()
        || !IsMutexEditable(rows_[size_t(row - 1)].Mode, deviceType_)) {
        yesNo_->Hide();
        return;
    }
    yesNo_->PlaceOver(row);
}

void TfrmEditPanelKeyMutex::cboYesNoChange()
{
    if (!IsLoading)
        ApplySaveButtonRule();
}

// Expects a row from 1 to rows_.size(). The text's position in the list is the flag, so the second
// item gives 1; the first item and a text the list does not hold both give 0.
quint8 TfrmEditPanelKeyMutex::FlagOfRow(int row) const
{
    if (!HasMutexFlag(rows_[size_t(row - 1)].Mode))
        return 0;
    const int id = cboYesNo->findText(strgrd->Cells(MutexGridFlagCol, row).trimmed());
    return id > 0 ? quint8(id) : 0;
}

bool TfrmEditPanelKeyMutex::SaveToDevice()
{
    yesNo_->Commit(false);
    yesNo_->Hide();
    if (rows_.empty() || !MayModifyDevices(windowTitle()))
        return false;
    // The stored flags supply the keys of the other pages; without them the block for the whole
    // panel cannot be built, so the save stops here.
    const std::optional<std::map<int, quint8>> stored = StoredKeyValues("Mutex");
    if (!stored)
        return false;
    std::vector<TPageKeyValue> page;
    for (int row = 1; row <= int(rows_.size()); ++row)
        page.push_back({rows_[size_t(row - 1)].KeyIndex, FlagOfRow(row)});
    const TKeyBlock flags = BuildMutexFlags(deviceType_, *stored, page);
    // An invalid block names the key that did not fit, and nothing has been sent yet.
    if (!flags.IsValid()) {
        ShowMessageBox(GetLanguageText("frmEditPanelKeyMutex", "00003")
                           .replace(QLatin1Char('%'), QString::number(flags.OutsideKey)),
                       windowTitle());
        return false;
    }
    if (!ModifyPannelKeyMutex(HeaderSubNetID(), HeaderDeviceID(), flags.Bytes))
        return false;
    // Runs after the panel has been written, so a failure here means the panel holds the new flags
    // while tmpKey may not; the message tells the user and the save counts as failed.
    if (!StoreMutexFlags(dIndex_, page)) {
        ShowMessageBox(GetLanguageText("frmEditPanelKeyMutex", "00004"), windowTitle());
        return false;
    }
    return true;
}

void RegisterEditPanelKeyMutexDialog()
{
    RegisterFormFactory(QString::fromLatin1(EditPanelKeyMutexFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditPanelKeyMutex(owner); });
}
