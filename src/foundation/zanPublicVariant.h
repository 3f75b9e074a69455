#pragma once
// Program-wide shared values. They are plain globals touched only on the GUI thread; every one of them is zero
// (or empty) at program start and after ResetPublicVariants(), which tests call between cases.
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
using TLogicImagesFor1102Array = TArray1<TLogicImageFor1102, 24>;
using THolidayModesFor1102Array = TArray1<THolidayModeFor1102, 40>;
using THolidayLogicArray = TArray1<THolidayLogic, 60>;
using THolidayLogicsForNewArray = TArray1<THolidayLogicForNew, 40>;
using TWeekLogicArray = TArray1<TWeekLogic, 7>;
using TLogicImagesNewArray = TArray1<TLogicImageNew, 8>;
using TLogicLinkArray = TArray1<TLogicLink, 24>;
using TLogicGroupMemberArray = TArray1<TLogicGroupMember, 24>;
using TText500 = TArray1<QString, 500>;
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

// X(type, name): one shared value. Grouped as the program uses them.
#define ZAN_PUBLIC_VARIANTS(X)                                                                                 \
    /* Reply state of the pending request */                                                                  \
    X(quint8, CurSubNetID) X(quint8, CurDeviceID) X(quint8, CurSubNetID2) X(quint8, CurDeviceID2)                \
    X(quint16, CurDeviceType) X(quint16, CurContextCode) X(quint16, CurObjNo) X(quint16, CurSubObjNo)            \
    X(quint8, CurSwitchNo) X(quint16, CurChnsNo) X(quint8, CurSubItemNo) X(qint32, LastReplyCommand)             \
    X(bool, IsReplyFail) X(QString, ReplyText) X(bool, IsSearchMode) X(quint8, CheckSubNetID)                   \
    X(quint8, CheckDeviceID) X(quint8, QueReqZoneNo) X(quint16, QueReqQueNo) X(quint16, QueReplyChnsNo)         \
    X(quint8, QueReplyZoneNo) X(quint16, QueReplyQueNo) X(quint8, QueReplySeriesNo)                             \
    X(quint8, QueReplySeriesZone) X(quint8, QueReplyStepNo) X(quint8, PanelReplyKeyRemarkNo)                    \
    X(quint8, RemoteRemarkReplyType) X(bool, ReplyResetMark) X(bool, IsAutoCheckReset)                          \
    /* Frames and transport */                                                                                \
    X(TRecBuf, RecBuf) X(TRecBuf, SerRecBuf) X(TUDPSocketPtr, UDPSocket) X(bool, IsUDPOpen)                       \
    X(qint32, TestFrameCount)                                                                                 \
    /* PC identity */                                                                                         \
    X(quint8, PCSubNetID) X(quint8, PCDeviceID) X(quint8, PCDeviceTypeHi) X(quint8, PCDeviceTypeLo)             \
    X(TLocalIPList, LocalIPList)                                                                              \
    /* Language and layout */                                                                                 \
    X(quint8, LanguageType) X(TIniPtr, LanguageIni) X(TIniPtr, LayoutIni) X(float, ScreenScaleX)                \
    X(float, ScreenScaleY)                                                                                    \
    /* User */                                                                                                \
    X(QString, CurUserName) X(bool, CurUserIsAdmin) X(bool, CurUserIsCanRead) X(bool, CurUserIsCanModify)       \
    X(bool, IsLogIn) X(quint8, UserLevel)                                                                     \
    /* Program state and hand-back */                                                                         \
    X(bool, IsAppClosing) X(bool, IsCancelRead) X(bool, IsStopSearch) X(bool, IsHadSaved) X(QString, CurRemark) \
    X(QString, CurMAC) X(std::vector<TAdvSearchResult>, AdvSearchResults) X(bool, IsOnLineListBusy)             \
    X(bool, IsAutoCheckRoundDone) X(bool, IsSwitchTreeBusy) X(bool, IsStop6ChnsLoadCheck)                       \
    X(bool, IsStop12ChnsLoadCheck) X(bool, IsStop24ChnsLoadCheck)                                             \
    /* Block transfers */                                                                                     \
    X(quint8, CurTransferType) X(qint32, CurPacketNo) X(qint32, CurMemAddress) X(quint16, MemRangeCount)         \
    X(std::vector<TMemRange>, MemRanges) X(std::vector<TCPUContents>, CPUContents)                             \
    /* Dimmer and relay modules */                                                                            \
    X(THotelChnsArray, HotelChns) X(quint16, CurtainStartDelay) X(quint16, CurtainCloseDelay)                  \
    X(quint8, CurtainStatus) X(quint8, CurtainRunTime) X(quint8, ChnsShowStyle) X(quint8, QueShowStyle)         \
    X(TByteDynArray, QueReplyBytes) X(bool, IsStopChnsRead) X(bool, IsDALIReplied) X(bool, CopyHasUnassigned)   \
    X(quint8, SeqZoneNo) X(quint8, SeqStatusByte) X(TByteDynArray, SeqStatusBytes) X(quint8, DMX96GroupNo)       \
    X(quint8, DMX96ReplyGroupNo) X(TGroupInfoArray48, DMX96GroupInfo) X(TText48, DMX96GroupRemarks)             \
    X(quint8, SeriesZoneNo) X(double, LoadWarnValue) X(qint32, LoadWarnCount)                                  \
    X(std::vector<QString>, LoadWarnTexts) X(quint8, LoadWarnMode) X(TByteDynArray, LoadWarnStates)             \
    X(quint8, LoadWarnByte) X(TByteDynArray, LoadWarnBytes) X(quint8, LoadWarnByte3) X(quint8, LoadWarnByte2)    \
    X(TACNetItemsArray, ACNetItems) X(quint8, DALIMemoCount) X(QString, DALIMemoLine)                           \
    X(TByteDynArray, RowChangedFlags) /* per-row changed marks of the editor's bus grid and group dialog */     \
    /* Bus communication tools */                                                                             \
    X(quint8, NewAddrReplyNo) X(bool, IsNewAddrDone) X(TByteArray1<8>, TestPanelKeyModes)                      \
    X(TByteArray1<8>, TestPanelKeyTargets)                                                                    \
    /* Wall panels and their dialogs */                                                                       \
    X(quint8, PanelReplyKeyNo) X(quint8, PanelReplyFunNo) X(quint8, PanelKeyFunRemoteIdx) X(quint8, CurKeyFunIndex) \
    X(quint8, CurKeyNo)                                                                                       \
    X(quint8, PanelAssembledType) X(quint8, PanelAssembledValue) X(quint16, PanelRemoteAddr)                    \
    X(quint8, PanelAirCtrlFlags) X(TByteArray1<6>, PanelAirObj) X(quint8, PanelRouteState)                     \
    X(TByteArray1<12>, PanelAirSettings) X(TByteArray1<40>, PanelAirBlock) X(TByteArray1<4>, PanelTempBroadcast) \
    X(TByteArray1<9>, PanelMusicSettings) X(TByteArray1<12>, PanelAirOptions) X(TByteArray1<3>, AirBmpState)    \
    X(TByteArray1<5>, AirOptionTime) X(quint8, AirOption75Byte) X(TByteArray1<28>, AirTempSensors)              \
    X(quint8, AirObjReqNo) X(quint8, AirObjReqNo2) X(quint8, AirObjReplyNo) X(quint8, AirObjReplyNo2)            \
    X(quint8, AirOptionPowerSave) X(TByteArray1<7>, PanelPageFlags) X(quint8, PanelPageByte1)                   \
    X(quint8, PanelPageByte2) X(quint8, PanelPageByte3) X(TByteArray1<4>, PanelLampBytes)                       \
    X(TByteDynArray, PanelRadioBytes) X(TByteDynArray, PanelRadioBytes2) X(std::vector<TRadioInfo>, RadioInfos) \
    X(quint8, RemoteScrLighten) X(quint8, RemoteShowTemp) X(quint8, RemoteIRState)                              \
    /* Sensors */                                                                                             \
    X(quint8, CurSensorBlockNo) X(TByteArray1<7>, SwitchSensorCopyBuf) X(quint8, SwitchSensorHasMainSub)        \
    X(quint8, SwitchSensorMainSub1) X(quint8, SwitchSensorMainSub2) X(quint8, SwitchSensorMainSub3)             \
    X(quint8, SwitchSensorTime1) X(quint8, SwitchSensorTime2) X(TByteArray1<99>, SensorTargetBuf)               \
    X(quint8, ReadyModeEnable) X(quint16, ReadyModeSeconds) X(TByteDynArray, TwelveSensorKeyFlags)              \
    X(TSensorLogicArray, SensorLogics) X(quint8, SensorLogicNo) X(bool, IsSensorLogicEdit)                      \
    X(TByteArray1<8>, KeyModes8) X(quint8, SensorObjReplyFlag) X(quint8, ReplyEchoNo1) X(quint8, ReplyEchoNo2) \
    X(quint8, ReplyEchoNo3)                                                                                   \
    /* Timer controller */                                                                                    \
    X(bool, IsTimerMonitorOn) X(bool, IsTimerMonitorDue) X(quint8, TimerViewChannel) X(quint16, TimerGroupNo)   \
    X(quint8, TimerMemberNo) X(quint16, TimerReplyGroupNo) X(quint8, TimerReplyMemberNo)                        \
    X(quint16, TimerGroupCount) X(quint8, TimerReqTargetNo) X(quint8, TimerMonitorChannel)                      \
    X(quint8, TimerMonitorMode) X(TByteArray1<4>, TimerMonitorDay) X(QString, TimerMonitorText)                 \
    X(QString, TimerMonitorText2) X(QString, TimerMonitorText3) X(quint8, TimerSeasonNo)                        \
    X(quint8, TimerSeasonCount) X(quint8, TimerGroupReplyNo) X(quint8, TimerFeastReplyNo)                       \
    X(quint8, TimerFeastReplyNo2)                                                                             \
    /* Logic controller */                                                                                    \
    X(TLogicImagesFor1102Array, LogicImagesFor1102) X(THolidayModesFor1102Array, HolidayModesFor1102)          \
    X(THolidayLogicArray, HolidayLogics) X(THolidayLogicsForNewArray, HolidayLogicsForNew)                    \
    X(TWeekLogicArray, WeekLogics) X(TLogicImagesNewArray, LogicImagesNew) X(TLogicLinkArray, LogicLinks)      \
    X(TLogicLinkArray, LogicLinksDrawing) X(TLogicGroupMemberArray, LogicGroupMembers)                        \
    X(TText500, LogicTableRemarks) X(QString, LogicRemarkText) X(TByteArray1<12>, LogicBackupInfo)             \
    X(quint8, LogicTableCount) X(bool, IsLogicDrawingChanged) X(bool, IsLogicPartConn)                         \
    X(quint16, LogicStateReply) X(quint8, LogicSysReply) X(quint8, LogicGroupReadMode)                         \
    X(quint8, LogicDayTypeIndex) X(bool, IsHolidayCopied) X(bool, IsHolidayCopyDone)                           \
    X(bool, IsLogicBackupReturned) X(std::vector<TObjectType>, ObjectTypes)                                   \
    /* Security module, GPRS module and energy meter */                                                       \
    X(quint8, SecurityAreaNo) X(TByteArray1<162>, SecurityBypass) X(quint16, SecurityHistoryNo)                \
    X(quint16, SecurityHistoryCount) X(quint16, SecurityHistoryTotal) X(quint16, SecurityHistoryCount2)        \
    X(quint16, SecurityHistoryWord) X(quint16, SecurityHistoryWord2)                                          \
    X(std::vector<THistoryContext>, HistoryContexts) X(quint8, GPRSReplyByte) X(qint32, AmmeterDelayMs)        \
    X(qint32, AmmeterRate) X(TByteArray1<8>, AmmeterStatus) X(std::vector<TAmmeterPeriod>, AmmeterPeriods)     \
    /* IR and remote control */                                                                               \
    X(quint8, IRReceiverNo) X(quint8, IRReceiverObjNo) X(quint8, IRSenderKeyCount)                             \
    X(quint8, IRSenderKeyCount2) X(quint8, IRSenderKeyCount3) X(quint8, IRLogicDeviceNo) X(QString, IRCodeText)  \
    X(TReplyRemarkBuf, ReplyRemarkBuf) X(QString, IRReceiveRemark) X(quint8, IRReceiveMode)                    \
    X(quint8, IRSensitivity) X(quint16, IRDepartTime) X(bool, IsLightReadBySender) X(TByteArray1<24>, IRKeyBytes) \
    X(quint8, RemoteBlockNo) X(quint8, RemoteKeyRemarkKey) X(quint8, RemoteKeyRemarkNo)                        \
    X(quint8, RemoteKeyRemarkNo2) X(quint8, RemoteRemarkItemNo) X(quint8, KeyCountReqFirst)                     \
    X(quint8, KeyCountReqSecond) X(quint8, KeyCountEchoFirst) X(quint8, KeyCountEchoSecond)                     \
    X(quint8, RemoteGroupTime) X(TBytes8From0, Remote305Enables) X(TBytes8From0, Remote305Limits)              \
    X(TByteArray1<252>, RemoteGroupFlags) X(quint8, ControlObjNo) X(quint8, ControlObjSubNo)                    \
    X(quint8, ControlObjState) X(qint32, ControlObjTimeValue) X(qint32, ControlObjEleValue)                     \
    X(qint32, ControlObjNewEleValue) X(bool, IsNewRemoteReplied) X(bool, Is305TargetEdit) X(bool, IRLearnerFlag) \
    /* Room devices */                                                                                        \
    X(TRoomRemarksArray, RoomRemarks) X(TByteArray1<16>, DivisionGroupStates) X(TByteArray1<5>, CurtainCtrlBytes) \
    X(quint8, CurtainReplyByte) X(quint8, CurtainReplyByte2) X(TByteArray1<12>, CurtainAutoSetting)             \
    X(TByteArray1<10>, CurtainNowStatus) X(TByteArray1<4>, CurtainWindTimes) X(TByteArray1<4>, CurtainWindSpeeds) \
    X(TBytes8From0, CurtainStepReply) X(quint8, AudioDirFlag) X(quint16, AudioDirPos) X(quint16, AudioDirCount)  \
    X(quint16, AudioDirLen) X(quint16, AudioEntryCount) X(qint32, AudioFileSize) X(qint32, AudioFilePos)         \
    /* Protocol converters */                                                                                 \
    X(TRs232To485Array200, Rs232To485Table) X(TRs232To485Array99, Rs232To485Table2) X(TCBUSArray200, CBUSTable) \
    X(TCBUSArray99, CBUSTable2) X(TSumSungCommandArray, SumSungCommands) X(TSumSungCommandArray, SumSungCommands2) \
    X(std::vector<TSumSungAttribute>, SumSungAttributes) X(std::vector<TSumSungMode>, SumSungModes)             \
    X(quint8, SumSungReplyByte) X(std::vector<TEIBType>, EIBTypes) X(std::vector<TEIBGroupEntry>, EIBGroupTable) \
    X(quint8, ReplySwitchNo) X(TByteDynArray, ComSettingBuf)                                                  \
    /* Restore */                                                                                             \
    X(bool, IsRestoreSelected) X(quint8, RestoreKind) X(quint8, RestoreZoneCount) X(quint16, RestoreQueCount)    \
    /* Control-target editor */                                                                               \
    X(TByteDynArray, TargetModifyBuf) X(bool, IsTargetModifyMode)

#define ZAN_DECLARE_PUBLIC_VARIANT(type, name) extern type name;
ZAN_PUBLIC_VARIANTS(ZAN_DECLARE_PUBLIC_VARIANT)
#undef ZAN_DECLARE_PUBLIC_VARIANT

// The project database connection and its six shared queries. Each helper of zanDBAccess uses its fixed one,
// so a one-field read never disturbs a row walk running on another query.
extern QSqlDatabase PublicConnection;
extern QSqlQuery PublicQuery1;
extern QSqlQuery PublicQuery2;
extern QSqlQuery PublicQuery3;
extern QSqlQuery PublicQuery4;
extern QSqlQuery PublicQuery5;
extern QSqlQuery PublicQuery6;

// Puts every shared value back to its program-start state (zero, empty). The database connection is left as
// it is; CloseDatabase() in zanDBAccess closes it.
void ResetPublicVariants();
