#pragma once
// What the room designer shows of one placed object: its values as the info labels show them and the hint of its
// icon, by the object's kind; and where its 60 x 60 icon may lie on the room picture.

#include "touchscreen/design/zanRoomStore.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

// The side of an object's icon on the room picture, in picture pixels.
inline constexpr int ObjectIconSide = 60;

struct TObjectInfo {
    TObjectKind Kind = TObjectKind::Lamp;
    QString LampID, X, Y, SubNetID, DeviceID, LampRemark;
    // "N/A" where the kind has no such value.
    QString ChnsID, Bright, OnRunTime, OffTime, SwitchID, SwitchStatus;
    // The icon's hint, one line per value ("\r\n" between them); empty for an air conditioner.
    QString Hint;
};

// The object's information; nothing when the room has no such object. Reading it settles the object's kind
// (TRoomStore::ObjectKind: an object whose icon is gone becomes a lamp with the default icon). The curtain's
// status line of the hint starts with `switchStatusCaption`, the caption the window shows beside the status.
std::optional<TObjectInfo> ReadObjectInfo(int roomID, int lampID, const QString& switchStatusCaption);

// The top-left corner of an icon kept inside the picture area: 0 <= x <= width - 60, 0 <= y <= height - 60
// relative to the area (an area smaller than an icon keeps it at its top-left corner).
QPoint KeepObjectInside(const QPoint& topLeft, const QRect& pictureArea);
