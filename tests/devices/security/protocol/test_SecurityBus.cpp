// The security module's requests through the program's real UDP way to the simulated 3055 (1/110) and 3049
// (1/111) on loopback: what reaches the bus byte for byte, and records written, read back and decoded equal.
#include "tests/devices/security/protocol/SecurityBusTestSupport.h"
#include "tests/devices/security/protocol/SecurityEditorFake.h"
#include "comm/transport/zanCommunicateWay.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "comm/requests/zanSharedClockRequests.h"
#include "comm/transport/zanUDPDatagram.h"
#include "devices/security/protocol/zanNewSecurityRequests.h"
#include "devices/security/protocol/zanSecurityModuleRequests.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "devices/security/protocol/zanSecurityTargetRequests.h"
#include "devices/security/zanSecurityFamily.h"
#include "foundation/state/zanTransportState.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimSecurity.h"
#include "tools/busim/sim/zanSimTargetWrites.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <QTest>
#include <functional>

namespace test_SecurityBus {

namespace {

constexpr quint8 Sub = 1;
// The tests also rely on what the simulated modules hold from the start, such as the history
// records of NewerDev, which no test writes.
constexpr quint8 OlderDev = 110;
constexpr quint8 NewerDev = 111;

// The request functions return only success or failure; the data of an answer lands in
// program-wide records such as SecurityAreaInfo, SecurityTargetBuffer and RecBuf. The tests
// therefore set the globals a request depends on beforehand and compare a record right after its
// read, before a later answer can overwrite it.
class SecurityBusTest : public TSecurityFamilyBusTest {
protected:
    void SetUp() override
    {
        TSecurityFamilyBusTest::SetUp();
        // A fatal failure inside StartBus would only leave StartBus itself. The macro carries it
        // on to SetUp, so the test body does not run without a bus.
        ASSERT_NO_FATAL_FAILURE(StartBus(RegisterSimSecurityKinds, AddSimDemoSecurity));
    }
    // fromHex skips characters that are not hex digits, so the spaces in the literals merely group
    // fields: "0301 01 01 071E 1600" is eight bytes.
    static QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }
};

TEST_F(SecurityBusTest, EveryRequestReachesTheModuleByteForByteAndEndsOnItsAnswer)
{
    // The payload is the hex text of the bytes sent under op, so bypass entry 40 of area 5 is
    // "0528". The last argument of some reads picks the operation and is not sent: ReadAutoSetting
    // with 1 sends 0x0140, with 0 it sends 0x010E.
    struct Case {
        const char* name;
        std::function<bool()> run;
        quint16 op;
        const char* payload;
    } const cases[] = {
        {"daylight saving write", [] { return ModifySecurityDA06(Sub, OlderDev, 1, 3, 30, 10, 27); }, 0xDA06,
         "01031E0A1B"},
        {"area remark read", [] { return ReadSecurityByCmd1(Sub, OlderDev, 5, true, 1); }, 0x014C, "05"},
        {"advanced read", [] { return ReadSecurityByCmd1b(Sub, OlderDev, 5, 0); }, 0x011A, "05"},
        {"mode information read", [] { return ReadAutoSetting(Sub, OlderDev, 5, 1, 1); }, 0x0140, "0501"},
        {"vacation slot read", [] { return ReadSecurity0112(Sub, NewerDev, 5, 2); }, 0x0112, "0502"},
        {"bypass entry read", [] { return ReadSecurity012E(Sub, NewerDev, 5, 40); }, 0x012E, "0528"},
        {"message times read", [] { return ReadGPRSSendMessage(Sub, OlderDev, 5, 2); }, 0x0132, "0502"},
        {"mode information write", [] { return ModifySecurity0142(Sub, OlderDev, 5, 0xF8, 3); }, 0x0142, "05F803"},
        {"second history record", [] { return ReadHistoryRecord(Sub, NewerDev, 0x0001, 1); }, 0x0176, "0001"},
        {"12-channel-style target", [] { return Read12SensorObjectShortWait(Sub, OlderDev, 1, 2, 3, 4); }, 0xD21C,
         "01020304"},
    };
    // The area that the table asks the newer module for. Its area answers are matched against this
    // number, so it has to be set before the requests run.
    NewSecuAreaNo = 5;
    HistoryContexts.resize(2);   // as the history reader sizes it, after the counts of records 1 to 1
    // The answer with a history record is stored only if its number lies in the counted range and
    // its position in the sized array. Second-history record 1 goes to position 1 + 1 - 1 = 1, the
    // last of the two entries.
    SecurityHistoryCount = SecurityHistoryCount2 = 1;
    SecurityHistoryFirstNo = SecurityHistoryLastNo = SecurityHistoryFirstNo2 = SecurityHistoryLastNo2 = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the log of requests, so that what an earlier case sent is not taken for this
        // one's.
        bus.Requests.clear();
        EXPECT_TRUE(EndsWithoutATimeOut(c.run));
        // toHex writes lower-case digits while the table uses capitals, hence toLower.
        EXPECT_EQ(LastSent(c.op).toHex(), QByteArray(c.payload).toLower());
    }
    ExpectNoMessages();
}

