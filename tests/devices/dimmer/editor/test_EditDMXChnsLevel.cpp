// The DMX scene levels editor against the simulated show controllers: the lamps listed for a zone, lamp and scene
// pastes with the lamps' material records, the preview frame of a large zone, a marked scene never loaded read
// and written at its channels' positions, closing without a preview, and the whole path from the scene page in
// both languages.

#include "tests/devices/dimmer/editor/DMXMaterialTestSupport.h"
#include "tests/devices/dimmer/protocol/QueWindowFakes.h"
#include "devices/dimmer/dmx/unitEditDMXChnsLevel.h"
#include "devices/dimmer/dialogs/unitEditZoneDivision.h"
#include "devices/dimmer/pages/unitQueScenePage.h"
#include "devices/dimmer/protocol/zanQueRequests.h"
#include "comm/requests/zanDeviceRequests.h"
#include "tools/busim/sim/zanSimDimmerZones.h"
#include "tools/gallery/lib/zanLayoutCheck.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

namespace test_EditDMXChnsLevel {

namespace {

// Exercises the DMX scene levels dialog, first against a fake scene page and then through the real
// one. Tests put scene rows, zone channels and scene levels in place, open the dialog, call its
// handlers and compare its grid, the lamps' material records and the bytes the simulated bus
// recorded. The scene rows and level copies must exist before the dialog opens, since it shows its
// first scene at once and reads from the module what it does not find. Edits stay in the temporary
// tables with a mark on the scene until a save writes them to the module.
QList<QStringList> SceneGrid(int first, int last, const QString& runTime)
{
    QList<QStringList> rows;
    for (int scene = first; scene <= last; ++scene)
        rows << QStringList{QString::number(scene), QString(), runTime};
    return rows;
}

// The lamp list's items as "type/sub-type/channels@address".
QStringList LampItems(const TfrmEditDMXChnsLevel& dialog)
{
    QStringList items;
    for (int i = 0; i < dialog.lsvLampSubType->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = dialog.lsvLampSubType->topLevelItem(i);
        // For example, "1/5/3@10" is lamp type 1, sub-type 5, with three channels from address 10,
        // so it covers channels 10 to 12.
        items << QStringLiteral("%1/%2/%3@%4").arg(item->text(1), item->text(2), item->text(3), item->text(4));
    }
    return items;
}

void SelectLamp(TfrmEditDMXChnsLevel& dialog, const QString& lamp)
{
    const int row = LampItems(dialog).indexOf(lamp);
    // A failed ASSERT leaves only this helper, not the test that called it, which goes on with the
    // lamp selected before.
    ASSERT_GE(row, 0) << lamp.toStdString();
    dialog.lsvLampSubType->setCurrentItem(dialog.lsvLampSubType->topLevelItem(row));
}

class EditDMXChnsLevel : public TDMXMaterialTest {
protected:
    void SetUp() override
    {
        TDMXMaterialTest::SetUp();
        // A question the test did not plan for is answered No, so nothing is saved unnoticed.
        TestMessages().DefaultAnswer = false;
        // A second moving-head sub-type placed at 10 too, the moving head also at 20 and 300 (outside the zone).
        Exec("insert into defDMXLampSubType (DMXLampSubType, DMXLampType, QtyChns, Remark) values (8, 1, 2, 'MH 2')");
        // The values are start address, sub-type and type. Address 10 now carries two sub-types,
        // and 300 lies beyond the 30 channels given to zone 1 below.
        Exec("insert into defDMXStartAddr values (10, 8, 1), (20, 5, 1), (300, 5, 1), (5, 6, 2)");
        ZoneChannels(Show240, 1, 1, 30);
    }

    // ChnsNO is the channel's position in its zone, counted from 1: with channels 101 to 400,
    // channel 101 gets 1 and channel 400 gets 300.
    void ZoneChannels(quint8 deviceID, int zone, int first, int last)
    {
        for (int channel = first; channel <= last; ++channel)
            Exec("insert into tmpChns(ChnsIndex,ZoneIndex,DIndex,ChnsNO) values(?,?,?,?)",
                 {channel, zone, DIndexOf(deviceID), channel - first + 1});
    }

