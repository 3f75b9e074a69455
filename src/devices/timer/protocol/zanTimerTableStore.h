#pragma once
// What the timer pages read back from the working tables of one device: whether a value has been read from the
// device (its row is there with its update flag set), and the values the pages build their trees and lists
// from. Every key is passed in and bound; nothing is read from a window. A read test that meets a database error
// shows it (IsExsitData's box) and answers "not read", so the page asks the device again; a lookup answers an
// empty text or 0, quietly, when no row matches or the database fails.

#include <QString>
#include <QtGlobal>
#include <optional>

// A day of a channel: channel (from 0), season (0-3; 4 holds the older models' holidays), day type (0 working
// day, 1 rest day, 2 holiday) and the day's number within its type.
struct TTimerDayKey {
    quint8 Channel = 0;
    quint8 Season = 0;
    quint8 DayType = 0;
    quint8 Day = 0;
};

// A controlled-group slot of a day mode joined with its group: the group number (65535 or 10000: the slot holds
// none) and the group's remark, when tmpGroup has it as read.
struct TTimerGroupSlot {
    quint16 GroupNumber = 0;
    std::optional<QString> Remark;
};

class TTimerTableStore {
public:
    // The device's DIndex in tmpDevice, as the pages hold it (the text of a number).
    explicit TTimerTableStore(QString dIndex);

    // ---- Read tests: true when the device's value is in the tables ----
    bool IsChannelRemarkRead(quint8 channel) const;
    bool IsChannelEnableRead(quint8 channel) const;
    bool IsDayRemarkRead(const TTimerDayKey& day) const;
    bool IsAllModeEnableRead(const TTimerDayKey& day) const;   // all 12 modes of the day
    bool IsModeRemarkRead(const TTimerDayKey& day, quint8 mode) const;
    bool IsModeContentRead(const TTimerDayKey& day, quint8 mode) const;   // its relay start stands for the content
    bool IsSensorGroupRead(const TTimerDayKey& day, quint8 mode, quint8 sensorGroup) const;   // group 1-4
    bool IsGroupMemberRead(quint16 group, quint8 member) const;
    bool IsRestDaySetupRead(quint8 channel, quint8 season, quint8 restDay) const;
    bool IsFeastTableRead(quint8 channel) const;     // all 80 holiday-table positions
    bool IsOverDayTableRead(quint8 channel) const;   // all 64 over-day positions

    // ---- Lookups ----
    quint8 GetChannelEnable(quint8 channel) const;   // 1 enabled (as read), else 0
    QString GetDayRemark(const TTimerDayKey& day) const;
    // The weekday of a rest day: the defValid text of ID 0 for 255 (none set), else its defWeek text.
    QString GetRestDayWeekText(quint8 channel, quint8 season, quint8 restDay) const;
    quint8 GetModeEnable(const TTimerDayKey& day, quint8 mode) const;   // whether read or not
    QString GetModeRemark(const TTimerDayKey& day, quint8 mode) const;
    quint8 GetSensorGroupValid(const TTimerDayKey& day, quint8 mode, quint8 sensorGroup) const;
    // "minutes:seconds(mm:ss)", each part of the relay start taken as a byte.
    QString GetModeRelayStartText(const TTimerDayKey& day, quint8 mode) const;
    // The condition's tokens Condition1..Condition20 that are not empty, joined by one blank.
    QString GetModeConditionText(const TTimerDayKey& day, quint8 mode) const;
    // The slot (from 0) of the mode; nothing when the slot has no row. The page makes its text of it and asks
    // for the group's remark when it is missing.
    std::optional<TTimerGroupSlot> GetGroupSlot(const TTimerDayKey& day, quint8 mode, quint8 slot) const;
    // A group's remark when tmpGroup has it as read; nothing otherwise.
    std::optional<QString> GetGroupRemark(quint16 group) const;

private:
    QString dIndex_;
};
