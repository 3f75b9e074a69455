/*
 * Lets the user pick a related key for each combination-off key of a page and writes the result to
 * the panel. FillPageRows makes two passes over tmpKey: the combination-on keys become the choices
 * in cboKey, the combination-off keys become the grid rows. SaveToDevice reads the choices back
 * from the cell texts, lays them over the stored relations and sends them together with the modes,
 * so both modes and relations must have been read beforehand. tmpKey is updated after the panel,
 * and RefreshEditor then has the key page reload.
 */
#include "devices/panel/dialogs/unitEditPanelKeyRelation.h"

#include "devices/panel/protocol/zanPanelKeyModeRequests.h"
#include "devices/panel/protocol/zanPanelKeyModes.h"
#include "devices/panel/protocol/zanPanelKeyMutexBlocks.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "familylinks/zanPanelKeyPageLinks.h"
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

constexpr int RelationGridKeyCol = 1;
constexpr int RelationCol = 2;
constexpr int PaginatedKeyCount = 16;
constexpr quint8 CombinationOnMode = 4;
constexpr quint8 CombinationOffMode = 5;

} // namespace

TfrmEditPanelKeyRelation::TfrmEditPanelKeyRelation(QWidget* owner)
    : TPanelPageKeysDialog(owner, EditPanelKeyRelationFormName,
                           {.GridName = "strgrd", .EditorName = nullptr, .ColumnParts = {0.4, 0.58},
                            .ValueCol = RelationCol, .PlainAddressLabels = true, .ModelLabels = true})
{
    cboKey = NewControl<QComboBox>("cboKey", strgrd->viewport());
    CreateFrame();
    // Runs when the choice changes; while the dialog is loading, the save button is left as it is.
    keyList_ = new TCellCombo(cboKey, strgrd, RelationCol, [this] {
        if (!IsLoading)
            ApplySaveButtonRule();
    });
    LoadFormIcon(this, QStringLiteral("Panel1.ico"));
}

void TfrmEditPanelKeyRelation::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditPanelKeyRelation", "04602"));
    grpModify->setTitle(windowTitle());
    strgrd->SetCells(RelationGridKeyCol, 0, GetLanguageText("frmEditPanelKeyRelation", "04604"));
    strgrd->SetCells(RelationCol, 0, GetLanguageText("frmEditPanelKeyRelation", "04605"));
    bitbtnModifyDevice->setText(GetLanguageText("public", "99822"));
    bitbtnClose->setText(GetLanguageText("public", "99808"));
}

// Stands for relation 0 in both the list and the grid. It must not read as a number from 1 to 255,
// or SaveToDevice would take it for a key.
QString TfrmEditPanelKeyRelation::NoRelationText() const
{
    return GetLanguageText("public", "99924");
}

int TfrmEditPanelKeyRelation::BlockKeyCount() const
{
    return paginated_ ? PaginatedKeyCount : keysPerPage_;
}

void TfrmEditPanelKeyRelation::HideCellEditor()
{
    keyList_->Hide();
}

// Key numbers on show count from the start of the page: with first = 9, KeyIndex 12 is offered as
// 4. RelationKey is shown as stored, without subtracting first, because it already holds such a
// page number.
void TfrmEditPanelKeyRelation::FillPageRows()
{
    const int first = FirstKeyOfPage();
    const int last = LastKeyOfPage();
    const auto pageKeys = [&](quint8 mode, const QString& columns) {
        // A failed statement leaves the query inactive, so next() returns false at once and the
        // caller simply sees no keys.
        QSqlQuery query(PublicConnection);   // handed to the caller
        RunStatement(query, QStringLiteral("select %1 from tmpKey where DIndex=? and RemodeAddrIndex=0 and "
                                           "KeyModeID=? and KeyIndex>=? and KeyIndex<=? order by KeyIndex")
                                .arg(columns),
                     {DIndexParam(dIndex_), mode, first, last});
        return query;
    };
    cboKey->clear();
    cboKey->addItem(NoRelationText());
    QSqlQuery onKeys = pageKeys(CombinationOnMode, QStringLiteral("KeyIndex"));
    while (onKeys.next())
        cboKey->addItem(QString::number(onKeys.value(0).toInt() - first + 1));
    QList<QStringList> rows;
    QSqlQuery offKeys = pageKeys(CombinationOffMode, QStringLiteral("KeyIndex, RelationKey"));
    while (offKeys.next()) {
        const int relation = offKeys.value(1).toInt();
        rows << QStringList{QString::number(offKeys.value(0).toInt() - first + 1),
                            relation == 0 ? NoRelationText() : QString::number(relation)};
    }
    // A page without combination-off keys does not call ShowRows, so the grid stays as it was.
    if (!rows.isEmpty())
        ShowRows(rows);
}

