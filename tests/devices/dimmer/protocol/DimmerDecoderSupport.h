#pragma once
// The dimmer decoders with the family's own decoders behind the reply entry: frames built from the modules'
// layouts, the working tables read back as compact rows, and the windows the contexts name as fakes.

#include "tests/support/QStringPrinting.h"
#include "tests/devices/dimmer/protocol/DimmerTestSupport.h"
#include "devices/dimmer/protocol/unitRecQueChnsInfo.h"
#include "devices/dimmer/protocol/unitRecQueChnsRemark.h"
#include "devices/dimmer/protocol/unitRecQueDecoders.h"
#include "devices/dimmer/protocol/unitRecQueDistribute.h"
#include "devices/dimmer/protocol/unitRecQueFire.h"
#include "devices/dimmer/protocol/unitRecQueGroup96.h"
#include "devices/dimmer/load/unitRecQueLoad.h"
#include "devices/dimmer/load/unitRecQueLoadWarn.h"
#include "devices/dimmer/protocol/unitRecQueScene.h"
#include "devices/dimmer/protocol/unitRecQueSeries.h"
#include "devices/dimmer/protocol/unitRecQueZone.h"
#include "devices/dimmer/protocol/unitRecUDPconstDeviceAreaQue.h"
#include "foundation/database/zanDBAccess.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <span>

inline std::span<const quint8> Span(const QByteArray& frame)
{
    return {reinterpret_cast<const quint8*>(frame.constData()), std::size_t(frame.size())};
}

// The rows of a select, each row's values joined by "|".
inline QStringList Rows(const QString& sql, const TSqlParams& params = {})
{
    QSqlQuery query(PublicConnection);
    QString error;
    EXPECT_TRUE(RunStatement(query, sql, params, &error)) << error.toStdString();
    QStringList rows;
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i)
            values << query.value(i).toString();
        rows << values.join('|');
    }
    return rows;
}

class TDimmerDecoderTest : public TDimmerTest {
protected:
    void SetUp() override
    {
        TDimmerTest::SetUp();
        SetQueReplyDecoders(&QueDecoders());
    }

    static int DIndexOf(quint8 deviceID)
    {
        return Rows(QStringLiteral("select DIndex from tmpDevice where SubNetID=1 and DeviceID=?"), {deviceID})
            .value(0)
            .toInt();
    }
    // The device as the editor's device combos show it: "1-device-model".
    static QString DeviceText(quint8 deviceID)
    {
        return QStringLiteral("1-%1-").arg(deviceID) +
               Rows(QStringLiteral("select Model from tmpDevice where SubNetID=1 and DeviceID=?"), {deviceID}).value(0);
    }
    // A frame of device 1/deviceID of the type, from its length byte on; a long frame gets its count first (the
    // whole payload, the count's two bytes included).
    static QByteArray FrameOf(quint8 deviceID, quint16 deviceType, quint16 op, const QByteArray& data, bool isLong)
    {
        const QByteArray payload = isLong ? QueWordBytes(quint16(data.size() + 2)) + data : data;
        return BuildFrameFrom({1, deviceID, deviceType}, reinterpret_cast<const quint8*>(payload.constData()),
                              int(payload.size()), op, 1, 254, isLong)
            .mid(2);
    }
    static QByteArray LongModuleFrame(quint8 deviceID, quint16 op, const QByteArray& data)
    {
        for (const TSimModuleType& module : SimModules)
            if (module.DeviceID == deviceID)
                return FrameOf(deviceID, module.DeviceType, op, data, true);
        return {};
    }
    static QByteArray QueWordBytes(quint16 value) { return QByteArray(1, char(value >> 8)) + char(value & 0xFF); }

    // The frame through the reply entry, as the dispatcher hands it over with the pending request's context.
    void Receive(const QByteArray& frame, quint16 context)
    {
        CurContextCode = context;
        RecQueReply(frame, TFrameView(frame).OperationCode(), context);
    }
    // The zones of the old-layout module through its configuration reply: the zone of each channel.
    void GiveZones(quint8 deviceID, quint8 zones, const QByteArray& zoneOfChannel)
    {
        ShowQueCtrlConfig(Span(ModuleFrame(deviceID, 0x0005, Hex("0100 0000") + char(zones) + zoneOfChannel)), 0);
    }
};
