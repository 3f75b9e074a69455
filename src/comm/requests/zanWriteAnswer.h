#pragma once
// How the answer to a write about one item is read: its status (0xF8 done, 0xF5 refused) stands behind the item the
// device repeats, or, where the reply's layout leaves the status's place open, also first (the common rule for a
// write's confirmation), whatever follows it. The item followed by a status is looked for first, compared whole, so
// that an item which is itself 0xF5 is told apart: [F5 F8] answering item F5 is its confirmation, [F8 F5] too,
// [F5 F5] its refusal either way.

#include <QByteArray>

class TFrameView;

// Where a write's answer keeps its status.
enum class TStatusPlace {
    AfterItem,   // behind the item (the status first where the write names no item)
    Open,        // the layout does not say: behind the item or before it
};

enum class TWriteAnswer {
    Done,        // the item's confirmation
    Refused,     // the item's refusal, or the refused status alone
    OtherItem,   // another item before a status: another write's answer
    NoStatus,    // neither: the reply unit judges it
};

// Reads `frame`'s payload as the answer to the write that names `item`.
TWriteAnswer ReadWriteAnswer(const TFrameView& frame, const QByteArray& item, TStatusPlace place);
