#pragma once
// The room-division keys-and-targets page's rules without a window: which key number a row of a group means, the
// target range a device type takes, a key mode's ID by its text, and the cells a stored target shows.

#include <QString>
#include <QStringList>
#include <optional>

inline constexpr int DivisionGroupVariantMaxTarget = 99;
inline constexpr int DivisionCombinationMaxTarget = 48;

// The last target number of a key on the type: 48 on the combination model 200, 99 on the others.
int DivisionTargetRangeMax(quint16 deviceType);
// The key the device numbers for a row's position (1..16) in group 1 or 2; none outside the ranges.
std::optional<quint8> DivisionDeviceKey(int position, int group);
// The ID of the key mode whose text (in the active language) is `text`; none for a text no mode carries.
std::optional<quint8> DivisionModeID(const QString& text);
// The text of the key mode in the active language; empty for an unknown ID.
QString DivisionModeText(int id);

// A stored key target (tmpDivisionObject or tmpDivisionObjectNew).
struct TDivisionTargetRow {
    int ObjectID = 0;
    int SubNetID = 0;
    int DeviceID = 0;
    int Kind = 0;
    int First = 0;
    int Second = 0;
    int RunTimeMinute = 0;
    int RunTimeSecond = 0;
};
// Columns 1 to 7 of the target grid: number, sub-net, device, kind, first and second parameter, run time. The
// broadcast forms (first parameter 255) name kinds 100 and 101 on the group model; kinds 87 and 103 have their
// own forms on the combination model only.
QStringList DivisionTargetCells(const TDivisionTargetRow& row, bool combination);
