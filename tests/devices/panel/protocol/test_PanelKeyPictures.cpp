// Key pictures of panel screens: BMP files of any header version and palette order become the bytes the 80- and
// 64-column paged panels and the panels without pages take, packets numbered by slot and page; the slots of each
// assembled mode.

#include "tests/devices/panel/protocol/PanelBmpFixture.h"

#include "devices/panel/dialogs/zanKeyPictureLayout.h"
#include "devices/panel/protocol/zanPanelPicture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test_PanelKeyPictures {

namespace {

// Follows a key picture from a BMP file to the packets a panel takes. A fixture writes the file
// with a chosen header, palette and rows, ReadPanelBmp loads it, and KeyPicturePackets or
// SendPicturePackets cuts the image into numbered packets that are compared byte by byte. The
// panel type passed along decides the row width and the bit order. The size checks and the slot
// layout are tested without a file.
constexpr quint16 EightyColumns = 604;
constexpr quint16 SixtyFourColumns = 249;

// The temporary folder is removed on return, so the callers work on the loaded image alone.
QImage Decoded(const TBmpFixture& bmp)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.bmp"));
    EXPECT_TRUE(bmp.Save(path));
    return ReadPanelBmp(path);
}

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

TEST(PanelKeyPictures, EightyColumnRowsAreDarkBitsLeftmostInBitZeroWhateverTheFileSays)
{
    // Pixels 0 and 1 of row 0 black, and pixel 79 of row 1.
    TBmpFixture bmp = WhitePicture(80, 32, 0xC0);
    // A BMP keeps the leftmost pixel in the highest bit, so bit 0 of byte 9 is pixel 9 * 8 + 7 =
    // 79.
    bmp.Rows[1][9] = char(0x01);
    const std::vector<QByteArray> expected = KeyPicturePackets(Decoded(bmp), 2, 1, 32, EightyColumns);
    ASSERT_EQ(expected.size(), 16u);
    // A packet is the page, its number and two rows of 10 bytes. The bits are mirrored against the
    // file: 0xC0 becomes 03, and 0x01 in the last byte becomes 80.
    EXPECT_EQ(expected[0], Hex("0200") + Hex("03000000000000000000") + Hex("00000000000000000080"));
    EXPECT_EQ(expected[1], Hex("0201") + QByteArray(20, '\0'));

    // The same picture with the other palette order and with the newest header: the same packets.
    for (const TBmpFixture& other : {bmp, bmp.SwappedPalette()}) {
        TBmpFixture v5 = other;
        // 124 bytes is the length of the V5 bitmap header. The palette follows the header, so a
        // reader that assumed a fixed length would take header bytes for colours.
        v5.HeaderBytes = 124;
        EXPECT_EQ(KeyPicturePackets(Decoded(other), 2, 1, 32, EightyColumns), expected) << "palette order";
        EXPECT_EQ(KeyPicturePackets(Decoded(v5), 2, 1, 32, EightyColumns), expected) << "124-byte header";
    }
}

TEST(PanelKeyPictures, SixtyFourColumnRowsAreSentInvertedAndRowsBelowThePictureAsSetBits)
{
    const QImage image = Decoded(WhitePicture(64, 20, 0x80));   // pixel 0 of row 0 black
    const std::vector<QByteArray> packets = KeyPicturePackets(image, 0, 2, 32, SixtyFourColumns);
    ASSERT_EQ(packets.size(), 16u);
    // Picture 2 starts 32 rows down the page, which is row pair 16 or 0x10. Here the leftmost
    // pixel stays in the highest bit, unlike in the 80-column packets.
    EXPECT_EQ(packets[0], Hex("0010") + Hex("80000000000000000000000000000000"));
    // The 20 rows fill packets 0 to 9, so packets 10 to 15 hold nothing of the picture.
    for (std::size_t s = 10; s < 16; ++s)
        EXPECT_EQ(packets[s].mid(2), QByteArray(16, char(0xFF))) << "rows " << 2 * s << " and below the picture";
    EXPECT_EQ(packets[9].mid(2), QByteArray(16, '\0')) << "rows 18 and 19: white";
}

TEST(PanelKeyPictures, PacketsAreNumberedByRowPairOfThePage)
{
    const QImage tall = Decoded(WhitePicture(64, 128));
    // The first number is (PictureNo - 1) * 16 and there is one packet for two rows: picture 3
    // with 64 rows starts at 32 and its 32 packets end at 63, the last of the page.
    const struct {
        int Height, PictureNo;
        quint8 Page;
        int First, Last;
    } cases[] = {{128, 1, 0, 0, 63}, {64, 3, 5, 32, 63}, {32, 4, 4, 48, 63}, {96, 2, 1, 16, 63}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Height << " rows, picture " << c.PictureNo);
        const auto packets = KeyPicturePackets(tall.copy(0, 0, 64, c.Height), c.Page, c.PictureNo, c.Height,
                                               SixtyFourColumns);
        ASSERT_EQ(int(packets.size()), c.Last - c.First + 1);
        EXPECT_EQ(quint8(packets.front()[0]), c.Page);
        EXPECT_EQ(quint8(packets.front()[1]), c.First);
        EXPECT_EQ(quint8(packets.back()[1]), c.Last);
        EXPECT_EQ(packets.front().size(), 18);
    }
}

