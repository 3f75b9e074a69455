#include "devices/sensor/protocol/zanSensorReply.h"

#include "devices/sensor/protocol/zanSensorReplyFrame.h"
#include "devices/sensor/protocol/zanSensorTables.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/database/zanWorkTable.h"

#include <QSqlQuery>
#include <map>

void TSensorReply::Seen() const
{
    LastReplyCommand = Op;
}

void TSensorReply::Refuse() const
{
    IsReplyFail = true;
}

void TSensorReply::StatusAt(int i) const
{
    if (!Has(i))
        return;
    if (P(i) == SensorDone)
        Seen();
    else if (P(i) == SensorRefused)
        Refuse();
}

void TSensorReply::StrictStatusAt(int i) const
{
    if (!Has(i))
        return;
    if (P(i) == SensorDone)
        Seen();
    else
        Refuse();
}

QVariant TSensorReply::KeyByAddress() const
{
    return SensorDeviceIndex(SourceSubNetID(), SourceDeviceID());
}

QVariant TSensorReply::KeyByType() const
{
    TCachedQuery query;
    QString dIndex;
    GetDIndexFrmDeviceType(query, SourceSubNetID(), SourceDeviceID(), SourceType(), true, dIndex);
    dIndex = dIndex.trimmed();
    return dIndex.isEmpty() ? QVariant() : DIndexParam(dIndex);
}

namespace {

// The stores whose failures the editors must hear of: an exception in them is shown with the store's name.
const std::map<quint16, const char*>& ReportingStores()
{
    static const std::map<quint16, const char*> stores = {
        {0xD831, "ShowSensorJumpinessValue"}, {0xD82D, "ShowTouchoffAgain"},      {0xE019, "ShowSensorEnable"},
        {0xD801, "ShowSensorCurLevel"},       {0xD821, "ShowSensorChangeValue"},  {0xD81B, "ShowSensorMaxLevel"},
        {0xD813, "ShowSensorBlockInfo"},      {0xD231, "Show12SensorMode"},       {0xD219, "Show12SensorOffDelay"},
        {0xD211, "Show12SensorOnOffRemark"},
    };
    return stores;
}

TSensorReplyHandler HandlerOf(quint16 op)
{
    for (auto group : {SensorStatusHandler, SensorSettingHandler, Sensor12ChannelHandler})
        if (TSensorReplyHandler handler = group(op))
            return handler;
    return nullptr;
}

} // namespace

void ReceiveUDPOfSwitchSensor(const QByteArray& frame, quint16 op, quint16 contextCode)
{
    try {
        const TSensorReply reply(frame, op, contextCode);
        // Every code, the plain confirmations included, is taken only from the device asked: a stray
        // confirmation from another device must not end a write that the asked device never did.
        if (reply.SourceSubNetID() != CurSubNetID || reply.SourceDeviceID() != CurDeviceID)
            return;
        const TSensorReplyHandler handler = HandlerOf(op);
        if (!handler)
            return;
        try {
            handler(reply);
        } catch (const std::exception& e) {
            const auto reporting = ReportingStores().find(op);
            if (reporting != ReportingStores().end())
                ShowErrorBox(e, QStringLiteral("(%1)").arg(QLatin1String(reporting->second)));
        }
    } catch (...) {
        // A frame that raises is dropped: the request keeps waiting and asks again.
    }
}
