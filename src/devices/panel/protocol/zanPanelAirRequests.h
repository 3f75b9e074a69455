#pragma once
// The HVAC page of the panels that have one: base block, sign-in mode block, connection settings and the
// per-object connection states, board block, route state, the numbered HVAC objects, the page bitmaps, time
// display and temperature type, control options, the IR options and IR auto control, power saving and the
// temperature sensors. Every one watches the refusal (public/99917 at once, no further try) and gives up with
// public/99915 (zanPanelRequest.h); the replies land in the buffers of zanPanelState, the objects in
// tmpAirObjInfo (SaveAirObjInfo). The long HVAC panels 86, 87 and 149 send longer blocks, as said below. A
// request given fewer data bytes than it sends shows an error with its suffix and sends nothing.

#include <QByteArray>
#include <QtGlobal>
#include <array>

// One HVAC object as the panel keeps it: its type and order number (its key), what it is and the device it
// addresses, and four parameters.
struct TAirObjRecord {
    quint8 Type = 0;
    quint8 Order = 0;
    quint8 Kind = 0;
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    std::array<quint8, 4> Parms{};
};

// 0xE0E4 -> 0xE0E5 into AirSignInBase.
bool ReadSignINBase(quint8 subNetID, quint8 deviceID);
// 0xE0E6 with AirSignInBase[0..n-1]: n = 6 for 86, 87, 149; 5 for 88; 4 for others -> 0xE0E7.
bool ModifySignINBase(quint8 subNetID, quint8 deviceID, quint16 deviceType);
// 0xE0E8 [object number] -> 0xE0E9 into the object's record of AirConnStates.
bool ReadAirConnState(quint8 subNetID, quint8 deviceID, quint8 objectNo);
// 0xE0EA [A, B, C, D] -> 0xE0EB.
bool SaveAirSetConn(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b, quint8 c, quint8 d);
// 0xE0EC -> 0xE0ED into AirSignInMode (8 bytes, 10 from the long HVAC panels).
bool ReadAirSetTem(quint8 subNetID, quint8 deviceID);
// 0xE0EE [A, B, C, D, E] -> 0xE0EF; device types 78, 79, 82, 83, 84, 88, 604, 605 add [F]; 86, 87, 149 add
// [F, G, H].
bool SaveAirSetTem(quint8 subNetID, quint8 deviceID, const std::array<quint8, 8>& values, quint16 deviceType);
// 0xE0F0 -> 0xE0F1 into AirConnSetting.
bool ReadAirSetConn(quint8 subNetID, quint8 deviceID);
// 0xE0F2 [value] -> 0xE0F3.
bool SaveAirRouteState(quint8 subNetID, quint8 deviceID, quint8 value);

// 0xE0F4 [type, order] -> 0xE0F5, stored into tmpAirObjInfo. Done only when the answer names this very object
// (AirObjReplyNo/AirObjReplyNo2 = type/order, both set to 255 before each try); an answer about another object
// does not end it.
bool ReadAirObjInfo(quint8 subNetID, quint8 deviceID, quint8 type, quint8 order);
// 0xE0F6 [type, order, kind, sub-net, device, parameters 1..4] -> 0xE0F7. RecConfirmSubNetID/DeviceID are set to
// 255 before each try and at the end.
bool SaveAirObjInfoToDevice(quint8 subNetID, quint8 deviceID, const TAirObjRecord& object);

// 0xE0F8 -> 0xE0F9 into AirBoardInfo.
bool ReadBroadAirInfo(quint8 subNetID, quint8 deviceID);
// 0xE0FA [A, B, C] -> 0xE0FB.
bool SaveBroadAirInfo(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b, quint8 c);
// 0xE11A -> 0xE11B into AirBmpState[1..3].
bool ReadAirBmpDefOrSet(quint8 subNetID, quint8 deviceID);
// 0xE11C with data[0..2] -> 0xE11D.
bool SaveAirBmpDefOrSet(quint8 subNetID, quint8 deviceID, const QByteArray& data);
// 0xE120 -> 0xE121 into PanelAirOptions[1] (the temperature type).
bool ReadAirOptionTemType(quint8 subNetID, quint8 deviceID);
// 0xE122 [value] -> 0xE123.
bool ModifilyAirTemTypeOption(quint8 subNetID, quint8 deviceID, quint8 value);
// 0xE124 -> 0xE125 into PanelAirOptions[2..11] (the long HVAC panels to [12]).
bool ReadAirOptionControl(quint8 subNetID, quint8 deviceID);
// 0xE126 with data[1..n] (data[0] is the temperature type, written on its own): n = 11 for 86, 87, 149, else 10
// -> 0xE127.
bool ModifilyAirControlOption(quint8 subNetID, quint8 deviceID, const QByteArray& data, quint16 deviceType);
// 0xE128 -> 0xE129 into AirTimeType.
bool ReadAirTimeType(quint8 subNetID, quint8 deviceID);
// 0xE12A with data[0..1] -> 0xE12B.
bool SaveAirTimeType(quint8 subNetID, quint8 deviceID, const QByteArray& data);
// 0x1900 -> 0x1901 into PanelOptionBuf.
bool ReadAirOptionTemTypeIR(quint8 subNetID, quint8 deviceID);
// 0x1902 with the data unchanged -> 0x1903.
bool ModifyAirControlOptionIR(quint8 subNetID, quint8 deviceID, const QByteArray& data);
// 0x1906 -> 0x1907 into AirIRAutoControl.
bool ReadAirIRAutoControl(quint8 subNetID, quint8 deviceID);
// 0x1908 [value] -> 0x1909.
bool SetAirIRAutoControl(quint8 subNetID, quint8 deviceID, quint8 value);
// 0x190F -> 0x1910 into AirPowerSave.
bool ReadAirPowerSave(quint8 subNetID, quint8 deviceID);
// 0x1911 -> 0x1912 with [value, second] for 86 and 149, [value, 0] for 87, [value] for others.
bool ModifyAirPowerSave(quint8 subNetID, quint8 deviceID, quint8 value, quint8 second, quint16 deviceType);
// 0x1913 -> 0x1914 into AirTempSensors[1..25].
bool ReadAirTempSensors(quint8 subNetID, quint8 deviceID);
// 0x1915 with AirTempSensors[1..25] (25 bytes) -> 0x1916.
bool ModifyAirTempSensors(quint8 subNetID, quint8 deviceID);
