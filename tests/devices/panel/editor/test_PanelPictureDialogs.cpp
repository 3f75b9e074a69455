// The key-picture dialogs against simulated panels: a paged 64-column panel (249), a paged 80-column one (604)
// and a panel without pages (172). Pictures come through the picture chooser; what the panels recorded is
// compared byte for byte; refused and unanswered pictures end without a success text.

#include "tests/devices/panel/editor/PanelEditorTestSupport.h"
#include "tests/devices/panel/protocol/PanelBmpFixture.h"

#include "devices/panel/dialogs/unitDownloadPicToPanel.h"
#include "devices/panel/dialogs/unitSendPic.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "ui/deviceviews/zanDevicePic.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

namespace test_PanelPictureDialogs {

namespace {

// A test sets chosen to a picture file, ChoosePicture fetches it through the replaced chooser, and
// the send calls split it into packets that the simulated panel records by page and number. The
// tests then read those records back and also check that neighbouring slots stayed empty. Slots
// and pictures are numbered from 1 in the calls, while the dialog's control arrays start at 0.
// Progress and messages are checked along with the bytes, because an upload may end half way.
constexpr quint8 WidePanel = 60;   // 604: 80 columns

class TPanelPictureDialogTest : public TPanelEditorTest {
protected:
    void SetUp() override
    {
        TPanelEditorTest::SetUp();
        AddPanel(WidePanel, 604);
        // The lambda reads chosen when the dialog asks, not when it is installed, so a test can
        // change the path between two calls of ChoosePicture.
        SetPictureChooser([this](QWidget*, const QString&) { return chosen; });
    }
    void TearDown() override
    {
        // The chooser holds a pointer to this fixture, so it is taken out before the fixture is
        // destroyed; a later call would otherwise reach a dead object.
        SetPictureChooser(nullptr);
        TPanelEditorTest::TearDown();
    }

    // The file lives in the temporary directory and goes with it. EXPECT is used because gtest's
    // ASSERT needs a function that returns void.
    QString File(const TBmpFixture& bmp, const QString& name)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(bmp.Save(path));
        return path;
    }
    TfrmDownloadPicToPanel* KeyDialog(quint8 panel, quint16 type, quint8 mode, quint8 page)
    {
        auto* dialog = new TfrmDownloadPicToPanel();
        dialog->ReceiveValueFrmSrcForm(QStringLiteral("model"), 1, type, mode, page, panel);
        return dialog;
    }
    TSimDevice& Device(quint8 panel) { return *bus.FindDevice(1, panel); }

