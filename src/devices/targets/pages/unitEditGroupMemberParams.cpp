// The target editor's lists, the cell editors each kind shows, and the rewriting of rows for a kind.

#include "devices/targets/pages/unitEditGroupMember.h"

#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"
#include "devices/targets/protocol/zanTargetEncoding.h"
#include "devices/targets/pages/zanTargetGridLayout.h"
#include "devices/targets/protocol/zanTargetNormalise.h"
#include "foundation/catalogue/zanLookup.h"
#include "ui/controls/zanComboFill.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/deviceviews/zanTargetPanels.h"

#include <QComboBox>
#include <algorithm>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>

namespace {

// Clearing first keeps a second fill from doubling the items. Item i is then entry i of the list,
// which lets code use a list position as a combo index.
void FillCombo(QComboBox* combo, const QStringList& items)
{
    combo->clear();
    combo->addItems(items);
}

// A select's texts into a combo (cleared first), without a blank item.
void FillComboFromSelect(QComboBox* combo, const QString& sql)
{
    cboAddItemOnQuery(PublicQuery4, combo, sql, QStringLiteral("Remark"), QString(), QString(), false);
}

} // namespace

TTargetCatalogue TfrmEditGroupMember::Catalogue() const
{
    // Worked out from the state on each call, not stored, so it follows a change of caller. It
    // decides which editors a kind gets and how its cells are rewritten.
    return CatalogueOf(state_.CallerKind, state_.IsKeyTargetCaller);
}

// Turns the kind column's text back into its code, using the key-function or the group-member
// notes depending on the caller. A code outside 0 to 255 becomes 0 rather than wrapping: 300 would
// otherwise turn into 44. A result of 0 can therefore also mean that the text gave no usable code.
quint8 TfrmEditGroupMember::KindCodeOfText(const QString& text) const
{
    const int code = IsKeyFunctionCallerKind(state_.CallerKind) ? GetKeyFunTypeFrmKeyFunTypeNote(text)
                                                                : GetGroupMemberFrmGroupMemberNote(text);
    return code >= 0 && code <= 255 ? quint8(code) : quint8(0);
}

// Both statements depend on the current state, so the lists go stale when the device type, key
// mode or entry changes. LoadRowEditors finds a row's kind by comparing its cell text with these
// items, case included.
void TfrmEditGroupMember::FillKindList()
{
    const TKindListQuery query{state_.CallerKind, state_.SourceDeviceType, state_.KeyMode, state_.Entry.ListVariant,
                               state_.Entry.Page};
    FillComboFromSelect(cboKind, KindListStatement(query, LanguageNoteColumn()));
    FillComboFromSelect(cboPanelControl, PanelControlListStatement(state_.SourceDeviceType, LanguageNoteColumn()));
}

void TfrmEditGroupMember::FillParamLists()
{
    // The lists are kept as well as shown: NormaliseRowsForKind, EncodePanelControlValue and the
    // row loading read lists_ directly. This has to run before them.
    lists_ = LoadTargetParamLists();
    FillCombo(cboAudio, lists_.AudioFunctions);
    FillCombo(cboAudioSource, lists_.AudioSources);
    FillCombo(cboPlayMode, lists_.PlayModes);
    FillCombo(cboPlayList, lists_.PlayLists);
    FillCombo(cboPlayControl, lists_.PlayControls);
    FillCombo(cboVoice, lists_.Sounds);
    FillCombo(cboVoiceUD, lists_.UpDown);
    FillCombo(cboVoiceUD0, lists_.Volumes);
    FillCombo(cboSwitchStatus, lists_.OnOff);
    FillCombo(cboTHMode, lists_.THModes);
    FillCombo(cboModeForSecurityModule, lists_.SecurityModes);
    FillCombo(cboCurtainStatus, lists_.CurtainStates);
    FillCombo(cboValid, lists_.Valid);
    FillCombo(cboAirControlFen, lists_.Fans);
    FillCombo(cboAirControlMode, lists_.Modes);
    FillCombo(cboAirControlGPRS, lists_.GPRS);
    // LoadKindEditors looks up a position in SentCounts and uses it as the item index here, so
    // this combo must keep the list's order.
    FillCombo(cboThird, lists_.SentCounts);
    FillCombo(cboAirControlTem, lists_.Temperatures);
    FillCombo(cboHeatingTEM, lists_.Temperatures);
}

void TfrmEditGroupMember::Initstrgrd()
{
    LayOutTargetGrid(strgrdMember, state_.SourceDeviceType);
}

// Picks the row the editors belong to: the loaded row first, then the grid's current row, then row
// 1. With curRow_ at 0 and the grid on row 3 it gives 3; with no current row it gives 1. The
// header row 0 is never returned.
int TfrmEditGroupMember::EditorRow() const
{
    if (curRow_ >= 1)
        return curRow_;
    const int row = strgrdMember->Row();
    return row >= 1 ? row : 1;
}

// Takes grid columns and rows and converts them to the table's own indexes before measuring. The
// position is relative to the viewport, so it holds only for the current scroll offset and must be
// set again after scrolling.
void TfrmEditGroupMember::PlaceOver(QWidget* editor, int col, int row) const
{
    const int tableRow = strgrdMember->TableRow(row);
    const int tableCol = strgrdMember->TableCol(col);
    // A hidden row reports height 0, which would make the editor invisible; the default row height
    // stands in for it.
    const int height = strgrdMember->rowHeight(tableRow) > 0 ? strgrdMember->rowHeight(tableRow)
                                                             : strgrdMember->verticalHeader()->defaultSectionSize();
    const int width = strgrdMember->columnWidth(tableCol);
    // A row scrolled above the top has a negative position, for example -20, and is held at 0. The
    // horizontal position is not limited.
    editor->setGeometry(strgrdMember->columnViewportPosition(tableCol),
                        std::max(0, strgrdMember->rowViewportPosition(tableRow)), width, height);
    // These two are panels with child widgets that have to be arranged inside the new size, so
    // this comes after setGeometry.
    if (editor == panBright)
        LayOutLevelPanel({panBright, editBright, scrbarBright});
    else if (editor == panRunTime)
        LayOutRunTimePanel({panRunTime, spineditMinute, lblRunTimeColon, spineditSecond});
}

