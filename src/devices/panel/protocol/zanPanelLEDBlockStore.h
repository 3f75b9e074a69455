#pragma once
// The panel's LED block as the key lock writes it back: red and green levels, the lock and four remote
// addresses travel together (0xE011/0xE012), so a lock save must resend the levels and addresses the panel
// reported. Levels and lock live in the panel's tmpDevice row (QtyRedLevel, QtyGreenLevel, KeyLock,
// IsHadUpdatedKeyLock); the addresses, which have no column, are kept here beside it for the program's run.

#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <optional>

struct TPanelLEDBlock {
    quint8 RedLevel = 0;
    quint8 GreenLevel = 0;
    quint8 KeyLock = 0;
    std::array<quint16, 4> RemoteAddrs{};
    bool operator==(const TPanelLEDBlock&) const = default;
};

// Payload bytes 0..10 of 0xE011 (levels capped at 100); nothing when the payload is shorter.
std::optional<TPanelLEDBlock> DecodePanelLEDBlock(const QByteArray& payload);
// Into the panel's tmpDevice row, marked as read; false when the row could not be written.
bool StorePanelLEDBlock(quint8 subNetID, quint8 deviceID, const TPanelLEDBlock& block);
// The whole block when the row holds levels and lock marked as read and the addresses are known this run.
std::optional<TPanelLEDBlock> KnownPanelLEDBlock(quint8 subNetID, quint8 deviceID);
// The row's mark cleared, so the next opening reads the panel again.
bool ForgetPanelLEDBlock(quint8 subNetID, quint8 deviceID);
