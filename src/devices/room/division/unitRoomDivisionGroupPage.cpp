/*
 * Shows how a device divides its panels into groups, in two variants: a combination model with a
 * grid of numbered combinations, and a group model with a plain list of groups. A device choice
 * fills working tables from the device if they hold nothing for it, and the grids are then filled
 * from those tables, from combination to group to panel. The current choice lives in shared Div*
 * variables, which the two dialogs receive and which let a redraw return to the same rows.
 * Selection signals are ignored while filling_ or DivIsBusy is set, so code that fills a grid must
 * call the next step itself.
 */
#include "devices/room/division/unitRoomDivisionGroupPage.h"

#include "devices/room/division/unitChangeGroupState.h"
#include "devices/room/division/unitSetupGroup.h"
#include "devices/room/division/zanDivisionDevice.h"
#include "devices/room/division/zanDivisionGrids.h"
#include "devices/room/division/zanDivisionState.h"
#include "devices/room/division/zanDivisionTables.h"
#include "devices/room/division/zanRoomDivisionRequests.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/zanDeviceDelete.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QTabWidget>

namespace {

// One column for each of the bits 0 to 5 of InputState; the grid width, the captions and the marks
// all count on this number.
constexpr int StateColumns = 6;
const QString Mark = QStringLiteral("★");

} // namespace

