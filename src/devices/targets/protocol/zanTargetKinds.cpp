/*
 * Holds the rules of both kind catalogues as constant tables and composes the select texts that
 * fill the kind and panel-control combos. CatalogueOf picks a table from the caller, KindRule
 * finds the code's row in it, and KindEditors thins out that row's editors by key mode. The list
 * statements take another path: the caller kind picks the database table, and one of two chains of
 * tests supplies the where clause. The statements are composed here but not run, and no call
 * depends on an earlier one.
 */
#include "devices/targets/protocol/zanTargetKinds.h"

#include "foundation/text/zanLanguage.h"

#include <algorithm>
#include <array>

namespace {

using enum TTargetText;

// A max below 0 switches off the whole range check in NormalisedValue, so min has no effect next
// to it. The reset text is kept as a bare pointer, so it has to be a string literal, and it is
// read as Latin-1.
constexpr TParamRule Param(TParamCell cell, int min, int max, const char* reset, TTargetText unit = None)
{
    return {cell, min, max, reset, unit};
}

// A kind whose cells the normalising step rewrites.
constexpr TTargetKindRule Normalised(quint8 code, quint32 editors, TParamRule first, TParamRule second,
                                     bool timed = false)
{
    // Pass timed for kinds whose column 7 holds a run time; without it the normalising step writes
    // "N/A" there.
    return {code, editors, true, first, second, timed};
}

// A kind with editors of its own and no normalising rule.
constexpr TTargetKindRule Own(quint8 code, quint32 editors)
{
    // The two empty parameter rules are placeholders: with Normalised false, NormaliseTargetCells
    // returns before it reads them.
    return {code, editors, false, TParamRule{}, TParamRule{}, false};
}

// A value outside 1..48 goes back to 1: a cell holding 60 becomes "1" followed by the unit in
// parentheses.
constexpr TParamRule Zone48 = Param(TParamCell::Number, 1, 48, "1", Zone);
constexpr TParamRule Number48 = Param(TParamCell::Number, 1, 48, "1", Number);
constexpr TParamRule Channel48 = Param(TParamCell::Number, 1, 48, "1", Channel);
// No upper limit: 300 stays 300, and a cell without a number becomes "0".
constexpr TParamRule SceneNumber = Param(TParamCell::Number, 0, -1, "0", Scene);
constexpr TParamRule SequenceNumber = Param(TParamCell::Number, 0, -1, "0", Sequence);
constexpr TParamRule LevelValue = Param(TParamCell::Number, 0, 100, "0", Level);
// Range and reset text are not used for the note cells; the replacement text comes from the
// parameter lists, in the active language.
constexpr TParamRule OnOffState = Param(TParamCell::OnOff, 0, -1, "", Status);
constexpr TParamRule CurtainState = Param(TParamCell::Curtain, 0, -1, "", Status);

constexpr quint32 FirstSecond = EditFirst | EditSecond;
constexpr quint32 FirstOnOff = EditFirst | EditOnOff;
constexpr quint32 FirstBrightTime = EditFirst | EditBright | EditRunTime;

// Key-function types (defKeyFunType codes).
const std::array keyFunctionRules{
    Normalised(0, FirstSecond, Param(TParamCell::Number, 1, 48, "1"), Param(TParamCell::Number, 0, -1, "0")),
    Normalised(85, FirstSecond, Zone48, SceneNumber),
    Normalised(86, FirstSecond, Zone48, SequenceNumber),
    Normalised(87, FirstOnOff, Param(TParamCell::Number, 1, 12, "1", TimeSequence),
               Param(TParamCell::OnOffOrNA, 0, -1, "", TimeStatus)),
    Normalised(88, FirstOnOff, Number48, OnOffState),
    Normalised(89, FirstBrightTime, Channel48, LevelValue, true),
    Normalised(92, EditFirst | EditCurtain, Param(TParamCell::Number, 1, 99, "1", CurtainNo), CurtainState),
    Own(93, FirstSecond | EditThird),
    Own(94, EditGPRS | EditSecond),
    Own(95, EditPanelControl),
    Own(96, FirstSecond | EditGroupPos),
    Normalised(100, EditSecond, Param(TParamCell::Fixed, 0, -1, "", AllZones), SceneNumber),
    Normalised(101, EditBright | EditRunTime, Param(TParamCell::Fixed, 0, -1, "", AllChannels), LevelValue,
               true),
    Own(102, EditFirst | EditSecurityMode),
    Own(103, EditAudio),
};

// Group-member types (defGroupMemberType IDs).
const std::array groupMemberRules{
    Normalised(0, FirstSecond, Zone48, SceneNumber),
    Normalised(1, FirstSecond, Zone48, SequenceNumber),
    Normalised(2, FirstOnOff, Number48, OnOffState),
    Normalised(3, FirstSecond, Param(TParamCell::Number, 1, 48, "1"), Param(TParamCell::Number, 0, -1, "0")),
    Normalised(4, FirstBrightTime, Channel48, LevelValue, true),
    Normalised(5, EditSecond, Param(TParamCell::Fixed, 0, -1, "", AllZones), SceneNumber),
    Normalised(6, EditBright | EditRunTime, Param(TParamCell::Fixed, 0, -1, "", AllChannels), LevelValue, true),
    Normalised(7, EditFirst | EditCurtain, Param(TParamCell::Number, 1, 2, "1", Number), CurtainState),
    Own(10, FirstOnOff),
    Own(12, FirstSecond | EditThird),
    Own(13, EditGPRS | EditSecond),
    Own(14, EditPanelControl),
    Own(17, EditFirst | EditSecurityMode),
    Own(18, EditAudio),
};

// Both ends belong to the range, so InRange(type, 250, 260) accepts 250 and 260.
bool InRange(quint16 value, quint16 low, quint16 high)
{
    return value >= low && value <= high;
}

// Panels of the 250 series and the 305x/306x families offer every function in momentary mode.
bool HasFullMomentaryList(quint16 type)
{
    return InRange(type, 250, 260) || InRange(type, 3050, 3054) || IsIn(type, {3056, 3057, 3060, 3061, 3062});
}

// The first matching test decides, so the order of the tests is part of the rule: the types
// handled above the KeyMode test get the same list in every key mode. An empty result means the
// whole table.
QString KeyFunctionWhere(const TKindListQuery& q)
{
    const quint16 type = q.SourceType;
    // This block always returns, so device types of caller kind 24 are not compared with the panel
    // types below.
    if (q.CallerKind == 24) {
        if (type == 1005 || IsIn(type, {1006, 1007, 1008}))
            return QStringLiteral(" where KeyFunType<>87 and KeyFunType<102");
        if (IsIn(type, {1009, 1013, 1016}))
            return QStringLiteral(" where KeyFunType<>87 and KeyFunType<>103");
        return QString();
    }
    // Must stay ahead of the KeyMode test, otherwise these types would get the short momentary
    // list in mode 6.
    if (IsIn(type, {59, 75, 77, 79, 82, 84, 88, 249, 282, 283, 284, 286, 604, 605}) || InRange(type, 261, 273))
        return QStringLiteral(" where KeyFunType<>93 and KeyFunType<>96 and KeyFunType<>103");
    if (type == 74)
        return QStringLiteral(" where KeyFunType<>93 and KeyFunType<>94 and KeyFunType<>95 and KeyFunType<>96"
                              " and KeyFunType<102");
    if (IsIn(type, {86, 87, 149}) || InRange(type, 275, 281))
        return QStringLiteral(" where KeyFunType<>93 and KeyFunType<>96");
    // Type 260 also lies in the range of HasFullMomentaryList, but it is answered here first, so
    // mode 6 does not widen its list.
    if (type == 260)
        return QStringLiteral(" where KeyFunType<>93 and KeyFunType<>94 and KeyFunType<>87 and KeyFunType<>96"
                              " and KeyFunType<102");
    // The mode can widen a list as well as shorten it: type 250 gets the whole table in mode 6,
    // but only codes below 102 in the other modes.
    if (q.KeyMode == 6) {
        if (HasFullMomentaryList(type))
            return QString();
        // A momentary key switches: invalid and universal switches, and curtains on the interlock panels.
        if (IsIn(type, {63, 64}))
            return QStringLiteral(" where KeyFunType=0 or KeyFunType=88 or KeyFunType=92 and KeyFunType<102");
        // SQL binds "and" tighter than "or", so the conditions after 88 apply to 88 alone and the
        // clause yields codes 0 and 88. A further code added with "or" needs its place chosen with
        // that in mind.
        return QStringLiteral(" where KeyFunType=0 or KeyFunType=88 and KeyFunType<>92 and KeyFunType<>93"
                              " and KeyFunType<>94 and KeyFunType<>95 and KeyFunType<>96 and KeyFunType<102");
    }
    if (IsIn(type, {63, 64}) || InRange(type, 250, 259))
        return QStringLiteral(" where KeyFunType<102");
    return QStringLiteral(" where KeyFunType<>92 and KeyFunType<>93 and KeyFunType<>94 and KeyFunType<>95"
                          " and KeyFunType<>96 and KeyFunType<102");
}

// Caller kinds named in the switch are settled there; the others leave it through default and are
// told apart by source type. Unlike the key-function lists, these do not depend on the key mode.
QString GroupMemberWhere(const TKindListQuery& q)
{
    const quint16 type = q.SourceType;
    switch (q.CallerKind) {
    case 9:
    case 27:
        // Gives IDs 0 to 7 and 12 to 14; 15 is already outside.
        return QStringLiteral(" where (ID <=7) or ((ID>=12) and (ID<15))");
    case 13:
    case 30:
        if (type == 303)
            return QStringLiteral(" where (ID <= 7) or (ID = 10)");
        if (type == 305 || type == 309)
            return QStringLiteral(" where (ID <=7) or ((ID>=10) and (ID<15)) or (ID=17)");
        if (type == 307)
            return QStringLiteral(" where (ID <=7) or ((ID>=13) and (ID<15)) or (ID=17)");
        if (type == 308)
            return QStringLiteral(" where (ID <=7) or (ID=13) or (ID=14) or (ID=17) or (ID=18)");
        // Stops at 6, so the curtain kind 7 is left out here, while the four types tested above do
        // get it.
        return QStringLiteral(" where (ID <= 6) or (ID = 10) ");
    case 33:
        return QStringLiteral(" where (ID <7) or (ID=12) or (ID=14) or (ID=17)");
    case 51:
        return QStringLiteral(" where (ID <= 7)");
    case 16:
        // Any list variant other than 0 lifts the restriction for caller kind 16, whatever the
        // source type.
        if (q.ListVariant != 0)
            return QString();
        if (IsIn(type, {93, 94}) || InRange(type, 113, 116))
            return QStringLiteral(" where (ID <=7) or ((ID>=12) and (ID<15))");
        return QStringLiteral(" where (ID=4) or (ID=0) or (ID=3) or (ID=7)");
    default:
        break;
    }
    if (IsIn(type, {80, 81, 101}))
        return QStringLiteral(" where (ID<4)");
    if (q.CallerKind == 18 || type == 96)
        return QStringLiteral(" where (ID<=7) or ID=14");
    if (type == 100 || type == 108)
        return QStringLiteral(" where (ID<=7) or (ID=14)");
    if (type == 122 || type == 123)
        return QStringLiteral(" where (ID<=7) or (ID=14) or (ID=17)");
    // The converter page counts for type 950 only; a page other than 1 or 2 falls through to the
    // general list of IDs 0 to 6.
    if (type == 950 && q.ConverterPage == 1)
        return QStringLiteral(" where (ID=3) or (ID=4)");
    if (type == 950 && q.ConverterPage == 2)
        return QStringLiteral(" where (ID=3) or (ID=0) or (ID=7)");
    return QStringLiteral(" where (ID<7)");
}

} // namespace