TEST(PanelKeyPictures, SizesOutsideTheSlotAreRefused)
{
    // The width has to match the columns of the type exactly, but a picture may be lower than its
    // slot, as with 20 rows in 32. Type 0 is measured as a 64-column panel.
    const struct {
        int Width, Height, Slot;
        quint16 Type;
        TKeyPictureFit Fit;
    } cases[] = {{80, 32, 32, EightyColumns, TKeyPictureFit::Fits},
                 {81, 32, 32, EightyColumns, TKeyPictureFit::WrongWidth},
                 {64, 32, 32, EightyColumns, TKeyPictureFit::WrongWidth},
                 {65, 20, 32, SixtyFourColumns, TKeyPictureFit::WrongWidth},
                 {64, 65, 64, SixtyFourColumns, TKeyPictureFit::TooHigh},
                 {64, 20, 32, 0, TKeyPictureFit::Fits}};
    for (const auto& c : cases)
        EXPECT_EQ(KeyPictureFit(QImage(c.Width, c.Height, QImage::Format_Mono), c.Slot, c.Type), c.Fit)
            << c.Width << "x" << c.Height << " in " << c.Slot << " rows of type " << c.Type;
    EXPECT_EQ(SendPicFit(QImage(65, 32, QImage::Format_Mono)), TKeyPictureFit::WrongWidth);
    EXPECT_EQ(SendPicFit(QImage(64, 33, QImage::Format_Mono)), TKeyPictureFit::TooHigh);
    // Panels without pages also take narrower pictures, as the missing columns are padded.
    EXPECT_EQ(SendPicFit(QImage(40, 32, QImage::Format_Mono)), TKeyPictureFit::Fits);
}

TEST(PanelKeyPictures, FilesThatAreNoBmpReadAsNothing)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("x.bmp")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 40 bytes do not even cover the 14-byte file header and a 40-byte info header.
    file.write(WhitePicture(64, 32).Bytes().left(40));   // cut short
    // Closing writes out the buffered bytes, so the reader finds them on disk.
    file.close();
    EXPECT_TRUE(ReadPanelBmp(file.fileName()).isNull());
    EXPECT_TRUE(ReadPanelBmp(dir.filePath(QStringLiteral("missing.bmp"))).isNull());
}

TEST(PanelKeyPictures, PicturesWithoutPagesAreSixteenInvertedBlocksWithNarrowRowsPadded)
{
    // Black-first palette: index byte 0x01 is seven black pixels and a white one.
    TBmpFixture bmp = WhitePicture(64, 16).SwappedPalette();
    bmp.Rows[0][0] = char(0x01);
    const auto blocks = SendPicturePackets(Decoded(bmp), 3);
    ASSERT_EQ(blocks.size(), 16u);
    // The blocks of picture 3 carry the numbers 32 to 47 in their first byte.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(quint8(blocks[std::size_t(i)][0]), 32 + i);
    // Black goes out as a set bit, so seven black pixels and a white one make 0xFE.
    EXPECT_EQ(quint8(blocks[0][1]), 0xFE);
    EXPECT_EQ(blocks[8].mid(1), QByteArray(16, char(0xFF))) << "rows 16 and 17 lie below the picture";

    // 40 pixels wide: each row keeps its 8 bytes, the 3 it does not fill sent as set bits.
    const auto narrow = SendPicturePackets(Decoded(WhitePicture(40, 32, 0x80)), 1);
    // A block holds two rows of 8 bytes. 40 pixels fill 5 of them, and FF fills the other 3 in
    // both rows.
    EXPECT_EQ(narrow[0].mid(1), Hex("8000000000FFFFFF0000000000FFFFFF"));
}

TEST(PanelKeyPictures, AssembledModesLayTheSlotsOut)
{
    // The heights of each mode add up to the 128 rows of a page. A slot taken over by a larger
    // neighbour has height 0 and loses its button, as slot 3 does in mode 5. Mode 9 gives the same
    // four equal slots as mode 0.
    const struct {
        int Mode;
        std::array<int, 4> Heights;
    } cases[] = {{0, {32, 32, 32, 32}}, {1, {64, 0, 32, 32}}, {2, {64, 0, 64, 0}}, {3, {96, 0, 0, 32}},
                 {4, {128, 0, 0, 0}},   {5, {32, 64, 0, 32}}, {6, {32, 96, 0, 0}}, {7, {32, 32, 64, 0}},
                 {9, {32, 32, 32, 32}}};
    for (const auto& c : cases) {
        const TKeyPictureLayout layout = LayoutKeyPictures(c.Mode);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(layout[k].Height, c.Heights[k]) << "mode " << c.Mode << " slot " << k + 1;
            EXPECT_EQ(layout[k].ButtonShown, c.Heights[k] > 0) << "mode " << c.Mode << " slot " << k + 1;
        }
    }
}

} // namespace

} // namespace test_PanelKeyPictures
