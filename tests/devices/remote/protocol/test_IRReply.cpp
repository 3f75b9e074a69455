// The IR reply unit fed frame by frame as the dispatcher hands them over: which replies it takes, what they
// store in the IR values, the working tables and the open windows, and that a short frame changes nothing.
#include "tests/support/CommTestSupport.h"
#include "familylinks/zanPanelKeyRemarkLinks.h"
#include "familylinks/zanRemoteDialogLinks.h"
#include "devices/remote/protocol/unitconstDeviceAreaIRReceiveAndSender.h"
#include "devices/remote/protocol/zanIRReply.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "devices/remote/protocol/zanRemoteWindowLinks.h"
#include "familylinks/zanPanelKeyRemarkEcho.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanTransportState.h"
#include "ui/forms/zanForm.h"

#include <QSqlRecord>
#include <map>

namespace test_IRReply {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Sender = 50;     // type 302, DIndex 7
constexpr quint8 Receiver = 51;   // type 303, DIndex 8
// Has no row in tmpDevice, unlike the other two.
constexpr quint8 Unlisted = 60;

// Returns one string per row with the fields joined by '|', so a table can be compared with a
// short list. A statement that fails gives a "failed:" row with its SQL, which no expected list
// matches and which then appears in the test output.
QStringList Rows(const QString& sql)
{
    QStringList rows;
    TCachedQuery query;
    if (!RunStatement(query, sql, {}))
        return {QStringLiteral("failed: ") + sql};
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields << query.value(i).toString();
        rows << fields.join('|');
    }
    return rows;
}

// Takes the place of the sender editor and notes what the reply unit tells it. A test only has to
// create it under RemoteSenderFormName for replies to reach it.
class TRemoteSenderWindow final : public TZanFormOf<QWidget>,
                                  public IRemoteSenderReplyLink,
                                  public IRemoteSenderKeyRemarkLink {
public:
    TRemoteSenderWindow() : TZanFormOf<QWidget>(nullptr, RemoteSenderFormName) {}
    void ShowDepartTime(int seconds) override { Shown["depart"] = QString::number(seconds); }
    void ShowSensitivity(int sensitivity) override { Shown["sensitivity"] = QString::number(sensitivity); }
    // The row becomes part of the name, so the mode of each row is kept apart, as in "mode3".
    void ShowReceiverKeyMode(int row, const QString& modeText) override
    {
        Shown[QStringLiteral("mode%1").arg(row)] = modeText;
    }
    void ShowMemoryUse(const QString& percentText) override { Shown["memory"] = percentText; }
    void ShowCurrentLight(int level) override { Shown["light"] = QString::number(level); }
    void ShowFunctionEnabled(bool enabled) override { Shown["enabled"] = enabled ? "1" : "0"; }
    void ShowRemoterKeyRemark(int keyNo, const QString& remark) override
    {
        Shown[QStringLiteral("remark%1").arg(keyNo)] = remark;
    }
    // The last value for each name. Comparing the whole map also shows that no other display call
    // was made.
    std::map<QString, QString> Shown;
};

// The sensor window's counterpart; it can be open together with the sender window, to show which
// of them a reply goes to.
class TRemoteSensorWindow final : public TZanFormOf<QWidget>, public IRemoteSensorReplyLink {
public:
    TRemoteSensorWindow() : TZanFormOf<QWidget>(nullptr, RemoteSensorFormName) {}
    void ShowCurrentLight(int level) override { Light = level; }
    void ShowRemote305Config(const TRemote305State& s) override { States.push_back(s); }
    // Stays at -1, which no light level in these tests equals, until a level is shown.
    int Light = -1;
    // Keeps every state received, so its size tells whether a frame was passed on at all.
    std::vector<TRemote305State> States;
};

