#pragma once
// Judges every request the simulated devices take while it lives: what the device does with it (SimWriteEvidence.h)
// against what the request says of itself, the request waiting for that frame's answer (RequestWrites) or, for a
// frame sent without a wait, its code. A request that writes says it writes; one that reads says it reads.

#include "comm/requests/zanPendingRequest.h"
#include "comm/requests/zanReplyWait.h"
#include "comm/requests/zanRequestKind.h"
#include "tests/endtoend/writes/SimWriteEvidence.h"
#include "tools/busim/sim/zanSimBus.h"

#include <QStringList>

#include <set>

class TRequestJudge {
public:
    // `where` names the place the requests come from when a fault is told; the judge reads it then.
    TRequestJudge(TSimBus& bus, const QString& where) : bus_(bus), where_(where)
    {
        bus_.Watch = [this](const TSimBus::TExchange& exchange) { Judge(exchange); };
    }
    ~TRequestJudge() { bus_.Watch = nullptr; }
    TRequestJudge(const TRequestJudge&) = delete;
    TRequestJudge& operator=(const TRequestJudge&) = delete;

    QStringList Faults;          // "0xD002 to 1/70 (type 101), <where>: writes but says it reads", each once
    std::set<quint16> Written;   // the codes judged
    std::set<quint16> Read;

private:
    // Whether the request that sent the frame says it writes.
    static bool RequestOfFrameWrites(const TFrameView& frame)
    {
        const TPendingRequest& pending = PendingRequest();
        if (pending.Active && pending.Request && pending.Request->Op == frame.OperationCode()
            && pending.Request->SubNetID == frame.TargetSubNetID()
            && pending.Request->DeviceID == frame.TargetDeviceID())
            return RequestWrites(*pending.Request);
        return IsWriteOperation(frame.OperationCode());
    }

    void Judge(const TSimBus::TExchange& exchange)
    {
        using sim_write_evidence::TEvidence;
        const TEvidence evidence =
            sim_write_evidence::EvidenceOf(exchange.Before, exchange.Request, exchange.Answer, exchange.After);
        if (evidence == TEvidence::None)
            return;
        const quint16 op = exchange.Request.OperationCode();
        const bool writes = RequestOfFrameWrites(exchange.Request);
        (evidence == TEvidence::Writes ? Written : Read).insert(op);
        if (writes == (evidence == TEvidence::Writes))
            return;
        const QString line = QStringLiteral("%1 to %2/%3 (type %4), %5: %6")
                                 .arg(sim_write_evidence::CodeText(op))
                                 .arg(exchange.Before.SubNetID)
                                 .arg(exchange.Before.DeviceID)
                                 .arg(exchange.Before.DeviceType)
                                 .arg(where_, writes ? QStringLiteral("reads but says it writes")
                                                     : QStringLiteral("writes but says it reads"));
        if (!Faults.contains(line))
            Faults << line;
    }

    TSimBus& bus_;
    const QString& where_;
};
