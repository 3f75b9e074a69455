// ProcessPanelReply: which frames it takes, what each kind of operation does with them (release, refuse, copy,
// store) and that a frame too short for its store leaves everything as it was.
#include "foundation/state/zanBusToolState.h"
#include "foundation/state/zanTransportState.h"
#include "tests/devices/panel/protocol/PanelTestSupport.h"
#include "devices/panel/protocol/zanPanelTestRequests.h"

namespace test_PanelReplyEntry {

namespace {

using TPanelReplyEntry = TPanelTest;

// Spaces are skipped by fromHex, so payloads can be written in groups, and an empty text gives an
// empty payload.
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// One status reply and its expected effect. With both flags false the reply is ignored and the
// request goes on waiting.
struct TStatusCase {
    quint16 Op;
    const char* Payload;
    bool Releases;
    bool Refuses;
};

TEST_F(TPanelReplyEntry, EachStatusReplyReleasesOrRefusesAsItsTableSays)
{
    // The codes differ in what they accept. 0xE013 is released by F8 only and refused by F5,
    // 0x0011 ignores F5, 0xE007 is released even without a payload, and 0x2103 even by 00. The
    // unknown 0x1234 does nothing, even with F8.
    const TStatusCase cases[] = {
        {0xE013, "F8", true, false},  {0xE013, "F5", false, true},  {0xE013, "01", false, false},
        {0x0011, "F8", true, false},  {0x0011, "F5", false, false}, {0x1933, "F8", true, false},
        {0xE007, "", true, false},    {0x2103, "00", true, false},  {0xE0F7, "F5", false, true},
        // Refusals the panel sends for its key and HVAC writes end the request as failed, not by time-out.
        {0xE00B, "F5", false, true},  {0xE113, "F5", false, true},  {0xE117, "F5", false, true},
        {0xE323, "F5", false, true},  {0xE0E5, "F5", false, true},  {0xE0E9, "F5", false, true},
        {0xE0E1, "F5", false, true},  {0x2005, "F5", false, true},  {0x1234, "F8", false, false},
    };
    for (const TStatusCase& c : cases) {
        SCOPED_TRACE(QString::number(c.Op, 16).toStdString() + " " + c.Payload);
        // Starts a fresh wait for every row, so that the outcome of the row before is not counted
        // again.
        ExpectFrom(LedPanel);
        Receive(LedPanel, c.Op, Hex(c.Payload));
        EXPECT_EQ(Released(c.Op), c.Releases);
        EXPECT_EQ(IsReplyFail, c.Refuses);
    }
}

// 0x1925 answers both the time flag read and the alarm clock write, whose answer is its status alone: any
// 0x1925 releases, and only one holding the time flag and type stores them.
TEST_F(TPanelReplyEntry, ClocksettingWriteAnswerReleasesWhateverItCarries)
{
    // All three payloads are shorter than the three bytes a time flag and its two types take, so
    // they release the request and leave the stored values at 0.
    for (const char* payload : {"F8", "", "0102"}) {
        SCOPED_TRACE(payload);
        ExpectFrom(LedPanel);
        Receive(LedPanel, 0x1925, Hex(payload));
        EXPECT_TRUE(Released(0x1925));
        EXPECT_EQ(PanelTimeFlag, 0);
        EXPECT_EQ(AirTimeType[0], 0);
    }
    ExpectFrom(LedPanel);
    Receive(LedPanel, 0x1925, Hex("010203"));
    EXPECT_TRUE(Released(0x1925));
    EXPECT_EQ(PanelTimeFlag, 1);
    EXPECT_EQ(AirTimeType[0], 2);
    EXPECT_EQ(AirTimeType[1], 3);
}

TEST_F(TPanelReplyEntry, OnlyTheDeviceAskedIsHeard)
{
    ExpectFrom(LedPanel);
    // The first frame has the right subnet but another device, the second the right device in
    // subnet 2. Both parts of the address must match. A value of -1 means nothing was released,
    // and the address left at 0 means 0x1234 was not stored.
    ProcessPanelReply(DeviceFrame(1, HotelPanel, 172, 0xE013, Hex("F8")), 0xE013, 0);
    ProcessPanelReply(DeviceFrame(2, LedPanel, 172, 0xE2F1, Hex("1234")), 0xE2F1, 0);
    EXPECT_EQ(LastReplyCommand, -1);
    EXPECT_EQ(PanelRemoteAddr, 0);
}

TEST_F(TPanelReplyEntry, HVACConfirmationsRecordTheirSourceEvenWhenRefused)
{
    ExpectFrom(HVACPanel);
    // The refusal fails the request, but the sender is still recorded and IsPanelReplyOK becomes
    // 1. For 0xE0E3 below, the same status releases the request and leaves IsPanelReplyOK at 0.
    Receive(HVACPanel, 0x1903, Hex("F5"));
    EXPECT_TRUE(IsReplyFail);
    EXPECT_EQ(RecConfirmSubNetID, 1);
    EXPECT_EQ(RecConfirmDeviceID, HVACPanel);
    EXPECT_EQ(IsPanelReplyOK, 1);

    ExpectFrom(HVACPanel);
    Receive(HVACPanel, 0xE0E3, Hex("F5"));
    EXPECT_TRUE(Released(0xE0E3)) << "the remote write's refusal is answered at once";
    EXPECT_EQ(IsPanelReplyOK, 0);
}

TEST_F(TPanelReplyEntry, ConnectionStatesTakeObjectsOneToEightAndKeep255As254)
{
    ExpectFrom(HVACPanel);
    // Object 3 belongs in record 2, since the records count from 0. Both FF bytes are kept as 254.
    Receive(HVACPanel, 0xE0E9, Hex("F8 03 07 FF FF"));
    EXPECT_TRUE(Released(0xE0E9));
    EXPECT_EQ(AirConnStates[2], (TAirConnState{3, 7, 254, 254, 1}));
    // Objects 0 and 9 lie just outside the range 1 to 8. Neither may release the request, or its
    // number would be used as an index outside the intended records.
    for (const char* payload : {"F8 00 07 01 02", "F8 09 07 01 02"}) {
        ExpectFrom(HVACPanel);
        Receive(HVACPanel, 0xE0E9, Hex(payload));
        EXPECT_EQ(LastReplyCommand, -1) << payload;
    }
    EXPECT_EQ(AirConnStates[0], TAirConnState{}) << "object 0 is not record 1";
}

TEST_F(TPanelReplyEntry, DelaysMusicHalvesAndRadioFrequencies)
{
    ExpectFrom(HotelPanel);
    // The same four bytes are read differently by panel: the hotel panel's delay is the second
    // word, 0x0304, the LED panel's the first, 0x0102.
    Receive(HotelPanel, 0xDA74, Hex("0102 0304"));
    EXPECT_EQ(PanelCloseDelayTenths, 0x0304) << "the hotel panel's delay follows two bytes of its own";
    ExpectFrom(LedPanel);
    Receive(LedPanel, 0xDA74, Hex("0102 0304"));
    EXPECT_EQ(PanelCloseDelayTenths, 0x0102);

    ExpectFrom(LedPanel);
    // The byte after the status selects a block of 24 targets. Block 1 starts at index 24, so
    // index 23 must stay 0. Block 2 has no place in the store: its reply releases the request and
    // changes nothing.
    Receive(LedPanel, 0x1935, Hex("F8 01") + QByteArray(24, char(9)));
    EXPECT_EQ(MusicZoneTargets[24], 9);
    EXPECT_EQ(MusicZoneTargets[23], 0);
    MusicZoneTargets = {};
    ExpectFrom(LedPanel);
    Receive(LedPanel, 0x1935, Hex("F8 02") + QByteArray(24, char(9)));
    EXPECT_TRUE(Released(0x1935));
    EXPECT_EQ(MusicZoneTargets, decltype(MusicZoneTargets){});

    CurRadioChannel = 3;
    // The word counts hundredths: 0x27A6 is 10150, shown as 101.5. 0x225B is 8795, or 87.95, and
    // the expected 87.9 shows that the second decimal is cut off and not rounded.
    for (const auto& [word, text] : {std::pair{"27A6", "101.5"}, std::pair{"225B", "87.9"}}) {
        ExpectFrom(LedPanel);
        Receive(LedPanel, 0xE141, Hex("F8 03") + Hex(word));
        EXPECT_TRUE(Released(0xE141));
        // Stops the test here if the list is too short, because the next line reads entry 3.
        ASSERT_GT(RadioInfos.size(), 3u);
        EXPECT_EQ(RadioInfos[3].Channel, text);
    }
    ExpectFrom(LedPanel);
    Receive(LedPanel, 0xE141, Hex("F8 04 27A6"));
    EXPECT_EQ(LastReplyCommand, -1) << "another channel's frequency";
}

TEST_F(TPanelReplyEntry, RadioNamesEndAtTheirFirstZeroByte)
{
    CurRadioChannel = 1;
    ExpectFrom(LedPanel);
    // The explicit length of 20 keeps the zero and the text behind it in the name; without it the
    // array would end at "Jazz".
    Receive(LedPanel, 0xE145, Hex("F8 01") + QByteArray("Jazz\0FM junk here!!", 20));
    EXPECT_TRUE(Released(0xE145));
    EXPECT_EQ(RadioInfos[1].Name, "Jazz");
    // The payload starts at byte 9 of the frame and the name two bytes later. Offset 5 in the name
    // was the F of "FM", so a zero here proves that the rest was wiped.
    EXPECT_EQ(RecBuf[9 + 2 + 5], 0) << "the copy in RecBuf is cut too";
}

TEST_F(TPanelReplyEntry, CopiesForTheRequesterLandInRecBuf)
{
    // Fills the buffer with a value that is not zero, so that the bytes cleared behind a copy can
    // be told from bytes never touched.
    RecBuf.fill(0xEE);
    ExpectFrom(LedPanel);
    const QByteArray modes = PanelFrame(LedPanel, 0xE009, Hex("0102030405060708"));
    ProcessPanelReply(modes, 0xE009, 0);
    EXPECT_TRUE(Released(0xE009));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(RecBuf.data()), modes.size()), modes);
    EXPECT_EQ(RecBuf[std::size_t(modes.size())], 0) << "nothing of an earlier reply shows behind it";

