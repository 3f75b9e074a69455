#pragma once
// Requests of dimmer and relay modules about scenes (the levels a zone takes when a scene is called) and
// sequences (numbered lists of steps per zone, each step a scene and an interval). Shared rules: see
// unitUDPSentconstDeviceAreaQueBase.h. Zones, sequences and steps count from 1; scenes are 16-bit numbers, sent
// as one byte by the older models and high byte first where a request says two-byte.

#include <QByteArray>
#include <QString>

// ---- Scenes --------------------------------------------------------------------------------------------------

// A scene's levels and run time. Old layout: 0x0000 [zone, scene low byte], 2000 ms a try. New layout: 0x1000,
// or 0x1118 with channel maximum 512, [0, 3, zone, scene hi, lo] as a long frame, 4000 ms a try. Done when the
// reply entry records the requested scene or the requested zone. False when the program closes meanwhile.
bool ReadQueOfZone(quint8 zone, quint16 scene, quint8 subNetID, quint8 deviceID, quint16 context, bool newLayout,
                   quint16 channelMax);
// After a ReadQueOfZone that ended on another reply of the zone: waits at most `ms` for the levels of the
// scene asked for, then lets the replies already received be handled.
void SettleSceneLevels(int ms = 100);
// The same read of the 512-channel models' scene page: 0x10FE [zone, scene hi, lo], 4000 ms a try.
bool ReadQueOfZoneNew(quint8 zone, quint16 scene, quint8 subNetID, quint8 deviceID, quint16 context);
// 0xF024 [zone, scene] or, two-byte, [zone, scene hi, lo]; done as ReadQueOfZone. Message only when `show`.
bool ReadQueRemark(quint8 zone, quint16 scene, quint8 subNetID, quint8 deviceID, quint16 context, quint8 unused,
                   bool show, bool twoByte);
// The power-on scene of every zone, as the power-on dialog builds the table: 0xF057 -> 0xF058.
bool ModifyPowerOnResumeQue(quint8 subNetID, quint8 deviceID, const QByteArray& table);

// ---- Sequences -----------------------------------------------------------------------------------------------

// The zone's sequence places and their status: 0xF067 [zone] -> 0xF068 (copied for the caller's decoder).
bool ReadSeriesTotal(quint8 zone, quint8 subNetID, quint8 deviceID, quint16 context);
bool AddNewSeries(quint8 zone, quint8 sequence, quint8 subNetID, quint8 deviceID, bool show);
bool FreeRoomSeries(quint8 zone, quint8 sequence, quint8 subNetID, quint8 deviceID, bool show, quint16 context);
bool DeleteSeries(quint8 subNetID, quint8 deviceID, quint8 zone, quint8 sequence, bool show);
// A sequence's mode, step count and repeats: 0x0012 [zone, sequence], done when the reply names the sequence.
bool ReadSeriesOfZone(quint8 zone, quint8 sequence, quint8 subNetID, quint8 deviceID, quint16 context);
// One step: 0x0014 [zone, sequence, step], done when the reply names the step.
bool ReadStepOfSeries(quint8 zone, quint8 sequence, quint8 step, quint8 subNetID, quint8 deviceID, quint16 context);
// 0x0016 [zone, sequence, step, scene (one byte, or two high first when `twoByte`), interval hi, lo]; the
// interval counts tenths of a second: minutes * 600 + seconds * 10 + tenths.
bool ModifyStepOfSeries(quint8 subNetID, quint8 deviceID, quint8 zone, quint8 sequence, quint8 step, quint16 scene,
                        int minutes, int seconds, int tenths, bool twoByte);
// A sequence's header: 0x0018 [zone, sequence, mode, total steps, repeat count].
bool ModifySeries(quint8 subNetID, quint8 deviceID, quint8 zone, quint8 sequence, quint8 mode, quint8 totalSteps,
                  quint8 runTimes);
// The zone that holds a module's sequences: read 0x001C -> 0x001D, write 0x001E [zone] -> 0x001F.
bool ReadWhichZoneHasSeries(quint8 subNetID, quint8 deviceID, quint16 context);
bool ModifyWhichZoneHasSeries(quint8 subNetID, quint8 deviceID, quint8 zone);
// 0xF028 [zone, sequence], done when the remark reply names the sequence; ends answered when the panel
// key-function dialog's reading is cancelled. Message only when `show`.
bool ReadSeriesRemark(quint8 zone, quint8 sequence, quint8 subNetID, quint8 deviceID, quint16 context, bool show);
// 0xF030 [zone, sequence, remark 20 bytes] -> 0xF031.
bool ModifySeriesRemark(quint8 subNetID, quint8 deviceID, quint8 zone, quint8 sequence, const QString& remark);
