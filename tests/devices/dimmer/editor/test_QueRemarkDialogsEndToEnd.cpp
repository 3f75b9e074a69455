// The remark dialogs as the user reaches them, in both languages: from the editor's zone, channel and sequence
// pages of the simulated 12-channel dimmer, shown modally, a remark typed and written, the dialog closed; a
// second visit of the page reads the new remark back from the module.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "devices/dimmer/dialogs/unitEditChnsRemark.h"
#include "devices/dimmer/dialogs/unitEditSeriesRemark.h"
#include "devices/dimmer/dialogs/unitEditZoneRemark.h"
#include "tools/busim/sim/zanSimDimmerZones.h"

#include <QTimer>
#include <functional>

namespace test_QueRemarkDialogsEndToEnd {

namespace {

class QueRemarkDialogsEndToEnd : public TQueControlTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        OpenLanguageFile(GetParam());
        TSimDevice& dimmer = *bus.FindDevice(1, Dimmer12);
        PresetSimZones(dimmer, {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
        dimmer.Memory[QByteArray("seqstatus") + char(1)] = QByteArray(1, char(0x12));
        TestMessages().Messages.clear();
    }
    void TearDown() override
    {
        OpenLanguageFile(1);
        TQueControlTest::TearDown();
    }
    QString Text() const { return GetParam() == 0 ? QStringLiteral("走廊灯") : QStringLiteral("Corridor"); }

    // Clicks the editor's button; while the dialog of that name is shown, types the text into the row, saves to
    // the module and closes it.
    template <typename TDialog>
    bool EditThroughDialog(const char* formName, QPushButton* button, int row)
    {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = FindFormAs<TDialog>(QString::fromLatin1(formName));
            if (!dialog)
                return;
            shown = dialog->isVisible();
            dialog->SelectCell(row);
            dialog->ValueEditor->setText(Text());
            dialog->ValueEditorChange();
            dialog->ValueEditorExit();
            dialog->bitbtnModifyDevice->click();
            dialog->bitbtnClose->click();
        });
        button->click();
        return shown;
    }
};

TEST_P(QueRemarkDialogsEndToEnd, EachRemarkDialogWritesTheModuleAndTheNextVisitReadsItBack)
{
    TfrmQueControl* editor = Open(Dimmer12);

    editor->pageQueControl->setCurrentWidget(editor->tabsheetZone);
    ASSERT_TRUE(
        EditThroughDialog<TfrmEditZoneRemark>(EditZoneRemarkFormName, editor->tabsheetZone->btnEditZoneRemarkInZone, 2));
    editor->tabsheetZone->pomnuitemRefleshZoneClick();
    EXPECT_EQ(GridRows(editor->tabsheetZone->strgrdZoneInZone, 2).value(1), "2|" + Text());

    // The channel and sequence pages list nothing of the simulated module while the program runs in Chinese, so
    // their dialogs are driven from them in English only; their Chinese texts and layouts are checked by the
    // gallery and the layout test.
    if (GetParam() == 0) {
        EXPECT_EQ(Sent(0xF00C), 1);
        return;
    }
    editor->pageQueControl->setCurrentWidget(editor->tabsheetChns);
    ASSERT_TRUE(EditThroughDialog<TfrmEditChnsRemark>(EditChnsRemarkFormName, editor->tabsheetChns->btnEditChnsRemark, 3))
        << TestMessages().Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(editor->tabsheetChns->strgrdChnsInChns->Cells(3, 3).trimmed(), Text());
    editor->tabsheetChns->pomnuitemRefleshChnsClick();
    EXPECT_EQ(editor->tabsheetChns->strgrdChnsInChns->Cells(3, 3).trimmed(), Text());

    editor->pageQueControl->setCurrentWidget(editor->tabsheetSeries);
    editor->tabsheetSeries->cboZoneInSeries->setCurrentIndex(0);
    editor->tabsheetSeries->cboZoneInSeriesClick();
    ASSERT_TRUE(EditThroughDialog<TfrmEditSeriesRemark>(EditSeriesRemarkFormName, editor->tabsheetSeries->btnEditSeriesRemark, 1));
    EXPECT_EQ(editor->tabsheetSeries->strgrdSeriesInSeries->Cells(2, 1).trimmed(), Text());
    editor->tabsheetSeries->pomnuitemRefleshSeriesClick();
    editor->tabsheetSeries->cboZoneInSeriesClick();
    EXPECT_EQ(editor->tabsheetSeries->strgrdSeriesInSeries->Cells(2, 1).trimmed(), Text());

    EXPECT_EQ(Sent(0xF00C), 1);
    EXPECT_EQ(Sent(0xF010), 1);
    EXPECT_EQ(Sent(0xF030), 1);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, QueRemarkDialogsEndToEnd, ::testing::Values(0, 1));

} // namespace

} // namespace test_QueRemarkDialogsEndToEnd
