/*
 * Turns the texts of a key-function row into the kind and four value bytes that are sent. The note
 * of the kind is first looked up as a code, and that code picks how the three parameter columns
 * are read: as numbers, as notes looked up in a table, or as a run time. Two whole-group kinds are
 * folded into ordinary kinds for sending, and room division unfolds them again for its tables.
 * Nothing is kept between calls, and a column that must be a number but is not gives no values at
 * all.
 */
#include "devices/targets/protocol/zanTargetKeyFunValues.h"

#include "foundation/database/zanTargetCells.h"
#include "devices/targets/protocol/zanTargetEncoding.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"

std::optional<TKeyFunValues> KeyFunValuesOf(quint8 kind, const TTargetRowTexts& row, const TTargetParamLists& lists)
{
    TKeyFunValues v{.Kind = kind};
    // Both columns are tried up front, but a failure counts only in a case that needs the number.
    // For kind 87 the second column holds a note, so an empty `second` is normal there.
    const std::optional<quint8> first = CellByte(row.First);
    const std::optional<quint8> second = CellByte(row.Second);
    // The kinds whose first parameter is a number.
    const auto numbers = [&](bool secondToo) {
        // Returns false before anything is written to `v`, so each caller can simply give up on
        // the row.
        if (!first || (secondToo && !second))
            return false;
        v.First = *first;
        if (secondToo)
            v.Second = *second;
        return true;
    };
    switch (kind) {
    case 87:
    case 88:
        if (!numbers(false))
            return std::nullopt;
        v.Second = IdOfNote("defUniversalSwitchStatus", row.Second);
        break;
    case 89: {
        if (!numbers(true))
            return std::nullopt;
        const TRunTime time = ParseRunTime(row.Third);
        v.Third = time.Minutes;
        v.Fourth = time.Seconds;
        break;
    }
    case 92:
        if (!numbers(false))
            return std::nullopt;
        v.Second = IdOfNote("defCurtainStatus", row.Second);
        break;
    case 93:
        if (!numbers(true))
            return std::nullopt;
        v.Third = IdOfNote("tmpSentCount", row.Third);
        break;
    case 94:
        if (!second)
            return std::nullopt;
        v.First = IdOfNote("tmpAirControlGPRS", row.First);
        v.Second = *second;
        break;
    case 95:
        v.First = IdOfNote("tmpAirControlTypeForPanelControl", row.First);
        // The type ID has to be in v.First already, since it decides how the second column is
        // encoded.
        v.Second = EncodePanelControlValue(v.First, row.Second, lists);
        v.Third = row.Third == NotApplicable ? 0 : IdOfNote("defValid", row.Third);
        break;
    case 96: {
        if (!numbers(true))
            return std::nullopt;
        const std::optional<quint8> third = CellByte(row.Third);
        if (!third)
            return std::nullopt;
        v.Third = *third;
        break;
    }
    case 100:
    case 101: {
        if (!second)
            return std::nullopt;
        // The text of the first column is ignored for a whole group. Kind 101 with second number
        // 40 and a run time of 1:30 goes out as kind 89 with bytes 255, 40, 1, 30.
        v.Kind = kind == 100 ? 85 : 89;
        v.First = WholeGroup;
        v.Second = *second;
        if (kind == 101) {
            const TRunTime time = ParseRunTime(row.Third);
            v.Third = time.Minutes;
            v.Fourth = time.Seconds;
        }
        break;
    }
    case 102:
        if (!numbers(false))
            return std::nullopt;
        // The value sent is one above the table's ID: ID 2 is sent as 3.
        v.Second = quint8(IdOfNote("defModeForSecurityModule", row.Second) + 1);
        break;
    case 103: {
        const std::optional<TAudioTarget> audio = EncodeAudioTarget(row.First, row.Second, row.Third, lists);
        if (!audio)
            return std::nullopt;
        v.First = audio->Function;
        v.Second = audio->Option;
        v.Third = audio->Third;
        v.Fourth = audio->Fourth;
        break;
    }
    default:
        if (!numbers(true))
            return std::nullopt;
        break;
    }
    return v;
}

// Works from the sent bytes alone, so a row entered as kind 85 with 255 typed as its first number
// is stored as kind 100 too.
quint8 StoredDivisionKind(const TKeyFunValues& sent)
{
    if (sent.First == WholeGroup && sent.Kind == 85)
        return 100;
    if (sent.First == WholeGroup && sent.Kind == 89)
        return 101;
    return sent.Kind;
}

// The fallback 0 has no case of its own in KeyFunValuesOf, so such a row is read as two plain
// numbers.
quint8 KeyFunKindOfNote(const QString& note)
{
    const int code = GetKeyFunTypeFrmKeyFunTypeNote(note);
    return code >= 0 && code <= 255 ? quint8(code) : quint8(0);
}
