/*
 * Checks the bus frame byte for byte, from the CRC through sending to reading. The sending tests
 * run SendAddBuf against a transport that records, so the finished frame can be compared with
 * literal bytes or passed to CheckCRC. TFrameView is given a body without the two AA start bytes,
 * which is why built frames go through mid(2) first. The lengths rest on one sum: 9 header bytes,
 * the payload and 2 CRC bytes make payload + 11, and the start bytes bring that to payload + 13.
 */
#include "tests/support/TestEnvironment.h"
#include "comm/transport/zanBusTransport.h"
#include "comm/frames/zanFrame.h"
#include "foundation/program/zanPCIdentity.h"
#include "foundation/state/zanPublicVariant.h"
#include "comm/transport/zanSendAddBuf.h"

#include <vector>

namespace test_Frame {

namespace {

QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(text);
}

const quint8* Bytes(const QByteArray& a)
{
    return reinterpret_cast<const quint8*>(a.constData());
}

class TRecordingTransport final : public IBusTransport {
public:
    void SendFrame(const QByteArray& frame) override { Frames.push_back(frame); }
    std::vector<QByteArray> Frames;
};

// The PC's address and type are global state, so they are set afresh for each test. 1, 254 and
// 0xFFFE give the 01 FE FF FE that follows the length byte in the wire example.
class SendAddBufTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetPublicVariants();
        TestMessages().Clear();
        PCSubNetID = 1;
        PCDeviceID = 254;
        PCDeviceTypeHi = 0xFF;
        PCDeviceTypeLo = 0xFE;
        SetBusTransport(&transport);
    }
    // The transport is a member and dies with the fixture, so the global pointer to it is cleared
    // first.
    void TearDown() override { SetBusTransport(nullptr); }
    TRecordingTransport transport;
};

// 0x31C3 is the XMODEM value for these nine digits, with a start value of 0; starting from 0xFFFF
// would give 0x29B1.
TEST(CRC, IsXmodem)
{
    const QByteArray check("123456789");
    EXPECT_EQ(CRC16(Bytes(check), 9), 0x31C3);
}

TEST(CRC, AnyOneBitChangeOfTheHeaderChangesIt)
{
    const QByteArray header = Hex("0B01FEFFFE000EFFFF");
    const quint16 original = CRC16(Bytes(header), 9);
    for (int bit = 0; bit < 9 * 8; ++bit) {
        QByteArray changed = header;
        changed[bit / 8] = char(changed[bit / 8] ^ (1 << (bit % 8)));
        EXPECT_NE(CRC16(Bytes(changed), 9), original) << "bit " << bit;
    }
}

TEST(CRC, CheckAcceptsTheFrameAndRefusesSwappedBytes)
{
    // The 9 counts the bytes the CRC covers. CheckCRC reads the two behind them, high byte first,
    // so the array must hold 11.
    const QByteArray body = Hex("0B01FEFFFE000EFFFFFC37");
    EXPECT_TRUE(CheckCRC(Bytes(body), 9));
    const QByteArray swapped = Hex("0B01FEFFFE000EFFFF37FC");
    EXPECT_FALSE(CheckCRC(Bytes(swapped), 9));
}

TEST_F(SendAddBufTest, SearchRequestMatchesTheWireExample)
{
    SendAddBuf(nullptr, 0, 0x000E, 255, 255, false);
    ASSERT_EQ(transport.Frames.size(), 1u);
    EXPECT_EQ(transport.Frames[0], Hex("AAAA0B01FEFFFE000EFFFFFC37"));
}

TEST_F(SendAddBufTest, LengthByteFollowsThePayloadSize)
{
    struct Case {
        int payload;
        bool longFrame;
        quint8 lengthByte;
    };
    // 69 + 11 = 80 still goes into the length byte. At 70 it turns to 0xFF, although 81 would fit
    // in a byte, and the flag forces 0xFF even for 3 bytes.
    for (const Case& c : {Case{69, false, 80}, Case{70, false, 0xFF}, Case{3, true, 0xFF}, Case{0, false, 11}}) {
        transport.Frames.clear();
        const QByteArray payload(c.payload, char(0x5A));
        SendAddBuf(payload, 0x1234, 1, 2, c.longFrame);
        ASSERT_EQ(transport.Frames.size(), 1u);
        const QByteArray& frame = transport.Frames[0];
        EXPECT_EQ(frame.size(), c.payload + 13) << c.payload;
        EXPECT_EQ(quint8(frame[2]), c.lengthByte) << c.payload;
        EXPECT_EQ(frame.mid(11, c.payload), payload) << "no count is inserted";
        EXPECT_TRUE(CheckCRC(Bytes(frame) + 2, c.payload + 9));
    }
}

TEST_F(SendAddBufTest, PayloadBeyondOneDatagramIsRefusedAndNothingIsSent)
{
    // 1777 + 13 = 1790 bytes still go out. One byte more leaves the number of recorded frames at 1
    // and adds the one error.
    SendAddBuf(QByteArray(1777, 0), 0x0001, 1, 2);
    EXPECT_EQ(transport.Frames.size(), 1u);
    SendAddBuf(QByteArray(1778, 0), 0x0001, 1, 2);
    EXPECT_EQ(transport.Frames.size(), 1u);
    ASSERT_EQ(TestMessages().Errors.size(), 1);
    EXPECT_TRUE(TestMessages().Errors[0].endsWith("(TfrmMain.SendAddBuf)"));
}