// Feeds frames straight to ProcessIRReply with no bus between. The globals play the part of the
// waiting request: Expect says who was asked, Receive delivers an answer, then Seen and
// IsReplyFail tell how it was judged.
class IRReplyTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        // Language 1 makes the mode names come out in English, which is what the test of the mode
        // text compares with.
        LanguageType = 1;
        // The reply unit ignores devices without a row here, and the DIndex is the key under which
        // it stores what it reads.
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType) values "
                                           "(7, 1, 50, 302), (8, 1, 51, 303)")));
        Expect(Sender, 302);
    }
    void TearDown() override
    {
        // The handlers capture local variables of their test by reference, so they must be gone
        // before another test sends a panel key remark.
        RegisterPanelKeyRemarkView({});
        TCommTest::TearDown();
    }
    // Sets the device being asked and wipes the last result. Results stay until then, so a test
    // calls this before checking that a frame is ignored; -1 is no 16-bit code and so matches
    // none.
    static void Expect(quint8 deviceID, quint16 type)
    {
        CurSubNetID = Sub;
        CurDeviceID = deviceID;
        CurDeviceType = type;
        LastReplyCommand = -1;
        IsReplyFail = false;
    }
    // The op code goes in twice: once inside the frame and once beside it.
    static void Receive(quint8 deviceID, quint16 type, quint16 op, const QByteArray& payload, quint16 context = 0)
    {
        ProcessIRReply(DeviceFrame(Sub, deviceID, type, op, payload), op, context);
    }
    // From the expected sender with its type.
    static void Receive(quint16 op, const QByteArray& payload, quint16 context = 0)
    {
        Receive(Sender, 302, op, payload, context);
    }
    static bool Seen(quint16 op) { return LastReplyCommand == op; }
};

TEST_F(IRReplyTest, TakesOnlyItsCodesFromTheListedDeviceAskedWithTheTypeWhereTheCodeNeedsIt)
{
    // Taken sets LastReplyCommand, Refused sets IsReplyFail, and Ignored leaves both alone. A
    // refusal therefore does not count as the answer seen.
    enum Outcome { Ignored, Taken, Refused };
    struct Case {
        const char* name;
        quint8 deviceID;
        quint16 type;
        quint16 op;
        QByteArray payload;
        Outcome outcome;
    };
    // F8 is the status of success and F5 that of refusal; another value, such as 01, is no answer
    // at all. Where the status stands in the payload depends on the code.
    const QByteArray done = BytesOf({0xF8});
    const Case cases[] = {
        {"delete key done", Sender, 302, 0xD905, done, Taken},
        {"delete key refused", Sender, 302, 0xD905, BytesOf({0xF5}), Refused},
        {"delete key, another status", Sender, 302, 0xD905, BytesOf({0x01}), Ignored},
        {"key reply of another type", Sender, 306, 0xD905, done, Ignored},
        {"code package of another type", Sender, 306, 0xD907, BytesOf({0xF8, 0, 0}), Ignored},
        {"plain write reply: type not asked", Sender, 306, 0xD827, {}, Taken},
        {"another listed device", Receiver, 302, 0xD827, {}, Ignored},
        {"unknown code", Sender, 302, 0xD8FF, done, Ignored},
        {"status at P1", Sender, 302, 0xDB05, BytesOf({0, 0xF8}), Taken},
        {"status at P2 refused", Sender, 302, 0xD985, BytesOf({0, 0, 0xF5}), Refused},
        {"status at P3", Sender, 302, 0xD989, BytesOf({0, 0, 0, 0xF8}), Taken},
        {"status byte missing", Sender, 302, 0xDB31, BytesOf({0, 0}), Ignored},
        {"key count refused", Sender, 306, 0xD915, BytesOf({0x00}), Refused},
        {"key count cut short", Sender, 302, 0xD915, BytesOf({0xF8, 3}), Ignored},
        {"device remark echo", Sender, 302, 0xDB37, BytesOf({2}), Taken},
        {"device remark, wrong echo", Sender, 302, 0xDB37, BytesOf({3}), Refused},
        {"logic status of another function", Sender, 302, 0xDB33, BytesOf({5, 1}), Ignored},
        {"logic target of another target", Sender, 302, 0xD98B, BytesOf({1, 9, 1, 2, 3, 4, 5, 6, 1}), Ignored},
        // A receiver key's target write answers with the 10-byte record and the status after it.
        {"target written", Sender, 302, 0xD80B, QByteArray(10, '\1') + char(0xF8), Taken},
        {"target write refused", Sender, 302, 0xD80B, QByteArray(10, '\1') + char(0xF5), Refused},
        {"a bare F8 is no target write's answer", Sender, 302, 0xD80B, done, Ignored},
    };
    for (const Case& c : cases) {
        // Both results are reset for each row, since an earlier row's outcome would otherwise
        // still be there.
        Expect(Sender, 302);
        // The values the replies are checked against. A remark echo of 2 is taken and 3 refused; a
        // logic status for function 5 is ignored because 1 was asked; a target reply for function
        // 1 is ignored because it names target 9, not 2.
        CurRemarkItemNo = 2;
        IRSenderKeyCount = 4;
        CurLogicNo = 1;
        IRReceiverObjNo = 2;
        Receive(c.deviceID, c.type, c.op, c.payload);
        EXPECT_EQ(Seen(c.op), c.outcome == Taken) << c.name;
        EXPECT_EQ(IsReplyFail, c.outcome == Refused) << c.name;
    }
}

