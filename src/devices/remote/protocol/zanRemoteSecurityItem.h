#pragma once
// A remote sensor's security item as its page shows it, and the nine-byte record the device keeps
// (0xDB06 read, 0xDB04 write): [item, enabled/condition, module sub-net, module device, area 1..8, 24-hour zone
// bit, security level bits (0: a 24-hour zone), delay, 18].

#include "devices/remote/protocol/zanRemoteState.h"

#include <optional>

// Items 1 and 2 report with an input condition; item 3 has none.
inline constexpr int SecurityItems = 3;

struct TSecurityItemView {
    bool Enabled = false;
    std::optional<int> Condition{};    // 0 N.C, 1 N.O (items 1 and 2)
    int SubNetID = 0;
    int DeviceID = 0;
    int AreaIndex = -1;                // area - 1
    std::optional<int> Mode{};         // 0 a 24-hour zone, 1 other security levels
    std::optional<int> ZoneType{};     // 0 fire, 1 gas, 2 panic, 3 salience emergency, 4 current
    quint8 Levels = 0;                 // bits: 1 vacation, 2 away, 4 night, 8 night with guest, 16 day
    bool Delay = false;
    std::optional<int> DelayIndex{};   // 0 1X, 1 2X, 2 4X
};

// What the controls show of a record read. A 24-hour zone type that is not one bit leaves ZoneType empty.
TSecurityItemView DecodeSecurityItem(const TSecurityItemBuf& record);

// The record to write for item `itemNo` (1..3) from the controls; what the controls leave open (no zone type,
// no delay choice, no mode) keeps the bytes of `read`.
TSecurityItemBuf ComposeSecurityItem(int itemNo, const TSecurityItemView& view, const TSecurityItemBuf& read);
