#pragma once
// Requests of the 12-channel sensors (device area 16: types 92, 93, 94 and 113 to 116): the inputs' switch
// types, modes, power-on states, remarks, close delays and targets, the analog channels' enable and limits, and
// what only some types have: button security settings, key enables and key status (114, 115), re-trigger
// enables (115) and the analog input/output kinds (116). Each sends one code to one device and waits for the
// reply the sensor reply unit records (code + 1), up to four sends of 2000 ms; what a read brings back is in
// tmp12SensorOnOffInfo, tmp12SensorObjectInfo or the sensor reply fields afterwards (MultiSensorSettingBuf,
// MultiSensorKeyStatus, MultiSensorSwitchTypes, Reply12SensorRemark; key and re-trigger enables at the start of
// RecBuf). Inputs count from 0; the state is 1 or 0 for an input's two switching states (2: an analog channel).
//
// All return true on the reply and while the program closes (without a message); false after the last time-out
// (the text named below, section public unless said otherwise, with the main window's caption), on a refusal
// (at once: the older writes name what was refused, frm12ChannelSensor/00200-00203, every other request says
// public/99917; only the switch-type read keeps waiting through a refusal), while another request waits, and after an error (shown in the error
// box, "(TfrmMain.<name>)"). 16-bit values go high byte first. Reads that take a context code put it into
// CurContextCode (the reply unit stores remarks only under 320, close delays under 321, targets under 322).
// The power-on read 0xD201 and the target write 0xD21E are the main window's (zanSensorRequests.h).

#include "devices/sensor/protocol/zanSensorState.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

// The contexts of the reads whose answers the reply unit stores: an input's remark, its close delay, a target.
inline constexpr quint16 TwelveSensorRemarkContext = 320;
inline constexpr quint16 TwelveSensorCloseDelayContext = 321;
inline constexpr quint16 TwelveSensorTargetContext = 322;

using TFourFlags = std::array<quint8, 4>;   // keys (or analog inputs and outputs) 1..4, in this order

// The switch-type, mode and power-on writes send one byte per input of `deviceType` (its MaxValue in
// defDeviceType), in input order: values beyond the inputs are not sent, inputs without a value send 0. A type
// without inputs is an error: nothing is sent.

// 0xD205 -> 0xD206, the switch types into tmp12SensorOnOffInfo and MultiSensorSwitchTypes; a refusal is not
// watched; 99915 only when showMessage.
bool ReadMultiSensorKeyType(quint8 subNetID, quint8 deviceID, quint16 contextCode, bool showMessage);
// 0xD207 [one switch type per input]; refusal 00200; 99915.
bool Modify12SensorSwitchType(quint8 subNetID, quint8 deviceID, quint16 deviceType,
                              const std::vector<quint8>& switchTypes);
// 0xD203 [one power-on state (defMultiSensorPoweron) per input]; refusal 99917; frmMainZanVelmora/00940.
bool ModifyMultiSensorPowerOnResume(quint8 subNetID, quint8 deviceID, quint16 deviceType,
                                    const std::vector<quint8>& states);
// 0xD230 -> 0xD231, the modes into tmp12SensorOnOffInfo; 99915.
bool Read12SensorMode(quint8 subNetID, quint8 deviceID, quint16 contextCode);
// 0xD232 [one mode per input]; refusal 00201; 99915.
bool Modify12SensorMode(quint8 subNetID, quint8 deviceID, quint16 deviceType, const std::vector<quint8>& modes);

// 0xD210 [input, state] -> 0xD211; done once the reply echoed both; 99915.
bool Read12SensorOnOffRemark(quint8 subNetID, quint8 deviceID, quint8 input, quint8 state, quint16 contextCode);
// 0xD220 [input, state, the trimmed remark as 20 bytes filled with spaces]; refusal 00202; 99903.
bool Modify12SensorOnOffRemark(quint8 subNetID, quint8 deviceID, quint8 input, quint8 state, const QString& remark);

