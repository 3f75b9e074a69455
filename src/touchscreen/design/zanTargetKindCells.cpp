/*
 * Builds the display texts for one control target from its raw numbers. TargetKindCells switches
 * on the kind, picks a unit or a looked-up name for both parameters, and hands on/off values,
 * levels and panel values to the small helpers above it. Names and units are fetched again in each
 * call, so no text is kept here between calls.
 */
#include "touchscreen/design/zanTargetKindCells.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"
#include "touchscreen/design/zanAirConditionerText.h"

namespace {

// An on/off status: any value but 0 is on (the status text of 255).
QString TargetSwitchStatusCell(int value)
{
    return ValueWithUnit(GetUniversalSwitchStatusNoteFrmID(value != 0 ? 255 : 0),
                         GetLanguageText("public", "99844"));
}

// The value of a panel control by its control type (the first parameter).
QString PanelControlValueCell(int controlType, int value)
{
    // Type 0 has no value to show. Types 1, 2, 3, 11 and 12 are on/off, the others up to 12 go to
    // the air-conditioner text, and a type above 12 gives an empty cell until it gets a case here.
    switch (controlType) {
    case 0:
        return NotApplicable;
    case 1:
    case 2:
    case 3:
    case 11:
    case 12:
        // The value of an on/off control is stored as 1 for on.
        return TargetSwitchStatusCell(value == 1 ? 255 : value);
    default:
        return controlType > 12 ? QString() : AirConditionerValueText(controlType, value);
    }
}

} // namespace

QString TargetLevelCell(int value)
{
    return ValueWithUnit(value, GetLanguageText("frmQueControl", "00647"));
}

TTargetKindCells TargetKindCells(int kind, int first, int second, int runMinute, int runSecond)
{
    TTargetKindCells cells;
    // The kind's text is looked up by its low byte, while the switch below takes the whole number,
    // so the two agree for kinds 0 to 255.
    cells.Kind = GetGroupMemberTypeNoteFrmGroupMemberType(quint8(kind));
    switch (kind) {
    case 0:
        cells.First = ValueWithUnit(first, GetLanguageText("public", "99840"));
        cells.Second = ValueWithUnit(second, GetLanguageText("public", "99841"));
        break;
    case 1:
        cells.First = ValueWithUnit(first, GetLanguageText("public", "99840"));
        cells.Second = ValueWithUnit(second, GetLanguageText("public", "99842"));
        break;
    case 2:
        cells.First = ValueWithUnit(first, GetLanguageText("public", "99843"));
        cells.Second = TargetSwitchStatusCell(second);
        break;
    case 4:
    case 6:
        // Kind 6 shares this branch but has a fixed text here, so its first parameter is not
        // shown.
        cells.First = kind == 4 ? ValueWithUnit(first, GetLanguageText("public", "99912"))
                                : GetLanguageText("public", "99920");
        cells.Second = TargetLevelCell(second);
        // The numbers are joined without leading zeros: 1 minute and 5 seconds read "1:5".
        cells.RunTime = ValueWithUnit(QStringLiteral("%1:%2").arg(runMinute).arg(runSecond),
                                      GetLanguageText("frmQueControl", "00646"));
        break;
    case 5:
        cells.First = GetLanguageText("public", "99919");
        cells.Second = ValueWithUnit(second, GetLanguageText("public", "99841"));
        break;
    case 7:
        cells.First = ValueWithUnit(first, GetLanguageText("public", "99843"));
        cells.Second = ValueWithUnit(GetNoteFrmID(PublicQuery1, QStringLiteral("defCurtainStatus"), second),
                                     GetLanguageText("public", "99844"));
        break;
    case 14:
        cells.First = GetNoteFrmID(PublicQuery1, QStringLiteral("tmpAirControlTypeForPanelControl"), first);
        cells.Second = PanelControlValueCell(first, second);
        break;
    default:
        cells.First = QString::number(first);
        cells.Second = QString::number(second);
        break;
    }
    return cells;
}
