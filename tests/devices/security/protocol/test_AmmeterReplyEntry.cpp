// The energy meter's reply entry on frames: what each reply shows in the open editor and stores, which echo or
// status it needs to count, and what it does with short frames, other senders and out-of-range numbers.
#include "tests/support/CommTestSupport.h"
#include "tests/devices/security/protocol/AmmeterEditorFake.h"
#include "devices/security/ammeter/zanAmmeterReplyEntry.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/state/zanBlockTransferState.h"

#include <gtest/gtest.h>

namespace test_AmmeterReplyEntry {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Dev = 113;
constexpr quint16 Meter = 898;
constexpr quint16 VoltageMonitor = 899;

class AmmeterReplyEntryTest : public TCommTest {
protected:
    // The entry takes replies only from the device in CurSubNetID and CurDeviceID, so both must
    // equal the sender that Receive uses by default. −1 means that no reply has counted yet; no
    // 16-bit code can equal it.
    void SetUp() override
    {
        TCommTest::SetUp();
        CurSubNetID = Sub;
        CurDeviceID = Dev;
        LastReplyCommand = -1;
    }
    // Hands a built frame straight to the reply entry, without a socket. The context says which
    // register a calibration result belongs to, as the reply itself does not carry that.
    static void Receive(quint16 op, const QByteArray& payload, quint16 type = Meter, quint8 from = Dev,
                        quint16 context = 0)
    {
        ReceiveUDPOfAmmeter(DeviceFrame(Sub, from, type, op, payload), op, context);
    }
    static QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }
    template <std::size_t N>
    static QByteArray Bytes(const std::array<quint8, N>& a)
    {
        return QByteArray(reinterpret_cast<const char*>(a.data()), qsizetype(N));
    }
};

TEST_F(AmmeterReplyEntryTest, MeasuredValuesReachTheOpenEditorAsItsTexts)
{
    TFakeAmmeterEditor editor;
    AmmeterRate = 0;
    // Each voltage takes four bytes: a 16-bit whole part, then one byte per decimal. 00 DC 05 00
    // is 220 and the digits 5 and 0, so "220.50".
    Receive(0xD903, Hex("00DC050000DD000700DB0909"));
    Receive(0xD905, Hex("80090805810000000009090000090800"));
    // Twelve 16-bit watt counts in three runs of four: active, reactive, apparent. 03E8 is 1000 W,
    // shown as 1 kW. The rate multiplies them, so a rate of 0 left as it is would turn them all to
    // 0.
    Receive(0xD90B, Hex("03E801F400FA06D601F400FA007D036B07D003E801F40DAC"));
    EXPECT_EQ(AmmeterRate, 1) << "the power reply takes a rate of 0 as 1";
    AmmeterRate = 50;
    // The digits 1, 2, 3, 4 read as 1.234, and times the rate of 50 they give 61.7. The payload
    // has four groups, but only the first three are shown.
    Receive(0xD909, Hex("01020304000500000200000000000000"));
    AmmeterRate = 10;
    // Energy counts are 3200 to the kWh: 0x0C80 = 3200 is 1 kWh, times the rate of 10 gives "10",
    // and 0x1900 = 6400 gives "20". The first four groups are active energy, the last four
    // reactive.
    Receive(0xD91B, Hex("00000C80000006400000000000001900" "00000C80000000000000000000000C80"));
    // A calibration reading is one value group followed by the phase byte, here 1 for "B". The
    // current reading below ends in 7, which is no phase and shows as an empty text; it also stays
    // 1.234 because the rate is not applied to it.
    Receive(0xD911, Hex("00DC050001"));
    Receive(0xD913, Hex("0102030407"));
    // The same two-byte result goes to the register named by the context: 0x0102 = 258 to register
    // 2, then 0x0304 = 772 to register 3.
    Receive(0xD915, Hex("0102"), Meter, Dev, 2);
    Receive(0xD919, Hex("0304"), Meter, Dev, 3);
    Receive(0xD919, Hex("0506"), Meter, Dev, 1);   // context 1 belongs to the first register: nothing shown

    const QMap<QString, QStringList> expected{
        {"voltages", {"220.50", "221.07", "219.99"}},
        {"power factors", {"-0.985", "1", "0.990", "0.980"}},
        {"active power", {"1", "0.5", "0.25", "1.75"}},
        {"reactive power", {"0.5", "0.25", "0.125", "0.875"}},
        {"apparent power", {"2", "1", "0.5", "3.5"}},
        {"currents", {"61.7", "25", "100"}},
        {"active energy", {"10", "5", "0", "20"}},
        {"reactive energy", {"10", "0", "0", "10"}},
        {"adjusted voltage", {"220.50", "B"}},
        {"adjusted current", {"1.234", ""}},
        {"register 2", {"258"}},
        {"register 3", {"772"}},
    };
    // Comparing the whole map also catches a reply that shows something under a key it should not
    // touch.
    EXPECT_EQ(editor.Shown, expected);
    EXPECT_EQ(LastReplyCommand, 0xD919) << "a result for no register still counts as the reply";
}

