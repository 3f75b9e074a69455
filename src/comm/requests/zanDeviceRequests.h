#pragma once
// Requests every device family shares: the zone configuration of dimmer and relay modules, the firmware
// version, and a raw send without reply. The remark, MAC, address and network requests are in their own
// files (zanRemarkRequests, zanAddressRequests, zanNetInfoRequests); the main window's requests of the timer
// and bus-switch families in zanFamilyRequests.
//
// Each request sets the expected reply source (and, where it has one, the context code), then sends up to four
// times, waiting 2000 ms for its reply (RunBusRequest). It shows its own failure text and returns false after
// the last try, false at once on a refusal it watches, true when the program began closing.

#include <QByteArray>
#include <QtGlobal>

// Reads the channel-to-zone table. Old protocol: 0x0004 without payload, reply 0x0005. New protocol: two zero
// bytes in a long frame, 0x100E (reply 0x0005) for the 240-channel model, 0x1100 (reply 0x1101) otherwise.
// The dimmer family's reply unit copies the reply into RecBuf. With context 19 (the panel's key-function
// dialog) a set IsCancelRead ends the wait with true. Time-out: frmMainZanVelmora/00924 without a caption.
bool ReadDeviceConfig(quint8 subNetID, quint8 deviceID, quint16 contextCode, bool newProtocol, int channelCount);

// Writes the channel-to-zone table. Old protocol: 0x0006 with sub-net, device, zone count and the first
// channelCount bytes of data (reply 0x0007). New protocol with 240 channels: 0x100F with the data unchanged
// (reply 0x0007); otherwise 0x1102 with the long-frame count (data bytes + 3, high byte first), the zone count
// and the data (reply 0x1103). A refusal ends it with public/99917. Time-out: frmMainZanVelmora/00961.
bool ModifyDeviceConfig(quint8 subNetID, quint8 deviceID, const QByteArray& data, quint8 zoneCount,
                        int channelCount, bool newProtocol);

// Reads the firmware version: 0xEFFD without payload, reply 0xEFFE. With context 350 the dispatcher puts the
// version text into ReplyText. Refusal (an answer of 0xF5 alone): public/99917; time-out: public/99915 (both under
// the main window's title); an error is shown with its message alone.
bool ReadDeviceVersion(quint8 subNetID, quint8 deviceID, quint16 contextCode);

// Sends the first `length` bytes of the payload and does not wait. The expected source becomes the target and
// the context 0, unless another request is waiting: its reply state is left alone. True unless the payload
// is shorter than `length`.
bool SendWithoutReply(quint8 subNetID, quint8 deviceID, quint16 op, int length, const QByteArray& payload,
                      bool isLong);
