#pragma once
// Simulated IR devices (device area 13): the IR senders 302 and 306, the IR receivers 303 and 304 and the remote
// sensors 305 and 309 answer every request of the IR family from what they keep:
//
// - the keys that hold a learned code ("irkeys": key numbers in order) with their remarks ("irkeyremark" + key,
//   20 bytes, read and written in halves of 10), their word and code packages ("ircode" + key); adding a key
//   (0xD900) starts its packages, each 0xD906 is echoed by its number; 0xD914 reports the count and the first
//   key, 0xD916 a batch (with the key after a full batch of 11), 0xD912 sends a key that holds a code and
//   refuses (reason 1) one that does not;
// - the receiver keys' remarks and modes ("irrkremark" + key, "irrkmode" + key);
// - the sensitivity, depart time, logic functions' status and remarks ("irlogicstatus", "irlogicremark" + logic),
//   item remarks ("iritemremark" + item; 0xDB08/0xDB0A on 305, 309, 0xDB34 elsewhere), the device remark items of
//   0xDB36, security items ("irsecurity" + item, the nine-byte record whose first byte is the item), light limits
//   ("irlimits" + item), the input enables (0xD994: the universal switches 250..255), logic blocks ("irblock" +
//   part + logic, written with 0xD984), the control object ("irctrlkeys", "irctrlstate", "irctrltime",
//   "irctrlcurrent"), the key groups ("irgroup" + key: group and value; "irgrouptime" + group) and the universal
//   switches 0xE01C and 0xE017 ("irswitch" + switch, on until written);
// - the 304's and 306's memory use, 0xD978 ("irmemory": size and bytes in use, 16 bits each);
// - the targets the control-target editor wrote (0xD80A, 0xD98C, kept by zanSimTargetWrites) read back with
//   0xD814 and 0xD98A.
//
// The receiver panel 310 keeps its eight keys' remarks ("irpanelremark" + key), read with 0xE004 and written
// with 0xE006 as the panels' are, and answers what the IR editor's logic page asks as the other receivers do (the
// sensitivity, the light level, the leave delay, the logic functions' status and remarks).
//
// A device that refuses writes answers each write with 0xF5 where its reply carries the status and keeps what it
// had; a request shorter than its payload gets no answer.

#include <QtGlobal>

inline constexpr quint16 SimIRReceiverPanelType = 310;

void RegisterSimRemoteKinds();
