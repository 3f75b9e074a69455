#pragma once
// The distribution (wiring) table: which channel each output position of a module drives.

#include <span>
#include <QtGlobal>

// 0xF05A / 0x1115 / 0xA013 from RecBuf, context 67, only while the editor and the wiring dialog
// frmEditChnsDistributeTable are open: area-7 models show the dialog the channels of the positions it shows
// (IWiringTableView) and store nothing; the other
// areas store the table (SaveChnsDistributeTable). Any other context does nothing.
void ShowChnsDistributeTable(std::span<const quint8> frame, quint16 context);

// Stores the table in tmpChnsDistributeTable in one transaction. Area 7: the device's rows are replaced,
// positions 1..512 with channel byte p + 1 on the 240-channel model, positions 1..maxValue with channel bytes
// 2p..2p + 1 otherwise (0 when above 512). Area 23: replaced, positions 1..maxValue with byte p - 1. Other
// areas: a block of 64 positions, block g = byte 0, position 64g + p with byte p, upserted. False when the
// device has no tmpDevice row, the frame is too short or a statement failed.
bool SaveChnsDistributeTable(quint8 subNetID, quint8 deviceID, std::span<const quint8> frame, int deviceArea,
                             int maxValue);
