// The controlled-groups page of the touch-screen timer window (see unitTimerGroupsPage.h).

#include "touchscreen/timer/unitTimerGroupsPage.h"

#include "familylinks/zanTargetEditorLinks.h"
#include "foundation/text/zanConvert.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "touchscreen/timer/zanTimerDialogEntries.h"
#include "touchscreen/timer/zanTimerLists.h"
#include "touchscreen/timer/zanTimerMembers.h"
#include "touchscreen/timer/zanTimerStore.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <set>

namespace {

// The member grid: the fixed column and seven data columns.
constexpr int MemberGridColumns = 8;
// An empty cell in this column is how the page tells a row without a member; a filled one holds
// the number that goes to the store when members are deleted.
constexpr int MemberNumberColumn = 1;

// Turns a button off for the life of the object and on again however the action ends.
class TGroupsPageButtonOff {
public:
    // The button is only borrowed: it has to be non-null and to outlive this object, because the
    // destructor touches it again.
    explicit TGroupsPageButtonOff(QPushButton* button) : button_(button) { button_->setEnabled(false); }
    ~TGroupsPageButtonOff() { button_->setEnabled(true); }
    // A copy would enable the button as soon as it was destroyed, while the first object's action
    // was still running, so copying is ruled out.
    TGroupsPageButtonOff(const TGroupsPageButtonOff&) = delete;
    TGroupsPageButtonOff& operator=(const TGroupsPageButtonOff&) = delete;

private:
    QPushButton* button_;
};

} // namespace

// The tab widget is the Qt parent and so owns the page; the host is kept by reference and must
// outlive it. The controls have to exist before Connect and ClearMembers, which both use them
// without a check.
TTimerGroupsPage::TTimerGroupsPage(ITouchScreenTimerHost& host, QTabWidget* pages)
    : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("tabsht1"));
    BuildControls(host.Window());
    Connect();
    ClearMembers();
}

void TTimerGroupsPage::BuildControls(QWidget* window)
{
    grpGroup = NewControl<QGroupBox>("grpGroup", this);
    lblGroup = NewControl<QLabel>("lblGroup", grpGroup);
    cboGroup = NewControl<QComboBox>("cboGroup", grpGroup);
    lblGroup->setBuddy(cboGroup);
    bitbtnAddNewGroup = NewDialogButton("bitbtnAddNewGroup", grpGroup);
    bitbtnDeleteGroup = NewDialogButton("bitbtnDeleteGroup", grpGroup);
    bitbtnEditGroupRemark = NewDialogButton("bitbtnEditGroupRemark", grpGroup);
    grpMember = NewControl<QGroupBox>("grpMember", this);
    strgrdMember = NewControl<TZanStringGrid>("strgrdMember", grpMember);
    // The count includes the fixed column 0, so the data stands in columns 1 to 7.
    strgrdMember->SetColCount(MemberGridColumns);
    strgrdMember->SetRowCount(2);
    strgrdMember->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A run of neighbouring rows can be selected, and Delete takes the whole run in one go.
    strgrdMember->setSelectionMode(QAbstractItemView::ContiguousSelection);
    strgrdMember->setEditTriggers(QAbstractItemView::NoEditTriggers);
    bitbtnAddNewMember = NewDialogButton("bitbtnAddNewMember", grpMember);
    bitbtnDeleteMember = NewDialogButton("bitbtnDeleteMember", grpMember);
    bitbtnEditGroupMember = NewDialogButton("bitbtnEditGroupMember", grpMember);
    bitbtnCloseInGroup = NewCloseButton(window, this, "bitbtnCloseInGroup");
}

