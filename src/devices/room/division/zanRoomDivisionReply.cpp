/*
 * Sorts incoming room-division answers by operation code and records how the waiting request
 * ended. A table pairs each code with a handler, which stores or shows the content, and an echo
 * check, which may compare the answer with the numbers the request left in CurObjNo and
 * CurSubObjNo. A frame must have a known code, come from the device asked and carry a status byte
 * before the pair is used.
 */
#include "devices/room/division/zanRoomDivisionReply.h"

#include "devices/room/division/zanRoomDivisionLinks.h"
#include "devices/room/division/zanRoomDivisionRequests.h"
#include "devices/room/division/zanRoomDivisionStore.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/state/zanReplyState.h"
#include "ui/forms/zanFormRegistry.h"

#include <map>

namespace {

using TDivisionHandler = bool (*)(const TDivisionReply& r);
using TEcho = bool (*)(const TDivisionReply& r);

bool Recorded(const TDivisionReply&)
{
    return true;
}

bool NoEcho(const TDivisionReply&)
{
    return true;
}

bool KeyEcho(const TDivisionReply& r)
{
    // 200 cannot be mistaken for a key, since keys end at 32; ModifyDivisionKeyRemark puts it
    // there for the combination variant.
    return CurObjNo == DivisionCombinationType || (r.Has(1) && r.P(1) == CurObjNo);
}

bool KeyAndTargetEcho(const TDivisionReply& r)
{
    return r.IsCombination() || (r.Has(2) && r.P(1) == CurObjNo && r.P(2) == CurSubObjNo);
}

bool DeviceValid(const TDivisionReply& r)
{
    if (!r.Has(1))
        return false;
    // With the window closed there is nothing to show, yet the answer still counts as received.
    if (auto* window = FindFormAs<IRoomDivisionValidLink>(RoomDivisionFormName))
        window->ShowDeviceValid(r.P(1) == 1);
    return true;
}

struct TDivisionCode {
    TDivisionHandler Handler;
    TEcho Echo = NoEcho;
};

const std::map<quint16, TDivisionCode>& DivisionCodes()
{
    static const std::map<quint16, TDivisionCode> codes = [] {
        std::map<quint16, TDivisionCode> table;
        // Answers with nothing to store and nothing to compare beyond their status.
        for (quint16 op : {0xE204, 0xE208, 0xE463, 0xE217, 0xE467, 0xE46F, 0xE21F, 0xE473})
            table[op] = {Recorded};
        table[0xE202] = {DeviceValid};
        for (quint16 op : {0xE206, 0xE461})
            table[op] = {ShowDivisionGroupInfo};
        for (quint16 op : {0xE211, 0xE471})
            table[op] = {ShowDivisionKey};
        for (quint16 op : {0xE213, 0xE477})
            table[op] = {Recorded, KeyEcho};
        for (quint16 op : {0xE215, 0xE465})
            table[op] = {ShowDivisionGroupMode};
        for (quint16 op : {0xE219, 0xE469})
            table[op] = {ShowDivisionObject, KeyAndTargetEcho};
        for (quint16 op : {0xE21B, 0xE46B})
            table[op] = {Recorded, KeyAndTargetEcho};
        table[0xE21D] = {ShowDivisionGroupDtl};
        table[0xE46D] = {ShowDivisionCombRemark};
        table[0xE475] = {ShowDivisionKeyRemarkNew};
        return table;
    }();
    return codes;
}

} // namespace

void ReceiveUDPOfRoomDivision(const QByteArray& frame, quint16 op, quint16)
{
    try {
        const auto found = DivisionCodes().find(op);
        if (found == DivisionCodes().end())
            return;
        const TDivisionReply reply(frame);
        if (reply.View.SourceSubNetID() != CurSubNetID || reply.View.SourceDeviceID() != CurDeviceID || !reply.Has(0))
            return;
        const TDivisionCode& code = found->second;
        if (reply.P(0) == ReplyRefused) {
            // A refusal names the item refused, or nothing at all.
            if (!reply.Has(1) || code.Echo(reply))
                IsReplyFail = true;
            return;
        }
        // The echo is checked before the handler runs, so an answer for another key stores
        // nothing, and the code is recorded only after the handler has succeeded.
        if (reply.P(0) == ReplyDone && code.Echo(reply) && code.Handler(reply))
            LastReplyCommand = op;
    } catch (...) {
        // The receive path goes on with the next frame; the request keeps waiting and sends again.
    }
}