    ExpectFrom(LedPanel);
    // Here only the twelve bytes after the status are copied. The closing FF must not follow them,
    // so the thirteenth byte is expected to be zero.
    Receive(LedPanel, 0x2005, Hex("F8 0102030405060708090A0B0C FF"));
    EXPECT_TRUE(Released(0x2005));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(RecBuf.data()), 13), Hex("0102030405060708090A0B0C00"));
}

TEST_F(TPanelReplyEntry, KeyFunctionsAnswerOnlyTheKeyAndFunctionAsked)
{
    CurKeyNo = 2;
    CurKeyFunIndex = 1;
    const QByteArray record = Hex("02 01 58 01 0A 02 50 0041");
    ExpectFrom(LedPanel);
    // The record names key 3 while key 2 was asked. It is ignored and the wait stays open, so the
    // right record can follow without another ExpectFrom.
    Receive(LedPanel, 0xE001, Hex("03 01 58 01 0A 02 50 0041"), TestPanelKeyFunContext);
    EXPECT_EQ(LastReplyCommand, -1);

    Receive(LedPanel, 0xE001, record, TestPanelKeyFunContext);
    EXPECT_TRUE(Released(0xE001));
    EXPECT_EQ(PanelReplyKeyNo, 2);
    EXPECT_EQ(TestPanelKeyTargets[2], 1) << "the test window's store got the target";
    EXPECT_EQ(TestPanelKeyTargets[4], 0x58);

    // Other readers need the key-target store; without it the reply stays unreleased.
    PanelReplyStores().SaveKeyTargets = nullptr;
    ExpectFrom(LedPanel);
    Receive(LedPanel, 0xE001, record, 175);
    EXPECT_EQ(LastReplyCommand, -1);
    QByteArray stored;
    // Keeps what the store is handed, which the last check compares with the complete frame and
    // not just its payload. Returning true is what lets the reply be released.
    PanelReplyStores().SaveKeyTargets = [&stored](const QByteArray& frame, quint16) {
        stored = frame;
        return true;
    };
    Receive(LedPanel, 0xE001, record, 175);
    EXPECT_TRUE(Released(0xE001));
    EXPECT_EQ(stored, PanelFrame(LedPanel, 0xE001, record));
}

