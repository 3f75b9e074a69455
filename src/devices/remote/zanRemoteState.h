#pragma once
// The shared values of the IR and remote control family: plain globals touched only on the GUI thread, zero
// (or empty) at program start and after ResetPublicVariants(), which runs this family's reset with the
// program-wide one. The list declares each value once, as zanPublicVariant.h does for the program-wide
// values.

#include "foundation/zanPublicVariant.h"
#include "foundation/zanRecordTypes.h"

#include <QString>
#include <array>

using TReplyRemarkBuf = std::array<quint8, 20>;  // numbered from 0

// CurLogicNo: the remote sensor's logic function being edited (from 1 where the IR editor sets it).
// LogicRemarkBuf: the remark record of one logic function; writers put its 20 text bytes at [3..22].
using TLogicRemarkBuf = std::array<quint8, 24>;   // numbered from 0

#define ZAN_REMOTE_STATE(X)                                                                                  \
    X(quint8, IRReceiverNo) X(quint8, IRReceiverObjNo) X(quint8, IRSenderKeyCount)                           \
    X(quint8, IRSenderKeyCount2) X(quint8, IRSenderKeyCount3) X(quint8, IRLogicDeviceNo)                     \
    X(QString, IRCodeText) X(TReplyRemarkBuf, ReplyRemarkBuf) X(QString, IRReceiveRemark)                    \
    X(quint8, IRReceiveMode) X(quint8, IRSensitivity) X(quint16, IRDepartTime) X(bool, IsLightReadBySender)  \
    X(TByteArray1<24>, IRKeyBytes) X(quint8, RemoteBlockNo) X(quint8, RemoteKeyRemarkKey)                    \
    X(quint8, RemoteKeyRemarkNo) X(quint8, RemoteKeyRemarkNo2) X(quint8, RemoteRemarkItemNo)                 \
    X(quint8, KeyCountReqFirst) X(quint8, KeyCountReqSecond) X(quint8, KeyCountEchoFirst)                    \
    X(quint8, KeyCountEchoSecond) X(quint8, RemoteGroupTime) X(TBytes8From0, Remote305Enables)               \
    X(TBytes8From0, Remote305Limits) X(TByteArray1<252>, RemoteGroupFlags) X(quint8, ControlObjNo)           \
    X(quint8, ControlObjSubNo) X(quint8, ControlObjState) X(qint32, ControlObjTimeValue)                     \
    X(qint32, ControlObjEleValue) X(qint32, ControlObjNewEleValue) X(bool, IsNewRemoteReplied)               \
    X(bool, IRLearnerFlag) X(quint8, CurLogicNo) X(TLogicRemarkBuf, LogicRemarkBuf)

ZAN_REMOTE_STATE(ZAN_DECLARE_PUBLIC_VARIANT)
