#pragma once
// What the room designer hands the windows it opens by name, before showing them: each of those windows
// implements its entry here, so the designer reaches it without including it.

#include <QString>

// The object property dialog (frmEditAllLamp): one object of the room (`oneObject`, its LampID) or all of them.
class IEditAllLampEntry {
public:
    virtual ~IEditAllLampEntry() = default;
    virtual void ReceiveValueFrmSrcForm(int roomID, const QString& roomName, bool oneObject, int lampID) = 0;
};

// The scenes of a room (frmEditImageQue) and the room's rename dialog (frmEditRoomName).
class IRoomWindowEntry {
public:
    virtual ~IRoomWindowEntry() = default;
    virtual void ReceiveValueFrmSrcForm(int roomID, const QString& roomName) = 0;
};

// The icon-change dialog of one object (frmModifyIconOfCurObject).
class IModifyObjectIconEntry {
public:
    virtual ~IModifyObjectIconEntry() = default;
    virtual void ReceiveValueFrmSrcForm(int roomID, const QString& roomName, int iconID, int lampID) = 0;
};