void TfrmEditGroupMember::HideParamWidgets()
{
    // Unlike ShowParamWidgets, this also hides the address and kind editors.
    for (QWidget* editor : CellEditors())
        editor->hide();
    // The note speaks of the editors shown: choosing the row again flags what is still outside its range.
    ClearStoredValueFlags();
}

// Shows the editors a kind needs on the current row. KindEditors answers with a bit mask, and each
// set bit selects one entry of the table below.
void TfrmEditGroupMember::ShowParamWidgets(quint8 code)
{
    const int row = EditorRow();
    // Editors of the previous kind go first, or one could stay lying over the same cell. Subnet,
    // device and kind apply to any kind and are left as they are.
    for (QWidget* editor : CellEditors())
        if (editor != editSubNetID && editor != editDeviceID && editor != cboKind)
            editor->hide();
    // The two plain edits are placed even when the kind does not use them; only their bits in the
    // mask make them visible.
    PlaceOver(editFirst, TargetCol::First, row);
    PlaceOver(editSecond, TargetCol::Second, row);
    const quint32 editors = KindEditors(Catalogue(), code, state_.KeyMode, state_.SourceDeviceType);
    // Ties each bit to its editor and column. Several editors share a column, so bits set together
    // for one kind should name different columns. A new editor needs its bit and its line here to
    // be shown.
    const struct {
        quint32 Bit;
        QWidget* Editor;
        int Col;
    } placements[] = {
        {EditFirst, editFirst, TargetCol::First},
        {EditSecond, editSecond, TargetCol::Second},
        {EditOnOff, cboSwitchStatus, TargetCol::Second},
        {EditBright, panBright, TargetCol::Second},
        {EditRunTime, panRunTime, TargetCol::Third},
        {EditCurtain, cboCurtainStatus, TargetCol::Second},
        {EditThird, cboThird, TargetCol::Third},
        {EditGPRS, cboAirControlGPRS, TargetCol::First},
        {EditPanelControl, cboPanelControl, TargetCol::First},
        {EditGroupPos, editGroupPos, TargetCol::Third},
        {EditSecurityMode, cboModeForSecurityModule, TargetCol::Second},
        {EditAudio, cboAudio, TargetCol::First},
    };
    for (const auto& p : placements) {
        // Bits combine: EditFirst with EditOnOff shows the number edit in the first column and the
        // status list in the second.
        if (!(editors & p.Bit))
            continue;
        PlaceOver(p.Editor, p.Col, row);
        p.Editor->show();
        p.Editor->raise();
    }
}

void TfrmEditGroupMember::ClearGrid()
{
    // Row 0 and column 0 keep their texts. Only rows that exist now are cleared, so the row count
    // is set beforehand.
    for (int row = 1; row < strgrdMember->RowCount(); ++row)
        for (int col = 1; col < strgrdMember->ColCount(); ++col)
            strgrdMember->SetCells(col, row, QString());
}

void TfrmEditGroupMember::ClearRowFlags()
{
    // Sets the marks to zero but keeps their number, unlike the assign in bitbtnLoadGroupClick,
    // which also sizes them.
    std::fill(state_.RowModified.begin(), state_.RowModified.end(), quint8(0));
}

void TfrmEditGroupMember::ClearValidFlags()
{
    // These marks are separate from RowModified, so clearing one set leaves the other standing.
    std::fill(state_.ValidModified.begin(), state_.ValidModified.end(), quint8(0));
}

// Rewrites the three parameter cells of every data row, not just the chosen one, to suit the given
// kind.
void TfrmEditGroupMember::NormaliseRowsForKind(quint8 code)
{
    const TTargetCatalogue catalogue = Catalogue();
    // The combo's current text is handed to the normaliser below, and with nothing selected it
    // would be empty. The first item is taken then; an existing choice stays.
    if (catalogue == TTargetCatalogue::GroupMember && code == 14 && cboPanelControl->currentIndex() < 0
        && cboPanelControl->count() > 0)
        cboPanelControl->setCurrentIndex(0);
    if (catalogue == TTargetCatalogue::KeyFunction && code == 87
        && cboSwitchStatus->currentIndex() <= 0 && cboSwitchStatus->count() > 0)
        cboSwitchStatus->setCurrentIndex(0);
    for (int row = 1; row < strgrdMember->RowCount(); ++row) {
        // All three cells are read before any is written, so the result is worked out from the old
        // row as a whole.
        const TParamCells cells{strgrdMember->Cells(TargetCol::First, row), strgrdMember->Cells(TargetCol::Second, row),
                                strgrdMember->Cells(TargetCol::Third, row)};
        const TParamCells result = NormaliseTargetCells(catalogue, code, cells, lists_, cboPanelControl->currentText());
        strgrdMember->SetCells(TargetCol::First, row, result.First);
        strgrdMember->SetCells(TargetCol::Second, row, result.Second);
        strgrdMember->SetCells(TargetCol::Third, row, result.Third);
    }
}

quint8 TfrmEditGroupMember::EncodePanelControlValue(int controlType, const QString& text) const
{
    // The leading :: is required: without it the name finds this two-argument member instead of
    // the free function, and the call does not compile.
    return ::EncodePanelControlValue(controlType, text, lists_);
}
