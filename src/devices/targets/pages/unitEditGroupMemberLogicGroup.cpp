// The logic controller's controlled groups: loading another group into the grid and writing a group's remark.
// The members and the remark cache are the logic window's (ILogicGroupLink); the remark write is the logic
// family's target writer (familylinks/zanLogicTargetWriteKinds.h).

#include "familylinks/zanLogicTargetWriteKinds.h"
#include "familylinks/zanTargetWriters.h"
#include "devices/targets/pages/unitEditGroupMember.h"

#include "foundation/database/zanTargetCells.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanRemarkEdit.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Upper end of the range TypedGroupNo accepts, and well inside quint16, so the cast there loses
// nothing.
constexpr int MaxGroupNo = 1000;
constexpr int GroupRemarkBytes = 20;

// A number followed by its unit.
QString WithUnit(quint8 value, const QString& unit)
{
    // The number comes first and the unit follows in brackets: 3 with the unit text "zone" gives
    // "3(zone)".
    return QString::number(value) + "(" + unit + ")";
}

// Columns 5-7 of a member by its kind.
QStringList ParamCellsOf(const TLogicGroupMemberRecord& m)
{
    // The level and state units carry their own brackets because they are joined straight to a
    // number or a looked-up text. The zone and switch units stay bare, since WithUnit adds the
    // brackets; bracketing them here would double them.
    const QString levelUnit = "(" + GetLanguageText("frmQueControl", "00647") + ")";
    const QString zone = GetLanguageText("public", "99840");
    const QString switchNo = GetLanguageText("public", "99843");
    const QString state = "(" + GetLanguageText("public", "99844") + ")";
    // Each case returns exactly three texts, one per column from TargetCol::First on. Only kinds 4
    // and 6 fill the third with a run time. Kinds 5 and 6 put a fixed text in the first, so
    // m.First is not shown for them.
    switch (m.Kind) {
    case 0: return {WithUnit(m.First, zone), WithUnit(m.Second, GetLanguageText("public", "99841")), NotApplicable};
    case 1: return {WithUnit(m.First, zone), WithUnit(m.Second, GetLanguageText("public", "99842")), NotApplicable};
    case 2: return {WithUnit(m.First, switchNo), GetUniversalSwitchStatusNoteFrmID(m.Second) + state, NotApplicable};
    case 4:
        return {WithUnit(m.First, GetLanguageText("public", "99912")), QString::number(m.Second) + levelUnit,
                RunTimeText({m.Minutes, m.Seconds})};
    case 5:
        return {GetLanguageText("public", "99919"), WithUnit(m.Second, GetLanguageText("public", "99841")),
                NotApplicable};
    case 6:
        return {GetLanguageText("public", "99920"), QString::number(m.Second) + levelUnit,
                RunTimeText({m.Minutes, m.Seconds})};
    case 7: {
        QString curtain;
        GetNoteFrmIDInTable(QStringLiteral("defCurtainStatus"), m.Second, curtain);
        return {WithUnit(m.First, switchNo), curtain.trimmed() + state, NotApplicable};
    }
    // A kind not listed above still shows its two raw numbers without units, so the row does not
    // look empty.
    default: return {QString::number(m.First), QString::number(m.Second), NotApplicable};
    }
}

} // namespace

ILogicGroupLink* TfrmEditGroupMember::LogicGroupLink() const
{
    // The window is looked up again on each call and no pointer is kept. The result can be null,
    // so a caller tests it before use.
    return FindFormAs<ILogicGroupLink>(LogicDeviceFormName);
}

std::optional<quint16> TfrmEditGroupMember::TypedGroupNo()
{
    const QString text = editGroupNO->text().trimmed();
    // "N/A" passes the check but names no group: nothing is read or written, and nothing is said.
    if (!IsNumericOrNA(text, true, 1, MaxGroupNo, true) || text == NotApplicable)
        return std::nullopt;
    return quint16(text.toInt());
}