// Commits the choice made for the previous row before the list moves; rows past the data or with
// an empty relation cell get no list.
void TfrmEditPanelKeyRelation::OwnEditorChosen(int row)
{
    keyList_->Commit();
    if (row < 1 || row > LastDataRow() || strgrd->Cells(RelationCol, row).trimmed().isEmpty()) {
        keyList_->Hide();
        return;
    }
    keyList_->PlaceOver(row);
}

bool TfrmEditPanelKeyRelation::SaveToDevice()
{
    // The relations are read from the cells below, so a choice still open in the list has to reach
    // its cell first.
    keyList_->Commit(false);
    keyList_->Hide();
    if (!MayModifyDevices(windowTitle()))
        return false;
    const int keyCount = BlockKeyCount();
    // The modes go out again with the relations: every key's mode must have been read.
    const auto modes = PanelKeyModeListOf(dIndex_, 0, keyCount);
    if (!modes) {
        ShowMessageBox(GetLanguageText("frmEditPanelKeyMode", "00372"), windowTitle());
        return false;
    }
    // The panel type's numbering matters only when some key is in mode 15, so it is asked for only
    // then. If it cannot be told, the save stops rather than send a mode the panel might read
    // differently.
    bool as8 = false;
    if (std::find(modes->begin(), modes->end(), KeyMode15) != modes->end()) {
        const auto carries = PanelCarriesMode15As8(deviceType_, HeaderSubNetID(), HeaderDeviceID());
        if (!carries)
            return false;
        as8 = *carries;
    }
    // Keyed by the key's number from 1, while the mode list counts from 0: modes[0] belongs to key
    // 1.
    std::map<int, quint8> wireModes;
    for (std::size_t i = 0; i < modes->size(); ++i)
        wireModes[int(i) + 1] = KeyModeToWire((*modes)[i], as8);
    const std::optional<std::map<int, quint8>> relations = StoredKeyValues("RelationKey");
    if (!relations)
        return false;
    std::vector<TPageKeyValue> page;
    for (int row = 1; row <= LastDataRow(); ++row) {
        const std::optional<int> key = TextToInt(strgrd->Cells(RelationGridKeyCol, row).trimmed());
        if (!key)
            return false;   // no key row: nothing to write
        const std::optional<int> related = TextToInt(strgrd->Cells(RelationCol, row).trimmed());
        // The key goes back to its panel number (page starting at 9, shown key 3: 9 + 3 - 1 = 11),
        // but the related key stays a page number. Text that is no number, and values outside 1 to
        // 255, become 0, no relation; the range check keeps 256 from wrapping when cast to a byte.
        page.push_back({FirstKeyOfPage() + *key - 1, quint8(related && *related > 0 && *related < 256 ? *related : 0)});
    }
    const TKeyBlock block = BuildKeyRelationBlock(keyCount, wireModes, *relations, page);
    // A page key beyond the block's key count makes the block invalid; the message names it and
    // nothing is sent.
    if (!block.IsValid()) {
        ShowMessageBox(GetLanguageText("frmEditPanelKeyRelation", "04607")
                           .replace(QLatin1Char('%'), QString::number(block.OutsideKey)),
                       windowTitle());
        return false;
    }
    if (!ModifyPanelKeyMode(HeaderSubNetID(), HeaderDeviceID(), block.Bytes, false, 0))
        return false;
    // The panel already has the new block at this point; a failure concerns the working rows only,
    // yet the save still reports false.
    if (!StoreKeyRelations(dIndex_, page)) {
        ShowMessageBox(GetLanguageText("frmEditPanelKeyRelation", "04608"), windowTitle());
        return false;
    }
    return true;
}

// Does nothing when the key page is not found, since the panel and tmpKey have been written by
// then.
void TfrmEditPanelKeyRelation::RefreshEditor()
{
    if (auto* page = FindFormAs<IPanelKeyPageLink>(PanelKeyPageFormName))
        page->ReloadKeyListKeepingRow();
}

void RegisterEditPanelKeyRelationDialog()
{
    RegisterFormFactory(QString::fromLatin1(EditPanelKeyRelationFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditPanelKeyRelation(owner); });
}
