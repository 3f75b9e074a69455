// The room family's answers that the dispatcher takes before it routes by device area, as RegisterRoomFamily
// registers them: the card reader's card and type answers (its area has no entry) and the audio players' file block
// acknowledgements.
#include "tests/support/OwnCodeTestSupport.h"
#include "devices/room/audio/protocol/zanAudioRequests.h"
#include "devices/room/card/zanCardAnswer.h"
#include "devices/room/protocol/zanRoomState.h"
#include "devices/room/zanRoomFamily.h"
#include "foundation/state/zanBlockTransferState.h"
#include "foundation/state/zanTransportState.h"

namespace test_RoomOwnCodes {

namespace {

// Passes single answers to the dispatcher through TOwnCodeOutcomes and checks how each is taken:
// "marked" when it ends the wait, "ignored" when it is taken but is not the awaited answer, and
// "routed" when it goes on to routing by device area. SetUp registers the room family and names
// Sub and Dev as the device asked. The same answer from device 21 must therefore be routed and
// leave the kept values alone.
constexpr quint8 Sub = 1;
constexpr quint8 Dev = 20;

class RoomOwnCodesTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterRoomFamily();
        CurSubNetID = Sub;
        CurDeviceID = Dev;
    }
    void TearDown() override
    {
        // The reply entries are program-wide, so they are removed before the next test.
        ClearReplyEntries();
        TCommTest::TearDown();
    }
};

TEST_F(RoomOwnCodesTest, TheCardReadersAnswersAreTakenFromTheReaderAsked)
{
    TOwnCodeOutcomes reader(CardReaderType);
    // Fills the buffer with a byte that is not zero, so the comparison below shows that the frame
    // was really copied in.
    RecBuf.fill(0xEE);
    const QByteArray card = QByteArray::fromHex("01" "0000" "0001020304050607" "03") + QByteArray("1234567890");
    EXPECT_EQ(reader.Outcome(Sub, Dev, 0x20D8, card), "marked");
    const QByteArray frame = DeviceFrame(Sub, Dev, CardReaderType, 0x20D8, card);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(RecBuf.data()), frame.size()), frame) << "the whole frame";
    EXPECT_EQ(reader.Outcome(Sub, 21, 0x20D8, card), "routed");

    // The type is the byte at index 28, after 28 others. This answer comes first and from the
    // wrong reader, while the kept byte is still 0.
    EXPECT_EQ(reader.Outcome(Sub, 21, 0x20DC, QByteArray(28, '\0') + char(RFCardReader)), "routed");
    EXPECT_EQ(CardReaderReplyByte, 0) << "another reader's type is not kept";
    EXPECT_EQ(reader.Outcome(Sub, Dev, 0x20DC, QByteArray(28, '\0') + char(RFCardReader)), "marked");
    EXPECT_EQ(CardReaderReplyByte, RFCardReader);
    EXPECT_EQ(reader.Outcome(Sub, Dev, 0x20DC, QByteArray(3, '\x01')), "marked");
    EXPECT_EQ(CardReaderReplyByte, 0) << "0 where the answer ends before its type";
}

TEST_F(RoomOwnCodesTest, AFileBlockAcknowledgementEndsTheWaitForTheBlockItNames)
{
    // The awaited block. In F8 00 0203 11223344 AABB the block number stands at bytes 2 and 3,
    // followed by the offset and the length, high byte first.
    CurPacketNo = 0x0203;
    TOwnCodeOutcomes player(AudioPlayer902);
    EXPECT_EQ(player.Outcome(Sub, Dev, 0x0201, QByteArray::fromHex("F800020311223344AABB")), "marked");
    EXPECT_EQ(FileAckOffset(), 0x11223344u) << "the next block the player asks for";
    EXPECT_EQ(FileAckLength(), 0xAABB);
    // Clears the offset kept from the answer above, so that a later 0 proves that nothing was
    // stored.
    AudioUploadReply = {};
    EXPECT_EQ(player.Outcome(Sub, Dev, 0x0201, QByteArray::fromHex("F800020411223344AABB")), "ignored")
        << "another block's";
    EXPECT_EQ(FileAckOffset(), 0u);
    EXPECT_EQ(player.Outcome(Sub, 21, 0x0201, QByteArray::fromHex("F800020311223344AABB")), "routed");
    EXPECT_EQ(FileAckOffset(), 0u);
    EXPECT_EQ(player.Outcome(Sub, Dev, 0x0201, QByteArray::fromHex("F5")), "ignored");
    EXPECT_TRUE(IsReplyFail) << "a refusal";

    IsReplyFail = false;
    TOwnCodeOutcomes player901(AudioPlayer901);
    EXPECT_EQ(player901.Outcome(Sub, Dev, 0x0201, QByteArray::fromHex("F80203")), "marked")
        << "a 901 names the block in bytes 1 and 2";
    // Read the 901's way, bytes 1 and 2 give block 0x0002 and not 0x0203, so the answer belongs to
    // another block.
    EXPECT_EQ(player901.Outcome(Sub, Dev, 0x0201, QByteArray::fromHex("F8000203")), "ignored");
    EXPECT_FALSE(IsReplyFail);
}

} // namespace

} // namespace test_RoomOwnCodes
