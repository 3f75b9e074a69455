/*
 * Lets the user walk from a device to a group, a key and a range of target numbers, and shows the
 * keys' remarks and modes and the chosen key's targets. Choices cascade through the click
 * handlers: a device fills the combination or group list, a group loads the key grid, a key loads
 * the targets. Two variants run side by side: the combination model reads by combination number,
 * the group model passes 0 and reuses what the working tables already hold as read. The current
 * device, the remembered list entries and the key row live in the shared division state (the Div
 * names). Reads run under TDivisionHostBusy, and handlers return at once while DivIsBusy is set,
 * so a follow-up handler has to be called after the guard's scope has ended.
 */
#include "devices/room/division/unitRoomDivisionKeyPage.h"

#include "devices/room/division/zanDivisionDevice.h"
#include "devices/room/division/zanDivisionGrids.h"
#include "devices/room/division/zanDivisionState.h"
#include "devices/room/division/zanDivisionTables.h"
#include "devices/room/division/zanRoomDivisionRequests.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanTargetCells.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/controls/zanDropDownCombo.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanChoiceKind.h"
#include "ui/controls/zanSettingControls.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QTabWidget>

namespace {

// Key rows of the grid below its title row, and so the keys of one group; rows run from 1 to this
// number.
constexpr int KeyRowCount = DivisionGroupKeys;

// Offers the numbers 1 to count. The first item added to an empty combo becomes the current one,
// so without the blocker the refill would fire currentIndexChanged and overwrite the remembered
// DivCombItem or DivGroupItem. A count of 0 leaves the list empty.
void FillNumbersUpTo(QComboBox* combo, int count)
{
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (int i = 1; i <= count; ++i)
        combo->addItem(QString::number(i));
}

// Reads by position: the values 0 to 7 follow the column order of TargetColumns, so the two must
// be changed together.
TDivisionTargetRow TargetRow(const QSqlQuery& query)
{
    return {.ObjectID = query.value(0).toInt(),
            .SubNetID = query.value(1).toInt(),
            .DeviceID = query.value(2).toInt(),
            .Kind = query.value(3).toInt(),
            .First = query.value(4).toInt(),
            .Second = query.value(5).toInt(),
            .RunTimeMinute = query.value(6).toInt(),
            .RunTimeSecond = query.value(7).toInt()};
}

// Writes a row's texts from column 1 on and leaves column 0 alone: cells[0] goes to column 1,
// cells[6] to column 7.
void ShowTargetCells(TZanStringGrid* grid, int row, const QStringList& cells)
{
    for (int column = 1; column <= cells.size(); ++column)
        grid->SetCells(column, row, cells[column - 1]);
}

// Shared by both target queries through arg(), so that TargetRow can take rows of either table.
const QString TargetColumns = QStringLiteral(
    "ObjectID, SubNetID, DeviceID, Type, FirstParameter, SecondParameter, RunTimeMinute, RunTimeSecond");

} // namespace