TEST(FrameView, ReadsFieldsAndNeverPastItsBytes)
{
    const QByteArray body = Hex("0E0102FFFE000F01FE0A0B0C1234");   // L = 14: payload 0A 0B 0C
    const TFrameView frame(body);
    EXPECT_EQ(frame.SourceSubNetID(), 1);
    EXPECT_EQ(frame.SourceDeviceID(), 2);
    EXPECT_EQ(frame.SourceDeviceType(), 0xFFFE);
    EXPECT_EQ(frame.OperationCode(), 0x000F);
    EXPECT_EQ(frame.TargetDeviceID(), 0xFE);
    EXPECT_EQ(frame.PayloadLength(), 3);
    EXPECT_EQ(frame.Payload(2), 0x0C);
    EXPECT_FALSE(frame.HasPayload(3));                              // the CRC is not payload
    EXPECT_EQ(frame.Payload(100), 0);

    const QByteArray truncated = Hex("FF0102FFFE000F01FE07");         // long frame cut after its count's first byte
    // The header takes nine of the ten bytes, so the two-byte count cannot be read and the payload
    // length falls back to the one byte present.
    const TFrameView cut(truncated);
    EXPECT_TRUE(cut.IsLong());
    EXPECT_EQ(cut.PayloadLength(), 1);
    EXPECT_FALSE(cut.HasPayload(1));
}

TEST(FrameView, LongFrameLengthIsCountPlusEleven)
{
    // The count 5 covers itself and AA BB CC. The array holds 14 bytes, without a CRC, so the 16
    // must come from the count and not from the array's size.
    QByteArray body = Hex("FF0102FFFE000F01FE0005AABBCC");
    const TFrameView frame(body);
    EXPECT_EQ(frame.FrameLength(), 16);
}

// A GPRS group-style long reply written out byte by byte from the frame layout: start bytes, L = 0xFF, source
// 01/02 of type 0x0021, operation 0xC018, target 01/FE, count 0x0007 (its own two bytes and five data bytes),
// the data 11 22 33 44 55, then the CRC over the length byte through the last data byte.
QByteArray HandBuiltLongFrame()
{
    QByteArray frame = Hex("AAAAFF01020021C01801FE00071122334455");
    quint8 hi = 0;
    quint8 lo = 0;
    PackCRC(Bytes(frame) + 2, int(frame.size()) - 2, hi, lo);
    return frame + char(hi) + char(lo);
}

TEST(FrameView, ALongFrameReadsEveryDataByteUpToItsCRC)
{
    const QByteArray body = HandBuiltLongFrame().mid(2);
    ASSERT_EQ(body.size(), 18);
    const TFrameView frame(body);
    EXPECT_TRUE(frame.IsLong());
    EXPECT_EQ(frame.FrameLength(), 18);
    EXPECT_EQ(frame.PayloadLength(), 7);
    EXPECT_EQ(frame.FirstDataByte(), 2);
    QByteArray data;
    for (int i = frame.FirstDataByte(); frame.HasPayload(i); ++i)
        data.append(char(frame.Payload(i)));
    EXPECT_EQ(data, Hex("1122334455"));
    EXPECT_EQ(frame.Payload(7), 0) << "the CRC is not payload";
    EXPECT_TRUE(CheckCRC(Bytes(body), 16));
}

TEST(FrameView, ALongFrameCutShortDoesNotClaimItsMissingBytes)
{
    // 15 bytes are 9 of header and 6 of payload. The count still says 7, so FrameLength stays 7 +
    // 11 = 18, while PayloadLength follows the bytes present.
    const QByteArray body = HandBuiltLongFrame().mid(2, 15);   // ends after data byte 33
    const TFrameView frame(body);
    EXPECT_EQ(frame.FrameLength(), 18);
    EXPECT_EQ(frame.PayloadLength(), 6);
    EXPECT_TRUE(frame.HasPayload(5));
    EXPECT_FALSE(frame.HasPayload(6));
}

TEST(FrameView, TheBuilderAndTheViewAgreeOnALongPayload)
{
    // What a device answers in a long frame: the count that LongPayloadOf puts in front makes the frame's own
    // length, so the view gets back every data byte, whatever the size.
    for (const int size : {0, 1, 67, 68, 600}) {
        SCOPED_TRACE(size);
        QByteArray data;
        for (int i = 0; i < size; ++i)
            data.append(char(i * 7));
        const QByteArray payload = LongPayloadOf(data);
        // The long form is asked for outright: with its count, data of 0, 1 or 67 bytes makes a
        // payload of 2, 3 or 69, which would fit a short frame.
        const QByteArray body =
            BuildFrameFrom({1, 2, 0x21}, Bytes(payload), int(payload.size()), 0xC018, 1, 0xFE, true).mid(2);
        const TFrameView frame(body);
        EXPECT_EQ(frame.FrameLength(), body.size());
        EXPECT_EQ(frame.PayloadLength() - frame.FirstDataByte(), size);
        EXPECT_EQ(QByteArray(body.constData() + 11, size), data);
        // At size 0 this is index 1, the count's second byte, which is payload too.
        EXPECT_TRUE(frame.HasPayload(frame.FirstDataByte() + size - 1));
        EXPECT_FALSE(frame.HasPayload(frame.FirstDataByte() + size)) << "the CRC is not payload";
    }
}

} // namespace

} // namespace test_Frame
