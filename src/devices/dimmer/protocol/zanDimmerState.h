#pragma once
// The shared values of the dimmer and relay family: plain globals touched only on the GUI thread, zero (or
// empty) at program start and after ResetPublicVariants(), which runs this family's reset with the program-
// wide one. The list declares each value once, as zanPublicVariant.h does for the program-wide values.

#include "foundation/zanPublicVariant.h"

#define ZAN_DIMMER_STATE(X)                                                                                    \
    X(THotelChnsArray, HotelChns) X(quint16, CurtainStartDelay) X(quint16, CurtainCloseDelay)                  \
    X(quint8, CurtainStatus) X(quint8, CurtainRunTime) X(bool, IsStopChnsRead) X(bool, IsDALIReplied)          \
    X(bool, CopyHasUnassigned) X(quint8, SeqZoneNo) X(quint8, SeqStatusByte) X(TByteDynArray, SeqStatusBytes)  \
    X(quint8, DMX96GroupNo) X(quint8, DMX96ReplyGroupNo) X(TGroupInfoArray48, DMX96GroupInfo)                  \
    X(TText48, DMX96GroupRemarks) X(quint8, SeriesZoneNo) X(double, LoadWarnValue) X(qint32, LoadWarnCount)    \
    X(std::vector<QString>, LoadWarnTexts) X(quint8, LoadWarnMode) X(TByteDynArray, LoadWarnStates)            \
    X(quint8, LoadWarnByte) X(TByteDynArray, LoadWarnBytes) X(quint8, LoadWarnByte3) X(quint8, LoadWarnByte2)  \
    X(TACNetItemsArray, ACNetItems) X(quint8, DALIMemoCount) X(QString, DALIMemoLine)                          \
    X(TByteDynArray, RowChangedFlags)

ZAN_DIMMER_STATE(ZAN_DECLARE_PUBLIC_VARIANT)
