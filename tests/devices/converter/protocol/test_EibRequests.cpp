// The EIB, HAI and CM converters' requests against scripted answers on the fake clock, taken by the family's
// real reply entry: the frames byte for byte, which answers end a wait, which are ignored (the request sends
// again and times out) and which refuse it at once.
#include "tests/support/FamilyRequestTestSupport.h"
#include "devices/converter/eib/zanEibCheckAddend.h"
#include "devices/converter/eib/zanEibReplies.h"
#include "devices/converter/eib/zanEibTable.h"
#include "devices/converter/eib/zanEibTableRequests.h"
#include "devices/converter/eib/zanHaiCmRequests.h"
#include "devices/converter/zanConverterFamily.h"
#include "foundation/state/zanTransportState.h"

namespace test_EibRequests {

namespace {

using namespace family_requests;

// The type code picks the form of an entry request: with 1000 an entry read goes out as 0xF250,
// with 1001 as 0xC080. The physical address write is not split that way, since it goes out as
// 0xF257 for type 1001 as well.
constexpr quint16 Eib60 = 1000;
constexpr quint16 Eib254 = 1001;
constexpr quint16 Hai = 1030;
constexpr quint16 CM = 1035;

// Adds to the shared request fixture the converter family's registration, an EIB table and the
// means to script a converter's answer. A test puts its answers on the fake clock first and calls
// the request afterwards, because the request returns only once it has been answered or has given
// up.
class EibRequestsTest : public FamilyRequestsTest {
protected:
    void SetUp() override
    {
        FamilyRequestsTest::SetUp();
        RegisterConverterFamily();
        ResetEIBTable(Eib254);
    }
    void TearDown() override
    {
        // The show callback outlives the test that set it, and the one set below captures a local
        // vector by reference. Clearing it here keeps a later physical address answer from writing
        // into a vector that is gone.
        SetEIBPhysicalAddressShow({});
        FamilyRequestsTest::TearDown();
    }
    // The converter of that type answers at that time of the fake clock (from another address with `from`).
    void ConverterAnswersAt(qint64 ms, quint16 type, quint16 op, const QByteArray& payload, quint8 from = Dev)
    {
        // The lambda runs later, while the request is waiting, so it captures by value: the
        // payload is often a temporary of the calling line. The frame too is built only when its
        // time comes.
        clock.At(ms, [=] {
            const QByteArray frame = DeviceFrame(Sub, from, type, op, payload);
            DispatchFrame(frame, int(frame.size()), false);
        });
    }
    QString SentHex(std::size_t i = 0) const { return TSent(transport.Frames.at(i)).Payload.toHex(' '); }
    quint16 SentOp(std::size_t i = 0) const { return TSent(transport.Frames.at(i)).View.OperationCode(); }
    // Shows the first `count` bytes of RecBuf as spaced hex, so byte n starts at character 3 * n.
    // The count must stay within the buffer, as nothing here checks it.
    QString RecBufHex(int count) const
    {
        return QByteArray(reinterpret_cast<const char*>(RecBuf.data()), count).toHex(' ');
    }
};

// Spaces are skipped by fromHex, and neighbouring literals join into one string. A case may
// therefore split its hex wherever that shows the fields best.
QByteArray Bytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// One write that both payload forms are built from. Main group 2 and middle group 5 share a byte,
// 2 * 8 + 5 = 0x15, and the run time 0x012C is 300. Model 1000's payload carries neither the
// direction, the kind as a byte of its own, nor the run time.
TEIBWrite SampleWrite()
{
    return {.EntryNo = 4, .MainGroup = 2, .MiddleGroup = 5, .SubGroup = 0x21, .SubNetID = 1, .DeviceID = 10,
            .ByteA = 0x43, .ByteB = 0x85, .Kind = 4, .Direction = 2, .RunTimeHi = 0x01, .RunTimeLo = 0x2C};
}

struct TAnsweredCase {
    const char* name;
    std::function<bool()> run;
    quint16 op;
    const char* payload;   // hex, as sent; nullptr: checked by its own test
    quint16 type;          // the answering converter's type
    quint16 reply;
    QByteArray answer;
};

TEST_F(EibRequestsTest, EachRequestSendsItsPayloadAndEndsOnTheAnswerTheEntryTakes)
{
    const QString caption = QStringLiteral("HAI");
    // The expected payloads are compared as text with SentHex, so they need lower-case digits and
    // single spaces. The answers are parsed by Bytes and may be spaced freely.
    const std::vector<TAnsweredCase> cases = {
        {"model 1000 entry read", [] { return ReadEIB(Sub, Dev, 5, Eib60, 1503); }, 0xF250, "05", Eib60, 0xF251,
         Bytes("05" "0801010a0083")},
        {"other models' entry read", [] { return ReadEIB(Sub, Dev, 5, Eib254, 1503); }, 0xC080, "05", Eib254, 0xC081,
         Bytes("05" "08010101140001030000")},
        {"model 1000 entry write: the check byte is the XOR of bytes 1 to 6",
         [] { return ModifyEIB(Sub, Dev, SampleWrite(), 1504, Eib60); }, 0xF252, "04 15 21 01 0a 43 85 f9", Eib60,
         0xF253, Bytes("04f8")},
        {"other models' entry write: 11 bytes", [] { return ModifyEIB(Sub, Dev, SampleWrite(), 1504, Eib254); },
         0xC082, "04 15 21 02 01 0a 04 43 85 01 2c", Eib254, 0xC083, Bytes("f804")},
        {"physical address read: no payload", [] { return ReadEIBPhysicalAddress(Sub, Dev, 1505); }, 0xF255, "",
         Eib60, 0xF256, Bytes("3214")},
        {"physical address write: zone 3, line 2",
         [] { return ModifyEIBPhysicalAddress(Sub, Dev, 3, 2, 20, 1506, Eib254); }, 0xF257, "32 14", Eib254, 0xF258,
         Bytes("f8")},
        {"HAI unit target: ten bytes", [&] { return ReadHaiTarget(Sub, Dev, HaiUnits, 7, caption); }, 0x0238,
         "01 07 00", Hai, 0x0239, Bytes("0107000001" "0a0464012c")},
        {"HAI scene target: ten bytes", [&] { return ReadHaiTarget(Sub, Dev, HaiScenes, 9, caption); }, 0x0238,
         "02 09 00", Hai, 0x0239, Bytes("0209000401" "0a03640000")},
        {"HAI buttons: ten five-byte records", [&] { return ReadHaiButtons(Sub, Dev, 2, caption); }, 0x0238, "03 02",
         Hai, 0x0239, Bytes("0302") + Bytes("01010a0301").repeated(10)},
        {"HAI button settings write", [&] {
             // The braces zero the other nine buttons. The bytes this sends are compared in the
             // test of the ten five-byte records below, hence the null payload of this case.
             THaiButtons buttons{};
             buttons[0] = {.Broadcast = true, .SubNetID = 1, .DeviceID = 10, .SwitchNo = 3};
             return ModifyHaiButtons(Sub, Dev, 2, buttons, caption);
         },
         0x023A, nullptr, Hai, 0x023B, Bytes("f8")},
        {"HAI scene remark", [&] { return ReadHaiRemark(Sub, Dev, HaiScenes, 9, caption); }, 0x023C, "02 09", Hai,
         0x023D, Bytes("0209") + QByteArray(20, 'r')},
        {"HAI button remark", [&] { return ReadHaiButtonRemark(Sub, Dev, 2, 10, caption); }, 0x023C, "03 02 0a",
         Hai, 0x023D, Bytes("03020a") + QByteArray(20, 'b')},
        {"HAI unit remark write: zero-filled", [&] { return ModifyHaiRemark(Sub, Dev, HaiUnits, 7, "Hall", caption); },
         0x023E, "01 07 48 61 6c 6c 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", Hai, 0x023F, Bytes("f801")},
        {"CM settings", [&] { return ReadCMSettings(Sub, Dev, 16, caption); }, 0x0240, "10", CM, 0x0241,
         Bytes("1001020302000100000103020100")},
        {"CM settings write", [&] {
             // The 14 bytes sent are the number, the enabled flag, two addresses, count A with
             // four indexes and count B with four indexes. Both index groups keep their full width
             // whatever the count: two indexes of A go out as 02 00 03 00 00.
             return ModifyCMSettings(Sub, Dev,
                                     {.Number = 3, .Enabled = true, .Address1 = 2, .Address2 = 7, .CountA = 2,
                                      .OptionsA = {0, 3}, .CountB = 1, .OptionsB = {2}},
                                     caption);
         },
         0x0242, "03 01 02 07 02 00 03 00 00 01 02 00 00 00", CM, 0x0243, Bytes("f8")},
        {"CM remark", [&] { return ReadCMRemark(Sub, Dev, 4, caption); }, 0x0244, "04", CM, 0x0245,
         Bytes("04") + QByteArray(20, 'c')},
        {"CM remark write: blank-filled", [&] { return ModifyCMRemark(Sub, Dev, 4, "AC", caption); }, 0x0246,
         "04 41 43 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20", CM, 0x0247, Bytes("f8")},
    };
    for (const TAnsweredCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // 30 ms falls within the first try's wait, so a request that takes the answer has sent
        // exactly one frame.
        ConverterAnswersAt(30, c.type, c.reply, c.answer);
        EXPECT_TRUE(c.run());
        // An assertion rather than an expectation, because the checks after it read frame 0.
        ASSERT_EQ(transport.Frames.size(), 1u) << "ended on the answer";
        EXPECT_EQ(SentOp(), c.op);
        // Tests the pointer, not the text: the empty string of the physical address read is still
        // compared and demands an empty payload.
        if (c.payload) {
            EXPECT_EQ(SentHex(), QString::fromLatin1(c.payload));
        }
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(", ").toStdString();
    }
}

TEST_F(EibRequestsTest, TheButtonSettingsWriteCarriesTenFiveByteRecords)
{
    THaiButtons buttons{};
    buttons[0] = {.Broadcast = true, .SubNetID = 1, .DeviceID = 10, .SwitchNo = 3};
    buttons[9] = {.Broadcast = false, .SubNetID = 2, .DeviceID = 20, .SwitchNo = 9};
    ConverterAnswersAt(30, Hai, 0x023B, Bytes("f8"));
    EXPECT_TRUE(ModifyHaiButtons(Sub, Dev, 2, buttons, QStringLiteral("HAI")));
    const QByteArray sent = TSent(transport.Frames.at(0)).Payload;
    // Two leading bytes, the category 03 and the number 2, and ten records of five bytes: 2 + 10 *
    // 5 = 52.
    ASSERT_EQ(sent.size(), 52);
    // A record is the broadcast flag, the subnet, the device, the switch number and a closing 1.
    // Button 0 thus becomes 01 01 0a 03 01 after the two leading bytes.
    EXPECT_EQ(sent.left(7).toHex(' '), "03 02 01 01 0a 03 01");
    EXPECT_EQ(sent.mid(7, 5).toHex(' '), "00 00 00 00 01") << "an unset button still ends on 1";
    // The last record belongs to index 9, so the records follow the array's order; device 20 shows
    // as 0x14.
    EXPECT_EQ(sent.right(5).toHex(' '), "00 02 14 09 01");
}

// An answer the entry must not take: the request sends again and reports its time-out after four tries.
struct TIgnoredCase {
    const char* name;
    std::function<bool()> run;
    quint16 type;
    quint16 reply;
    QByteArray answer;
    // Only the case of an entry from another device sets this; the others answer from the device
    // that was asked, so that their content alone decides.
    quint8 from = Dev;
};

TEST_F(EibRequestsTest, AnswersThatFailTheirTestsAreIgnoredUntilTheTimeOut)
{
    const auto read60 = [] { return ReadEIB(Sub, Dev, 5, Eib60, 1503); };
    const auto read254 = [] { return ReadEIB(Sub, Dev, 5, Eib254, 1503); };
    const auto write60 = [] { return ModifyEIB(Sub, Dev, SampleWrite(), 1504, Eib60); };
    // The short answers each lack a single byte, which pins the least length: 7 bytes for a model
    // 1000 entry, 11 for an entry of the other models, 10 for a HAI target, 52 for HAI buttons, 14
    // for CM settings and 21 for a CM remark. Loosening a length test by one byte makes its case
    // fail.
    const std::vector<TIgnoredCase> cases = {
        {"entry 60 is beyond model 1000's table", [] { return ReadEIB(Sub, Dev, 60, Eib60, 1503); }, Eib60, 0xF251,
         Bytes("3c0801010a0083")},
        {"another entry than the one asked", read60, Eib60, 0xF251, Bytes("060801010a0083")},
        {"a model-1000 entry too short to decode", read60, Eib60, 0xF251, Bytes("050801010a00")},
        {"an entry from another device", read60, Eib60, 0xF251, Bytes("050801010a0083"), 21},
        {"an entry of the 254-entry model too short to decode", read254, Eib254, 0xC081,
         Bytes("05080101011400010300")},
        {"entry 254 has no record", [] { return ReadEIB(Sub, Dev, 254, Eib254, 1503); }, Eib254, 0xC081,
         Bytes("fe08010101140001030000")},
        {"a write status neither done nor refused", write60, Eib60, 0xF253, Bytes("04f0")},
        {"a write answer for another entry", write60, Eib60, 0xF253, Bytes("05f8")},
        {"a physical address without its device byte", [] { return ReadEIBPhysicalAddress(Sub, Dev, 1505); }, Eib60,
         0xF256, Bytes("32")},
        {"a HAI target without its run time's last byte", [] { return ReadHaiTarget(Sub, Dev, 1, 7, "HAI"); }, Hai,
         0x0239, Bytes("0107000001" "0a046401")},
        {"a HAI target of another unit", [] { return ReadHaiTarget(Sub, Dev, 1, 7, "HAI"); }, Hai, 0x0239,
         Bytes("0108000001" "0a0464012c")},
        {"HAI buttons without the last record's last byte", [] { return ReadHaiButtons(Sub, Dev, 2, "HAI"); }, Hai,
         0x0239, (Bytes("0302") + Bytes("01010a0301").repeated(10)).chopped(1)},
        {"CM settings without the last index of group B", [] { return ReadCMSettings(Sub, Dev, 16, "CM"); }, CM,
         0x0241, Bytes("10010203020001000001030201")},
        {"a CM remark one byte short", [] { return ReadCMRemark(Sub, Dev, 4, "CM"); }, CM, 0x0245,
         Bytes("04") + QByteArray(19, 'c')},
        {"a CM remark of another air conditioner", [] { return ReadCMRemark(Sub, Dev, 4, "CM"); }, CM, 0x0245,
         Bytes("05") + QByteArray(20, 'c')},
    };
    for (const TIgnoredCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // One answer for each of the four tries, 30 ms into its wait. With a single answer only
        // the first try would show that it is ignored, and the repeats would merely meet silence.
        for (int t = 0; t < 4; ++t)
            ConverterAnswersAt(30 + t * ReplyTimeoutMs, c.type, c.reply, c.answer, c.from);
        EXPECT_FALSE(c.run());
        // The first sending and three repeats. A refusal would have stopped after one frame, so
        // this count tells an ignored answer from a refused one.
        EXPECT_EQ(transport.Frames.size(), 4u);
        EXPECT_EQ(TestMessages().Messages.size(), 1) << "the time-out alone";
    }
}

TEST_F(EibRequestsTest, ReadsReportTheirOwnTimeOutTextAndGiveTheContextBack)
{
    // No answer is on the clock, so the request runs through its tries and fails by time-out.
    EXPECT_FALSE(ReadEIB(Sub, Dev, 5, Eib254, 1503));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99915")});
    EXPECT_EQ(CurContextCode, 0);
    // Starts the message list afresh, since the comparison below expects the write's text alone:
    // an unanswered read reports 99915, an unanswered write 99903.
    Restart();
    // A write not confirmed, in the bare words the press under way names: not the key targets' write.
    EXPECT_FALSE(ModifyEIBPhysicalAddress(Sub, Dev, 1, 1, 1, 1506, Eib60));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99903")});
}

struct TRefusedCase {
    const char* name;
    std::function<bool()> run;
    quint16 type;
    quint16 reply;
    QByteArray answer;
};

TEST_F(EibRequestsTest, RefusalsEndTheRequestAtOnce)
{
    const auto write254 = [] { return ModifyEIB(Sub, Dev, SampleWrite(), 1504, Eib254); };
    // The two entry writes judge their answers differently. Model 1000 answers with the entry,
    // then the status: 05f8 for entry 4 and the status in 04f0 are ignored, and only 04f5 refuses.
    // The other models put the status first, and there both f805 and f004 end the request as
    // refused. A lone f5 is enough to refuse, so the status must be judged before a second byte is
    // asked for.
    const std::vector<TRefusedCase> cases = {
        {"model 1000 write refused", [] { return ModifyEIB(Sub, Dev, SampleWrite(), 1504, Eib60); }, Eib60, 0xF253,
         Bytes("04f5")},
        {"other models' write answered for another entry", write254, Eib254, 0xC083, Bytes("f805")},
        {"other models' write with a status other than done", write254, Eib254, 0xC083, Bytes("f004")},
        {"physical address write refused", [] { return ModifyEIBPhysicalAddress(Sub, Dev, 1, 1, 1, 1506, Eib60); },
         Eib60, 0xF258, Bytes("f5")},
        {"other models' write refused by its status alone", write254, Eib254, 0xC083, Bytes("f5")},
        {"HAI remark write echoing the unit instead of the category",
         [] { return ModifyHaiRemark(Sub, Dev, HaiScenes, 7, "x", "HAI"); }, Hai, 0x023F, Bytes("f807")},
        {"HAI remark write refused by its status alone",
         [] { return ModifyHaiRemark(Sub, Dev, HaiScenes, 7, "x", "HAI"); }, Hai, 0x023F, Bytes("f5")},
        {"HAI button remark write refused by its status alone",
         [] { return ModifyHaiButtonRemark(Sub, Dev, 9, 4, "Door", "HAI"); }, Hai, 0x023F, Bytes("f5")},
        {"CM settings write refused", [] { return ModifyCMSettings(Sub, Dev, {.Number = 3}, "CM"); }, CM, 0x0243,
         Bytes("f5")},
    };
    for (const TRefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        ConverterAnswersAt(30, c.type, c.reply, c.answer);
        EXPECT_FALSE(c.run());
        // A single frame shows that the request did not send again after the refusal.
        EXPECT_EQ(transport.Frames.size(), 1u);
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});
    }
}

