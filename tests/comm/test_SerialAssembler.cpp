/*
 * Checks how a serial byte stream is cut into frames, first on the assembler alone and then
 * through SerDataProcess down to the reply state. The fixture's callback collects each finished
 * frame, which starts at the length byte, without the two start bytes. The assembler keeps a
 * partial frame between calls, so tests that reuse it clear the collected frames or reset it
 * first. The last test works on global state and therefore sets it up before and resets it after.
 */
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"
#include "tests/support/CommTestSupport.h"
#include "comm/transport/zanCommState.h"
#include "comm/frames/zanFrame.h"
#include "comm/transport/zanSerialAssembler.h"

#include <vector>

namespace test_SerialAssembler {

namespace {

// Two start bytes AA AA, then the length 0B: 11 bytes counted from the length byte itself to the
// end, 13 in all.
const QByteArray searchFrame = QByteArray::fromHex("AAAA0B01FEFFFE000EFFFFFC37");

class SerialAssemblerTest : public ::testing::Test {
protected:
    // Declared before assembler, whose callback writes into it.
    std::vector<QByteArray> frames;
    TSerialFrameAssembler assembler{[this](const QByteArray& frame) { frames.push_back(frame); }};
};

TEST_F(SerialAssemblerTest, FrameInOneBlockOrInPiecesGivesOneFrame)
{
    // The pieces of each split add up to 13. Single bytes also part the two start bytes from each
    // other and from the length.
    for (const std::vector<int>& pieces : {std::vector<int>{13}, std::vector<int>{4, 4, 5},
                                           std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}) {
        frames.clear();
        int at = 0;
        for (int size : pieces) {
            assembler.Feed(searchFrame.mid(at, size));
            at += size;
        }
        ASSERT_EQ(frames.size(), 1u) << pieces.size() << " pieces";
        EXPECT_EQ(frames[0], searchFrame.mid(2));
    }
}

TEST_F(SerialAssemblerTest, FindsTheStartAmongOtherBytes)
{
    struct Case {
        const char* name;
        QByteArray stream;
        int frameCount;
    };
    const QByteArray body = searchFrame.mid(2);
    // Accepted lengths run from 11 to 128. AA as length is 170 and FF is 255, so both are refused
    // without waiting for that many bytes, and a whole frame right behind is still found. In the
    // noise row the AA is followed by 03, which makes no start.
    const std::vector<Case> cases = {
        {"AA 55 start", QByteArray::fromHex("AA55") + body, 1},
        {"leading 55 skipped", QByteArray::fromHex("55") + searchFrame, 1},
        {"noise between frames", searchFrame + QByteArray::fromHex("0102AA03") + searchFrame, 2},
        {"55 alone is no start", QByteArray::fromHex("55AA") + body, 0},
        {"third AA is a length over 128", QByteArray::fromHex("AAAAAA") + body, 0},
        {"long frame abandoned at once", QByteArray::fromHex("AAAAFF") + searchFrame, 1},
        {"length under 11 dropped", QByteArray::fromHex("AAAA0A") + searchFrame, 1},
        {"length 0 dropped", QByteArray::fromHex("AAAA00") + searchFrame, 1},
    };
    for (const Case& c : cases) {
        frames.clear();
        // Drops what an earlier row may have left half read, so the rows do not depend on their
        // order.
        assembler.Reset();
        assembler.Feed(c.stream);
        EXPECT_EQ(int(frames.size()), c.frameCount) << c.name;
        for (const QByteArray& frame : frames)
            EXPECT_EQ(frame, body) << c.name;
    }
}

TEST_F(SerialAssemblerTest, BlockOverEightyBytesIsAssembledLikeAnyOther)
{
    QByteArray block(40, char(0x11));
    block += searchFrame;
    block += QByteArray(37, char(0x22));
    ASSERT_EQ(block.size(), 90);
    assembler.Feed(block);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], searchFrame.mid(2));
}

TEST_F(SerialAssemblerTest, LongestFrameFitsAndOneMoreIsRefused)
{
    const QByteArray payload(128 - FrameHeaderSize, char(0x33));
    const QByteArray longest = BuildFrameFrom({1, 2, 3}, reinterpret_cast<const quint8*>(payload.constData()),
                                              int(payload.size()), 0x1234, 1, 254, false);
    // 117 payload bytes make an ordinary frame only in the serial assembler's sense: L = 128.
    QByteArray stream = longest;
    // Index 2 is the length byte, behind the two start bytes. Writing to stream leaves longest as
    // it was, since QByteArray copies on write.
    stream[2] = char(128);
    assembler.Feed(stream);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].size(), 128);
    stream[2] = char(129);
    assembler.Feed(stream);
    // Still the one frame from before: length 129 added none.
    EXPECT_EQ(frames.size(), 1u);
}

TEST_F(TZanTest, SerDataProcessDispatchesEachFrameFromSerRecBuf)
{
    CurSubNetID = 1;
    CurDeviceID = 20;
    LastReplyCommand = -1;
    ResetSerDataProcess();
    RegisterMarkedTestAnswer();
    const QByteArray reply = BuildFrameFrom({1, 20, 0x0123}, nullptr, 0, 0x0032, 1, 254, false);
    // Five bytes hold the start, the length and two more, so nothing may be dispatched yet; the
    // second call brings the rest.
    SerDataProcess(5, reinterpret_cast<const quint8*>(reply.constData()));
    EXPECT_EQ(LastReplyCommand, -1);
    SerDataProcess(int(reply.size()) - 5, reinterpret_cast<const quint8*>(reply.constData()) + 5);
    EXPECT_EQ(LastReplyCommand, 0x0032);
    EXPECT_EQ(AllFrameCount, 1);
    // Without payload the frame is 11 bytes long, and the buffer holds it from the length byte on.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(SerRecBuf.data()), 11), reply.mid(2));
    ResetCommState();
    ClearReplyEntries();
}

} // namespace

} // namespace test_SerialAssembler
