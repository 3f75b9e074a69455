#pragma once
// The records of the converters' command tables: what one converter's commands, their bus objects and serial
// strings hold once read (docs/families/converter.md gives each table's use), and the code-to-text rows the
// converter windows show.

#include "foundation/catalogue/zanArray1.h"
#include "foundation/catalogue/zanRecordTypes.h"

#include <QString>

// One bus object of a converter command: what the command does on the bus (a control target).
struct TSumSungObject {
    quint8 ObjNo = 0;
    quint8 Kind = 0;            // key-function kind
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint8 Param1 = 0;
    quint8 Param2 = 0;
    quint8 RunTimeMinute = 0;   // kinds 93 and 96: a value of their own, not minutes
    quint8 RunTimeSecond = 0;
    quint8 IsHadUpdated = 0;
};

// The bus objects of one command: 48 for the Samsung converter, 20 for the C-BUS ones.
constexpr std::size_t SumSungObjectsPerCommand = 48;
constexpr std::size_t CBusObjectsPerCommand = 20;

// A serial string as the converters keep it: [display style (1 = hexadecimal, else text), N string bytes,
// number of bytes used], N + 2 bytes in all. Empty until sized for a read.
using TConverterString = TByteDynArray;

// One Samsung command (and, in the RS485-to-bus remarks table, one remark).
struct TSumSungCommand {
    quint8 CmdNo = 0;
    QString Remark;             // at most 20 characters
    quint8 Attribute = 0;       // a defSumSungAttribute ID, 0..2
    quint8 Value1 = 0;
    quint8 Value2 = 0;
    quint8 Value3 = 0;
    quint8 Mode = 0;            // a defKeyMode ID
    quint8 IsHadUpdatedRemark = 0;
    quint8 IsHadUpdated = 0;    // attribute, values and mode read
    TArray1<TSumSungObject, SumSungObjectsPerCommand> Objects;
};

// One serial-to-bus command of a C-BUS converter (table kinds 1 and 3).
struct TCBUS {
    quint8 CmdNo = 0;
    quint8 Valid = 0;           // 1 valid, 0 not (defValid)
    TConverterString Command;
    QString Remark;             // table kind 1 only
    quint8 IsHadUpdated = 0;    // Valid and Command read
    TArray1<TSumSungObject, CBusObjectsPerCommand> Objects;
    quint8 IsHadUpdatedRemark = 0;
};

// One serial string a bus-to-serial command sends.
struct TRs232Obj {
    quint8 RsTime = 0;          // delay code 0..8 (tmpRs232Delay)
    TConverterString Data;
    quint8 ReplyByte19 = 0;     // kept as the device sent it, never shown
    quint8 IsHadUpdated = 0;
};

// One bus-to-serial command of a C-BUS converter (table kinds 2 and 4): the bus trigger and its strings.
struct TRs232To485 {
    quint8 DecKind = 0;         // 88 (universal switch) or 0
    quint8 Par1 = 0;            // with kind 88: the switch number
    quint8 Par2 = 0;            // with kind 88: the switch status (0 off, 255 on)
    QString Remark;             // at most 20 characters
    quint8 IsHadUpdated = 0;    // DecKind, Par1 and Par2 read
    quint8 IsHadUpdatedRemark = 0;
    TArray1<TRs232Obj, CBusObjectsPerCommand> Objects;
};

// A code and its two texts, as the definition tables give them.
struct TSumSungAttribute { quint8 ID = 0; QString NoteInChn; QString NoteInEng; };
struct TSumSungMode { quint8 ID = 0; QString NoteInChn; QString NoteInEng; };
struct TEIBType { quint8 ID = 0; QString NoteInChn; QString NoteInEng; };