TEST_F(AmmeterReplyEntryTest, TheVoltageMonitorsVoltagesGoToItsAlarmPage)
{
    TFakeAmmeterEditor editor;
    // These are the same bytes as the meter's voltage reply; the device type in the frame alone
    // picks the page.
    Receive(0xD903, Hex("00DC050000DD000700DB0909"), VoltageMonitor);
    EXPECT_EQ(editor.Shown.value("alarm voltages"), QStringList({"220.50", "221.07", "219.99"}));
    EXPECT_FALSE(editor.Shown.contains("voltages"));
}

TEST_F(AmmeterReplyEntryTest, StoredValuesAreKeptWithTheEditorClosed)
{
    // Starts with an empty table so that the size check below proves that the reply itself makes
    // room for the 12 periods.
    AmmeterPeriods.clear();
    Receive(0xD921, Hex("03E8"));
    EXPECT_EQ(AmmeterRate, 1000);
    Receive(0xD99B, Hex("0207"));
    EXPECT_EQ(AmmeterTimerSubNetID, 2);
    EXPECT_EQ(AmmeterTimerDeviceID, 7);
    // The bytes are the period number 5, start 08:30, end 17:00 (0x11 = 17), the weekday and
    // enable flags, and the phase.
    Receive(0xD997, Hex("05081E11008203"));
    ASSERT_EQ(AmmeterPeriods.size(), 12u) << "the table is sized to its 12 periods";
    EXPECT_EQ(Bytes(AmmeterPeriods[5]), Hex("05081E11008203")) << "stored at its own number";
    Receive(0xDB05, Hex("0400000C80"));
    EXPECT_EQ(Bytes(AmmeterScratch), Hex("0400000C80"));
    // For the range replies CurTransferType holds the phase asked for, and the first payload byte
    // must repeat it. That byte is left out of the stored result: 01 01 00C8 00FA keeps enable 1
    // and the limits 200 and 250.
    CurTransferType = 1;
    Receive(0xD955, Hex("010100C800FA"), VoltageMonitor);
    EXPECT_EQ(Bytes(AmmeterScratch), Hex("0100C800FA")) << "enable and the two limits";
    // For the alarm target read, byte 2 of the reply (04 here) must repeat CurTransferType, and
    // byte 10 must be F8. The record is one byte longer than the 11-byte payload, so it ends in
    // 00.
    CurTransferType = 4;
    Receive(0xD815, Hex("0003040105020300780DF8"), VoltageMonitor);
    EXPECT_EQ(Bytes(AmmeterOutputRecord), Hex("0003040105020300780DF800"));
    EXPECT_EQ(LastReplyCommand, 0xD815);
}

