// The key page's targets of the chosen key: shown from tmpKeyFun or read (all of a key on panels without 99 key
// targets, a typed range on the others), their formatting and titles, the guards of the page's actions, and the
// editors of a key's targets and pictures.

#include "devices/panel/pages/unitPanelKeyPage.h"

#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "devices/panel/pages/unitPanelTargetGrids.h"
#include "devices/panel/protocol/zanKeyFunKinds.h"
#include "devices/panel/protocol/zanPanelKeyFunRow.h"
#include "devices/panel/protocol/zanPanelKeyRequests.h"
#include "devices/panel/protocol/zanPanelKeyTargets.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "devices/panel/protocol/zanPanelTypeGroups.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>

namespace {

// Shows the targets of the chosen key and starts the reads and editors that work on them. Choosing
// a key row copies its number and mode into labels, and the later steps work from those labels.
// The targets then come from tmpKeyFun if the stored count is complete, otherwise from the panel;
// panels with 99 targets per key wait for a typed range instead. ShowKeyFunRow puts one stored
// target into its grid row. The guards run before a range read or an editor and warn the user
// themselves, so callers simply return when one fails.
constexpr int LastTarget = 99;
// Shorter reads run without the gauge: targets 1 to 9 show none, targets 1 to 10 do.
constexpr int GaugeFrom = 10;
// Columns of strgrdKeyFunInKey. The two title columns hold values whose meaning depends on the
// kind of target, so their headings are rewritten in SetKeyFunParamTitles.
enum { KindCol = 2, FirstTitleCol = 4, SecondTitleCol = 5 };

// The hotel and door panels number both sides of a two-sided key alike (key 1 opens, key 2 closes).
bool NumbersBothSidesAlike(quint16 type, quint8 keyMode)
{
    // Both conditions must hold. Elsewhere the open side keeps the key number and is told apart by
    // OpenSideOffset added to the target number.
    return IsPanelTypeOf(type, {3057, 3060, 3062}) && keyMode == 14;
}

bool IsCombinedKey(quint8 keyMode)
{
    // These modes get eight target rows instead of one, and since the rows can differ in kind,
    // each row carries its own units.
    return keyMode == 4 || keyMode == 5;
}

// The RelationKey of the panel's key; 0 when it has none.
int RelationKeyOf(const QString& dIndex, int key)
{
    // A failed statement gives 0 just like a missing row, so callers then carry on with the key
    // itself.
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select RelationKey from tmpKey where DIndex=? and KeyIndex=? and "
                                            "RemodeAddrIndex=0"),
                      {dIndex.toInt(), key})
        || !query.next())
        return 0;
    return query.value(0).toInt();
}

QString Unit(const QString& text)
{
    return "(" + text + ")";
}

void AppendOnce(TZanStringGrid* grid, int col, int row, const QString& suffix)
{
    // The titles can be set again over rows that already carry their unit, so the suffix is tested
    // first: "5" becomes "5(unit)" once and stays so on later calls.
    const QString text = grid->Cells(col, row);
    if (!text.endsWith(suffix))
        grid->SetCells(col, row, text + suffix);
}

} // namespace

// ---- Choosing a key and a target ------------------------------------------------------------------------------