TRoomDivisionGroupPage::TRoomDivisionGroupPage(IRoomDivisionHost& host, QTabWidget* pages)
    : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("tabsheetGroup"));
    pages->addTab(this, QString());
    grpSelDeviceInGroup = NewControl<QGroupBox>("grpSelDeviceInGroup", this);
    cboDeviceInGroup = NewControl<QComboBox>("cboDeviceInGroup", grpSelDeviceInGroup);
    lblGroupIndex = NewControl<QLabel>("lblGroupIndex", this);
    lblGroupIndexValue = NewControl<QLabel>("lblGroupIndexValue", this);
    gaProcess = NewControl<TGauge>("gaProcess", this);
    gbCombNumber = NewControl<QGroupBox>("gbCombNumber", this);
    strGrd = NewControl<TZanStringGrid>("strGrd", gbCombNumber);
    grpCurGroupInfo = NewControl<QGroupBox>("grpCurGroupInfo", this);
    strgrdGroup = NewControl<TZanStringGrid>("strgrdGroup", grpCurGroupInfo);
    lblCurGroup = NewControl<QLabel>("lblCurGroup", grpCurGroupInfo);
    lblCurGroupValue = NewControl<QLabel>("lblCurGroupValue", grpCurGroupInfo);
    lblGroupRemark = NewControl<QLabel>("lblGroupRemark", grpCurGroupInfo);
    lblGroupRemarkValue = NewControl<QLabel>("lblGroupRemarkValue", grpCurGroupInfo);
    grpPanel = NewControl<QGroupBox>("grpPanel", this);
    strgrdGroupDtl = NewControl<TZanStringGrid>("strgrdGroupDtl", grpPanel);
    lblPanelID = NewControl<QLabel>("lblPanelID", grpPanel);
    lblCurPanelValue = NewControl<QLabel>("lblCurPanelValue", grpPanel);
    grpEdit = NewControl<QGroupBox>("grpEdit", this);
    bitbtnDivisionGroup = NewControl<QPushButton>("bitbtnDivisionGroup", grpEdit);
    bitbtnCloseInGroup = NewCloseButton(host_.Window(), this);
    bitbtnCloseInGroup->setObjectName(QStringLiteral("bitbtnCloseInGroup"));

    pomnuGroup = new QMenu(this);
    pomnuGroup->setObjectName(QStringLiteral("pomnuGroup"));
    pomnuitemGrouping = pomnuGroup->addAction(QString());
    pomnuitemGrouping->setObjectName(QStringLiteral("pomnuitemGrouping"));
    pomnuGroup->addSeparator();
    pomnuitemRefreshGroup = pomnuGroup->addAction(QString());
    pomnuitemRefreshGroup->setObjectName(QStringLiteral("pomnuitemRefreshGroup"));
    pomnuitemRefreshGroup->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // With this context the shortcut works while the focus is on the page or a child of it. The
    // action must therefore be added to the page as well, since membership in the menu alone would
    // not tie it to these widgets.
    pomnuitemRefreshGroup->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(pomnuitemRefreshGroup);
    nChangState = pomnuGroup->addAction(QString());
    nChangState->setObjectName(QStringLiteral("nChangState"));
    PopUpOnRightClick(this, pomnuGroup);
    for (TZanStringGrid* grid : {strGrd, strgrdGroup, strgrdGroupDtl}) {
        PopUpOnRightClick(grid, pomnuGroup);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->SetEditing(false);
    }
    SetUpGrids();
    gaProcess->hide();

    connect(cboDeviceInGroup, &QComboBox::activated, this, [this] { cboDeviceInGroupClick(); });
    // Connects a grid's row change to its handler. Changes made while the page fills its grids or
    // a request is running are dropped, as is row -1, which Qt reports when no cell is current.
    // GridRow converts the table row to the numbering that Cells uses, where row 0 holds the
    // captions.
    const auto onRow = [this](TZanStringGrid* grid, void (TRoomDivisionGroupPage::*handler)(int)) {
        connect(grid, &QTableWidget::currentCellChanged, this, [this, grid, handler](int row) {
            if (!filling_ && !DivIsBusy && row >= 0)
                (this->*handler)(grid->GridRow(row));
        });
    };
    onRow(strGrd, &TRoomDivisionGroupPage::strGrdSelectCell);
    onRow(strgrdGroup, &TRoomDivisionGroupPage::strgrdGroupSelectCell);
    onRow(strgrdGroupDtl, &TRoomDivisionGroupPage::strgrdGroupDtlSelectCell);
    for (TZanStringGrid* grid : {strgrdGroup, strgrdGroupDtl})
        connect(grid, &QTableWidget::cellDoubleClicked, this, [this] { bitbtnDivisionGroupClick(); });
    connect(bitbtnDivisionGroup, &QPushButton::clicked, this, [this] { bitbtnDivisionGroupClick(); });
    connect(pomnuitemGrouping, &QAction::triggered, this, [this] { bitbtnDivisionGroupClick(); });
    connect(pomnuitemRefreshGroup, &QAction::triggered, this, [this] { pomnuitemRefreshGroupClick(); });
    connect(nChangState, &QAction::triggered, this, [this] { nChangStateClick(); });
}

// Row 0 holds captions and data starts at row 1, column 1. The combination grid has 2 + 6 = 8
// columns: column 0, the combination number in column 1 and the states in columns 2 to 7. The
// other two grids start with one empty data row and grow when filled.
void TRoomDivisionGroupPage::SetUpGrids()
{
    strgrdGroup->SetColCount(2);
    strgrdGroup->SetRowCount(2);
    strgrdGroupDtl->SetColCount(5);
    strgrdGroupDtl->SetRowCount(2);
    strGrd->SetColCount(2 + StateColumns);
    strGrd->SetRowCount(1 + DivisionCombinations);
}

void TRoomDivisionGroupPage::SetCaptions()
{
    pomnuitemGrouping->setText(GetLanguageText("frmRoomDivision", "00010") + QStringLiteral("..."));
    pomnuitemRefreshGroup->setText(GetLanguageText("public", "99830"));
    nChangState->setText(GetLanguageText("frmRoomDivision", "00051") + QStringLiteral("..."));
    strgrdGroup->SetCells(1, 0, GetLanguageText("frmRoomDivision", "00025"));
    strgrdGroupDtl->SetCells(1, 0, GetLanguageText("frmRoomDivision", "00026"));
    strgrdGroupDtl->SetCells(2, 0, GetLanguageText("public", "99821"));
    strgrdGroupDtl->SetCells(3, 0, GetLanguageText("public", "99826"));
    strgrdGroupDtl->SetCells(4, 0, GetLanguageText("public", "99827"));
    strGrd->SetCells(1, 0, GetLanguageText("frmRoomDivision", "00044"));
    for (int state = 1; state <= StateColumns; ++state)
        strGrd->SetCells(1 + state, 0, GetLanguageText("frmRoomDivision", "00045") + QStringLiteral("(%1)").arg(state));
    FitColumns();
}