// Builds the controls, then the menu, then the connections. Despite the similar names, cbGroup
// chooses the combination and cboGroup the group within it; cbGroup and its label are hidden for
// the group model.
TRoomDivisionKeyPage::TRoomDivisionKeyPage(IRoomDivisionHost& host, QTabWidget* pages) : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("tabsheetConfig"));
    pages->addTab(this, QString());
    grpSelDeviceInConfig = NewControl<QGroupBox>("grpSelDeviceInConfig", this);
    cboDeviceInConfig = NewControl<QComboBox>("cboDeviceInConfig", grpSelDeviceInConfig);
    gprSelGroupInConfig = NewControl<QGroupBox>("gprSelGroupInConfig", this);
    lblGroup = NewControl<QLabel>("lblGroup", gprSelGroupInConfig);
    cbGroup = NewControl<QComboBox>("cbGroup", gprSelGroupInConfig);
    MarkChoosesNoSetting(cbGroup);
    lblCurGroupInConfig = NewControl<QLabel>("lblCurGroupInConfig", gprSelGroupInConfig);
    auto* groups = NewControl<TDropDownCombo>("cboGroup", gprSelGroupInConfig);
    // Fills the group list at the last moment when it is still empty, for instance because the
    // fill at the device click failed.
    groups->BeforeDropDown = [this] {
        cboGroupDropDown();
        return true;
    };
    cboGroup = groups;
    MarkChoosesNoSetting(cboGroup);   // the group whose keys the page reads
    strgrdKey = NewControl<TZanStringGrid>("strgrdKey", this);
    lblCurKey = NewControl<QLabel>("lblCurKey", this);
    lblCurKeyValue = NewControl<QLabel>("lblCurKeyValue", this);
    lblCurMode = NewControl<QLabel>("lblCurMode", this);
    lblCurModeValue = NewControl<QLabel>("lblCurModeValue", this);
    lblFrmObject = NewControl<QLabel>("lblFrmObject", this);
    editFrmObject = NewControl<QLineEdit>("editFrmObject", this);
    lblTo = NewControl<QLabel>("lblTo", this);
    editToObject = NewControl<QLineEdit>("editToObject", this);
    ReadsLeaveAlone({editFrmObject, editToObject});   // the range the page reads
    bitbtnOK = NewControl<QPushButton>("bitbtnOK", this);
    gatwo = NewControl<TGauge>("gatwo", this);
    strgrdObject = NewControl<TZanStringGrid>("strgrdObject", this);
    grpEditInConfig = NewControl<QGroupBox>("grpEditInConfig", this);
    bitbtnEditKeyRemark = NewControl<QPushButton>("bitbtnEditKeyRemark", grpEditInConfig);
    bitbtnEditKeyMode = NewControl<QPushButton>("bitbtnEditKeyMode", grpEditInConfig);
    bitbtnEditObject = NewControl<QPushButton>("bitbtnEditObject", grpEditInConfig);
    bitbtnCloseInConfig = NewCloseButton(host_.Window(), this);
    bitbtnCloseInConfig->setObjectName(QStringLiteral("bitbtnCloseInConfig"));
    // The starting range 1 to 1 is valid, so the first key chosen reads its first target without
    // the user typing a range.
    editFrmObject->setText(QStringLiteral("1"));
    editToObject->setText(QStringLiteral("1"));
    gatwo->hide();

    // Column 0 is left without data in both grids: the keys use 1 to 3 (number, remark, mode), the
    // targets 1 to 7. Row 0 carries the titles.
    strgrdKey->SetColCount(4);
    strgrdKey->SetRowCount(1 + KeyRowCount);
    strgrdObject->SetColCount(8);
    strgrdObject->SetRowCount(2);
    for (TZanStringGrid* grid : {strgrdKey, strgrdObject}) {
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->SetEditing(false);
    }
    BuildMenu();

    // The activated signal comes from the user's choice and not from setCurrentIndex, so code that
    // selects an entry has to call the click handler itself, as cbGroupClick does with
    // cboGroupClick.
    connect(cboDeviceInConfig, &QComboBox::activated, this, [this] { cboDeviceInConfigClick(); });
    connect(cbGroup, &QComboBox::activated, this, [this] { cbGroupClick(); });
    // This signal also fires on changes made by code, which is why refills block it. With nothing
    // chosen the item is -1; max turns that into 0, where a plain cast to quint8 would store 255.
    connect(cbGroup, &QComboBox::currentIndexChanged, this, [](int item) { DivCombItem = quint8(std::max(0, item)); });
    connect(cboGroup, &QComboBox::activated, this, [this] { cboGroupClick(); });
    connect(cboGroup, &QComboBox::currentIndexChanged, this,
            [](int item) { DivGroupItem = quint8(std::max(0, item)); });
    // The row is -1 when the grid has no current cell. A selection made during a read is ignored,
    // since the read works with the shared state that a key choice would change.
    connect(strgrdKey, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!filling_ && !DivIsBusy && row >= 0)
            strgrdKeySelectCell(strgrdKey->GridRow(row));
    });
    connect(strgrdObject, &QTableWidget::cellDoubleClicked, this, [this] { bitbtnEditObjectClick(); });
    connect(bitbtnOK, &QPushButton::clicked, this, [this] { bitbtnOKClick(); });
    for (QLineEdit* edit : {editFrmObject, editToObject}) {
        // Checked at each typed change and once more when editing ends, because an empty edit is
        // accepted while it has the focus.
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { CheckRangeEdit(edit); });
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { CheckRangeEdit(edit); });
    }
    connect(editFrmObject, &QLineEdit::returnPressed, this, [this] {
        editToObject->setFocus();
        editToObject->selectAll();
    });
    connect(editToObject, &QLineEdit::returnPressed, this, [this] { bitbtnOKClick(); });
    connect(bitbtnEditKeyRemark, &QPushButton::clicked, this, [this] { bitbtnEditKeyRemarkClick(); });
    connect(bitbtnEditKeyMode, &QPushButton::clicked, this, [this] { bitbtnEditKeyModeClick(); });
    connect(bitbtnEditObject, &QPushButton::clicked, this, [this] { bitbtnEditObjectClick(); });
}

