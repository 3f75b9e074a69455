/*
 * Derives, from a panel's type, key count and version text, which key modes may be chosen and
 * which key rows are shown. KeyModeListCondition first separates wireless panels, then panels
 * without a 99 key object, and leaves the rest to a type table. ShownKeyModeRows is a separate
 * type table that falls back to the key count. Nothing here keeps state or reads a table, so the
 * results depend on the arguments alone.
 */
#include "devices/panel/protocol/zanPanelKeyModeRules.h"

#include "devices/panel/protocol/zanPanelKeyModes.h"
#include "devices/panel/protocol/zanPanelTypeGroups.h"

#include <algorithm>

namespace {

constexpr quint8 MultiFunctionOn = 4;
constexpr quint8 MultiFunctionOff = 5;
constexpr int EightFunctions = 8;
constexpr quint16 WirelessAllModesType = 59;

// The tests run from top to bottom and the first match decides. The key count matters only for a
// type no earlier test names: type 58 with six keys gets ID<8, not the six-key condition.
QString OfferedBy99KeyModel(quint16 type, const TKeyModeModel& model)
{
    if (IsPanelTypeOf(type, {58, 60, 66, 68, 69, 71, 73, 74, 286}) || IsPanelTypeBetween(type, 270, 273) || IsPanelTypeBetween(type, 282, 284))
        return QStringLiteral("ID<8");
    if (IsPanelTypeOf(type, {64, 65}) || IsPanelTypeBetween(type, 245, 269) || IsPanelTypeBetween(type, 275, 281)
        || IsPanelTypeBetween(type, 3050, 3054))
        return QStringLiteral("ID<>8 and ID<>9 and ID<12");
    if (type == 75)
        return QStringLiteral("(ID<10 and ID<>8) or ID=15");
    if (IsPanelTypeOf(type, {77, 78, 83, 604}))
        return QStringLiteral("(ID<12 and ID<>8) or ID=15");
    // Old firmware carries mode 15 as 8 on the bus, so its list drops 8 and keeps 15. Together
    // with the caller's upper limit this leaves 0 to 7, 9 to 11 and 15.
    if (type == LcdHVACType)
        return IsOldKeyModeFirmware(model.VersionText) ? QStringLiteral("ID<>8 and ID<>12 and ID<>13 and ID<>14")
                                                       : QStringLiteral("ID<12");
    if (type == 82)
        return QStringLiteral("ID<14 and ID<>12");
    if (IsPanelTypeOf(type, {84, 88}))
        return QStringLiteral("ID<12");
    if (IsPanelTypeOf(type, {86, 87}))
        return QStringLiteral("ID<>14 and ID<>15 and ID<>12");
    if (type == 149)
        return QStringLiteral("ID<>14 and ID<>12");
    if (type == 285)
        return QStringLiteral("ID<8 and ID<>6");
    if (type == 605)
        return QStringLiteral("(ID<12 and ID<>8) or ID=15 or ID=13");
    if (IsPanelTypeOf(type, {3056, 3061}))
        return QStringLiteral("ID<>8 and ID<>9 and ID<>12 and ID<>13 and ID<>15");
    if (IsPanelTypeOf(type, {3057, 3060}) || IsPanelTypeBetween(type, 3062, 3065))
        return QStringLiteral("ID<>13 and ID<>8 and ID<>15");
    if (model.KeyCount == 6)
        return QStringLiteral("ID<>4 and ID<>5 and ID<8");
    return QStringLiteral("ID<7");
}

} // namespace

// The condition is put in brackets before the upper limit is added, because some of them contain
// "or". Without the brackets the limit would bind to the last alternative only.
QString KeyModeListCondition(const TKeyModeModel& model)
{
    QString offered;
    if (model.IsWireless)
        offered = model.DeviceType == WirelessAllModesType ? QStringLiteral("ID<8") : QStringLiteral("ID<>6 and ID<8");
    else if (!model.Has99KeyObject)
        offered = model.KeyCount == 6 ? QStringLiteral("ID<=3") : QStringLiteral("ID<=5");
    else
        offered = OfferedBy99KeyModel(model.DeviceType, model);
    // Modes above 15 are only kept as panels report them; none is offered.
    return QStringLiteral("(%1) and ID<=15").arg(offered);
}

std::vector<int> ShownKeyModeRows(quint16 deviceType, int keyCount)
{
    // Rows are consecutive from 1, so a count of 3 gives 1, 2, 3 and a count of 0 gives an empty
    // list.
    const auto firstRows = [](int count) {
        std::vector<int> rows;
        for (int row = 1; row <= count; ++row)
            rows.push_back(row);
        return rows;
    };
    // For the types tested from here on the row count is fixed and keyCount is ignored; only the
    // other types reach the clamp at the end, where 20 keys give 16 rows and a negative count
    // gives none.
    if (IsPanelTypeOf(deviceType, {69, 73}))
        return firstRows(1);
    if (IsPanelTypeOf(deviceType, {68, 72}))
        return firstRows(2);
    if (IsPanelTypeOf(deviceType, {67, 71}))
        return firstRows(3);
    if (IsPanelTypeOf(deviceType, {66, 74, 75, 77, 79, 84, 88}))
        return firstRows(4);
    if (deviceType == 65)
        return firstRows(5);
    if (deviceType == 64)
        return firstRows(6);
    if (deviceType == NoKeyRowsType)
        return {};
    // Every key of the page, odd counts too; the dialog has no row past the last it has.
    return firstRows(std::clamp(keyCount, 0, MaxKeyModeRows));
}

bool IsMultiFunctionKeyMode(quint8 mode)
{
    return mode == MultiFunctionOn || mode == MultiFunctionOff;
}

int KeyFunRowsOfMode(quint8 mode)
{
    // The saves of key modes insert this many function rows per key, so a change here also changes
    // what they store.
    return IsMultiFunctionKeyMode(mode) ? EightFunctions : 1;
}