void TPanelKeyPage::StrgrdOnSelectCell(int grid, int row)
{
    TPanelWindowState& state = host_.State();
    // Choosing a target only refreshes the two target labels, and only while a key is shown;
    // nothing is read from the table or the panel.
    if (grid == PanelKeyFunList) {
        strgrdKeyFunInKey->setToolTip(QString());
        if (!lblKeyValueInKey->text().trimmed().isEmpty()) {
            lblKeyFunValue->setText(strgrdKeyFunInKey->Cells(TargetNumberCol, row));
            lblKeyFunTypeValue->setText(strgrdKeyFunInKey->Cells(KindCol, row));
        }
        return;
    }
    const std::optional<TPanelDeviceText> panel = ParsePanelDeviceText(state.PanelDeviceText);
    if (!panel)
        return;
    const QString keyText = strgrdKeyInKey->Cells(1, row).trimmed();
    // An empty row leaves the labels, and with them the chosen key, as they were.
    if (!keyText.isEmpty()) {
        lblKeyValueInKey->setText(GetSubString(keyText, 1, QStringLiteral("-")));
        lblKeyModeValue->setText(strgrdKeyInKey->Cells(3, row).trimmed());
        state.CurKeyModeID = ShownKeyModeID();
    }
    // With 99 targets per key, reading everything on each click is avoided; bitbtnEnterClick reads
    // the typed range instead. Without a mode or a key number there is nothing to look up.
    if (state.PanelHas99KeyObject || lblKeyModeValue->text().trimmed().isEmpty() || ShownKeyNo() == 0)
        return;
    // Serves twice: as the number of stored rows that counts as complete, and as the number of
    // targets to read from the panel when it is not.
    const quint8 expected = IsCombinedKey(ShownKeyModeID()) ? 8 : 1;
    // The key of the row on the page shown (row 1 of page 2 is the page's first key).
    const int key = KeyOfRow(ShownKeyNo());
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(panel->SubNetID), QString::number(panel->DeviceID),
                                       panel->Model, dIndex);
    // Without an index the table cannot be asked, so control falls through to the read from the
    // panel.
    if (!dIndex.isEmpty()) {
        QString sql = QStringLiteral("select count(*) from tmpKeyFun where DIndex=? and KeyIndex=?");
        TSqlParams params{dIndex.toInt(), key};
        // On a wireless panel the same key number can occur under several remotes, so the count
        // must be narrowed to the current one.
        if (state.IsWirelessPanel) {
            sql += QStringLiteral(" and RemodeAddrIndex=?");
            params << state.PanelRemoteIndex;
        }
        TCachedQuery query;
        // The count must match exactly. A combined key with 5 of its 8 targets stored is read
        // again in full rather than shown with gaps.
        if (RunStatement(query, sql, params) && query.next() && query.value(0).toInt() == expected) {
            ShowInfoFrmTmpTable(dIndex, key);
            return;
        }
    }
    {
        // Resizing could move the grid's selection, and its signals would then start selection
        // handling in the middle of this one. The extra row is the title row: 8 targets need 9
        // rows.
        const QSignalBlocker quiet(strgrdKeyFunInKey);
        strgrdKeyFunInKey->SetRowCount(expected + 1);
    }
    // Stays in force until the method returns, so it covers the whole read below.
    const TPanelHostBusy busy(host_);
    const TKeyFunReadExtra extra{.WithRemote = state.IsWirelessPanel, .RemoteIndex = state.PanelRemoteIndex};
    ReadAllPanelKeyFunConfig(panel->SubNetID, panel->DeviceID, expected, quint8(key), PanelKeyTargetContext, extra);
}

bool TPanelKeyPage::ShowInfoFrmTmpTable(const QString& dIndex, int key)
{
    // Returns false when the statement fails or finds no rows. All rows are collected before the
    // grid is touched, because its height must be known before the cells are filled.
    const TPanelWindowState& state = host_.State();
    QString sql = QStringLiteral("select KeyFunIndex, KeyFunTypeNote, ObjDeviceInfo, ObjFirstLevelInfo, "
                                 "ObjSecondLevelInfo from tmpKeyFun where DIndex=? and KeyIndex=?");
    TSqlParams params{dIndex.toInt(), key};
    // Must narrow the rows the same way as the count in StrgrdOnSelectCell, or targets of another
    // remote would be mixed in.
    if (state.IsWirelessPanel) {
        sql += QStringLiteral(" and RemodeAddrIndex=?");
        params << state.PanelRemoteIndex;
    }
    // Grid rows are filled in query order, so this puts the lowest target number in row 1.
    sql += QStringLiteral(" order by KeyFunIndex");
    TCachedQuery query;
    std::vector<QStringList> rows;
    if (RunStatement(query, sql, params))
        while (query.next())
            rows.push_back({query.value(0).toString(), query.value(1).toString().trimmed(), query.value(2).toString(),
                            query.value(3).toString(), query.value(4).toString()});
    const QSignalBlocker quiet(strgrdKeyFunInKey);
    if (rows.empty()) {
        // Leaves the title row and one row below it.
        strgrdKeyFunInKey->SetRowCount(2);
        return false;
    }
    strgrdKeyFunInKey->SetRowCount(int(rows.size()) + 1);
    // Grid column 1 takes field 0, the target number, and column 5 takes field 4.
    for (int row = 1; row <= int(rows.size()); ++row)
        for (int col = 1; col <= 5; ++col)
            strgrdKeyFunInKey->SetCells(col, row, rows[size_t(row - 1)][col - 1]);
    // Has to follow the filling, since the headings and units depend on the kinds now in the
    // cells.
    SetKeyFunParamTitles();
    return true;
}

