#pragma once
// The shared values of the IR and remote control family: plain globals touched only on the GUI thread, zero
// (or empty) at program start and after ResetPublicVariants(), which runs this family's reset with the
// program-wide one. The list declares each value once, as zanPublicVariant.h does for the program-wide
// values.

#include "foundation/state/zanPublicVariant.h"
#include "foundation/catalogue/zanRecordTypes.h"

#include <QString>
#include <array>
#include <vector>

using TReplyRemarkBuf = std::array<quint8, 20>;  // numbered from 0
// A key's or a logic function's 20-byte remark travels in two halves.
inline constexpr int RemoteRemarkHalfBytes = 10;

// CurLogicNo: the remote sensor's logic function being edited (from 1 where the IR editor sets it).
// LogicRemarkBuf: the remark record of one logic function; writers put its 20 text bytes at [3..22].
using TLogicRemarkBuf = std::array<quint8, 24>;   // numbered from 0
inline constexpr int LogicRemarkTextStart = 3;
// IRSensitivity as the device keeps it: 115 minus the sensitivity the user sees.
inline constexpr int RemoteSensitivityBase = 115;
// SecurityItemBuf: the nine-byte record of one security item of a remote sensor.
using TSecurityItemBuf = std::array<quint8, 9>;   // numbered from 0
// RemoteKeyList: the keys of a 305 or 309 that hold a learned code, read when the IR editor is entered; the last
// element holds their count (empty before any read).
using TRemoteKeyList = std::vector<quint8>;

// What the reply unit checks and fills besides the values above (the names the requests use are mapped in
// docs/families/remote.md): CurDeviceType is the device type the key and code replies must carry;
// FirstKeyNo the first key of the next batch; ReplyRemarkKeyNo the key of the last accepted key-remark half;
// CurRemarkItemNo the item a device-remark write must echo; CurSecurityItemNo the logic function a logic-remark
// half must echo; AddedKeyNo the key being added; CurCodePackNo the code package being sent (from 1);
// ReplyKeyNo the key (or refusal code) of the last add-key or key-send reply; SendKeyFailReason why a key
// send was refused; LogicFunctionStatus the status of one logic function; ControlKeyNo1/2 the keys of a
// control object and ControlObjectValue2 its second value; IsRemoteKeyListValid whether the key list read at
// entry still belongs to the device.
// The IR editor's window state, kept here because the remote-sensor window reads it too: CurIRDeviceText the
// "SubNetID-DeviceID-Model" chosen last on any page, CurIRSubNetID/CurIRDeviceID/CurIRModel/CurIRDIndex/
// CurIRDeviceType that device, CurIRItemNo the key chosen on the sender or receiver page, IsSettingIREnable
// while set a click on the IR-function switch sends nothing, IsRemoteFormBusy set while one of the editor's
// device reads or transfers runs (closing is refused meanwhile). KeyModeBuf: the modes of the eight keys of the
// receiver page the mode dialog opens on, filled by the IR editor from its key grid, kept by the dialog's saves.

#define ZAN_REMOTE_STATE(X)                                                                                  \
    X(quint8, IRReceiverObjNo) X(quint8, IRSenderKeyCount) X(quint8, IRSenderKeyCount2)                      \
    X(QString, IRCodeText) X(TReplyRemarkBuf, ReplyRemarkBuf) X(QString, IRReceiveRemark)                    \
    X(quint8, IRReceiveMode) X(quint8, IRSensitivity) X(quint16, IRDepartTime) X(bool, IsLightReadBySender)  \
    X(quint8, RemoteKeyRemarkKey)                                                                            \
    X(quint8, RemoteKeyRemarkNo) X(quint8, RemoteKeyRemarkNo2) X(quint8, RemoteRemarkItemNo)                 \
    X(quint8, KeyCountReqFirst) X(quint8, KeyCountReqSecond) X(quint8, KeyCountEchoFirst)                    \
    X(quint8, KeyCountEchoSecond) X(quint8, RemoteGroupTime) X(TBytes8From0, Remote305Enables)               \
    X(TBytes8From0, Remote305Limits) X(TByteArray1<252>, RemoteGroupFlags) X(quint8, ControlObjState)        \
    X(qint32, ControlObjTimeValue) X(qint32, ControlObjEleValue) X(qint32, ControlObjNewEleValue)            \
    X(quint8, CurLogicNo) X(TLogicRemarkBuf, LogicRemarkBuf)                                                 \
    X(quint16, CurDeviceType) X(quint8, FirstKeyNo) X(quint8, ReplyRemarkKeyNo) X(quint8, CurRemarkItemNo)    \
    X(quint8, CurSecurityItemNo) X(quint8, AddedKeyNo) X(quint8, CurCodePackNo) X(quint8, ReplyKeyNo)          \
    X(quint8, SendKeyFailReason) X(quint8, LogicFunctionStatus) X(quint8, ControlKeyNo1)                       \
    X(quint8, ControlKeyNo2) X(quint8, ControlObjectValue2) X(TSecurityItemBuf, SecurityItemBuf)               \
    X(bool, IsRemoteKeyListValid) X(QString, CurIRDeviceText) X(quint8, CurIRSubNetID) X(quint8, CurIRDeviceID)  \
    X(QString, CurIRModel) X(QString, CurIRDIndex) X(quint16, CurIRDeviceType) X(quint8, CurIRItemNo)          \
    X(quint8, IsSettingIREnable) X(TRemoteKeyList, RemoteKeyList) X(quint8, IsRemoteFormBusy)      \
    X(TBytes8From0, KeyModeBuf)

ZAN_REMOTE_STATE(ZAN_DECLARE_PUBLIC_VARIANT)