TEST_F(EibRequestsTest, TheHaiRemarkWriteIsConfirmedByItsCategoryForUnitsScenesAndButtons)
{
    // The categories are 1, 2 and 3 on the wire. The number 9 used below equals none of them, so
    // an answer of f8 and the category cannot be confirmed by mistake through the unit, scene or
    // panel number.
    for (quint8 category : {HaiUnits, HaiScenes, HaiButtons}) {
        SCOPED_TRACE(category);
        Restart();
        ConverterAnswersAt(30, Hai, 0x023F, BytesOf({0xF8, category}));
        EXPECT_TRUE(category == HaiButtons ? ModifyHaiButtonRemark(Sub, Dev, 9, 4, "Door", "HAI")
                                           : ModifyHaiRemark(Sub, Dev, category, 9, "Door", "HAI"));
    }
}

struct TModel1000Case {
    const char* name;
    const char* answer;   // payload after the entry number
    quint8 main, middle, kind, valid, param1, param2;
};

TEST_F(EibRequestsTest, AModel1000EntryIsDecodedIntoItsRecord)
{
    // The group byte holds the main group above three bits of middle group: 0x2a is 5 * 8 + 2. The
    // first parameter byte has the type in its top three bits and the zone in the lower five; the
    // second has the valid flag in bit 7. So 42 85 gives type 2, zone 2, valid 1 and scene 5.
    // Switch and dimmer take their one parameter from the second byte: f8 is valid with 0x78. 0x83
    // gives main group 16, which falls back to 1, and 0x9f gives type 4, which becomes 7.
    const std::vector<TModel1000Case> cases = {
        {"switch: the first parameter in 7 bits", "2a 05 01 0a 00 f8", 5, 2, 0, 1, 0x78, 0},
        {"dimmer", "2a 05 01 0a 20 03", 5, 2, 1, 0, 3, 0},
        {"scene: zone in 5 bits, scene in 7", "2a 05 01 0a 42 85", 5, 2, 2, 1, 2, 5},
        {"sequence", "2a 05 01 0a 7f 63", 5, 2, 3, 0, 31, 99},
        {"a main group above 15 is read as 1", "83 05 01 0a 00 01", 1, 3, 0, 0, 1, 0},
        {"a data type above 3 is read as 7 with parameters 1, 1", "2a 05 01 0a 9f ff", 5, 2, 7, 1, 1, 1},
    };
    for (const TModel1000Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        ResetEIBTable(Eib60);
        // Marks for the two fields a model 1000 answer does not carry. They are set after the
        // table's reset and before the read, so finding them unchanged shows that the decoder left
        // them alone.
        EIBTable[5].Direction = 2;
        EIBTable[5].RunTimeLo = 9;
        ConverterAnswersAt(30, Eib60, 0xF251, Bytes("05") + QByteArray::fromHex(c.answer));
        ASSERT_TRUE(ReadEIB(Sub, Dev, 5, Eib60, 1503));
        // The entry number is the index itself, with no shift by one.
        const TEIBEntry& e = EIBTable[5];
        EXPECT_EQ(e.MainGroup, c.main);
        EXPECT_EQ(e.MiddleGroup, c.middle);
        EXPECT_EQ(e.SubGroup, 5);
        EXPECT_EQ(e.SubNetID, 1);
        EXPECT_EQ(e.DeviceID, 10);
        EXPECT_EQ(e.Kind, c.kind);
        EXPECT_EQ(e.Valid, c.valid);
        EXPECT_EQ(e.Param1, c.param1);
        EXPECT_EQ(e.Param2, c.param2);
        EXPECT_EQ(e.IsLoaded, 1);
        EXPECT_EQ(e.Direction, 2) << "model 1000 sends no direction: the record keeps its own";
        EXPECT_EQ(e.RunTimeLo, 9);
    }
}