TEST_F(TPanelReplyEntry, StoresOfOtherPartsDecideTheRelease)
{
    bool answer = false;
    // The store returns the current value of answer through its reference. The same frame is
    // therefore first left unreleased and then, with answer true, released within the same wait.
    PanelReplyStores().SaveKeyCloseDelay = [&answer](const QByteArray&, quint16) { return answer; };
    ExpectFrom(LedPanel);
    Receive(LedPanel, 0xE115, Hex("01 0203"));
    EXPECT_EQ(LastReplyCommand, -1);
    answer = true;
    Receive(LedPanel, 0xE115, Hex("01 0203"));
    EXPECT_TRUE(Released(0xE115));

    PanelReplyStores().SaveDMXStartAddrAndTarryValue = {};
    ExpectFrom(LedPanel);
    Receive(LedPanel, 0xEFF5, Hex("01 02"));
    EXPECT_EQ(LastReplyCommand, -1) << "no store installed";

    AirObjReqNo = 2;
    AirObjReqNo2 = 5;
    ExpectFrom(HVACPanel);
    // The reply has 02 as asked in AirObjReqNo, but 06 where AirObjReqNo2 is 5. The read ends, and
    // AirObjReplyNo stays 0 because nothing was taken over.
    Receive(HVACPanel, 0xE0F5, Hex("F8 02 06 55"));
    EXPECT_TRUE(Released(0xE0F5)) << "another object ends the read without a store";
    EXPECT_EQ(AirObjReplyNo, 0);
}