// Decides which table KindListStatement reads. Keep it in step with CatalogueOf, which interprets
// the codes chosen from that list.
bool IsKeyFunctionCallerKind(quint8 callerKind)
{
    return IsIn(callerKind, {2, 14, 20, 22, 24});
}

// Kinds 2, 14 and 22 are not tested here, so their callers must pass isKeyTargetCaller as true;
// with false their codes would be looked up among the group-member rules, where 85, for example,
// has no row and gets the plain rule.
TTargetCatalogue CatalogueOf(quint8 callerKind, bool isKeyTargetCaller)
{
    // The conditional operator binds weaker than ||, so the three tests together choose the
    // catalogue.
    return isKeyTargetCaller || callerKind == 20 || callerKind == 24 ? TTargetCatalogue::KeyFunction
                                                                     : TTargetCatalogue::GroupMember;
}

// The text is fetched on each call and not kept here. The switch has no default, which lets a
// compiler warn when a new enumerator lacks a case.
QString TargetText(TTargetText text)
{
    switch (text) {
    case None: return QString();
    case Zone: return GetLanguageText("public", "99840");
    case Scene: return GetLanguageText("public", "99841");
    case Sequence: return GetLanguageText("public", "99842");
    case Number: return GetLanguageText("public", "99843");
    case Status: return GetLanguageText("public", "99844");
    case Channel: return GetLanguageText("public", "99912");
    case AllZones: return GetLanguageText("public", "99919");
    case AllChannels: return GetLanguageText("public", "99920");
    case TimeSequence: return GetLanguageText("public", "99921");
    case TimeStatus: return GetLanguageText("public", "99922");
    case Level: return GetLanguageText("frmQueControl", "00647");
    case CurtainNo: return GetLanguageText("frmCurtainController", "00008");
    case RemoteNo: return GetLanguageText("frmPanel", "03350");
    case KeyNumber: return GetLanguageText("frmPanel", "03351");
    case SendCount: return GetLanguageText("frmPanel", "03352");
    case FanSpeed: return GetLanguageText("frmPanel", "03355");
    case HVACMode: return GetLanguageText("frmPanel", "03356");
    case Temperature: return GetLanguageText("frmPanel", "03357");
    case Parameter: return GetLanguageText("frmPanel", "03359");
    case GroupPosition: return GetLanguageText("frmPanel", "03360");
    case Group: return GetLanguageText("public", "99930");
    }
    // Reached only by a value that is no enumerator, such as one cast from a number.
    return QString();
}

