#pragma once
// The rules of scene targets and remarks that need no database: which target an object of the room gives, the
// cleaning of a scene remark, and the check of a count of outside targets to add.

#include <QString>
#include <optional>

struct TRoomObjectTarget;

// The room file carries a scene remark in 10 bytes; the remark dialog limits typing and saving to that.
inline constexpr int MaxSceneRemarkBytes = 10;

// Fills Kind, FirstParameter and SecondParameter of the object by its icon type: a lamp (1) gives kind 4 with its
// channel and level 100, a curtain (2) kind 7 with its switch and 1, an IR appliance (3) kind 2 with its switch
// and 1, an air conditioner (4) kind 14 with 1 and 1. False for any other icon type (no target).
bool OwnTargetOfObject(TRoomObjectTarget& object);

// A remark as the scene table keeps it: without quote characters, and without commas (the room file separates
// its values by them), the text on each side of a comma trimmed. `hadComma` tells whether one was removed.
QString CleanSceneRemark(const QString& typed, bool* hadComma = nullptr);

// The count of outside targets to add, checked against the free room of the scene (`used` outside targets
// present): a whole number (public 99904), room left (frmEditImage 05406), at least 1 (05407), at most the free
// number (05408, "%" replaced by it). The count, or nothing after the message.
std::optional<int> CheckOutsideTargetCount(const QString& text, int used);
