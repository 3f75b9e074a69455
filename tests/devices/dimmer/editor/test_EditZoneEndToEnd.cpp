// The zone editor as the installer reaches it, in both languages: from the dimmer editor's zone page, shown
// modally, channels moved, the division written to the simulated 12-channel dimmer and the 240-channel show
// controller, and the zone page showing what it reads back from the module; in the database way the close
// question rebuilds the project rows and the page shows them.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "devices/dimmer/dialogs/unitEditZone.h"
#include "tools/busim/sim/zanSimDimmerZones.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <functional>

namespace test_EditZoneEndToEnd {

namespace {

constexpr quint8 Show240 = 20;

// The parameter is the language file's number, so each test runs once in each language.
class EditZoneEndToEnd : public TQueControlTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        OpenLanguageFile(GetParam());
        AddModule(Show240, 20);
        // The zones go into the simulated module, not into the tables, so the zone page has to
        // read them over the bus: channels 1 to 6 in zone 1, 7 to 12 in zone 2.
        PresetSimZones(*bus.FindDevice(1, Dimmer12), {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
        TestMessages().Clear();
    }
    void TearDown() override
    {
        // The language is shared by the whole program, so it is set back to 1 for the tests that
        // follow.
        OpenLanguageFile(1);
        TQueControlTest::TearDown();
    }

    static void Tick(QListWidget* list, std::initializer_list<int> channels)
    {
        list->clearSelection();
        for (int i = 0; i < list->count(); ++i)
            for (const int channel : channels)
                if (list->item(i)->text().section('-', 0, 0) == QString::number(channel))
                    list->item(i)->setSelected(true);
    }

    // Clicks the zone page's button; while the zone editor is shown, edits and closes it. Whether it was shown.
    static bool ThroughDialog(TfrmQueControl* editor, const std::function<void(TfrmEditZone&)>& edit)
    {
        bool shown = false;
        // The click below does not return while the dialog is open modally. The timer is therefore
        // set first and fires in the dialog's own event loop, where it can edit and close it. The
        // locals captured by reference are alive then, because this function is still waiting in
        // the click.
        QTimer::singleShot(0, [&] {
            auto* dialog = FindFormAs<TfrmEditZone>(QString::fromLatin1(EditZoneFormName));
            if (!dialog)
                return;
            // Read before the edit, because closing hides the dialog.
            shown = dialog->isVisible();
            edit(*dialog);
            dialog->bitbtnClose->click();
        });
        editor->tabsheetZone->btnEditZone->click();
        return shown;
    }
    static QStringList ZoneCounts(const TfrmQueControl* editor)
    {
        QStringList rows;
        // Keeps the first and third columns of a row, the zone number and its channel count, as
        // "1:6".
        for (const QString& row : GridRows(editor->tabsheetZone->strgrdZoneInZone, 3))
            rows << row.section('|', 0, 0) + ":" + row.section('|', 2, 2);
        return rows;
    }
};

TEST_P(EditZoneEndToEnd, TheDivisionWrittenToEachModuleIsWhatTheZonePageReadsBack)
{
    TfrmQueControl* editor = Open(Dimmer12);
    editor->pageQueControl->setCurrentWidget(editor->tabsheetZone);
    ASSERT_EQ(ZoneCounts(editor), (QStringList{"1:6", "2:6"}));
    ASSERT_TRUE(ThroughDialog(editor, [](TfrmEditZone& dialog) {
        EXPECT_EQ(dialog.cboZone->count(), 2);
        EXPECT_EQ(dialog.lsvChnsOfZone->count(), 6);
        // Channels 5 and 6 must leave zone 1 before they can be ticked among the unused ones. The
        // new zone becomes the current one, so the move to the right puts them into zone 3.
        Tick(dialog.lsvChnsOfZone, {5, 6});
        dialog.bitbtnMoveLeft->click();
        dialog.bitbtnCreatNewZone->click();
        Tick(dialog.lsvUnUsedChns, {5, 6});
        dialog.bitbtnMoveRight->click();
        dialog.bitbtnModifyDevice->click();
    }));
    EXPECT_EQ(ZoneCounts(editor), (QStringList{"1:4", "2:6", "3:2"}));
    // One write: the division was saved inside the dialog, so closing it did not send it again.
    EXPECT_EQ(bus.PayloadsOf(0x0006).size(), 1u);

    editor = Open(Show240);
    editor->pageQueControl->setCurrentWidget(editor->tabsheetZone);
    ASSERT_TRUE(ThroughDialog(editor, [](TfrmEditZone& dialog) {
        EXPECT_EQ(dialog.lblMaxChnsValue->text(), "240");
        EXPECT_EQ(dialog.lsvUnUsedChns->count(), 240);
        // No new zone is created first, since this module has none and the first move fills zone
        // 1.
        Tick(dialog.lsvUnUsedChns, {1, 2, 3});
        dialog.bitbtnMoveRight->click();
        dialog.bitbtnCreatNewZone->click();
        Tick(dialog.lsvUnUsedChns, {7, 8});
        dialog.bitbtnMoveRight->click();
        dialog.bitbtnModifyDevice->click();
    }));
    // Must hold before the first payload is taken from the list. Its size is 5 + 2 x 2 + 240 = 249
    // bytes.
    ASSERT_EQ(bus.PayloadsOf(0x100F).size(), 1u);
    EXPECT_EQ(bus.PayloadsOf(0x100F).front().size(), 249);
    EXPECT_EQ(ZoneCounts(editor), (QStringList{"1:3", "2:2"}));
    EXPECT_EQ(GridRows(editor->tabsheetZone->strgrdChnsInZone, 1), (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('/').toStdString();
}

TEST_P(EditZoneEndToEnd, TheDatabaseWayRebuildsTheProjectRowsOnTheCloseQuestion)
{
    const QString model = Rows("select Model from defDeviceType where DeviceType=7").value(0);
    // A fixed DIndex lets the queries below name the device's rows directly.
    ASSERT_TRUE(ExecSQL("insert into tblDevice (DIndex, SubNetID, DeviceID, DeviceType, Model) values (40, 1, ?, 7, ?)",
                        {int(Dimmer12), model}));
    // The editor is opened on another module; the dimmer is then chosen as a project device on the
    // zone page.
    TfrmQueControl* editor = Open(Hotel);
    editor->pageQueControl->setCurrentWidget(editor->tabsheetZone);
    editor->tabsheetZone->rdobtnReadFrmDBInZone->click();
    Choose(editor->tabsheetZone->cboDeviceInZone, QStringLiteral("1-%1-%2").arg(Dimmer12).arg(model));
    ASSERT_EQ(editor->tabsheetZone->cboDeviceInZone->currentText(), QStringLiteral("1-%1-%2").arg(Dimmer12).arg(model));
    ASSERT_EQ(editor->tabsheetZone->grdZoneInZone->model()->rowCount(), 0);

    // Answers Yes both to the close question and to the rebuild question that follows it.
    TestMessages().DefaultAnswer = true;
    ASSERT_TRUE(ThroughDialog(editor, [](TfrmEditZone& dialog) {
        // Ticks all 12 channels, and the button two lines on unticks them again. If a tick stayed,
        // channels 11 and 12 would move too and there would be 1200 brightness rows instead of
        // 1000.
        dialog.bitbtnSelAllUnUsedClick();
        Tick(dialog.lsvUnUsedChns, {11, 12});
        dialog.bitbtnNotSelUnUsedClick();
        Tick(dialog.lsvUnUsedChns, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        // Nothing is saved here; ThroughDialog closes the dialog, and that raises the questions.
        dialog.bitbtnMoveRight->click();
    })) << TestMessages().Messages.join('/').toStdString() << TestMessages().Errors.join('/').toStdString();
    EXPECT_EQ(TestMessages().Questions.size(), 2);
    EXPECT_EQ(Rows("select count(*) from tblQueBright where DIndex=40"), QStringList{"1000"});
    EXPECT_EQ(editor->tabsheetZone->grdZoneInZone->model()->rowCount(), 1);
    EXPECT_EQ(editor->tabsheetZone->grdChnsInZone->model()->rowCount(), 10);
    // The project way leaves the module alone.
    EXPECT_EQ(bus.PayloadsOf(0x0006).size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, EditZoneEndToEnd, ::testing::Values(0, 1));

} // namespace

} // namespace test_EditZoneEndToEnd
