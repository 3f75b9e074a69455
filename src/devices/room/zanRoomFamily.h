#pragma once

// The room devices' start-up registration: while the universal switch tool is open, the dispatcher hands every
// frame to the tool's handler (HandleUniversalSwitchFrame); the curtain controllers' reply entry (area 5), the
// room-division reply entry (area 20) and the key-target write the control-target editor sends
// (RegisterTargetWriter, familylinks/zanRoomTargetWriteKinds.h).
void RegisterRoomFamily();
