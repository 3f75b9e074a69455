#pragma once
// The codes of the room devices' writes (zanRequestKind), by kind: curtain and fresh-air controllers, HVAC
// controllers, room division, the audio player, bus switches. Registered by RegisterRoomFamily().

void RegisterRoomWriteCodes();
