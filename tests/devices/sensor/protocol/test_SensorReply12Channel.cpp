// The sensor reply unit's 12-channel sensor replies: switch types, modes, remarks, close delays, targets and
// analog limits in tmp12SensorOnOffInfo / tmp12SensorObjectInfo and the reply fields.
#include "foundation/state/zanTransportState.h"
#include "tests/devices/sensor/protocol/SensorReplyTestSupport.h"

namespace test_SensorReply12Channel {

namespace {

using TSensorReply12Channel = TSensorReplyTest;

// The payload of a reply with one value per input after a status byte.
QByteArray PerInput(quint8 status, std::vector<quint8> values)
{
    // The status goes first, so input 0's value sits at byte 1 of the payload. The number of
    // values is left to the caller: twelve for type 113, four for 92 and 93.
    QByteArray payload(1, char(status));
    for (quint8 value : values)
        payload += char(value);
    return payload;
}

QStringList InputRows(const QVariant& key, const char* columns)
{
    // Each row comes back as one string joined with '|', OnOffID and Status first, and the fixed
    // order lets a test compare whole lists. The column names become part of the SQL text, while
    // the device key is bound.
    return TSensorTest::Rows(QStringLiteral("select OnOffID, Status, %1 from tmp12SensorOnOffInfo where DIndex=?"
                                            " order by OnOffID, Status")
                                 .arg(QLatin1String(columns)),
                             {key});
}

TEST_F(TSensorReply12Channel, SwitchTypesKeepEachTypesRangeAndFillTheField)
{
    const QVariant dimming = List(113);
    const QVariant buttons = List(93);
    Receive(113, 0xD206, PerInput(0, {7, 6, 0, 1, 2, 3, 4, 5, 255, 9, 1, 0}));
    EXPECT_TRUE(Seen(0xD206));
    // For type 113 a value of 6 is still kept, while 7 and 9 are stored as 255.
    EXPECT_EQ(MultiSensorSwitchTypes, (TByteDynArray{255, 6, 0, 1, 2, 3, 4, 5, 255, 255, 1, 0}));
    EXPECT_EQ(InputRows(dimming, "SwitchType, IsHadUpdatedSwitchType").mid(0, 2), (QStringList{"0|1|255|1", "1|1|6|1"}));
    Receive(93, 0xD206, PerInput(0xF5, {2, 1, 0, 1}));
    // Type 93 has four inputs, so four rows appear, and they appear although the status byte was
    // 0xF5.
    EXPECT_EQ(InputRows(buttons, "SwitchType"), (QStringList{"0|1|0", "1|1|1", "2|1|0", "3|1|1"}));
    EXPECT_FALSE(IsReplyFail) << "the switch-type reply does not look at its status";
}

TEST_F(TSensorReply12Channel, ModesAreStoredOnlyWhenDone)
{
    const QVariant key = List(92);
    Receive(92, 0xD231, PerInput(0xF5, {1, 1, 1, 1}));
    EXPECT_TRUE(Seen(0xD231));
    EXPECT_TRUE(IsReplyFail);
    // The refused reply must not even create rows, so the list is empty rather than filled with
    // unset modes.
    EXPECT_EQ(InputRows(key, "Mode"), QStringList());
    Receive(92, 0xD231, PerInput(0xF8, {1, 0, 3, 1}));
    // The mode 3 sent for input 2 is stored as 0; the values 0 and 1 are kept as sent.
    EXPECT_EQ(InputRows(key, "Mode, IsHadUpdatedMode"), (QStringList{"0|1|1|1", "1|1|0|1", "2|1|0|1", "3|1|1|1"}));
}

TEST_F(TSensorReply12Channel, RemarksCloseDelaysAndTargetsAreStoredOnlyForTheirOwnRead)
{
    const QVariant key = List(114);
    const QByteArray remark = Hex("F8 0201") + QByteArray("Door").leftJustified(20, ' ');
    // Context 0 is not the remark read's 320, so the same frame is seen but writes no row.
    Receive(114, 0xD211, remark, 0);
    EXPECT_TRUE(Seen(0xD211));
    EXPECT_EQ(InputRows(key, "Remark"), QStringList()) << "another read's context";
    Receive(114, 0xD211, remark, 320);
    // The twenty characters arrive padded with spaces, and the field holds the remark without
    // them.
    EXPECT_EQ(Reply12SensorRemark, "Door");
    EXPECT_EQ(ReplyEchoNo1, 2);
    EXPECT_EQ(ReplyEchoNo2, 1);
    // The bytes after the status are input 3, state 1 and a two-byte delay: 0x0102 is 258 seconds,
    // stored as 4 minutes 18. It makes a row of its own, so the remark columns there stay NULL, as
    // the delay columns do in the remark's row.
    Receive(114, 0xD219, Hex("F8 03 01 0102"), 321);
    EXPECT_EQ(InputRows(key, "Remark, IsHadUpdatedRemark, CloseDelayMinute, CloseDelaySecond, IsHadUpdatedDelay"),
              (QStringList{"2|1|Door|1|NULL|NULL|0", "3|1|NULL|0|4|18|1"}));

    const QVariant contacts = List(92);
    Receive(92, 0xD219, Hex("F8 03 0102"), 321);
    EXPECT_EQ(InputRows(contacts, "CloseDelayMinute, CloseDelaySecond"), QStringList{"3|0|4|18"})
        << "the other types have no state byte";

    // Each code is sent with the context of its own read, and the lone status byte 0xF5 is enough
    // to count as a refusal.
    for (quint16 op : {0xD211, 0xD219, 0xD21D}) {
        Receive(114, op, Hex("F5"), quint16(op == 0xD211 ? 320 : op == 0xD219 ? 321 : 322));
        EXPECT_TRUE(IsReplyFail) << op;
    }
}

TEST_F(TSensorReply12Channel, ATargetIsStoredAndRedrawnInTheGridOfItsInput)
{
    const QVariant key = List(94);
    TFake12ChannelSensor window;
    // Input 5, status 1, object 2, type 4, then target 1/9 with parameters 10 and 11. The last
    // word 0x0105 is 261 seconds, so 4 minutes 21.
    Receive(94, 0xD21D, Hex("F8 05 01 02 04 0109 0A0B 0105"), 322);
    Receive(94, 0xD21D, Hex("F8 03 00 00 00 0109 0A0B 0000"), 322);
    EXPECT_TRUE(Seen(0xD21D));
    EXPECT_EQ(ReplyEchoNo3, 0);
    EXPECT_EQ(Rows("select OnOffID, Status, ObjectID, ObjType, SubNetID, DeviceID, FirstParameter,"
                   " SecondParameter, RunTimeMinute, RunTimeSecond, IsHadUpdated from tmp12SensorObjectInfo"
                   " where DIndex=? order by OnOffID desc",
                   {key}),
              (QStringList{"5|1|2|4|1|9|10|11|4|21|1", "3|0|0|0|1|9|10|11|0|0|1"}));
    // Each entry names input, status and object. Input 5 is redrawn through the analog call and
    // input 3 through the target call.
    EXPECT_EQ(window.Calls, (QStringList{"analog 5/1/2", "target 3/0/0"}));

    // A run time of more minutes than a target keeps in its byte (255:59 at most) leaves the row as it was.
    window.Calls.clear();
    // 0x3C00 is 15360 seconds, or 256:00, the first value past the limit. Cut to a byte it would
    // give 0:00, which row 3 already holds, so here only the missing redraw shows the refusal.
    Receive(94, 0xD21D, Hex("F8 03 00 00 00 0109 0A0B 3C00"), 322);
    // 0xD727 is 917:59; cut to a byte the minutes would be 149, which the row check would catch.
    Receive(94, 0xD21D, Hex("F8 03 00 00 00 0109 0A0B D727"), 322);
    // 0x3BFF is 15359 seconds, exactly 255:59, and is still stored.
    Receive(94, 0xD21D, Hex("F8 05 01 02 04 0109 0A0B 3BFF"), 322);
    EXPECT_EQ(Rows("select OnOffID, RunTimeMinute, RunTimeSecond from tmp12SensorObjectInfo where DIndex=?"
                   " order by OnOffID desc",
                   {key}),
              (QStringList{"5|255|59", "3|0|0"}));
    EXPECT_EQ(window.Calls, (QStringList{"analog 5/1/2"}));
}

TEST_F(TSensorReply12Channel, AnalogLimitsUpdateOnlyAnAnalogRowThatIsKept)
{
    const QVariant key = List(94);
    const QVariant plus = List(116);
    // The reply only updates, so both devices need their row for input 4 with status 2 beforehand.
    ExecSQL("insert into tmp12SensorOnOffInfo (DIndex, OnOffID, Status) values (?, 4, 2), (?, 4, 2)", {key, plus});
    Receive(94, 0xD933, Hex("04 F8 0A 14"));
    // Input 5 has no row. The query below has no filter on the device or input, so a row inserted
    // here would show up.
    Receive(94, 0xD933, Hex("05 F8 0A 14"));
    // Type 116 puts a status before the input number, so its enable byte 00 is the third one; type
    // 94 starts with the input.
    Receive(116, 0xD933, Hex("F8 04 00 01 02"));
    EXPECT_EQ(Rows("select DIndex, OnOffID, EnableChn, EnableEng, LowLimite, HighLimite from tmp12SensorOnOffInfo"
                   " order by DIndex"),
              (QStringList{key.toString() + "|4|有效|Valid|10|20", plus.toString() + "|4|无效|Invalid|1|2"}));
}

TEST_F(TSensorReply12Channel, SettingsGoToTheirFieldsAndRecBuf)
{
    Receive(114, 0x0125, Hex("F8 010203040506070809"));
    EXPECT_EQ(MultiSensorSettingBuf, (TSensorSettingBuf{0xF8, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    Receive(114, 0x0151, Hex("F5 000000000000000000"));
    EXPECT_FALSE(Seen(0x0151));
    // The refused reply carried zeros, so a 1 here shows that the earlier settings were kept.
    EXPECT_EQ(MultiSensorSettingBuf[1], 1);
    // The first two bytes are skipped and the next eight fill the key states.
    Receive(114, 0x012D, Hex("0000 0102000100010001"));
    EXPECT_EQ(MultiSensorKeyStatus, (TSensorKeyStatus{1, 2, 0, 1, 0, 1, 0, 1}));

    // The filler makes written zeros visible: the four payload bytes must be followed by zeros,
    // not by 0xEE.
    RecBuf.fill(0xEE);
    Receive(114, 0x0129, Hex("01000101"));
    EXPECT_TRUE(Seen(0x0129));
    EXPECT_EQ(std::vector<quint8>(RecBuf.begin(), RecBuf.begin() + 6), (std::vector<quint8>{1, 0, 1, 1, 0, 0}));

    Receive(114, 0x20B3, Hex("F8"));
    EXPECT_TRUE(Seen(0x20B3));
    Receive(113, 0xE0E1, Hex("F8 50"));
    EXPECT_EQ(RemoteScreenLight, 0x50);
    ExpectFrom(114);
    ReceiveUDPOfSwitchSensor(SensorFrame(114, 0xD21F, Hex("F8 020304")), 0xD21F, 0);
    EXPECT_EQ((std::vector<int>{ReplyEchoNo1, ReplyEchoNo2, ReplyEchoNo3}), (std::vector<int>{2, 3, 4}));
}

} // namespace

} // namespace test_SensorReply12Channel
