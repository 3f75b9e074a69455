#pragma once
// The shared values of the logic controller: plain globals touched only on the GUI thread, zero (or empty) at
// program start and after ResetPublicVariants(), which runs this family's reset with the program-wide one.
// The list declares each value once, as zanPublicVariant.h does for the program-wide values. Only one logic
// device is edited at a time: each value holds the data of the device read last.
//
// Records (zanLogicRecords.h):
//   LogicImages          the 24 blocks of the logic number in work, block n at [n]
//   HolidayModes         the 40 day types, day type n at [n] (1104 uses 1 to 12)
//   WeekLogics, HolidayLogics, HolidayLogicsForNew   the older models' week and holiday logic (the last on 1101)
//   LogicGroupMembers    the members 1-20 of the controlled group in work, as the control-target editor wrote them
//   LogicLinkLines       the lines of the drawing, line n at [n]
// Texts:
//   LogicGroupRemarks    remark of each controlled group, by group number (the group-remark reply)
//   LogicNORemarks       remark of each logic number, by logic number (the logic-number remark reply)
//   LogicReplyText       the last remark reply; readers copy it right after their request returns
//   LogicInputTexts      the one-line texts of the four inputs of the block described last
//   LogicUVSwitchRemark  the last universal-switch remark reply
// Bytes:
//   LogicInputMarks      1105-1107: the logic number, then per block 1-20 the inputs shown marked (bit k: input k+1)
//   LogicTablePartCount  the block count of the last size reply (cleared before asking)
//   LogicPrayerSettings  the 14 prayer-time settings sent with the location
//   LogicBroadcastTimeFlag  the last broadcast-time reply
//   LogicDeviceEnableFlag   the value of the last enable reply
//   IsLogicRawReply      not 0 while block and member replies are taken raw (backups): a block reply is copied
//                        to RecBuf, a member reply goes to LogicGroupMembers instead of tmpLogicGroupFor1102
// Numbers:
//   LogicObjectCount     the object count of the last object read (models up to 1104)
// The window's state, which its dialogs read:
//   CurLogicDeviceType, CurLogicSubNetID, CurLogicDeviceID, CurLogicModel   the device chosen
//   CurLogicNO           the logic number in work; CurLogicGroupNo the controlled group in work (0 none)
//   CurDayTypeText       the number in front of ":" of the day type chosen
//   CurHolidayKind, CurHolidayIndex   1 and the day type (1-40) while a day type is chosen, else 0
//   CurWeekIndex         weekday index of the weekday node chosen; CurWeekNo that index + 1, 0 at day-type level
//   CurLogicDeviceText   the device combo's text (sub-net, device ID and model joined by "-")
//   CurPartIndexList     1105-1107: [0] the block count, then the block numbers read
//   IsLogicTableModified 1 while the logic number in the graphical editor has edits not yet written
//   IsLinkRemoved        1 after the block editor released a link input; the graphical editor rebuilds its lines
//                        and clears it

#include "devices/logic/protocol/zanLogicRecords.h"
#include "foundation/state/zanPublicVariant.h"

#define ZAN_LOGIC_STATE(X)                                                                                  \
    X(TLogicImages, LogicImages) X(THolidayModes, HolidayModes) X(TWeekLogics, WeekLogics)                  \
    X(THolidayLogics, HolidayLogics) X(THolidayLogicsForNew, HolidayLogicsForNew)                          \
    X(TLogicGroupMemberBuffer, LogicGroupMembers) X(TLogicLinkLines, LogicLinkLines)                        \
    X(TLogicRemarks, LogicGroupRemarks) X(TLogicRemarks, LogicNORemarks) X(QString, LogicReplyText)         \
    X(TLogicInputTexts, LogicInputTexts) X(QString, LogicUVSwitchRemark) X(TLogicInputMarks, LogicInputMarks) \
    X(quint8, LogicTablePartCount) X(TLogicPrayerSettings, LogicPrayerSettings)                             \
    X(quint8, LogicBroadcastTimeFlag) X(quint8, LogicDeviceEnableFlag) X(quint8, IsLogicRawReply)           \
    X(quint16, LogicObjectCount)                                                                            \
    X(quint16, CurLogicDeviceType) X(quint8, CurLogicSubNetID) X(quint8, CurLogicDeviceID)                  \
    X(QString, CurLogicModel) X(quint16, CurLogicNO) X(quint16, CurLogicGroupNo) X(QString, CurDayTypeText) \
    X(quint8, CurHolidayKind) X(quint8, CurHolidayIndex) X(quint8, CurWeekIndex) X(quint8, CurWeekNo)       \
    X(QString, CurLogicDeviceText) X(TLogicPartIndexList, CurPartIndexList) X(quint8, IsLogicTableModified) \
    X(quint8, IsLinkRemoved)

ZAN_LOGIC_STATE(ZAN_DECLARE_PUBLIC_VARIANT)