TEST_F(EibRequestsTest, AnEntryOfTheOtherModelsFillsItsRecordAndTheStartOfRecBuf)
{
    ResetEIBTable(Eib254);
    // A mark like the one in RecBuf below: the answer has no valid flag, so the decoder must leave
    // this 1 standing.
    EIBTable[200].Valid = 1;
    // Sits just past the nine bytes that are copied. A copy that ran on into the run time would
    // replace it with 01.
    RecBuf[9] = 0x77;
    // In order: entry 200, the group byte, the subgroup, direction, subnet, device, type, two
    // parameters and the run time. 0xfa without bit 7 is 0x7a, which is 15 * 8 + 2; unmasked, the
    // main group would come out as 31.
    ConverterAnswersAt(30, Eib254, 0xC081, Bytes("c8" "fa" "21" "02" "01" "0a" "04" "05" "64" "01" "2c"));
    // Entry 5 is asked for and entry 200 answers, yet the request succeeds and record 200 is
    // filled. Model 1000 ignores such an answer instead.
    ASSERT_TRUE(ReadEIB(Sub, Dev, 5, Eib254, 1503)) << "taken whatever entry it names";
    const TEIBEntry& e = EIBTable[200];
    EXPECT_EQ(e.EntryNo, 200);
    EXPECT_EQ(e.MainGroup, 15) << "bit 7 of the group byte is masked";
    EXPECT_EQ(e.MiddleGroup, 2);
    EXPECT_EQ(e.SubGroup, 0x21);
    EXPECT_EQ(e.Direction, 2);
    EXPECT_EQ(e.SubNetID, 1);
    EXPECT_EQ(e.DeviceID, 10);
    EXPECT_EQ(e.Kind, 4);
    EXPECT_EQ(e.Param1, 5);
    EXPECT_EQ(e.Param2, 100);
    EXPECT_EQ(e.RunTimeHi * 256 + e.RunTimeLo, 300);
    EXPECT_EQ(e.Valid, 1) << "the other models send no valid flag";
    EXPECT_EQ(RecBufHex(10), "c8 fa 21 02 01 0a 04 05 64 77") << "the first nine bytes only";
}

