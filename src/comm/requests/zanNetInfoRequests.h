#pragma once
// The network settings of devices with an IP port: IP address, gateway, the IP interface's MAC, port and, on
// the DMX show controllers, the DMX channel count and port.

#include <QtGlobal>
#include <array>

// Bytes 0..13 of the network settings record: IP address (4), route IP address (4), IP-MAC (6; the editors
// put the character codes of the first three letters and the numbers of the last three).
using TNetInfoBytes = std::array<quint8, 14>;

// Reads the network settings: 0xF037 without payload, reply 0xF038, which the dispatcher copies into RecBuf;
// ShowDeviceNetInfo then puts them where the context says. Time-out: frmMainZanVelmora/00960.
bool ReadDeviceNetInfo(quint8 subNetID, quint8 deviceID, quint16 contextCode);

// Writes the network settings: 0xF039 with the 14 bytes and the port (high byte first), 16 bytes; with the
// DMX flag also the DMX channel count and the DMX port (high byte first), 19 bytes. Reply 0xF03A; a refusal
// (0xF5) ends it at once with public/99917. Time-out: frmMainZanVelmora/00966.
bool ModifyNetInfo(quint8 subNetID, quint8 deviceID, const TNetInfoBytes& info, quint16 port, bool withDMX,
                   quint8 dmxChannels, quint16 dmxPort);
