#pragma once
// Requests about the curtain channel of the modules that drive one (callers pass curtain 1). Every request
// stops on a refusal (public/99917) and shows public/99915 when the module stays silent. The delay and run-time
// requests, which the curtain controllers share, are in comm/requests/zanCurtainRequests.h. Shared rules: see
// unitUDPSentconstDeviceAreaQueBase.h.

#include <QString>
#include <functional>

// The curtain of the modules that drive one (they number it 1), and the channel kind of their curtain channel.
inline constexpr quint8 ModuleCurtain = 1;
inline constexpr quint16 CurtainChannelKind = 9;

// A non-zero kind asks 0xE804 [1] (-> 0xE805 [curtain, run time high, low], CurtainRunTime); kind 0 asks 0xE3E2 [curtain] (-> 0xE3E3,
// CurtainStatus).
bool ReadCurtainStatus(quint8 subNetID, quint8 deviceID, quint8 curtain, quint16 kind);
// 0xE3E0 [curtain, status] -> 0xE3E1.
bool ModifyCurtainStatus(quint8 subNetID, quint8 deviceID, quint8 curtain, quint8 status);

// The curtain delays of one channel as the caller shows them: nothing when not `enabled`; for the curtain channel
// kind (9) reads both delays of curtain 1 (ReadCurtainStartDelay, ReadCurtainCloseDelay; the reply unit keeps
// them in CurtainStartDelay and CurtainCloseDelay) and hands each over as minutes:seconds (125 s: "2:5") as soon as it
// was read, stopping at the first failed read and, before each read, when the editor's read was stopped
// (IsStopChnsRead, false then); "N/A" for both for any other kind.
enum class TCurtainDelay { Start, Close };
bool ReadCurtainDelays(quint8 subNetID, quint8 deviceID, quint16 channelKind, bool enabled,
                       const std::function<void(TCurtainDelay delay, const QString& text)>& show);
// The delays as minutes:seconds, without leading zeros.
QString CurtainDelayText(quint16 seconds);

// Keeps the curtain delays and the curtain's run time in seconds (in QtyChnsDistribute) on the curtain channel (9)
// of the device's tmpChns rows (the backup engine's working copy). True when the update ran.
bool SaveCurtainDelayToDB(const QString& dIndex, quint16 startDelay, quint16 closeDelay, quint16 runTime);
