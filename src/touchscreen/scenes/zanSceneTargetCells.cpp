/*
 * Turns one scene target into the eight texts of its grid row, leaving blank what the target does
 * not hold yet.
 */
#include "touchscreen/scenes/zanSceneTargetCells.h"

#include "foundation/database/zanTargetCells.h"
#include "touchscreen/design/zanTargetKindCells.h"
#include "touchscreen/scenes/zanSceneStore.h"

QStringList SceneTargetCells(const TSceneTarget& t)
{
    // Index 0 is grid column 1, so cells[7] is the own-room flag of column 8. The list starts as
    // eight empty strings, which is why the early return for a target without a kind still gives a
    // full row.
    QStringList cells(8);
    cells[0] = QString::number(t.ObjectID);
    cells[7] = t.IsOwnCurRoom ? QStringLiteral("YES") : QStringLiteral("NO");
    if (t.SubNetID)
        cells[1] = QString::number(*t.SubNetID);
    if (t.DeviceID)
        cells[2] = QString::number(*t.DeviceID);
    // An outside target the control-target editor has not filled yet has no kind: its cells stay empty.
    if (!t.Kind)
        return cells;
    const TTargetKindCells kindCells = TargetKindCells(*t.Kind, t.FirstParameter.value_or(0),
                                                       t.SecondParameter.value_or(0), t.RunTimeMinute.value_or(0),
                                                       t.RunTimeSecond.value_or(0));
    cells[3] = kindCells.Kind;
    cells[4] = kindCells.First;
    cells[5] = kindCells.Second;
    cells[6] = kindCells.RunTime.value_or(NotApplicable);
    return cells;
}
