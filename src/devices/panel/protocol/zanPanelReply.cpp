#include "devices/panel/protocol/zanPanelReply.h"

#include "devices/panel/protocol/zanPanelKeyRemark.h"
#include "devices/panel/protocol/zanPanelReplyFrame.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "devices/panel/protocol/zanPanelDisplay.h"
#include "devices/panel/protocol/zanPanelLEDBlockStore.h"
#include "familylinks/zanPanelKeyRemarkEcho.h"
#include "foundation/state/zanReplyState.h"

#include <map>
#include <span>

TPanelReplyStores& PanelReplyStores()
{
    static TPanelReplyStores stores;
    return stores;
}

namespace {

constexpr quint16 KeyLockLEDContext = 172;

// Releases when the store is installed and says it stored the reply.
void ReleaseIfStored(const TPanelReply& r, const TPanelReplyStore& store)
{
    if (store && store(r.Frame, r.Context))
        r.Release();
}

bool EchoesKeyFunction(const TPanelReply& r)
{
    return r.Has(1) && r.P(0) == CurKeyNo && r.P(1) == CurKeyFunIndex;
}

void RecordKeyFunctionEcho(const TPanelReply& r)
{
    PanelReplyKeyNo = r.P(0);
    PanelReplyFunNo = r.P(1);
}

// A key function read: the echo is recorded only with the stored reply, since the read ends on the echo.
void StoreKeyFunction(const TPanelReply& r)
{
    const TPanelReplyStore& store = PanelReplyStores().SaveKeyTargets;
    if (!EchoesKeyFunction(r) || !store || !store(r.Frame, r.Context))
        return;
    RecordKeyFunctionEcho(r);
    r.Release();
}

void ConfirmKeyFunction(const TPanelReply& r)
{
    if (!EchoesKeyFunction(r))
        return;
    RecordKeyFunctionEcho(r);
    r.Release();
}

// Key targets a panel sends on its own, stored without an echo test.
void StoreSentKeyFunction(const TPanelReply& r)
{
    ReleaseIfStored(r, PanelReplyStores().SaveKeyTargets);
}

// Only the answer of the read that waits is shown and stored: a panel's unrequested remark changes nothing.
void StoreKeyRemark(const TPanelReply& r)
{
    if (!AnswersPanelKeyRemarkRead(r.Frame) || !ShowPanelKeyRemark(r.Frame, r.Context))
        return;
    PanelReplyKeyRemarkNo = r.P(0);
    RecRemarkRemoteIndex = r.P(21);
    r.Release();
}

void ShowLEDLevels(const TPanelReply& r)
{
    r.Release();
    // Context 172 keeps the whole block for the key lock, which writes it back.
    if (r.Context == KeyLockLEDContext && r.Has(10)) {
        QByteArray payload;
        for (int i = 0; i <= 10; ++i)
            payload.append(char(r.P(i)));
        if (const auto block = DecodePanelLEDBlock(payload))
            StorePanelLEDBlock(r.View.SourceSubNetID(), r.View.SourceDeviceID(), *block);
    }
    const std::span<const quint8> bytes(reinterpret_cast<const quint8*>(r.Frame.constData()),
                                        std::size_t(r.Frame.size()));
    ShowPanelLEDLevel(bytes, int(r.Frame.size()), r.Context);
}

void StoreAssembledKey(const TPanelReply& r)
{
    if (!r.Has(2) || r.P(1) != PanelAssembledValue)
        return;
    PanelAssembledType = r.P(2);
    r.Release();
}

void StoreCloseDelayOfKey(const TPanelReply& r)
{
    ReleaseIfStored(r, PanelReplyStores().SaveKeyCloseDelay);
}

void StoreKeyMutex(const TPanelReply& r)
{
    ReleaseIfStored(r, PanelReplyStores().SaveKeyMutex);
}

void StoreDMXStartAddr(const TPanelReply& r)
{
    ReleaseIfStored(r, PanelReplyStores().SaveDMXStartAddrAndTarryValue);
}

// An HVAC object: stored when it is the one asked for; another object only releases the read.
void StoreAirObject(const TPanelReply& r)
{
    if (!r.Has(0))
        return;
    if (r.Status() == PanelRefused) {
        r.Refuse();
        return;
    }
    if (r.Status() != PanelDone || !r.Has(2))
        return;
    IsPanelReplyOK = 1;
    if (r.P(1) != AirObjReqNo || r.P(2) != AirObjReqNo2) {
        r.Release();
        return;
    }
    // The object asked for, cut short of its record: asked again rather than taken as read.
    constexpr int lastRecordByte = 9;
    if (!r.Has(lastRecordByte) || !PanelReplyStores().SaveAirObjInfo)
        return;
    AirObjReplyNo = r.P(1);
    AirObjReplyNo2 = r.P(2);
    PanelReplyStores().SaveAirObjInfo(r.Frame, r.Context);
    r.Release();
}

const std::map<quint16, TPanelReplyHandler>& KeyHandlers()
{
    static const std::map<quint16, TPanelReplyHandler> handlers = {
        {0xE001, StoreKeyFunction},     {0xE003, ConfirmKeyFunction}, {0xF035, StoreSentKeyFunction},
        {0xE005, StoreKeyRemark},       {0xE011, ShowLEDLevels},      {0xE111, StoreAssembledKey},
        {0xE115, StoreCloseDelayOfKey}, {0xE321, StoreKeyMutex},      {0xEFF5, StoreDMXStartAddr},
        {0xE0F5, StoreAirObject},
    };
    return handlers;
}

} // namespace

TPanelReplyHandler PanelKeyHandler(quint16 op)
{
    const auto found = KeyHandlers().find(op);
    return found == KeyHandlers().end() ? nullptr : found->second;
}

void ProcessPanelReply(const QByteArray& frame, quint16 op, quint16 contextCode)
{
    try {
        const TPanelReply reply(frame, op, contextCode);
        if (reply.View.SourceSubNetID() != CurSubNetID || reply.View.SourceDeviceID() != CurDeviceID)
            return;
        for (auto handlerOf : {PanelStatusHandler, PanelBufferHandler, PanelKeyHandler})
            if (TPanelReplyHandler handler = handlerOf(op)) {
                handler(reply);
                return;
            }
    } catch (...) {
        // A frame that raises is dropped: the request keeps waiting and sends again.
    }
}