    // The dialog as the scene page opens it (channel row count 1, as in the project way), on the fake editor.
    std::unique_ptr<TfrmEditDMXChnsLevel> OpenDialog(quint8 deviceID, int zone)
    {
        // The scene copies a test made stand for what the dialog's own edits leave there after its creation.
        Exec("create temp table keptEdits as select * from tmpEditQueBright");
        auto dialog = std::make_unique<TfrmEditDMXChnsLevel>(nullptr);
        // The copies go back after the constructor but before ReceiveValueFrmSrcForm, which shows
        // the first scene and would otherwise have to read it from the module.
        Exec("insert into tmpEditQueBright select * from keptEdits");
        // Dropped so that a test can open a second dialog; creating the table again would fail
        // while it exists.
        Exec("drop table keptEdits");
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(dialog->ReceiveValueFrmSrcForm(0, 7, ModelOf(deviceID), 1, deviceID,
                                                   QString::number(zone) + "-Stage", 2, 1, 2, 1));
        return dialog;
    }

    // Gives a moving head's records as "material:detail"; type 1 and sub-type 5 are fixed, so
    // records of other lamps at the same address do not appear.
    static QStringList LampConfig(int address)
    {
        return Rows("select MaterialID||':'||MaterialDtlID from tblCurLampConfig where DMXLampType=1 and "
                    "DMXLampSubType=5 and DMXStartAddr=? order by MaterialID",
                    {address});
    }
};

TEST_F(EditDMXChnsLevel, OnlyLampsStartingInTheZoneAreListedOncePerSubType)
{
    TFakeQueControl editor(7);
    editor.Rows[int(TQueGrid::Scenes)] = SceneGrid(1, 2, "0:01.5");
    Scene(Show240, 1, 1, {1, 2, 3}, [](int) { return 0; });
    auto dialog = OpenDialog(Show240, 1);
    // The dialog opens on the first scene without a row being picked.
    EXPECT_EQ(dialog->CurQueNo, 1);
    EXPECT_EQ(dialog->lblCurQueInfoValue->text(), "1");
    // The order is type, sub-type, then address as a number. Address 10 appears once for sub-type
    // 5 and once for sub-type 8, and the lamp at 300 is left out because it starts outside the
    // zone.
    EXPECT_EQ(LampItems(*dialog), (QStringList{"1/5/3@1", "1/5/3@10", "1/5/3@11", "1/5/3@20", "1/8/2@10", "2/6/1@5"}));
    EXPECT_EQ(dialog->lsvLampSubType->topLevelItem(4)->text(0),
              "MH 2(" + GetLanguageText("frmAddNewDMXLampSubType", "04139") + "Moving head    "
                  + GetLanguageText("frmAddNewDMXLampSubType", "04120") + "10)");
    EXPECT_EQ(Sent(0x1000), 0);   // the scene was in the dialog's copy already
}

TEST_F(EditDMXChnsLevel, ALampPastedOntoTheSameSubTypeTakesTheCopiedScenesLevelsAndMaterialRecords)
{
    TFakeQueControl editor(7);
    editor.Rows[int(TQueGrid::Scenes)] = SceneGrid(1, 3, "0:00.0");
    const QList<int> channels{10, 11, 12, 20, 21, 22, 23};
    // Each level tells where it came from: scene 1 holds the channel number, scene 2 the channel
    // number plus 50, and scene 3 only zeros.
    Scene(Show240, 1, 1, channels, [](int c) { return c; });
    Scene(Show240, 1, 2, channels, [](int c) { return 50 + c; });
    Scene(Show240, 1, 3, channels, [](int) { return 0; });
    // The values are material, start address, sub-type, type and detail, so the lamp at 10 has
    // "1:2" and "2:1" and the lamp at 20 has "1:3".
    Exec("insert into tblCurLampConfig values (1, 10, 5, 1, 2), (2, 10, 5, 1, 1), (1, 20, 5, 1, 3)");
    auto dialog = OpenDialog(Show240, 1);

    // A scene copy, then a lamp copy in another scene: the lamp copy's scene is the source.
    dialog->ShowQueOfRow(1);
    dialog->pomnuitemCopyQueClick();
    dialog->ShowQueOfRow(2);
    SelectLamp(*dialog, "1/5/3@10");
    dialog->pomnuitemCopyLampClick();
    dialog->ShowQueOfRow(3);
    // This lamp starts at the copied address but has another sub-type, so the paste must leave
    // channels 10 and 11 of scene 3 at 0.
    SelectLamp(*dialog, "1/8/2@10");
    dialog->pomnuitemPasteLampClick();
    SelectLamp(*dialog, "1/5/3@20");
    dialog->pomnuitemPasteLampClick();
    EXPECT_EQ(TestMessages().Messages, (QStringList{GetLanguageText("frmEditDMXChnsLevel", "03933"),
                                                    GetLanguageText("frmEditDMXChnsLevel", "03935")}));
    // Channels 20 to 22 take 60 to 62, the levels of channels 10 to 12 in scene 2. Levels from
    // scene 1 would read 10 to 12. Channel 23 lies past the lamp's three channels and stays 0.
    EXPECT_EQ(SceneRows(Show240, 3), (QStringList{"10:0", "11:0", "12:0", "20:60", "21:61", "22:62", "23:0"}));
    EXPECT_EQ(SceneRows(Show240, 1), (QStringList{"10:10", "11:11", "12:12", "20:20", "21:21", "22:22", "23:23"}));
    // The target's records are replaced, not merged: its former "1:3" is gone.
    EXPECT_EQ(LampConfig(20), (QStringList{"1:2", "2:1"}));
    EXPECT_EQ(LampConfig(10), (QStringList{"1:2", "2:1"}));
    // Scenes 1 and 2 were only copied from, so the pasted scene alone is marked for saving.
    EXPECT_EQ(dialog->MarkedRows(), QList<int>{3});
    EXPECT_TRUE(dialog->bitbtnModifyDevice->isEnabled());

    // A lamp whose copy has no records leaves the target without any; pasting onto itself is refused.
    TestMessages().Clear();
    // The lamp was copied before this delete, and the next paste still finds no records, so they
    // are looked up when pasting and not kept from the copy.
    Exec("delete from tblCurLampConfig where DMXStartAddr=10");
    dialog->pomnuitemPasteLampClick();
    EXPECT_EQ(LampConfig(20), QStringList{});
    SelectLamp(*dialog, "1/5/3@10");
    dialog->pomnuitemPasteLampClick();
    EXPECT_EQ(TestMessages().Messages.last(), GetLanguageText("frmEditDMXChnsLevel", "03934"));
}

TEST_F(EditDMXChnsLevel, AScenePasteTakesTheCopiedLevelsAndRunTime)
{
    TFakeQueControl editor(7);
    editor.Rows[int(TQueGrid::Scenes)] = SceneGrid(1, 2, "0:00.0");
    // Only scene 1 gets 3.2 seconds, so the time seen in scene 2 later can come from the paste
    // alone. Column 2 of these rows is column 3 of the dialog's grid.
    editor.Rows[int(TQueGrid::Scenes)][0][2] = "0:03.2";
    Scene(Show240, 1, 1, {1, 2}, [](int c) { return 7 * c; });
    Scene(Show240, 1, 2, {1, 2, 3}, [](int) { return 1; });
    auto dialog = OpenDialog(Show240, 1);
    dialog->pomnuitemCopyQueClick();
    dialog->ShowQueOfRow(2);
    dialog->pomnuitemPasteQueClick();
    // Channel 3 is missing from the copied scene and keeps its own level 1, while the other two
    // take 7 and 14.
    EXPECT_EQ(SceneRows(Show240, 2), (QStringList{"1:7", "2:14", "3:1"}));
    EXPECT_EQ(dialog->strgrdQue->Cells(3, 2), "0:03.2");
    // The run-time editors follow the paste as well; the tenths of "0:03.2" are 2.
    EXPECT_EQ(dialog->spinTenthSecond->value(), 2);
    EXPECT_EQ(dialog->MarkedRows(), QList<int>{2});
}

TEST_F(EditDMXChnsLevel, ThePreviewOfAZoneOf300ChannelsCountsTheLevelsAndItsHeader)
{
    TFakeQueControl editor(7);
    editor.Rows[int(TQueGrid::Scenes)] = SceneGrid(1, 1, "0:00.0");
    ZoneChannels(Show512, 2, 101, 400);
    QList<int> channels;
    for (int c = 101; c <= 400; ++c)
        channels << c;
    // Levels wrap at 256 to fit a byte: channel 101 gets 101 and channel 400 gets 144, so the
    // first and last bytes of the frame can be told apart.
    Scene(Show512, 2, 1, channels, [](int c) { return c % 256; });
    auto dialog = OpenDialog(Show512, 2);
    dialog->chkIsOutputQue->setChecked(true);
    // setChecked emits no clicked signal, so the handler is called by hand.
    dialog->chkIsOutputQueClick();
    ASSERT_EQ(bus.PayloadsOf(0x1120).size(), 1u);
    const QByteArray frame = bus.PayloadsOf(0x1120).front();
    // Two bytes of count stand before what they count: one byte of zone, two of scene and 300
    // levels, 303 in all.
    ASSERT_EQ(frame.size(), 2 + 303);
    // 303 is 0x012F, high byte first, which one byte could not hold. Zone 2 and scene 1 follow.
    // The length is given because the bytes include a zero, which would end a plain string.
    EXPECT_EQ(frame.left(5), QByteArray("\x01\x2F\x02\x00\x01", 5));
    EXPECT_EQ(quint8(frame[5]), 101);
    // Levels start at byte 5, so the 300th is byte 304.
    EXPECT_EQ(quint8(frame[304]), 400 % 256);

    dialog->chkIsOutputQue->setChecked(false);
    dialog->chkIsOutputQueClick();
    // Clearing the box ends the preview with a single request of its own.
    EXPECT_EQ(bus.PayloadsOf(0x1122).size(), 1u);
}

TEST_F(EditDMXChnsLevel, AMarkedSceneNeverLoadedIsReadThenWrittenWithALevelAZoneChannel)
{
    PresetSimZones(*bus.FindDevice(1, Show240), std::vector<quint8>(30, 1), TSimZoneTable::Compact240);
    TFakeQueControl editor(7);
    editor.Rows[int(TQueGrid::Scenes)] = SceneGrid(1, 2, "0:01.0");
    // Only scene 1 gets a copy, so the dialog has no levels for scene 2 when it comes to save it.
    Scene(Show240, 1, 1, {1, 2, 3}, [](int) { return 9; });
    // Scene 2 on the module: levels 40 on channels 1..30.
    ASSERT_TRUE(ModifyQueOfZone(1, Show240, 240, 1, 2, 0, 1, QByteArray(30, char(40)), true, 0));
    auto dialog = OpenDialog(Show240, 1);
    // The scene was just written to the module by the test itself; clearing the record leaves only
    // the dialog's requests to be counted.
    bus.Requests.clear();

    dialog->MarkQueModified(2);   // as the material chooser marks it
    dialog->bitbtnModifyDeviceClick();
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join("|").toStdString();
    // The missing levels are read once before the write. Writing without that read would replace
    // the module's 40s with whatever the dialog had in their place.
    ASSERT_EQ(Sent(0x1000), 1);
    ASSERT_EQ(bus.PayloadsOf(0x1001).size(), 1u);
    const QByteArray write = bus.PayloadsOf(0x1001).front();
    // Count (levels + 5), zone, scene, 1.0 s in tenths, then one level a channel of the zone: 30, not one, not
    // the module's 240.
    EXPECT_EQ(write.left(7), QByteArray("\x00\x23\x01\x00\x02\x00\x0A", 7));
    EXPECT_EQ(write.mid(7), QByteArray(30, char(40)));
    // A successful save takes the mark away, which also turns the save button off.
    EXPECT_FALSE(dialog->HasUnsavedChange());
    EXPECT_TRUE(dialog->IsSaved);
    EXPECT_FALSE(dialog->bitbtnModifyDevice->isEnabled());
}

TEST_F(EditDMXChnsLevel, ClosingEndsThePreviewOfTheCurrentSceneAndOffersToSaveMarks)
{
    TFakeQueControl editor(7);
    editor.Rows[int(TQueGrid::Scenes)] = SceneGrid(4, 5, "0:00.0");
    Scene(Show240, 1, 4, {1}, [](int) { return 3; });
    {
        auto dialog = OpenDialog(Show240, 1);
        dialog->reject();
        ASSERT_EQ(bus.PayloadsOf(0xF076).size(), 1u);   // answered by the module
        // Zone 1 and scene 4, the scene shown. The request goes out on closing even though no
        // preview was started here.
        EXPECT_EQ(bus.PayloadsOf(0xF076).front(), QByteArray("\x01\x00\x04", 3));
        EXPECT_TRUE(TestMessages().Questions.isEmpty());
        EXPECT_EQ(Sent(0x100C), 0);
    }
    {
        auto dialog = OpenDialog(Show240, 1);
        // The argument is the scene number, not the grid row: scene 4 stands in row 1.
        dialog->MarkQueModified(4);
        dialog->reject();
        EXPECT_EQ(TestMessages().Questions, QStringList{GetLanguageText("public", "99910")});
        EXPECT_EQ(Sent(0x1001), 0);   // answered No
        EXPECT_EQ(editor.SceneLevelsShown, 0);
    }
}

TEST_F(EditDMXChnsLevel, TheDataMenuOpensTheBackupAndRestoreWindowsOnTheirLampLibraryPage)
{
    TFakeQueControl editor(7);
    editor.Rows[int(TQueGrid::Scenes)] = SceneGrid(1, 1, "0:00.0");
    Scene(Show240, 1, 1, {1}, [](int) { return 0; });
    auto dialog = OpenDialog(Show240, 1);
    const struct {
        const char* Form;
        const char* Pages;
        QAction* Item;
    } cases[] = {{"frmDataBackup", "pageBackup", dialog->mnuitemDataBackup},
                 {"frmDataRestore", "pageResotre", dialog->mnuitemDataRestore}};
    for (const auto& c : cases) {
        // The window as its family builds it: five pages, the first one shown.
        RegisterFormFactory(QLatin1String(c.Form), [c](QWidget* owner) -> QWidget* {
            auto* window = new TZanFormOf<QWidget>(owner, QLatin1String(c.Form));
            auto* pages = new QTabWidget(window);
            pages->setObjectName(QLatin1String(c.Pages));
            // The window starts on page 0, so finding page 2 shown later proves that the menu item
            // switched it.
            for (int page = 0; page < 5; ++page)
                pages->addTab(new QWidget(pages), QString::number(page));
            return window;
        });
        c.Item->trigger();
        QWidget* window = FindForm(QLatin1String(c.Form));
        ASSERT_NE(window, nullptr) << c.Form;
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->findChild<QTabWidget*>(QLatin1String(c.Pages))->currentIndex(), 2) << c.Form;
        // The window goes before its factory is removed, and both go in each round, so no later
        // test finds them by name.
        delete window;
        UnregisterFormFactory(QLatin1String(c.Form));
    }
}

// ---- From the editor's scene page --------------------------------------------------------------------------------

class EditDMXChnsLevelEndToEnd : public TDMXMaterialTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        TDMXMaterialTest::SetUp();
        // The parameter picks the language file, and the texts checked below are looked up in that
        // language.
        OpenLanguageFile(GetParam());
        for (const QString& type : Rows("select DeviceType from tmpDevice", {}))
            Exec("update tmpDevice set Model=? where DeviceType=?",
                 {GetModelFrmDeviceType(quint16(type.toUInt())), type.toInt()});
        // The 240-channel controller: channels 1..12 in zone 1; the moving heads at 1 and 10.
        TZoneDivision division(240);
        // Channels after 12 stay without a zone, so zone 1 has exactly the twelve rows compared at
        // the end.
        for (int channel = 1; channel <= 12; ++channel)
            division.SetZone(channel, 1);
        ASSERT_TRUE(ModifyDeviceConfig(1, Show240, division.Block240(1, Show240, 1), 1, 240, true));
        // Three different levels, one for each channel of the moving head, show both the source
        // and the order of what arrives.
        StoreDetail(1, 2, {{1, 11}, {2, 22}, {3, 33}});
        TestMessages().Clear();
    }
    void TearDown() override
    {
        // The language applies to the whole process, so it is set back to 1 for the tests that
        // follow.
        OpenLanguageFile(1);
        TDMXMaterialTest::TearDown();
    }
};

