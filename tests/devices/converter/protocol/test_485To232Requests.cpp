// The RS232/RS485 converter's requests against the simulated 1011 and 1012: what each sends, what the replies
// leave in the working tables, and how refusals and silence end a request.
#include "tests/devices/converter/protocol/Rs485SimTestSupport.h"
#include "devices/converter/rs485/zan485To232Codes.h"
#include "devices/converter/rs485/zan485To232Requests.h"
#include "foundation/catalogue/zanLookup.h"

namespace test_485To232Requests {

namespace {

using namespace rs485_sim;

// Runs the converter's read and write requests from end to end: a request goes out through the
// loop transport, the simulated converter answers, and the reply entry fills the working tables.
// Writes are checked twice, by the bytes of the last frame sent and by reading the value back from
// the converter. Refusal, silence and unusable input are told apart by the number of frames sent
// and by the message shown. Frames and messages pile up within a test, so they are cleared
// wherever a count has to start afresh.
class Rs485RequestsTest : public TRs485SimTest {
protected:
    QString SwitchField(const char* column, int switchNo)
    {
        return Field(QStringLiteral("select %1 from tmp485To232SwitchBaseInfo where DIndex=1 and SwitchID=?")
                         .arg(QLatin1String(column)),
                     {switchNo});
    }
    // Call this right after the write in question, since a later request's frame would take its
    // place. At least one frame must have been sent, because back() on an empty list is undefined.
    QByteArray LastPayload() const { return TSent(loop.Frames.back()).Payload; }
};

TEST_F(Rs485RequestsTest, SwitchReadsStoreTheValuesOfTheSwitchAsked)
{
    // Different switches are read on purpose, so that a value stored in the wrong row shows up.
    ASSERT_TRUE(Read485ToRS232SwitchRemark(Sub, Switches, 3));
    ASSERT_TRUE(Read485ToRS232COMVariant(Sub, Switches, 3, 1, 0));
    ASSERT_TRUE(Read485ToRS232COMVariant(Sub, Switches, 7, 1, 0));
    ASSERT_TRUE(Read485ToRS232SwitchStatus(Sub, Switches, 12));
    EXPECT_EQ(SwitchField("Remark", 3), QStringLiteral("Switch 3"));
    EXPECT_EQ(SwitchField("IsHadUpdatedRemark", 3), QStringLiteral("1"));
    EXPECT_EQ(SwitchField("OnCOMVariantHEX", 3), QStringLiteral("41,42"));
    EXPECT_EQ(SwitchField("ShowStyle", 3), QStringLiteral("0"));
    EXPECT_EQ(SwitchField("QtyLenCOMVariant", 3), QStringLiteral("2"));
    EXPECT_EQ(SwitchField("OnCOMVariantHEX", 7), QStringLiteral("0D,0A"));
    EXPECT_EQ(SwitchField("ShowStyle", 7), QStringLiteral("255"));
    EXPECT_EQ(SwitchField("Status", 12), QStringLiteral("2"));
    EXPECT_EQ(SwitchField("StatusNote", 12),
              Field(QStringLiteral("select %1 from def485To232SwitchStatus where ID=2").arg(LanguageNoteColumn())));
    EXPECT_EQ(SwitchField("IsHadUpdatedRemark", 4), QStringLiteral("0")) << "only the switch asked";
    // Four reads, four frames: a repeated try would raise the count.
    EXPECT_EQ(loop.Frames.size(), 4u) << "each read answered at its first try";
}

TEST_F(Rs485RequestsTest, WritesSendTheirBytesAndTheConverterKeepsThem)
{
    ASSERT_TRUE(Modify485To232COMVariant(Sub, Switches, 5, 1, 2, QStringLiteral("AB"), Rs485TextStyle));
    // Switch 5, 1 for the On command, length 2, then the text filled up with spaces to 25 bytes
    // and the style byte 0.
    EXPECT_EQ(LastPayload(), QByteArray::fromHex("050102") + "AB" + QByteArray(23, ' ') + char(0));
    // The 0 after the switch number picks the Off command. Hex commands are filled up with zeros
    // rather than spaces and end in style FF.
    ASSERT_TRUE(Modify485To232COMVariant(Sub, Switches, 5, 0, 2, QStringLiteral("0d, 0a"), Rs485HexStyle));
    EXPECT_EQ(LastPayload(), QByteArray::fromHex("050002") + QByteArray::fromHex("0D0A") + QByteArray(23, '\0')
                                 + char(0xFF));
    ASSERT_TRUE(Modify485To232SwitchRemark(Sub, Switches, 5, QStringLiteral("  Beamer  ")));
    // The outer spaces are removed before the remark is padded to its 20 bytes.
    EXPECT_EQ(LastPayload(), QByteArray::fromHex("05") + QByteArray("Beamer").leftJustified(20, ' '));
    ASSERT_TRUE(Modify485To232SwitchStatus(Sub, Switches, 5, 2));
    ASSERT_TRUE(Modify485To232BoundRate(Sub, Switches, {6, 2, 2}));
    // Settings 6, 2 and 2 share one byte: 6 in the low half, the code for the other two in the
    // high half.
    EXPECT_EQ(LastPayload(), QByteArray::fromHex("66"));
    ASSERT_TRUE(Modify485To232Transform(Sub, Plain, 255));

    // Read back: what the converter kept comes into the working tables.
    ASSERT_TRUE(Read485ToRS232COMVariant(Sub, Switches, 5, 0, 0));
    ASSERT_TRUE(Read485ToRS232SwitchRemark(Sub, Switches, 5));
    ASSERT_TRUE(Read485ToRS232SwitchStatus(Sub, Switches, 5));
    EXPECT_EQ(SwitchField("OffCOMVariantHEX", 5), QStringLiteral("0D,0A"));
    EXPECT_EQ(SwitchField("Remark", 5), QStringLiteral("Beamer"));
    EXPECT_EQ(SwitchField("Status", 5), QStringLiteral("2"));
    ASSERT_TRUE(Read485ToRS232BoundRate(Sub, Switches, 0));
    EXPECT_EQ(Field(QStringLiteral("select BoundRate || '/' || StopBit || '/' || Paritybit || '/' || IsHadUpdated "
                                   "from tmp485To232BoundRate where DIndex=1")),
              QStringLiteral("6/2/2/1"));
    // The type was written to the 1012, so the read and the check use that converter, whose
    // working row is DIndex 2.
    ASSERT_TRUE(Read485ToRS232Type(Sub, Plain, true));
    EXPECT_EQ(Field(QStringLiteral("select BusTo232TransType from tmpDevice where DIndex=2")), QStringLiteral("255"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(Rs485RequestsTest, GroupsAreReplacedAsAWhole)
{
    // Group 9 is a leftover that the read has to remove, while the row of converter 2 has to
    // survive it.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmp485To232GroupInfo (DIndex, GroupID) values (1, 9), (2, 1)")));
    ASSERT_TRUE(Read485ToRS232Group(Sub, Switches, 0));
    const auto rows = [] {
        // Each row becomes switch:group, so 4:2 says that switch 4 is in group 2. The inner select
        // sorts by group and then by switch to give the joined text a fixed order.
        return Field(QStringLiteral("select group_concat(SwitchID || ':' || GroupID, ' ') from (select * from "
                                    "tmp485To232SwitchOfGroupInfo where DIndex=1 order by GroupID, SwitchID)"));
    };
    const auto groups = [] {
        return Field(QStringLiteral("select group_concat(GroupID, ' ') from (select GroupID from tmp485To232GroupInfo "
                                    "where DIndex=1 order by GroupID)"));
    };
    EXPECT_EQ(rows(), QStringLiteral("3:1 7:1 4:2"));
    EXPECT_EQ(groups(), QStringLiteral("1 2"));
    EXPECT_EQ(Field(QStringLiteral("select count(*) from tmp485To232GroupInfo where DIndex=2")), QStringLiteral("1"))
        << "another converter's groups stay";

    // A write of no groups, read back: every group row of the converter goes.
    ASSERT_TRUE(Modify485To232Group(Sub, Switches, 0, QByteArray(20, '\0')));
    // One leading number, 0, and a group byte for each of the 20 switches make 21 bytes.
    EXPECT_EQ(LastPayload(), QByteArray(21, '\0'));
    ASSERT_TRUE(Read485ToRS232Group(Sub, Switches, 0));
    // Over no rows group_concat gives null, which Field returns as an empty text.
    EXPECT_EQ(rows(), QString());
    EXPECT_EQ(groups(), QString());
}

TEST_F(Rs485RequestsTest, ARefusalEndsAWriteAtOnceAndKeepsNothing)
{
    // Only writes are refused; the read at the end of the test is still answered.
    Device(Switches).RefuseWrites = true;
    struct Case {
        const char* name;
        std::function<bool()> write;
    } cases[] = {
        {"command", [] { return Modify485To232COMVariant(Sub, Switches, 3, 1, 1, QStringLiteral("Z"), 0); }},
        {"status", [] { return Modify485To232SwitchStatus(Sub, Switches, 3, 2); }},
        {"remark", [] { return Modify485To232SwitchRemark(Sub, Switches, 3, QStringLiteral("x")); }},
        {"groups", [] { return Modify485To232Group(Sub, Switches, 1, QByteArray(20, '\1')); }},
        {"serial", [] { return Modify485To232BoundRate(Sub, Switches, {1, 1, 0}); }},
        {"type", [] { return Modify485To232Transform(Sub, Switches, 0); }},
    };
    for (const Case& c : cases) {
        // Frames and messages are emptied for each write, so the single frame and the single
        // message belong to that write alone.
        loop.Frames.clear();
        TestMessages().Clear();
        EXPECT_FALSE(c.write()) << c.name;
        EXPECT_EQ(loop.Frames.size(), 1u) << c.name << ": no further try";
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")}) << c.name;
    }
    // Reading the command back shows the preset 41,42 and not the refused Z, so the converter kept
    // its old value.
    ASSERT_TRUE(Read485ToRS232COMVariant(Sub, Switches, 3, 1, 0));
    EXPECT_EQ(SwitchField("OnCOMVariantHEX", 3), QStringLiteral("41,42"));
}

TEST_F(Rs485RequestsTest, SilenceAndBadInputGiveFalse)
{
    Device(Plain).Silent = true;
    EXPECT_FALSE(Read485ToRS232Type(Sub, Plain, false));
    // An unanswered read is sent four times before it gives up.
    EXPECT_EQ(loop.Frames.size(), 4u);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << "asked to stay silent";
    EXPECT_FALSE(Read485ToRS232Type(Sub, Plain, true));
    // Silence has its own text, 99915, while a refusal shows 99917.
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99915")});

    // What the converter cannot take is not sent.
    loop.Frames.clear();
    EXPECT_FALSE(Modify485To232COMVariant(Sub, Switches, 3, 1, 2, QStringLiteral("0d, xy"), Rs485HexStyle));
    // The remark has 21 characters, one more than its field holds, and is turned down rather than
    // cut.
    EXPECT_FALSE(Modify485To232SwitchRemark(Sub, Switches, 3, QStringLiteral("123456789012345678901")));
    EXPECT_TRUE(loop.Frames.empty());
    // One error for each of the two rejected writes, both raised before anything reached the bus.
    EXPECT_EQ(TestMessages().Errors.size(), 2);
}

} // namespace

} // namespace test_485To232Requests
