#pragma once
// Program-wide shared values. They are plain globals touched only on the GUI thread; every one of them is zero
// (or empty) at program start and after ResetPublicVariants(), which tests call between cases. A family's own
// values live in the state header of its folder (devices/<family>/zan<Family>State.h) and are reset with these.
//
// The list below is the single place that declares a value: ZAN_PUBLIC_VARIANTS expands into the extern
// declarations here, the definitions in zanPublicVariant.cpp and the reset.

#include "foundation/zanRecordTypes.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <array>
#include <memory>

class TProfileIni;
class QUdpSocket;

using TRecBuf = std::array<quint8, 1801>;         // numbered from 0
using THotelChnsArray = TArray1<THotelChns, 9>;
using TGroupInfoArray48 = TArray1<TGroupInfo, 48>;
using TText48 = TArray1<QString, 48>;
template <std::size_t N> using TByteArray1 = TArray1<quint8, N>;
using TSensorLogicArray = TArray1<TSensorLogic, 24>;
using TRoomRemarksArray = TArray1<TRoomRemarkNew, 16>;
using TRs232To485Array200 = TArray1<TRs232To485, 200>;
using TRs232To485Array99 = TArray1<TRs232To485, 99>;
using TCBUSArray200 = TArray1<TCBUS, 200>;
using TCBUSArray99 = TArray1<TCBUS, 99>;
using TSumSungCommandArray = TArray1<TSumSungCommand, 99>;
using TReplyRemarkBuf = std::array<quint8, 20>;  // numbered from 0
using TBytes8From0 = std::array<quint8, 8>;      // numbered from 0
using TEIBGroupEntry = std::array<quint8, 14>;
using TAmmeterPeriod = std::array<quint8, 7>;
using TIniPtr = std::shared_ptr<TProfileIni>;
using TUDPSocketPtr = QUdpSocket*;
using TLocalIPList = std::array<QString, 5>;      // numbered from 0
using TACNetItem = std::array<quint8, 4>;         // two validity flags, sub-net, device (numbered from 0)
using TACNetItemsArray = TArray1<TACNetItem, 24>; // the bus page's 24 items, item n at [n]
using TSwitchBits200 = TArray1<quint8, 104>;     // universal switches 200..303: switch s at [s - 199]

