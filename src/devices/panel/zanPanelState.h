#pragma once
// The shared values of the wall panels and their dialogs: plain globals touched only on the GUI thread, zero
// (or empty) at program start and after ResetPublicVariants(), which runs this family's reset with the
// program-wide one. The list declares each value once, as zanPublicVariant.h does for the program-wide
// values.

#include "foundation/zanPublicVariant.h"

#define ZAN_PANEL_STATE(X)                                                                                    \
    X(quint8, PanelReplyKeyNo) X(quint8, PanelReplyFunNo) X(quint8, PanelKeyFunRemoteIdx)                     \
    X(quint8, PanelAssembledType) X(quint8, PanelAssembledValue) X(quint16, PanelRemoteAddr)                  \
    X(quint8, PanelAirCtrlFlags) X(TByteArray1<6>, PanelAirObj) X(quint8, PanelRouteState)                    \
    X(TByteArray1<12>, PanelAirSettings) X(TByteArray1<40>, PanelAirBlock)                                    \
    X(TByteArray1<4>, PanelTempBroadcast) X(TByteArray1<9>, PanelMusicSettings)                               \
    X(TByteArray1<12>, PanelAirOptions) X(TByteArray1<3>, AirBmpState) X(TByteArray1<5>, AirOptionTime)       \
    X(quint8, AirOption75Byte) X(TByteArray1<28>, AirTempSensors) X(quint8, AirObjReqNo)                      \
    X(quint8, AirObjReqNo2) X(quint8, AirObjReplyNo) X(quint8, AirObjReplyNo2) X(quint8, AirOptionPowerSave)  \
    X(TByteArray1<7>, PanelPageFlags) X(quint8, PanelPageByte1) X(quint8, PanelPageByte2)                     \
    X(quint8, PanelPageByte3) X(TByteArray1<4>, PanelLampBytes) X(TByteDynArray, PanelRadioBytes)             \
    X(TByteDynArray, PanelRadioBytes2) X(std::vector<TRadioInfo>, RadioInfos)                                      \
    X(quint8, RemoteShowTemp) X(quint8, RemoteIRState)

ZAN_PANEL_STATE(ZAN_DECLARE_PUBLIC_VARIANT)