void TTimerGroupsPage::Connect()
{
    // QComboBox emits activated only when the user picks an entry. Refilling the list or setting
    // its index from code therefore loads no members; code that changes the group has to update
    // the grid itself.
    connect(cboGroup, &QComboBox::activated, this, [this] { cboGroupClick(); });
    connect(strgrdMember, &QTableWidget::cellDoubleClicked, this, [this] { bitbtnEditGroupMemberClick(); });
    // Ties a button to a handler without arguments, dropping the checked flag that clicked
    // carries.
    const auto on = [this](QPushButton* button, void (TTimerGroupsPage::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    on(bitbtnAddNewGroup, &TTimerGroupsPage::bitbtnAddNewGroupClick);
    on(bitbtnDeleteGroup, &TTimerGroupsPage::bitbtnDeleteGroupClick);
    on(bitbtnEditGroupRemark, &TTimerGroupsPage::bitbtnEditGroupRemarkClick);
    on(bitbtnAddNewMember, &TTimerGroupsPage::bitbtnAddNewMemberClick);
    on(bitbtnDeleteMember, &TTimerGroupsPage::bitbtnDeleteMemberClick);
    on(bitbtnEditGroupMember, &TTimerGroupsPage::bitbtnEditGroupMemberClick);
}

void TTimerGroupsPage::SetCaptions()
{
    const QString titles[] = {QStringLiteral("ID"),
                              GetLanguageText("public", "99826"),
                              GetLanguageText("public", "99827"),
                              GetLanguageText("frmSensorTouchPoint", "03315"),
                              GetLanguageText("frmSensorTouchPoint", "03316"),
                              GetLanguageText("frmSensorTouchPoint", "03317"),
                              GetLanguageText("frmSensorTouchPoint", "03319")};
    // Titles are counted from 0 and data columns from 1: titles[0], "ID", goes to column 1 and
    // titles[6] to column 7. A new column needs a title here, a share in LayOutMemberGrid and a
    // higher MemberGridColumns.
    for (int col = 1; col < MemberGridColumns; ++col)
        strgrdMember->SetCells(col, 0, titles[col - 1]);
}

void TTimerGroupsPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOutMemberGrid();
}

void TTimerGroupsPage::LayOutMemberGrid()
{
    // One share for each data column, adding up to 1: four of 0.1 and three of 0.2.
    LayOutGridColumns(strgrdMember, {0.1, 0.1, 0.1, 0.1, 0.2, 0.2, 0.2});
}

void TTimerGroupsPage::ShowGroupList()
{
    FillTimerGroupList(cboGroup);
}

// Gives nothing both when no entry is current and when the entry's text yields a negative number,
// so a caller that gets a value can rely on it being zero or more.
std::optional<int> TTimerGroupsPage::ChosenGroup() const
{
    if (cboGroup->currentIndex() < 0)
        return std::nullopt;
    const int group = TimerListNumber(cboGroup->currentText());
    return group < 0 ? std::nullopt : std::optional<int>(group);
}

QString TTimerGroupsPage::ChosenGroupRemark() const
{
    const QString text = cboGroup->currentText();
    // Only the first dash separates number and remark: "3-Hall-East" gives "Hall-East", and a text
    // without a dash gives an empty remark.
    const int dash = text.indexOf(QLatin1Char('-'));
    return dash < 0 ? QString() : text.mid(dash + 1);
}

void TTimerGroupsPage::ShowMessage(const QString& text) const
{
    ShowMessageBox(text, host_.Caption());
}

bool TTimerGroupsPage::Ask(const QString& text) const
{
    return AskYesNo(host_.Window(), text, host_.Caption());
}

// Goes back to the smallest grid the page uses, the header and one empty row, with the grid's
// signals held back during the change.
void TTimerGroupsPage::ClearMembers()
{
    const QSignalBlocker quiet(strgrdMember);
    strgrdMember->SetRowCount(2);
    ClearGridCells(strgrdMember);
}

void TTimerGroupsPage::ShowMemberTS(int groupID)
{
    const QList<TTimerMember> members = ListTimerMembers(groupID);
    ClearMembers();
    // The blocker inside ClearMembers ended when that call returned, so the filling needs one of
    // its own.
    const QSignalBlocker quiet(strgrdMember);
    // The header takes one row and at least one data row stays: no members or one member give 2
    // rows, five members give 6.
    strgrdMember->SetRowCount(std::max(2, int(members.size()) + 1));
    for (int i = 0; i < members.size(); ++i) {
        const QStringList cells = TimerMemberCells(members[i]);
        // value() returns an empty string for a missing index, so a member with fewer than seven
        // texts leaves its last cells empty.
        for (int col = 1; col < MemberGridColumns; ++col)
            strgrdMember->SetCells(col, i + 1, cells.value(col - 1));
    }
    // Makes the first data row current, which gives the delete handler a defined row before the
    // user has clicked one.
    strgrdMember->SetRow(1);
    LayOutMemberGrid();
}

void TTimerGroupsPage::cboGroupClick()
{
    if (const std::optional<int> group = ChosenGroup())
        ShowMemberTS(*group);
}

void TTimerGroupsPage::bitbtnAddNewGroupClick()
{
    // How many more groups may be added; it is also the upper limit handed to the count question.
    // Without a value the handler ends and nothing has changed.
    const std::optional<int> room = TTimerStore::RoomForGroups();
    if (!room)
        return;
    const std::optional<int> count = host_.AskTimerCount(GetLanguageText("TouchScreen", "00025"),
                                                         GetLanguageText("TouchScreen", "00026"), *room);
    if (!count)
        return;
    // Taken only after the question is answered, so a cancelled question never touches the button.
    // It lasts to the end of the function, through the early return of a failed write as well.
    TGroupsPageButtonOff off(bitbtnAddNewGroup);
    TWaitCursor hourglass;
    if (!TTimerStore::AddGroups(*count))
        return;
    // Goes through the host instead of this page's own ShowGroupList, since the modes page
    // implements the same call for its own list of groups.
    host_.ShowGroupListTS();
    ShowMessage(GetLanguageText("frmEditTouchScreen", "05542"));
}

void TTimerGroupsPage::bitbtnDeleteGroupClick()
{
    const std::optional<int> group = ChosenGroup();
    if (!group) {
        ShowMessage(GetLanguageText("frmEditTouchScreen", "05550"));
        return;
    }
    if (!Ask(GetLanguageText("frmEditTouchScreen", "05551")))
        return;
    TGroupsPageButtonOff off(bitbtnDeleteGroup);
    TWaitCursor hourglass;
    // When the delete fails, the list, the chosen group and the member grid all stay as they were.
    if (!TTimerStore::DeleteGroup(*group))
        return;
    host_.ShowGroupListTS();
    ClearMembers();
    // Set after the refill, so that no entry is left current: ChosenGroup then gives nothing until
    // the user picks again, which matches the emptied grid. Setting the index emits no activated
    // signal, hence the separate ClearMembers.
    cboGroup->setCurrentIndex(-1);
    ShowMessage(GetLanguageText("frmEditTouchScreen", "05541"));
}

void TTimerGroupsPage::bitbtnEditGroupRemarkClick()
{
    // The flag is shared state through which an editor reports a save. It has to be cleared before
    // each opening, or a save left over from an earlier dialog would count for this one.
    IsHadSaved = false;
    const std::optional<int> group = ChosenGroup();
    if (!group) {
        ShowMessage(GetLanguageText("frmEditTouchScreen", "05549"));
        return;
    }
    // The dialog may free itself when it closes; what is left of it is freed here.
    QPointer<QWidget> dialog = CreateRegisteredForm(GroupRemarkDialogName, host_.Window());
    // A cast of a null pointer gives null, so the one check below covers both a form that was not
    // created and a form without this interface.
    auto* entry = dynamic_cast<IScreenTimerGroupRemarkEntry*>(dialog.data());
    if (!entry) {
        delete dialog.data();
        ShowFormNotAvailable(GroupRemarkDialogName);
        return;
    }
    // The group's number and remark have to be handed over before exec, which does not return
    // until the dialog is closed.
    entry->ReceiveValueFrmSrcForm(QString::number(*group), ChosenGroupRemark());
    dialog->setWindowModality(Qt::ApplicationModal);
    if (auto* modal = qobject_cast<QDialog*>(dialog.data()))
        modal->exec();
    // The QPointer turns null if the dialog has freed itself, and deleting null does nothing, so
    // the dialog is never freed twice.
    delete dialog.data();
    if (IsHadSaved)
        host_.ShowGroupListTS();
}

void TTimerGroupsPage::bitbtnAddNewMemberClick()
{
    const std::optional<int> group = ChosenGroup();
    if (!group) {
        ShowMessage(GetLanguageText("frmEditTouchScreen", "05549"));
        return;
    }
    // The room depends on the chosen group, so the group has to be settled first.
    const std::optional<int> room = TTimerStore::RoomForMembers(*group);
    if (!room)
        return;
    const std::optional<int> count = host_.AskTimerCount(GetLanguageText("TouchScreen", "00028"),
                                                         GetLanguageText("TouchScreen", "00027"), *room);
    if (!count)
        return;
    TGroupsPageButtonOff off(bitbtnAddNewMember);
    TWaitCursor hourglass;
    if (!TTimerStore::AddMembers(*group, *count))
        return;
    ShowMemberTS(*group);
    ShowMessage(GetLanguageText("frmEditTouchScreen", "05542"));
}

void TTimerGroupsPage::bitbtnDeleteMemberClick()
{
    const std::optional<int> group = ChosenGroup();
    if (!group) {
        ShowMessage(GetLanguageText("frmEditTouchScreen", "05549"));
        return;
    }
    // ShowMemberTS fills the rows from 1 down without gaps. An empty row 1 therefore means the
    // group has no members, while an empty current row below it only means that no member is
    // chosen; each case has its own message.
    if (strgrdMember->Cells(MemberNumberColumn, strgrdMember->Row()).isEmpty()) {
        const bool noMembers = strgrdMember->Cells(MemberNumberColumn, 1).isEmpty();
        ShowMessage(noMembers ? GetLanguageText("frmEditTouchScreen", "05553")
                              : GetLanguageText("frmEditTouchScreen", "05552"));
        return;
    }
    if (!Ask(GetLanguageText("TouchScreen", "00029")))
        return;
    // Every row of the selected range, top to bottom; the current row when nothing is selected.
    std::set<int> rows;
    // The selection counts rows the table's way and Cells the grid's way, so GridRow translates
    // each one. The set sorts the rows and drops a row that turns up twice.
    for (const QTableWidgetSelectionRange& range : strgrdMember->selectedRanges())
        for (int row = range.topRow(); row <= range.bottomRow(); ++row)
            rows.insert(strgrdMember->GridRow(row));
    if (rows.empty())
        rows.insert(strgrdMember->Row());
    QList<int> members;
    for (int row : rows) {
        // A row whose number is empty or unreadable gives -1 and is left out, so an empty row
        // inside the selection does no harm.
        const int member = StrToIntDef(strgrdMember->Cells(MemberNumberColumn, row), -1);
        if (member >= 0)
            members << member;
    }
    TGroupsPageButtonOff off(bitbtnDeleteMember);
    TWaitCursor hourglass;
    if (!TTimerStore::DeleteMembers(*group, members))
        return;
    ShowMemberTS(*group);
    ShowMessage(GetLanguageText("frmEditTouchScreen", "05541"));
}

// Also reached by a double click in the grid, where having no group chosen is quietly ignored
// instead of bringing up a message.
void TTimerGroupsPage::bitbtnEditGroupMemberClick()
{
    const std::optional<int> group = ChosenGroup();
    if (!group)
        return;
    IsHadSaved = false;
    TTargetEditorEntry entry;
    entry.IsTsGroup = 1;
    // ChosenGroup never gives a negative number, so the change to unsigned keeps its value.
    entry.TsGroupID = quint32(*group);
    entry.TsGroupName = ChosenGroupRemark();
    entry.RowToSelect = 1;
    OpenTargetEditor(host_.Window(), entry);
    // The flag is read as soon as the call returns, so only a save made before that brings the
    // grid up to date.
    if (IsHadSaved)
        ShowMemberTS(*group);
}

// Works on a copy of the grid's texts: the zeros put in below reach the editor but do not show in
// the grid. A request for another grid gets an empty result.
TTargetGridRows TTimerGroupsPage::TargetGridRows(TTargetCallerGrid grid) const
{
    if (grid != TTargetCallerGrid::GroupMembers)
        return {};
    // A member added and not filled in yet has no address, which reads as 0: the editor then lays its editors over
    // the row as over any other (a row without an address takes none).
    TTargetGridRows rows = GridRowTexts(strgrdMember);
    // Starts at 1 because row 0 is the header.
    for (int row = 1; row < rows.size(); ++row) {
        QStringList& cells = rows[row];
        // Rows without a member number stay as they are; the zeros are only for members that
        // exist.
        if (cells.value(1).trimmed().isEmpty())
            continue;
        // A member 5 with both cells empty goes out as "5", "0", "0"; a cell that already has a
        // text keeps it.
        for (int col : {2, 3})
            if (col < cells.size() && cells[col].trimmed().isEmpty())
                cells[col] = QStringLiteral("0");
    }
    return rows;
}

void TTimerGroupsPage::TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows,
                                          const QList<int>& columns)
{
    if (grid == TTargetCallerGrid::GroupMembers)
        TakeGridRowTexts(strgrdMember, rows, columns);
}

// Reads the chosen group from the database again, so texts placed in the grid by
// TakeTargetGridRows are replaced by what was really stored.
void TTimerGroupsPage::RefreshTargets(TTargetCallerGrid grid)
{
    if (grid != TTargetCallerGrid::GroupMembers)
        return;
    if (const std::optional<int> group = ChosenGroup())
        ShowMemberTS(*group);
}