// Builds one menu for the page and both grids; its edit items run the same handlers as the
// buttons, so the checks live in one place.
void TRoomDivisionKeyPage::BuildMenu()
{
    pomnuRefreshConfig = new QMenu(this);
    pomnuRefreshConfig->setObjectName(QStringLiteral("pomnuRefreshConfig"));
    const auto item = [this](const char* name) {
        QAction* action = pomnuRefreshConfig->addAction(QString());
        action->setObjectName(QLatin1String(name));
        return action;
    };
    pomnuitemEditKeyRemark = item("pomnuitemEditKeyRemark");
    pomnuitemEditKeyMode = item("pomnuitemEditKeyMode");
    pomnuRefreshConfig->addSeparator();
    pomnuitemEditObject = item("pomnuitemEditObject");
    pomnuRefreshConfig->addSeparator();
    pomnuitemRefreshConfig = item("pomnuitemRefreshConfig");
    pomnuitemRefreshConfig->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // With this context and the action added to the page itself, Ctrl+R works while the focus is
    // on the page or a control in it, and is left to others elsewhere in the window.
    pomnuitemRefreshConfig->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(pomnuitemRefreshConfig);
    for (QWidget* place : {static_cast<QWidget*>(this), static_cast<QWidget*>(strgrdKey),
                           static_cast<QWidget*>(strgrdObject)})
        PopUpOnRightClick(place, pomnuRefreshConfig);
    connect(pomnuitemEditKeyRemark, &QAction::triggered, this, [this] { bitbtnEditKeyRemarkClick(); });
    connect(pomnuitemEditKeyMode, &QAction::triggered, this, [this] { bitbtnEditKeyModeClick(); });
    connect(pomnuitemEditObject, &QAction::triggered, this, [this] { bitbtnEditObjectClick(); });
    connect(pomnuitemRefreshConfig, &QAction::triggered, this, [this] { pomnuitemRefreshConfigClick(); });
}

// The edit items copy their texts from the buttons, so the buttons must have their captions in the
// new language before this runs.
void TRoomDivisionKeyPage::SetCaptions()
{
    pomnuitemEditKeyRemark->setText(bitbtnEditKeyRemark->text());
    pomnuitemEditKeyMode->setText(bitbtnEditKeyMode->text());
    pomnuitemEditObject->setText(bitbtnEditObject->text());
    pomnuitemRefreshConfig->setText(GetLanguageText("public", "99830"));
    strgrdKey->SetCells(1, 0, GetLanguageText("frmRoomDivision", "00027"));
    strgrdKey->SetCells(2, 0, GetLanguageText("public", "99821"));
    strgrdKey->SetCells(3, 0, GetLanguageText("frmRoomDivision", "00028"));
    const QStringList targetTitles = TargetGridTitles();
    for (int column = 1; column <= targetTitles.size(); ++column)
        strgrdObject->SetCells(column, 0, targetTitles[column - 1]);
    FitColumns();
}

// Works from the geometry the controls have at the moment, so showEvent repeats it: sizes taken at
// SetCaptions may precede the final placing.
void TRoomDivisionKeyPage::FitColumns()
{
    // Layout files do not place progress bars: the gauge lies between the range and the target grid.
    const QRect grid = strgrdObject->geometry();
    gatwo->setGeometry(grid.left(), bitbtnOK->geometry().bottom() + 8, grid.width() / 2, 16);
    ShareDivisionColumns(strgrdKey, {15, 50, 35});
    ShareDivisionColumns(strgrdObject, {10, 12, 12, 20, 15, 15, 15});
}

void TRoomDivisionKeyPage::showEvent(QShowEvent* event)
{
    FitColumns();
    QWidget::showEvent(event);
}

// Also empties the labels of the current key. They matter beyond display: bitbtnOKClick and
// bitbtnEditObjectClick take the key and its mode from them, so a stale label would name a key of
// the previous group.
void TRoomDivisionKeyPage::ClearKeys()
{
    ClearDivisionGrid(strgrdKey);
    lblCurKeyValue->clear();
    lblCurModeValue->clear();
}

// Shrinks the grid to the titles and one row before clearing it, so that rows of a longer earlier
// range do not remain.
void TRoomDivisionKeyPage::ClearTargets()
{
    const QSignalBlocker quiet(strgrdObject);
    strgrdObject->SetRowCount(2);
    ClearDivisionGrid(strgrdObject);
}

// Gives 0 when nothing is chosen or the text is no number; callers treat 0 as no group.
int TRoomDivisionKeyPage::ChosenGroup() const
{
    return TextToInt(cboGroup->currentText().trimmed()).value_or(0);
}

// Combinations count from 1 and list entries from 0: entry 0 is combination 1, and no choice (-1)
// gives 0, which cbGroupClick refuses.
int TRoomDivisionKeyPage::ChosenCombination() const
{
    return cbGroup->currentIndex() + 1;
}

// ---- Device, combination and group ---------------------------------------------------------------------------

