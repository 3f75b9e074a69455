#include "devices/logic/protocol/unitReceiveUDPForLogic.h"

#include "comm/dispatch/zanWriteConfirmation.h"
#include "devices/logic/protocol/zanLogicReplyFrame.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/state/zanReplyState.h"

#include <map>

namespace {

enum class TStatusRule : quint8 {
    DoneOrRefused,   // 0xF8 goes on, 0xF5 refuses
    DoneOnly,        // 0xF8 goes on, 0xF5 is ignored like any other status
    None,            // no status byte: the handler reads the payload itself
};

struct TLogicCode {
    TLogicReplyHandler Handler = nullptr;
    TStatusRule Status = TStatusRule::DoneOrRefused;
};

void AckAlways(const TLogicReply& r)
{
    r.Ack();
}

// The enable write's answer has no status of its own: it counts whatever it carries, except a refusal, which the
// dispatcher reads beside the number the write named while the write waits (ModifyLogicDeviceEnable).
void AckEnableWrite(const TLogicReply& r)
{
    MarkUnlessRefused(r.View, r.Op);
}

void AckByteEcho(const TLogicReply& r)
{
    if (r.EchoesByte())
        r.Ack();
}

void AckWordEcho(const TLogicReply& r)
{
    if (r.EchoesWord())
        r.Ack();
}

void AckWordAndSubEcho(const TLogicReply& r)
{
    if (r.EchoesWordAndSub())
        r.Ack();
}

const std::map<quint16, TLogicCode>& LogicCodes()
{
    static const std::map<quint16, TLogicCode> codes = [] {
        std::map<quint16, TLogicCode> table;
        // Clock, location and broadcast-time writes.
        for (quint16 op : {0xDA03, 0xDA07, 0xDA43})
            table[op] = {AckAlways};
        // Holiday date, mode and remark writes; universal-switch remark write.
        for (quint16 op : {0xDA0B, 0xDA0F, 0xDA23, 0xDA2B})
            table[op] = {AckByteEcho};
        // Block count, logic-number remark, group remark and object remark writes.
        for (quint16 op : {0xDA17, 0xDA2F, 0xDA33, 0xDA37})
            table[op] = {AckWordEcho};
        // Block, member and block remark writes.
        for (quint16 op : {0xDA1B, 0xDA1F, 0xDA3B})
            table[op] = {AckWordAndSubEcho};
        table[0xDA3F] = {AckWordEcho};
        table[0xDA01] = {ShowLogicTimer};
        table[0xDA05] = {ShowLatitudeAndLongitude};
        table[0xDA09] = {ShowLogicHolidayDate};
        table[0xDA0D] = {ShowLogicHolidayMode};
        table[0xDA15] = {ShowLogicBlockCount};
        table[0xDA19] = {ShowLogicBlock};
        table[0xDA1D] = {ShowLogicGroupMember};
        table[0xDA21] = {ShowLogicHolidayRemark};
        table[0xDA29] = {ShowLogicUVSwitchOrModeRemark};
        table[0xDA2D] = {ShowLogicNORemark};
        table[0xDA31] = {ShowLogicGroupRemark};
        table[0xDA35] = {ShowLogicObjectRemark};
        table[0xDA39] = {ShowLogicBlockRemark};
        table[0xDA3D] = {ShowLogicObjects};
        table[0xDA41] = {ShowLogicBroadcastTime, TStatusRule::DoneOnly};
        table[0xF113] = {ShowLogicDeviceEnable, TStatusRule::None};
        table[0xF117] = {AckEnableWrite, TStatusRule::None};
        return table;
    }();
    return codes;
}

} // namespace

void RecLogicReply(const QByteArray& frame, quint16 op)
{
    try {
        const auto found = LogicCodes().find(op);
        if (found == LogicCodes().end())
            return;
        const TLogicCode& code = found->second;
        const TLogicReply reply(frame, op);
        if (reply.View.SourceSubNetID() != CurSubNetID || reply.View.SourceDeviceID() != CurDeviceID)
            return;
        if (code.Status != TStatusRule::None) {
            if (!reply.Has(0))
                return;
            if (reply.P(0) == LogicRefused && code.Status == TStatusRule::DoneOrRefused)
                IsReplyFail = true;
            if (reply.P(0) != LogicDone)
                return;
        }
        code.Handler(reply);
    } catch (...) {
        // The receive path goes on with the next frame; the request keeps waiting and sends again.
    }
}
