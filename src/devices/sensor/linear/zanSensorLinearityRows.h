#pragma once
// The linear sensor editor's rules that do not depend on its controls: which types deal with a fixed set of eight
// objects, the object range typed for the others, the level range of each block, and the cells of a target row.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>

constexpr quint8 LinearSensorDeviceArea = 15;
constexpr int LinearBlockCount = 8;
// Types 81 and 91 keep eight objects a block; type 81 has no local control.
constexpr quint16 LinearEightObjectTypes[] = {81, 91};
constexpr quint16 LinearWithoutLocalControlType = 81;
// The object numbers the user may type for the other types.
constexpr int FirstLinearObjectNumber = 1;
constexpr int LastLinearObjectNumber = 99;

bool HasEightLinearObjects(quint16 deviceType);

// The range typed (From, To as the user sees them, 1..99, To not below From; "N/A" counts as a number for the
// field check but gives no range): the object indexes first..last from 0. nullopt when the range is not valid.
std::optional<std::pair<int, int>> LinearObjectRange(const QString& fromText, const QString& toText);
// The object indexes a block's read deals with: 0..7 for types 81 and 91, else the range typed.
std::optional<std::pair<int, int>> LinearObjectsToRead(quint16 deviceType, const QString& fromText,
                                                       const QString& toText);

// Column 2 of the eight block rows: block n covers its start to one below the next start, block 8 its start to the
// maximum level.
QStringList LinearBlockRanges(const std::array<quint16, LinearBlockCount>& starts, quint16 maxLevel);

// A stored target as the object grid shows it.
struct TLinearTarget {
    int ObjectID = 0;      // from 0
    int SubNetID = 0;
    int DeviceID = 0;
    int Kind = 0;          // defGroupMemberType
    QString KindNote;
    int FirstParameter = 0;
    int SecondParameter = 0;
    int RunTimeMinute = 0;
    int RunTimeSecond = 0;
};

// Columns 1 to 7 of the target's row: number, sub-net, device, kind note, then the parameters and the run time
// with their units by kind (universal switch and curtain states by their notes).
QStringList LinearTargetCells(const TLinearTarget& target);