TEST_F(IRReplyTest, ADeviceMissingFromTheDeviceListIsIgnoredEvenWhenItIsTheOneAsked)
{
    // The question and the answer agree on address and type, so only the device list can be the
    // reason to drop the frames.
    Expect(Unlisted, 302);
    Receive(Unlisted, 302, 0xD905, BytesOf({0xF8}));
    Receive(Unlisted, 302, 0xD917, BytesOf({0xF8, 0, 0, 0}));
    EXPECT_EQ(LastReplyCommand, -1);
    EXPECT_EQ(Rows("select count(*) from tmpRemoteKeyInfo"), QStringList{"0"});
}

TEST_F(IRReplyTest, KeyRemarkHalvesAssembleTheRemarkOnlyForTheKeyAndHalfAsked)
{
    // Builds one half: status, a zero, key, half number, then ten text bytes filled up with
    // spaces.
    auto half = [](quint8 status, quint8 key, quint8 part, const char* text) {
        return BytesOf({status, 0, key, part}) + QByteArray(text).leftJustified(10, ' ');
    };
    // A marker that must survive until both halves are there.
    IRCodeText = "before";
    RemoteKeyRemarkKey = 4;
    RemoteKeyRemarkNo = 0;
    Receive(0xD90D, half(0xF8, 4, 0, "Living roo"));
    EXPECT_TRUE(Seen(0xD90D));
    EXPECT_EQ(IRCodeText, "before") << "the first half alone builds no text";

    Expect(Sender, 302);
    RemoteKeyRemarkNo = 1;
    // The right half number but key 5 instead of 4. None of its X characters may turn up in the
    // text built afterwards.
    Receive(0xD90D, half(0xF8, 5, 1, "XXXXXXXXXX"));
    EXPECT_FALSE(Seen(0xD90D)) << "another key";
    EXPECT_EQ(RemoteKeyRemarkNo2, 1) << "the half is recorded from any answer of the device";
    // The first half, "Living roo", was kept from before the reset; with "m TV" added and the
    // padding removed it gives "Living room TV".
    Receive(0xD90D, half(0xF8, 4, 1, "m TV"));
    EXPECT_TRUE(Seen(0xD90D));
    EXPECT_EQ(ReplyRemarkKeyNo, 4);
    EXPECT_EQ(IRCodeText, "Living room TV");

    Expect(Sender, 302);
    // 255 is no half number, so a change to 0 can only come from the next frame.
    RemoteKeyRemarkNo2 = 255;
    Receive(0xD90D, BytesOf({0xF5, 0, 4, 0}));
    EXPECT_TRUE(IsReplyFail);
    EXPECT_EQ(RemoteKeyRemarkNo2, 0) << "a refusal still says which half it answers";

    RemoteKeyRemarkNo2 = 255;
    // Only two text bytes follow the head. The key and status are right, so the length alone
    // rejects it, and the half number is not recorded either.
    Receive(0xD90D, BytesOf({0xF8, 0, 4, 1, 'a', 'b'}));
    EXPECT_EQ(RemoteKeyRemarkNo2, 255) << "a half without its ten bytes changes nothing";
    EXPECT_EQ(IRCodeText, "Living room TV");
}

