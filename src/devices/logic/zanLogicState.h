#pragma once
// The shared values of the logic controller: plain globals touched only on the GUI thread, zero (or empty) at
// program start and after ResetPublicVariants(), which runs this family's reset with the program-wide one.
// The list declares each value once, as zanPublicVariant.h does for the program-wide values.

#include "foundation/zanPublicVariant.h"
#include "foundation/zanRecordTypes.h"

#include <QString>
#include <array>

using TLogicImagesFor1102Array = TArray1<TLogicImageFor1102, 24>;
using THolidayModesFor1102Array = TArray1<THolidayModeFor1102, 40>;
using THolidayLogicArray = TArray1<THolidayLogic, 60>;
using THolidayLogicsForNewArray = TArray1<THolidayLogicForNew, 40>;
using TWeekLogicArray = TArray1<TWeekLogic, 7>;
using TLogicImagesNewArray = TArray1<TLogicImageNew, 8>;
using TLogicLinkArray = TArray1<TLogicLink, 24>;
using TLogicGroupMemberArray = TArray1<TLogicGroupMember, 24>;
using TText500 = TArray1<QString, 500>;

#define ZAN_LOGIC_STATE(X)                                                                                 \
    X(TLogicImagesFor1102Array, LogicImagesFor1102) X(THolidayModesFor1102Array, HolidayModesFor1102)      \
    X(THolidayLogicArray, HolidayLogics) X(THolidayLogicsForNewArray, HolidayLogicsForNew)                 \
    X(TWeekLogicArray, WeekLogics) X(TLogicImagesNewArray, LogicImagesNew) X(TLogicLinkArray, LogicLinks)  \
    X(TLogicLinkArray, LogicLinksDrawing) X(TLogicGroupMemberArray, LogicGroupMembers)                     \
    X(TText500, LogicTableRemarks) X(QString, LogicRemarkText) X(TByteArray1<12>, LogicBackupInfo)         \
    X(quint8, LogicTableCount) X(bool, IsLogicDrawingChanged) X(bool, IsLogicPartConn)                     \
    X(quint16, LogicStateReply) X(quint8, LogicSysReply) X(quint8, LogicGroupReadMode)                     \
    X(quint8, LogicDayTypeIndex) X(bool, IsHolidayCopied) X(bool, IsHolidayCopyDone)                       \
    X(bool, IsLogicBackupReturned)

ZAN_LOGIC_STATE(ZAN_DECLARE_PUBLIC_VARIANT)