TEST_F(EibRequestsTest, Model1000ParameterBytesRoundTripThroughTheDecoder)
{
    struct TCase {
        quint8 kind, valid, param1, param2;
        quint8 byteA, byteB;
    };
    // Each row goes through the encoder and back. Type 7 returns unchanged only because its
    // parameters are 1 and 1, the values the decoder gives to a type above 3. For a scene the
    // bytes are 2 * 32 + 2 = 0x42 and 0x80 + 5 = 0x85.
    for (const TCase& c : std::vector<TCase>{{0, 1, 120, 0, 0x00, 0xF8},
                                             {1, 0, 3, 0, 0x20, 0x03},
                                             {2, 1, 2, 5, 0x42, 0x85},
                                             {3, 0, 31, 99, 0x7F, 0x63},
                                             {7, 1, 1, 1, 0xE1, 0x81}}) {
        SCOPED_TRACE(int(c.kind));
        const auto [a, b] = EIB1000ParamBytes(c.kind, c.valid, c.param1, c.param2);
        EXPECT_EQ(a, c.byteA);
        EXPECT_EQ(b, c.byteB);
        TEIBEntry entry;
        // Calls the decoder directly, without the reply entry. Five zeros stand where the entry,
        // group, subgroup, subnet and device belong, which puts the parameter bytes at offsets 5
        // and 6.
        DecodeEIB1000Entry(TFrameView(DeviceFrame(Sub, Dev, Eib60, 0xF251, BytesOf({0, 0, 0, 0, 0, a, b}))), entry);
        EXPECT_EQ(entry.Kind, c.kind);
        EXPECT_EQ(entry.Valid, c.valid);
        EXPECT_EQ(entry.Param1, c.param1);
        EXPECT_EQ(entry.Param2, c.param2);
    }
    EXPECT_EQ(EIB1000ParamBytes(4, 1, 9, 9), std::make_pair(quint8(0), quint8(0))) << "a type it does not encode";
}