// Does not look for a unit already present, so pass the bare value: "5(x)" would end up with two
// pairs of parentheses.
QString WithUnit(const QString& value, TTargetText unit)
{
    return unit == None ? value : value + "(" + TargetText(unit) + ")";
}

// The reference points to a constant table row or to the static plain rule, so callers may keep
// it. An unknown code is not reported as an error.
const TTargetKindRule& KindRule(TTargetCatalogue catalogue, quint8 code)
{
    static const TTargetKindRule plain{};
    // Generic because the two arrays differ in length and therefore in type. The explicit return
    // type is needed to hand back a reference; a deduced one would return a copy.
    const auto find = [code](const auto& rules) -> const TTargetKindRule& {
        const auto it = std::find_if(rules.begin(), rules.end(), [code](const auto& r) { return r.Code == code; });
        return it == rules.end() ? plain : *it;
    };
    return catalogue == TTargetCatalogue::KeyFunction ? find(keyFunctionRules) : find(groupMemberRules);
}

quint32 KindEditors(TTargetCatalogue catalogue, quint8 code, quint8 keyMode, quint16 sourceType)
{
    quint32 editors = KindRule(catalogue, code).Editors;
    // The same code number means different kinds in the two catalogues, so codes 2 and 4 are
    // tested in the group-member branch only.
    const bool keyModeHides = catalogue == TTargetCatalogue::KeyFunction
                                  ? keyMode == 3 || keyMode == 5
                                  : keyMode == 3 && sourceType == 113 && (code == 2 || code == 4);
    if (keyModeHides)
        editors &= ~quint32(EditSecond | EditOnOff | EditBright);
    return editors;
}

