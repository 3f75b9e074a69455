#pragma once
// What the room-division reply entry writes into the room-division window (frmRoomDivision) while it is open.

#include <QString>

inline const QString RoomDivisionFormName = QStringLiteral("frmRoomDivision");

class IRoomDivisionValidLink {
public:
    virtual ~IRoomDivisionValidLink() = default;
    virtual void ShowDeviceValid(bool valid) = 0;   // chkDeviceValid
};