// The records passed here mostly keep byte 0 free for the status that an answer puts there, which
// is why the comparisons start at byte 1 or 2. The area, and the slot where there is one, are part
// of the record and have to agree with the numbers given to the read that follows.
TEST_F(SecurityBusTest, The3055sRecordsAreWrittenByteForByteAndReadBackEqual)
{
    TBytes<37> area{};
    // Each byte holds its own index, so a record shifted by even one byte does not compare equal.
    for (std::size_t i = 0; i < area.size(); ++i)
        area[i] = quint8(i);
    ASSERT_TRUE(ModifySecurity0108(Sub, OlderDev, 2, area, true));
    EXPECT_EQ(LastSent(0x0108), char(2) + Bytes(area, 2, 35)) << "area, then record bytes 2 to 36";
    ASSERT_TRUE(ReadSecurityByCmd1(Sub, OlderDev, 2, true, 0));
    EXPECT_EQ(Bytes(SecurityAreaInfo, 2, 35), Bytes(area, 2, 35));
    // The record's own byte 1 was 1, so the 2 shows that the area sent came from the argument.
    EXPECT_EQ(SecurityAreaInfo[1], 2);

    ASSERT_TRUE(ModifySecurity014E(Sub, OlderDev, 2, QStringLiteral("  Front hall  ")));
    EXPECT_EQ(LastSent(0x014E), char(2) + QByteArray("Front hall          ")) << "trimmed and space-filled";
    ASSERT_TRUE(ReadSecurityByCmd1(Sub, OlderDev, 2, true, 1));
    // RecBuf holds the frame from its length byte. The payload starts at 9, and two bytes of it
    // come before the remark, which therefore starts at 11.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(RecBuf.data()) + 11, 20), QByteArray("Front hall          "));

    // Byte 1 is area 2 and byte 2 is slot 1, the pair that the read below asks for as 0201.
    const TBytes<7> autoSlot{0, 2, 1, 7, 30, 22, 0};
    ASSERT_TRUE(ModifySecurity0110(Sub, OlderDev, autoSlot));
    EXPECT_EQ(LastSent(0x0110), Bytes(autoSlot, 1, 6));
    ASSERT_TRUE(ReadAutoSetting(Sub, OlderDev, 2, 1, 0));
    EXPECT_EQ(LastSent(0x010E), Hex("0201"));
    EXPECT_EQ(Bytes(SecurityAutoTime, 1, 6), Bytes(autoSlot, 1, 6));

    // Area 2 and slot 3, followed by five bytes of content; the read has to name the same 2 and 3.
    const TBytes<8> vacation{0, 2, 3, 26, 7, 1, 26, 7};
    ASSERT_TRUE(ModifySecurity0114(Sub, OlderDev, vacation));
    EXPECT_EQ(LastSent(0x0114), Bytes(vacation, 1, 7));
    ASSERT_TRUE(ReadSecurity0112(Sub, OlderDev, 2, 3));
    EXPECT_EQ(Bytes(SecurityVacationTime, 1, 7), Bytes(vacation, 1, 7));

    const TBytes<10> advanced{0, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    ASSERT_TRUE(ModifySecurity011C(Sub, OlderDev, advanced));
    ASSERT_TRUE(ReadSecurityByCmd1b(Sub, OlderDev, 2, 0));
    EXPECT_EQ(Bytes(SecurityAdvancedInfo, 1, 9), Bytes(advanced, 1, 9));

    // Unlike the record before it, this one has neither a status byte nor an area: all ten bytes
    // are content, the area goes in front as a separate argument, and the read fills
    // SecurityAdvancedInfo from index 0.
    const TBytes<10> areaAdvanced{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    ASSERT_TRUE(ModifySecurity0122(Sub, OlderDev, 2, areaAdvanced));
    EXPECT_EQ(LastSent(0x0122), char(2) + Bytes(areaAdvanced));
    ASSERT_TRUE(ReadSecurityByCmd1b(Sub, OlderDev, 2, 1));
    EXPECT_EQ(Bytes(SecurityAdvancedInfo, 0, 10), Bytes(areaAdvanced));

    ASSERT_TRUE(ModifySecurity0142(Sub, OlderDev, 2, 3, 0xF5));
    ASSERT_TRUE(ReadAutoSetting(Sub, OlderDev, 2, 3, 1));
    // In order: the status F8, area 2, mode 3 and the flag F5. As a status F5 would mean refused,
    // but in this place it is plain data and has to come back unchanged.
    EXPECT_EQ(Bytes(SecurityModeInfo), Hex("F80203F5")) << "the flag of area 2's mode 3";
    ExpectNoMessages();
}

TEST_F(SecurityBusTest, BypassEntriesAndMessageTimesTravelInTheirFixedLayouts)
{
    SecurityBypass.Fill(0);
    SecurityBypass[1] = 0xF8;
    // Entry n takes four bytes from index 4n - 1, so entry 2 starts at 7 and entry 40, the last,
    // at 159. Entry 0 is no entry of its own but the flag at index 1.
    SecurityBypass[7] = 0xF8;   // entry 2: enable, sub-net, device, switch
    SecurityBypass[8] = 1;
    SecurityBypass[9] = 21;
    SecurityBypass[10] = 3;
    ASSERT_TRUE(ModifySecurity0130(Sub, OlderDev, 4, 0, true));
    EXPECT_EQ(LastSent(0x0130), Hex("0400F8000000")) << "entry 0: the flag and three zeros";
    ASSERT_TRUE(ModifySecurity0130(Sub, OlderDev, 4, 2, true));
    EXPECT_EQ(LastSent(0x0130), Hex("0402F8011503"));
    // Cleared so that the values compared below can only come from the two reads.
    SecurityBypass.Fill(0);
    ASSERT_TRUE(ReadSecurity012E(Sub, OlderDev, 4, 0));
    ASSERT_TRUE(ReadSecurity012E(Sub, OlderDev, 4, 2));
    // Index 2 was never set by the test: the 4 is the area, stored from the answer for entry 0.
    EXPECT_EQ(std::tuple(SecurityBypass[1], SecurityBypass[2], SecurityBypass[7], SecurityBypass[9], SecurityBypass[10]),
              std::tuple(0xF8, 4, 0xF8, 21, 3));

    // Hours and minutes are written without leading zeros, so 22:00 is "22:0", the form in which
    // the reply entry builds them too.
    const char* times[4][2] = {{"7:30", "22:0"}, {"0:0", "23:59"}, {"12:5", "13:6"}, {"6:45", "18:15"}};
    for (std::size_t j = 1; j <= 4; ++j)
        SecurityModeTimes[j] = {quint8(j), int(0x100 + j), times[j - 1][0], times[j - 1][1]};
    ASSERT_TRUE(WriteGPRSSendMessage(Sub, OlderDev, 3, 1));
    const QByteArray sent = LastSent(0x0134);
    // Two leading bytes and four slots of six bytes each: 2 + 4 * 6 = 26.
    ASSERT_EQ(sent.size(), 26);
    EXPECT_EQ(sent.left(8), Hex("0301 01 01 071E 1600")) << "byte, low byte of the number, 7:30, 22:0";
    SecurityModeTimes = {};
    ASSERT_TRUE(ReadGPRSSendMessage(Sub, OlderDev, 3, 1));
    EXPECT_EQ(SecurityModeTimes[1].FirstText, "7:30");
    EXPECT_EQ(SecurityModeTimes[2].SecondText, "23:59");
    EXPECT_EQ(SecurityModeTimes[4].FirstText, "6:45");
    EXPECT_EQ(SecurityModeTimes[4].Number, 4) << "the low byte travels";
    ExpectNoMessages();
}

// The order matters in the history part: the counts size the array, the records are read into it,
// and the log is cleared only after that.
TEST_F(SecurityBusTest, ClockDaylightSavingHistoryAndTargetsOfBothModules)
{
    // The clock of an answer is handed to the open editor of the module's type, so the fake has to
    // exist before the clock is read.
    TFakeSecurityEditor editor(SecurityModuleFormName);
    ASSERT_TRUE(ModifyLogicTimer(Sub, OlderDev, 27, 3, 4, 5, 6, 7, 4, 0));
    ASSERT_TRUE(zanReadLogicTimer(Sub, OlderDev));
    // A fatal check, because the next line dereferences the optional.
    ASSERT_TRUE(editor.Clock);
    EXPECT_EQ(editor.Clock->Date, QDate(2027, 3, 4));

    ASSERT_TRUE(ModifySecurityDA06(Sub, OlderDev, 0xF8, 3, 30, 10, 27));
    EXPECT_EQ(SecurityReplyByte, 100);
    ASSERT_TRUE(ReadSecurityDA04(Sub, OlderDev));
    EXPECT_TRUE(LastSent(0xDA04).isEmpty());
    // The first F8 is the status of the answer, the second the flag written above; 3, 30, 10 and
    // 27 follow as 03 1E 0A 1B.
    EXPECT_EQ(Bytes(RecBuf, 9, 6), Hex("F8F8031E0A1B")) << "the whole frame from its length byte";

    // The kind chooses between the two histories by operation code alone; the period is sent the
    // same way for both, with 26 as 1A and 31 as 1F.
    for (const quint8 kind : {0, 1}) {
        SCOPED_TRACE(int(kind));
        ASSERT_TRUE(ReadHistoryCount(Sub, NewerDev, 26, 1, 1, 26, 12, 31, kind));
        EXPECT_EQ(LastSent(kind ? 0x0174 : 0x0138), Hex("1A01011A0C1F"));
    }
    EXPECT_EQ(std::tuple(SecurityHistoryCount, SecurityHistoryCount2), std::tuple(2, 1));
    // Has to come before the record reads, since a record without a place in the array is dropped.
    // With counts 2 and 1 there are three entries: record 2 of the first history takes 1, record 1
    // of the second takes 2.
    HistoryContexts.assign(SecurityHistoryCount + SecurityHistoryCount2, {});
    ASSERT_TRUE(ReadHistoryRecord(Sub, NewerDev, 2, 0));
    ASSERT_TRUE(ReadHistoryRecord(Sub, NewerDev, 1, 1));
    EXPECT_EQ(HistoryContexts[1].Remark, "Hall window");
    EXPECT_EQ(HistoryContexts[1].Date, "2026-3-15");
    EXPECT_EQ(HistoryContexts[2].Remark, "Office door") << "the second history right behind the first";
    EXPECT_EQ(HistoryContexts[2].Address, "1-32");

    // A 3055 alarm-command target, read back through the echo-waiting read.
    TListTarget target;
    target.ListNo = 2;
    target.Status = 1;
    target.ObjectIndex = 4;
    target.Target = {.Kind = 5, .SubNetID = 1, .DeviceID = 21, .First = 10, .Second = 11, .Third = 1, .Fourth = 30};
    ASSERT_TRUE(ModifySecurity0118(Sub, OlderDev, target, 0));
    EXPECT_EQ(LastSent(0x0118).right(2), Hex("005A")) << "1:30 as 90 seconds";
    ASSERT_TRUE(ReadVacationSetting(Sub, OlderDev, 2, 0, 1, 4));
    // From index 4 on: object index 4, kind 5, address 1 and 21 (0x15), the values 10 and 11, and
    // the run time in seconds, high byte first.
    EXPECT_EQ(Bytes(SecurityTargetInfo, 4, 8), Hex("040501150A0B005A"));

    // Stands after the history reads above because it removes the records they need.
    ASSERT_TRUE(ModifySecurity014A(Sub, OlderDev));
    EXPECT_EQ(LastSent(0x014A), Hex("F8"));
    ASSERT_TRUE(ReadHistoryCount(Sub, OlderDev, 26, 1, 1, 26, 12, 31, 0));
    EXPECT_EQ(SecurityHistoryCount, 0) << "the history was cleared";
    ExpectNoMessages();
}

// One function sends all of these operations. The caller supplies the operation code and the
// complete payload, area included, and picks the place to look for the answer: RecBuf for the area
// record, SecurityTargetBuffer for the targets.
TEST_F(SecurityBusTest, TheNewerModulesOwnOperationsRoundTripForTheEditorsArea)
{
    // Answers with list targets are taken only while this editor is open and their first byte
    // equals NewSecuAreaNo, so both are set up before the first request.
    TFakeSecurityEditor editor(NewSecurityFormName);
    NewSecuAreaNo = 3;
    const QByteArray areaRecord = BytesOf({3, 1}) + QByteArray("Office area").leftJustified(20, ' ');
    ASSERT_TRUE(SendNewSecurityOperation(Sub, NewerDev, 0x024A, areaRecord, "Area", "Security"));
    EXPECT_EQ(LastSent(0x024A), areaRecord);
    ASSERT_TRUE(SendNewSecurityOperation(Sub, NewerDev, 0x0248, BytesOf({3}), "Area", "Security"));
    // Here RecBuf starts with the payload, not with the frame. The record has 2 + 20 = 22 bytes,
    // and the four zeros behind it show that nothing of an earlier answer is left.
    EXPECT_EQ(Bytes(RecBuf, 0, 26), areaRecord + QByteArray(4, '\0'));

    const QByteArray siren = Hex("03 02 01 05 01 15 0A 0B 00 5A");
    ASSERT_TRUE(SendNewSecurityOperation(Sub, NewerDev, 0x024E, siren, "Siren", "Security"));
    ASSERT_TRUE(SendNewSecurityOperation(Sub, NewerDev, 0x024C, siren.left(3), "Siren", "Security"));
    // A siren target is read by three bytes and stored from index 2, a dial target by two bytes
    // and from index 3. The target's kind thus stands at index 5 either way, 2 + 3 and 3 + 2.
    EXPECT_EQ(Bytes(SecurityTargetBuffer, 2, 10), siren);

    const QByteArray dial = Hex("03 04 05 01 16 0A 0B 00 3C");
    ASSERT_TRUE(SendNewSecurityOperation(Sub, NewerDev, 0x0262, dial, "Dial", "Security"));
    ASSERT_TRUE(SendNewSecurityOperation(Sub, NewerDev, 0x0260, dial.left(2), "Dial", "Security"));
    EXPECT_EQ(Bytes(SecurityTargetBuffer, 3, 9), dial);

    // The mark F8, then the current password and the new one, six characters each.
    const QByteArray change = Hex("F8") + "123456" + "654321";
    ASSERT_TRUE(SendNewSecurityOperation(Sub, NewerDev, 0x0278, change, "Password", "Security"));
    EXPECT_EQ(SimSecurityPassword(*bus.FindDevice(Sub, NewerDev)), "654321");
    // The same payload again: its first password stopped being the current one with the change
    // above, so the module refuses it. The call still returns true, and the refusal shows only in
    // the message.
    ASSERT_TRUE(SendNewSecurityOperation(Sub, NewerDev, 0x0278, change, "Password", "Security"))
        << "a refused change still ends the wait";
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmModifyUserPassword", "03060")});
    EXPECT_EQ(SimSecurityPassword(*bus.FindDevice(Sub, NewerDev)), "654321");
}

TEST_F(SecurityBusTest, AModuleThatRefusesWritesEndsTheRequestAtOnce)
{
    // Set on the simulated module itself, so the request travels the normal way and the refusal
    // arrives as an answer.
    bus.FindDevice(Sub, OlderDev)->RefuseWrites = true;
    EXPECT_TRUE(EndsWithoutATimeOut([] { return ModifySecurity0142(Sub, OlderDev, 2, 1, 1); }, false));
    // A single payload on the bus means that a refusal is not retried.
    EXPECT_EQ(bus.PayloadsOf(0x0142).size(), 1u);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});
}

} // namespace

} // namespace test_SecurityBus
