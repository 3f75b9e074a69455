// The panel editor's thermostat page against a simulated floor-heating panel (type 149): its settings and
// status blocks read and written, the negative current temperature, the average source, and the icons'
// packets with the polarity their file's palette asks for.

#include "tests/devices/panel/editor/PanelEditorTestSupport.h"

#include "devices/panel/protocol/zanPanelState.h"
#include "devices/panel/protocol/zanPanelThermostatFrames.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QImage>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QTimeEdit>
#include <QTemporaryDir>

namespace test_PanelThermostatPage {

namespace {

// Drives the thermostat page of the panel editor against a simulated panel and checks traffic in
// both directions. The fixture puts the panel on the simulated bus, and EnterTh opens the editor
// and brings the page to the front. Incoming data is seeded in the panel's Memory before the page
// is entered, then looked for in the controls. Outgoing data starts in the controls, is sent by
// calling the page's click handlers, and is checked byte by byte in the bus payloads or the
// panel's Memory.
enum : quint8 { FloorPanel = 66 };

class TPanelThermostatPageTest : public TPanelEditorTest {
protected:
    void SetUp() override
    {
        TPanelEditorTest::SetUp();
        AddPanel(FloorPanel, 149);
    }
    // Entering the page is what loads it: the reading test checks the controls straight after this
    // call. Any Memory a test wants shown must therefore be set beforehand.
    TPanelThermostatPage* EnterTh()
    {
        TfrmPanel* editor = Open(FloorPanel);
        EXPECT_TRUE(editor->IsPageShown(editor->tabTh));
        editor->pagePanel->setCurrentWidget(editor->tabTh);
        return editor->tabTh;
    }
    // Returns a reference into the bus, so assignments to Memory change what the panel answers. It
    // dereferences the lookup unchecked and relies on SetUp having added the panel.
    TSimDevice& Panel() { return *bus.FindDevice(1, FloorPanel); }
    // An 80 x 32 icon whose first file byte is 0x01; `blackFirst` puts black as the first palette entry.
    QString Icon(const QString& name, bool blackFirst)
    {
        QImage image(80, 32, QImage::Format_Mono);
        const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
        // Pixels in a mono image are palette indexes, so swapping the two colours leaves the bits
        // alone. The two icons differ in their palettes while their picture data is identical.
        image.setColorTable(blackFirst ? QList<QRgb>{black, white} : QList<QRgb>{white, black});
        image.fill(0);
        // The leftmost pixel of a byte is its highest bit, so x = 7 sets the lowest one, giving
        // 0x01.
        image.setPixel(7, 0, 1);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(TPanelThermostatPageTest, ReadsTheSettingsAndStatusOfThePanel)
{
    // The block has the same 46 bytes that the writing test expects to be sent. Commands take four
    // bytes each from offset 1, so command 2 starts at offset 5 and stays zero here, which shows
    // as Invalid.
    QByteArray settings(46, '\0');
    settings[0] = 1;
    settings[1] = 1;   // command 1 valid, 1-9 channel 3
    settings[2] = 1;
    settings[3] = 9;
    settings[4] = 3;
    settings[17] = 2;   // the average of the sensors
    settings[39] = 0x05;
    settings[41] = 22;
    settings[42] = 30;
    settings[45] = 30;
    Panel().Memory["thsettings"] = settings;
    // 130 is 128 + 2 and must show as -2: the high bit is a sign and the rest the size. Read as
    // two's complement it would be -126.
    Panel().Memory["thcurrent"] = QByteArray(1, char(130));
    TPanelThermostatPage* page = EnterTh();
    EXPECT_TRUE(page->chTHStatus->isChecked());
    EXPECT_EQ(page->asdThcmds->Cells(1, 1), QStringLiteral("Valid"));
    EXPECT_EQ(page->asdThcmds->Cells(3, 1), QStringLiteral("9"));
    EXPECT_EQ(page->asdThcmds->Cells(1, 2), QStringLiteral("Invalid"));
    EXPECT_TRUE(page->chbBothTh->isChecked());
    EXPECT_FALSE(page->rbtnThSensor1->isChecked());
    EXPECT_FALSE(page->rbtnThSensor2->isChecked());
    // 0x05 has bits 0 and 2 set, and bit 2 is the item at index 2.
    EXPECT_EQ(page->CheckListBox1->item(2)->checkState(), Qt::Checked);
    EXPECT_EQ(page->DateStartth->time(), QTime(22, 30));
    EXPECT_EQ(page->lbThcurTmpValue->text(), QStringLiteral("-2 C"));
    EXPECT_TRUE(page->chbThstatus->isChecked());
    EXPECT_EQ(page->barTh[0]->value(), 20);
}

TEST_F(TPanelThermostatPageTest, WritesTheBlocksAsShown)
{
    TPanelThermostatPage* page = EnterTh();
    // Upper case on purpose: the text must still be taken as valid and go out as 1. The empty cell
    // set below for command 2 goes out as 0.
    page->asdThcmds->SetCells(1, 1, QStringLiteral("VALID"));
    page->asdThcmds->SetCells(2, 1, QStringLiteral("2"));
    page->asdThcmds->SetCells(1, 2, QString());
    page->rbtnThSensor2->setChecked(true);
    page->chbTh[0]->setChecked(true);
    page->edtThsenSubID[0]->setText(QStringLiteral("3"));
    page->BitBtn16Click();
    // Stops the test here if nothing was sent, since back() on an empty list is undefined.
    ASSERT_EQ(bus.PayloadsOf(0x1942).size(), 1u);
    const QByteArray sent = bus.PayloadsOf(0x1942).back();
    ASSERT_EQ(sent.size(), 46);
    EXPECT_EQ(sent[1], 1);
    EXPECT_EQ(sent[2], 2);
    EXPECT_EQ(sent[5], 0);
    EXPECT_EQ(sent[17], 1);
    EXPECT_EQ(sent[18], 1);
    EXPECT_EQ(sent[19], 3);

    page->cboThType->setCurrentIndex(1);
    page->cboThTypeChange();
    EXPECT_EQ(page->barTh[0]->minimum(), 41);   // the other bars are raised to the new minimum
    page->barTh[0]->setValue(70);
    page->cboThmode->setCurrentIndex(2);
    page->btnThtestClick();
    // 70 is 0x46, and the three bars left alone go as their new minimum 41, 0x29. Mode index 2 is
    // sent as 3.
    EXPECT_EQ(bus.PayloadsOf(0x1946).back(), QByteArray::fromHex("01010346292929"));

    // A sensor box outside 1..254 becomes 1.
    page->edtThsenDevID[1]->setText(QStringLiteral("255"));
    // Setting the text from code does not emit textEdited, so the signal is raised by hand to run
    // the range check.
    emit page->edtThsenDevID[1]->textEdited(QStringLiteral("255"));
    EXPECT_EQ(page->edtThsenDevID[1]->text(), QStringLiteral("1"));
}

TEST_F(TPanelThermostatPageTest, IconsGoAsTwentyPacketsWithThePaletteDecidingThePolarity)
{
    const QString inverted = Icon(QStringLiteral("black.bmp"), true);
    const QString asIs = Icon(QStringLiteral("white.bmp"), false);
    const auto black = ThermostatIconPackets(inverted, 2);
    const auto white = ThermostatIconPackets(asIs, 2);
    ASSERT_TRUE(black && white);
    // Bytes 0 and 1 are the packet's header, so the picture starts at byte 2.
    EXPECT_EQ(quint8(black->front()[2]), 0x7F);   // 0x01 reversed (0x80), inverted
    EXPECT_EQ(quint8(white->front()[2]), 0x80);   // sent as it is

    TPanelThermostatPage* page = EnterTh();
    SetPictureChooser([&](QWidget*, const QString&) { return asIs; });
    page->imBmpthDblClick(4);
    // The chooser holds a reference to a local string, so it is removed before that string goes
    // out of scope.
    SetPictureChooser(nullptr);
    page->btnSendth4Click();
    const QByteArray packets = Panel().Memory["thicons"];
    // 80 x 32 pixels at one bit each are 320 bytes, which makes 20 packets of 16 picture bytes
    // behind a 2-byte header.
    ASSERT_EQ(packets.size(), 20 * 18);
    for (int p = 0; p < 20; ++p) {
        // The fourth picture is sent with the zero-based number 3, followed by the packet's own
        // number from 0 to 19.
        EXPECT_EQ(quint8(packets[p * 18]), 3);
        EXPECT_EQ(quint8(packets[p * 18 + 1]), p);
    }
    // An icon too large for the panel's buffer is refused.
    QImage big(320, 64, QImage::Format_Mono);
    big.fill(0);
    ASSERT_TRUE(big.save(dir.filePath(QStringLiteral("big.bmp")), "BMP"));
    EXPECT_FALSE(ThermostatIconPackets(dir.filePath(QStringLiteral("big.bmp")), 0));
}

} // namespace

} // namespace test_PanelThermostatPage
