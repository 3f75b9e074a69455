#include "touchscreen/scenes/zanSceneTargetCells.h"

#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"
#include "foundation/zanPublicConnection.h"
#include "foundation/zanTargetCells.h"
#include "touchscreen/design/zanAirConditionerText.h"
#include "touchscreen/scenes/zanSceneStore.h"

namespace {


// An on/off status: any value but 0 is on (the status text of 255).
QString SwitchStatusText(int value)
{
    return ValueWithUnit(GetUniversalSwitchStatusNoteFrmID(value != 0 ? 255 : 0),
                         GetLanguageText("public", "99844"));
}

QString RunTimeCell(const TSceneTarget& t)
{
    return ValueWithUnit(QStringLiteral("%1:%2").arg(t.RunTimeMinute.value_or(0)).arg(t.RunTimeSecond.value_or(0)),
                         GetLanguageText("frmQueControl", "00646"));
}

QString LevelCell(int value)
{
    return ValueWithUnit(value, GetLanguageText("frmQueControl", "00647"));
}

// The value of an air-conditioner target by its control type (the first parameter).
QString AirControlValueCell(int controlType, int value)
{
    switch (controlType) {
    case 0:
        return NotApplicable;
    case 1:
    case 2:
    case 3:
    case 11:
    case 12:
        // The value of an on/off control is stored as 1 for on.
        return SwitchStatusText(value == 1 ? 255 : value);
    default:
        return controlType > 12 ? QString() : AirConditionerValueText(controlType, value);
    }
}

} // namespace

QStringList SceneTargetCells(const TSceneTarget& t)
{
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
    const int kind = *t.Kind;
    const int first = t.FirstParameter.value_or(0);
    const int second = t.SecondParameter.value_or(0);
    cells[3] = GetGroupMemberTypeNoteFrmGroupMemberType(quint8(kind));
    cells[6] = NotApplicable;
    switch (kind) {
    case 0:
        cells[4] = ValueWithUnit(first, GetLanguageText("public", "99840"));
        cells[5] = ValueWithUnit(second, GetLanguageText("public", "99841"));
        break;
    case 1:
        cells[4] = ValueWithUnit(first, GetLanguageText("public", "99840"));
        cells[5] = ValueWithUnit(second, GetLanguageText("public", "99842"));
        break;
    case 2:
        cells[4] = ValueWithUnit(first, GetLanguageText("public", "99843"));
        cells[5] = SwitchStatusText(second);
        break;
    case 4:
    case 6:
        cells[4] = kind == 4 ? ValueWithUnit(first, GetLanguageText("public", "99912"))
                             : GetLanguageText("public", "99920");
        cells[5] = LevelCell(second);
        cells[6] = RunTimeCell(t);
        break;
    case 5:
        cells[4] = GetLanguageText("public", "99919");
        cells[5] = ValueWithUnit(second, GetLanguageText("public", "99841"));
        break;
    case 7:
        cells[4] = ValueWithUnit(first, GetLanguageText("public", "99843"));
        cells[5] = ValueWithUnit(GetNoteFrmID(PublicQuery1, QStringLiteral("defCurtainStatus"), second),
                                 GetLanguageText("public", "99844"));
        break;
    case 14:
        cells[4] = GetNoteFrmID(PublicQuery1, QStringLiteral("tmpAirControlTypeForPanelControl"), first);
        cells[5] = AirControlValueCell(first, second);
        break;
    default:
        cells[4] = QString::number(first);
        cells[5] = QString::number(second);
        break;
    }
    return cells;
}
