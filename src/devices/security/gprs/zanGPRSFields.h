#pragma once
// The field encodings inside the GPRS module's records, as pure functions over a byte buffer: the editor
// pages, the simulated module and the device backup build and read records with the same rules. Every reader
// and writer stays inside the buffer it is given: a field that does not fit reads as far as the buffer goes
// and writes nothing past its end.

#include <QString>
#include <span>

// Remark: the text's bytes in the bus code page, the rest of the field zeros (`fill` 0x20: blanks, as the
// transfer list keeps them). Read with the shared remark rule (twenty 0xFF is empty, control bytes dropped).
void WriteGPRSRemark(const QString& text, std::span<quint8> buffer, int at, int length = 20, quint8 fill = 0);
QString ReadGPRSRemark(std::span<const quint8> buffer, int at, int length = 20);

// Phone number: "E" (0x45) bytes with the number's characters over them from the first byte. Read leaves out
// every 0x00, 0xFF and 0x45 byte, so an empty or erased field reads as the empty number.
void WriteGPRSNumber(const QString& number, std::span<quint8> buffer, int at, int length = 16);
QString ReadGPRSNumber(std::span<const quint8> buffer, int at, int length = 16);

// Message centre (16 bytes) and country area code (6 bytes): written as a number; read leaving out only 0x00
// and 0x45, so a 0xFF byte shows as a character.
QString ReadGPRSCode(std::span<const quint8> buffer, int at, int length);

// Unicode text: UTF-16 code units high byte first, the rest zeros (at most length / 2 units). Read stops at
// the first unit 0 and leaves out the units above 0xFFE5.
void WriteGPRSUnicode(const QString& text, std::span<quint8> buffer, int at, int length);
QString ReadGPRSUnicode(std::span<const quint8> buffer, int at, int length);