void TRoomDivisionGroupPage::FitColumns()
{
    // Layout files do not place progress bars: the gauge follows the combination label the file placed.
    const QRect label = lblGroupIndexValue->geometry();
    gaProcess->setGeometry(label.right() + 24, label.top(), 300, label.height());
    // Each list has one entry fewer than its grid has columns, so a change of the column counts in
    // SetUpGrids must be followed here.
    ShareDivisionColumns(strgrdGroup, {100});
    ShareDivisionColumns(strgrdGroupDtl, {15, 40, 20, 20});
    ShareDivisionColumns(strGrd, {12, 14, 14, 14, 14, 14, 14});
}

void TRoomDivisionGroupPage::showEvent(QShowEvent* event)
{
    // The grids have their layout's size only once the page is shown; a language switch has placed the boxes
    // where the file puts them.
    FitColumns();
    // Repeats the layout of the variant last chosen, because the boxes may be back at the file's
    // places. For a group model that has already been shifted this moves nothing.
    ShowVariant(combinationShown_);
    QWidget::showEvent(event);
}

// Switches the page between the two variants. The places of the three boxes are recorded on the
// first call, before anything is moved, and later calls calculate from that record, so repeated
// switching does not add up shifts.
void TRoomDivisionGroupPage::ShowVariant(bool combination)
{
    combinationShown_ = combination;
    // The layout file places the combination layout; the group model's boxes take the place of the hidden
    // combination grid.
    if (fileGeometry_.empty())
        for (QWidget* box : {static_cast<QWidget*>(grpCurGroupInfo), static_cast<QWidget*>(grpPanel),
                             static_cast<QWidget*>(grpEdit)})
            fileGeometry_.emplace_back(box, box->geometry());
    // With the group box at x = 200 and the combination grid at x = 10, the shift is 190 and all
    // three boxes move left by it. A second call for a group model would find a shift of 0 and put
    // them back at 200; the comparison with the recorded place prevents that.
    const int shift = combination ? 0 : grpCurGroupInfo->x() - gbCombNumber->x();
    if (combination || grpCurGroupInfo->geometry() == fileGeometry_.front().second)
        for (const auto& [box, place] : fileGeometry_)
            box->setGeometry(place.translated(-shift, 0));
    for (QWidget* part : {static_cast<QWidget*>(lblGroupIndex), static_cast<QWidget*>(lblGroupIndexValue),
                          static_cast<QWidget*>(gbCombNumber), static_cast<QWidget*>(lblGroupRemark),
                          static_cast<QWidget*>(lblGroupRemarkValue)})
        part->setVisible(combination);
    nChangState->setVisible(combination);
}

// Empties the data cells but keeps the captions in row 0, column 0 and the number of rows. Signals
// are blocked so that clearing does not start a selection handler.
void TRoomDivisionGroupPage::ClearGrid(TZanStringGrid* grid)
{
    const QSignalBlocker quiet(grid);
    for (int row = 1; row < grid->RowCount(); ++row)
        for (int column = 1; column < grid->ColCount(); ++column)
            grid->SetCells(column, row, QString());
}

// The limit is tested before the step, so the last step may ask for more than 100: from 98 a step
// of 7 sets 105, and further calls do nothing.
void TRoomDivisionGroupPage::Advance(int step)
{
    if (gaProcess->Progress() < 100)
        gaProcess->SetProgress(gaProcess->Progress() + step);
}

