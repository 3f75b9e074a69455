#include "devices/remote/protocol/unitconstDeviceAreaIRReceiveAndSender.h"

#include "comm/frames/zanTargetBytes.h"
#include "comm/dispatch/zanWriteConfirmation.h"
#include "devices/remote/protocol/zanIRReply.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanReplyState.h"

#include <map>
#include <optional>

namespace {

void SeenOnly(const TIRReply& r)
{
    r.Seen();
}

void SeenUnlessRefused(const TIRReply& r)
{
    MarkUnlessRefused(r.View, r.Op);
}

void StatusAtP0(const TIRReply& r)
{
    r.StatusAt(0);
}
void StatusAtP1(const TIRReply& r)
{
    r.StatusAt(1);
}
void StatusAtP2(const TIRReply& r)
{
    r.StatusAt(2);
}
void StatusAtP3(const TIRReply& r)
{
    r.StatusAt(3);
}

// A receiver key's target written with 0xD80A: the record comes back with the status after it.
void ConfirmTargetRecord(const TIRReply& r)
{
    r.StatusAt(TargetRecordWriteStatusIndex(r.View.SourceDeviceType()));
}

struct TIRCode {
    TIRReplyHandler Handler = nullptr;
    bool ChecksType = false;   // the key and code replies: only from the device type asked
};

const std::map<quint16, TIRCode>& IRCodes()
{
    static const std::map<quint16, TIRCode> codes = [] {
        std::map<quint16, TIRCode> table;
        // Writes whose reply says no more than that it arrived, unless it is a refusal. (0xD98D is taken by the
        // family's write confirmation before this unit.)
        for (quint16 op : {0xD827, 0xD93D, 0xD943, 0xD961, 0xD967, 0xD96D, 0xD977, 0xE007, 0xE019, 0xE3D1})
            table[op] = {SeenUnlessRefused};
        for (quint16 op : {0xD905, 0xD90F, 0xD98F, 0xD9E1})
            table[op] = {StatusAtP0, true};
        for (quint16 op : {0xDB05, 0xDB09})
            table[op] = {StatusAtP1};
        for (quint16 op : {0xD985, 0xDB31})
            table[op] = {StatusAtP2};
        table[0xD989] = {StatusAtP3};
        table[0xD911] = {SeenOnly, true};
        table[0xD973] = {SeenUnlessRefused, true};

        table[0xD901] = {ShowAddedKey, true};
        table[0xD907] = {ShowCodePackage, true};
        table[0xD90D] = {ShowKeyRemarkHalf, true};
        table[0xD913] = {ShowKeySent, true};
        table[0xD915] = {ShowKeyCount};
        table[0xD917] = {ShowKeyBatch, true};

        table[0xD93B] = {ShowReceiverKeyRemark};
        table[0xD941] = {ShowReceiverKeyMode};
        table[0xD979] = {ShowMemoryUse};
        table[0xE005] = {ShowKeyRemarkOfReceiver};
        table[0xE018] = {ShowFunctionEnable};

        table[0xD963] = {ShowControlKeys, true};
        table[0xD965] = {ShowControlValues, true};
        table[0xD969] = {ShowGroupEntry};
        table[0xD96F] = {ShowGroupTime};
        table[0xD971] = {ShowControlTime, true};
        table[0xD975] = {ShowControlCurrent, true};

        table[0xD80B] = {ConfirmTargetRecord};
        table[0xD80D] = {ShowDelayWritten};
        table[0xD815] = {StoreSensorTarget};
        table[0xD819] = {ShowDepartTime};
        table[0xD829] = {ShowSensitivity};
        table[0xD983] = {CopyLogicBlock};
        table[0xD987] = {ShowLogicRemarkHalf};
        table[0xD98B] = {StoreLogicTarget};
        table[0xD991] = {ShowLightLimits};
        table[0xD993] = {ShowLightLevel};
        table[0xD995] = {ShowInputEnables};
        table[0xDB01] = {ShowRemote305State};
        table[0xDB07] = {ShowSecurityItem};
        table[0xDB0B] = {CopyItemRemark};
        table[0xDB33] = {ShowLogicStatus};
        table[0xDB35] = {CopyIndexedRemark};
        table[0xDB37] = {ConfirmDeviceRemark};
        return table;
    }();
    return codes;
}

// The sender's row in tmpDevice by its address; nothing when it is not listed there.
std::optional<qint64> ListedDIndex(const TFrameView& view)
{
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select DIndex from tmpDevice where SubNetID=? and DeviceID=? limit 1"),
                      {view.SourceSubNetID(), view.SourceDeviceID()})
        || !query.next() || query.value(0).isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 dIndex = query.value(0).toLongLong(&ok);
    return ok ? std::optional<qint64>(dIndex) : std::nullopt;
}

} // namespace

void ProcessIRReply(const QByteArray& frame, quint16 op, quint16 contextCode)
{
    try {
        const auto found = IRCodes().find(op);
        if (found == IRCodes().end())
            return;
        const TFrameView view(frame);
        // The cheap tests first: most frames of the area answer no pending request and need no query.
        if (view.SourceSubNetID() != CurSubNetID || view.SourceDeviceID() != CurDeviceID)
            return;
        if (found->second.ChecksType && view.SourceDeviceType() != CurDeviceType)
            return;
        const std::optional<qint64> dIndex = ListedDIndex(view);
        if (!dIndex)
            return;
        found->second.Handler(TIRReply(frame, op, contextCode, *dIndex));
    } catch (...) {
        // The receive path goes on with the next frame; the request keeps waiting and sends again.
    }
}
