#pragma once
// The security family's request tests through the program's real UDP way to simulated devices on loopback: the
// family's reply entry, the devices on the bus, and readers of what reached them.

#include "tests/support/SimLoopbackSupport.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "comm/transport/zanUDPDatagram.h"
#include "devices/security/zanSecurityFamily.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimTargetWrites.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <QTest>
#include <array>
#include <memory>

class TSecurityFamilyBusTest : public TSimLoopbackTest {
protected:
    // The simulated kinds registered, the family's reply entry, the devices added; then the link is up. Callers
    // wrap it in ASSERT_NO_FATAL_FAILURE.
    void StartBus(void (*registerSimKinds)(), void (*addSimDevices)(TSimBus&))
    {
        RegisterSimTargetWriteKinds();
        registerSimKinds();
        RegisterSecurityFamily();
        addSimDevices(bus);
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
    }
    void TearDown() override
    {
        ClearReplyEntries();
        TSimLoopbackTest::TearDown();
    }

    template <std::size_t N>
    static QByteArray Bytes(const std::array<quint8, N>& a, std::size_t from = 0, std::size_t count = N)
    {
        return QByteArray(reinterpret_cast<const char*>(a.data() + from), qsizetype(count));
    }
    // The payload of the last frame of that code the simulated devices received.
    QByteArray LastSent(quint16 op)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !bus.PayloadsOf(op).empty(); }, 1000));
        const std::vector<QByteArray> sent = bus.PayloadsOf(op);
        return sent.empty() ? QByteArray() : sent.back();
    }
    void ExpectNoMessages()
    {
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
    }

    TSimBus bus;
    std::unique_ptr<TSimUdpLink> udp;
};
