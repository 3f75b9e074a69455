#pragma once
// The room-division requests against the simulated 200 (combinations, 1/50, DIndex 11) and 202 (groups, 1/51,
// DIndex 12) in the same process, on the fake clock, their answers stored by the real reply entry
// (RegisterRoomFamily). A third address, 1/52, is listed as a 202 but is not on the bus.

#include "tests/devices/room/protocol/CurtainSimTestSupport.h"
#include "tools/busim/sim/zanSimRoomDivision.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace division_sim {

using curtain_sim::TMainTitled;

constexpr quint8 Sub = 1;
constexpr quint8 Comb = 50;     // type 200
constexpr quint8 Groups = 51;   // type 202
constexpr quint8 Unlisted = 52; // type 202, not on the bus
constexpr quint16 CombType = 200;
constexpr quint16 GroupType = 202;

// The fields of the first row of a select joined by "|"; "<none>" without a row.
inline QString Row(const QString& sql, const TSqlParams& params = {})
{
    QSqlQuery query(PublicConnection);
    if (!RunStatement(query, sql, params) || !query.next())
        return QStringLiteral("<none>");
    QStringList fields;
    for (int i = 0; i < query.record().count(); ++i)
        fields << query.value(i).toString();
    return fields.join('|');
}

class TDivisionSimTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterSimRoomKinds();
        RegisterRoomFamily();
        PresetSimRoomDivision(bus.AddDevice(Sub, Comb, CombType, "Ballroom"));
        PresetSimRoomDivision(bus.AddDevice(Sub, Groups, GroupType, "Meeting rooms"));
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType) values "
                                           "(11, 1, 50, 200), (12, 1, 51, 202), (13, 1, 52, 202)")));
        SetBusTransport(&loop);
    }
    void TearDown() override
    {
        SetBusTransport(nullptr);
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    TSimDevice& Device(quint8 deviceID) { return *bus.FindDevice(Sub, deviceID); }
    void Restart()
    {
        loop.Frames.clear();
        loop.SentAt.clear();
        clock.events.clear();
        TestMessages().Clear();
    }

    TMainTitled main;
    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
};

} // namespace division_sim
