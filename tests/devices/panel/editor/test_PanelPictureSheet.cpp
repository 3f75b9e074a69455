// The panel-picture sheet against simulated panels: pictures chosen through the picture chooser, checked by
// size, sent as packets with their picture index; the menu pages with type 605's code shift.

#include "tests/devices/panel/editor/PanelEditorTestSupport.h"

#include "devices/panel/pages/unitPanelPictureSheet.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "ui/deviceviews/zanDevicePic.h"

#include <QImage>
#include <QTemporaryDir>

namespace test_PanelPictureSheet {

namespace {

// Double-clicking a picture takes the file from the replaced chooser, checks its size and keeps
// the path in the editor's state; sending later reads that path and puts out 0xE11E packets. The
// menu boxes are separate: they are filled from the panel's codes on entering and written back
// with 0x1920. Two panels are used because the types number their menu pages differently.
enum : quint8 { MenuPanel = 64, NoAudioPanel = 65 };

class TPanelPictureSheetTest : public TPanelEditorTest {
protected:
    void SetUp() override
    {
        TPanelEditorTest::SetUp();
        AddPanel(MenuPanel, 604);
        AddPanel(NoAudioPanel, 605);
        // The path is read from chosen at each double click, so tests set it just before.
        SetPictureChooser([this](QWidget*, const QString&) { return chosen; });
    }
    void TearDown() override
    {
        SetPictureChooser(nullptr);
        TPanelEditorTest::TearDown();
    }

    // The sheet lies inside the basic settings tab, so that tab has to be entered first; this also
    // loads the menu codes that the last test reads.
    TPanelPictureSheet* EnterSheet(quint8 panel)
    {
        TfrmPanel* editor = Open(panel);
        editor->pagePanel->setCurrentWidget(editor->tabBasicSetting);
        EXPECT_TRUE(editor->tabBasicSetting->IsSheetShown(editor->tabBasicSetting->tabPanelPic));
        return editor->tabBasicSetting->picSheet;
    }
    // A black picture of that size whose first byte is `firstByte` in the file's bit order (1 = white).
    QString Bitmap(int width, int height, quint8 firstByte = 0)
    {
        QImage image(width, height, QImage::Format_Mono);
        // Index 0 is black and 1 is white, so filling with 0 gives a black picture and a set bit
        // gives a white pixel.
        image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        image.fill(0);
        // The highest bit is the leftmost pixel: 0x01 makes pixel 7 white and leaves pixels 0 to 6
        // black.
        for (int x = 0; x < 8; ++x)
            image.setPixel(x, 0, (firstByte >> (7 - x)) & 1);
        // The name is made from the size, so a second picture of the same size in one test
        // overwrites the first.
        const QString path = dir.filePath(QStringLiteral("%1x%2.bmp").arg(width).arg(height));
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }
    std::vector<QByteArray> Packets() const { return bus.PayloadsOf(0xE11E); }

