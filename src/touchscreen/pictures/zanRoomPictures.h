#pragma once
// The room designer's two picture commands: a new room made from a chosen picture, and a new picture for the
// open room. The picture (BMP or JPG) is brought to 624 x 377, encoded as a JPEG of quality 100 and stored as
// "<base>.jpg" in the room pictures' folder; its base name holds at most 14 bus bytes and the stored file at
// most 1,048,576 bytes. Every check runs before anything is written, and a picture is written whole or not at all.

#include <QtGlobal>

class TfrmEditImage;

inline constexpr qint64 MaxRoomPictureBytes = 1048576;

// "New room": asks for a picture, stores it and a new room with its six scenes on it, and opens that room.
void NewRoomFromPicture(TfrmEditImage& designer);
// "New picture" for the open room: asks for a picture and replaces the room's picture with it; the room's objects
// keep their places. Without an open room nothing happens (the designer says so before).
void NewPictureForRoom(TfrmEditImage& designer);
