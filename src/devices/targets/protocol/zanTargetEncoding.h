#pragma once
// From a target row's texts to the bytes the writers send: the panel-control value and the audio target.

#include "devices/targets/protocol/zanTargetParamLists.h"

#include <QString>
#include <QtGlobal>
#include <optional>

// The first byte of a target that addresses every channel of the target device (group-member kinds 5 and 6,
// key-function kinds 100 and 101).
inline constexpr quint8 WholeGroup = 255;

// The ID (as a byte) of the row of the definition table whose text equals the note; 0 when none.
quint8 IdOfNote(const char* table, const QString& note);

// The value byte of a panel-control target (kind 95 / 14) from the text of column 6; controlType is the row's
// tmpAirControlTypeForPanelControl ID. 0 for type 0, types above 21 and any text that does not convert.
//   4, 7, 8, 19: the number before the text's last character (temperatures read "25C", "77F")
//   5 / 6: index in the fan / mode list;  9, 10: the number before "(";  13..18: the number
//   21: index in the T/H-mode list + 1;  1, 2, 3, 11, 12, 20: index in the ON/OFF list
quint8 EncodePanelControlValue(int controlType, const QString& text, const TTargetParamLists& lists);

// The four bytes of an audio target (key-function kind 103, group-member kind 18).
struct TAudioTarget {
    quint8 Function = 0;   // first parameter: index in the function list + 1
    quint8 Option = 0;     // second parameter
    quint8 Third = 0;
    quint8 Fourth = 0;
    bool operator==(const TAudioTarget&) const = default;
};
// From the texts of columns 5, 6 and 7; nothing when the function or a number it needs does not convert.
std::optional<TAudioTarget> EncodeAudioTarget(const QString& functionCell, const QString& optionCell,
                                              const QString& thirdCell, const TTargetParamLists& lists);