void TRoomDivisionKeyPage::cboDeviceInConfigClick()
{
    // The old device's keys and targets go before the new device is taken, so a failure leaves an
    // empty page rather than another device's data.
    const QString text = cboDeviceInConfig->currentText().trimmed();
    if (text.isEmpty() || DivIsBusy)
        return;
    ClearKeys();
    ClearTargets();
    if (!TakeDivisionDevice(text))
        return;
    try {
        const bool combination = IsDivisionCombinationDevice();
        lblGroup->setVisible(combination);
        cbGroup->setVisible(combination);
        if (combination) {
            FillNumbersUpTo(cbGroup, DivisionCombinations);
            {
                const QSignalBlocker quiet(cbGroup);
                // Restores the combination remembered in the shared state. The clamp covers a
                // remembered entry beyond the list, and the blocker leaves the reading to the one
                // explicit cbGroupClick below.
                cbGroup->setCurrentIndex(std::clamp<int>(DivCombItem, 0, DivisionCombinations - 1));
            }
            cbGroupClick();
            return;
        }
        // The group model asks the device for its groups just when the working table has no row
        // for it; otherwise the stored groups are listed without any wait.
        bool known = FirstTableField(QStringLiteral("select GroupIndex from tmpDivisionGroup where DIndex=? limit 1"),
                                     {DivisionDIndexParam()})
                         .isValid();
        if (!known) {
            const TWaitCursor hourglass;
            const TDivisionHostBusy busy(host_);
            known = ReadDivisionGroupInfo(DivSubNetID, DivDeviceID, DivDeviceType, 0);
        }
        if (known)
            FillGroupsFromTable();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmRoomDivision.cboDeviceInConfigClick)"));
    }
}

// Lists the stored groups and leaves none chosen, so the keys stay empty until the user picks one.
// The blocker keeps DivGroupItem from being reset to 0 by the fill and by setCurrentIndex(-1).
void TRoomDivisionKeyPage::FillGroupsFromTable()
{
    const QSignalBlocker quiet(cboGroup);
    cboGroup->clear();
    TCachedQuery groups;
    RunStatement(groups, QStringLiteral("select GroupIndex from tmpDivisionGroup where DIndex=? order by GroupIndex"),
                 {DivisionDIndexParam()});
    while (groups.next())
        cboGroup->addItem(groups.value(0).toString());
    cboGroup->setCurrentIndex(-1);
}

// Leaves a filled list as it is, so opening it does not lose the current choice. An empty
// DivDIndex means that there is no device to look up.
void TRoomDivisionKeyPage::cboGroupDropDown()
{
    if (cboGroup->count() > 0 || cboDeviceInConfig->currentText().trimmed().isEmpty() || DivDIndex.isEmpty())
        return;
    try {
        FillGroupsFromTable();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmRoomDivision.cboGroupDropDown)"));
    }
}

// Reads the chosen combination anew from the device, offers as many groups as it reports, and goes
// on to the keys of the remembered group.
void TRoomDivisionKeyPage::cbGroupClick()
{
    const int combination = ChosenCombination();
    if (DivIsBusy || combination < 1 || combination > DivisionCombinations)
        return;
    bool read = false;
    {
        // The inner scope ends the busy state before cboGroupClick is called below; that handler
        // returns at once while DivIsBusy is set, and the keys would not be read.
        const TWaitCursor hourglass;
        const TDivisionHostBusy busy(host_);
        ExecSQL(QStringLiteral("delete from tmpDivisionGroupModeNew where DIndex=?"), {DivisionDIndexParam()});
        read = ReadDivisionGroupInfo(DivSubNetID, DivDeviceID, DivDeviceType, quint8(combination));
    }
    if (!read)
        return;
    const int groups = FirstTableField(QStringLiteral("select GroupNumber from tmpDivisionGroupNEW where DIndex=? and "
                                                      "CombNumber=?"),
                                       {DivisionDIndexParam(), combination})
                           .toInt();
    // A missing row yields 0 and thus an empty list; larger numbers are cut to 2, the highest
    // group cboGroupClick reads.
    FillNumbersUpTo(cboGroup, std::clamp(groups, 0, 2));
    {
        const QSignalBlocker quiet(cboGroup);
        // Filling has selected the first entry, so the choice is set explicitly. With DivGroupItem
        // 1 and a single group, 1 < 1 fails and nothing stays chosen; cboGroupClick then just
        // clears the grids.
        cboGroup->setCurrentIndex(DivGroupItem < cboGroup->count() ? DivGroupItem : -1);
    }
    cboGroupClick();
}

