#pragma once
// The touch-screen timer in the project database: day modes (tblNormalInfoTS) with their time points
// (tblNormalDtlTS), controlled groups (tblGraphicsGroup) with their members (tblGraphicsMember), the mode of
// working days (tblWorkingDayTS), rest days (tblRestDayTS), holidays (tblFeastDayTS) and the position record
// (tblGraphicsTimeZone). New numbers are the largest plus 1. A change that does not fit a limit or a column is
// refused with a message before anything is written; a change of several rows runs in one transaction.

#include "touchscreen/timer/zanTimerCodecs.h"

#include <QList>
#include <QString>
#include <optional>

// A time point as its page saves it.
struct TTimerPoint {
    int NormalID = 0;
    int NormalDtlID = 0;
    TPointTime Time;
    int GroupID = 0;
    QString Remark;
    int Status = 1;   // defValid: 1 valid, 0 not
};

// The position record: latitude and longitude in degrees and minutes, and the zone.
struct TTimerPosition {
    bool LatitudeNegative = false;
    int Latitude = 0;          // -90 to 90
    int LatitudeMinute = 0;    // 0 to 59
    bool LongitudeNegative = false;
    int Longitude = 0;         // -180 to 180
    int LongitudeMinute = 0;   // 0 to 59
    TZoneOffset Zone;
};

class TTimerStore {
public:
    static constexpr int MaxModes = 100;
    static constexpr int MaxPointsOfMode = 100;
    static constexpr int MaxGroups = 100;
    static constexpr int MaxMembersOfGroup = 100;
    static constexpr int MaxGroupID = 65535;   // two bytes on the screen
    static constexpr int MaxRestDays = 3;
    static constexpr int MaxRemarkBytes = 20;

    // How many modes, points of a mode, groups or members of a group may still be added: nothing, after the limit's
    // message (TouchScreen/00001 and the limit; for groups TouchScreen/00000 and 65535 when the next number would
    // pass it), when none may, or when the read fails.
    static std::optional<int> RoomForModes();
    static std::optional<int> RoomForPoints(int normalID);
    static std::optional<int> RoomForGroups();
    static std::optional<int> RoomForMembers(int groupID);

    // Add `count` new modes, points of a mode, groups or members of a group, numbered on from the largest.
    static bool AddModes(int count);
    static bool AddPoints(int normalID, int count);
    static bool AddGroups(int count);
    static bool AddMembers(int groupID, int count);
    // One more rest day (at most three) or holiday, with the table's defaults.
    static bool AddRestDay();
    static bool AddHoliday();
    // The mode working days follow: the one row of tblWorkingDayTS.
    static bool SetWorkingDayMode(int normalID);

    static bool SavePoint(const TTimerPoint& point);
    static bool SaveModeRemark(int normalID, const QString& remark);
    static bool SaveGroupRemark(int groupID, const QString& remark);
    // Updates the one position row; a project without it keeps having none.
    static bool SavePosition(const TTimerPosition& position);

    // A mode with its points and the working-day, rest-day and holiday rows that follow it.
    static bool DeleteMode(int normalID);
    // A group with its members; points keep the group's number.
    static bool DeleteGroup(int groupID);
    // Members of a group, all or none.
    static bool DeleteMembers(int groupID, const QList<int>& memberIDs);
};
