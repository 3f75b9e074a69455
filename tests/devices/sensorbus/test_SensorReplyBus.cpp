// The main window's sensor requests against simulated sensors over the real UDP way on loopback, answered
// through the dispatcher and the sensor reply unit into the working tables.

#include "tests/support/SimLoopbackSupport.h"
#include "comm/zanCommunicateWay.h"
#include "comm/zanReplyRegistry.h"
#include "devices/sensor/zanSensorFamily.h"
#include "devices/sensor/zanSensorRequests.h"
#include "devices/sensor/zanSensorTables.h"
#include "foundation/zanWorkTable.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimSensorRequests.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Runs the program's sensor requests over UDP on loopback and checks the rows that the replies
// leave in the working tables. The fixture presets four simulated sensors, registers them as
// searched devices and opens the link. A test then sends requests through ExpectAnswered, which
// also demands a reply in time, and reads the tables with Rows. One test looks at the simulated
// device's memory instead, to see what a write stored.
constexpr quint8 Sub = 2;
// Device numbers on the sub-net. The fixed quint8 type lets them be passed as addresses without a
// cast.
enum : quint8 { DryContact = 5, Motion = 7, Linear = 9, Inputs = 11 };

class SensorReplyBusTest : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        RegisterSimSensorKinds();
        RegisterSensorFamily();
        LanguageType = 1;
        // The arguments after the device are type, block and level. The values differ between the
        // two sensors, so a reply filed under the wrong device would show.
        PresetSimSensorBlock(bus.AddDevice(Sub, DryContact, 80), 4, 0, 0);
        PresetSimSensorBlock(bus.AddDevice(Sub, Motion, 125), 6, 1, 1500);
        // This sensor gets a maximum level of its own, and the others keep what the simulation
        // reports by default.
        bus.AddDevice(Sub, Linear, 91).Memory["maxlevel"] = WordBytes(1200);
        bus.AddDevice(Sub, Inputs, 114);
        // The replies are filed under the DIndex of a device's row, so each sensor needs its row
        // before the first request.
        for (const auto& [device, type] : {std::pair{DryContact, 80}, {Motion, 125}, {Linear, 91}, {Inputs, 114}})
            SaveSearchedDevice(Sub, device, quint16(type), 0, 0, false, QString(), true);
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
    }
    void TearDown() override
    {
        ClearReplyEntries();
        TSimLoopbackTest::TearDown();
    }

    // The statement must have one placeholder, which receives the device's index. Each row becomes
    // one string with its columns joined by "|" in the order selected. NULL is written out, so a
    // value never stored can be told from 0 or an empty text.
    static QStringList Rows(const QString& sql, quint8 deviceID)
    {
        QStringList rows;
        QSqlQuery query(PublicConnection);
        EXPECT_TRUE(RunStatement(query, sql, {SensorDeviceIndex(Sub, deviceID)})) << sql.toStdString();
        while (query.next()) {
            QStringList fields;
            for (int i = 0; i < query.record().count(); ++i)
                fields << (query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
            rows << fields.join('|');
        }
        return rows;
    }
    // Runs the request and checks it ended on the sensor's answer, not on a time-out.
    static void ExpectAnswered(const std::function<bool()>& request)
    {
        QElapsedTimer took;
        took.start();
        EXPECT_TRUE(request());
        // A request that waited for its time-out would take at least ReplyTimeoutMs, so a shorter
        // time shows that an answer ended it.
        EXPECT_LT(took.elapsed(), ReplyTimeoutMs);
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(", ").toStdString();
    }

    // Declared before the link, so the link is destroyed first and never outlives the bus it was
    // built on.
    TSimBus bus;
    std::unique_ptr<TSimUdpLink> udp;
};

TEST_F(SensorReplyBusTest, BlockReadsFillTheBlockTables)
{
    ExpectAnswered([] { return ReadSensorBlockInfo(Sub, DryContact, 0, 1, true); });
    ExpectAnswered([] { return ReadSensorBlockInfo(Sub, Motion, 1, 1, true); });
    EXPECT_EQ(Rows("select SensorType, ActionType from tmpSensorTypeInfo where DIndex=?", DryContact),
              QStringList{"4|1"});
    // The dry contact sensor's block is stored without a level, and NULL shows that. The motion
    // sensor's row below carries 1500 and the flag that its level has been read.
    EXPECT_EQ(Rows("select SensorType, BlockID, LevelStart from tmpSensorBlockInfo where DIndex=?", DryContact),
              QStringList{"4|0|NULL"});
    EXPECT_EQ(Rows("select SensorType, BlockID, LevelStart, IsHadUpdatedLevel from tmpSensorBlockInfo"
                   " where DIndex=?",
                   Motion),
              QStringList{"6|1|1500|1"});
    EXPECT_EQ(Rows("select IsHadUpdatedSensorType from tmpDevice where DIndex=?", Motion), QStringList{"1"});
}

TEST_F(SensorReplyBusTest, MaximumLevelsArriveAsEachTypeReportsThem)
{
    ExpectAnswered([] { return ReadSensorMaxLevel(Sub, Linear, 1); });
    // No maximum was preset for this sensor, so 20000 is the simulation's own figure, against the
    // 1200 preset for the other.
    ExpectAnswered([] { return ReadSensorMaxLevel(Sub, Motion, 1); });
    EXPECT_EQ(Rows("select MaxLevel, IsHadUpdatedMaxLevel from tmpDevice where DIndex=?", Linear),
              QStringList{"1200|1"});
    EXPECT_EQ(Rows("select MaxLevel from tmpDevice where DIndex=?", Motion), QStringList{"20000"});
}

TEST_F(SensorReplyBusTest, TheTwelveChannelSensorConfirmsItsPowerOnStateAndATarget)
{
    ExpectAnswered([] { return ReadMultiSensorPowerOnResume(Sub, Inputs, 1, true); });
    ExpectAnswered([] { return Modify12SensorObjectInfo(Sub, Inputs, 3, 1, 2, 1, 9, 0, 5, 7, 1, 30, 114, 0); });
    // The target is kept under the first three numbers after the address, 3, 1 and 2. The run time
    // of 1 minute 30 seconds is stored as 90 seconds in two bytes, 0 and 90.
    EXPECT_EQ(bus.FindDevice(Sub, Inputs)->Memory[QByteArrayLiteral("target") + BytesOf({3, 1, 2})],
              BytesOf({0, 1, 9, 5, 7, 0, 90}));
}

} // namespace
