/*
 * Reads the members of a group and turns a member into the seven texts of its grid row.
 * ListTimerMembers keeps null columns as empty optionals, and TimerMemberCells decides from them
 * which cells to fill. The kind's texts come from TargetKindCells; for panel controls,
 * PanelControlTail then overwrites the last two cells where the control type needs it.
 */
#include "touchscreen/timer/zanTimerMembers.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "touchscreen/design/zanTargetKindCells.h"

#include <QVariant>

namespace {

constexpr int TimerMemberPanelControlKind = 14;

std::optional<int> TimerMemberValue(const QVariant& value)
{
    // Null has to stay distinct from 0: toInt() would turn both into 0, and a member without a
    // target would look like one with stored zeros.
    if (value.isNull())
        return std::nullopt;
    return value.toInt();
}

// Column 7 of a member without a run time or valid mark.
const QString TimerMemberNoRunTimeText = QStringLiteral("<NULL>");

// The second parameter and column 7 of a panel control of the control types the scene targets do not show:
// 13 and 14 a level, 15 to 18 the bare value with the valid mark kept in RunTimeMinute (1 valid); above 18
// nothing.
void PanelControlTail(int controlType, const TTimerMember& m, QString& second, QString& last)
{
    const int value = m.SecondParameter.value_or(0);
    if (controlType == 13 || controlType == 14) {
        second = TargetLevelCell(value);
    } else if (controlType >= 15 && controlType <= 18) {
        // Control type 16 with second parameter 5 and RunTimeMinute 1 shows "5" and the defValid
        // text for 1; an empty or other RunTimeMinute counts as 0.
        second = QString::number(value);
        const int valid = m.RunTimeMinute.value_or(0) == 1 ? 1 : 0;
        last = GetNoteFrmID(PublicQuery1, QStringLiteral("defValid"), valid);
    }
}

} // namespace

QList<TTimerMember> ListTimerMembers(int groupID)
{
    QList<TTimerMember> members;
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select MemberID,SubNetID,DeviceID,KindID,FirstParameter,SecondParameter,"
                                     "RunTimeMinute,RunTimeSecond from tblGraphicsMember where GroupID=? "
                                     "order by MemberID"),
                      {groupID}))
        return members;
    while (query.next()) {
        TTimerMember m;
        m.MemberID = query.value(0).toInt();
        m.SubNetID = TimerMemberValue(query.value(1));
        m.DeviceID = TimerMemberValue(query.value(2));
        m.KindID = TimerMemberValue(query.value(3));
        m.FirstParameter = TimerMemberValue(query.value(4));
        m.SecondParameter = TimerMemberValue(query.value(5));
        m.RunTimeMinute = TimerMemberValue(query.value(6));
        m.RunTimeSecond = TimerMemberValue(query.value(7));
        members << m;
    }
    return members;
}

QStringList TimerMemberCells(const TTimerMember& m)
{
    QStringList cells(7);
    cells[0] = QString::number(m.MemberID);
    if (m.SubNetID)
        cells[1] = QString::number(*m.SubNetID);
    if (m.DeviceID)
        cells[2] = QString::number(*m.DeviceID);
    // The parameters have no meaning without a kind, so cells 3 to 6 stay empty strings; the list
    // still has seven entries.
    if (!m.KindID)
        return cells;
    const TTargetKindCells kind = TargetKindCells(*m.KindID, m.FirstParameter.value_or(0),
                                                  m.SecondParameter.value_or(0), m.RunTimeMinute.value_or(0),
                                                  m.RunTimeSecond.value_or(0));
    cells[3] = kind.Kind;
    cells[4] = kind.First;
    cells[5] = kind.Second;
    cells[6] = kind.RunTime.value_or(TimerMemberNoRunTimeText);
    // Has to follow the general cells, because it replaces only some of them: types 13 and 14
    // change cell 5 alone, 15 to 18 change both, and other types keep what TargetKindCells gave.
    if (*m.KindID == TimerMemberPanelControlKind)
        PanelControlTail(m.FirstParameter.value_or(0), m, cells[5], cells[6]);
    return cells;
}
