#pragma once
// The shared values of the wall panels and their dialogs: plain globals touched only on the GUI thread, zero
// (or empty) at program start and after ResetPublicVariants(), which runs this family's reset with the
// program-wide one. The list declares each value once, as zanPublicVariant.h does for the program-wide
// values.

#include "familylinks/zanRadioInfo.h"
#include "foundation/state/zanPublicVariant.h"
#include "foundation/catalogue/zanRecordTypes.h"

#include <QString>
#include <array>
#include <vector>

// One record of the HVAC connection states: number, state, sub-net, device, valid.
using TAirConnState = std::array<quint8, 5>;
constexpr int AirConnStateCount = 8;
using TAirConnStates = std::array<TAirConnState, AirConnStateCount>;   // record n (1..8) at [n - 1]

#define ZAN_PANEL_STATE(X)                                                                                    \
    X(quint8, PanelReplyKeyNo) X(quint8, PanelReplyFunNo)                                                     \
    X(quint8, PanelAssembledType) X(quint8, PanelAssembledValue) X(quint16, PanelRemoteAddr)                  \
    X(TByteArray1<12>, PanelAirOptions) X(TByteArray1<3>, AirBmpState)                                        \
    X(TByteArray1<28>, AirTempSensors) X(quint8, AirObjReqNo)                                                 \
    X(quint8, AirObjReqNo2) X(quint8, AirObjReplyNo) X(quint8, AirObjReplyNo2)                                \
    X(TByteArray1<7>, PanelPageFlags) X(TByteArray1<4>, PanelLampBytes) X(std::vector<TRadioInfo>, RadioInfos) \
    /* The picture file last chosen for a panel picture or icon: its full path and bare name */              \
    X(QString, LastPicFilePath) X(QString, LastPicFileName)                                                   \
    /* Echo values of the pending request and of the last accepted reply (arrays below numbered from 0, as */ \
    /* the reply blocks are; the ones above from 1: byte i of a reply block at [i + 1]) */                     \
    X(quint8, RecRemarkRemoteIndex) X(quint8, CurRadioChannel) X(quint8, RecConfirmSubNetID)                  \
    /* The key remark read waiting now: its key, its remote index (255: any) and whether one waits */           \
    X(quint8, PanelReqKeyRemarkNo) X(quint8, PanelReqRemarkRemoteIndex) X(bool, IsPanelKeyRemarkAsked)       \
    X(quint8, RecConfirmDeviceID) X(quint8, IsPanelReplyOK)                                                   \
    /* Reply buffers */                                                                                       \
    X(quint8, RemoteOption1) X(quint8, RemoteOption2) X(quint8, RemoteOption3) X(TBytes<6>, AirSignInBase)    \
    X(quint8, AirConnSetting) X(TBytes<10>, AirSignInMode) X(TAirConnStates, AirConnStates)                   \
    X(TBytes<4>, AirBoardInfo) X(TBytes<9>, PanelOptionBuf) X(quint8, AirIRAutoControl)                       \
    X(TBytes<2>, AirPowerSave) X(quint8, PanelTimeFlag) X(TBytes<2>, AirTimeType) X(TByteDynArray, StateSetBuf) \
    X(TByteDynArray, AdjustSaveBuf) X(quint8, PanelControlAll) X(quint8, PanelRestoreBefore)                  \
    X(quint8, PanelWaitLed) X(quint16, PanelCloseDelayTenths) X(TBytes<48>, MusicZoneTargets)

ZAN_PANEL_STATE(ZAN_DECLARE_PUBLIC_VARIANT)
