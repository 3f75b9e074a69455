#pragma once
// The EIB converters' requests (device area 25). Each sets the expected source and the caller's context code
// (the windows pass 1503 read, 1504 write, 1505 address read, 1506 address write), sends up to 4 times 2000 ms
// apart and ends on the answer that ReceiveUDPOfEIB takes (op + 1). A refusal shows public/99917 at once; four
// unanswered tries show the request's time-out text without caption; both give false. True on the answer or
// while the program closes. An error is shown with "(ReadEIB)" and so on, false.
//
// ReadEIB: 0xF250 for type 1000, else 0xC080, [entry]; CurObjNo := entry; CurContextCode goes back to 0.
//   The answer fills EIBTable[entry] and leaves the entry's bytes as they came in RecBuf (model 1000: [0..6],
//   the others: [0..8]). Time-out: public/99915.
// ModifyEIB: 0xF252 for type 1000 [entry, group byte, sub group, sub-net, device, A, B, check byte], else 0xC082
//   [entry, group byte, sub group, direction, sub-net, device, kind, Param1, Param2, run time hi, lo];
//   CurObjNo := entry. Time-out: frmMainZanVelmora/99915.
// ReadEIBPhysicalAddress: 0xF255 with no payload; the answer goes to the open EIB window. Time-out: public/99915;
//   CurContextCode goes back to 0.
// ModifyEIBPhysicalAddress: 0xF257 [zone << 4 | line, device address]. Time-out: frmMainZanVelmora/00984.

#include <QByteArray>
#include <QtGlobal>

struct TEIBEntry;

// What ModifyEIB writes: the entry's address and target, bytes A and B (model 1000: EIB1000ParamBytes; others:
// Param1 and Param2) and, for the other models, kind, direction and run time.
struct TEIBWrite {
    quint8 EntryNo = 0;
    quint8 MainGroup = 0;
    quint8 MiddleGroup = 0;
    quint8 SubGroup = 0;
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint8 ByteA = 0;
    quint8 ByteB = 0;
    quint8 Kind = 0;
    quint8 Direction = 0;
    quint8 RunTimeHi = 0;
    quint8 RunTimeLo = 0;
};

// The write of an entry as it stands (bytes A and B packed for model 1000).
TEIBWrite EIBWriteOf(const TEIBEntry& entry, quint16 deviceType);
// The write's payload; model 1000's check byte uses the project's addend.
QByteArray EIBWritePayload(const TEIBWrite& write, quint16 deviceType, quint8 checkAddend);

// Keeps a write the converter confirmed in EIBTable, as a read of that entry would store it (model 1000's
// parameters as its bytes carry them), marked loaded. An entry beyond the table is not kept.
void StoreEIBWrite(const TEIBWrite& write, quint16 deviceType);

bool ReadEIB(quint8 subNetID, quint8 deviceID, quint8 entryNo, quint16 deviceType, quint16 contextCode);
bool ModifyEIB(quint8 subNetID, quint8 deviceID, const TEIBWrite& write, quint16 contextCode, quint16 deviceType);
bool ReadEIBPhysicalAddress(quint8 subNetID, quint8 deviceID, quint16 contextCode);
// Zone and line travel in 4 bits each.
bool ModifyEIBPhysicalAddress(quint8 subNetID, quint8 deviceID, quint8 zone, quint8 line, quint8 deviceAddress,
                              quint16 contextCode, quint16 deviceType);
