// The HVAC page pictures dialog as the installer reaches it from the panel editor's HVAC page, in both languages,
// over the program's UDP way to the simulator on loopback: on the panels 79, 86 and 87 a custom picture chosen
// and uploaded (the panel keeps exactly its packets), its flag read back by the next opening, and "default"
// written as the flag alone.

#include "tests/devices/panel/editor/PanelEditorTestSupport.h"
#include "tests/devices/panel/endtoend/PanelsOverUdp.h"
#include "tests/devices/panel/protocol/PanelBmpFixture.h"

#include "devices/panel/dialogs/unitPanelAirControlBmpFor75.h"
#include "tests/support/ModalDialogShows.h"
#include "ui/deviceviews/zanDevicePic.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <tuple>

namespace test_AirControlBmpFor75EndToEnd {

namespace {

using TDialog = TfrmAirControlBmpFor75;

class TAirControlBmpFor75EndToEndTest : public TPanelEditorTest,
                                        public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override
    {
        TPanelEditorTest::SetUp();
        panel = quint8(std::get<1>(GetParam()));
        AddPanel(panel, panel);   // device ID = type
        TestMessages().Clear();
        TPanelsOverUdp::UseLanguage(quint8(std::get<0>(GetParam())), false);
        SetPictureChooser([this](QWidget*, const QString&) { return chosen; });
        ASSERT_TRUE(link.Start(bus));
    }
    void TearDown() override
    {
        SetPictureChooser(nullptr);
        link.Stop();
        TPanelEditorTest::TearDown();
    }

    // The dialog opened from the HVAC page's button, `use` run in it, closed with Esc.
    bool InDialog(TPanelAirPage* page, const std::function<void(TDialog&)>& use)
    {
        return ThroughModalDialog<TDialog>([page] { QTest::mouseClick(page->btnReadACBmp, Qt::LeftButton); }, use,
                                           [](TDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    }
    void Choose(QLabel* preview, const TBmpFixture& bmp, const QString& name)
    {
        chosen = dir.filePath(name);
        ASSERT_TRUE(bmp.Save(chosen));
        QTest::mouseDClick(preview, Qt::LeftButton);
    }
    // A radio button is pressed on its indicator: its text may not reach the middle of the control.
    static void Press(QRadioButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    QByteArray Flags() { return bus.FindDevice(1, panel)->Memory["airbmp"]; }

    TPanelsOverUdp link;
    QTemporaryDir dir;
    QString chosen;
    quint8 panel = 0;
};

// [kind, number, p] and 16 picture bytes: `first` at the start, `last` as the 16th byte.
QByteArray Packet(quint8 kind, quint8 number, quint8 p, const QByteArray& first, char last = 0)
{
    QByteArray bytes = first.leftJustified(16, '\0');
    bytes[15] = char(quint8(bytes[15]) | quint8(last));
    return QByteArray(1, char(kind)) + char(number) + char(p) + bytes;
}

TEST_P(TAirControlBmpFor75EndToEndTest, CustomPicturesAreUploadedTheirFlagsReadBackAndDefaultIsTheFlagAlone)
{
    const bool chinese = std::get<0>(GetParam()) == 0;
    const bool hasIcon = panel == 79;
    TfrmPanel* editor = Open(panel);
    editor->pagePanel->setCurrentWidget(editor->tabAirFun);
    TPanelAirPage* page = editor->tabAirFun;
    // The information picture: black pixels at its first and its very last place.
    TBmpFixture info = WhitePicture(64, 32, 0x80);
    info.Rows[31][7] = char(0x01);
    ASSERT_TRUE(InDialog(page, [&](TDialog& dialog) {
        EXPECT_EQ(dialog.pageAirBmp->isTabVisible(0), hasIcon);
        EXPECT_EQ(dialog.pageAirBmp->isTabVisible(2), panel != 87);
        EXPECT_EQ(dialog.cboBmp->itemText(1), chinese ? QStringLiteral("客厅") : QStringLiteral("Living room"));
        if (hasIcon) {
            Press(dialog.rbIconSet);
            Choose(dialog.imBmpIcon, WhitePicture(16, 32, 0xFF), QStringLiteral("icon.bmp"));
            QTest::mouseClick(dialog.btnSetBmp, Qt::LeftButton);
        }
        dialog.pageAirBmp->setCurrentWidget(dialog.tabBmp);
        Press(dialog.rbInfoSet);
        Choose(dialog.imgBmp, info, QStringLiteral("info.bmp"));
        dialog.cboBmp->setFocus();
        QTest::keyClick(dialog.cboBmp, Qt::Key_Down);   // the first item, then the second
        QTest::keyClick(dialog.cboBmp, Qt::Key_Down);
        QTest::mouseClick(dialog.btnSendBmp, Qt::LeftButton);
    }));
    std::vector<QByteArray> expected;
    if (hasIcon)
        for (quint8 p = 0; p < 4; ++p)
            expected.push_back(Packet(1, 1, p, p == 0 ? QByteArray::fromHex("ff") : QByteArray()));
    for (quint8 p = 0; p < 16; ++p)
        expected.push_back(Packet(2, 1, p, p == 0 ? QByteArray::fromHex("01") : QByteArray(), p == 15 ? '\x80' : 0));
    EXPECT_EQ(bus.PayloadsOf(0xE11E), expected);
    EXPECT_EQ(Flags(), hasIcon ? QByteArray::fromHex("010100") : QByteArray::fromHex("000100"));

    ASSERT_TRUE(InDialog(page, [&](TDialog& dialog) {
        EXPECT_TRUE(dialog.rbInfoSet->isChecked());
        EXPECT_EQ(dialog.rbIconSet->isChecked(), hasIcon);
        EXPECT_FALSE(dialog.imgBmp->isHidden());
        dialog.pageAirBmp->setCurrentWidget(dialog.tabBmp);
        Press(dialog.rbInfoDef);
        EXPECT_TRUE(dialog.imgBmp->isHidden());
        QTest::mouseClick(dialog.btnSaveStateThree, Qt::LeftButton);
    }));
    EXPECT_EQ(bus.PayloadsOf(0xE11E).size(), expected.size()) << "default sends no picture";
    EXPECT_EQ(Flags(), hasIcon ? QByteArray::fromHex("010000") : QByteArray::fromHex("000000"));
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    editor->close();
}

// Chinese and English, on the panels 79, 86 and 87.
INSTANTIATE_TEST_SUITE_P(BothLanguages, TAirControlBmpFor75EndToEndTest,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Values(79, 86, 87)));

} // namespace

} // namespace test_AirControlBmpFor75EndToEnd
