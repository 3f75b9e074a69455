// The turn-on and power-on delay dialogs and the change attribute dialog as the user reaches them from the
// editor's channel page, in both languages: the delays of the simulated hotel module's relay channel, the change
// attribute of the simulated 240- and 512-channel show controllers' first channel; written, the dialog closed,
// and the page read again from the module shows the value.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "devices/dimmer/dialogs/unitEditChnsChange.h"
#include "devices/dimmer/dialogs/unitEditChnsPowerOnDelayTime.h"
#include "devices/dimmer/dialogs/unitEditChnsTurnOnDelayTime.h"
#include "devices/dimmer/dialogs/unitEditZoneDivision.h"
#include "comm/requests/zanDeviceRequests.h"
#include "tools/busim/sim/zanSimDimmerZones.h"

#include <QComboBox>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <functional>

namespace test_ChnsDelayDialogsEndToEnd {

namespace {

// Device ID on subnet 1 of the 240-channel controller, which this fixture adds to the bus itself.
constexpr quint8 Show240 = 20;
constexpr int FirstRelayRow = 3;   // the hotel module's channel 3, its first relay

// Each test runs once per language number and goes the whole way: open the module in the editor,
// press the page's button, edit and save in the dialog, then compare the grid before and after a
// fresh read.
class ChnsDelayDialogsEndToEnd : public TQueControlTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        // The language is opened before the model names are stored, because GetModelFrmDeviceType
        // has to give them in the language under test.
        OpenLanguageFile(GetParam());
        AddModule(Show240, 20);
        for (const quint8 module : {quint8(Hotel), Show240, quint8(Show512)})
            ASSERT_TRUE(ExecSQL("update tmpDevice set Model=? where SubNetID=1 and DeviceID=?",
                                {GetModelFrmDeviceType(TypeOf(module)), module}));
        // All nine channels lie in zone 1, so a grid row number equals the channel number and
        // FirstRelayRow can serve as both.
        PresetSimZones(*bus.FindDevice(1, Hotel), std::vector<quint8>(9, 1));
        TZoneDivision show240(240);
        TZoneDivision show512(512);
        for (const int channel : {1, 2, 3}) {
            show240.SetZone(channel, 1);
            show512.SetZone(channel, 1);
        }
        EXPECT_TRUE(ModifyDeviceConfig(1, Show240, show240.Block240(1, Show240, 1), 1, 240, true));
        EXPECT_TRUE(ModifyDeviceConfig(1, Show512, show512.ZoneBytes(), 1, 512, true));
        // Messages left by the preparation would make the isEmpty checks at the end of the tests
        // fail.
        TestMessages().Messages.clear();
    }
    void TearDown() override
    {
        // The open language outlives the test, so number 1 is put back for the tests that follow.
        OpenLanguageFile(1);
        TQueControlTest::TearDown();
    }

    // Clicks the button; while the dialog is shown, `edit` changes row `row`, then it is saved and closed.
    template <typename TDialog>
    bool ThroughDialog(const char* formName, QPushButton* button, int row, const std::function<void(TDialog&)>& edit)
    {
        bool shown = false;
        // The timer is set before the click because click() is expected to return only when the
        // dialog has closed; the zero timeout then fires inside the dialog's event loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = FindFormAs<TDialog>(QString::fromLatin1(formName));
            if (!dialog)
                return;
            // Visibility is taken before the Close click, since afterwards it would be false; when
            // no dialog is found, shown stays false and the caller's ASSERT_TRUE fails.
            shown = dialog->isVisible();
            dialog->SelectCell(row);
            edit(*dialog);
            dialog->bitbtnModifyDevice->click();
            dialog->bitbtnClose->click();
        });
        button->click();
        return shown;
    }
    TQueChnsPage* ChannelPage(quint8 module)
    {
        TfrmQueControl* editor = Open(module);
        editor->pageQueControl->setCurrentWidget(editor->tabsheetChns);
        return editor->tabsheetChns;
    }
};

