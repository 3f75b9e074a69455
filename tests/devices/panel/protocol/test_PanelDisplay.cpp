// The panel window's LED levels and remote addresses as the panel reply shows them: only while the window is open,
// only as far as the reply carries them.
#include "tests/support/TestEnvironment.h"
#include "devices/panel/protocol/zanPanelDisplay.h"
#include "ui/forms/zanForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <array>

namespace test_PanelDisplay {

namespace {

class PanelDisplayTest : public TZanTest {};

TEST_F(PanelDisplayTest, LEDLevelsAndRemoteAddressesGoIntoTheOpenPanelWindow)
{
    std::array<quint8, 30> closed{};
    ShowPanelLEDLevel(closed, 30, 172);   // nothing happens while the window is closed
    EXPECT_TRUE(TestMessages().Errors.isEmpty());

    TZanFormOf<QWidget> panel(nullptr, QStringLiteral("frmPanel"));
    auto* redText = new QLabel(&panel);
    redText->setObjectName("panRedLevel");
    auto* greenText = new QLabel(&panel);
    greenText->setObjectName("panGreenLevel");
    auto* redBar = new QScrollBar(&panel);
    redBar->setObjectName("scrbarRedLevel");
    redBar->setRange(0, 100);
    std::array<QLineEdit*, 4> remotes;
    for (int i = 0; i < 4; ++i) {
        remotes[i] = new QLineEdit(&panel);
        remotes[i]->setObjectName(QString("editRemoteAddr%1").arg(i + 1));
    }

    std::array<quint8, 20> frame{};
    frame[9] = 180;
    frame[10] = 35;
    ShowPanelLEDLevel(frame, 11, 172);
    EXPECT_EQ(redText->text(), "100");
    EXPECT_EQ(greenText->text(), "35");
    EXPECT_EQ(redBar->value(), 100);

    for (int i = 12; i < 20; ++i)
        frame[i] = quint8(i);
    ShowPanelLEDLevel(frame, 19, 1750); // one byte short: nothing is read
    EXPECT_EQ(remotes[0]->text(), "");
    ShowPanelLEDLevel(frame, 20, 1750);
    EXPECT_EQ(remotes[0]->text(), QString::number(12 * 256 + 13));
    EXPECT_EQ(remotes[3]->text(), QString::number(18 * 256 + 19));
}

} // namespace

} // namespace test_PanelDisplay
