/*
 * Holds the fixed rules for target kinds: which editors a kind uses, what range and unit its
 * parameters have, and which device types are saved in which way. The functions are plain mappings
 * without state, so they can be called in any order. A kind number leads to a set of editor bits,
 * a range or a unit; MainObjText then looks a unit up in the language texts and WithUnitText
 * appends it to a value. Panel controls take a second step, from their control type to the editor
 * of the value.
 */
#include "devices/logic/targets/zanMainObjKinds.h"

#include "foundation/text/zanLanguage.h"

bool IsLogicTargetSource(quint16 deviceType)
{
    return deviceType >= 1102 && deviceType <= 1107;
}

bool IsSensorTargetSource(quint16 deviceType)
{
    // 124 and 130 lie between these ranges but belong to none of them, so a save from such a
    // device does nothing.
    return (deviceType >= 120 && deviceType <= 123) || (deviceType >= 125 && deviceType <= 129)
           || (deviceType >= 131 && deviceType <= 133);
}

bool HasShortKindList(quint16 deviceType)
{
    return deviceType >= 1104 && deviceType <= 1107;
}

// The editors laid over a row when it is loaded, as a set of bits. Kind 4, for example, needs
// First, the level panel and the run-time panel. Kinds 5 and 6 have no First editor, as that cell
// holds a fixed text.
quint32 RowEditorsOfKind(quint8 kind)
{
    switch (kind) {
    case 2: return MainObjFirst | MainObjSwitchStatus;
    case 4: return MainObjFirst | MainObjLevel | MainObjRunTime;
    case 5: return MainObjSecond;
    case 6: return MainObjLevel | MainObjRunTime;
    case 7: return MainObjFirst | MainObjCurtain;
    case 12: return MainObjFirst | MainObjSecond | MainObjReSent;
    case 13: return MainObjGPRS | MainObjSecond;
    // The value's editor isn't among the bits, because it depends on the control type;
    // ShowPanelControlEditor adds it.
    case 14: return MainObjPanelControl;
    case 16: return MainObjFirst | MainObjSecond | MainObjGroupPos;
    case 17:
    case 102: return MainObjFirst | MainObjSecurityMode;
    // Kinds without a case of their own, such as 0, 1, 3 and 15, get the two plain edits.
    default: return MainObjFirst | MainObjSecond;
    }
}

// The editors shown when the user picks another kind. It agrees with RowEditorsOfKind except for
// kind 3, which gets none, and for unlisted kinds, which get First alone. A new kind has to be
// added here as well as there.
quint32 ChangedKindEditors(quint8 kind)
{
    switch (kind) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 5:
    case 6:
    case 7:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 102: return RowEditorsOfKind(kind);
    case 3: return 0;
    default: return MainObjFirst;
    }
}

// An empty result means that this table sets no range for the kind, not that each value is
// refused.
std::optional<TMainObjRange> FirstParameterRange(quint8 kind)
{
    switch (kind) {
    case 0:
    case 1: return TMainObjRange{1, 48, "1"};
    case 2: return TMainObjRange{1, 255, "1"};
    case 4: return TMainObjRange{1, 240, "1"};
    case 12:
    case 15: return TMainObjRange{1, 254, "1"};
    default: return std::nullopt;
    }
}

// Kinds 2 and 7, among others, have no range here because their second parameter is picked from a
// list.
std::optional<TMainObjRange> SecondParameterRange(quint8 kind)
{
    switch (kind) {
    case 0: return TMainObjRange{0, 500, "0"};
    case 1: return TMainObjRange{0, 99, "0"};
    case 3:
    case 15: return TMainObjRange{0, 255, "0"};
    case 12: return TMainObjRange{1, 254, "1"};
    default: return std::nullopt;
    }
}

TMainObjText FirstParameterUnit(quint8 kind)
{
    switch (kind) {
    case 0:
    case 1: return TMainObjText::Zone;
    case 2:
    case 7: return TMainObjText::Number;
    case 4: return TMainObjText::Channel;
    case 10: return TMainObjText::Group;
    case 12: return TMainObjText::Address;
    case 15: return TMainObjText::IRGroup;
    case 16: return TMainObjText::RemoteNo;
    // Kinds 5 and 6 end here, as their First cell is a complete text, and so do 13 and 14, whose
    // First is a note from a table.
    default: return TMainObjText::None;
    }
}