// Clears the page, loads the keys of the chosen group and then shows the remembered key. Without a
// group it ends after the clearing.
void TRoomDivisionKeyPage::cboGroupClick()
{
    if (DivIsBusy)
        return;
    {
        const TWaitCursor hourglass;
        const TDivisionHostBusy busy(host_);
        // The page is disabled for the length of the read. The catch below handles the errors
        // inside, so control reaches the line that enables it again.
        setEnabled(false);
        ClearKeys();
        ClearTargets();
        const int group = ChosenGroup();
        try {
            if (group == 1 || group == 2) {
                const bool shown = IsDivisionCombinationDevice() ? ReadCombinationKeys(ChosenCombination(), group)
                                                         : ReadGroupKeys(group);
                if (shown) {
                    const QSignalBlocker quiet(strgrdKey);
                    // Selects the remembered row quietly: the key is shown once, by the call after
                    // the busy scope, and not by the grid's signal as well.
                    strgrdKey->SetRow(std::clamp<int>(DivKeyRow, 1, KeyRowCount));
                }
            }
        } catch (const std::exception& e) {
            ShowErrorBox(e, QStringLiteral("(TfrmRoomDivision.cboGroupClick)"));
        }
        setEnabled(true);
    }
    // Has to stand outside the scope above, because ShowCurrentKey may start a target read and
    // bitbtnOKClick refuses while busy. An empty first number cell means that no key was loaded.
    if (!strgrdKey->Cells(1, 1).isEmpty())
        ShowCurrentKey(std::clamp<int>(DivKeyRow, 1, KeyRowCount));
}

// Reads the modes and then the remarks of the combination's keys 1 to DivisionKeys, and fills the
// grid from the table only when all reads succeeded. The group must be 1 or 2, as cboGroupClick
// ensures, since the key looked up below is dereferenced unchecked.
bool TRoomDivisionKeyPage::ReadCombinationKeys(int combination, int group)
{
    if (!ReadDivisionKeyMode(DivSubNetID, DivDeviceID, quint8(combination), DivDeviceType))
        return false;
    gatwo->SetProgress(0);
    gatwo->show();
    for (int key = 1; key <= DivisionKeys; ++key) {
        // Advances by 4 for a key, so the gauge reaches 100 after 25 steps and then stays there.
        if (gatwo->Progress() < 100)
            gatwo->SetProgress(gatwo->Progress() + 4);
        // A failed read leaves the gauge where it stopped.
        if (!ReadDivisionKeyRemark(DivSubNetID, DivDeviceID, quint8(key), DivDeviceType, quint8(combination)))
            return false;
    }
    gatwo->hide();
    for (int row = 1; row <= KeyRowCount; ++row) {
        // The grid counts keys within the group, while the device and the tables use one numbering
        // for both groups; DivisionDeviceKey converts from the one to the other.
        const quint8 key = *DivisionDeviceKey(row, group);
        TCachedQuery query;
        RunStatement(query, QStringLiteral("select Remark, Mode from tmpDivisionGroupModeNew where DIndex=? and "
                                           "combNumber=? and ID=?"),
                     {DivisionDIndexParam(), combination, key});
        strgrdKey->SetCells(1, row, QString::number(row));
        if (query.next()) {
            strgrdKey->SetCells(2, row, query.value(0).toString());
            strgrdKey->SetCells(3, row, DivisionModeText(query.value(1).toInt()));
        }
    }
    return true;
}

// Takes remarks and modes from tmpDivisionKey and asks the device just for what is not yet marked
// as read. Rows appear as they are loaded, so a failed read leaves the earlier ones standing.
bool TRoomDivisionKeyPage::ReadGroupKeys(int group)
{
    const auto remarkRead = [](quint8 key) {
        return FirstTableField(QStringLiteral("select Remark from tmpDivisionKey where DIndex=? and KeyIndex=? and "
                                              "IsHadUpdatedRemark=1"),
                               {DivisionDIndexParam(), key});
    };
    for (int row = 1; row <= KeyRowCount; ++row) {
        const quint8 key = *DivisionDeviceKey(row, group);
        strgrdKey->SetCells(1, row, QString::number(row));
        QVariant remark = remarkRead(key);
        if (!remark.isValid()) {
            if (!ReadDivisionKeyRemark(DivSubNetID, DivDeviceID, key, DivDeviceType, 0))
                return false;
            // Looks the remark up again in the table, since the read call itself returns nothing
            // but success or failure. If it is still missing, the cell becomes empty.
            remark = remarkRead(key);
        }
        strgrdKey->SetCells(2, row, remark.toString());
    }
    const int modes = FirstTableField(QStringLiteral("select count(*) from tmpDivisionKey where DIndex=? and "
                                                     "GroupIndex=? and IsHadUpdatedMode=1"),
                                      {DivisionDIndexParam(), group})
                          .toInt();
    // One read serves the whole group, so it is made when even a single key lacks its mode and
    // skipped when the count equals KeyRowCount.
    if (modes != KeyRowCount && !ReadDivisionKeyMode(DivSubNetID, DivDeviceID, 0, DivDeviceType))
        return false;
    // Each row takes its own key's mode, so a key without a stored mode leaves its row empty rather than moving
    // the others up.
    for (int row = 1; row <= KeyRowCount; ++row) {
        const QVariant mode = FirstTableField(QStringLiteral("select Mode from tmpDivisionKey where DIndex=? and "
                                                             "KeyIndex=? and IsHadUpdatedMode=1"),
                                              {DivisionDIndexParam(), *DivisionDeviceKey(row, group)});
        strgrdKey->SetCells(3, row, mode.isValid() ? DivisionModeText(mode.toInt()) : QString());
    }
    return true;
}