// X(type, name): one shared value. Grouped as the program uses them.
#define ZAN_PUBLIC_VARIANTS(X)                                                                                \
    /* Sensor values that other families read too */                                                          \
    X(TSwitchBits200, SensorTargetValidBits) X(TByteArray1<20>, MainObjValidFlags) X(bool, IsObjectNewLayout)  \
    X(bool, IsWriteConfirmed) X(quint8, RemoteScrLighten) X(quint8, SensorObjReplyFlag)                       \
    /* input, state and target of the last 12-channel sensor target read */                                   \
    X(quint8, RequestedNo1) X(quint8, RequestedNo2) X(quint8, RequestedNo3)                                   \
    /* Reply state of the pending request */                                                                  \
    X(quint8, CurSubNetID) X(quint8, CurDeviceID) X(quint8, CurSubNetID2) X(quint8, CurDeviceID2)             \
    X(quint16, CurDeviceType) X(quint16, CurContextCode) X(quint16, CurObjNo) X(quint16, CurSubObjNo)         \
    X(quint8, CurSwitchNo) X(quint16, CurChnsNo) X(quint8, CurSubItemNo) X(qint32, LastReplyCommand)          \
    X(bool, IsReplyFail) X(QString, ReplyText) X(bool, IsSearchMode) X(quint8, CheckSubNetID)                 \
    X(quint8, CheckDeviceID) X(quint8, QueReqZoneNo) X(quint16, QueReqQueNo) X(quint16, QueReplyChnsNo)       \
    X(quint8, QueReplyZoneNo) X(quint16, QueReplyQueNo) X(quint8, QueReplySeriesNo)                           \
    X(quint8, QueReplySeriesZone) X(quint8, QueReplyStepNo) X(quint8, PanelReplyKeyRemarkNo)                  \
    X(quint8, RemoteRemarkReplyType) X(bool, ReplyResetMark) X(bool, IsAutoCheckReset) X(quint8, CurKeyNo)    \
    X(quint8, CurKeyFunIndex) X(quint8, ReplyEchoNo1) X(quint8, ReplyEchoNo2) X(quint8, ReplyEchoNo3)         \
    /* Frames and transport */                                                                                \
    X(TRecBuf, RecBuf) X(TRecBuf, SerRecBuf) X(TUDPSocketPtr, UDPSocket) X(bool, IsUDPOpen)                   \
    X(qint32, TestFrameCount)                                                                                 \
    /* PC identity */                                                                                         \
    X(quint8, PCSubNetID) X(quint8, PCDeviceID) X(quint8, PCDeviceTypeHi) X(quint8, PCDeviceTypeLo)           \
    X(TLocalIPList, LocalIPList)                                                                              \
    /* Language and layout */                                                                                 \
    X(quint8, LanguageType) X(TIniPtr, LanguageIni) X(TIniPtr, LayoutIni) X(float, ScreenScaleX)              \
    X(float, ScreenScaleY)                                                                                    \
    /* User */                                                                                                \
    X(QString, CurUserName) X(bool, CurUserIsAdmin) X(bool, CurUserIsCanRead) X(bool, CurUserIsCanModify)     \
    X(bool, IsLogIn) X(quint8, UserLevel)                                                                     \
    /* Program state and hand-back */                                                                         \
    X(bool, IsAppClosing) X(bool, IsCancelRead) X(bool, IsStopSearch) X(bool, IsHadSaved)                     \
    X(QString, CurRemark) X(QString, CurMAC) X(std::vector<TAdvSearchResult>, AdvSearchResults)               \
    X(bool, IsOnLineListBusy) X(bool, IsAutoCheckRoundDone) X(bool, IsSwitchTreeBusy)                         \
    X(bool, IsStop6ChnsLoadCheck) X(bool, IsStop12ChnsLoadCheck) X(bool, IsStop24ChnsLoadCheck)               \
    /* Block transfers */                                                                                     \
    X(quint8, CurTransferType) X(qint32, CurPacketNo) X(qint32, CurMemAddress) X(quint16, MemRangeCount)      \
    X(std::vector<TMemRange>, MemRanges) X(std::vector<TCPUContents>, CPUContents)                            \
    /* Device catalogue (zanDeviceCaps) */                                                                    \
    X(std::vector<TObjectType>, ObjectTypes)                                                                  \
    /* Families' values that the main window's start-up clears */                                             \
    X(quint8, QueShowStyle) X(quint8, ChnsShowStyle) X(TByteDynArray, QueReplyBytes)                          \
    X(bool, Is305TargetEdit)                                                                                  \
    /* Bus communication tools */                                                                             \
    X(quint8, NewAddrReplyNo) X(bool, IsNewAddrDone) X(TByteArray1<8>, TestPanelKeyModes)                     \
    X(TByteArray1<8>, TestPanelKeyTargets)                                                                    \
    /* Restore */                                                                                             \
    X(bool, IsRestoreSelected) X(quint8, RestoreKind) X(quint8, RestoreZoneCount)                             \
    X(quint16, RestoreQueCount)                                                                               \
    /* Control-target editor */                                                                               \
    X(TByteDynArray, TargetModifyBuf) X(bool, IsTargetModifyMode)

// X-macros that turn a list into declarations, definitions and the reset; the families' state lists use them
// too (devices/<family>/zan<Family>State.h).
#define ZAN_DECLARE_PUBLIC_VARIANT(type, name) extern type name;
#define ZAN_DEFINE_PUBLIC_VARIANT(type, name) type name{};
#define ZAN_RESET_PUBLIC_VARIANT(type, name) name = type{};

ZAN_PUBLIC_VARIANTS(ZAN_DECLARE_PUBLIC_VARIANT)

// Set by the IR family's target read, read by the sensor reply unit: a target read fills CopiedSensorTarget
// (the sensors' copy buffer) instead of the working table.
inline quint8& IsCopySensorTarget = SensorObjReplyFlag;

// The project database connection and its six shared queries. Each helper of zanDBAccess uses its fixed one,
// so a one-field read never disturbs a row walk running on another query.
extern QSqlDatabase PublicConnection;
extern QSqlQuery PublicQuery1;
extern QSqlQuery PublicQuery2;
extern QSqlQuery PublicQuery3;
extern QSqlQuery PublicQuery4;
extern QSqlQuery PublicQuery5;
extern QSqlQuery PublicQuery6;

// Puts every shared value back to its program-start state (zero, empty): the program-wide ones and those of
// every family whose state is linked in. The database connection is left as it is; CloseDatabase() in
// zanDBAccess closes it.
void ResetPublicVariants();
// A family's state file registers the reset of its values (run by ResetPublicVariants()); returns true.
bool RegisterStateReset(void (*reset)());
