#pragma once
// The room-division answers stored in the working tables (and, for the combination variant's panel remarks,
// in RoomRemarks), each for the device that sent it (its DIndex in tmpDevice by address and type: an answer of a
// device not listed there is not stored). Each handler gets the answer whose status was 0xF8 and is true when it
// stored it. Multi-row stores run in one transaction and keep the tables as they were when one statement fails.
//
// Group variant (types other than 200): tmpDivisionGroup, tmpDivisionGroupDtl, tmpDivisionKey, tmpDivisionObject.
// Combination variant (type 200), kept per device (DIndex): tmpDivisionGroupNEW (one row a combination),
// tmpDivisionGroupModeNew (the 32 keys of the combination read last), tmpDivisionObjectNew (the targets of the key
// read last); RoomRemarks holds the panel remarks of one device at a time (RoomRemarksDIndex) and starts empty
// for another device. A combination or target answer already stored is written over.

#include "comm/frames/zanFrame.h"

#include <QByteArray>

struct TDivisionReply {
    TDivisionReply(const QByteArray& frame) : View(frame) {}
    TFrameView View;
    quint8 P(int i) const { return View.Payload(i); }
    bool Has(int last) const { return View.HasPayload(last); }
    bool IsCombination() const;
    // The 20-byte text at payload byte `offset`: empty when all are 0xFF, else up to its first zero, trimmed.
    QString Remark(int offset) const;
};

bool ShowDivisionGroupInfo(const TDivisionReply& r);      // 0xE206, 0xE461
bool ShowDivisionGroupDtl(const TDivisionReply& r);       // 0xE21D
bool ShowDivisionCombRemark(const TDivisionReply& r);     // 0xE46D
bool ShowDivisionKey(const TDivisionReply& r);            // 0xE211, 0xE471
bool ShowDivisionKeyRemarkNew(const TDivisionReply& r);   // 0xE475
bool ShowDivisionGroupMode(const TDivisionReply& r);      // 0xE215, 0xE465
bool ShowDivisionObject(const TDivisionReply& r);         // 0xE219, 0xE469
