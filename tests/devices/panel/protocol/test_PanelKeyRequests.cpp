// The key requests of the panels on the fake clock: what each sends, its give-up and refusal texts, the echoes
// that end the reads, the pause between the functions of a key, and the picture packets.
#include "tests/devices/panel/protocol/PanelTestSupport.h"
#include "tests/devices/panel/protocol/PanelWindowFakes.h"
#include "devices/panel/protocol/zanPanelKeyModeRequests.h"
#include "devices/panel/protocol/zanPanelKeyRequests.h"
#include "devices/panel/protocol/zanPanelPicture.h"
#include "familylinks/zanPanelKeyRemarkEcho.h"
#include "foundation/text/zanError.h"
#include "foundation/state/zanProgramState.h"

#include <QPainter>
#include <functional>

namespace test_PanelKeyRequests {

namespace {

// Gives the request tests a transport that records frames and a clock that moves only while a
// request waits. A test schedules the panel's replies with AnswerAt, calls the request, then
// counts transport.Frames and reads TestMessages(). A request with no reply scheduled runs through
// its tries without real waiting.
class TPanelKeyRequests : public TPanelTest {
protected:
    // Clears what the previous case sent, said and still had scheduled, so a leftover reply cannot
    // answer the next case. It leaves clock.now and clock.OnPass alone: later replies must be
    // scheduled from clock.now, and an OnPass handler goes on working.
    void Restart()
    {
        transport.Frames.clear();
        transport.SentAt.clear();
        TestMessages().Clear();
        clock.events.clear();
    }
    QString MainText(const char* key) const { return Text("frmMainZanVelmora", key); }
};

TEST_F(TPanelKeyRequests, ASilentPanelGetsEveryTryOfTheRequestThenItsOwnText)
{
    // One row per request. The call is held as a closure because the requests take different
    // parameters; payload is the expected hex of the whole payload, and text is the one message
    // the failed request must leave.
    struct Case {
        const char* name;
        std::function<bool()> run;
        quint16 op;
        const char* payload;
        QString text;
    };
    const QString noReply = Text("public", "99915");
    // The fields differ from one another so that two swapped bytes would show. As sent, they read
    // 02 03 55 01 14 04 05 005a 06: device 20 is 0x14, and 1 minute 30 seconds travels as one word
    // of 90 seconds, 0x005a.
    const TKeyTarget target{.Key = 2, .FunIndex = 3, .Type = 0x55, .SubNetID = 1, .DeviceID = 20,
                            .FirstParameter = 4, .SecondParameter = 5, .Minutes = 1, .Seconds = 30, .LastByte = 6};
    // Two rows reach the same word by different sums: the close delay of 2 minutes 5 seconds is
    // 2*60+5 = 125 seconds, and the panel delay of 12 seconds 5 tenths is 12*10+5 = 125 tenths,
    // both 0x007d. The DMX side and the remote index each add one byte after key and function.
    const std::vector<Case> cases = {
        {"key function", [] { return ReadPanelKeyFunConfig(1, LedPanel, 2, 3, 175); }, 0xE000, "0203",
         MainText("00956")},
        {"key function, DMX side",
         [] { return ReadPanelKeyFunConfig(1, LedPanel, 2, 3, 450, {.WithDMXStatus = true, .DMXStatus = 1}); }, 0xE000,
         "020301", MainText("00956")},
        {"key function, remote index",
         [] { return ReadPanelKeyFunConfig(1, LedPanel, 2, 3, 175, {.WithRemote = true, .RemoteIndex = 5}); }, 0xE000,
         "020305", MainText("00956")},
        {"key function write", [&] { return ModifyPanelKeyFunConfig(1, LedPanel, target); }, 0xE002,
         "02035501140405005a06", MainText("00984")},
        {"key remark", [] { return ReadPanelKeyRemark(4, 1, LedPanel, 176, true, 2); }, 0xE004, "0402",
         MainText("00928")},
        {"key modes", [] { return ModifyPanelKeyMode(1, LedPanel, BytesOf({1, 2}), true, 3); }, 0xE00A, "010203",
         MainText("00986")},
        {"mutex", [] { return ReadPanelKeyMutex(1, LedPanel, 0, true, 2); }, 0xE320, "02", noReply},
        {"mutex write", [] { return ModifyPannelKeyMutex(1, LedPanel, BytesOf({1, 0, 1})); }, 0xE322, "010001", noReply},
        {"close delay", [] { return ReadPanelCloseDelay(1, LedPanel, 2, 0); }, 0xE114, "02", noReply},
        {"close delay write", [] { return ModifyPannelDelayClose(1, LedPanel, 1, 2, 5); }, 0xE116, "01007d", noReply},
        {"panel delay", [] { return ReadPanelDelayClose(1, LedPanel); }, 0xDA45, "", noReply},
        {"panel delay in tenths", [] { return ModifyPanelDelayCloseTenths(1, LedPanel, 12, 5); }, 0xDA47, "007d",
         noReply},
        {"assembled", [] { return ReadPanelAssembled(1, LedPanel, 3, 0); }, 0xE110, "03", noReply},
        {"assembled write", [] { return ModifyPannelAssembled(1, LedPanel, 3, 5); }, 0xE112, "0305", noReply},
        {"picture packet, type 74", [] { return DownloadPanelPic(1, LedPanel, BytesOf({3, 1, 0}), 74); }, 0xE118,
         "030100", noReply},
        {"picture packet, type 605", [] { return DownloadPanelPic(1, LedPanel, BytesOf({3, 1, 0}), 605); }, 0xE11E,
         "030100", noReply},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // No reply is scheduled, so each call must use up its four tries and return false.
        EXPECT_FALSE(c.run());
        // An assertion rather than an expectation, because the next line reads the first frame and
        // must not run on an empty list.
        ASSERT_EQ(transport.Frames.size(), 4u);
        const TSent sent(transport.Frames[0]);
        EXPECT_EQ(sent.View.OperationCode(), c.op);
        EXPECT_EQ(sent.View.TargetDeviceID(), LedPanel);
        EXPECT_EQ(sent.Payload.toHex(), QByteArray(c.payload));
        // Comparing the whole list also proves that the text appears once for the request and not
        // once per try.
        EXPECT_EQ(TestMessages().Messages, QStringList{c.text});
    }
}

// A picture packet goes out on its panel type's code and is done with the acknowledgement that follows it.
TEST_F(TPanelKeyRequests, APicturePacketGoesOutOnItsPanelTypesCode)
{
    // Groups the panel types by the code their packets use. The acknowledgement has the code one
    // above the request, so the loop answers 0xE118 with 0xE119 and 0xE11E with 0xE11F.
    const struct {
        quint16 Op;
        std::vector<quint16> Types;
    } codes[] = {
        {0xE118, {0, 74, 78, 83}},
        {0xE11E, {75, 77, 79, 82, 84, 86, 87, 88, 149, 604, 605}},
    };
    for (const auto& code : codes)
        for (const quint16 type : code.Types) {
            SCOPED_TRACE(type);
            Restart();
            // The time is taken from clock.now because the clock keeps running across the loop. A
            // fixed time would lie in the past after the first types.
            AnswerAt(clock.now + 5, LedPanel, quint16(code.Op + 1), BytesOf({0xF8}));
            EXPECT_TRUE(DownloadPanelPic(1, LedPanel, BytesOf({3, 1, 0}), type));
            ASSERT_EQ(transport.Frames.size(), 1u);
            EXPECT_EQ(TSent(transport.Frames[0]).View.OperationCode(), code.Op);
            EXPECT_TRUE(TestMessages().Messages.isEmpty());
        }
}

// Runs each write twice, once refused with 0xF5 and once confirmed with 0xF8. A refusal must end
// the request after one frame with the common text 99918, even for the key modes, which have a
// text of their own when the panel stays silent.
TEST_F(TPanelKeyRequests, TheWritesWhoseConfirmationRefusesEndAtOnce)
{
    struct Case {
        const char* name;
        std::function<bool()> run;
        quint16 reply;
    };
    const std::vector<Case> cases = {
        {"key modes", [] { return ModifyPanelKeyMode(1, LedPanel, BytesOf({1})); }, 0xE00B},
        {"mutex", [] { return ModifyPannelKeyMutex(1, LedPanel, BytesOf({1})); }, 0xE323},
        {"close delay", [] { return ModifyPannelDelayClose(1, LedPanel, 0, 0, 5); }, 0xE117},
        {"panel delay", [] { return ModifyPanelDelayCloseTenths(1, LedPanel, 0, 5); }, 0xDA48},
        {"assembled", [] { return ModifyPannelAssembled(1, LedPanel, 1, 2); }, 0xE113},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AnswerAt(clock.now + 5, LedPanel, c.reply, BytesOf({0xF5}));
        EXPECT_FALSE(c.run());
        EXPECT_EQ(transport.Frames.size(), 1u);
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99918")});

        // The same call with only the status byte changed: success here shows that the refusal
        // above came from 0xF5 and not from the reply's code or sender.
        Restart();
        AnswerAt(clock.now + 5, LedPanel, c.reply, BytesOf({0xF8}));
        EXPECT_TRUE(c.run());
        EXPECT_TRUE(TestMessages().Messages.isEmpty());
    }
}

TEST_F(TPanelKeyRequests, AKeyRemarkReadEndsOnlyOnItsKeyAndRemoteIndex)
{
    // Builds a remark reply of 22 bytes: the key, the remark padded with spaces to 20, and the
    // remote index last.
    const auto remark = [](quint8 key, quint8 remote) {
        return BytesOf({key}) + QByteArray("Door").leftJustified(20, ' ') + BytesOf({remote});
    };
    // An echo left from before is forgotten; replies for another key or remote index do not end the read.
    PanelReplyKeyRemarkNo = 4;
    // Together with the line above, this presets exactly the echo the read waits for. If the read
    // did not clear both values before sending, it would end at once and the clock would not reach
    // 30.
    RecRemarkRemoteIndex = 2;
    // The first reply has the wrong key, the second the wrong remote index; only the one at 30 ms
    // matches both.
    AnswerAt(10, Wireless, 0xE005, remark(5, 2));
    AnswerAt(20, Wireless, 0xE005, remark(4, 1));
    AnswerAt(30, Wireless, 0xE005, remark(4, 2));
    EXPECT_TRUE(ReadPanelKeyRemark(4, 1, Wireless, 310, true, 2));
    EXPECT_EQ(transport.Frames.size(), 1u);
    EXPECT_GE(clock.now, 30);

    Restart();
    // The error is thrown from a clock event, so it arises while the read is waiting. The read
    // must catch it, return false and log it with its own name in brackets, under Errors instead
    // of Messages.
    clock.At(clock.now + 10, [] { throw EZanError(QStringLiteral("lost")); });
    EXPECT_FALSE(ReadPanelKeyRemark(4, 1, Wireless, 310, true, 2)) << "an error is a failure";
    EXPECT_EQ(TestMessages().Errors, QStringList{"lost(TfrmMain.ReadPanelKeyRemark)"});
}

TEST_F(TPanelKeyRequests, TheFunctionsOfAKeyAreReadOneAfterTheOtherWithAPause)
{
    // The panel answers every key-function read 5 ms after it, except function 3.
    std::size_t answered = 0;
    // Plays the panel: on every clock pass it looks at the frames sent since the last one and
    // schedules a reply for each. The reply repeats the request's key and function, followed by
    // seven bytes of target. The index answered keeps a frame from being answered twice.
    clock.OnPass = [&] {
        while (answered < transport.Frames.size()) {
            const TSent sent(transport.Frames[answered++]);
            // The second payload byte is the function number. Function 3 stays silent so that the
            // second half of the test can see the series break off.
            if (sent.Payload[1] != 3)
                AnswerAt(clock.now + 5, LedPanel, 0xE001, sent.Payload + BytesOf({0x58, 1, 20, 1, 1, 0, 0}));
        }
    };
    EXPECT_TRUE(ReadAllPanelKeyFunConfig(1, LedPanel, 2, 4, 0));
    ASSERT_EQ(transport.Frames.size(), 2u);
    // 5 ms until the scripted reply plus the 300 ms pause make the 305 expected here.
    EXPECT_GE(transport.SentAt[1] - transport.SentAt[0], 305) << "the reply, then 300 ms";
    EXPECT_GE(clock.now - transport.SentAt[1], 305) << "a pause after the last one too";

    Restart();
    // Restart emptied the frame list, so the index must go back too; left at 2, it would skip the
    // first two frames and function 1 would time out.
    answered = 0;
    EXPECT_FALSE(ReadAllPanelKeyFunConfig(1, LedPanel, 8, 4, 0));
    EXPECT_EQ(transport.Frames.size(), 2u + 4u) << "function 3 is tried four times, then the read stops";
    EXPECT_EQ(TestMessages().Messages, QStringList{MainText("00956")});
}

TEST_F(TPanelKeyRequests, CancellingTheKeyFunctionDialogEndsItsReadAsDone)
{
    // The flag is raised 10 ms into the wait of the first try. The read then returns true although
    // no reply came, and sends no second frame.
    clock.At(10, [] { IsCancelRead = true; });
    {
        // The block closes the dialog before the second read, which must use all four tries.
        TKeyFunDialogFake dialog;
        EXPECT_TRUE(ReadPanelKeyFunConfig(1, LedPanel, 1, 1, 186));
        EXPECT_EQ(transport.Frames.size(), 1u);
    }
    Restart();
    EXPECT_FALSE(ReadPanelKeyFunConfig(1, LedPanel, 1, 1, 175)) << "without the dialog the flag is not watched";
    EXPECT_EQ(transport.Frames.size(), 4u);
}

TEST_F(TPanelKeyRequests, TheAssembledReadEchoesItsKey)
{
    // The reply holds status, key and type. This one is confirmed but names key 2, so the read for
    // key 3 has to wait for the next.
    AnswerAt(5, LedPanel, 0xE111, BytesOf({0xF8, 2, 6}));
    AnswerAt(10, LedPanel, 0xE111, BytesOf({0xF8, 3, 7}));
    EXPECT_TRUE(ReadPanelAssembled(1, LedPanel, 3, 0));
    EXPECT_EQ(PanelAssembledValue, 3);
    EXPECT_EQ(PanelAssembledType, 7) << "the answer for key 2 was not taken";
}

// Returns an all-white picture, which turns into zero bytes in the packets, so only the pixels a
// test darkens show up.
QImage BlackAndWhite(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST_F(TPanelKeyRequests, APictureBecomesPacketsOfSixteenBytes)
{
    // The first byte of the monochrome picture is 0x01: pixels 0..6 dark, 7 light.
    QImage image = BlackAndWhite(64, 32);
    // The packet inverts this byte and reverses its bit order: 0x01 becomes 0x7f, with pixel 0 in
    // the lowest bit and a set bit for dark.
    for (int x = 0; x < 7; ++x)
        image.setPixel(x, 0, qRgb(0, 0, 0));
    // The last pixel lands in the highest bit of the last byte, the 80 that ends packet 0x0f.
    image.setPixel(63, 31, qRgb(0, 0, 0));
    const auto packets = PanelPicturePackets(image, 2);
    ASSERT_TRUE(packets);
    // 64 x 32 pixels are 2048 bits or 256 bytes, hence 16 packets. Each carries three bytes ahead
    // of its 16: 03, the picture number given, and the packet's index counted from 0.
    ASSERT_EQ(packets->size(), 16u);
    EXPECT_EQ(packets->front().toHex(' '), "03 02 00 7f 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(packets->back().toHex(' '), "03 02 0f 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 80");

    EXPECT_EQ(PanelPicturePackets(BlackAndWhite(128, 81), 1), std::nullopt) << "1296 bytes: more than a panel holds";
    // The largest picture accepted: 128 x 80 / 8 = 1280 bytes, 80 packets of 16.
    EXPECT_EQ(PanelPicturePackets(BlackAndWhite(128, 80), 1)->size(), 80u);
    EXPECT_EQ(PanelPicturePackets(BlackAndWhite(8, 15), 1), std::nullopt) << "less than one packet";
    EXPECT_FALSE(DownloadPanelPicture(1, LedPanel, BlackAndWhite(128, 81), 1, 74));
    EXPECT_TRUE(transport.Frames.empty()) << "a refused picture sends nothing";

    // Sent packet by packet; the first one without an acknowledgement ends the picture.
    AnswerAt(5, LedPanel, 0xE119, BytesOf({0xF8}));
    // 16 x 16 pixels make 32 bytes, so two packets. The first is acknowledged at once; the second
    // gets its four tries, which gives the 1 + 4 frames below.
    EXPECT_FALSE(DownloadPanelPicture(1, LedPanel, BlackAndWhite(16, 16), 1, 74));
    EXPECT_EQ(transport.Frames.size(), 1u + 4u);
}

} // namespace

} // namespace test_PanelKeyRequests