void TPanelKeyPage::SetKeyFunParamTitles()
{
    TZanStringGrid* grid = strgrdKeyFunInKey;
    // With no target shown yet, the grid's current row supplies it, but never the title row. If
    // that row has no number either, the headings stay as they are.
    if (lblKeyFunValue->text().trimmed().isEmpty()) {
        const int row = std::max(grid->Row(), 1);
        lblKeyFunValue->setText(grid->Cells(TargetNumberCol, row));
        lblKeyFunTypeValue->setText(grid->Cells(KindCol, row));
        if (grid->Cells(TargetNumberCol, row).trimmed().isEmpty())
            return;
    }
    const quint8 mode = ShownKeyModeID();
    const auto titles = [grid](const QString& first, const QString& second) {
        grid->SetCells(FirstTitleCol, 0, first);
        grid->SetCells(SecondTitleCol, 0, second);
    };
    // In these modes the headings follow the one kind shown in the label, so the units go into the
    // title row and the cells stay plain. A kind outside the list leaves the previous headings.
    if (mode <= 3) {
        switch (GetKeyFunTypeFrmKeyFunTypeNote(lblKeyFunTypeValue->text().trimmed())) {
        case 0: titles(GetLanguageText("frmPanel", "00300"), GetLanguageText("frmPanel", "00300")); break;
        case KeyFunKind::Scene:
            titles(GetLanguageText("frmPanel", "00288"), GetLanguageText("frmPanel", "00289"));
            break;
        case KeyFunKind::Sequence:
            titles(GetLanguageText("frmPanel", "00288"), GetLanguageText("frmPanel", "00290"));
            break;
        case KeyFunKind::TimeSequence: titles(GetLanguageText("frmPanel", "00301"), QString()); break;
        case KeyFunKind::UniversalSwitch: titles(GetLanguageText("frmPanel", "00302"), QString()); break;
        default: break;
        }
        return;
    }
    if (!IsCombinedKey(mode))
        return;
    // A combined key's rows name their own units; the titles then say what both columns hold.
    for (int row = 1; row < grid->RowCount(); ++row) {
        // Kind 0 skips just its own row, while a kind outside the list leaves the whole method, so
        // the common headings below are not set either. Rows handled before that keep their units.
        switch (GetKeyFunTypeFrmKeyFunTypeNote(grid->Cells(KindCol, row).trimmed())) {
        case 0: break;
        case KeyFunKind::Scene:
            AppendOnce(grid, FirstTitleCol, row, Unit(GetLanguageText("frmPanel", "00288")));
            AppendOnce(grid, SecondTitleCol, row, Unit(GetLanguageText("frmPanel", "00289")));
            break;
        case KeyFunKind::Sequence:
            AppendOnce(grid, FirstTitleCol, row, Unit(GetLanguageText("frmPanel", "00288")));
            AppendOnce(grid, SecondTitleCol, row, Unit(GetLanguageText("frmPanel", "00290")));
            break;
        case KeyFunKind::TimeSequence:
            AppendOnce(grid, FirstTitleCol, row, Unit(GetLanguageText("frmPanel", "00301")));
            break;
        case KeyFunKind::UniversalSwitch:
            AppendOnce(grid, FirstTitleCol, row, Unit(GetLanguageText("frmPanel", "00302")));
            break;
        default: return;
        }
    }
    titles(GetLanguageText("frmPanel", "00303"), GetLanguageText("frmPanel", "00304"));
}