TEST_F(AmmeterReplyEntryTest, EchoesAndStatusesDecideWhetherAReplyCountsOrIsARefusal)
{
    // A reply has three outcomes: it counts and ends the wait, it is a refusal and sets
    // IsReplyFail, or it does neither and the request goes on waiting. No case expects both flags,
    // and a case with both false is the third outcome.
    struct Case {
        const char* name;
        quint16 op;
        const char* payload;
        quint8 transferType;
        bool counts;
        bool refused = false;
    } const cases[] = {
        {"range of the phase asked", 0xD955, "020100C800FA", 2, true},
        {"range of another phase", 0xD955, "020100C800FA", 1, false},
        {"range written", 0xD957, "01F8", 1, true},
        {"range write of another phase", 0xD957, "02F8", 1, false},
        {"range write refused", 0xD957, "01F5", 1, false, true},
        {"period written", 0xD995, "F8", 0, true},
        {"period write refused", 0xD995, "F5", 0, false, true},
        {"clock written", 0xD99D, "F8", 0, true},
        {"clock write without F8", 0xD99D, "00", 0, false},
        {"period degrees cleared", 0xDB03, "F8", 0, true},
        {"period degrees not cleared", 0xDB03, "F5", 0, false, true},
        {"alarm target asked", 0xD815, "0003040105020300780DF8", 4, true},
        {"alarm target without F8", 0xD815, "0003040105020300780D00", 4, false},
        {"another alarm target", 0xD815, "0003050105020300780DF8", 4, false},
        // The alarm target write comes back as the record with the status after it (byte 10).
        {"alarm target written", 0xD80B, "0004070105026400780DF8", 4, true},
        {"alarm target write refused", 0xD80B, "0004070105026400780DF5", 4, false, true},
        {"a bare F8 is no target write's answer", 0xD80B, "F8", 4, false},
        {"degrees cleared, any payload", 0xD91D, "", 0, true},
        {"degrees clear refused", 0xD91D, "F5", 0, false, true},
        {"rate written, any payload", 0xD91F, "00", 0, true},
        {"rate write refused", 0xD91F, "F5", 0, false, true},
        {"timer written, any payload", 0xD999, "", 0, true},
        {"timer write refused", 0xD999, "F5", 0, false, true},
        // A calibration's answer is a reading or a result, without a status: the status alone refuses it.
        {"voltage calibration refused", 0xD911, "F5", 0, false, true},
        {"current calibration refused", 0xD913, "F5", 0, false, true},
        {"first register refused", 0xD915, "F5", 0, false, true},
        {"second register refused", 0xD919, "F5", 0, false, true},
        {"a result whose first byte is F5", 0xD915, "F500", 0, true},
        {"a reading whose first byte is F5", 0xD913, "F501020300", 0, true},
        {"a read answered by F5 alone waits on", 0xD921, "F5", 0, false},
        {"a period beyond the table", 0xD997, "0C081E11008203", 0, false},
        {"a code the meter does not send", 0xD907, "00", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both results are globals, so without this reset a case could pass or fail on what an
        // earlier one left behind.
        LastReplyCommand = -1;
        IsReplyFail = false;
        AmmeterPeriods.clear();
        CurTransferType = c.transferType;
        // Every case is sent with the voltage monitor's type, so the codes of the plain meter are
        // shown to work for that type too.
        Receive(c.op, QByteArray::fromHex(c.payload), VoltageMonitor);
        EXPECT_EQ(LastReplyCommand == c.op, c.counts);
        EXPECT_EQ(IsReplyFail, c.refused);
    }
    EXPECT_TRUE(AmmeterPeriods.empty()) << "a period number of 12 stores nothing";
}

TEST_F(AmmeterReplyEntryTest, ShortFramesAndOtherSendersAreIgnored)
{
    TFakeAmmeterEditor editor;
    // 7 is a value that the all-zero payloads below cannot produce, so a rate reply that slipped
    // through would change it.
    AmmeterRate = 7;
    // Each code one byte short of what it reads.
    const std::pair<quint16, int> codes[] = {{0xD903, 12}, {0xD905, 16}, {0xD909, 12}, {0xD90B, 24}, {0xD90F, 4},
                                             {0xD911, 5},  {0xD915, 2},  {0xD91B, 32}, {0xD921, 2},  {0xD955, 6},
                                             {0xD997, 7},  {0xD99B, 2},  {0xD99F, 6},  {0xDB05, 5},  {0xD815, 11}};
    for (const auto& [op, length] : codes) {
        SCOPED_TRACE(op);
        LastReplyCommand = -1;
        // The number beside each code is the shortest payload it accepts, so one byte less has to
        // be dropped before anything is read or stored.
        Receive(op, QByteArray(length - 1, '\0'), Meter, Dev, 1);
        EXPECT_EQ(LastReplyCommand, -1);
        // Now the payload has its full length, so the length no longer explains the rejection; the
        // sender is device 114 instead of 113.
        Receive(op, QByteArray(length, '\0'), Meter, Dev + 1, 1);
        EXPECT_EQ(LastReplyCommand, -1) << "from another meter";
    }
    EXPECT_TRUE(editor.Shown.isEmpty());
    EXPECT_EQ(AmmeterRate, 7);
}

TEST_F(AmmeterReplyEntryTest, TheClockIsCorrectedAndADateThatDoesNotExistIsNotShown)
{
    TFakeAmmeterEditor editor;
    // A month past 12 resets both the month and the day to 1, which is why the valid day 15 is
    // lost. Hour 24, minute 60 and second 60 each become 0.
    Receive(0xD99F, Hex("1A0D0F183C3C"));   // 2026, month 13, day 15, 24:60:60
    ASSERT_TRUE(editor.Clock);
    EXPECT_EQ(editor.Clock->Date, QDate(2026, 1, 1));
    EXPECT_EQ(editor.Clock->Hour, 0);
    EXPECT_EQ(editor.Clock->Minute, 0);
    EXPECT_EQ(editor.Clock->Second, 0);
    // Values in range pass unchanged: 0x11 is day 17, 0x17 is hour 23 and 0x2A is minute 42.
    Receive(0xD99F, Hex("1A0311172A09"));
    EXPECT_EQ(editor.Clock->Date, QDate(2026, 3, 17));
    EXPECT_EQ(editor.Clock->Hour, 23);
    EXPECT_EQ(editor.Clock->Minute, 42);
    EXPECT_EQ(editor.Clock->Second, 9);

    // Drops the clock shown before, which would otherwise look like the result of the next reply.
    editor.Clock.reset();
    LastReplyCommand = -1;
    // Day 30 is not corrected, since it is a possible day in itself; only the complete date is
    // invalid, and then the editor is not called at all.
    Receive(0xD99F, Hex("1A021E000000"));   // 30 February
    EXPECT_FALSE(editor.Clock);
    EXPECT_EQ(LastReplyCommand, 0xD99F) << "seen even when its date cannot be shown";
}

} // namespace

} // namespace test_AmmeterReplyEntry
