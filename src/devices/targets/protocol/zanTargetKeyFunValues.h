#pragma once
// The bytes of a key-function target row, as the writers of key-function callers send them (wall panels,
// wireless panels, the DMX input module, room division, the area-24 converters).
//
//   kind 87, 88   first number, second the defUniversalSwitchStatus ID of its note
//   kind 89       first and second numbers, third and fourth the run time (minutes 0-60, seconds 0-59)
//   kind 92       first number, second the defCurtainStatus ID of its note
//   kind 93       first and second numbers, third the tmpSentCount ID of column 7's note
//   kind 94       first the tmpAirControlGPRS ID of its note, second number
//   kind 95       first the tmpAirControlTypeForPanelControl ID of its note, second the panel-control value of
//                 that type, third the defValid ID of column 7 ("N/A": 0)
//   kind 96       first and second numbers, third column 7's number
//   kind 100      sent as kind 85 with first 255, second number
//   kind 101      sent as kind 89 with first 255, second number, the run time
//   kind 102      first number, second the defModeForSecurityModule ID + 1
//   kind 103      the audio target's four bytes
//   other kinds   first and second numbers
// A byte a kind does not use is 0. A number that does not convert (a letter, out of 0..255) gives nothing.

#include "devices/targets/protocol/zanTargetParamLists.h"
#include "devices/targets/protocol/zanTargetSave.h"

#include <optional>

struct TKeyFunValues {
    quint8 Kind = 0;     // the kind as sent (100 and 101 become 85 and 89)
    quint8 First = 0;
    quint8 Second = 0;
    quint8 Third = 0;
    quint8 Fourth = 0;
    bool operator==(const TKeyFunValues&) const = default;
};

// The values of a row whose kind (the code of its note) is `kind`.
std::optional<TKeyFunValues> KeyFunValuesOf(quint8 kind, const TTargetRowTexts& row, const TTargetParamLists& lists);

// The kind a room-division row is stored with: 85 with first 255 is kind 100, 89 with first 255 kind 101.
quint8 StoredDivisionKind(const TKeyFunValues& sent);

// The defKeyFunType code of a kind note in the active language; 0 for an unknown note.
quint8 KeyFunKindOfNote(const QString& note);