TEST_F(IRReplyTest, KeyBatchStoresEachKeyOnceAndNamesTheNextBatch)
{
    // The batch being asked: its start and its size. The reply repeats them in bytes 2 and 3 and
    // must agree with both.
    KeyCountReqFirst = 0;
    KeyCountReqSecond = 11;
    QByteArray full = BytesOf({0xF8, 0, 0, 11});
    for (quint8 key : {0, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89})
        full += char(key);
    // A full batch of 11 has one more byte after its keys. It goes to IRSenderKeyCount2 and is not
    // stored as a key, while FirstKeyNo takes the last key, 89.
    full += char(90);   // where the next batch starts
    Receive(0xD917, full);
    EXPECT_TRUE(Seen(0xD917));
    EXPECT_EQ(FirstKeyNo, 89);
    EXPECT_EQ(IRSenderKeyCount2, 90);
    EXPECT_EQ(KeyCountEchoFirst, 0);
    EXPECT_EQ(KeyCountEchoSecond, 11);
    // The payload begins at byte 9 of the frame and the batch head takes 4 bytes, so the keys
    // begin at 13: key 0, then key 1.
    EXPECT_EQ(RecBuf[13], 0) << "the key numbers stand in RecBuf from byte 13";
    EXPECT_EQ(RecBuf[14], 1);

    Expect(Sender, 302);
    KeyCountReqFirst = 89;
    KeyCountReqSecond = 3;
    // Key 89 comes a second time here. With 11 keys already stored, the three in this batch add
    // only two rows, which makes 13.
    Receive(0xD917, BytesOf({0xF8, 0, 89, 3, 89, 100, 101}));
    EXPECT_TRUE(Seen(0xD917));
    EXPECT_EQ(FirstKeyNo, 101);
    EXPECT_EQ(IRSenderKeyCount2, 90) << "only a full batch names the next one";
    EXPECT_EQ(Rows("select group_concat(KeyIndex) from (select KeyIndex from tmpRemoteKeyInfo where DIndex=7 "
                   "order by KeyIndex)"),
              QStringList{"0,1,2,3,5,8,13,21,34,55,89,100,101"});

    Expect(Sender, 302);
    KeyCountReqSecond = 0;
    Receive(0xD917, BytesOf({0xF8, 0, 89, 0}));
    EXPECT_TRUE(Seen(0xD917)) << "an empty batch is an answer";
    EXPECT_EQ(FirstKeyNo, 101);

    Expect(Sender, 302);
    // The request asks for 200 as well, so the echo agrees and only the two key bytes actually
    // present give the frame away.
    KeyCountReqSecond = 200;
    Receive(0xD917, BytesOf({0xF8, 0, 89, 200, 120, 121}));
    EXPECT_FALSE(Seen(0xD917)) << "a count beyond the frame";
    KeyCountReqSecond = 3;
    // 89 is still the start asked for, so a batch starting at 88 is dropped although its count and
    // length fit.
    Receive(0xD917, BytesOf({0xF8, 0, 88, 3, 120, 121, 122}));
    EXPECT_FALSE(Seen(0xD917)) << "another batch";
    // Still the 13 rows from before: neither rejected frame stored the keys it did carry, 120 to
    // 122.
    EXPECT_EQ(Rows("select count(*) from tmpRemoteKeyInfo"), QStringList{"13"});
}

TEST_F(IRReplyTest, OutOfRangeValuesReadAsNone)
{
    TRemoteSenderWindow editor;
    Expect(Receiver, 303);
    // Mode 9 is out of range and becomes 0. The row byte 2 is shown as row 3, so the window counts
    // one higher than the device.
    Receive(Receiver, 303, 0xD941, BytesOf({2, 9}));
    EXPECT_TRUE(Seen(0xD941));
    EXPECT_EQ(IRReceiveMode, 0);
    EXPECT_EQ(editor.Shown["mode3"], Rows("select NoteInEng from defNewKeyMode where ID=0").value(0));

    Receive(Receiver, 303, 0xD941, BytesOf({0, 7}));
    EXPECT_EQ(IRReceiveMode, 7);

    // 121 is the first value over the limit and reads as 0; the next frame shows that 120 itself
    // is kept.
    Receive(Receiver, 303, 0xD96F, BytesOf({0, 121}));
    EXPECT_TRUE(Seen(0xD96F));
    EXPECT_EQ(RemoteGroupTime, 0);
    Receive(Receiver, 303, 0xD96F, BytesOf({0, 120}));
    EXPECT_EQ(RemoteGroupTime, 120);
}

TEST_F(IRReplyTest, GroupKeyReadStoresTheKeyTheDeviceNames)
{
    // The payload is group, member, key. The flag and the row go to the key named in the reply,
    // and the flag holds that key's own number.
    Receive(0xD969, BytesOf({3, 255, 5}));
    EXPECT_TRUE(Seen(0xD969));
    EXPECT_EQ(RemoteGroupFlags[5], 5);

    // Key 6 was never answered; key 7's row is still its own.
    Receive(0xD969, BytesOf({21, 4, 7}));
    // The flag is 0, yet the row below still keeps group 21 as the device sent it.
    EXPECT_EQ(RemoteGroupFlags[7], 0) << "a group above 20 is none";
    Receive(0xD969, BytesOf({20, 1, 8}));
    EXPECT_EQ(RemoteGroupFlags[8], 8) << "group 20 is the last group";
    // The last key of the editor has no flag but its row.
    Receive(0xD969, BytesOf({2, 1, 253}));
    // A key read again keeps one row.
    Receive(0xD969, BytesOf({4, 2, 5}));
    // Key 5 was read twice and shows the second reading, 4 and 2, in place of 3 and 255.
    EXPECT_EQ(Rows("select KeyIndex, GroupNo, GroupMember from tmpRemoteEditGroup order by KeyIndex"),
              (QStringList{"5|4|2", "7|21|4", "8|20|1", "253|2|1"}));

    Expect(Sender, 302);
    // The key number is cut off, so there is nothing to file the group under and the table keeps
    // its four rows.
    Receive(0xD969, BytesOf({3, 1}));
    EXPECT_FALSE(Seen(0xD969));
    EXPECT_EQ(Rows("select count(*) from tmpRemoteEditGroup"), QStringList{"4"});
}

