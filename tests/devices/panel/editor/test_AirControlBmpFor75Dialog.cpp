// The HVAC page pictures dialog against simulated panels: the flags read and written, pictures of the exact
// sizes cut into the packets the panels keep (whatever palette order the file has), the pages and lists a model
// has, files of the wrong size and missing files kept off the bus, refusals and the modify right.

#include "tests/devices/panel/editor/PanelEditorTestSupport.h"
#include "tests/devices/panel/protocol/PanelBmpFixture.h"

#include "devices/panel/dialogs/unitPanelAirControlBmpFor75.h"
#include "tests/support/ModalDialogShows.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/controls/zanGauge.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace test_AirControlBmpFor75Dialog {

namespace {

using TDialog = TfrmAirControlBmpFor75;

class TAirControlBmpFor75Test : public TPanelEditorTest {
protected:
    void SetUp() override
    {
        TPanelEditorTest::SetUp();
        SetPictureChooser([this](QWidget*, const QString&) { return chosen; });
    }
    void TearDown() override
    {
        SetPictureChooser(nullptr);
        TPanelEditorTest::TearDown();
    }

    // A new panel of `type` keeping the three flags `flags`, and the dialog opened on it.
    std::unique_ptr<TDialog> OpenFor(quint16 type, const QByteArray& flags = QByteArray(3, '\0'))
    {
        ++panel;
        AddPanel(panel, type).Memory["airbmp"] = flags;
        auto dialog = std::make_unique<TDialog>();
        dialog->ReceiveValueFrmSrcForm(1, panel, type);
        TestMessages().Clear();
        return dialog;
    }
    // The file chosen by a double click on the picture's preview.
    QString Choose(QLabel* preview, const TBmpFixture& bmp, const QString& name)
    {
        chosen = dir.filePath(name);
        EXPECT_TRUE(bmp.Save(chosen));
        QTest::mouseDClick(preview, Qt::LeftButton);
        return chosen;
    }
    TSimDevice& Panel() { return *bus.FindDevice(1, panel); }
    QByteArray Flags() { return Panel().Memory["airbmp"]; }
    // The packets the panel received on `op`, in order.
    std::vector<QByteArray> Packets(quint16 op) const { return bus.PayloadsOf(op); }