TEST_P(ChnsDelayDialogsEndToEnd, TheHotelModulesDelaysAreWrittenAndReadBack)
{
    TQueChnsPage* page = ChannelPage(Hotel);
    ASSERT_TRUE(page->btnEditChnsTurnOnDelayTime->isVisibleTo(page));
    // Channel 1 is no relay, so its delay cell reads N/A; the check is repeated at the end to show
    // that writing row 3 left it alone.
    ASSERT_EQ(page->strgrdChnsInChns->Cells(8, 1).trimmed(), "N/A");
    ASSERT_TRUE(ThroughDialog<TfrmEditChnsTurnOnDelayTime>(
        EditChnsTurnOnDelayTimeFormName, page->btnEditChnsTurnOnDelayTime, FirstRelayRow,
        [](TfrmEditChnsTurnOnDelayTime& dialog) {
            dialog.spineditSecond->setValue(12);
            dialog.spineditTenthSecond->setValue(5);
            // setValue does not leave the field, so the exit handler is called by hand; 12 seconds
            // and 5 tenths should then read 12.5 in column 8.
            dialog.spineditSecondExit();
        }));
    ASSERT_TRUE(ThroughDialog<TfrmEditChnsPowerOnDelayTime>(
        EditChnsPowerOnDelayTimeFormName, page->btnEditChnsPowerOnDelayTime, FirstRelayRow,
        [](TfrmEditChnsPowerOnDelayTime& dialog) {
            dialog.scrbarChns->setValue(33);
            dialog.scrbarChnsExit();
        }));
    // Both dialogs write under the same operation code, one request each.
    EXPECT_EQ(Sent(0xE90A), 2);
    const auto delays = [&] {
        return QStringList{page->strgrdChnsInChns->Cells(8, FirstRelayRow).trimmed(),
                           page->strgrdChnsInChns->Cells(9, FirstRelayRow).trimmed()};
    };
    // This comparison sees what the saves put into the grid; the one after the refresh sees what
    // the module returned.
    EXPECT_EQ(delays(), (QStringList{"12.5", "33"}));
    page->pomnuitemRefleshChnsClick();
    EXPECT_EQ(delays(), (QStringList{"12.5", "33"}));
    EXPECT_EQ(page->strgrdChnsInChns->Cells(8, 1).trimmed(), "N/A");
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
}

TEST_P(ChnsDelayDialogsEndToEnd, TheShowControllersChangeAttributeIsWrittenAndReadBack)
{
    // The wanted text comes from the column of the open language, so the same choice can be found
    // in the combo box in both runs.
    const QString instant = Rows(QStringLiteral("select %1 from defChnsChange where ID=1").arg(LanguageNoteColumn()))
                                .value(0);
    for (const quint8 module : {Show240, quint8(Show512)}) {
        SCOPED_TRACE(module);
        // Emptied for each controller, so the count of one write below covers this round alone.
        bus.Requests.clear();
        TQueChnsPage* page = ChannelPage(module);
        ASSERT_TRUE(page->btnEditChnsChange->isVisibleTo(page));
        ASSERT_FALSE(page->strgrdChnsInChns->Cells(10, 1).trimmed().isEmpty());
        ASSERT_TRUE(ThroughDialog<TfrmEditChnsChange>(EditChnsChangeFormName, page->btnEditChnsChange, 1,
                                                      [&](TfrmEditChnsChange& dialog) {
                                                          Choose(dialog.cboChnsChange, instant);
                                                      }));
        EXPECT_EQ(Sent(module == Show240 ? 0x1009 : 0x1112), 1);
        EXPECT_EQ(page->strgrdChnsInChns->Cells(10, 1).trimmed(), instant);
        page->pomnuitemRefleshChnsClick();
        EXPECT_EQ(page->strgrdChnsInChns->Cells(10, 1).trimmed(), instant);
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
    }
}

// 0 opens the Chinese texts and 1 the English ones.
INSTANTIATE_TEST_SUITE_P(BothLanguages, ChnsDelayDialogsEndToEnd, ::testing::Values(0, 1));

} // namespace

} // namespace test_ChnsDelayDialogsEndToEnd
