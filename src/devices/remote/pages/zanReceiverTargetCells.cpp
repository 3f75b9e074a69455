/*
 * Turns a receiver key's target into the texts of the editor's grid by handing it to the shared
 * target row code with one fixed style, so that whole rows and single panel values are worded
 * alike.
 */
#include "devices/remote/pages/zanReceiverTargetCells.h"

namespace {

const TTargetCellStyle& ReceiverCellStyle()
{
    static const TTargetCellStyle style{.NoThirdValue = QStringLiteral("N/A"),
                                        .SwitchState = TSwitchStateNote::ByStoredCode,
                                        .ShowsControlKinds = true,
                                        .OnOffControlTypes = {1, 2, 3}};
    return style;
}

} // namespace

QStringList ReceiverTargetCells(const TReceiverTarget& target)
{
    return TargetRowCells(target, ReceiverCellStyle());
}

QString ReceiverPanelControlText(int controlType, int second)
{
    return PanelControlValueText(controlType, second, ReceiverCellStyle());
}
