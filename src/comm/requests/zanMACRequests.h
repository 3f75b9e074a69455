#pragma once
// A device's 8-byte MAC address: read, write, and the broadcast question of the address tools.

#include <QtGlobal>
#include <array>
#include <functional>

using TMACBytes = std::array<quint8, 8>;

// Reads the MAC: 0xF003 without payload, reply 0xF004, which the dispatcher copies into RecBuf from the
// expected source; ShowDeviceMAC then puts it where the context says. The wait is the common one, so the reply
// arrives over the serial way as well as over the network. Time-out: frmMainZanVelmora/00955.
bool ReadDeviceMAC(quint8 subNetID, quint8 deviceID, quint16 contextCode);

// Writes the MAC: 0xF001 with the eight bytes, reply 0xF002 with 0xF8. A refusal (0xF5) ends it at once with
// public/99917. Time-out: frmMainZanVelmora/00962.
bool ModifyDeviceMAC(quint8 subNetID, quint8 deviceID, const TMACBytes& mac);

// Asks every device of the sub-net for its MAC (0xF003 to device 255, search mode) and collects the answers
// for 5000 ms, or until IsStopSearch is set, `isCancelled` says so or the program closes. The dispatcher lists
// each answer in the address management window (context 253). No retry, no message; search mode stays set
// afterwards.
void ReadBroadcastMAC(quint8 subNetID, quint16 contextCode, const std::function<bool()>& isCancelled = {});
