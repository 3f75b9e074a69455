#pragma once
// The HVAC objects of a panel's HVAC page in tmpAirObjInfo, as the object reply 0xE0F5 carries them after its
// status byte: payload[1] type, [2] order number, [3] object kind, [4..5] the target's sub-net and device,
// [6..9] parameters 1 to 4.

#include <QByteArray>

// Inserts the object under the panel's DIndex when tmpAirObjInfo has no row of that type and order number yet;
// an object already there is left as it is. Kept as read except: an address byte of 255 becomes 254; a kind
// other than 0x55, 0x58, 0x59, 0x5D and 0x60 becomes 0; parameter 3 of kind 0x60 becomes 1 when it is 0 or
// above 250; parameter 4 is kept for kind 0x59 only (0 otherwise). False for a frame too short, a panel without
// a tmpDevice row or a database error.
bool SaveAirObjInfo(const QByteArray& frame);