// ---- A range of targets (panels with 99 key targets) ------------------------------------------------------------

void TPanelKeyPage::bitbtnEnterClick()
{
    const TWaitCursor hourglass;
    const TPanelHostBusy busy(host_);
    // Keeps the page's controls from starting something else during the read. ReadTargetRange has
    // several early returns, and control comes back here after each of them to enable the controls
    // again.
    host_.SetCtrlsEnable(PanelKeyPage, false);
    ReadTargetRange();
    host_.SetCtrlsEnable(PanelKeyPage, true);
}

void TPanelKeyPage::ReadTargetRange()
{
    const TPanelWindowState& state = host_.State();
    // The side buttons count only when both are visible; on one-sided keys their checked state is
    // ignored.
    const bool bothSides = !rbClose->isHidden() && !rbOpen->isHidden();
    // The typed range and the mode are copied before ClearCtrls runs, so clearing cannot change
    // them.
    const QString fromText = editFrmObject->text().trimmed();
    const QString toText = editToObject->text().trimmed();
    const quint8 mode = ShownKeyModeID();
    host_.ClearCtrls(PanelKeyFunList, false);
    int key = ShownKeyNo();
    const bool plainNumbers = NumbersBothSidesAlike(state.DeviceType, mode);
    // The key number now stands for the side: 2 for a visible, checked close side, 1 in all other
    // cases. The typed target numbers then need no offset.
    if (plainNumbers)
        key = bothSides && rbClose->isChecked() ? 2 : 1;
    // Both guards show their own message, so a bad choice or range ends quietly here.
    if (!IsKeySelected(false) || !IsValidObjectRange(fromText, toText, true))
        return;
    int from = fromText.toInt();
    int to = toText.toInt();
    // Open-side targets are numbered OpenSideOffset higher than those of the close side, so a
    // typed 1 to 3 becomes OpenSideOffset + 1 to OpenSideOffset + 3. ShowKeyFunRow takes the
    // offset off again for display.
    if (bothSides && rbOpen->isChecked() && !plainNumbers) {
        from += OpenSideOffset;
        to += OpenSideOffset;
    }
    // Page 0 is treated as page 1, which keeps the offset from going negative. With 8 keys per
    // page, key 2 on page 3 becomes 2 * 8 + 2 = 18.
    const int pageOffset = (std::max<int>(state.PanelCurPage, 1) - 1) * state.PanelKeysPerPage;
    if (state.PanelHasPagination || state.DeviceType == 285)
        key += pageOffset;
    // A combination-off key related to another key shows the related key's targets.
    if (state.PanelHasKeyRelation && mode == 5) {
        // The related number is taken as counted within the page, so the offset is added to it as
        // well: with 8 keys per page, related key 3 on page 2 is read as key 11.
        if (const int related = RelationKeyOf(state.PanelDIndex, key); related != 0)
            key = related + pageOffset;
    }
    // Both ends are included: targets 5 to 12 make 8, and the grid gets 9 rows with its title row.
    const int count = to - from + 1;
    {
        const QSignalBlocker quiet(strgrdKeyFunInKey);
        strgrdKeyFunInKey->SetRowCount(count + 1);
    }
    TGauge* gauge = host_.Gauge();
    const bool withGauge = count >= GaugeFrom;
    if (withGauge)
        ShowGauge(gauge, true);
    const TKeyFunReadExtra extra{.WithRemote = state.IsWirelessPanel, .RemoteIndex = state.PanelRemoteIndex};
    // Targets are read one at a time in rising order. Closing the program or the first failed read
    // ends the loop, and the remaining targets are not asked for.
    for (int target = from; target <= to && !IsAppClosing; ++target) {
        if (withGauge) {
            // The step is a whole number and can fall short of 100. With 30 targets each step is
            // 3, so 29 steps make 87 and the last target sets the full value itself.
            if (target == to)
                gauge->SetProgress(100);
            else
                StepGauge(gauge, quint8(100 / count));
        }
        if (!ReadPanelKeyFunConfig(state.PanelSubNetID, state.PanelDeviceID, quint8(key), quint8(target),
                                   PanelKeyTargetContext, extra))
            break;
    }
    // Placed after the loop so that the gauge also disappears when a read failed.
    if (withGauge)
        ShowGauge(gauge, false);
}

