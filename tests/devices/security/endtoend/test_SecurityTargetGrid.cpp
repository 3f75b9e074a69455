// The target-grid read the basic security module editor's pages share, against the simulated 3055 over UDP: one
// request a target, rows by the number the module answered for, and the read stopped at the first failure or
// after a bounded number of answers for another target.
#include "tests/support/SimLoopbackSupport.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "comm/transport/zanUDPDatagram.h"
#include "devices/security/module/pages/unitSecurityTargetGrid.h"
#include "devices/security/protocol/zanSecurityModuleRequests.h"
#include "devices/security/zanSecurityFamily.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimSecurity.h"
#include "tools/busim/sim/zanSimUdpLink.h"
#include "ui/grids/zanStringGrid.h"

#include <QTest>

namespace test_SecurityTargetGrid {

namespace {

// The address of the simulated module, and below it the three values that open every target
// request: area 3, kind 2 and mode 1 give 03 02 01, followed by the target index.
constexpr quint8 Sub = 1;
constexpr quint8 Module = 110;
constexpr quint8 Area = 3, Kind = 2, Mode = 1;

// Runs the shared grid read without any editor window: a bare grid, one simulated module and a
// rule that decides which target each answer claims to be for.
class SecurityTargetGrid : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        RegisterSimSecurityKinds();
        RegisterSecurityFamily();
        module = &bus.AddDevice(Sub, Module, 3055, "Front door security");
        // The link is started only after the module is on the bus and the reply entry is
        // registered, so a request cannot arrive before there is something to answer and decode
        // it.
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
        grid.resize(600, 200);
        InitSecurityTargetGrid(&grid);
    }
    void TearDown() override
    {
        // The reply entries live in a registry outside this fixture, so they are removed here
        // before the base class cleans up; otherwise the next test would start with them.
        ClearReplyEntries();
        TSimLoopbackTest::TearDown();
    }
    // The module answers every target read with a scene target of sub-net 1, device 50, for the target index
    // `answered` gives.
    void AnswerFor(std::function<quint8(quint8 asked)> answered)
    {
        // The reply repeats area, kind and mode from the request and replaces only the index, so a
        // mismatch can come from nothing but the target number.
        module->AddRule({.Request = 0xD21C,
                         .Reply = 0xD21D,
                         .Build = [answered](TSimDevice&, const TFrameView& frame) -> std::optional<QByteArray> {
                             const QByteArray p = PayloadOf(frame);
                             return BytesOf({0xF8, quint8(p[0]), quint8(p[1]), quint8(p[2]), answered(quint8(p[3])),
                                             1, 1, 50, 2, 100, 0, 0});
                         }});
    }
    int Read(int from, int to, bool repeatUntilEcho)
    {
        // The reader passes the lambda a target index counted from zero: target 2 is requested as
        // index 1.
        return ReadSecurityTargetGrid(
            &grid, from, to,
            [](quint8 index) { return Read12SensorObjectShortWait(Sub, Module, Area, Kind, Mode, index); },
            repeatUntilEcho, QStringLiteral("Security"));
    }
    std::vector<QByteArray> Sent() const { return bus.PayloadsOf(0xD21C); }

    // The link holds on to the bus, so the bus is declared first; members are destroyed in reverse
    // order and the link goes before it.
    TSimBus bus;
    std::unique_ptr<TSimUdpLink> udp;
    TSimDevice* module = nullptr;
    TZanStringGrid grid;
};

// Target 2 is answered and target 3 is not, so the result is 1, the number of targets stored. Rows
// are counted from the first target asked for: target 2 lands in row 1, and a silent target leaves
// its row blank.
TEST_F(SecurityTargetGrid, EachTargetGoesToItsRowAndASilentModuleStopsTheRead)
{
    EXPECT_EQ(grid.ColCount(), SecurityTargetGridColumns);
    EXPECT_FALSE(grid.Cells(1, 0).isEmpty()) << "the heading row is captioned";
    AnswerFor([](quint8 asked) { return asked; });
    // The first request is answered and everything from the second on is dropped, including any
    // repeats.
    module->FailFrom(0xD21C, 2);
    EXPECT_EQ(Read(2, 4, true), 1);
    EXPECT_EQ(grid.RowCount(), 4) << "heading and targets 2 to 4";
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("2"));
    EXPECT_EQ(grid.Cells(2, 1), QStringLiteral("1"));
    EXPECT_EQ(grid.Cells(3, 1), QStringLiteral("50"));
    EXPECT_TRUE(grid.Cells(1, 2).isEmpty()) << "the silent target's row stays empty";
    const std::vector<QByteArray> sent = Sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front().toHex(), QByteArray("03020101"));
    // Only the last request is compared and not their number, because a silent target may be sent
    // more than once.
    EXPECT_EQ(sent.back().toHex(), QByteArray("03020102")) << "target 4 (index 3) is never asked";
}

TEST_F(SecurityTargetGrid, AnswersForAnotherTargetAreAskedAgainOnlyABoundedNumberOfTimes)
{
    // Every answer claims index 9, which never matches the index asked for, so the repeat loop can
    // end only at its limit.
    AnswerFor([](quint8) { return quint8(9); });
    EXPECT_EQ(Read(1, 2, true), 0);
    // One first request plus the allowed repeats, all for target 1. The read then gives up and
    // does not go on to target 2.
    EXPECT_EQ(Sent().size(), std::size_t(1 + SecurityTargetEchoTries));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99915")});
    EXPECT_TRUE(grid.Cells(1, 1).isEmpty());

    TestMessages().Messages.clear();
    // An empty range adds no request to the earlier count and leaves the grid with its heading and
    // a single blank row.
    EXPECT_EQ(Read(3, 2, true), 0) << "To below From reads nothing";
    EXPECT_EQ(Sent().size(), std::size_t(1 + SecurityTargetEchoTries));
    EXPECT_EQ(grid.RowCount(), 2);
}

} // namespace

} // namespace test_SecurityTargetGrid