// ---- Keys and targets ----------------------------------------------------------------------------------------

void TRoomDivisionKeyPage::strgrdKeySelectCell(int row)
{
    // Refuses the title row, then remembers the row in the shared state so that the same key is
    // shown again after a change of group or device.
    if (row < 1 || row > KeyRowCount)
        return;
    DivKeyRow = quint8(row);
    ShowCurrentKey(row);
}

// Copies the key into the labels first, because bitbtnOKClick reads its number and mode from
// there. A key whose mode is unknown or has the ID 0 gets no targets.
void TRoomDivisionKeyPage::ShowCurrentKey(int row)
{
    if (cboDeviceInConfig->currentText().trimmed().isEmpty() || ChosenGroup() == 0
        || strgrdKey->Cells(1, row).isEmpty())
        return;
    lblCurKeyValue->setText(strgrdKey->Cells(1, row));
    lblCurModeValue->setText(strgrdKey->Cells(3, row));
    ClearTargets();
    if (DivisionModeID(strgrdKey->Cells(3, row)).value_or(0) == 0)
        return;
    // Checks the range silently, as the user has merely chosen a key. A valid range is read at
    // once; otherwise the focus goes to the first number for correction.
    if (TargetRange(false)) {
        bitbtnOKClick();
    } else {
        editFrmObject->setFocus();
        editFrmObject->selectAll();
    }
}

// Returns both bounds, inclusive, or nothing when one is out of range, not a number or in the
// wrong order. For example, 3 and 5 give the pair, 4 and 4 is allowed, 5 and 3 is refused. The
// flag decides whether the user is told.
std::optional<std::pair<int, int>> TRoomDivisionKeyPage::TargetRange(bool show)
{
    const int maximum = DivisionTargetRangeMax(DivDeviceType);
    if (!IsNumericOrNA(editFrmObject->text(), true, 1, maximum, show)
        || !IsNumericOrNA(editToObject->text(), true, 1, maximum, show))
        return std::nullopt;
    const std::optional<int> first = TextToInt(editFrmObject->text().trimmed());
    const std::optional<int> last = TextToInt(editToObject->text().trimmed());
    if (!first || !last)
        return std::nullopt;
    if (*last < *first) {
        if (show)
            ShowMessageBox(GetLanguageText("frmSensorTouchPoint", "03342"), host_.Caption());
        return std::nullopt;
    }
    return std::pair{*first, *last};
}

void TRoomDivisionKeyPage::CheckRangeEdit(QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    // An empty edit with the focus is someone replacing the number; resetting it to 1 here would
    // get in the way of typing.
    if (text.isEmpty() && edit->hasFocus())
        return;
    // The check lets N/A through, but a range needs a number, so that text is reset to 1 like an
    // invalid one.
    if (IsNumericOrNA(text, true, 1, DivisionTargetRangeMax(DivDeviceType), true) && text != QStringLiteral("N/A"))
        return;
    edit->setText(QStringLiteral("1"));
    edit->setFocus();
    edit->selectAll();
}

// Reports the first missing choice in the order device, group, key, and returns false. The key row
// is checked just for the editors; the clamp turns a grid without a current row into row 1.
bool TRoomDivisionKeyPage::HasKeyChoice(bool needKeyRow)
{
    if (cboDeviceInConfig->currentText().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmPanel", "00296"), host_.Caption());
        return false;
    }
    if (ChosenGroup() == 0) {
        ShowMessageBox(GetLanguageText("frmRoomDivision", "00034"), host_.Caption());
        return false;
    }
    if (needKeyRow && strgrdKey->Cells(1, std::clamp(strgrdKey->Row(), 1, KeyRowCount)).isEmpty()) {
        ShowMessageBox(GetLanguageText("frmRoomDivision", "00035"), host_.Caption());
        return false;
    }
    return true;
}