void TPanelKeyPage::ShowKeyFunRow(const QString& dIndex, quint8 key, quint8 funIndex, int row, quint8 keyMode,
                                  bool forceZero)
{
    try {
        const TPanelWindowState& state = host_.State();
        // The remote index takes part in the lookup only on wireless panels. A target that is not
        // stored leaves the row untouched.
        const std::optional<TStoredKeyFun> stored =
            StoredKeyFun(dIndex, key, funIndex,
                         state.IsWirelessPanel ? std::optional<quint8>(state.PanelRemoteIndex) : std::nullopt);
        if (!stored)
            return;
        TKeyFunRowTexts cells = KeyFunRowTexts(*stored, keyMode, forceZero);
        // Turns an open-side target back into the number the user typed: target OpenSideOffset + 3
        // lands in row 3 and is shown as 3. A row at or below the offset is not moved.
        if (IsOpenSideChosen() && row > OpenSideOffset) {
            row -= OpenSideOffset;
            cells[0] = QString::number(funIndex - OpenSideOffset);
        }
        // Comes after the open-side step to overrule it: on these panels the key number tells the
        // sides apart, so the target number is shown unchanged.
        if (NumbersBothSidesAlike(state.DeviceType, keyMode))
            cells[0] = QString::number(funIndex);
        // An empty entry means there is no text for that column, and the cell keeps what it had.
        for (int col = 1; col <= int(cells.size()); ++col)
            if (const auto& text = cells[size_t(col - 1)])
                strgrdKeyFunInKey->SetCells(col, row, *text);
    } catch (...) {
        // A target that cannot be shown leaves its row as it was.
    }
}

// ---- Guards ---------------------------------------------------------------------------------------------------------

bool TPanelKeyPage::IsKeySelected(bool withFunction)
{
    // The tests run in the order device, key, target, remote, and the first one that fails shows
    // its message and ends the check.
    if (cboDeviceInKey->currentText().trimmed().isEmpty()) {
        Warn(GetLanguageText("frmPanel", "00296"));
        return false;
    }
    // A blank mode label is the sign that no key has been chosen.
    if (lblKeyModeValue->text().trimmed().isEmpty()) {
        Warn(GetLanguageText("frmPanel", "00297"));
        return false;
    }
    if (withFunction) {
        // The grid's current row decides, not the label, which is only brought up to date from it.
        // The first warning is for a label and row that are both empty; the second is for a label
        // that still showed a target while the current row has none.
        const int row = std::max(strgrdKeyFunInKey->Row(), 1);
        const QString number = strgrdKeyFunInKey->Cells(TargetNumberCol, row).trimmed();
        if (lblKeyFunValue->text().trimmed().isEmpty() && number.isEmpty()) {
            Warn(GetLanguageText("frmPanel", "00308"));
            return false;
        }
        lblKeyFunValue->setText(number);
        lblKeyFunTypeValue->setText(strgrdKeyFunInKey->Cells(KindCol, row));
        if (number.isEmpty()) {
            Warn(GetLanguageText("frmPanel", "00309"));
            return false;
        }
    }
    // Keys of a wireless panel belong to a remote, so a key choice is incomplete without one.
    if (host_.State().IsWirelessPanel && cboRemoteAddr->currentIndex() < 0) {
        Warn(GetLanguageText("frmPanel", "03344"));
        return false;
    }
    return true;
}