TEST_F(IRReplyTest, DeviceValuesGoToTheOpenWindowThatAsked)
{
    TRemoteSenderWindow editor;
    // High byte first: 0x01 and 0x2C make 300 seconds.
    Receive(0xD819, BytesOf({0x01, 0x2C}));
    EXPECT_EQ(IRDepartTime, 300);
    Receive(0xD829, BytesOf({15}));
    EXPECT_EQ(IRSensitivity, 15);
    // The total comes first, then the part in use: 0x0320 is 800 and 0x0064 is 100, and 100 of 800
    // is 12.50%.
    Receive(0xD979, BytesOf({0x03, 0x20, 0x00, 0x64}));
    Receive(0xE018, BytesOf({1, 2}));
    // The window is told 100 for a sensitivity byte of 15, while IRSensitivity keeps the 15.
    EXPECT_EQ(editor.Shown, (std::map<QString, QString>{
                                {"depart", "300"}, {"sensitivity", "100"}, {"memory", "12.50%"}, {"enabled", "1"}}));

    editor.Shown.clear();
    // A total of 0 gives no percentage, so the window is not told anything, but the reply still
    // counts as seen.
    Receive(0xD979, BytesOf({0, 0, 0, 5}));
    EXPECT_TRUE(Seen(0xD979));
    EXPECT_TRUE(editor.Shown.empty()) << "a device that reports no memory";

    // The light level goes to the window whose read asked for it.
    TRemoteSensorWindow sensor;
    // Both windows are open and both replies have the same code, so this flag alone decides:
    // 0x01F4, 500, goes to the sender window and 0x0020, 32, to the sensor window.
    IsLightReadBySender = true;
    Receive(0xD993, BytesOf({0x01, 0xF4}));
    IsLightReadBySender = false;
    Receive(0xD993, BytesOf({0x00, 0x20}));
    EXPECT_EQ(editor.Shown["light"], "500");
    EXPECT_EQ(sensor.Light, 32);

    // Four input states come first, then the output condition 2; the last two bytes are the
    // seconds, 0x0100, which is 256.
    Receive(0xDB01, BytesOf({1, 0, 1, 0, 2, 1, 0x01, 0x00}));
    ASSERT_EQ(sensor.States.size(), 1u);
    EXPECT_EQ(sensor.States[0].InputStates, (std::array<quint8, 4>{1, 0, 1, 0}));
    EXPECT_EQ(sensor.States[0].OutCondition1, 2);
    EXPECT_EQ(sensor.States[0].DepartSeconds, 256);
    Receive(0xDB01, BytesOf({1, 0, 1}));
    EXPECT_EQ(sensor.States.size(), 1u) << "a state without all its bytes";
}

