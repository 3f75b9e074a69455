/*
 * Turns a stored control target into the seven texts of its grid row. TargetRowCells starts from
 * the plain parameter numbers and the style's text for a missing third value, then the target's
 * kind replaces the cells it can say more about, with notes looked up through PublicQuery2 and
 * units in the current language. Panel controls take one more step, PanelControlValueText, because
 * the meaning of their second parameter depends on the control type named by the first.
 */
#include "foundation/database/zanTargetRowCells.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"

namespace {

constexpr int SwitchOn = 255;
// A set temperature at or above these is in Fahrenheit (control types 4 and 7).
constexpr int FahrenheitFromType4 = 64;
constexpr int FahrenheitFromType7 = 39;

QString Note(const char* table, int id)
{
    return GetNoteFrmID(PublicQuery2, QLatin1String(table), id);
}

QString Temperature(int value, int fahrenheitFrom)
{
    // The letter is part of the value and stands before the unit's parenthesis: with a limit of
    // 39, 38 begins "38C(" and 39 begins "39F(". CellValue gives back "39F", which CellNumber does
    // not accept as a number because of the letter.
    return ValueWithUnit(QString::number(value) + (value < fahrenheitFrom ? "C" : "F"),
                         GetLanguageText("frmPanel", "03357"));
}

QString SwitchState(const QString& note)
{
    return ValueWithUnit(note, GetLanguageText("public", "99844"));
}

QString UniversalSwitchState(int state, TSwitchStateNote rule)
{
    return SwitchState(rule == TSwitchStateNote::OnUnlessZero ? GetUniversalSwitchStatusNoteFrmID(quint8(state))
                                                               : Note("defUniversalSwitchStatus", state));
}

} // namespace

// The style's ON/OFF list is asked before the switch, so a type in that list reads ON/OFF even if
// it is 4 or 7, which would otherwise be a temperature. A second parameter of 1 is looked up as
// 255 there; other values are looked up as they are.
QString PanelControlValueText(int controlType, int second, const TTargetCellStyle& style)
{
    // On/off controls keep ON as 1 as well as 255.
    if (style.OnOffControlTypes.contains(controlType))
        return SwitchState(Note("defUniversalSwitchStatus", second == 1 ? SwitchOn : second));
    switch (controlType) {
    case 0: return NotApplicable;
    case 4: return Temperature(second, FahrenheitFromType4);
    case 5: return ValueWithUnit(Note("tmpAirControlMode2", second), GetLanguageText("frmPanel", "03355"));
    case 6: return ValueWithUnit(Note("tmpAirControlMode1", second), GetLanguageText("frmPanel", "03356"));
    case 7: return Temperature(second, FahrenheitFromType7);
    default: return QString();
    }
}

QStringList TargetRowCells(const TTargetRow& t, const TTargetCellStyle& style)
{
    const int first = t.FirstParameter;
    const int second = t.SecondParameter;
    // Built for any kind, but shown by kinds 4 and 6 alone. The parts are not padded: 5 minutes 7
    // seconds reads "5:7" before the unit, a form ParseRunTime takes back.
    const QString runTime = ValueWithUnit(QStringLiteral("%1:%2").arg(t.RunTimeMinute).arg(t.RunTimeSecond),
                                          GetLanguageText("frmQueControl", "00646"));
    // What a kind does not replace below stays as set here: a kind the switch does not name, or
    // kinds 10, 12 and 13 in a style that does not show them, gives two plain numbers and the
    // style's text.
    QString column5 = QString::number(first);
    QString column6 = QString::number(second);
    QString column7 = style.NoThirdValue;
    switch (t.Kind) {
    case 0:   // scene: zone and scene
        column5 = ValueWithUnit(first, GetLanguageText("public", "99840"));
        column6 = ValueWithUnit(second, GetLanguageText("public", "99841"));
        break;
    case 1:   // sequence: zone and sequence
        column5 = ValueWithUnit(first, GetLanguageText("public", "99840"));
        column6 = ValueWithUnit(second, GetLanguageText("public", "99842"));
        break;
    case 2:   // universal switch: number and state
        column5 = ValueWithUnit(first, GetLanguageText("public", "99843"));
        column6 = UniversalSwitchState(second, style.SwitchState);
        break;
    case 4:   // single channel: channel, level and run time
        column5 = ValueWithUnit(first, GetLanguageText("public", "99912"));
        column6 = ValueWithUnit(second, GetLanguageText("frmQueControl", "00647"));
        column7 = runTime;
        break;
    case 5:   // broadcast scene
        column5 = GetLanguageText("public", "99919");
        column6 = ValueWithUnit(second, GetLanguageText("public", "99841"));
        break;
    case 6:   // broadcast channel
        column5 = GetLanguageText("public", "99920");
        column6 = ValueWithUnit(second, GetLanguageText("frmQueControl", "00647"));
        column7 = runTime;
        break;
    case 7:   // curtain: number and state
        column5 = ValueWithUnit(first, GetLanguageText("public", "99843"));
        column6 = ValueWithUnit(Note("defCurtainStatus", second), GetLanguageText("public", "99844"));
        break;
    case 10:  // switch control: group and value
        if (style.ShowsControlKinds)
            column5 = ValueWithUnit(first, GetLanguageText("public", "99930"));
        break;
    case 12:  // IR control: key, times and how often it is sent
        if (!style.ShowsControlKinds)
            break;
        column5 = ValueWithUnit(first, GetLanguageText("frmPanel", "03350"));
        column6 = ValueWithUnit(second, GetLanguageText("frmPanel", "03351"));
        // For this kind the minute field is no run time: it is the ID under which the send count's
        // note is looked up.
        column7 = ValueWithUnit(Note("tmpSentCount", t.RunTimeMinute), GetLanguageText("frmPanel", "03352"));
        break;
    case 13:  // GPRS control
        if (!style.ShowsControlKinds)
            break;
        column5 = Note("tmpAirControlGPRS", first);
        column6 = ValueWithUnit(second, GetLanguageText("frmPanel", "03359"));
        break;
    case 14: {   // panel control: the control type's note, then its value
        column5 = Note("tmpAirControlTypeForPanelControl", first);
        // The control type is looked up from the note just put in column 5, not taken from the
        // first parameter, so column 6 follows the type that the row names.
        const int controlType =
            GetIDFrmNote(PublicQuery2, QStringLiteral("tmpAirControlTypeForPanelControl"), column5);
        column6 = PanelControlValueText(controlType, second, style);
        break;
    }
    case 17:  // security module: area and mode (the modes count from 1 on the bus)
        column5 = ValueWithUnit(first, GetLanguageText("public", "99840"));
        // Stored mode 1 looks up note 0, and mode 3 looks up note 2.
        column6 = Note("defModeForSecurityModule", second - 1);
        break;
    default: break;
    }
    // The list has no entry for the row label, so a cell's index is its column number less 1:
    // column 5 is at index 4.
    return {QString::number(t.ObjectID + 1), QString::number(t.SubNetID), QString::number(t.DeviceID), t.KindNote,
            column5, column6, column7};
}