// ---- Choosing the device ----------------------------------------------------------------------------------------

void TRoomDivisionGroupPage::cboDeviceInGroupClick()
{
    const QString text = cboDeviceInGroup->currentText().trimmed();
    if (text.isEmpty() || DivIsBusy)
        return;
    const TWaitCursor hourglass;
    const TDivisionHostBusy busy(host_);
    // The whole page is disabled during the reads and enabled again after the catch block, so a
    // caught exception does not leave it locked.
    setEnabled(false);
    try {
        ClearGrid(strgrdGroup);
        ClearGrid(strgrdGroupDtl);
        lblCurGroupValue->clear();
        lblCurPanelValue->clear();
        if (TakeDivisionDevice(text)) {
            // TakeDivisionDevice must come first: the model test and the queries below work on the
            // device it has loaded.
            const bool combination = IsDivisionCombinationDevice();
            ShowVariant(combination);
            if (combination) {
                gaProcess->SetProgress(0);
                gaProcess->show();
                ClearGrid(strGrd);
                if (ReadCombinations()) {
                    ShowCombinationGrid();
                    // Returns to the combination shown before, which keeps the user's place after
                    // a refresh. A remembered row of 0 becomes 1, and a row past the last
                    // combination becomes the last one.
                    ShowCombinationRow(std::clamp<int>(DivCombRow, 1, DivisionCombinations));
                    gaProcess->hide();
                }
            } else if (FirstTableField(QStringLiteral("select GroupIndex from tmpDivisionGroup where DIndex=? limit 1"),
                                       {DivisionDIndexParam()})
                           .isValid()
                       || ReadDivisionGroupInfo(DivSubNetID, DivDeviceID, DivDeviceType, 0)) {
                // Reached when the table already holds a group of this device, or when the read
                // from the device succeeded; 0 is passed as the combination because this model has
                // none.
                const QSignalBlocker quiet(strgrdGroup);
                TCachedQuery groups;
                RunStatement(groups, QStringLiteral("select GroupIndex from tmpDivisionGroup where DIndex=? order by "
                                                    "GroupIndex"),
                             {DivisionDIndexParam()});
                QStringList listed;
                while (groups.next())
                    listed << groups.value(0).toString();
                // At least one data row stays even without groups: 5 groups give 6 rows, none
                // gives 2. In the empty case the first cell has no text and ShowGroupPanels
                // returns at once.
                strgrdGroup->SetRowCount(std::max(2, int(listed.size()) + 1));
                for (int row = 0; row < listed.size(); ++row)
                    strgrdGroup->SetCells(1, row + 1, listed[row]);
                // The blocked signals keep this from reaching strgrdGroupSelectCell, so the panels
                // of the first group are shown by the direct call that follows.
                strgrdGroup->SetRow(1);
                ShowGroupPanels(1);
            }
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmRoomDivision.cboDeviceInGroupClick)"));
    }
    setEnabled(true);
}

// Makes sure the combination table has rows for the current device. A row already stored means no
// request is sent; otherwise the information and then the remark of each combination is requested,
// and the first failure ends the loop with false. The caller shows the gauge beforehand, and
// Advance moves it here.
bool TRoomDivisionGroupPage::ReadCombinations()
{
    if (FirstTableField(QStringLiteral("select CombNumber from tmpDivisionGroupNEW where DIndex=? limit 1"),
                        {DivisionDIndexParam()})
            .isValid())
        return true;
    for (int combination = 1; combination <= DivisionCombinations; ++combination) {
        Advance(7);
        if (!ReadDivisionGroupInfo(DivSubNetID, DivDeviceID, DivDeviceType, quint8(combination))
            || !ReadDivisionGroupRemark(DivSubNetID, DivDeviceID, quint8(combination), DivDeviceType))
            return false;
    }
    return true;
}