    QTemporaryDir dir;
    QString chosen;
};

// Slot 7 is the on state of the third key. Its picture is kept four pages above the normal state,
// so page 1 becomes page 5, and 64 rows sent two at a time make 32 packets.
TEST_F(TPanelPictureDialogTest, OnStatePictureOfACombinedSlotReachesThePanelWithItsRowPairs)
{
    TfrmDownloadPicToPanel* dialog = KeyDialog(PagedPanel, 249, 2, 1);   // mode 2: slots 1 and 3 of 64 rows
    EXPECT_TRUE(dialog->Images[5]->isHidden() && dialog->DownloadButtons[7]->isHidden());
    EXPECT_EQ(dialog->Tooltips[6]->text(), QStringLiteral("Size:W=64,H<=64"));
    chosen = File(WhitePicture(64, 64, 0x80), QStringLiteral("on.bmp"));
    dialog->ChoosePicture(7);
    dialog->SendSlot(7);

    EXPECT_EQ(TestMessages().Messages, QStringList{QStringLiteral("The picture was sent.")});
    EXPECT_EQ(dialog->probarDownload->value(), 100);
    EXPECT_EQ(dialog->lblProgressValue->text(), QStringLiteral("100%"));
    EXPECT_EQ(Sent(0xE118), 32) << "0xE118 for every paged panel";
    // The third key begins at row 64, which is packet 64 / 2 = 32, and its last packet is 63. Two
    // rows of 64 pixels take 16 bytes.
    EXPECT_EQ(SimPanelKeyPicturePacket(Device(PagedPanel), 5, 32), QByteArray::fromHex("80") + QByteArray(15, '\0'));
    EXPECT_EQ(SimPanelKeyPicturePacket(Device(PagedPanel), 5, 63), QByteArray(16, '\0'));
    // Packet 31 would belong to the key before, so an offset wrong by one would show here.
    EXPECT_TRUE(SimPanelKeyPicturePacket(Device(PagedPanel), 5, 31).isEmpty());
    EXPECT_TRUE(SimPanelKeyPicturePacket(Device(PagedPanel), 1, 32).isEmpty()) << "normal-state page untouched";
}

TEST_F(TPanelPictureDialogTest, SendingATabSendsOnlyTheChosenSlotsOfAnEightyColumnPanel)
{
    TfrmDownloadPicToPanel* dialog = KeyDialog(WidePanel, 604, 0, 0);
    EXPECT_EQ(dialog->Tooltips[2]->text(), QStringLiteral("Size:W=80,H<=32"));
    // Nothing is chosen yet, and the whole tab gives one message, not one for each slot.
    dialog->SendTab(0);
    EXPECT_EQ(TestMessages().Messages, QStringList{QStringLiteral("Please choose a picture first!")});

    TestMessages().Clear();
    chosen = File(WhitePicture(80, 32, 0xC0), QStringLiteral("k3.bmp"));
    dialog->ChoosePicture(3);
    // Slot 3 was given its picture first, so pointing chosen at another file shows that each slot
    // keeps its own path.
    chosen = File(WhitePicture(80, 32), QStringLiteral("k1.bmp"));
    dialog->ChoosePicture(1);
    dialog->ClearPicture(1);   // forgotten: its slot sends nothing
    dialog->SendTab(0);
    EXPECT_EQ(TestMessages().Messages, QStringList{QStringLiteral("All pictures were sent.")});
    // Slot 3 alone is sent: 32 rows, two to a packet, make 16 packets.
    EXPECT_EQ(Sent(0xE118), 16);
    // Rows 64 and 65 are packet 32, and two rows of 80 pixels take 20 bytes. The 0xC0 of the
    // fixture arrives as 0x03, its bits in reverse order, whereas the 64-column panel above gets
    // its 0x80 unchanged.
    EXPECT_EQ(SimPanelKeyPicturePacket(Device(WidePanel), 0, 32),
              QByteArray::fromHex("03") + QByteArray(19, '\0'));
    EXPECT_TRUE(SimPanelKeyPicturePacket(Device(WidePanel), 0, 0).isEmpty());
}

// Each picture breaks one rule: one column too many, one row too many, or the BM signature with no
// picture behind it. Choosing and then sending must together give a single message and no packet.
TEST_F(TPanelPictureDialogTest, PicturesThatDoNotFitOrAreNoBmpSendNothing)
{
    TfrmDownloadPicToPanel* dialog = KeyDialog(WidePanel, 604, 4, 0);
    const struct {
        QByteArray Bytes;
        const char* Message;
    } cases[] = {{WhitePicture(81, 32).Bytes(), "The picture must be exactly 80 pixels wide!"},
                 {WhitePicture(80, 129).Bytes(), "The picture must be at most 128 pixels high!"},
                 {QByteArrayLiteral("BM not a picture"), "The file is no readable BMP picture."}};
    for (const auto& c : cases) {
        TestMessages().Clear();
        QFile file(dir.filePath(QStringLiteral("bad.bmp")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.Bytes);
        // Closing writes the buffered bytes to disk before the dialog opens the file.
        file.close();
        chosen = file.fileName();
        dialog->ChoosePicture(1);
        dialog->SendSlot(1);
        EXPECT_EQ(TestMessages().Messages, QStringList{QLatin1String(c.Message)});
    }
    EXPECT_EQ(Sent(0xE118), 0);
}

TEST_F(TPanelPictureDialogTest, AnUnansweredPacketStopsTheUploadWithoutSuccess)
{
    // Two packets are answered and the third is not. Slot 2 starts at row 32, so packets 16 and 17
    // arrive and 18 is the first one that the panel lacks.
    Device(PagedPanel).Faults.push_back({.Request = 0xE118, .FromNth = 3});
    TfrmDownloadPicToPanel* dialog = KeyDialog(PagedPanel, 249, 0, 0);
    chosen = File(WhitePicture(64, 32), QStringLiteral("k.bmp"));
    dialog->ChoosePicture(2);
    dialog->SendSlot(2);
    EXPECT_FALSE(TestMessages().Messages.contains(QStringLiteral("The picture was sent.")));
    EXPECT_FALSE(TestMessages().Messages.isEmpty()) << "the time-out is said";
    EXPECT_TRUE(SimPanelKeyPicturePacket(Device(PagedPanel), 0, 18).isEmpty());
    EXPECT_LT(dialog->probarDownload->value(), 100);
    // Index 1 is the button of slot 2; it has to be usable again after the failure so that the
    // user can retry.
    EXPECT_TRUE(dialog->DownloadButtons[1]->isEnabled());
}

TEST_F(TPanelPictureDialogTest, PanelWithoutPagesTakesTheChosenPicturesAsNumberedBlocks)
{
    auto* dialog = new TfrmSendPic();
    dialog->ReceiveValueFrmSrcForm(QStringLiteral("1"), QString::number(LedPanel), QStringLiteral("r"),
                                   QStringLiteral("m"));
    TBmpFixture second = WhitePicture(64, 32).SwappedPalette();
    second.Rows[0][0] = char(0x01);
    chosen = File(second, QStringLiteral("2.bmp"));
    dialog->ChoosePicture(2);
    chosen = File(WhitePicture(64, 32), QStringLiteral("4.bmp"));
    dialog->ChoosePicture(4);
    // Queued before the call, because SendAll runs to its end before the test could give an
    // answer.
    TestMessages().Answers = {true};
    dialog->SendAll();

    EXPECT_EQ(TestMessages().Messages, QStringList{QStringLiteral("All pictures were sent.")});
    // A 64 x 32 picture is 256 bytes, or 16 blocks of 16 bytes, so two pictures make 32.
    EXPECT_EQ(Sent(0xE032), 32);
    // Numbers are fixed by the picture's place: picture 2 takes blocks 16 to 31 and picture 4
    // takes 48 to 63. Blocks 0 and 32, where pictures 1 and 3 would start, stay empty since
    // neither was chosen.
    EXPECT_EQ(SimPanelPictureBlock(Device(LedPanel), 16), QByteArray::fromHex("FE") + QByteArray(15, '\0'));
    EXPECT_EQ(SimPanelPictureBlock(Device(LedPanel), 63), QByteArray(16, '\0'));
    EXPECT_TRUE(SimPanelPictureBlock(Device(LedPanel), 0).isEmpty());
    EXPECT_TRUE(SimPanelPictureBlock(Device(LedPanel), 32).isEmpty());

    // One picture alone: 6 a block, then full; an unanswered block ends it without the success text.
    TestMessages().Clear();
    dialog->SendOne(2);
    // Sixteen steps of 6 reach 96, so the full value has to be set when the last block is done.
    EXPECT_EQ(dialog->lblProgressValue->text(), QStringLiteral("100%"));
    TestMessages().Clear();
    // Counting from the first request makes every further block fail, however many were answered
    // before.
    Device(LedPanel).Faults.push_back({.Request = 0xE032, .FromNth = 1});
    dialog->SendOne(4);
    EXPECT_FALSE(TestMessages().Messages.contains(QStringLiteral("The picture was sent.")));
    // The bar stood at full after the last upload, so 0 shows that a new one resets it even when
    // its first block fails.
    EXPECT_EQ(dialog->probarDownload->value(), 0);
    dialog->SendOne(1);
    EXPECT_TRUE(TestMessages().Messages.contains(QStringLiteral("Please choose the picture first!")));
}

} // namespace

} // namespace test_PanelPictureDialogs
