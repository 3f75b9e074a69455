#pragma once
// Record types of the program-wide tables. Numeric byte groups are kept as plain byte arrays; the family that
// owns a record gives their bytes a meaning.

#include "foundation/zanArray1.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

using TByteDynArray = std::vector<quint8>;
template <std::size_t N> using TBytes = std::array<quint8, N>;

struct TObjectType { quint8 ID = 0; QString NoteInChn; QString NoteInEng; };
struct TEIBType { quint8 ID = 0; QString NoteInChn; QString NoteInEng; };
struct TSumSungMode { quint8 ID = 0; QString NoteInChn; QString NoteInEng; };
struct TSumSungAttribute { quint8 ID = 0; QString NoteInChn; QString NoteInEng; };

struct TGroupInfo { QString Remark; QString UpTime; QString DownTime; QString Levels; };
struct TRadioInfo { QString Channel; QString Name; };
struct THotelChns { quint8 Byte1 = 0; quint8 Byte2 = 0; QString Text; };

struct TRs232Obj { TBytes<4> Head{}; TByteDynArray Data; TBytes<4> Tail{}; };
struct TRs232To485 { TBytes<3> Head{}; QString Remark; TBytes<2> Mid{}; TArray1<TRs232Obj, 20> Objects; };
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
struct TCBUS { TBytes<2> Head{}; TByteDynArray Command; QString Remark; TBytes<4> Tail{}; TArray1<TSumSungObject, 20> Objects; };
struct TSumSungCommand { TBytes<4> Head{}; QString Remark; TByteDynArray Command; TArray1<TSumSungObject, 48> Objects; };

// One logic block of an area-30 sensor: its valid state (an ID of defValid), its power-on state (the
// ultrasonic sensor's), its remark and its 23-byte condition block, whose meaning depends on the device type.
struct TSensorLogic { quint8 Valid = 0; quint8 PowerOnState = 0; QString Remark; TBytes<23> Conditions{}; };
struct TRoomRemarkNew { TArray1<QString, 12> Remarks; TBytes<4> Tail{}; };

struct TCPUContents { TBytes<12> Range{}; TByteDynArray Data; };   // start and end address, then the block
struct T8In1CPUContent { TBytes<4> Head{}; TByteDynArray Data; };
struct TIRKeyCode { TBytes<4> Head{}; QString Text1; QString Text2; TBytes<4> Tail{}; };

struct TFileInfo { QString Name; TByteDynArray Data; TBytes<4> Tail{}; };

struct TMemRange { qint32 Start = 0; qint32 End = 0; };
struct TAdvSearchResult {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint8 Byte1 = 0;
    quint8 Byte2 = 0;
    quint8 Found = 0;                    // 1 when a reply came
    quint16 DeviceType = 0;
    TBytes<20> Remark{};
};
