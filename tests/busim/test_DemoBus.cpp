// The demo installation busim simulates: every device at an address (and with a MAC) of its own, and the guide's
// table of the demo's devices listing exactly them.
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimDemo.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace test_DemoBus {

namespace {

QString Address(const TSimDevice& device)
{
    return QStringLiteral("%1/%2").arg(device.SubNetID).arg(device.DeviceID);
}

class DemoBus : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterEverySimKind(); }
    void SetUp() override { AddSimDemoDevices(bus); }
    TSimBus bus;
};

TEST_F(DemoBus, EveryDeviceHasAnAddressAndAMACOfItsOwn)
{
    ASSERT_FALSE(bus.Devices().empty());
    QSet<QString> addresses;
    QSet<QByteArray> macs;
    for (const TSimDevice& device : bus.Devices()) {
        EXPECT_FALSE(addresses.contains(Address(device))) << Address(device).toStdString() << " twice";
        EXPECT_FALSE(macs.contains(device.MAC())) << device.MAC().toHex().toStdString() << " twice";
        addresses.insert(Address(device));
        macs.insert(device.MAC());
    }
    EXPECT_TRUE(bus.Requests.empty()) << "the presets leave no requests behind";
}

TEST_F(DemoBus, TheGuideListsEveryDeviceWithItsTypeAndRemark)
{
    QFile guide(QStringLiteral(TAVIX_GUIDE_PATH));
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
    // Rows "| sub-net/device | type | remark | what it is |" of the demo's table.
    const QRegularExpression row(QStringLiteral("^\\| (\\d+/\\d+) \\| (\\d+) \\| ([^|]+) \\|"),
                                 QRegularExpression::MultilineOption);
    QStringList listed;
    for (auto match = row.globalMatch(QString::fromUtf8(guide.readAll())); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        listed << m.captured(1) + " " + m.captured(2) + " " + m.captured(3).trimmed();
    }
    QStringList simulated;
    for (const TSimDevice& device : bus.Devices())
        simulated << Address(device) + " " + QString::number(device.DeviceType) + " "
                         + QString::fromLatin1(device.Remark()).trimmed();
    listed.sort();
    simulated.sort();
    EXPECT_EQ(listed.join('\n').toStdString(), simulated.join('\n').toStdString());
}

} // namespace

} // namespace test_DemoBus
