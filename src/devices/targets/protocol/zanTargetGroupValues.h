#pragma once
// The bytes of a group-member target row (defGroupMemberType kinds), as the writers of timer, logic,
// touch-screen, sensor, security and EIB callers send or store them. One table serves them all; the writers read
// a few kinds their own way, named by TGroupValueWriter:
//
//   kind 2        first number, second the defUniversalSwitchStatus ID of its note
//   kind 4        first and second numbers, run time (minutes 0-60, seconds 0-59) of column 7
//   kind 5        first 255, second number
//   kind 6        first 255, second number, run time
//   kind 7        first number, second the defCurtainStatus ID of its note (GroupMember: two numbers)
//   kind 10       SensorObject: as kind 2; others: two numbers
//   kind 12       TwelveSensor, Eib: two numbers, third the tmpSentCount ID of column 7's note
//   kind 13       sensor, security and EIB writers: first the tmpAirControlGPRS ID of its note, second number
//   kind 14       Graphics and the sensor, security and EIB writers: first the tmpAirControlTypeForPanelControl
//                 ID of its note, second EncodePanelControlValue; MultiSensor: third the defValid ID of column 7
//                 ("N/A": 0)
//   kind 17       sensor, security and EIB writers: first number, second the security mode + 1 (its place in the
//                 security-mode list; MultiSensor: its defModeForSecurityModule ID)
//   kind 18       MultiSensor: the audio target's four bytes
//   other kinds   first and second numbers
// A byte a kind does not use is 0. TimerGroupShort (type 101) sends no run time; its kind (0-3) and first
// parameter (0-63) share one byte, so a row whose values do not fit gives nothing. A number that does not
// convert (a letter, outside 0..255) gives nothing: the row pass ends there.

#include "devices/targets/protocol/zanTargetParamLists.h"
#include "devices/targets/protocol/zanTargetSave.h"
#include "comm/frames/zanTargetBytes.h"

#include <optional>

enum class TGroupValueWriter : quint8 {
    TimerGroup,       // SaveTargetToTimerGroup, types 100 and 108
    TimerGroupShort,  // SaveTargetToTimerGroup, type 101
    GroupMember,      // SaveTargetToGroupMember
    Logic,            // SaveTargetToLogicGroup (before the kinds 5 and 6 are turned for sending)
    Graphics,         // SaveTargetToGraphicsChns, SaveTargetToGraphicsMember
    SensorObject,     // SaveTargetToSensorObject
    TwelveSensor,     // SaveTargetTo12SensorObject
    MultiSensor,      // SaveTargetToMultiSensor
    Eib,              // SaveTargetToEibObject
};

// A row's target number and bytes; Bytes.Kind is the kind of the row's note.
struct TGroupMemberRow {
    quint8 Number = 0;
    TTargetBytes Bytes;
};

std::optional<TGroupMemberRow> GroupMemberRowOf(TGroupValueWriter writer, const TTargetRowTexts& texts,
                                                const TTargetParamLists& lists);

// Whether a row of this kind shows a run time (single and broadcast channels); the other kinds' rows say
// nothing of it.
bool GroupMemberKindHasRunTime(quint8 kind);

// The defGroupMemberType ID of a kind note in the active language (3, "invalid", for an unknown note).
quint8 GroupMemberKindOfNote(const QString& note);
