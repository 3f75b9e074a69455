#pragma once
// The shared values of the dimmer and relay family: plain globals touched only on the GUI thread, zero (or
// empty) at program start and after ResetPublicVariants(), which runs this family's reset with the program-
// wide one. The list declares each value once, as zanPublicVariant.h does for the program-wide values.

#include "foundation/state/zanPublicVariant.h"
#include "foundation/catalogue/zanRecordTypes.h"

#include <QString>
#include <array>
#include <vector>

struct TGroupInfo { QString Remark; QString UpTime; QString DownTime; QString Levels; };
struct THotelChns { quint8 Byte1 = 0; quint8 Byte2 = 0; QString Text; };

using THotelChnsArray = TArray1<THotelChns, 9>;
using TGroupInfoArray48 = TArray1<TGroupInfo, 48>;
using TACNetItem = std::array<quint8, 4>;         // two validity flags, sub-net, device (numbered from 0)
using TACNetItemsArray = TArray1<TACNetItem, 24>; // the bus page's 24 items, item n at [n]

// The scene and channel pages' show styles (QueShowStyle, ChnsShowStyle: 0 percent, 1 the raw level) and the
// DALI module's address table (QueReplyBytes, one byte an address) start at 0 and empty: the DALI table's
// readers take a missing byte as 0. CurSubItemNo, QueReqZoneNo and QueReqQueNo are what a dimmer
// request asked for, QueReplyZoneNo, QueReplyQueNo, QueReplySeriesZone, QueReplyStepNo and QueReplySeriesNo what
// its answer echoed: the echoes are cleared before every send (zone 0, scene 0xFFFF, the others 0).
// IsStop6/12/24ChnsLoadCheck end the load monitors' checks.
#define ZAN_DIMMER_STATE(X)                                                                                    \
    X(quint8, CurSubItemNo) X(quint8, QueReqZoneNo) X(quint16, QueReqQueNo)              \
    X(quint8, QueReplyZoneNo) X(quint16, QueReplyQueNo) X(quint8, QueReplySeriesZone) X(quint8, QueReplyStepNo) \
    X(quint8, QueReplySeriesNo)                                                                                \
    X(bool, IsStop6ChnsLoadCheck) X(bool, IsStop12ChnsLoadCheck) X(bool, IsStop24ChnsLoadCheck)               \
    X(quint8, QueShowStyle) X(quint8, ChnsShowStyle) X(TByteDynArray, QueReplyBytes)                           \
    X(THotelChnsArray, HotelChns) X(quint16, CurtainStartDelay) X(quint16, CurtainCloseDelay)                  \
    X(quint8, CurtainStatus) X(quint16, CurtainRunTime) X(bool, IsStopChnsRead) X(bool, IsDALIReplied)          \
    X(quint8, SeqZoneNo) X(quint8, SeqStatusByte) X(TByteDynArray, SeqStatusBytes)                             \
    X(quint8, DMX96GroupNo) X(quint8, DMX96ReplyGroupNo) X(TGroupInfoArray48, DMX96GroupInfo)                  \
    X(quint8, SeriesZoneNo) X(double, LoadWarnValue) X(qint32, LoadWarnCount)                                  \
    X(std::vector<QString>, LoadWarnTexts) X(quint8, LoadWarnMode) X(TByteDynArray, LoadWarnStates)            \
    X(quint8, LoadWarnByte) X(TByteDynArray, LoadWarnBytes) X(quint8, LoadWarnByte3) X(quint8, LoadWarnByte2)  \
    X(TACNetItemsArray, ACNetItems) X(quint8, DALIMemoCount) X(QString, DALIMemoLine)                          \
    X(TByteDynArray, RowChangedFlags)

ZAN_DIMMER_STATE(ZAN_DECLARE_PUBLIC_VARIANT)
