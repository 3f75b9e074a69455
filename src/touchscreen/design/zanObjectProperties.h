#pragma once
// The settings of the objects placed in a room as the object property dialog edits them (tblGraphicsLampInfo):
// read in LampID order, and written together, every row with all twelve value columns.

#include "foundation/database/zanTargetCells.h"
#include "touchscreen/design/zanRoomStore.h"

#include <QList>
#include <QString>
#include <optional>

// The remark the room file carries with an object, in bus bytes.
inline constexpr int MaxObjectRemarkBytes = 10;

struct TObjectProperties {
    int LampID = 0;
    TObjectKind Kind = TObjectKind::Lamp;
    QString LampRemark;
    int SubNetID = 0;
    int DeviceID = 0;
    // A kind's unused values hold these defaults when the row is written.
    int ChnsID = 1;
    int ChnsBright = 0;
    TRunTime OnTime;
    TRunTime OffTime;
    int SwitchID = 1;
    int SwitchStatus = 1;
    bool IsShowChnsRemark = false;
};

// The values a write stores: the kind's own ones kept, every other one at its default (a lamp's switch number
// and state 1, any other kind's channel 1, level 0 and run times 0).
TObjectProperties WithKindDefaults(const TObjectProperties& values);

namespace ObjectPropertyStore {

// The objects of the room in LampID order, or only the one object. The kind comes from the icon (an object whose
// icon is gone is a lamp with the default icon from then on, TRoomStore::ObjectKind).
QList<TObjectProperties> Read(int roomID, std::optional<int> lampID = std::nullopt);

// Writes every row (with its kind's defaults) in one transaction. A value out of its range (address 0 to 254,
// channel 0 to 254, level 0 to 100, run times 0:0 to 60:0, switch number and state 0 to 255, a remark of more
// than 10 bytes or holding a comma or quote) is refused with a message naming the object, before anything is
// written; a failing statement rolls every row back. Whether everything was written.
bool Save(int roomID, const QList<TObjectProperties>& rows);

} // namespace ObjectPropertyStore
