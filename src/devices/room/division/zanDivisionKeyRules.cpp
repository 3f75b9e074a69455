/*
 * Turns the numbers of keys, key modes and stored targets into what the keys-and-targets page
 * shows, and mode texts back into IDs. Mode names come from defDivisionKeyMode, where both lookups
 * use the same language column. DivisionTargetCells starts from plain numbers and lets the
 * target's kind replace them with worded values; the device variant decides which kinds get
 * wording of their own.
 */
#include "devices/room/division/zanDivisionKeyRules.h"

#include "devices/room/division/zanRoomDivisionRequests.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanTargetCells.h"

namespace {

constexpr int KindScene = 85;
constexpr int KindSequence = 86;
constexpr int KindTimeSequence = 87;
constexpr int KindUniversalSwitch = 88;
constexpr int KindSingleChannel = 89;
constexpr int KindBroadcastScene = 100;
constexpr int KindBroadcastChannel = 101;
constexpr int KindAudio = 103;
constexpr int Broadcast = 255;
const QString NoRunTime = QStringLiteral("<NULL>");

QString ModeColumn()
{
    return LanguageNoteColumn();
}

QString KindText(int kind)
{
    return GetKeyFunTypeNoteFrmKeyFunType(quint8(kind));
}

QString SwitchState(int value)
{
    return ValueWithUnit(GetUniversalSwitchStatusNoteFrmID(quint8(value)), GetLanguageText("public", "99844"));
}

} // namespace

int DivisionTargetRangeMax(quint16 deviceType)
{
    return deviceType == DivisionCombinationType ? DivisionCombinationMaxTarget : DivisionGroupVariantMaxTarget;
}

std::optional<quint8> DivisionDeviceKey(int position, int group)
{
    // Group 2 continues the numbering after the 16 keys of group 1: position 3 of group 2 is key
    // 19, while position 17 gives none instead of running into the other group.
    if (position < 1 || position > DivisionGroupKeys || group < 1 || group > 2)
        return std::nullopt;
    return quint8(position + (group == 2 ? DivisionGroupKeys : 0));
}

std::optional<quint8> DivisionModeID(const QString& text)
{
    TCachedQuery query;
    // The column name is put into the statement text because a placeholder can stand only for a
    // value; the mode text itself is bound.
    if (!RunStatement(query, QStringLiteral("select ID from defDivisionKeyMode where %1=?").arg(ModeColumn()),
                      {text.trimmed()})
        || !query.next())
        return std::nullopt;
    return quint8(query.value(0).toUInt());
}

QString DivisionModeText(int id)
{
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select %1 from defDivisionKeyMode where ID=?").arg(ModeColumn()), {id})
        || !query.next())
        return {};
    return query.value(0).toString();
}

QStringList DivisionTargetCells(const TDivisionTargetRow& row, bool combination)
{
    QString kind = KindText(row.Kind);
    QString first = QString::number(row.First);
    QString second = QString::number(row.Second);
    QString runTime = NoRunTime;
    // Combination targets keep their own kind's name even in broadcast form; on the group model
    // 255 switches the name, so kind 85 with 255 reads as kind 100.
    const auto broadcastKind = [&](int groupKind) { return combination ? KindText(row.Kind) : KindText(groupKind); };
    switch (row.Kind) {
    case KindScene:
    case KindBroadcastScene:
        if (row.First == Broadcast) {
            kind = broadcastKind(KindBroadcastScene);
            first = GetLanguageText("public", "99919");
        } else {
            first = ValueWithUnit(row.First, GetLanguageText("public", "99840"));
        }
        second = ValueWithUnit(row.Second, GetLanguageText("public", "99841"));
        break;
    case KindSequence:
        first = ValueWithUnit(row.First, GetLanguageText("public", "99840"));
        second = ValueWithUnit(row.Second, GetLanguageText("public", "99842"));
        break;
    // On the group model this kind keeps the plain numbers set above.
    case KindTimeSequence:
        if (combination)
            second = SwitchState(row.Second);
        break;
    case KindUniversalSwitch:
        first = ValueWithUnit(row.First, GetLanguageText("public", "99843"));
        second = SwitchState(row.Second);
        break;
    case KindSingleChannel:
    case KindBroadcastChannel:
        if (row.First == Broadcast) {
            kind = broadcastKind(KindBroadcastChannel);
            first = GetLanguageText("public", "99920");
        } else {
            first = ValueWithUnit(row.First, GetLanguageText("public", "99912"));
        }
        second = ValueWithUnit(row.Second, GetLanguageText("frmQueControl", "00647"));
        // Not zero-filled: 5 minutes 7 seconds gives "5:7" before the unit is added.
        runTime = ValueWithUnit(QStringLiteral("%1:%2").arg(row.RunTimeMinute).arg(row.RunTimeSecond),
                                GetLanguageText("frmQueControl", "00646"));
        break;
    case KindAudio:
        if (combination) {
            first.clear();
            second.clear();
        }
        break;
    // Other kinds show both parameters as bare numbers and no run time.
    default:
        break;
    }
    return {QString::number(row.ObjectID), QString::number(row.SubNetID), QString::number(row.DeviceID), kind, first,
            second, runTime};
}