// Close delays, laid out by the editor's device type Cur12SensorType: 114 and 115 keep one per input and state
// ([input, state, ...]), the other types one per input ([input, ...]).
// 0xD218 -> 0xD219; 99915.
bool Read12SensorCloseDelay(quint8 subNetID, quint8 deviceID, quint8 input, quint8 state, quint16 contextCode);
// 0xD20C [input, (state,) minutes x 60 + seconds (16 bits)]; refusal 00203; 99903.
bool Modify12SensorOffDelay(quint8 subNetID, quint8 deviceID, quint8 input, quint8 state, quint8 minutes,
                            quint8 seconds);

// 0xD21C [input, state, target] -> 0xD21D, 500 ms a try; done once the reply echoed all three; 99915.
bool Read12SensorObject(quint8 subNetID, quint8 deviceID, quint8 input, quint8 state, quint8 target,
                        quint16 contextCode);

// 0xD932 [channel] -> 0xD933 (the enable and limits into the channel's analog row); 99915.
bool Read12SensorEnableHighLow(quint8 subNetID, quint8 deviceID, quint8 channel);
// Enable codes of an analog channel.
constexpr quint8 AnalogChannelValid = 0xF8;
constexpr quint8 AnalogChannelInvalid = 0xF5;
// 0xD934 [channel, enable, low limit, high limit]: the limits are texts with one decimal as the dialogs show
// them ("12.5", or a whole number), sent in tenths (125). A text that is not a number from 0.0 to 25.5 with at
// most one decimal sends nothing: public/99907 names it and the range, and the result is false. 99915.
bool Modify12SensorEnableHighLow(quint8 subNetID, quint8 deviceID, quint8 channel, quint8 enable,
                                 const QString& lowLimit, const QString& highLimit);
// The tenths a limit text stands for; nothing when it is not a number from 0.0 to 25.5 with at most one decimal.
std::optional<quint8> AnalogLimitTenths(const QString& text);

// Security keys of types 114 and 115; time-outs frmRemoteSender/03849.
// 0x0124 [button] -> 0x0125, the setting into MultiSensorSettingBuf (0xF8, then bytes 1..9).
bool Read12SensorSecurity(quint8 subNetID, quint8 deviceID, quint8 button);
// 0x0126 [bytes 1..9 of the setting as read].
bool Modify12SensorSecurity(quint8 subNetID, quint8 deviceID, const TSensorSettingBuf& setting);
// 0x012C [count] -> 0x012D, into MultiSensorKeyStatus; the editors ask for 4.
bool Read12SensorKeyStatus(quint8 subNetID, quint8 deviceID, quint8 count);
// Key enables: 0x0128 -> 0x0129 on types 114 and 115, 0x20B0 -> 0x20B1 on the others; the four flags (1 enabled)
// at the start of RecBuf.
bool Read12SensorKeyEnable(quint8 subNetID, quint8 deviceID, quint16 deviceType);
// 0x012A (114, 115) or 0x20B2 [four flags].
bool Modify12SensorKeyEnable(quint8 subNetID, quint8 deviceID, quint16 deviceType, const TFourFlags& enables);
// Re-trigger enables of type 115: 0x0158 -> 0x0159 (four flags at the start of RecBuf); 0x015A [four flags].
bool Read12SensorRetrigger(quint8 subNetID, quint8 deviceID);
bool Modify12SensorRetrigger(quint8 subNetID, quint8 deviceID, const TFourFlags& retriggers);

// The analog input/output kinds of type 116 (0 voltage, 1 current): mode 0 reads them (0x0150 -> 0x0151, into
// MultiSensorSettingBuf 1..4; `kinds` is not used), mode 1 writes them (0x0152 [input one, input two, output one,
// output two]). Any other mode has no frame: an error, nothing sent. frmRemoteSender/03849.
constexpr quint8 AnalogKindsRead = 0;
constexpr quint8 AnalogKindsWrite = 1;
bool ReadOrModify12SensorAnalog(quint8 subNetID, quint8 deviceID, quint8 mode, const TFourFlags& kinds = {});