TMainObjText SecondParameterUnit(quint8 kind)
{
    switch (kind) {
    case 0:
    case 5: return TMainObjText::Scene;
    case 1: return TMainObjText::Sequence;
    case 2:
    case 7: return TMainObjText::Status;
    case 4:
    case 6: return TMainObjText::Level;
    case 12: return TMainObjText::Address;
    case 13: return TMainObjText::GPRSValue;
    case 15: return TMainObjText::IRValue;
    case 16: return TMainObjText::KeyNo;
    // Kind 14 ends here because the unit of its value follows from the control type, not from the
    // kind.
    default: return TMainObjText::None;
    }
}

// Each text is looked up again on every call and nothing is kept. A new enumerator needs its own
// case, or it falls through to the empty text at the end.
QString MainObjText(TMainObjText text)
{
    switch (text) {
    case TMainObjText::None: return {};
    case TMainObjText::Zone: return GetLanguageText("public", "99840");
    case TMainObjText::Scene: return GetLanguageText("public", "99841");
    case TMainObjText::Sequence: return GetLanguageText("public", "99842");
    case TMainObjText::Number: return GetLanguageText("public", "99843");
    case TMainObjText::Status: return GetLanguageText("public", "99844");
    case TMainObjText::Channel: return GetLanguageText("public", "99912");
    case TMainObjText::AllZones: return GetLanguageText("public", "99919");
    case TMainObjText::AllChannels: return GetLanguageText("public", "99920");
    case TMainObjText::Group: return GetLanguageText("public", "99930");
    case TMainObjText::Level: return GetLanguageText("frmQueControl", "00647");
    case TMainObjText::RunTime: return GetLanguageText("frmQueControl", "00646");
    case TMainObjText::Address: return GetLanguageText("frmEditMainObj", "00008");
    case TMainObjText::ReSentCount: return GetLanguageText("frmEditMainObj", "00010");
    case TMainObjText::GPRSValue: return GetLanguageText("frmEditMainObj", "00013");
    case TMainObjText::RemoteNo: return GetLanguageText("frmPanel", "03350");
    case TMainObjText::KeyNo: return GetLanguageText("frmPanel", "03351");
    case TMainObjText::SendCount: return GetLanguageText("frmPanel", "03352");
    case TMainObjText::FanSpeed: return GetLanguageText("frmPanel", "03355");
    case TMainObjText::HVACMode: return GetLanguageText("frmPanel", "03356");
    case TMainObjText::Temperature: return GetLanguageText("frmPanel", "03357");
    case TMainObjText::HighTemperature: return GetLanguageText("frmPanel", "03358");
    case TMainObjText::Parameter: return GetLanguageText("frmPanel", "03359");
    case TMainObjText::GroupPosition: return GetLanguageText("frmPanel", "03360");
    case TMainObjText::IRGroup: return GetLanguageText("frmRemoteEditGroup", "00028");
    case TMainObjText::IRValue: return GetLanguageText("frmRemoteEditGroup", "00029");
    }
    return {};
}

QString WithUnitText(const QString& value, TMainObjText unit)
{
    // A value 5 with a unit becomes "5(unit)". With None it stays bare, without empty brackets.
    return unit == TMainObjText::None ? value : value + "(" + MainObjText(unit) + ")";
}

// Decides both which editor ShowPanelControlEditor lays out and how GetPanelControlValue reads the
// text, so the two can't drift apart. Its groups have to match those in PanelControlValueCell,
// which writes the text.
TPanelValueEditor PanelValueEditorOf(int controlType)
{
    switch (controlType) {
    case 0: return TPanelValueEditor::Dashes;
    case 1:
    case 2:
    case 3:
    case 11:
    case 12: return TPanelValueEditor::SwitchStatus;
    case 4: return TPanelValueEditor::Temperature;
    case 5: return TPanelValueEditor::FanSpeed;
    case 6: return TPanelValueEditor::Mode;
    case 7:
    case 8: return TPanelValueEditor::HeatingTemperature;
    case 9:
    case 10: return TPanelValueEditor::Edit;
    // Also catches -1, the index of a list without a current item.
    default: return TPanelValueEditor::None;
    }
}

TMainObjText TemperatureItemUnit(int itemIndex)
{
    // The argument is a position in the list and not a temperature: items 0 to 12 get the first
    // unit, item 13 and later ones the second.
    return itemIndex < 13 ? TMainObjText::Temperature : TMainObjText::HighTemperature;
}