bool TPanelKeyPage::IsValidObjectRange(const QString& fromText, const QString& toText, bool showMessages)
{
    // A range that is NotComparable is refused without a message even when messages are wanted;
    // the other failures name the limit of 99.
    const TTargetRangeCheck check = CheckTargetRange(fromText, toText, LastTarget);
    if (showMessages && check != TTargetRangeCheck::Valid && check != TTargetRangeCheck::NotComparable)
        Warn(TargetRangeMessage(check, LastTarget));
    return check == TTargetRangeCheck::Valid;
}

bool TPanelKeyPage::IsOpenSideChosen() const
{
    // A hidden button can still be checked, so visibility is tested too; otherwise a one-sided key
    // could be taken for its open side.
    return !rbOpen->isHidden() && rbOpen->isChecked();
}

void TPanelKeyPage::HideObjectRangeCtrls()
{
    // The typed range and the labels of a single target are alternatives on the page: the first
    // group is hidden and the second shown in its place.
    for (QWidget* range : std::initializer_list<QWidget*>{editFrmObject, editToObject, lblInputObjectIDFrm,
                                                          lblInputObjectIDTo, bitbtnEnter, btnRemote})
        range->hide();
    for (QWidget* label : std::initializer_list<QWidget*>{lblKeyFun, lblKeyFunValue, lblCurKeyFunType,
                                                          lblKeyFunTypeValue})
        label->show();
}

// ---- The editors of a key's targets and pictures ----------------------------------------------------------------

void TPanelKeyPage::btnEditKeyFunClick()
{
    // The right to modify is asked for only once a key is chosen.
    if (!IsKeySelected(false) || !MayModifyDevices(host_.Caption()))
        return;
    // Stops a second click from opening the editor twice. OpenKeyTargetEditor has many early
    // returns, so the button is handled out here, where each of them leads back to enabling it.
    btnEditKeyFun->setEnabled(false);
    const TWaitCursor hourglass;
    OpenKeyTargetEditor();
    btnEditKeyFun->setEnabled(true);
}

void TPanelKeyPage::OpenKeyTargetEditor()
{
    TPanelWindowState& state = host_.State();
    const quint8 mode = ShownKeyModeID();
    // Mode 0 has no targets to edit, so the user gets a message instead of an empty editor.
    if (mode == 0) {
        Warn(GetLanguageText("frmPanel", "00295"));
        return;
    }
    int key = ShownKeyNo();
    // The same side numbering as in ReadTargetRange, so the editor works on the key whose targets
    // were read.
    if (NumbersBothSidesAlike(state.DeviceType, mode))
        key = rbClose->isChecked() ? 2 : 1;
    if (state.PanelHasKeyRelation && mode == 5) {
        // Without pages the number is set to 1 in the shared state itself, which makes the offset
        // below zero keys and leaves the key number as it is.
        if (!state.PanelHasPagination)
            state.PanelCurPage = 1;
        const int related =
            RelationKeyOf(state.PanelDIndex, (state.PanelCurPage - 1) * state.PanelKeysPerPage + key);
        // A combination-off key related to another key has its targets edited there. The message
        // names that key and no editor opens.
        if (related != 0) {
            Warn(GetLanguageText("frmPanel", "03326"), QString::number(related));
            return;
        }
    }
    const TWayOfData way = state.PanelWayOfData;
    QString dIndex;
    // Only the database way needs a stored panel, and it cannot go on without one. Otherwise
    // dIndex stays empty and is passed on that way.
    if (way == TWayOfData::Database) {
        dIndex = StoredDIndex(false);
        if (dIndex.isEmpty()) {
            Warn(GetLanguageText("frmPanel", "00293"));
            return;
        }
    }
    // Panels with 99 targets per key get the editor that works on one target of the grid; the
    // others get the dialog for the whole key further down.
    if (state.PanelHas99KeyObject) {
        const int row = std::max(strgrdKeyFunInKey->Row(), 1);
        const QString number = strgrdKeyFunInKey->Cells(TargetNumberCol, row).trimmed();
        // The current row must hold a usable target number before an entry is built from it.
        if (!IsNumericOrNA(number, true, 1, LastTarget, true))
            return;
        TTargetEditorEntry entry;
        // The database way shows the stored targets only: the editor writes nothing to the panel then.
        entry.WayOfData = way;
        entry.ModelText = state.PanelModel;
        entry.SubNetID = state.PanelSubNetID;
        entry.DeviceID = state.PanelDeviceID;
        entry.DeviceType = state.DeviceType;
        entry.KeyNo = quint8(key);
        entry.KeyMode = mode;
        entry.KeyModeText = lblKeyModeValue->text().trimmed();
        // Text that is not a number becomes target 0 here.
        entry.FunNo = quint8(StrToIntDef(number, 0));
        entry.RowToSelect = quint16(row);
        // Tells the editor whether the page number that follows belongs to a panel with pages.
        entry.IsAssembledKey = state.PanelHasPagination ? 1 : 0;
        entry.Page = state.PanelCurPage;
        entry.RemoteAddrIndex = state.PanelRemoteIndex;
        OpenTargetEditor(host_.Window(), entry);
        return;
    }
    RunFamilyDialog<IEditPanelKeyFunConfigEntry>(
        EditPanelKeyFunConfigFormName, host_.Window(), [&](IEditPanelKeyFunConfigEntry& dialog) {
            const int row = std::max(strgrdKeyInKey->Row(), 1);
            // Joins the key number worked out above with the row's second column, so key 2 gives
            // "2-" and that text. On two-sided keys numbered alike, this carries the side.
            const QString keyText = QString::number(key) + "-" + strgrdKeyInKey->Cells(2, row).trimmed();
            return dialog.ReceiveValueFrmSrcForm(DialogWayOf(way), state.PanelModel, state.PanelSubNetID,
                                                 state.PanelDeviceID, keyText, lblKeyFunValue->text().trimmed(),
                                                 dIndex);
        });
}

