/*
 * Turns one row of HVAC object input into what the panel stores, then writes it. AirObjOrderID
 * finds the object's number and AirObjParms packs the typed values into four bytes; both report
 * unusable input as nullopt and touch no shared state, so a row can be turned down before anything
 * is sent. SaveChangedAirObjs then sends the changed rows to the panel one by one and copies each
 * accepted one into tmpAirObjInfo.
 */
#include "devices/panel/protocol/zanAirObjRows.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanWorkTable.h"

#include <QRegularExpression>

namespace {

constexpr int MaxRunTimeSeconds = 3600;
constexpr int MaxLevel = 100;
constexpr int MaxGroupPosition = 250;
constexpr quint8 FahrenheitTemType = 1;
constexpr int FahrenheitOrderShift = 31;   // 32 °F is the panel's first Fahrenheit object

bool InByte(int value)
{
    return value >= 0 && value <= 255;
}

bool IsTemperatureIndexed(quint8 type, quint16 deviceType)
{
    return type == 7 || (IsAirPageModel(deviceType) && (type == 1 || type == 5 || type == 6));
}

} // namespace

bool IsAirPageModel(quint16 deviceType)
{
    switch (deviceType) {
    case 78: case 79: case 82: case 83: case 84: case 86: case 87: case 88: case 149: case 604: case 605:
        return true;
    default:
        return false;
    }
}

std::optional<int> AirObjOrderID(quint8 type, const QString& label, int row, quint16 deviceType, quint8 temType)
{
    // The row is handed back unchecked, so the 1-255 limit below holds for temperature-indexed
    // types only.
    if (!IsTemperatureIndexed(type, deviceType))
        return row;
    // Leading blanks and a minus sign are accepted and the unit letter is ignored: temType alone
    // picks the scale. "24C" gives 25 with temType 0, but 24 - 31 = -7, and so nothing, with
    // temType 1.
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*(-?\\d+)"));
    const QRegularExpressionMatch match = leadingNumber.match(label);
    if (!match.hasMatch())
        return std::nullopt;
    const int temperature = match.captured(1).toInt();
    const int order = temType == FahrenheitTemType ? temperature - FahrenheitOrderShift : temperature + 1;
    // The lowest numbers that fit are 0 °C and 32 °F, both object 1; -1 °C would be 0 and is
    // refused. The upper bound keeps the number within one byte.
    if (order < 1 || order > 255)
        return std::nullopt;
    return order;
}

std::optional<std::array<quint8, 4>> AirObjParms(quint8 function, const TAirObjInput& input)
{
    switch (function) {
    case AirObjNone:
        return std::array<quint8, 4>{};
    case AirObjScene:
    case AirObjSwitch:
        if (!InByte(input.Parm1) || !InByte(input.Parm2))
            return std::nullopt;
        return std::array<quint8, 4>{quint8(input.Parm1), quint8(input.Parm2), 0, 0};
    case AirObjChannel: {
        const int runTime = input.Minutes * 60 + input.Seconds;
        if (!InByte(input.Parm1) || input.Parm2 < 0 || input.Parm2 > MaxLevel || input.Minutes < 0
            || input.Seconds < 0 || input.Seconds > 59 || runTime > MaxRunTimeSeconds)
            return std::nullopt;
        // The run time goes as two bytes, high byte first: 60 min 0 s is 3600 = 0x0E10, sent as 14
        // and 16. One second more is refused above.
        return std::array<quint8, 4>{quint8(input.Parm1), quint8(input.Parm2), quint8(runTime >> 8),
                                     quint8(runTime & 0xFF)};
    }
    case AirObjSentCount:
        if (!InByte(input.Parm1) || !InByte(input.Parm2) || !InByte(input.Parm3))
            return std::nullopt;
        return std::array<quint8, 4>{quint8(input.Parm1), quint8(input.Parm2), quint8(input.Parm3), 0};
    case AirObjGroup:
        if (!InByte(input.Parm1) || !InByte(input.Parm2) || input.Parm3 < 1 || input.Parm3 > MaxGroupPosition)
            return std::nullopt;
        return std::array<quint8, 4>{quint8(input.Parm1), quint8(input.Parm2), quint8(input.Parm3), 0};
    default:
        return std::nullopt;
    }
}

bool UpdateTmpAirObjInfo(const QString& dIndex, const TAirObjRecord& object)
{
    // An update without a matching DIndex, type and order number changes no row; it does not
    // insert one.
    return ExecSQL(QStringLiteral("update tmpAirObjInfo set SubNetID=?, DeviceID=?, ObjType=?, Parm1=?, Parm2=?, "
                                  "Parm3=?, Parm4=? where OrderID=? and Type=? and DIndex=?"),
                   {object.SubNetID, object.DeviceID, object.Kind, object.Parms[0], object.Parms[1],
                    object.Parms[2], object.Parms[3], object.Order, object.Type, DIndexParam(dIndex)});
}

bool SaveChangedAirObjs(quint8 subNetID, quint8 deviceID, const QString& dIndex, std::vector<TAirObjRow>& rows,
                        bool& anyWritten)
{
    // Reset before the loop, so a false result with anyWritten true means that some rows reached
    // the panel before one failed.
    anyWritten = false;
    for (TAirObjRow& row : rows) {
        if (!row.Changed)
            continue;
        // The panel took it when it answers; the working table follows what the panel now holds.
        if (!SaveAirObjInfoToDevice(subNetID, deviceID, row.Object))
            return false;
        UpdateTmpAirObjInfo(dIndex, row.Object);
        // Cleared row by row, so that a second call after a failure resumes at the row that failed
        // instead of sending the earlier ones again.
        row.Changed = false;
        anyWritten = true;
    }
    return true;
}
