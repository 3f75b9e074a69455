#pragma once
// Requests of the DALI modules (device area 23): automatic addressing, the device table, flashing lamps and
// leaving the setting state. Every one stops on a refusal (public/99917) and shows public/99915 when the module
// stays silent. Shared rules: see unitUDPSentconstDeviceAreaQueBase.h.

#include <QByteArray>
#include <functional>

// 0xA006: mode 1 sends [first, 1, the list's bytes], any other mode [first, mode, value]. The DALI page starts
// the automatic addressing with first 0, mode 0, value 0.
bool ReadDALIAutoSetAddr(quint8 subNetID, quint8 deviceID, quint8 first, quint8 mode, quint8 value,
                         const QByteArray& list);
// 0xA008 [table] -> 0xA009, whose table the reply entry keeps in QueReplyBytes.
bool DALIViewDeviceTable(quint8 subNetID, quint8 deviceID, quint8 table);
// 0xA014: mode 0 flashes every lamp [0xFF], mode 1 a group [64 + group], mode 2 one address [address]; any other
// mode sends [0].
bool DALIFlash(quint8 subNetID, quint8 deviceID, quint8 mode, quint8 group, quint8 address);
// 0xA016. Without `retry` one try, and a silent module counts as done (the editor sends it on its way out); with
// it four tries and the time-out message.
bool DALIExitSetStatus(quint8 subNetID, quint8 deviceID, bool retry);
// 0xA018, the long-running step after leaving the setting state: each of the four tries waits up to 3 minutes.
// `isCancelled`, when given, ends the wait at once when it says so (the result is then true, as for every
// cancelled request: the caller tells a cancel by its own flag).
bool DALIExitSetStatusA018(quint8 subNetID, quint8 deviceID, std::function<bool()> isCancelled = {});