    QTemporaryDir dir;
    QString chosen;
};

TEST_F(TPanelPictureSheetTest, PicturesAreCheckedBySizeAndSentWithTheirIndex)
{
    TPanelPictureSheet* sheet = EnterSheet(MenuPanel);
    const struct {
        int Width, Height;
        // The limits are tried one row too high and with a wrong width. The accepted size comes
        // last, because the sending below needs its file to remain in the state.
        const char* Message;   // empty: accepted
    } cases[] = {{80, 33, "The picture must be at most 32 pixels high!"},
                 {64, 32, "The picture must be exactly 80 pixels wide!"},
                 {80, 20, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Width << "x" << c.Height);
        TestMessages().Messages.clear();
        chosen = Bitmap(c.Width, c.Height);
        sheet->imBmpConnDblClick(2);
        // The last path is remembered even for a refused picture, while the picture's own entry
        // stays empty.
        EXPECT_EQ(LastPicFilePath, chosen);
        if (*c.Message) {
            EXPECT_EQ(TestMessages().Messages, QStringList{QLatin1String(c.Message)});
            EXPECT_TRUE(Editor()->State().ConnPicFiles[2].isEmpty());
        } else {
            EXPECT_TRUE(TestMessages().Messages.isEmpty());
            EXPECT_EQ(Editor()->State().ConnPicFiles[2], chosen);
        }
    }
    // Clearing shows the default picture but keeps the file: 80 x 20 goes as 12 packets of picture index 1.
    sheet->btnClearConnBmpClick(2);
    sheet->btnSendConnBmpClick(2);
    ASSERT_EQ(Packets().size(), 12u);
    for (std::size_t p = 0; p < 12; ++p) {
        // Byte 1 is the picture index, one less than the picture's number, and byte 2 is the
        // packet number, which starts at 0.
        EXPECT_EQ(quint8(Packets()[p][1]), 1);
        EXPECT_EQ(quint8(Packets()[p][2]), p);
    }

    // A picture without a file says so and sends nothing.
    TestMessages().Messages.clear();
    sheet->btnSendConnBmpClick(3);
    EXPECT_EQ(TestMessages().Messages, QStringList{QStringLiteral("Please choose a picture first!")});
    // Still the 12 packets of the first upload.
    EXPECT_EQ(Packets().size(), 12u);
}

TEST_F(TPanelPictureSheetTest, LastPictureGoesAsIndexSixWithItsBitsReversedAndInverted)
{
    TPanelPictureSheet* sheet = EnterSheet(MenuPanel);
    chosen = Bitmap(80, 32, 0x01);
    sheet->imBmpConnDblClick(7);
    sheet->btnSendConnBmpClick(7);
    // The full height of 32 rows takes 20 packets.
    ASSERT_EQ(Packets().size(), 20u);
    for (const QByteArray& packet : Packets())
        EXPECT_EQ(quint8(packet[1]), 6);
    // Byte 3 is the first picture byte. 0x01 with its bits reversed is 0x80, and inverted that is
    // 0x7F.
    EXPECT_EQ(quint8(Packets()[0][3]), 0x7F);
}

TEST_F(TPanelPictureSheetTest, MenuPagesShiftTheirCodesOnTheTypeWithoutAudioPage)
{
    // One code for each menu box. On this type 7 is shown as TEMP, 4 as AC and 8 as CLOCK.
    bus.FindDevice(1, NoAudioPanel)->Memory["menupages"] = QByteArray::fromHex("0007040608");
    TPanelPictureSheet* sheet = EnterSheet(NoAudioPanel);
    EXPECT_EQ(sheet->cboMulu[1]->currentText(), QStringLiteral("TEMP"));
    EXPECT_EQ(sheet->cboMulu[2]->currentText(), QStringLiteral("AC"));
    EXPECT_EQ(sheet->cboMulu[4]->currentText(), QStringLiteral("CLOCK"));
    // Looked up by its text, so the test does not depend on where the entry stands in the list.
    sheet->cboMulu[0]->setCurrentIndex(sheet->cboMulu[0]->findText(QStringLiteral("AUDIO")));
    sheet->btnSaveForMuluClick();
    // AUDIO goes out as 6, and the four boxes left alone return the codes they were loaded with,
    // so showing and saving undo each other.
    EXPECT_EQ(bus.PayloadsOf(0x1920).back().left(5), QByteArray::fromHex("0607040608"));

    TPanelPictureSheet* other = EnterSheet(MenuPanel);
    other->cboMulu[0]->setCurrentIndex(5);
    other->cboMulu[1]->setCurrentIndex(-1);
    other->btnSaveForMuluClick();
    // On type 604 the list index is the code itself, so 5 goes out as 5. A box with nothing chosen
    // has index -1, which becomes 255 in a byte.
    EXPECT_EQ(quint8(bus.PayloadsOf(0x1920).back()[0]), 5);
    EXPECT_EQ(quint8(bus.PayloadsOf(0x1920).back()[1]), 255);
}

} // namespace

} // namespace test_PanelPictureSheet
