// Sensor targets across the two families that carry them: the sensor family writes a target record, the IR
// family's target read brings it back, and the sensor reply unit stores it; against the simulated sensors over
// the real UDP way on loopback, as the program registers its families.

#include "tests/support/SimLoopbackSupport.h"
#include "app/families/zanFamilies.h"
#include "comm/transport/zanCommunicateWay.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/remote/protocol/unitUDPSentconstDeviceAreaIRReceiveAndSender.h"
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaSwitchSensor.h"
#include "devices/sensor/protocol/zanSensorState.h"
#include "devices/sensor/protocol/zanSensorTables.h"
#include "foundation/database/zanWorkTable.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <QSqlQuery>
#include <memory>

namespace test_SensorTargetsBus {

namespace {

// The subnet shared by the simulated devices and by the requests in the tests, so both sides
// address the same place.
constexpr quint8 Sub = 2;
// Device numbers on that subnet, not device types; SetUp pairs them with the types 80, 96 and 81.
enum : quint8 { Contacts = 5, Presence = 7, Linear = 9 };

class SensorTargetsBusTest : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        RegisterAllFamilies();
        RegisterSimSensorKinds();
        LanguageType = 1;
        // The first element spells out std::pair, which fixes the element type for the two bare
        // braces after it.
        for (const auto& [device, type] : {std::pair{Contacts, 80}, {Presence, 96}, {Linear, 81}}) {
            bus.AddDevice(Sub, device, quint16(type));
            // The same address and type go to the simulated bus and to the program's searched
            // devices, so the two must be changed together.
            SaveSearchedDevice(Sub, device, quint16(type), 0, 0, false, QString(), true);
        }
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        // A fatal failure here ends SetUp, and googletest then skips the test body, so no test
        // runs without its link.
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
    }
    void TearDown() override
    {
        // Reply entries go before the base tears down, so the next test can register its families
        // afresh.
        ClearReplyEntries();
        TSimLoopbackTest::TearDown();
    }
    // The stored target: address, kind, parameters and run time.
    static QString StoredTarget(quint8 device, int sensorType, int block, int object)
    {
        QSqlQuery query(PublicConnection);
        // An EXPECT is used because a function that returns a value cannot hold a fatal assertion.
        // A failed statement is reported here and then also yields "none".
        EXPECT_TRUE(RunStatement(query,
                                 QStringLiteral("select SubNetID, DeviceID, Kind, FirstParameter, SecondParameter,"
                                                " RunTimeMinute, RunTimeSecond, IsHadUpdated from tmpSensorObjectInfo"
                                                " where DIndex=? and SensorType=? and BlockID=? and ObjectID=?"),
                                 {SensorDeviceIndex(Sub, device), sensorType, block, object}));
        if (!query.next())
            return QStringLiteral("none");
        QStringList fields;
        // Eight is the number of columns selected above; a column added there needs the bound
        // raised too.
        for (int i = 0; i < 8; ++i)
            fields << query.value(i).toString();
        return fields.join('|');
    }

    // Declared before udp, so the link is destroyed before the bus it was given.
    TSimBus bus;
    std::unique_ptr<TSimUdpLink> udp;
};

TEST_F(SensorTargetsBusTest, TenAndSevenByteTargetsReadBackAsWritten)
{
    const TSensorTargetWrite full{.SensorType = 2, .Block = 1, .ObjectID = 3, .SubNetID = 1, .DeviceID = 9,
                                  .Kind = 3, .FirstParameter = 4, .SecondParameter = 100, .Minutes = 2,
                                  .Seconds = 5};
    EXPECT_TRUE(ModifySensorBlockObjectInfo(Sub, Presence, 96, full));
    EXPECT_TRUE(ReadSensorBlockObjectInfoD814(Sub, Presence, 96, 2, 1, 3, 0));
    // The tail "2|5|1" is two minutes, five seconds and the flag that marks the row as read from
    // the device.
    EXPECT_EQ(StoredTarget(Presence, 2, 1, 3), "1|9|3|4|100|2|5|1");

    // The short record packs the kind over the first parameter and has no run time.
    const TSensorTargetWrite packed{.SensorType = 4, .Block = 0, .ObjectID = 1, .SubNetID = 1, .DeviceID = 12,
                                    .Kind = 2, .FirstParameter = 5, .SecondParameter = 6};
    for (const quint8 device : {Contacts, Linear}) {
        SCOPED_TRACE(device);
        EXPECT_TRUE(ModifySensorBlockObjectInfo(Sub, device, device == Contacts ? 80 : 81, packed));
        EXPECT_TRUE(ReadSensorBlockObjectInfoD814(Sub, device, device == Contacts ? 80 : 81, 4, 0, 1, 0));
        const QString stored = StoredTarget(device, 4, 0, 1);
        // Only the start is compared, because this record carries no run time. The bar after the 6
        // keeps a value such as 60 from matching.
        EXPECT_TRUE(stored.startsWith("1|12|2|5|6|")) << stored.toStdString();
    }
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(", ").toStdString();
}

TEST_F(SensorTargetsBusTest, ACopyReadFillsTheCopyBufferAndStoresNothing)
{
    const TSensorTargetWrite target{.SensorType = 2, .Block = 0, .ObjectID = 0, .SubNetID = 1, .DeviceID = 9,
                                    .Kind = 3, .FirstParameter = 4, .SecondParameter = 100, .Minutes = 0,
                                    .Seconds = 10};
    EXPECT_TRUE(ModifySensorBlockObjectInfo(Sub, Presence, 96, target));
    // The context in the last argument decides where the reply goes: 0 stored it in the table
    // above, while this one sends it to the copy buffer.
    EXPECT_TRUE(ReadSensorBlockObjectInfoD814(Sub, Presence, 96, 2, 0, 0, CopySensorTargetContext));
    QByteArray copied;
    for (quint8 byte : CopiedSensorTarget)
        copied += char(byte);
    // The kind comes first here, ahead of the address 1 and 9; 64 is the level 100 and 0a the ten
    // seconds.
    EXPECT_EQ(copied.toHex(' '), "03 01 09 04 64 00 0a") << "kind, address, parameters, run time";
    // "none" means that the table has no row at all, since a row with its flag unset would still
    // give eight fields.
    EXPECT_EQ(StoredTarget(Presence, 2, 0, 0), "none");
}

} // namespace

} // namespace test_SensorTargetsBus