// Reads the targets of the key named in the labels for the typed range. Also called by code, from
// ShowCurrentKey and after the target editor has saved.
void TRoomDivisionKeyPage::bitbtnOKClick()
{
    if (DivIsBusy || !HasKeyChoice(false))
        return;
    const std::optional<std::pair<int, int>> range = TargetRange(true);
    if (!range)
        return;
    const std::optional<int> position = TextToInt(lblCurKeyValue->text().trimmed());
    const int group = ChosenGroup();
    // No key results when the label is empty or the position and group match none; the method then
    // ends without a message.
    const std::optional<quint8> key = position ? DivisionDeviceKey(*position, group) : std::nullopt;
    if (!key)
        return;
    if (DivisionModeID(lblCurModeValue->text()).value_or(0) == 0) {
        ShowMessageBox(GetLanguageText("frmRoomDivision", "00036"), host_.Caption());
        return;
    }
    const auto [first, last] = *range;
    ClearTargets();
    // The title row plus one row per target, both ends included: for 3 to 5 this is 5 - 3 + 2 = 4
    // rows.
    strgrdObject->SetRowCount(last - first + 2);
    const TWaitCursor hourglass;
    const TDivisionHostBusy busy(host_);
    try {
        if (IsDivisionCombinationDevice())
            ReadCombinationTargets(*key, first, last);
        else
            ReadGroupTargets(group, *key, first, last);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmRoomDivision.bitbtnOKClick)"));
    }
}

// Reads the whole range from the device first and shows it afterwards, so a failed read leaves the
// target grid empty.
bool TRoomDivisionKeyPage::ReadCombinationTargets(quint8 key, int first, int last)
{
    const int combination = ChosenCombination();
    // Empties the table for all devices and keys. The query below filters by device alone, so rows
    // of another key would otherwise be listed too.
    ExecSQL(QStringLiteral("delete from tmpDivisionObjectNew"));
    gatwo->SetProgress(0);
    gatwo->show();
    // The case of a single target avoids a division by zero. For 1 to 5 the step is 100 / 4 = 25:
    // four reads fill the gauge, and the fifth is stopped by the check for 100.
    const int step = first == last ? 100 : 100 / (last - first);
    for (int number = first; number <= last; ++number) {
        if (gatwo->Progress() < 100)
            gatwo->SetProgress(gatwo->Progress() + step);
        if (!ReadDivisionKeyMember(DivSubNetID, DivDeviceID, key, quint8(number), DivDeviceType, quint8(combination)))
            return false;
    }
    gatwo->hide();
    TCachedQuery rows;
    RunStatement(rows, QStringLiteral("select %1 from tmpDivisionObjectNew where DIndex=? order by ObjectID").arg(TargetColumns),
                 {DivisionDIndexParam()});
    // Rows are filled in the order of ObjectID without gaps, and the row check stops at the grid's
    // end should more be stored than were asked for.
    for (int row = 1; rows.next() && row < strgrdObject->RowCount(); ++row)
        ShowTargetCells(strgrdObject, row, DivisionTargetCells(TargetRow(rows), true));
    return true;
}

// Shows stored targets at once and reads just the missing ones from the device, row by row; the
// first failure ends the loop and keeps the rows shown so far. For the range 3 to 5, target 5
// lands in row 3.
void TRoomDivisionKeyPage::ReadGroupTargets(int group, quint8 key, int first, int last)
{
    const auto stored = [&](int number) {
        TCachedQuery query;
        RunStatement(query, QStringLiteral("select %1 from tmpDivisionObject where DIndex=? and GroupIndex=? and "
                                           "KeyIndex=? and ObjectID=? and IsHadUpdated=1")
                                .arg(TargetColumns),
                     {DivisionDIndexParam(), group, key, number});
        return query.next() ? std::optional(TargetRow(query)) : std::nullopt;
    };
    for (int number = first, row = 1; number <= last; ++number, ++row) {
        std::optional<TDivisionTargetRow> target = stored(number);
        if (!target) {
            if (!ReadDivisionKeyMember(DivSubNetID, DivDeviceID, key, quint8(number), DivDeviceType, 0))
                return;
            // The read is confirmed through the table: a target still not marked as updated ends
            // the listing.
            target = stored(number);
        }
        if (!target)
            return;
        ShowTargetCells(strgrdObject, row, DivisionTargetCells(*target, false));
    }
}

// ---- Refresh and the editors ---------------------------------------------------------------------------------

void TRoomDivisionKeyPage::pomnuitemRefreshConfigClick()
{
    // Discards what was read and loads it again. Without the deletion the group model would find
    // its rows still marked as read and show them unchanged.
    if (DivIsBusy || !HasKeyChoice(false))
        return;
    const bool cleared = RunInTransaction([] {
        if (!ExecSQL(QStringLiteral("delete from tmpDivisionObject where DIndex=?"), {DivisionDIndexParam()})
            || !ExecSQL(QStringLiteral("delete from tmpDivisionKey where DIndex=?"), {DivisionDIndexParam()}))
            return false;
        // These tables are emptied whole, not just for this device, so combinations of other
        // devices have to be read again as well. The deletions share one transaction with those
        // above.
        for (const QString& table : DivisionCombinationTables())
            if (!ClearTable(table))
                return false;
        return true;
    });
    if (!cleared)
        return;
    // The combination model starts again at the combination, the group model at the keys; its
    // group list in tmpDivisionGroup is not touched here.
    if (IsDivisionCombinationDevice())
        cbGroupClick();
    else
        cboGroupClick();
}

