#pragma once
// Requests of the circuit current warnings of the current-monitoring modules. A module has 4, 6, 8, 12 or 24
// circuits; a warning mask has one bit a circuit and takes 1 byte for 4, 6 and 8 circuits, 2 for 12 and 3 for
// 24, most significant byte first; thresholds are one byte a circuit (the dialog's value * 10). Every request
// shows public/99915 when the module stays silent. Shared rules: see unitUDPSentconstDeviceAreaQueBase.h.

#include <QByteArray>

// 0xE0D1 [circuit] -> 0xE0D2 (its value goes to LoadWarnValue). Stops on a refusal.
bool ReadLoopWarnMode(quint8 subNetID, quint8 deviceID, quint8 circuit);
// 0xE0D3 [circuit, four value bytes, most significant first] -> 0xE0D4.
bool ModifyLoadTime(quint8 subNetID, quint8 deviceID, quint8 circuit, quint8 value1, quint8 value2, quint8 value3,
                    quint8 value4);
// 0xE0D5 -> 0xE0D6. Stops on a refusal.
bool ReadLoopInfo(quint8 subNetID, quint8 deviceID);
// 0xE0D7 [mode] -> 0xE0D8: the warning settings of the mode, read (the request says it reads, though named a
// modify). Stops on a refusal.
bool ModifyLoopWarnMode(quint8 subNetID, quint8 deviceID, quint8 mode);
// The three warning writes share 0xE0D9 -> 0xE0DA; their kind byte (1, 2, 3) comes first, then the mask, then
// one maximum a circuit (kind 2 and 3), then one minimum a circuit (kind 3). A circuit count other than 4, 6, 8,
// 12 or 24, a mask-byte count that does not belong to it, or arrays shorter than the count are refused with
// an error box and nothing is sent.
bool ModifyWarnInfoOne(quint8 subNetID, quint8 deviceID, quint8 kind, int circuitCount, int maskByteCount,
                       const QByteArray& mask);
bool ModifyWarnInfoTwo(quint8 subNetID, quint8 deviceID, quint8 kind, int circuitCount, const QByteArray& mask,
                       const QByteArray& maxima, int maskByteCount);
bool ModifyWarnInfoThree(quint8 subNetID, quint8 deviceID, quint8 kind, int circuitCount, const QByteArray& mask,
                         const QByteArray& maxima, const QByteArray& minima, int maskByteCount);
// 0xE0DB -> 0xE0DC. Stops on a refusal.
bool ReadCurWarn(quint8 subNetID, quint8 deviceID);

// The mask bytes of a circuit count, or 0 for a count that no module has.
int WarnMaskByteCount(int circuitCount);