void TPanelKeyPage::btnDownloadPicClick()
{
    if (!IsKeySelected(false) || !MayModifyDevices(host_.Caption()))
        return;
    const TPanelWindowState& state = host_.State();
    // Disabled while either dialog runs, and enabled again once it has closed.
    btnDownloadPic->setEnabled(false);
    QString remark;
    GetSearchResultFrmDB(QStringLiteral("select Remark from tmpDevice where SubNetID=? and DeviceID=?"),
                         QStringLiteral("Remark"), QString(), remark, {state.PanelSubNetID, state.PanelDeviceID});
    // Panels with pages need a dialog that knows the page; the others are addressed by subnet and
    // device alone, with the stored remark passed along.
    if (state.PanelHasPagination)
        RunFamilyDialog<IDownloadPicToPanelEntry>(
            DownloadPicToPanelFormName, host_.Window(), [&](IDownloadPicToPanelEntry& dialog) {
                // This dialog counts pages from 0, so page 1 is passed as 0.
                return dialog.ReceiveValueFrmSrcForm(state.PanelModel, state.PanelSubNetID, state.DeviceType,
                                                     PanelAssembledType, quint8(state.PanelCurPage - 1),
                                                     state.PanelDeviceID);
            });
    else
        RunFamilyDialog<ISendPicEntry>(SendPicFormName, host_.Window(), [&](ISendPicEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(QString::number(state.PanelSubNetID),
                                                 QString::number(state.PanelDeviceID), remark, state.PanelModel);
        });
    btnDownloadPic->setEnabled(true);
}

// ---- The target editor's copy of the grid -------------------------------------------------------------------------

TTargetGridRows TPanelKeyPage::KeyFunGridRows() const
{
    // Hands out the target grid's texts as a copy, so the editor can work without holding on to
    // the grid.
    return GridRowTexts(strgrdKeyFunInKey);
}

void TPanelKeyPage::TakeKeyFunGridRows(const TTargetGridRows& rows, const QList<int>& columns)
{
    // The way back for that copy: the rows go into the same grid, and the column list says which
    // columns are concerned.
    TakeGridRowTexts(strgrdKeyFunInKey, rows, columns);
}