// Hands out the key rows as number, remark and mode; entry 0 is grid row 1.
QList<QStringList> TRoomDivisionKeyPage::KeyRows() const
{
    QList<QStringList> rows;
    for (int row = 1; row <= KeyRowCount; ++row)
        rows << QStringList{strgrdKey->Cells(1, row), strgrdKey->Cells(2, row), strgrdKey->Cells(3, row)};
    return rows;
}

// Takes back one column of edited texts, cells[0] into row 1. A shorter list leaves the remaining
// rows as they were.
void TRoomDivisionKeyPage::TakeKeyColumn(int column, const QStringList& cells)
{
    const QSignalBlocker quiet(strgrdKey);
    for (int row = 1; row <= KeyRowCount && row <= cells.size(); ++row)
        strgrdKey->SetCells(column, row, cells[row - 1]);
}

// Combination 0 stands for the group model, the same value its read calls pass. The key row is
// clamped, so the dialog gets a valid row even when the grid has no current one.
TDivisionKeyDialogEntry TRoomDivisionKeyPage::KeyDialogEntry() const
{
    return {.Model = DivModel,
            .SubNetID = DivSubNetID,
            .DeviceID = DivDeviceID,
            .DIndex = DivDIndex,
            .Group = quint8(ChosenGroup()),
            .DeviceType = DivDeviceType,
            .Combination = quint8(IsDivisionCombinationDevice() ? ChosenCombination() : 0),
            .KeyRow = std::clamp(strgrdKey->Row(), 1, KeyRowCount)};
}

// Takes ownership: the dialog is destroyed on return instead of living on as a child of the
// window. The values are handed over before exec, which returns when the dialog closes.
void TRoomDivisionKeyPage::OpenKeyDialog(TDivisionKeyDialog* dialog)
{
    const std::unique_ptr<TDivisionKeyDialog> owned(dialog);
    dialog->ReceiveValueFrmSrcForm(KeyDialogEntry(), *this);
    dialog->exec();
}

void TRoomDivisionKeyPage::bitbtnEditKeyRemarkClick()
{
    if (DivIsBusy || !HasKeyChoice(true))
        return;
    OpenKeyDialog(new TfrmEditDivisionKeyRemark(host_.Window()));
}

void TRoomDivisionKeyPage::bitbtnEditKeyModeClick()
{
    if (DivIsBusy || !HasKeyChoice(true))
        return;
    // IsHadSaved is shared, so it is reset first; a value left from an earlier dialog would look
    // like a save in this one.
    IsHadSaved = false;
    OpenKeyDialog(new TfrmEditDivisionMode(host_.Window()));
    if (!IsHadSaved)
        return;
    // The key's mode may have changed: a mode without targets shows none.
    const int row = std::clamp(strgrdKey->Row(), 1, KeyRowCount);
    lblCurKeyValue->setText(strgrdKey->Cells(1, row));
    lblCurModeValue->setText(strgrdKey->Cells(3, row));
    if (DivisionModeID(lblCurModeValue->text()).value_or(0) == 0)
        ClearTargets();
}

// Opens the target editor for the key in the labels, which must have a mode that takes targets.
void TRoomDivisionKeyPage::bitbtnEditObjectClick()
{
    if (cboDeviceInConfig->currentText().trimmed().isEmpty() || DivIsBusy || !HasKeyChoice(true))
        return;
    const std::optional<int> position = TextToInt(lblCurKeyValue->text().trimmed());
    if (!position) {
        ShowMessageBox(GetLanguageText("frmRoomDivision", "00037"), host_.Caption());
        return;
    }
    if (DivisionModeID(lblCurModeValue->text()).value_or(0) == 0) {
        ShowMessageBox(GetLanguageText("frmRoomDivision", "00036"), host_.Caption());
        return;
    }
    IsHadSaved = false;
    TTargetEditorEntry entry;
    entry.WayOfData = TWayOfData::Device;
    entry.ModelText = DivModel;
    entry.SubNetID = DivSubNetID;
    entry.DeviceID = DivDeviceID;
    entry.DeviceType = DivDeviceType;
    // At least 1, so that the title row or a missing selection leads to the first target.
    entry.RowToSelect = quint16(std::max(1, strgrdObject->Row()));
    entry.DivisionKeyNo = quint8(*position);
    entry.DivisionGroupNo = quint8(ChosenGroup());
    const TDivisionTargetContext context{.Selector = quint8(ChosenCombination()),
                                         .KeyNo = quint8(*position),
                                         .GroupIndex = quint8(cboGroup->currentIndex() + 1)};
    // After a save the range is read again to show the new targets.
    if (OpenTargetEditor(host_.Window(), entry, context) && IsHadSaved)
        bitbtnOKClick();
}