// Swaps the grid to another group: check the number, settle unsaved rows, clear, read, show. The
// save for a Yes has to come before the clearing, while the cells, the row marks and CurGroupNo
// still belong to the old group.
void TfrmEditGroupMember::bitbtnLoadGroupClick()
{
    const std::optional<quint16> group = TypedGroupNo();
    if (!group) {
        editGroupNO->setFocus();
        editGroupNO->selectAll();
        return;
    }
    // Both objects live until the function returns, so the wait also covers the question, the save
    // and the read, and an exception caught below does not end it early.
    TBusyHold busy(*this);
    TWaitCursor wait;
    bitbtnLoadGroup->setEnabled(false);
    try {
        // No value in the answer is treated like a No: the load goes on without saving.
        const std::optional<TAnswer> answer = AskSaveChangedRows();
        if (answer == TAnswer::Cancel) {
            // On Cancel the old group stays in the grid, so its number goes back into the field
            // and the two agree again.
            editGroupNO->setText(QString::number(state_.CurGroupNo));
        } else {
            if (answer == TAnswer::Yes)
                bitbtnModifyDeviceClick();
            // Assigning sets the size as well as the zeros: one mark per member, none carried over
            // from the group that was shown before.
            state_.RowModified.assign(LogicGroupMemberCount, 0);
            // One row more than there are members, because row 0 is the header.
            strgrdMember->SetRowCount(LogicGroupMemberCount + 1);
            ClearGrid();
            ILogicGroupLink* logic = LogicGroupLink();
            if (logic && logic->ReadControlledGroupMembers(*group)) {
                // The current group changes only once its members have been read; a failed read
                // leaves CurGroupNo alone.
                state_.CurGroupNo = *group;
                ShowLogicGroupMembers(logic->ControlledGroupMembers());
                editGroupRemark->setText(logic->GetLogicGroupRemark(state_.SourceSubNetID, state_.SourceDeviceID, *group));
            }
        }
    } catch (...) {
        // The grid shows what was read so far.
    }
    // Cancel, a failed read and a caught exception all arrive here, so the button does not stay
    // disabled after them.
    bitbtnLoadGroup->setEnabled(true);
}

void TfrmEditGroupMember::ShowLogicGroupMembers(const TLogicGroupMembers& members)
{
    // Member i goes into row i + 1, below the header. The second condition stops at the grid's
    // end: with 5 rows, only members 0 to 3 are written.
    for (int i = 0; i < LogicGroupMemberCount && i + 1 < strgrdMember->RowCount(); ++i) {
        const TLogicGroupMemberRecord& m = members[size_t(i)];
        const int row = i + 1;
        strgrdMember->SetCells(TargetCol::Number, row, QString::number(m.MemberNo));
        strgrdMember->SetCells(TargetCol::SubNet, row, QString::number(m.SubNetID));
        strgrdMember->SetCells(TargetCol::Device, row, QString::number(m.DeviceID));
        strgrdMember->SetCells(TargetCol::Kind, row, GetGroupMemberTypeNoteFrmGroupMemberType(m.Kind));
        const QStringList params = ParamCellsOf(m);
        for (int k = 0; k < params.size(); ++k)
            strgrdMember->SetCells(TargetCol::First + k, row, params[k]);
    }
    // The editors lie over the cells and may still hold values of the old group, so they are
    // hidden. Rows just read from the controller then count as unchanged.
    HideParamWidgets();
    ClearRowFlags();
}

void TfrmEditGroupMember::bitbtnModifyRemarkClick()
{
    // The remark is written to the group number in the field, which may differ from CurGroupNo
    // when a number was typed but not loaded.
    const std::optional<quint16> group = TypedGroupNo();
    if (!group) {
        // A refused number, "N/A" included, is replaced by 1 and selected. Nothing is written
        // until the button is clicked again.
        editGroupNO->setText(QStringLiteral("1"));
        editGroupNO->setFocus();
        editGroupNO->selectAll();
        return;
    }
    TBusyHold busy(*this);
    TWaitCursor wait;
    bitbtnModifyRemark->setEnabled(false);
    if (RunTargetWriter(TargetWrite::ModifyLogicGroupRemark, state_.SourceSubNetID, state_.SourceDeviceID, *group,
                        editGroupRemark->text()))
        ShowMessageBox(GetLanguageText("frmModifyLogicMode", "00007"), windowTitle());
    bitbtnModifyRemark->setEnabled(true);
}

void TfrmEditGroupMember::editGroupRemarkChange()
{
    // The controller keeps 20 bus bytes: what does not fit is cut, never half a character.
    FitRemarkWhileTyping(editGroupRemark, GroupRemarkBytes);
}