TEST_F(EibRequestsTest, TheCheckByteFollowsBytesOneToSixAndTheProjectsAddend)
{
    // With an addend of 0 this is 04 15 21 01 0a 43 85 f9, the last byte being the plain XOR.
    const QByteArray base = EIBWritePayload(SampleWrite(), Eib60, 0);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        QByteArray changed = base.left(7);
        // Flipping one bit of a byte that counts flips the same bit of the XOR, so the check byte
        // has to change for indexes 1 to 6.
        changed[i] = char(changed[i] ^ 0x10);
        const bool changes = CalcEIBCheckByte(changed, 0) != quint8(base[7]);
        EXPECT_EQ(changes, i != 0) << "byte 0, the entry number, does not count";
    }
    // Here all eight bytes are passed, the check byte included. Were it counted too, the XOR would
    // cancel to 0 and the result would be 0x50.
    EXPECT_EQ(CalcEIBCheckByte(base, 0x50), quint8(quint8(base[7]) + 0x50));

    // ModifyEIB has no addend parameter; it picks up the value set here. 0xF9 + 0x50 is 0x149, so
    // 0x49 goes out.
    ASSERT_TRUE(SetEIBCheckAddend(0x50));
    EXPECT_EQ(EIBCheckAddend(), 0x50);
    ConverterAnswersAt(30, Eib60, 0xF253, Bytes("04f8"));
    ASSERT_TRUE(ModifyEIB(Sub, Dev, SampleWrite(), 1504, Eib60));
    EXPECT_EQ(quint8(TSent(transport.Frames.at(0)).Payload[7]), quint8(0xF9 + 0x50)) << "wraps modulo 256";
}