void TRoomDivisionGroupPage::ShowCombinationGrid()
{
    // The states are reset first, so a combination without a row in the table shows no marks
    // instead of those of the previous device. The range test below keeps a stored number from
    // indexing outside the array.
    DivisionGroupStates = {};
    TCachedQuery rows;
    RunStatement(rows, QStringLiteral("select CombNumber, InputState from tmpDivisionGroupNEW where DIndex=? order by "
                                      "CombNumber"),
                 {DivisionDIndexParam()});
    while (rows.next()) {
        const int combination = rows.value(0).toInt();
        if (combination >= 1 && combination <= DivisionCombinations)
            DivisionGroupStates[combination] = quint8(rows.value(1).toUInt());
    }
    const QSignalBlocker quiet(strGrd);
    for (int combination = 1; combination <= DivisionCombinations; ++combination) {
        strGrd->SetCells(1, combination, QString::number(combination));
        // State n is bit n - 1 of the stored value. InputState 5 is binary 000101, so states 1 and
        // 3 get the mark, in grid columns 2 and 4, and the other four get a blank.
        for (int state = 1; state <= StateColumns; ++state)
            strGrd->SetCells(1 + state, combination,
                             (DivisionGroupStates[combination] >> (state - 1)) & 1 ? Mark : QStringLiteral(" "));
    }
}

// Makes one row of the combination grid current and fills everything that depends on it: the
// remark, the group list and, through ShowCombination, the panels. It also stores the row and the
// number in DivCombRow and DivCurComb, which the dialogs and later redraws use.
void TRoomDivisionGroupPage::ShowCombinationRow(int row)
{
    {
        const QSignalBlocker quiet(strGrd);
        strGrd->SetRow(row);
    }
    // An empty cell converts to 0, so a row without a number leaves the shared variables and the
    // labels unchanged.
    const int combination = strGrd->Cells(1, row).toInt();
    if (combination < 1)
        return;
    DivCombRow = quint8(row);
    DivCurComb = quint8(combination);
    lblGroupIndexValue->setText(QString::number(combination));
    TCachedQuery found;
    RunStatement(found, QStringLiteral("select Remark, GroupNumber from tmpDivisionGroupNEW where DIndex=? and "
                                       "CombNumber=?"),
                 {DivisionDIndexParam(), combination});
    const bool listed = found.next();
    lblGroupRemarkValue->setText(listed ? found.value(0).toString() : QString());
    // A combination found in the table lists one or two groups: a stored 0 is shown as 1 and a
    // stored 5 as 2. Without a row in the table the list stays empty.
    const int groups = listed ? std::clamp(found.value(1).toInt(), 1, 2) : 0;
    {
        const QSignalBlocker quiet(strgrdGroup);
        ClearGrid(strgrdGroup);
        strgrdGroup->SetRowCount(std::max(2, groups + 1));
        for (int group = 1; group <= groups; ++group)
            strgrdGroup->SetCells(1, group, QString::number(group));
        // The remembered group row is brought into the new list: with DivGroupRow 2 and only one
        // group, row 1 is selected. The inner max keeps the upper bound at 1 when there are no
        // groups, since std::clamp needs a range that is not reversed.
        strgrdGroup->SetRow(std::clamp<int>(DivGroupRow, 1, std::max(1, groups)));
    }
    // The panels are read from the temporary table, so they are shown only after ShowCombination
    // has filled it.
    if (ShowCombination(combination))
        ShowGroupPanels(strgrdGroup->Row());
}

