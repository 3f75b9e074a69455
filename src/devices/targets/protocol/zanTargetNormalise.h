#pragma once
// Rewriting a row's parameter cells for a kind, as the editor does when one kind is given to all rows at once.

#include "devices/targets/protocol/zanTargetKinds.h"
#include "devices/targets/protocol/zanTargetParamLists.h"

#include <QString>

// Columns 5, 6 and 7 of a row.
struct TParamCells {
    QString First;
    QString Second;
    QString Third;
    bool operator==(const TParamCells&) const = default;
};

// The cells of a row rewritten for the kind's rule: each value (before its "(") checked against the rule (a
// number out of range or no number takes the rule's reset text, "N/A" passes; an ON/OFF cell that is empty or a
// number becomes the OFF note, a curtain cell the note of "open"), then written with the rule's unit; column 7
// becomes the run time "m:s" (minutes 0..60, seconds 0..59) for timed kinds, "N/A" for the others. A fixed
// first cell (the broadcast kinds) is left as it is. Kinds the step does not normalise get empty first and
// second cells, except that `panelControlText` (the panel-control combo's text) is the first cell of
// group-member kind 14.
TParamCells NormaliseTargetCells(TTargetCatalogue catalogue, quint8 code, const TParamCells& cells,
                                 const TTargetParamLists& lists, const QString& panelControlText = QString());
