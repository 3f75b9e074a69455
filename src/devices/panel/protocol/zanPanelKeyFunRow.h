#pragma once
// One stored key target of a panel with 99 key targets as the key page's 8-column grid shows it: column 1 the
// target number, 2 sub-net, 3 device, 4 the kind's note, 5 and 6 the parameters with their units, 7 the run
// time or a third value ("N/A" unless the kind has one). A parameter with a unit reads value "(" unit ")".

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

// A tmpKeyFun row, as far as the grid shows it.
struct TStoredKeyFun {
    int KeyFunIndex = 0;
    quint8 KeyFunType = 0;
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint8 FirstParameter = 0;
    quint8 SecondParameter = 0;
    quint8 RunTimeMinute = 0;
    quint8 RunTimeSecond = 0;
};

// Columns 1..7 at [0..6]; a column without a value (nullopt) keeps what the grid shows. A whole-zone scene or
// channel (kind 85 or 89 with first parameter 255) shows as kind 100 or 101. The second parameter shows 0 for
// keys in modes 3 and 5 (they only switch off) unless the target is an HVAC control above type 14, and always
// with `forceZero`.
using TKeyFunRowTexts = std::array<std::optional<QString>, 7>;
TKeyFunRowTexts KeyFunRowTexts(const TStoredKeyFun& target, quint8 keyMode, bool forceZero);

// A parameter with its unit, as the grids show it: value "(" unit ")".
QString Labeled(const QString& value, const QString& unit);

// The stored target of the device's key (and remote index on wireless receivers); nothing when none is stored.
std::optional<TStoredKeyFun> StoredKeyFun(const QString& dIndex, quint8 key, quint8 funIndex,
                                          std::optional<quint8> remoteIndex);