// A column name cannot be bound as a value, so noteColumn goes into the text as it is and has to
// be one of the table's note columns.
QString KindListStatement(const TKindListQuery& query, const QString& noteColumn)
{
    if (IsKeyFunctionCallerKind(query.CallerKind)) {
        const QString order = query.CallerKind == 24 ? QStringLiteral(" order by KeyFunType")
                                                     : QStringLiteral(" order by KeyFunType ");
        return "select " + noteColumn + " as Remark from defKeyFunType" + KeyFunctionWhere(query) + order;
    }
    // Caller kind 50 has a fixed list and bypasses GroupMemberWhere, so the source type does not
    // matter for it.
    if (query.CallerKind == 50)
        return "select " + noteColumn + " as Remark from defGroupMemberType where ID<8 or ID=14 order by ID";
    // The statements of these callers carry no "order by", which leaves the row order to the
    // database.
    const bool ordered = !IsIn(query.CallerKind, {9, 13, 27, 30, 33, 51});
    return "select " + noteColumn + " as Remark from defGroupMemberType" + GroupMemberWhere(query)
           + (ordered ? QStringLiteral(" order by ID") : QString());
}

bool HasFullPanelControlList(quint16 sourceType)
{
    return IsIn(sourceType, {86, 87, 149, 308}) || InRange(sourceType, 275, 281);
}

// Both variants sort by ID, so the short list is the beginning of the full one and an entry they
// share has the same position in both.
QString PanelControlListStatement(quint16 sourceType, const QString& noteColumn)
{
    return "select " + noteColumn + " as Remark from tmpAirControlTypeForPanelControl"
           + (HasFullPanelControlList(sourceType) ? QStringLiteral(" order by ID")
                                                  : QStringLiteral(" where ID<=12  order by ID"));
}
