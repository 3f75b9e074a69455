// The load type, limit and maximum-level dialogs as the user reaches them from the editor's channel page, in
// both languages, against the simulated 12-channel dimmer, the hotel module and the 240- and 512-channel show
// controllers: a value chosen or typed for the zone's first channel, written, the dialog closed; the page read
// again from the module shows it.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "devices/dimmer/dialogs/unitEditChnsLimit.h"
#include "devices/dimmer/dialogs/unitEditChnsLoadType.h"
#include "devices/dimmer/dialogs/unitEditChnsMaxLevel.h"
#include "devices/dimmer/dialogs/unitEditZoneDivision.h"
#include "comm/requests/zanDeviceRequests.h"
#include "tools/busim/sim/zanSimDimmerZones.h"

#include <QTimer>
#include <functional>

namespace test_ChnsSettingDialogsEndToEnd {

namespace {

constexpr quint8 Show240 = 20;

// Each run takes one language and sends four modules through the same four dialogs. The modules
// differ in channel count and operation codes, while the steps on the page are the same for all of
// them.
class ChnsSettingDialogsEndToEnd : public TQueControlTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        // Comes before the update of the model names, which are looked up in the language open at
        // that moment.
        OpenLanguageFile(GetParam());
        AddModule(Show240, 20);
        // The modules as a search in this language lists them: their model names in it.
        for (const quint8 module : {quint8(Dimmer12), quint8(Hotel), Show240, quint8(Show512)})
            ASSERT_TRUE(ExecSQL("update tmpDevice set Model=? where SubNetID=1 and DeviceID=?",
                                {GetModelFrmDeviceType(TypeOf(module)), module}));
        // Only channels 1 to 4 of the dimmer are in zone 1, so a write from that zone's page also
        // has to carry the eight channels of zone 2.
        PresetSimZones(*bus.FindDevice(1, Dimmer12), {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2});
        PresetSimZones(*bus.FindDevice(1, Hotel), std::vector<quint8>(9, 1));
        TZoneDivision show240(240);
        TZoneDivision show512(512);
        for (const int channel : {1, 2, 3}) {
            show240.SetZone(channel, 1);
            show512.SetZone(channel, 1);
        }
        // The 240-channel controller gets its zones as a block built for its address, the
        // 512-channel one as plain zone bytes; both then have channels 1 to 3 in zone 1.
        EXPECT_TRUE(ModifyDeviceConfig(1, Show240, show240.Block240(1, Show240, 1), 1, 240, true));
        EXPECT_TRUE(ModifyDeviceConfig(1, Show512, show512.ZoneBytes(), 1, 512, true));
        TestMessages().Messages.clear();
    }
    void TearDown() override
    {
        OpenLanguageFile(1);
        TQueControlTest::TearDown();
    }

    // Clicks the button; while the dialog is shown, `edit` changes its first row, then it is saved and closed.
    template <typename TDialog>
    bool ThroughDialog(const char* formName, QPushButton* button, const std::function<void(TDialog&)>& edit)
    {
        bool shown = false;
        // Queued before the click so that it fires while the dialog is waiting for the user. If
        // the form is not found, shown stays false and the test fails at the caller.
        QTimer::singleShot(0, [&] {
            auto* dialog = FindFormAs<TDialog>(QString::fromLatin1(formName));
            if (!dialog)
                return;
            shown = dialog->isVisible();
            dialog->SelectCell(1);
            edit(*dialog);
            dialog->bitbtnModifyDevice->click();
            dialog->bitbtnClose->click();
        });
        button->click();
        return shown;
    }
    static void TypeValue(TChnsLevelDialog& dialog, const QString& text)
    {
        // Row 1 was already selected by ThroughDialog, so the text goes to the zone's first
        // channel; the handlers then take it over as after typing and leaving the field.
        dialog.ValueEditor->setText(text);
        dialog.ValueEditorChange();
        dialog.ValueEditorExit();
    }
};

