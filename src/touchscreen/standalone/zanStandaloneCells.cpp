/*
 * Turns a stored scene target or icon into the texts of its grid cells, in the grid's order. Both
 * functions take names from the same lists and share SecondParameterText, and the icon's cells are
 * then corrected by control type.
 */
#include "touchscreen/standalone/zanStandaloneCells.h"

#include "touchscreen/standalone/zanStandaloneLists.h"
#include "touchscreen/standalone/zanStandaloneRows.h"

namespace StandaloneCells {

namespace {

using namespace StandaloneLists;

// The second parameter as the grids show it: its name for a UV switch or a curtain.
QString SecondParameterText(int type, int param2)
{
    if (type == UVSwitch)
        return NameAt(OnOffNames(), param2);
    if (type == CurtainSwitch)
        return NameAt(CurtainStateNames(), param2);
    return QString::number(param2);
}

} // namespace

QStringList SceneTargetCells(const TSceneInfo& target)
{
    // Only the run time depends on the type being SingleLight. Unlike the property cells, the
    // parameters show here for every type.
    return {QString::number(target.ObjNo),
            target.ObjRemark,
            QString::number(target.SubID),
            QString::number(target.DevID),
            NameAt(ControlTypeNames(), target.Type),
            QString::number(target.Param1),
            SecondParameterText(target.Type, target.Param2),
            target.Type == SingleLight ? RunTimeText(target.Param3) : NotApplicable};
}

QStringList IconPropertyCells(const TRmIcon& icon)
{
    // Slots count from 0 and the shown ID from 1, so slot 0 reads "1".
    QStringList cells{QString::number(icon.LampID + 1),
                      icon.LampIconName,
                      icon.LampRemark,
                      QString::number(icon.SubNetID),
                      QString::number(icon.DeviceID),
                      NameAt(ControlTypeNames(), icon.Type),
                      QString::number(icon.Param1),
                      SecondParameterText(icon.Type, icon.Param2),
                      NotApplicable};
    // Positions in the list above, counted from 0. They must move with it when a cell is added or
    // reordered.
    enum Row { SubNet = 3, Device = 4, Parameter1 = 6, Parameter2 = 7, RunTime = 8 };
    if (icon.Type == SingleLight) {
        cells[RunTime] = RunTimeText(icon.RunTime);
    } else if (icon.Type == SceneSwitch && icon.LampIconToolID == Scene) {
        // Needs both the type and the tool: a SceneSwitch with another tool falls through to the
        // last branch, which keeps its sub-net and device and blanks only the parameters.
        for (const int row : {SubNet, Device, Parameter1, Parameter2})
            cells[row] = NotApplicable;
    } else if (icon.Type != UVSwitch && icon.Type != CurtainSwitch) {
        cells[Parameter1] = NotApplicable;
        cells[Parameter2] = NotApplicable;
    }
    return cells;
}

} // namespace StandaloneCells
