#pragma once
// IR modules for the backup tests, configured through the program's own writes on sub-net 1 (the bus is the
// caller's: the simulator in this process or over UDP): two codes of the IR code library, keys uploaded as the
// sender page uploads them, receiver keys with their targets, and a remote sensor's settings and logic function.

#include "comm/requests/zanKeyRemarkRequests.h"
#include "devices/remote/protocol/unitUDPSentconstDeviceAreaIRReceiveAndSender.h"
#include "devices/remote/protocol/zanIRDeviceRequests.h"
#include "devices/remote/protocol/zanIRKeyRequests.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "familylinks/zanSensorTargetWriteKinds.h"
#include "familylinks/zanTargetWriters.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanConvert.h"
#include "mainwindow/zanLearnedCodeLibrary.h"

#include <QStringList>
#include <gtest/gtest.h>

// "TV_Power" of two packages, "TV_Mute" of one.
inline const QString IRPowerCode = QStringLiteral("84 00 00 2A 11 22 33 44 55 66 77 88 99 AA BB CC;"
                                                  "84 01 00 2A 01 02 03 04 05 06 07 08 09 0A 0B 0C");
inline const QString IRMuteCode = QStringLiteral("84 00 01 07 10 20 30 40 50 60 70 80 90 A0 B0 C0");

inline void StoreIRTestLibrary()
{
    const std::optional<int> tv = AddIRLibraryAppliance(QStringLiteral("TV"));
    ASSERT_TRUE(tv);
    ASSERT_TRUE(StoreIRLibraryCode(*tv, QStringLiteral("Power"), {IRPowerCode, 2}));
    ASSERT_TRUE(StoreIRLibraryCode(*tv, QStringLiteral("Mute"), {IRMuteCode, 1}));
}

inline QByteArray IRCodeLineBytes(const QString& line)
{
    return QByteArray::fromHex(line.toLatin1().replace(' ', ""));
}

// A key uploaded as the sender page uploads a library code: the key, its packages, its remark in halves.
inline void UploadIRKey(quint8 id, quint16 type, quint8 key, const QString& code, const QString& remark)
{
    const QStringList lines = code.split(QLatin1Char(';'));
    const QByteArray first = IRCodeLineBytes(lines[0]);
    ASSERT_TRUE(AddNewRemoteKey(1, id, type, key, quint16((quint8(first[2]) << 8) | quint8(first[3]))));
    for (int p = 0; p < lines.size(); ++p) {
        CurCodePackNo = quint8(p + 1);
        ASSERT_TRUE(SendPackToRemote(1, id, type, IRCodeLineBytes(lines[p])));
    }
    ASSERT_TRUE(ModifyRemoteKeyRemark(1, id, type, key, 0, remark));
    ASSERT_TRUE(ModifyRemoteKeyRemark(1, id, type, key, 1, remark));
}

// Receiver key 0 in mode 4 with ten targets, key 2 in mode 1 with one, remarks on both.
inline void ConfigureIRReceivers(quint8 id, quint16 type)
{
    const auto target = [&](quint8 receiver, quint8 object, const TTargetBytes& bytes) {
        ASSERT_TRUE(RunTargetWriter(TargetWrite::ModifySensorBlockObjectInfo, quint8(1), id, type,
                                    TSensorObjectTarget{0, receiver, object, bytes}));
    };
    ASSERT_TRUE(ModifyRemote305KeyRemark(1, id, 0, QStringLiteral("Hall")));
    ASSERT_TRUE(ModifyReceiverKeyMode(1, id, 0, 4));
    for (quint8 object = 0; object < 10; ++object)
        target(0, object, {.Kind = 2, .SubNetID = 1, .DeviceID = quint8(10 + object), .First = 1,
                           .Second = quint8(object + 1), .Third = 0, .Fourth = 5});
    ASSERT_TRUE(ModifyRemote305KeyRemark(1, id, 2, QStringLiteral("Porch")));
    ASSERT_TRUE(ModifyReceiverKeyMode(1, id, 2, 1));
    target(2, 0, {.Kind = 4, .SubNetID = 2, .DeviceID = 7, .First = 3, .Second = 80, .Third = 1, .Fourth = 30});
}

// A remote sensor: keys 0 and 4 with library codes, the receivers, sensitivity byte 40, depart time 75 s, logic
// function 4 (index 3) in use with remark, both setting parts and three targets.
inline void ConfigureIRRemoteSensor(quint8 id)
{
    UploadIRKey(id, 305, 0, IRPowerCode, QStringLiteral("TV_Power"));
    UploadIRKey(id, 305, 4, IRMuteCode, QStringLiteral("TV_Mute"));
    ConfigureIRReceivers(id, 305);
    ASSERT_TRUE(ReadRemoteInfoD826(1, id, 40));
    ASSERT_TRUE(ModifyMoveSensorDelay(1, id, QStringLiteral("75"), false));
    ASSERT_TRUE(ModifyRemoteDB30(1, id, 3, 1));
    CurLogicNo = 4;
    DecomposeRemark(QStringLiteral("Night"), LogicRemarkBuf, LogicRemarkTextStart, RemarkBusBytes);
    ASSERT_TRUE(ModifyRemoteRemark(1, id, 0, QStringLiteral("Night"), 0));
    ASSERT_TRUE(ModifyRemoteRemark(1, id, 1, QStringLiteral("Night"), 0));
    ASSERT_TRUE(ModifyRemote305Condition(1, id, false, 0, 3, QByteArray::fromHex("8103010000FF")));
    ASSERT_TRUE(ModifyRemote305Condition(1, id, false, 1, 3, QByteArray::fromHex("0A0B0C0D0E0F")));
    for (quint8 t = 0; t < 3; ++t)
        ASSERT_TRUE(RunTargetWriter(TargetWrite::ModifySensorObjectInfoNew, quint8(1), id, quint16(305),
                                    TSensorObjectTarget{0, 3, t,
                                                        {.Kind = 1, .SubNetID = 3, .DeviceID = quint8(20 + t),
                                                         .First = 2, .Second = 100, .Third = 0, .Fourth = 0}}));
}
