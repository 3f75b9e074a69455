// The GPRS module's requests through the program's real UDP way to the simulated module (1/112) on loopback:
// what reaches the bus byte for byte, and records written, read back and decoded equal.
#include "tests/support/SimLoopbackSupport.h"
#include "comm/transport/zanCommunicateWay.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "comm/transport/zanUDPDatagram.h"
#include "devices/security/gprs/zanGPRSRecords.h"
#include "devices/security/gprs/zanGPRSRequests.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "devices/security/zanSecurityFamily.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCatalogue.h"
#include "foundation/state/zanTransportState.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimGprs.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <QTest>
#include <functional>

namespace test_GPRSBus {

namespace {

// Requests travel over loopback to a simulated module, which logs each payload and answers. The
// first test compares the logged bytes, the second follows records through write, read and
// decoding, and the third has the module refuse. Answers arrive as raw bytes in RecBuf and decoded
// in PhoneGroups, PhoneReports and PhoneInfos, which outlive a single request, so a test clears
// what could hold an older result. The fixture has to register the reply handling and start the
// link before anything is sent.
constexpr quint8 Sub = 1;
constexpr quint8 Dev = 112;

class GPRSBusTest : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        // The catalogue row that makes type 33 a device of area 33, so that its replies reach the GPRS entry.
        ASSERT_TRUE(ExecSQL("insert or replace into defDeviceType (DeviceType, DeviceArea, Model) values (33, 33, 'GPRS')"));
        NoteCatalogueChanged();
        RegisterSimGprsKinds();
        RegisterSecurityFamily();
        // The module is put on the bus before the link starts, so the first request already finds
        // it.
        AddSimDemoGprs(bus);
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
    }
    void TearDown() override
    {
        // The fixture undoes its own registrations first and leaves the base class for last, the
        // reverse of SetUp.
        ClearReplyEntries();
        NoteCatalogueChanged();
        TSimLoopbackTest::TearDown();
    }
    // Waits up to a second, with events still being processed, for a request with this operation
    // code and returns the newest one. If none comes, the expectation fails and an empty array is
    // returned, since back() on an empty vector is undefined. Some cases expect an empty payload,
    // so that expectation is what tells "sent without data" from "not sent".
    QByteArray LastSent(quint16 op)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !bus.PayloadsOf(op).empty(); }, 1000));
        const std::vector<QByteArray> sent = bus.PayloadsOf(op);
        return sent.empty() ? QByteArray() : sent.back();
    }
    // Puts the length in front of the data, not counting the length itself: a report part of 2 +
    // 598 bytes is announced as 600. Long({}) is thus a length of zero and not the same as an
    // empty payload.
    static QByteArray Long(const QByteArray& data) { return WordBytes(quint16(data.size())) + data; }
    // Copies the bytes, so a later answer does not change the result. The range is not checked;
    // from + count must stay within RecBuf.
    static QByteArray RecBufBytes(int from, int count)
    {
        return QByteArray(reinterpret_cast<const char*>(RecBuf.data()) + from, count);
    }

    TSimBus bus;
    // Declared after bus so that it is destroyed first, because the link is built on that bus.
    std::unique_ptr<TSimUdpLink> udp;
};

TEST_F(GPRSBusTest, EveryRequestReachesTheModuleByteForByteAndEndsOnItsAnswer)
{
    // The encoded records are kept in locals because the lambdas refer to them and the table
    // expects the same bytes on the bus.
    const QByteArray group = EncodePhoneGroup(3, {});
    const QByteArray control = EncodeSimpleControl({}, {'a', 'b', 'c', 'd', 'e', 'f'});
    const QByteArray query = EncodeSimpleQuery({}, {"x", "y", "z", "w"});
    const QByteArray part(598, 'p');
    const QByteArray transfer = EncodeTransferNumbers({{"1", "r"}});
    const QByteArray temporary = EncodeTempNumbers({{"2", "m"}});
    // Some payloads differ from the arguments. The centre number is filled up with E to 16
    // characters and the area code to 6, so "86" becomes "86EEEE". The clock sends 2026 as 26 and
    // has a 1 behind the date, a Sunday, for which there is no argument. Of the flags 0xFF only
    // the top two bits go out, as 0xC0, followed by a zero byte.
    struct Case {
        const char* name;
        std::function<bool()> run;
        quint16 op;
        QByteArray sent;
    } const cases[] = {
        {"group write", [&] { return ModifyGPRSControlGroup(Sub, Dev, group, "g"); }, 0xC019, Long(group)},
        {"group read", [] { return ReadGPRSControlGroup(Sub, Dev, 3, "g"); }, 0xC017, Long(BytesOf({3}))},
        {"group write end", [] { return FinishGPRSGroupWrite(Sub, Dev); }, 0xC01B, Long({})},
        {"simple control write", [&] { return ModifyGPRSSimpleControl(Sub, Dev, control, "c"); }, 0xC020, Long(control)},
        {"simple control read", [] { return ReadGPRSSimpleControl(Sub, Dev, "c"); }, 0xC01D, {}},
        {"simple query write", [&] { return ModifyGPRSSimpleQuery(Sub, Dev, query, "q"); }, 0xC024, Long(query)},
        {"simple query read", [] { return ReadGPRSSimpleQuery(Sub, Dev, "q"); }, 0xC022, {}},
        {"centre", [] { return ModifyGPRSMessageCentre(Sub, Dev, "13800100500123", "m"); }, 0xC040,
         QByteArray("13800100500123EE")},
        {"clock", [] { return ModifyGPRSDateTime(Sub, Dev, QDate(2026, 12, 13), 8, 9, 10, "d"); }, 0xC04C,
         BytesOf({26, 12, 13, 1, 8, 9, 10})},
        {"centre and clock", [] { return ReadGPRSCentreAndTime(Sub, Dev, "d"); }, 0xC04E, {}},
        {"report write", [&] { return ModifyGPRSReportPart(Sub, Dev, 23, 2, part, "r"); }, 0xC062,
         Long(BytesOf({23, 2}) + part)},
        {"report read", [] { return ReadGPRSReportPart(Sub, Dev, 23, 2, "r"); }, 0xC060, Long(BytesOf({23, 2}))},
        {"transfer write", [&] { return ModifyGPRSTransferNumbers(Sub, Dev, transfer); }, 0xC066, Long(transfer)},
        {"transfer read", [] { return ReadGPRSTransferNumbers(Sub, Dev, "t"); }, 0xC064, {}},
        {"temporary write", [&] { return ModifyGPRSTempNumbers(Sub, Dev, temporary, "t"); }, 0xC06E, Long(temporary)},
        {"temporary read", [] { return ReadGPRSTempNumbers(Sub, Dev, "t"); }, 0xC06C, Long({})},
        {"area write", [] { return ModifyGPRSAreaCode(Sub, Dev, "86", "a"); }, 0xC074, QByteArray("86EEEE")},
        {"area read", [] { return ReadGPRSAreaCode(Sub, Dev, "a"); }, 0xC072, {}},
        {"flags write", [] { return ModifyGPRSTransferFlags(Sub, Dev, 0xFF); }, 0xC086, Long(BytesOf({0xC0, 0}))},
        {"flags read", [] { return ReadGPRSTransferFlags(Sub, Dev, "f"); }, 0xC084, {}},
    };
    // Gives the list its 21 places before the temporary numbers are read.
    PhoneInfos.assign(21, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case so that LastSent cannot return an earlier request.
        bus.Requests.clear();
        EXPECT_TRUE(c.run());
        EXPECT_EQ(LastSent(c.op).toHex(), c.sent.toHex());
    }
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
}

