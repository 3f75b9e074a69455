#pragma once

// The room devices' start-up registration: while the universal switch tool is open, the dispatcher hands every
// frame to the tool's handler (HandleUniversalSwitchFrame).
void RegisterRoomFamily();
