/*
 * Checks a range of targets, sets the area the answers are taken for and has the shared grid
 * reader fetch the targets one by one; the second function builds the request most such reads can
 * use.
 */
#include "devices/security/newer/pages/unitNewSecuTargetGrid.h"

#include "devices/security/module/pages/unitSecurityTargetGrid.h"
#include "devices/security/protocol/zanNewSecurityRequests.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "ui/events/zanWaitCursor.h"

int ReadNewSecuTargetGrid(TZanStringGrid* grid, quint8 area, int from, int to, int lastTarget,
                          const TNewSecuTargetRequest& request, const QString& caption)
{
    if (from < 1 || to > lastTarget || to < from)
        return -1;
    const TWaitCursor hourglass;
    // Must precede the first request, or answers for this area would not be taken.
    NewSecuAreaNo = area;
    // The newer modules answer with the number asked, never for another target: no asking again.
    return ReadTargetGridFrom(grid, from, to, {SecurityTargetBuffer, false},
                              [&](quint8 index) { return request(quint8(index + 1)); }, false, caption);
}

TNewSecuTargetRequest NewSecuOperationTargetRead(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& head,
                                                 const QString& caption)
{
    // Captures copies, since the returned function outlives this call and its reference
    // parameters.
    return [=](quint8 target) {
        return SendNewSecurityOperation(subNetID, deviceID, op, head + char(target), QString(), caption);
    };
}