// Turns the one wide row of a combination into one temporary row per panel, then adds the panel
// remarks. It returns false if the combination is not stored, or if a statement or a remark read
// fails.
bool TRoomDivisionGroupPage::ShowCombination(int combination)
{
    TCachedQuery row;
    RunStatement(row, QStringLiteral("select * from tmpDivisionGroupNEW where DIndex=? and CombNumber=?"),
                 {DivisionDIndexParam(), combination});
    if (!row.next())
        return false;
    const bool stored = RunInTransaction([&] {
        // The temporary table holds one combination at a time. ShowGroupPanels selects from it by
        // Flag alone, so rows left from another combination would appear among the panels.
        if (!ExecSQL(QStringLiteral("delete from tmpDivisionGroupNEWTemp")))
            return false;
        for (int id = 0; id < DivisionCombinationPanels; ++id) {
            // The ID counts from 0 but the column names count from 1: ID 0 takes Flag1, SubNetID1
            // and DeviceID1. The remark update below and the "ID + 1" in ShowGroupPanels rely on
            // the same offset.
            const QString panel = QString::number(id + 1);
            if (!ExecSQL(QStringLiteral("insert into tmpDivisionGroupNEWTemp (ID, DIndex, CombNumber, GroupNumber, "
                                        "Flag, SubNetID, DeviceID) values (?, ?, ?, ?, ?, ?, ?)"),
                         {id, DivisionDIndexParam(), combination, row.value(QStringLiteral("GroupNumber")),
                          row.value(QStringLiteral("Flag") + panel), row.value(QStringLiteral("SubNetID") + panel),
                          row.value(QStringLiteral("DeviceID") + panel)}))
                return false;
        }
        return true;
    });
    if (!stored)
        return false;
    // The panel remarks of a combination are read once for the device they belong to.
    const qint64 device = DivDIndex.toLongLong();
    // The device is asked when the remarks in memory belong to another device or when this
    // combination's Tail[0] is still 0. Otherwise they are used as they are, and moving between
    // combinations costs no new requests.
    if (RoomRemarksDIndex != device || RoomRemarks[combination].Tail[0] == 0) {
        gaProcess->SetProgress(0);
        gaProcess->show();
        strGrd->setEnabled(false);
        for (int panel = 1; panel <= DivisionCombinationPanels; ++panel) {
            Advance(9);
            if (!ReadDivisionPanelRemark(DivSubNetID, DivDeviceID, quint8(combination), quint8(panel)))
                return false;
        }
        strGrd->setEnabled(true);
        gaProcess->hide();
    }
    // If the remarks in memory are still not those of this device, they are not copied, and the
    // panels are shown without remarks. This still counts as success.
    if (RoomRemarksDIndex != device)
        return true;
    return RunInTransaction([&] {
        for (int id = 0; id < DivisionCombinationPanels; ++id)
            if (!ExecSQL(QStringLiteral("update tmpDivisionGroupNEWTemp set Remark=? where ID=?"),
                         {RoomRemarks[combination].Remarks[id + 1], id}))
                return false;
        return true;
    });
}

// For the group model, requests only the panel remarks that the table does not mark as updated, so
// an interrupted read continues with the missing ones. The vector has one extra element so that a
// panel number, counted from 1, can be the index; numbers outside the range are ignored.
bool TRoomDivisionGroupPage::ReadMissingPanelRemarks()
{
    std::vector<bool> read(DivisionGroupPanels + 1, false);
    TCachedQuery rows;
    RunStatement(rows, QStringLiteral("select GroupDtlID from tmpDivisionGroupDtl where DIndex=? and "
                                      "IsHadUpdatedRemark=1"),
                 {DivisionDIndexParam()});
    while (rows.next()) {
        const int panel = rows.value(0).toInt();
        if (panel >= 1 && panel <= DivisionGroupPanels)
            read[std::size_t(panel)] = true;
    }
    // ReadDivisionGroupRemark is given the panel number here, whereas ReadCombinations passes the
    // combination number to the same function.
    for (int panel = 1; panel <= DivisionGroupPanels; ++panel)
        if (!read[std::size_t(panel)] && !ReadDivisionGroupRemark(DivSubNetID, DivDeviceID, quint8(panel), DivDeviceType))
            return false;
    return true;
}

