// The RS232/RS485 converter's reply entry on frames of its own making: which replies it takes, what it stores
// and when it releases the waiting read.
#include "tests/devices/converter/protocol/Rs485SimTestSupport.h"
#include "devices/converter/rs485/zan485To232Replies.h"
#include "devices/converter/rs485/zan485To232State.h"
#include "foundation/catalogue/zanLookup.h"

namespace test_485To232Replies {

namespace {

using namespace rs485_sim;

// Hands made-up reply frames straight to the converter's reply entry and looks at what they leave
// behind. The entry compares a frame with the shared Cur values, stores its fields in the working
// tables, and then sets ReplySwitchNo or LastReplyCommand, the marks that release a waiting read.
// SetUp therefore puts the Cur values on switch 5 of the 1011 and sets both marks to values that
// mean no reply yet. A test that feeds several frames sets a mark back itself before it relies on
// it again.
class Rs485RepliesTest : public TRs485SimTest {
protected:
    void SetUp() override
    {
        TRs485SimTest::SetUp();
        CurSubNetID = Sub;
        CurDeviceID = Switches;
        CurSwitchNo = 5;
        ReplySwitchNo = 0;
        LastReplyCommand = -1;
    }
    static void Receive(quint16 op, const QByteArray& payload, quint8 deviceID = Switches)
    {
        // The frame names type 1011 whichever device it is sent from, so a case can vary the
        // address alone.
        ReceiveUDPFor485To232(DeviceFrame(Sub, deviceID, 1011, op, payload), op, 0);
    }
    // A 0xF801 reply for the On command of a switch: [switch, 1, length, 25 bytes, style].
    static QByteArray CommandReply(quint8 switchNo, quint8 length, quint8 style)
    {
        QByteArray bytes(25, '\0');
        // Byte i is 0x30 + i, so the stored hex shows how many bytes were taken and from where;
        // the last, i = 24, is 48.
        for (int i = 0; i < 25; ++i)
            bytes[i] = char(0x30 + i);
        // The whole reply is 29 bytes long, 1 + 1 + 1 + 25 + 1, with the style last.
        return QByteArray(1, char(switchNo)) + char(1) + char(length) + bytes + char(style);
    }
    QString Switch5(const char* columns)
    {
        // The argument is put into the statement as it stands, so it may be an expression that
        // joins several columns, as well as one name.
        return Field(QStringLiteral("select %1 from tmp485To232SwitchBaseInfo where DIndex=1 and SwitchID=5")
                         .arg(QLatin1String(columns)));
    }
};

TEST_F(Rs485RepliesTest, CommandReplyOfTheSwitchAskedIsStoredThenReleased)
{
    // Switch 4 answers while 5 is the one asked for.
    Receive(0xF801, CommandReply(4, 2, 0));
    EXPECT_EQ(ReplySwitchNo, 0) << "another switch's reply is ignored";
    EXPECT_EQ(Switch5("IsHadUpdatedOnCOMVariantHEX"), QStringLiteral("0"));

    // The length decides how many of the 25 bytes are stored: 0 gives an empty text, and 30 is
    // held to 25. Style 7 is stored as 255.
    struct Case {
        quint8 length, style;
        const char* stored;   // OnCOMVariantHEX/ShowStyle/QtyLenCOMVariant
    } cases[] = {
        {2, 0, "30,31/0/2"},
        {0, 0, "/0/0"},
        {1, 7, "30/255/1"},
        {30, 255, "30,31,32,33,34,35,36,37,38,39,3A,3B,3C,3D,3E,3F,40,41,42,43,44,45,46,47,48/255/25"},
    };
    for (const Case& c : cases) {
        // Set back each time, or the 5 left by the case before would pass for a release by this
        // one.
        ReplySwitchNo = 0;
        Receive(0xF801, CommandReply(5, c.length, c.style));
        EXPECT_EQ(ReplySwitchNo, 5);
        EXPECT_EQ(Switch5("OnCOMVariantHEX || '/' || ShowStyle || '/' || QtyLenCOMVariant"), QLatin1String(c.stored));
    }
}

TEST_F(Rs485RepliesTest, OnlyTheConverterAskedWithAWorkingRowAndWholeFramesCount)
{
    // Takes the second converter out of the working table, so that a frame from it finds no row.
    ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmpDevice where DIndex=2")));
    struct Case {
        const char* what;
        quint8 deviceID;
        QByteArray payload;
    } cases[] = {
        {"another converter", Plain, CommandReply(5, 2, 0)},
        {"no working row", Plain, CommandReply(5, 2, 0)},
        {"cut short", Switches, CommandReply(5, 2, 0).left(28)},
    };
    for (const Case& c : cases) {
        // In the case without a row the converter asked is the one that answers, so the address
        // matches and only the row is lacking.
        CurDeviceID = (QByteArray(c.what) == "no working row") ? Plain : Switches;
        Receive(0xF801, c.payload, c.deviceID);
        EXPECT_EQ(ReplySwitchNo, 0) << c.what;
    }
    CurDeviceID = Switches;
    Receive(0xF811, {});
    // Twenty bytes are one too few here, so neither frame may set the mark or leave a row.
    Receive(0xF80D, QByteArray(20, '\0'));
    EXPECT_EQ(LastReplyCommand, -1) << "frames shorter than their fields";
    EXPECT_EQ(Field(QStringLiteral("select count(*) from tmp485To232BoundRate")), QStringLiteral("0"));
}

TEST_F(Rs485RepliesTest, DeviceValuesAreDecodedBeforeTheyAreStored)
{
    Receive(0xF811, QByteArray(1, char(0x53)));
    EXPECT_EQ(LastReplyCommand, 0xF811);
    // A second reply must replace the first: if both rows stayed, group_concat would list 3/2/1
    // beside 4/1/0.
    Receive(0xF811, QByteArray(1, char(0x7A)));
    EXPECT_EQ(Field(QStringLiteral("select group_concat(BoundRate || '/' || StopBit || '/' || Paritybit) from "
                                   "tmp485To232BoundRate where DIndex=1")),
              QStringLiteral("4/1/0"))
        << "one row per converter";
    for (const auto& [reported, stored] : {std::pair<quint8, const char*>{0x01, "255"}, {0x80, "0"}, {0xFF, "255"}}) {
        Receive(0xF817, QByteArray(1, char(reported)));
        EXPECT_EQ(Field(QStringLiteral("select BusTo232TransType from tmpDevice where DIndex=1")), QLatin1String(stored));
    }
    // The switch number is followed by a remark padded to 20 bytes. The padding is gone from the
    // stored text, and the apostrophe must get through the SQL unharmed.
    Receive(0xF809, QByteArray(1, char(5)) + QByteArray("it's\x01 \"on\"").leftJustified(20, ' '));
    EXPECT_EQ(Switch5("Remark"), QStringLiteral("it's \"on\"")) << "control bytes dropped, quotes kept";
    Receive(0xF805, QByteArray::fromHex("0507"));
    // The status is kept as reported, 7, but its note is the one of entry 2.
    EXPECT_EQ(Switch5("Status || '/' || StatusNote"),
              QStringLiteral("7/") + Field(QStringLiteral("select %1 from def485To232SwitchStatus where ID=2").arg(LanguageNoteColumn())));
}

TEST_F(Rs485RepliesTest, ConfirmationsCountOnlyWithDoneAtTheirStatusByte)
{
    // The status byte stands at a different place from op to op: third for 0xF803, second for
    // 0xF807 and 0xF80B, first for the others. F8 there means done and F5 refused.
    struct Case {
        quint16 op;
        QByteArray done, refused;
    } cases[] = {
        {0xF803, QByteArray::fromHex("0501F8"), QByteArray::fromHex("0501F5")},
        {0xF807, QByteArray::fromHex("05F8"), QByteArray::fromHex("05F5")},
        {0xF80B, QByteArray::fromHex("00F8"), QByteArray::fromHex("00F5")},
        {0xF80F, QByteArray::fromHex("F8"), QByteArray::fromHex("F5")},
        {0xF813, QByteArray::fromHex("F8"), QByteArray::fromHex("F5")},
        {0xF819, QByteArray::fromHex("F8"), QByteArray::fromHex("F5")},
    };
    for (const Case& c : cases) {
        LastReplyCommand = -1;
        // Cleared so that the true expected below comes from this op's refusal and not from the
        // case before.
        IsReplyFail = false;
        Receive(c.op, c.refused);
        EXPECT_EQ(LastReplyCommand, -1) << std::hex << c.op;
        EXPECT_TRUE(IsReplyFail) << std::hex << c.op;
        Receive(c.op, c.done);
        EXPECT_EQ(LastReplyCommand, c.op) << std::hex << c.op;
    }
}

} // namespace

} // namespace test_485To232Replies
