/*
 * Supplies the switch sensor's own style to the shared target row cells, so that a whole row and
 * the panel control text alone follow the same rules.
 */
#include "devices/sensor/switch/zanSwitchSensorTargetCells.h"

#include "foundation/catalogue/zanLookup.h"

namespace {

const TTargetCellStyle& SwitchSensorCellStyle()
{
    static const TTargetCellStyle style{.NoThirdValue = QStringLiteral("--"),
                                        .SwitchState = TSwitchStateNote::OnUnlessZero,
                                        .ShowsControlKinds = false,
                                        .OnOffControlTypes = {1, 2, 3, 11}};
    return style;
}

} // namespace

QStringList SwitchSensorTargetCells(const TSwitchSensorTarget& target)
{
    // The note is set on a copy because the caller's target is const; whatever KindNote it carried
    // is overwritten.
    TTargetRow row = target;
    row.KindNote = GetGroupMemberTypeNoteFrmGroupMemberType(quint8(target.Kind));
    return TargetRowCells(row, SwitchSensorCellStyle());
}

QString SwitchSensorPanelControlText(int controlType, int second)
{
    return PanelControlValueText(controlType, second, SwitchSensorCellStyle());
}
