#pragma once
// The ultrasonic sensor's IR code slots as the emitter page speaks to them: slot numbers 1..200 in the page and
// index number - 1 on the wire, the list of occupied slots read in chunks, slot remarks in two 10-byte halves,
// and a code of the IR code library turned into what an upload sends (a start naming the slot and two values of
// the first packet, then one 16-byte packet after another).

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

constexpr int UltrasonicCodeSlots = 200;         // slots 1..200, indexes 0..199
constexpr int UltrasonicCodeListChunk = 11;      // slot indexes a list reply carries at most
constexpr int UltrasonicCodeRemarkBytes = 20;
constexpr int UltrasonicCodeRemarkHalf = 10;
constexpr int UltrasonicCodePacketBytes = 16;

// The chunk sizes in which `codeCount` occupied slots are listed (11 each, the remainder last); a count above
// the sensor's 200 slots is taken as 200.
std::vector<int> UltrasonicCodeListChunks(int codeCount);

// The slot remark as the sensor keeps it: trimmed, cut to 20 bus bytes (never half a character), padded with
// spaces to 20 bytes.
QByteArray UltrasonicCodeRemarkBytes20(const QString& remark);
// The remark write of one half (0: bytes 1..10, 1: bytes 11..20): slot index, half, ten remark bytes.
QByteArray UltrasonicCodeRemarkPayload(quint8 slotIndex, int half, const QByteArray& remark20);

// A library code ready to send: the start's two values (the third and fourth of the first packet) and the
// packets, at most `QtyPack` of them and none after the first empty one.
struct TUltrasonicIRCode {
    quint8 StartValue1 = 0;
    quint8 StartValue2 = 0;
    std::vector<QByteArray> Packets;   // 16 bytes each
};

enum class TIRCodeProblem {
    None,
    Empty,          // the first packet is empty: the library holds no code
    NotHexadecimal, // a value of a packet sent is no hexadecimal byte (or is missing)
};

// `code` is the library's text: packets separated by ";", each 16 hexadecimal values separated by " ".
std::optional<TUltrasonicIRCode> ParseUltrasonicIRCode(const QString& code, int qtyPack, TIRCodeProblem* problem);

// The start of an upload: slot index and the two values.
QByteArray UltrasonicCodeStartPayload(quint8 slotIndex, const TUltrasonicIRCode& code);
