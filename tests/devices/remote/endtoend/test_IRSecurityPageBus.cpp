// The IR editor's security page against the simulated remote sensor 305 over UDP on loopback, in both languages:
// the three items' remarks and the chosen item's record read into the controls, and the record composed from
// them written back; a module address that is no number sends nothing.
#include "tests/endtoend/EditorBusTest.h"
#include "devices/remote/pages/unitRemoteSecurityPage.h"
#include "devices/remote/pages/unitRemoteSender.h"
#include "tests/endtoend/EditorBusTest.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimRemote.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace test_IRSecurityPageBus {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Sensor = 102;

class IRSecurityPageBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimRemoteKinds();
        sensor = &bus.AddDevice(Sub, Sensor, 305, "Hall remote sensor");
        sensor->Memory[QByteArray("iritemremark") + char(0)] = QByteArray("Front door").leftJustified(20, ' ');
        // Item 1: N.O to module 1/20, area 3, levels vacation and night, delay 2X.
        sensor->Memory[QByteArray("irsecurity") + char(0)] = BytesOf({0, 2, 1, 20, 3, 0, 5, 130, 18});
        sensor->Memory[QByteArray("irsecurity") + char(2)] = BytesOf({2, 0, 1, 21, 1, 4, 0, 0, 18});
    }

    TRemoteSecurityPage* OpenSecurityPage(quint8 language)
    {
        auto* editor =
            OpenFromOnlineList<TfrmRemoteSender>(language, Sub, Sensor, 305, QStringLiteral("frmRemoteSender"));
        if (!editor)
            return nullptr;
        editor->pageRemote->setCurrentWidget(editor->TabSecuritySet);
        return editor->TabSecuritySet;
    }

    TSimDevice* sensor = nullptr;
};

TEST_F(IRSecurityPageBus, AnItemsRecordIsShownAndWrittenBackAsItWasRead)
{
    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        const std::size_t remarkReads = bus.PayloadsOf(0xDB0A).size();
        TRemoteSecurityPage* page = OpenSecurityPage(language);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(bus.PayloadsOf(0xDB0A).size(), remarkReads + 3);
        EXPECT_EQ(page->strgrdSecurityModule->Cells(3, 1), QStringLiteral("Front door"));
        EXPECT_EQ(bus.PayloadsOf(0xDB06).back(), BytesOf({0})) << "the first item's record";
        EXPECT_TRUE(page->chbSecurityModule->isChecked());
        EXPECT_EQ(page->rbcondition.Index(), 1) << "N.O";
        EXPECT_EQ(page->editSubIDSM->text(), QStringLiteral("1"));
        EXPECT_EQ(page->editDevIDSM->text(), QStringLiteral("20"));
        EXPECT_EQ(page->CboAreaNo->currentIndex(), 2);
        EXPECT_EQ(page->cboMode->currentIndex(), 1) << "other security levels";
        EXPECT_TRUE(page->grpOtherSet->isVisibleTo(page));
        EXPECT_FALSE(page->rgp24securityMode.Box->isVisibleTo(page));
        EXPECT_TRUE(page->vacation->isChecked());
        EXPECT_TRUE(page->Night->isChecked());
        EXPECT_FALSE(page->away->isChecked());
        EXPECT_TRUE(page->Delay->isChecked());
        EXPECT_EQ(page->rgbDelay.Index(), 1) << "2X";

        page->Button4->click();
        EXPECT_EQ(bus.PayloadsOf(0xDB08).back(), QByteArray("Front door").leftJustified(20, ' ') + char(0));
        EXPECT_EQ(bus.PayloadsOf(0xDB04).back(), BytesOf({0, 2, 1, 20, 3, 0, 5, 130, 18}));
        mainWindow.reset();
        for (QWidget* window : OpenForms())
            delete window;
    }
}

TEST_F(IRSecurityPageBus, TheRecordIsComposedFromTheControls)
{
    TRemoteSecurityPage* page = OpenSecurityPage(1);
    ASSERT_NE(page, nullptr);
    // Item 1 as a 24-hour gas zone of area 3 on module 1/20, N.O.
    page->cboMode->setCurrentIndex(0);
    page->cboModeChange();
    page->rgp24securityMode.SetIndex(1);
    page->Button4->click();
    EXPECT_EQ(bus.PayloadsOf(0xDB04).back(), BytesOf({0, 2, 1, 20, 3, 2, 0, 0, 18}));
    EXPECT_EQ(Kept(sensor, QByteArray("irsecurity") + char(0)), BytesOf({0, 2, 1, 20, 3, 2, 0, 0, 18}));

    // Item 3 has no condition: enabled is 2, disabled 0.
    page->strgrdSecurityModule->SetRow(3);
    EXPECT_FALSE(page->rbcondition.Box->isVisibleTo(page));
    EXPECT_FALSE(page->chbSecurityModule->isChecked());
    EXPECT_EQ(page->rgp24securityMode.Index(), 2) << "panic";
    page->chbSecurityModule->click();
    page->Button4->click();
    EXPECT_EQ(bus.PayloadsOf(0xDB04).back(), BytesOf({2, 2, 1, 21, 1, 4, 0, 0, 18}));
    page->chbSecurityModule->click();
    page->Button4->click();
    EXPECT_EQ(bus.PayloadsOf(0xDB04).back().at(1), 0);

    // A module address that is no number is said before anything is written.
    const std::size_t remarks = bus.PayloadsOf(0xDB08).size();
    const std::size_t records = bus.PayloadsOf(0xDB04).size();
    TestMessages().Clear();
    page->editSubIDSM->clear();
    page->Button4->click();
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_EQ(bus.PayloadsOf(0xDB08).size(), remarks);
    EXPECT_EQ(bus.PayloadsOf(0xDB04).size(), records);
}

// An item that reports to no module (its box unticked, its area list greyed and empty) still saves its remark:
// the remark goes out, then the record with the item off and no area; no area is asked for.
TEST_F(IRSecurityPageBus, AnItemThatReportsToNoModuleSavesItsRemark)
{
    TRemoteSecurityPage* page = OpenSecurityPage(1);
    ASSERT_NE(page, nullptr);
    page->strgrdSecurityModule->SetRow(2);
    ASSERT_FALSE(page->chbSecurityModule->isChecked());
    EXPECT_FALSE(page->CboAreaNo->isEnabled());
    EXPECT_EQ(page->CboAreaNo->currentIndex(), -1);
    page->editRemarkOfSecurityModule->setText(QStringLiteral("Garage door"));
    TestMessages().Clear();
    page->Button4->click();
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
    ASSERT_FALSE(bus.PayloadsOf(0xDB08).empty());
    EXPECT_EQ(bus.PayloadsOf(0xDB08).back(), QByteArray("Garage door").leftJustified(20, ' ') + char(1));
    ASSERT_FALSE(bus.PayloadsOf(0xDB04).empty());
    // Item 2, off, module 0/0, no area; its 24-hour zone as shown (the first kind, chosen when none was).
    EXPECT_EQ(bus.PayloadsOf(0xDB04).back(), BytesOf({1, 0, 0, 0, 0, 1, 0, 0, 18}));
    EXPECT_EQ(page->strgrdSecurityModule->Cells(3, 2), QStringLiteral("Garage door"));
}

} // namespace

} // namespace test_IRSecurityPageBus