TEST_P(EditDMXChnsLevelEndToEnd, AMaterialAppliedAndALampPastedArePreviewedWrittenAndReadBackByTheScenePage)
{
    TfrmQueControl* editor = Open(Show240);
    editor->pageQueControl->setCurrentWidget(editor->tabsheetQue);
    editor->tabsheetQue->editFrmQue->setText("1");
    editor->tabsheetQue->editToQue->setText("2");
    editor->tabsheetQue->cboZoneInQue->setCurrentIndex(0);
    editor->tabsheetQue->cboZoneInQueClick();
    // Row 2 is chosen on the page, yet what is applied in the dialog before a row is picked there
    // ends up in scene 1, so the dialog starts on its own first scene.
    editor->tabsheetQue->strgrdQueInQueSelectCell(2);

    bool shown = false;
    // The click that opens the dialog returns only once the dialog is closed. The timer therefore
    // has to be set before the click, and it fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = FindFormAs<TfrmEditDMXChnsLevel>(QLatin1String(EditDMXChnsLevelFormName));
        if (!dialog)
            return;
        shown = dialog->isVisible();
        // The layout is checked in each language, since texts of other lengths may no longer fit.
        EXPECT_EQ(CheckFormLayout(dialog).join("\n").toStdString(), "");
        EXPECT_EQ(dialog->windowTitle(), GetLanguageText("frmEditDMXChnsLevel", "03900"));
        dialog->chkIsOutputQue->setChecked(true);
        dialog->chkIsOutputQueClick();
        SelectLamp(*dialog, "1/5/3@1");
        // The material chooser, modal over the dialog: detail "Blue" of "Colours" onto the lamp at 1.
        QTimer::singleShot(0, [] {
            // The chooser opens over the levels dialog, so it is the active modal widget when this
            // inner timer fires.
            auto* select = dynamic_cast<TfrmSelectMaterial*>(QApplication::activeModalWidget());
            if (!select)
                return;
            select->lstMaterial->setCurrentRow(0);
            // setCurrentRow does not emit itemClicked, so the signal is sent by hand; it makes the
            // chooser act on the material before a detail is picked.
            emit select->lstMaterial->itemClicked(select->lstMaterial->currentItem());
            select->lstMaterialDtl->setCurrentRow(0);
            emit select->lstMaterialDtl->itemClicked(select->lstMaterialDtl->currentItem());
            select->bitbtnClose->click();
        });
        dialog->bitbtnSelectMaterialClick();
        // The lamp at 1 now holds 11, 22 and 33 from the material, and the copy hands these on to
        // the lamp at 10.
        dialog->pomnuitemCopyLampClick();
        SelectLamp(*dialog, "1/5/3@10");
        dialog->pomnuitemPasteLampClick();
        // The run-time editor opens over the scene's row once the user picks the row.
        EXPECT_FALSE(dialog->panQueRunTime->isVisibleTo(dialog));
        dialog->strgrdQueSelectCell(1);
        ASSERT_TRUE(dialog->panQueRunTime->isVisibleTo(dialog));
        dialog->spineditSecond->setValue(2);
        // Setting the value moves no focus, so the handler for leaving the editor is called to
        // take over the 2 seconds.
        dialog->spineditMinute1Exit();
        dialog->bitbtnModifyDevice->click();
        // The save came first, so closing finds no marks to ask about.
        dialog->bitbtnClose->click();
    });
    editor->tabsheetQue->btnEditDMX->click();
    // If the dialog was not found or not visible, shown is still false, and the recorded messages
    // help to tell why.
    ASSERT_TRUE(shown) << TestMessages().Messages.join("|").toStdString();
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join("|").toStdString();
    EXPECT_FALSE(bus.PayloadsOf(0x100C).empty());
    EXPECT_FALSE(bus.PayloadsOf(0xF076).empty());
    // Zone 1, scene 1, 2.0 s as 20 tenths.
    ASSERT_EQ(bus.PayloadsOf(0x1001).size(), 1u);
    // The two count bytes are skipped; 0x0014 is the 20 tenths.
    EXPECT_EQ(bus.PayloadsOf(0x1001).front().mid(2, 5), QByteArray("\x01\x00\x01\x00\x14", 5));
    EXPECT_EQ(editor->tabsheetQue->strgrdQueInQue->Cells(3, 1), "0:02.0");

    // Read again from the module: the page shows what the dialog wrote.
    editor->tabsheetQue->pomnuitemRefleshQueClick();
    editor->tabsheetQue->strgrdQueInQueSelectCell(1);
    EXPECT_EQ(editor->tabsheetQue->strgrdQueInQue->Cells(3, 1), "0:02.0");
    QStringList levels;
    for (int row = 1; row <= 12; ++row)
        levels << editor->tabsheetQue->strgrdChnsInQue->Cells(3, row);
    // Rows 1 to 3 come from the material and rows 10 to 12 from the pasted lamp; the channels
    // between them stay at 0.
    EXPECT_EQ(levels, (QStringList{"11", "22", "33", "0", "0", "0", "0", "0", "0", "11", "22", "33"}));
    delete editor;
}

// The whole path runs twice, once with language file 0 and once with 1.
INSTANTIATE_TEST_SUITE_P(BothLanguages, EditDMXChnsLevelEndToEnd, ::testing::Values(0, 1));

} // namespace

} // namespace test_EditDMXChnsLevel