// Lists the panels of the group in the given row. The combination model takes them from the
// temporary table for the current combination, the group model from its detail table after the
// missing remarks are read. An empty cell leaves the display as it is, while a failed remark read
// leaves the panel list cleared.
void TRoomDivisionGroupPage::ShowGroupPanels(int groupRow)
{
    const QString group = strgrdGroup->Cells(1, groupRow);
    if (group.isEmpty())
        return;
    lblCurGroupValue->setText(group);
    ClearGrid(strgrdGroupDtl);
    const bool combination = IsDivisionCombinationDevice();
    if (!combination && !ReadMissingPanelRemarks())
        return;
    TCachedQuery panels;
    // Flag holds the number of the group a panel belongs to, so group 2 lists the panels whose
    // Flag is 2.
    if (combination)
        RunStatement(panels, QStringLiteral("select ID + 1, Remark, SubNetID, DeviceID from tmpDivisionGroupNEWTemp "
                                            "where Flag=? order by ID"),
                     {group.toInt()});
    else
        RunStatement(panels, QStringLiteral("select GroupDtlID, Remark, SubNetID, DeviceID from tmpDivisionGroupDtl "
                                            "where DIndex=? and GroupIndex=? order by GroupDtlID"),
                     {DivisionDIndexParam(), group.toInt()});
    // The rows are collected first because the grid must be sized before its cells are set, and
    // the size is known only at the end of the query.
    std::vector<QStringList> rows;
    while (panels.next())
        rows.push_back({panels.value(0).toString(), panels.value(1).toString(), panels.value(2).toString(),
                        panels.value(3).toString()});
    const QSignalBlocker quiet(strgrdGroupDtl);
    strgrdGroupDtl->SetRowCount(std::max(2, int(rows.size()) + 1));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The combination model numbers its panels as listed.
        strgrdGroupDtl->SetCells(1, int(i) + 1, combination ? QString::number(i + 1) : rows[i][0]);
        // Grid columns 2, 3 and 4 take query fields 1, 2 and 3: remark, subnet and device. Both
        // queries must keep this order.
        for (int column = 2; column <= 4; ++column)
            strgrdGroupDtl->SetCells(column, int(i) + 1, rows[i][column - 1]);
    }
    strgrdGroupDtl->SetRow(1);
    // The selection signal is blocked at this point, so the label is set here; with no panels the
    // cell is empty and so is the label.
    lblCurPanelValue->setText(strgrdGroupDtl->Cells(1, 1));
}

// ---- Selections ---------------------------------------------------------------------------------------------------

void TRoomDivisionGroupPage::strGrdSelectCell(int row)
{
    if (strGrd->Cells(1, row).isEmpty())
        return;
    const TWaitCursor hourglass;
    const TDivisionHostBusy busy(host_);
    // Held during the fill so that row changes in the other grids do not run their handlers in the
    // middle of it.
    filling_ = true;
    ClearGrid(strgrdGroupDtl);
    // A newly chosen combination starts at its first group. This must be set before
    // ShowCombinationRow, which selects the group row from it.
    DivGroupRow = 1;
    ShowCombinationRow(row);
    filling_ = false;
}

void TRoomDivisionGroupPage::strgrdGroupSelectCell(int row)
{
    const TDivisionHostBusy busy(host_);
    filling_ = true;
    // Remembered so that a redraw of the same combination, such as the one after the grouping
    // dialog, selects this group again.
    DivGroupRow = quint8(row);
    ShowGroupPanels(row);
    filling_ = false;
}

void TRoomDivisionGroupPage::strgrdGroupDtlSelectCell(int row)
{
    lblCurPanelValue->setText(strgrdGroupDtl->Cells(1, row));
}

// ---- Refresh and dialogs ------------------------------------------------------------------------------------------