    QTemporaryDir dir;
    QString chosen;
    quint8 panel = 49;   // the last panel OpenFor added
};

// [kind, number, p] and 16 picture bytes; `first` the packet's first two picture bytes, the rest 0.
QByteArray Packet(quint8 kind, quint8 number, quint8 p, QByteArray first = {})
{
    return QByteArray(1, char(kind)) + char(number) + char(p) + first.leftJustified(16, '\0');
}

TEST_F(TAirControlBmpFor75Test, AnIconIsSentAsFourPacketsAfterItsFlagWhateverThePaletteOrder)
{
    // Its first row is black on the left half: the panel wants dark pixels as 1, the leftmost in bit 0.
    const TBmpFixture whiteFirst = WhitePicture(16, 32, 0xFF);
    const struct {
        quint16 Type;
        quint16 Op;
        TBmpFixture Bmp;
    } cases[] = {{83, 0xE118, whiteFirst}, {79, 0xE11E, whiteFirst.SwappedPalette()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        auto dialog = OpenFor(c.Type);
        EXPECT_TRUE(dialog->imBmpIcon->isHidden()) << "the icon's controls follow its default flag";
        dialog->rbIconSet->click();
        ASSERT_FALSE(dialog->imBmpIcon->isHidden());
        Choose(dialog->imBmpIcon, c.Bmp, QStringLiteral("icon.bmp"));
        EXPECT_EQ(dialog->lblBmpIconValue->text(), QStringLiteral("icon.bmp"));
        dialog->cbIcon->setCurrentIndex(2);
        const std::size_t before = bus.Requests.size();
        dialog->btnSetBmp->click();
        const std::vector<quint16> ops = OpsSent(before);
        ASSERT_EQ(ops.size(), 5u);
        EXPECT_EQ(ops.front(), 0xE11C) << "the flags go first";
        EXPECT_EQ(Flags(), QByteArray::fromHex("010000"));
        const std::vector<QByteArray> expected = {Packet(1, 3, 0, QByteArray::fromHex("ff00")), Packet(1, 3, 1),
                                                  Packet(1, 3, 2), Packet(1, 3, 3)};
        EXPECT_EQ(Packets(c.Op), expected);
        EXPECT_TRUE(TestMessages().Messages.isEmpty());
        EXPECT_TRUE(dialog->btnClose->isEnabled());
        EXPECT_TRUE(dialog->gaPro->isHidden());
    }
}

TEST_F(TAirControlBmpFor75Test, ConnectionPicturesKeepTheFlagsAsReadAndSendOnlyTheirRows)
{
    auto dialog = OpenFor(79, QByteArray::fromHex("010100"));
    EXPECT_TRUE(dialog->rbIconSet->isChecked());
    EXPECT_TRUE(dialog->rbConnDef->isChecked());
    EXPECT_TRUE(dialog->pageSendConnBmp->isHidden());
    dialog->rbConnSet->click();
    EXPECT_FALSE(dialog->pageSendConnBmp->isHidden());
    // 80 × 20 is 200 bytes: twelve whole packets, the last eight bytes stay behind.
    TBmpFixture short80 = WhitePicture(80, 20, 0x80);
    short80.Rows[18][9] = char(0x01);   // buffer byte 189
    short80.Rows[19][0] = char(0x80);   // byte 190
    short80.Rows[19][9] = char(0x01);   // byte 199, among the eight that stay behind
    const QString accepted = Choose(dialog->imBmpConn[2], short80, QStringLiteral("conn.bmp"));
    // A file of the wrong size is refused with its message and leaves the accepted one.
    Choose(dialog->imBmpConn[2], WhitePicture(81, 32), QStringLiteral("wide.bmp"));
    EXPECT_EQ(TestMessages().Messages,
              QStringList{Text("frmDownloadPicToPanel", "04510").replace(QLatin1Char('%'), QStringLiteral("80"))});
    Choose(dialog->imBmpConn[2], WhitePicture(80, 33), QStringLiteral("high.bmp"));
    EXPECT_EQ(TestMessages().Messages.last(),
              Text("frmDownloadPicToPanel", "04509").replace(QLatin1Char('%'), QStringLiteral("32")));
    EXPECT_EQ(dialog->AcceptedFile(TDialog::FirstConnPicture + 2), accepted);
    dialog->btnSendConnBmp[2]->click();
    EXPECT_EQ(Flags(), QByteArray::fromHex("010100")) << "the connection flag as read, not as the radio says";
    const std::vector<QByteArray> packets = Packets(0xE11E);
    ASSERT_EQ(packets.size(), 12u);
    for (std::size_t p = 0; p < packets.size(); ++p)
        EXPECT_EQ(packets[p].left(3), QByteArray::fromHex("0302") + char(p)) << p;
    EXPECT_EQ(packets[0], Packet(3, 2, 0, QByteArray::fromHex("01")));
    EXPECT_EQ(packets[11], Packet(3, 2, 11, QByteArray(13, '\0') + char(0x80) + char(0x01)));
}

TEST_F(TAirControlBmpFor75Test, DefaultWritesTheFlagOnlyAndMissingPicturesSendNothing)
{
    auto dialog = OpenFor(79, QByteArray::fromHex("010101"));
    // An information picture chosen does not stand in for the icon; a cleared one is not sent.
    Choose(dialog->imgBmp, WhitePicture(64, 32), QStringLiteral("info.bmp"));
    dialog->btnSetBmp->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmAirControlBmpFor75", "00014")});
    dialog->btnClearBmp->click();
    EXPECT_TRUE(dialog->AcceptedFile(TDialog::InfoPicture).isEmpty());
    EXPECT_TRUE(dialog->lblBmpName->text().isEmpty());
    TestMessages().Clear();
    dialog->btnSendBmp->click();
    dialog->btnSendConnBmp[0]->click();
    EXPECT_EQ(TestMessages().Messages, QStringList({Text("frmAirControlBmpFor75", "000016"),
                                                    Text("frmAirControlBmpFor75", "00015")}));
    EXPECT_TRUE(Packets(0xE11C).empty());
    EXPECT_TRUE(Packets(0xE11E).empty());

    dialog->rbInfoDef->click();
    EXPECT_TRUE(dialog->imgBmp->isHidden());
    EXPECT_FALSE(dialog->btnSaveStateThree->isHidden());
    const std::size_t before = bus.Requests.size();
    dialog->btnSaveStateThree->click();
    EXPECT_EQ(OpsSent(before), std::vector<quint16>{0xE11C});
    EXPECT_EQ(Flags(), QByteArray::fromHex("010001"));
}

TEST_F(TAirControlBmpFor75Test, ModelsShowTheirPagesAndInformationList)
{
    const struct {
        quint16 Type;
        bool Icon;
        bool Conn;
        int InfoRows;
    } cases[] = {{79, true, true, 8}, {86, false, true, 10}, {87, false, false, 8}, {604, true, false, 8},
                 {149, false, true, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        auto dialog = OpenFor(c.Type);
        EXPECT_EQ(dialog->pageAirBmp->isTabVisible(0), c.Icon);
        EXPECT_TRUE(dialog->pageAirBmp->isTabVisible(1));
        EXPECT_EQ(dialog->pageAirBmp->isTabVisible(2), c.Conn);
        EXPECT_TRUE(dialog->pageAirBmp->isTabVisible(dialog->pageAirBmp->currentIndex()));
        EXPECT_EQ(dialog->cboBmp->count(), c.InfoRows);
        EXPECT_EQ(dialog->cbIcon->count(), 6);
        EXPECT_EQ(dialog->cbIcon->currentIndex(), 0);
    }
}

TEST_F(TAirControlBmpFor75Test, InformationPictureTakesTheChosenListPosition)
{
    auto dialog = OpenFor(86, QByteArray::fromHex("000100"));
    ASSERT_FALSE(dialog->imgBmp->isHidden());
    Choose(dialog->imgBmp, WhitePicture(64, 32, 0x01), QStringLiteral("info.bmp"));
    EXPECT_EQ(dialog->lblBmpName->text(), QStringLiteral("info.bmp"));
    dialog->cboBmp->setCurrentIndex(9);   // the 86 lists every row
    dialog->btnSendBmp->click();
    const std::vector<QByteArray> packets = Packets(0xE11E);
    ASSERT_EQ(packets.size(), 16u);
    EXPECT_EQ(packets[0], Packet(2, 9, 0, QByteArray::fromHex("80")));
    EXPECT_EQ(packets[15], Packet(2, 9, 15));
    EXPECT_EQ(Flags(), QByteArray::fromHex("000100"));
}

TEST_F(TAirControlBmpFor75Test, ARefusalEndsAtOnceAndWithoutTheRightNothingIsWritten)
{
    auto dialog = OpenFor(79, QByteArray::fromHex("000001"));
    Choose(dialog->imBmpConn[0], WhitePicture(80, 32), QStringLiteral("conn.bmp"));
    // The panel takes the flags and the first packet, then refuses the second.
    Panel().Faults.push_back({.Request = 0xE11E, .FromNth = 2, .Refuse = true});
    dialog->btnSendConnBmp[0]->click();
    EXPECT_EQ(Packets(0xE11E).size(), 2u) << "no further try, no further packet";
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});
    EXPECT_TRUE(dialog->btnClose->isEnabled());
    EXPECT_TRUE(dialog->grpConnBmp->isEnabled());

    // A refused flag write leaves the flags the dialog holds as the panel has them.
    TestMessages().Clear();
    Panel().RefuseWrites = true;
    dialog->rbIconSet->click();
    dialog->btnSaveStateOne->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});
    EXPECT_EQ(Packets(0xE11C).size(), 2u);
    Panel().RefuseWrites = false;
    dialog->btnSaveStateTwo->click();
    EXPECT_EQ(Packets(0xE11C).back(), QByteArray::fromHex("000001"));

    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    auto readOnly = OpenFor(79, QByteArray::fromHex("000001"));
    EXPECT_FALSE(readOnly->btnSendConnBmp[0]->isEnabled());
    EXPECT_FALSE(readOnly->btnSaveStateTwo->isEnabled());
    const std::size_t before = bus.Requests.size();
    readOnly->btnSaveStateTwoClick();
    readOnly->btnSendConnBmpClick(1);
    EXPECT_TRUE(OpsSent(before).empty());
}

TEST_F(TAirControlBmpFor75Test, TheHVACPageOpensTheDialogWithTheFlagsRead)
{
    AddPanel(51, 79).Memory["airbmp"] = QByteArray::fromHex("000100");
    TfrmPanel* editor = Open(51);
    editor->pagePanel->setCurrentWidget(editor->tabAirFun);
    ASSERT_TRUE(ThroughModalDialog<TDialog>([editor] { editor->tabAirFun->btnReadACBmp->click(); },
                                            [](TDialog& dialog) {
                                                EXPECT_TRUE(dialog.rbInfoSet->isChecked());
                                                EXPECT_TRUE(dialog.rbIconDef->isChecked());
                                            },
                                            [](TDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }));
    EXPECT_TRUE(editor->tabAirFun->btnReadACBmp->isEnabled());
}

} // namespace

} // namespace test_AirControlBmpFor75Dialog