TEST_P(ChnsSettingDialogsEndToEnd, EachDialogWritesTheModuleAndTheChannelPageReadsItBack)
{
    // The dimmer and the hotel module share one set of operation codes, while each show controller
    // has its own.
    const struct {
        quint8 Module;
        quint16 LoadTypeOp;
        quint16 LimitOp;
        quint16 MaxLevelOp;
    } modules[] = {{Dimmer12, 0xF014, 0xF018, 0xF022},
                   {Hotel, 0xF014, 0xF018, 0xF022},
                   {Show240, 0x1003, 0x1005, 0x1007},
                   {Show512, 0x1106, 0x110A, 0x110E}};
    for (const auto& m : modules) {
        SCOPED_TRACE(m.Module);
        // The hotel module uses the same codes as the dimmer before it, so old requests would be
        // counted twice.
        bus.Requests.clear();
        TfrmQueControl* editor = Open(m.Module);
        editor->pageQueControl->setCurrentWidget(editor->tabsheetChns);
        TQueChnsPage* page = editor->tabsheetChns;
        // A filled load type cell shows that the page was read before any dialog opens; on failure
        // the messages shown so far explain why.
        ASSERT_FALSE(page->strgrdChnsInChns->Cells(4, 1).trimmed().isEmpty())
            << TestMessages().Messages.join('\n').toStdString();

        QString loadType;
        ASSERT_TRUE(ThroughDialog<TfrmEditChnsLoadType>(EditChnsLoadTypeFormName, page->btnEditChnsLoadType,
                                                        [&](TfrmEditChnsLoadType& dialog) {
                                                            // Chosen by position and not by name, so the step
                                                            // works in both languages; the text found there is
                                                            // kept for the comparison with the grid.
                                                            dialog.cboChnsLoadType->setCurrentIndex(4);
                                                            loadType = dialog.cboChnsLoadType->currentText();
                                                            dialog.cboChnsLoadTypeClick();
                                                        }));
        // 40, 90 and 70 differ from each other, so a value that lands in the wrong column is
        // noticed.
        ASSERT_TRUE(ThroughDialog<TfrmEditChnsLimit>(EditChnsLimitFormName, page->btnEditChnsLowLimit,
                                                     [](TfrmEditChnsLimit& dialog) { TypeValue(dialog, "40"); }));
        ASSERT_TRUE(ThroughDialog<TfrmEditChnsLimit>(EditChnsLimitFormName, page->btnEditChnsHighLimit,
                                                     [](TfrmEditChnsLimit& dialog) { TypeValue(dialog, "90"); }));
        ASSERT_TRUE(ThroughDialog<TfrmEditChnsMaxLevel>(EditChnsMaxLevelFormName, page->btnEditChnsMaxLevel,
                                                        [](TfrmEditChnsMaxLevel& dialog) { TypeValue(dialog, "70"); }));
        EXPECT_EQ(Sent(m.LoadTypeOp), 1);
        // Lower and upper limit are the same dialog class behind two buttons and share one
        // operation code, hence two requests.
        EXPECT_EQ(Sent(m.LimitOp), 2);
        EXPECT_EQ(Sent(m.MaxLevelOp), 1);
        // The saves showed their values at once ...
        EXPECT_EQ(GridRows(page->strgrdChnsInChns, 7).value(0).section('|', 3, 6),
                  QStringList({loadType, "40", "90", "70"}).join('|'));

        // ... and the module holds them.
        page->pomnuitemRefleshChnsClick();
        // The same text must come back after the refresh, which for the 512-channel model also
        // covers any conversion on the way out and back.
        EXPECT_EQ(GridRows(page->strgrdChnsInChns, 7).value(0).section('|', 3, 6),
                  QStringList({loadType, "40", "90", "70"}).join('|'));
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
    }
}

// One run with the Chinese texts (0) and one with the English ones (1).
INSTANTIATE_TEST_SUITE_P(BothLanguages, ChnsSettingDialogsEndToEnd, ::testing::Values(0, 1));

} // namespace

} // namespace test_ChnsSettingDialogsEndToEnd
