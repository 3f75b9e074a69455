#pragma once
// The EIB converters' table (device area 25): the entry record as the windows and the backup keep it, the
// table of the entries read, and the byte layouts of an entry on the wire.
//
// Model 1000 holds 60 entries (0xF250/0xF252, the 8-byte write with a check byte); every other type of the area
// holds 254 (0xC080/0xC082, 11 bytes). Entry numbers on the wire are the window's table numbers minus 1. The
// group address packs main group (bits 6..3) and middle group (bits 2..0) into one byte. Model 1000 packs its
// data type, valid flag and parameters into two bytes (A: type in bits 7..5, for types 2, 3 and 7 the first
// parameter in bits 4..0; B: valid flag in bit 7, a parameter in bits 6..0).

#include "devices/converter/protocol/zanConverterRecords.h"
#include "foundation/state/zanPublicVariant.h"

#include <QByteArray>
#include <utility>
#include <vector>

class TFrameView;

constexpr quint16 EIB1000Type = 1000;
constexpr int EIB1000Entries = 60;
constexpr int EIBEntries = 254;

struct TEIBEntry {
    quint8 EntryNo = 0;
    quint8 MainGroup = 0;     // 0..15
    quint8 MiddleGroup = 0;   // 0..7
    quint8 Direction = 0;     // not model 1000: 0 invalid, 1 bus to EIB, 2 EIB to bus
    quint8 SubGroup = 0;
    quint8 SubNetID = 0;      // the bus device the entry maps to
    quint8 DeviceID = 0;
    quint8 Kind = 0;          // model 1000: data type (defEIBType); others: bus object kind 0..12
    quint8 Param1 = 0;
    quint8 Param2 = 0;
    quint8 RunTimeHi = 0;     // not model 1000: run time in seconds, high byte first
    quint8 RunTimeLo = 0;
    quint8 Valid = 0;         // model 1000: 0 or 1 (defYesNoEIB)
    quint8 IsLoaded = 0;      // 1: holds the device's values (read or written since the table was reset)
};

// EIBTable: the entries of the converter last chosen, indexed by entry number. EIBTypes: the data types of
// model 1000 (defEIBType).
#define ZAN_EIB_STATE(X) X(std::vector<TEIBEntry>, EIBTable) X(std::vector<TEIBType>, EIBTypes)
ZAN_EIB_STATE(ZAN_DECLARE_PUBLIC_VARIANT)

bool IsEIB1000(quint16 deviceType);
int EIBEntryCount(quint16 deviceType);
// Gives EIBTable the device type's entry count, every entry not loaded.
void ResetEIBTable(quint16 deviceType);

quint8 EIBGroupByte(quint8 mainGroup, quint8 middleGroup);
// Model 1000's bytes A and B for data type `kind`, valid flag and parameters; 0, 0 for a type it does not encode.
std::pair<quint8, quint8> EIB1000ParamBytes(quint8 kind, quint8 valid, quint8 param1, quint8 param2);
// The check byte of an 8-byte write: XOR of payload bytes 1 to 6, plus the addend (modulo 256).
quint8 CalcEIBCheckByte(const QByteArray& payload, quint8 addend);

// The entry a reply carries (payload from byte 0), merged into `entry`: model 1000's 0xF251 (7 bytes: a main
// group above 15 becomes 1, a data type above 3 becomes 7 with parameters 1, 1; direction and run time stay) and
// the other models' 0xC081 (11 bytes, bit 7 of the group byte masked; Valid stays). Both mark it loaded.
void DecodeEIB1000Entry(const TFrameView& reply, TEIBEntry& entry);
void DecodeEIBEntry(const TFrameView& reply, TEIBEntry& entry);
