#include "comm/requests/zanReplyStoreFailure.h"

#include "comm/dispatch/zanReceiveOrder.h"
#include "comm/requests/zanPendingRequest.h"
#include "comm/requests/zanUserJob.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanMessage.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcReplyStore, "tavix.db.store", QtWarningMsg)

namespace {

// Whether the code that runs now is the own code of the handling of a frame that may answer the request: one of the
// device it asked or of its expected source, or any frame where either stands for several devices.
bool HandlesFrameOfAnswerer(const TPendingRequest& pending)
{
    if (!IsHandlingsOwnTurn())
        return false;
    const auto inHandFrom = [](const TBusAddress& address) {
        return address.NamesOneDevice() ? FramesInHandOf(address.SubNetID, address.DeviceID) > 0 : IsFrameInHand();
    };
    return inHandFrom(pending.Target) || (pending.AnsweredByExpected && inHandFrom(pending.Expected));
}

bool HearStoreFailure(const QString& text, bool ofBatch)
{
    TPendingRequest& pending = PendingRequest();
    if (!pending.Active || !pending.Sent || !pending.AwaitsAnswer)
        return false;
    if (pending.StoreFailure)
        return true;
    if (!ofBatch && !HandlesFrameOfAnswerer(pending))
        return false;
    pending.StoreFailure = text;
    return true;
}

} // namespace

void ListenForReplyStoreFailures()
{
    SetStoreFailureListener(&HearStoreFailure);
}

void TellReplyStoreFailure(const QString& text, bool installers)
{
    if (!installers) {
        qCWarning(lcReplyStore).noquote() << text;
        return;
    }
    NoteUserRequestTimedOut();
    ShowMessageBox(text);
}