TEST_F(IRReplyTest, RecordsTakeTheirWholeFieldOrNothing)
{
    // Six bytes arrive for a field of eight; the last two are expected to be 0.
    Receive(0xD995, BytesOf({1, 1, 0, 1, 1, 0}));
    EXPECT_EQ(Remote305Enables, (TBytes8From0{1, 1, 0, 1, 1, 0, 0, 0}));
    Receive(0xDB07, BytesOf({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(SecurityItemBuf, (TSecurityItemBuf{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    Expect(Sender, 302);
    // Three bytes where nine are needed. The old record must stay whole, with no first bytes
    // overwritten by 9.
    Receive(0xDB07, BytesOf({9, 9, 9}));
    Receive(0xD991, BytesOf({1, 2, 3, 4}));
    EXPECT_EQ(LastReplyCommand, -1);
    EXPECT_EQ(SecurityItemBuf, (TSecurityItemBuf{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Remote305Limits, TBytes8From0{});

    // Logic remark halves: the head and ten text bytes, then the last ten.
    CurSecurityItemNo = 3;
    // The head names the logic function, 3, in byte 1, the half in byte 2 and the status in byte
    // 3; the text follows.
    QByteArray half0 = BytesOf({0, 3, 0, 0xF8});
    half0 += QByteArray("ABCDEFGHIJ");
    Receive(0xD987, half0);
    EXPECT_TRUE(Seen(0xD987));
    Receive(0xD987, BytesOf({0, 3, 1, 0xF8}) + QByteArray("KLMNOPQRST"));
    // The buffer keeps the four head bytes in front, so the text fills 4 to 13 from the first half
    // and 14 to 23 from the second.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(LogicRemarkBuf.data()) + 4, 20), "ABCDEFGHIJKLMNOPQRST");
    Expect(Sender, 302);
    Receive(0xD987, BytesOf({0, 4, 1, 0xF8}) + QByteArray("ZZZZZZZZZZ"));
    EXPECT_FALSE(Seen(0xD987)) << "another logic function";
}

TEST_F(IRReplyTest, PanelKeyRemarkReplyGoesToThePanelFamilysDecoder)
{
    std::vector<std::pair<QByteArray, quint16>> handed;
    RegisterPanelKeyRemarkView([&](const QByteArray& frame, quint16 context) {
        handed.emplace_back(frame, context);
        // Returns false on purpose: the reply must count as seen even when the decoder does not
        // accept it.
        return false;
    });
    const QByteArray payload = BytesOf({3}) + QByteArray("Lamp").leftJustified(20, ' ');
    Receive(0xE005, payload, 1000);
    EXPECT_TRUE(Seen(0xE005)) << "seen whatever the decoder made of it";
    EXPECT_EQ(PanelReplyKeyRemarkNo, 3);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].second, 1000);
    // The decoder gets the whole frame, not just the payload, which stands at byte 9: one key byte
    // and 20 text bytes.
    EXPECT_EQ(handed[0].first.mid(9, 21), payload);
}

TEST_F(IRReplyTest, AKeyRemarkOfAKeyTheReceiverHasNotIsDropped)
{
    std::vector<int> handedKeys;
    RegisterPanelKeyRemarkView([&](const QByteArray& frame, quint16) {
        // The cast keeps key numbers from 128 up from turning negative where char is signed.
        handedKeys.push_back(quint8(frame[9]));
        return true;
    });
    // Zero lies below the first key and the others lie above the last one, up to the largest value
    // a byte can hold.
    for (const int key : {0, 9, 128, 248, 255}) {
        SCOPED_TRACE(key);
        PanelReplyKeyRemarkNo = 0;
        Receive(0xE005, BytesOf({quint8(key)}) + QByteArray("Lamp").leftJustified(20, ' '), 1000);
        EXPECT_FALSE(Seen(0xE005));
        EXPECT_EQ(PanelReplyKeyRemarkNo, 0) << "no read waits on a key the receiver lacks";
    }
    EXPECT_TRUE(handedKeys.empty()) << "nothing reached the decoder that stores it";
    // The first and the last key the receiver has, so both ends of the range are shown to pass.
    for (const int key : {1, IRReceiverKeyCount})
        Receive(0xE005, BytesOf({quint8(key)}) + QByteArray("Lamp").leftJustified(20, ' '), 1000);
    EXPECT_EQ(handedKeys, (std::vector<int>{1, IRReceiverKeyCount}));
}

TEST_F(IRReplyTest, ATargetReplyIsStoredForTheLogicFunctionAndTargetAsked)
{
    CurLogicNo = 2;
    IRReceiverObjNo = 4;
    // Bytes 0 and 1 repeat function 2 and target 4, as asked; then come subnet 1, device 60 and
    // parameter 100, with 5 and 3 at the end for RunTimeSecond and Kind. The row gets sensor type
    // 305 although the frame came from a 302.
    Receive(0xD98B, BytesOf({2, 4, 1, 60, 100, 0, 0, 5, 3}));
    EXPECT_TRUE(Seen(0xD98B));
    EXPECT_EQ(Rows("select SensorType, BlockID, ObjectID, SubNetID, DeviceID, FirstParameter, RunTimeSecond, Kind "
                   "from tmpSensorObjectInfo where DIndex=7"),
              QStringList{"305|2|4|1|60|100|5|3"});
}

} // namespace

} // namespace test_IRReply