TEST_F(EibRequestsTest, APhysicalAddressReadGoesToTheOpenWindowOnly)
{
    ConverterAnswersAt(30, Eib60, 0xF256, Bytes("f3fe"));
    EXPECT_TRUE(ReadEIBPhysicalAddress(Sub, Dev, 1505)) << "taken with no window open";

    std::vector<int> shown;
    // Captures `shown` by reference, which holds only as long as this test runs; TearDown removes
    // the callback.
    SetEIBPhysicalAddressShow([&](quint8 zone, quint8 line, quint8 address) { shown = {zone, line, address}; });
    Restart();
    ConverterAnswersAt(30, Eib60, 0xF256, Bytes("f3fe"));
    EXPECT_TRUE(ReadEIBPhysicalAddress(Sub, Dev, 1505));
    EXPECT_EQ(shown, (std::vector<int>{15, 3, 254}));
}

TEST_F(EibRequestsTest, TheHaiAndCmAnswersLeaveWhatTheyCarryInRecBufAndZerosBehind)
{
    // A unit's target: RecBuf holds the answer's target address (the PC), then the ten payload bytes.
    RecBuf.fill(0xAA);
    ConverterAnswersAt(30, Hai, 0x0239, Bytes("0101000001" "0a0464012c"));
    ASSERT_TRUE(ReadHaiTarget(Sub, Dev, HaiUnits, 1, "HAI"));
    EXPECT_EQ(RecBufHex(12), "01 fe 01 01 00 00 01 0a 04 64 01 2c");
    // Bytes 12 to 60, 49 of them, must be zero. The buffer was filled with 0xAA beforehand, so
    // zeros found here were written while the answer was handled.
    EXPECT_EQ(RecBufHex(61).mid(12 * 3), QString::fromLatin1(QByteArray(49, '\0').toHex(' ')))
        << "nothing of the CRC or of what RecBuf held before";

    // An air conditioner's remark: 21 bytes, the 22nd kept byte 0.
    Restart();
    // Filled again after the restart, so that the zero expected at index 21 cannot be left over
    // from the unit's target.
    RecBuf.fill(0xAA);
    ConverterAnswersAt(30, CM, 0x0245, Bytes("04") + QByteArray(20, 'c'));
    ASSERT_TRUE(ReadCMRemark(Sub, Dev, 4, "CM"));
    // Index 0 is the number and 1 to 20 the remark, so this is its last character. Unlike the
    // unit's target, this answer is kept without an address in front.
    EXPECT_EQ(RecBuf[20], 'c');
    EXPECT_EQ(RecBuf[21], 0);
}

TEST_F(EibRequestsTest, TheHaiButtonRemarkAnswerKeepsItsLastByte)
{
    // Three leading bytes and twenty of remark put the last one at index 22. It differs from the
    // rest, so a copy that is cut short or shifted by one shows.
    ConverterAnswersAt(30, Hai, 0x023D, Bytes("03020a") + QByteArray(19, 'b') + 'z');
    ASSERT_TRUE(ReadHaiButtonRemark(Sub, Dev, 2, 10, "HAI"));
    EXPECT_EQ(RecBuf[22], 'z');
}

} // namespace

} // namespace test_EibRequests