struct TShortCase {
    quint16 Op;
    quint8 Panel;
    const char* Payload;   // exactly what the store reads
};

// Each store's frame cut by one byte: the request is neither released nor refused, nothing is stored.
TEST_F(TPanelReplyEntry, AFrameOneByteShortStoresAndReleasesNothing)
{
    // The two radio payloads, 0xE141 and 0xE145, carry channel 1 and would be ignored for any
    // other current channel.
    CurRadioChannel = 1;
    // 0xE0E5 appears twice because the length depends on the panel: five bytes for the LED panel,
    // seven for the HVAC panel.
    const TShortCase cases[] = {
        {0xE2F1, LedPanel, "1234"},
        {0xDA46, LedPanel, "0102"},
        {0xDA74, HotelPanel, "01020304"},
        {0xDA4A, LedPanel, "010203"},
        {0xE0E1, LedPanel, "F8010203"},
        {0xE0E5, LedPanel, "F801020304"},
        {0xE0E5, HVACPanel, "F8010203040506"},
        {0xE0E9, HVACPanel, "F8030701FF"},
        {0xE0ED, HVACPanel, "01020304050607080910"},
        {0xE0F9, LedPanel, "010203"},
        {0x1901, HVACPanel, "010203040506070809"},
        {0x190C, LedPanel, "01020304"},
        {0x1910, HVACPanel, "0102"},
        {0x1914, LedPanel, "01020304050607080910111213141516171819202122232425"},
        {0xE129, LedPanel, "0102"},
        {0x1935, LedPanel, "F800010203040506070809101112131415161718192021222324"},
        {0xE125, HVACPanel, "0102030405060708091011"},
        {0xE11B, LedPanel, "010203"},
        {0xE12D, LedPanel, "01020304050607"},
        {0x191F, LedPanel, "0102030405"},
        {0xE139, LedPanel, "01020304"},
        {0xE141, LedPanel, "F8012710"},
        {0xE145, LedPanel, "F8014A617A7A20202020202020202020202020202020"},
        {0xE111, LedPanel, "000102"},
        {0x2005, LedPanel, "F8010203040506070809101112"},
        {0xE001, LedPanel, "020159010A02500041"},
        {0xE003, LedPanel, "0201"},
    };
    for (const TShortCase& c : cases) {
        SCOPED_TRACE(QString::number(c.Op, 16).toStdString());
        const QByteArray full = Hex(c.Payload);
        // The key, function and assembled key match the payloads of 0xE001, 0xE003 and 0xE111.
        // Without that, the whole frames would be ignored as answers to another request.
        CurKeyNo = 2;
        CurKeyFunIndex = 1;
        PanelAssembledValue = 1;
        ExpectFrom(c.Panel);
        // The cut frame comes first, then the whole one in a new wait. Since only the last byte
        // differs, the length alone must account for the different outcome.
        Receive(c.Panel, c.Op, full.left(full.size() - 1), TestPanelKeyFunContext);
        EXPECT_EQ(LastReplyCommand, -1);
        EXPECT_FALSE(IsReplyFail);
        ExpectFrom(c.Panel);
        Receive(c.Panel, c.Op, full, TestPanelKeyFunContext);
        EXPECT_TRUE(Released(c.Op)) << "whole, the same frame is taken";
    }
    // These values come from the whole frames of 0xE2F1 and 0xE111, so those were stored and not
    // merely released.
    EXPECT_EQ(PanelRemoteAddr, 0x1234);
    EXPECT_EQ(PanelAssembledType, 2);
}

} // namespace

} // namespace test_PanelReplyEntry
