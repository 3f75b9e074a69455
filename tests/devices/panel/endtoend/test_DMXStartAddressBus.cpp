// The DMX input module's start address as an installer changes it, in both languages: the module double-clicked in
// the main window's on-line list, its start address retyped on the device page; the Save comes on as the page's
// other saves do, writes the new start address with the module's own thresholds, and the reopened editor shows it.

#include "tests/endtoend/EditorBusTest.h"
#include "tests/support/TypeAsUser.h"

#include "devices/panel/dmx/unitDMX.h"
#include "devices/panel/dmx/unitDMXDevicePage.h"
#include "tools/busim/sim/zanSimDMXInput.h"
#include "tools/busim/sim/zanSimPanel.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace test_DMXStartAddressBus {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Module = 42;

class DMXStartAddressBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimPanelKinds();
        module = &bus.AddDevice(Sub, Module, SimDMXInputType, QByteArrayLiteral("stage"));
    }

    TfrmDMX* Open() { return DoubleClick<TfrmDMX>(Sub, Module, QStringLiteral("frmDMX")); }

    // What the module keeps of its start address write: the address, high byte first, and its eight thresholds.
    static QByteArray StartAddressBlock(int start)
    {
        QByteArray block;
        block.append(char(start >> 8));
        block.append(char(start & 0xFF));
        for (int channel = 1; channel <= 8; ++channel)
            block.append(char(channel * 10));   // as the module was preset: untouched
        return block;
    }

    TSimDevice* module = nullptr;
};

TEST_F(DMXStartAddressBus, ATypedStartAddressIsSavedAndTheReopenedEditorShowsIt)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(language == 0 ? "Chinese" : "English");
        PresetSimDMXInput(*module);
        ShowMainWindow(language, {{Sub, Module, SimDMXInputType}});
        ASSERT_FALSE(HasFatalFailure());
        TfrmDMX* editor = Open();
        ASSERT_NE(editor, nullptr);
        TDMXDevicePage* page = editor->tabsheetPanel;
        QPushButton* save = page->bitbtnModifyChannelStartAddr;
        ASSERT_EQ(page->editStartAddr->text(), QString::number(SimDMXInputStartAddr));
        EXPECT_FALSE(save->isEnabled()) << "nothing typed yet";

        const int start = 19 + language;
        RetypeAndLeave(page->editStartAddr, QString::number(start));
        ASSERT_TRUE(save->isEnabled()) << "a typed start address can be saved";
        QTest::mouseClick(save, Qt::LeftButton);
        EXPECT_FALSE(save->isEnabled()) << "the module took it";
        EXPECT_EQ(Kept(module, "dmxstart"), StartAddressBlock(start));

        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        editor = Open();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->tabsheetPanel->editStartAddr->text(), QString::number(start));
        EXPECT_FALSE(editor->tabsheetPanel->bitbtnModifyChannelStartAddr->isEnabled());
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('|').toStdString();
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

} // namespace test_DMXStartAddressBus