TEST_F(GPRSBusTest, RecordsWrittenAreReadBackEqual)
{
    TPhoneGroup group;
    group.Remark = "Night";
    // Chinese text checks that characters beyond one byte survive encoding and decoding.
    group.SMSText = QStringLiteral("关灯");
    group.Phones[3] = {"13800138000", "Owner"};
    group.Targets[2] = {0xAA, 1, 40, 2, 7, 255, 0, 0};
    group.Feedback = true;
    // The group number is part of the record: 98 given here is the number read below and the index
    // in PhoneGroups.
    const QByteArray record = EncodePhoneGroup(98, group);
    ASSERT_TRUE(ModifyGPRSControlGroup(Sub, Dev, record, "g"));
    ASSERT_TRUE(FinishGPRSGroupWrite(Sub, Dev));
    ASSERT_TRUE(ReadGPRSControlGroup(Sub, Dev, 98, "g"));
    // The raw answer is compared first, over the full 871 bytes, so a decoding mistake can be told
    // from a wrong transfer.
    EXPECT_EQ(RecBufBytes(0, 871), record);
    EXPECT_EQ(PhoneGroups[98].Phones[3], group.Phones[3]);
    EXPECT_EQ(PhoneGroups[98].Targets[2], group.Targets[2]);
    EXPECT_EQ(PhoneGroups[98].SMSText, group.SMSText);
    EXPECT_TRUE(PhoneGroups[98].Feedback);

    TphoneReport report;
    report.Remark = "Alarm";
    report.Entries[4] = {"Guard", "110", QStringLiteral("有人闯入"), true};
    const QByteArray reportBytes = EncodePhoneReport(report);
    // The report is too long for one request and goes in three parts of 598 bytes, from offsets 0,
    // 598 and 1196, together 1794.
    for (quint8 p = 0; p < 3; ++p)
        ASSERT_TRUE(ModifyGPRSReportPart(Sub, Dev, 23, p, reportBytes.mid(598 * p, 598), "r"));
    // The group read above left its bytes here; zeroing them means the report must come entirely
    // from the three reads.
    RecBuf.fill(0);
    for (quint8 p = 0; p < 3; ++p)
        ASSERT_TRUE(ReadGPRSReportPart(Sub, Dev, 23, p, "r"));
    EXPECT_EQ(RecBufBytes(0, 1794), reportBytes);
    EXPECT_EQ(PhoneReports[23], report);

    std::vector<TPhoneInfo> temporary(21);
    temporary[0] = {"13900000000", "Manager"};
    // The first and the last place are used, so a list cut short or shifted by one would not
    // compare equal. The 19 between must come back blank.
    temporary[20] = {"555", "Last"};
    ASSERT_TRUE(ModifyGPRSTempNumbers(Sub, Dev, EncodeTempNumbers(temporary), "t"));
    PhoneInfos.assign(21, {});
    ASSERT_TRUE(ReadGPRSTempNumbers(Sub, Dev, "t"));
    EXPECT_EQ(PhoneInfos, temporary);
}

TEST_F(GPRSBusTest, ARefusedWriteEndsWithItsMessageAndFalse)
{
    // The pointer is used unchecked and relies on SetUp having put the module at 1/112.
    bus.FindDevice(Sub, Dev)->RefuseWrites = true;
    EXPECT_FALSE(ModifyGPRSAreaCode(Sub, Dev, "86", "a"));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});
    // Taken back before the read, which then shows that the module still answers after a refusal.
    bus.FindDevice(Sub, Dev)->RefuseWrites = false;
    ASSERT_TRUE(ReadGPRSAreaCode(Sub, Dev, "a"));
    EXPECT_EQ(bus.PayloadsOf(0xC074).size(), 1u);   // refused at once, not tried again
}

} // namespace

} // namespace test_GPRSBus