void TRoomDivisionGroupPage::pomnuitemRefreshGroupClick()
{
    if (DivIsBusy)
        return;
    try {
        if (IsDivisionCombinationDevice()) {
            // The combination model's tables are emptied for every device, not just the chosen
            // one, and only as a whole: if one of them cannot be cleared, the refresh stops before
            // anything is read. The group model below passes the current device's index for its
            // deletion instead.
            if (!RunInTransaction([] {
                    for (const QString& table : DivisionCombinationTables())
                        if (!ClearTable(table))
                            return false;
                    return true;
                }))
                return;
            ClearGrid(strGrd);
        } else {
            if (!IsComboChosen(cboDeviceInGroup, true))
                return;
            if (!DeleteQueData(DeviceArea::Division, false, DivDIndex, true))
                return;
        }
        // Runs the same path as a choice by the user; because the tables no longer hold the
        // device, its data is requested anew.
        cboDeviceInGroupClick();
        // The keys page lists the groups it read before the refresh; the combination model reads its own
        // groups on every combination choice.
        if (!IsDivisionCombinationDevice())
            host_.KeysPageTakesDeviceAgain(cboDeviceInGroup->currentText());
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmRoomDivision.pomnuitemRefreshGroupClick)"));
    }
}

void TRoomDivisionGroupPage::bitbtnDivisionGroupClick()
{
    if (!IsComboChosen(cboDeviceInGroup, true) || DivIsBusy)
        return;
    const bool combination = IsDivisionCombinationDevice();
    if (combination && DivCurComb < 1)
        return;
    // The pointer owns the dialog, which is why deletion on close is switched off below: otherwise
    // closing it could destroy the object while its results are still being read. A form that is
    // missing or of another type makes the cast give null and ends in a message.
    std::unique_ptr<QWidget> window(CreateRegisteredForm(SetupGroupFormName, host_.Window()));
    auto* dialog = dynamic_cast<TfrmSetupGroup*>(window.get());
    if (!dialog) {
        ShowFormNotAvailable(SetupGroupFormName);
        return;
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    int groups = 0;
    // Filled rows are counted because the grid keeps one empty data row when there are no groups;
    // the row count alone would then report one group.
    for (int row = 1; row < strgrdGroup->RowCount(); ++row)
        if (!strgrdGroup->Cells(1, row).isEmpty())
            ++groups;
    dialog->IsHadSaved = false;
    dialog->ReceiveValueFrmSrcForm(DivSubNetID, DivDeviceID, DivModel, DivDIndex, groups, DivDeviceType, DivCurComb);
    dialog->exec();
    if (combination) {
        // The dialog kept what the device took in the working tables: the combination is shown from them.
        const TDivisionHostBusy busy(host_);
        ShowCombinationRow(DivCombRow);
    } else if (dialog->IsHadSaved) {
        // The group model shows its changes by a full refresh, which reads the device again, so it
        // is done only when the dialog reports a save.
        pomnuitemRefreshGroupClick();
    }
}

void TRoomDivisionGroupPage::nChangStateClick()
{
    // Changing the state applies to combination models only and needs a current combination, which
    // ShowCombinationRow sets.
    if (!IsComboChosen(cboDeviceInGroup, true) || !IsDivisionCombinationDevice() || DivCurComb < 1)
        return;
    std::unique_ptr<QWidget> window(CreateRegisteredForm(ChangeGroupStateFormName, host_.Window()));
    auto* dialog = dynamic_cast<TfrmChangeGroupState*>(window.get());
    if (!dialog) {
        ShowFormNotAvailable(ChangeGroupStateFormName);
        return;
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->ReceiveValueFrmSrcForm(DivSubNetID, DivDeviceID, DivModel, DivCurComb, DivDeviceType);
    // Shows a written remark on the page while the dialog is still open. The callback uses this
    // page, and the dialog it is stored in is destroyed when this method ends.
    dialog->OnRemarkWritten = [this](const QString& remark) { lblGroupRemarkValue->setText(remark); };
    dialog->exec();
    // A changed state is shown from what the table now holds.
    if (dialog->StateChanged())
        cboDeviceInGroupClick();
}
