#pragma once
// Requests about the curtain channel of the modules that drive one (callers pass curtain 1). Every request
// stops on a refusal (public/99917) and shows public/99915 when the module stays silent; delays are 16-bit
// numbers of seconds, high byte first. Shared rules: see unitUDPSentconstDeviceAreaQueBase.h.

#include <QString>
#include <functional>

// 0xE800 [curtain] -> 0xE801 (the reply entry keeps the delay in CurtainStartDelay).
bool ReadCurtainStartDelay(quint8 subNetID, quint8 deviceID, quint8 curtain);
// 0xE809 [curtain] -> 0xE80A (CurtainCloseDelay).
bool ReadCurtainCloseDelay(quint8 subNetID, quint8 deviceID, quint8 curtain);
// A non-zero kind asks 0xE804 [1] (-> 0xE805, CurtainRunTime); kind 0 asks 0xE3E2 [curtain] (-> 0xE3E3,
// CurtainStatus).
bool ReadCurtainStatus(quint8 subNetID, quint8 deviceID, quint8 curtain, quint16 kind);
// 0xE3E0 [curtain, status] -> 0xE3E1.
bool ModifyCurtainStatus(quint8 subNetID, quint8 deviceID, quint8 curtain, quint8 status);
// 0xE807 / 0xE80B [curtain, seconds hi, lo] -> 0xE808 / 0xE80C.
bool ModifyCurtainStartDelay(quint8 subNetID, quint8 deviceID, quint8 curtain, quint16 seconds);
bool ModifyCurtainCloseDelay(quint8 subNetID, quint8 deviceID, quint8 curtain, quint16 seconds);
// The curtain's run time: 0xE802 [curtain, t hi, lo] -> 0xE803, t = minutes x 60 + seconds.
bool ModifyCurtainRunTime(quint8 subNetID, quint8 deviceID, quint8 curtain, quint8 minutes, quint8 seconds);

// The curtain delays of one channel as the caller shows them: nothing when not `enabled`; for the curtain channel
// kind (9) reads both delays of curtain 1 and hands each over as minutes:seconds (125 s: "2:5") as soon as it
// was read, stopping at the first failed read; "N/A" for both for any other kind.
enum class TCurtainDelay { Start, Close };
bool ReadCurtainDelays(quint8 subNetID, quint8 deviceID, quint16 channelKind, bool enabled,
                       const std::function<void(TCurtainDelay delay, const QString& text)>& show);
// The delays as minutes:seconds, without leading zeros.
QString CurtainDelayText(quint16 seconds);

// Keeps the curtain delays and the distribution value on the curtain channel (9) of the device's tmpChns rows
// (the backup engine's working copy). True when the update ran.
bool SaveCurtainDelayToDB(const QString& dIndex, quint16 startDelay, quint16 closeDelay, quint8 distribution);
