#pragma once
// Changing a device's bus address: the address write by MAC, the start-address read of the address tools, and
// the project-table helpers of an address change.

#include "comm/requests/zanMACRequests.h"

#include <QString>

// The eight bytes of a MAC text of "."-separated hexadecimal fields ("01.02.FF..."); throws EZanError for a
// text that is not one.
TMACBytes MACBytesFromHexText(const QString& macText);

// Gives the device with this MAC a new address: 0xF005 to the old address with the eight MAC bytes, the new
// sub-net and the new device; reply 0xF006 with 0xF8, expected from the new address (and from
// CurSubNetID2/CurDeviceID2 when the caller set them to the old one). A refusal (0xF5), from the new address or
// from the old one the device keeps, ends it at once with public/99917. Time-out: frmMainZanVelmora/00963.
bool ModifyObjSubNetIDAndObjDeviceID(quint8 subNetID, quint8 deviceID, quint8 newSubNetID, quint8 newDeviceID,
                                     const TMACBytes& mac);

// The address write by MAC (the MAC as "."-separated hexadecimal fields) followed by what the program keeps:
// the main window's on-line list and the active window's device combos, the tmpDevice row, and the new
// sub-net in defSubNetID. False when the write or the tmpDevice statement failed, or on an error (error box
// "(TfrmMain.ModifySubNetIDAndDeviceID)").
bool ModifySubNetIDAndDeviceID(quint8 oldSubNetID, quint8 oldDeviceID, quint8 newSubNetID, quint8 newDeviceID,
                               const QString& macText, const QString& model);

// Reads a start address: 0xE5F5 without payload, up to four tries, reply 0xE5F6 from any device, which the
// dispatcher takes only while this read waits and shows in the start-address window. Refusal: public/99917;
// time-out: public/99915; both under `caption`. An error is shown with its message alone.
bool ReadDeviceAddress(quint8 subNetID, quint8 deviceID, const QString& caption);

// Sets a start address: 0xE5F7 with the new sub-net and device to the given address (the start-address tool
// sends it to every device, 255/255) without waiting; the device's answer 0xE5F8 is not looked at. True when
// the frame went out; false, after the busy message, while another request waits (the send would reset its
// reply state), and on an error (shown with its message alone).
bool ModifyDeviceAddress(quint8 subNetID, quint8 deviceID, quint8 newSubNetID, quint8 newDeviceID);

// True, after the message frmQueControl/00622 under the main window's title, when a device has this address
// in tmpDevice (inWorkingTable) or tblDevice. Error box "(TfrmMain.IsExsitedSubNetIDAndDeviceID)", false.
bool IsExsitedSubNetIDAndDeviceID(quint8 subNetID, quint8 deviceID, bool inWorkingTable);

// Moves the picture rows of tblPic from the old address to the new one, with the picture name. When the new
// address has rows already, the old address's rows are deleted and the new address's rows take the name
// instead. Both statements run in one transaction. False when a statement failed or on an error (error box
// "(TfrmMain.ModifySubNetIDAndDeviceIDForPic)").
bool ModifySubNetIDAndDeviceIDForPic(const QString& newSubNetID, const QString& newDeviceID,
                                     const QString& oldSubNetID, const QString& oldDeviceID,
                                     const QString& picName);
