// The scenes chosen for a backup: the device keys of tmpNeedBKDevice, and the choice dialog with its range
// dialog against the simulated 240-channel show controller (500 scenes a zone) and 12-channel dimmer, in
// Chinese and English.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "devices/dimmer/backup/unitInputQue.h"
#include "devices/dimmer/backup/unitSelectBackupCondition.h"
#include "backup/zanBackupForms.h"
#include "devices/dimmer/backup/zanBackupSelection.h"
#include "ui/grids/zanListView.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>

namespace test_BackupSelection {

namespace {

// The tests put the show controller on subnet 1 under this device ID. A zone then has 501 scene
// nodes, because scene 0 comes before scenes 1 to 500.
constexpr quint8 Show240 = 30; // type 20, device area 7: 500 scenes a zone

// Fixture that opens the choice dialog without a main window and drives it by calling its
// handlers. The tests compare the icons in the tree with the rows of tmpNeedBKQue, and count the
// 0x100E requests on the bus to tell a fresh read of the zones from a reuse of the tmpZone rows.
// The dialog finds its own key in tmpNeedBKDevice, so a second dialog for the same device meets
// the same choice.
class TBackupSelectionTest : public TQueControlTest {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        RegisterBackupForms();
        // The module has to be on the bus before its memory is filled, because the result of
        // FindDevice is used below without a check.
        AddModule(Show240, 20);
        // Three zones: positions 1-40, 41-80, 81-120, position p holding channel p; zone 2 is named.
        QByteArray config = Hex("03 0128 2950 5178");
        // The seven bytes before the loop are the zone count and three pairs of first and last
        // position, so 0x29 0x50 is 41 to 80. The loop starts at 0, which adds 121 bytes and makes
        // the byte at offset p after the header equal to p.
        for (int position = 0; position <= 120; ++position)
            config += char(position);
        bus.FindDevice(1, Show240)->Memory[QByteArrayLiteral("config")] = config;
        // Put into the module's memory as a remark dialog would have written it.
        bus.FindDevice(1, Show240)->Memory[QByteArrayLiteral("zoneremark") + char(2)] =
            QByteArrayLiteral("Hall").leftJustified(20, ' ');
        // The dimmer: channels 1-4 in zone 1, 5-12 in zone 2.
        bus.FindDevice(1, Dimmer12)->Memory[QByteArrayLiteral("config")] = Hex("02 010101010202020202020202");
        // Several tests compare the whole message list, so it has to be empty when the test body
        // begins.
        TestMessages().Clear();
    }
    void TearDown() override
    {
        TestMessages().Clear();
        TQueControlTest::TearDown();
    }

    // The dialog has no parent and belongs to the caller, so the tests put the result straight
    // into a unique_ptr. It is loaded but not shown.
    TfrmSelectBackupCondition* OpenChoice(quint8 deviceID, quint16 type, quint8 area, quint16 capacity)
    {
        auto* dialog = new TfrmSelectBackupCondition(nullptr);
        // The model name goes along because one address can be listed under two names, and the
        // name decides which row's zones are used.
        dialog->ReceiveValueFrmSrcForm(1, deviceID, type, area, capacity, ModelOf(deviceID));
        return dialog;
    }
    TfrmSelectBackupCondition* OpenShowController() { return OpenChoice(Show240, 20, 7, 240); }

    // Selects one scene node as a click of the user would.
    static void SelectScene(TfrmSelectBackupCondition* dialog, int zone, int scene)
    {
        // SceneNode gives null for a scene the tree does not have. The ASSERT then leaves just
        // this helper; the calling test is marked failed but runs on.
        QTreeWidgetItem* node = dialog->SceneNode(zone, scene);
        ASSERT_NE(node, nullptr);
        // Clearing first leaves exactly one node selected, whatever the selection mode of the tree
        // is.
        dialog->trvCondition->clearSelection();
        dialog->trvCondition->setCurrentItem(node);
        node->setSelected(true);
    }
    // The scenes of a zone shown ticked.
    static QList<int> TickedScenes(TfrmSelectBackupCondition* dialog, int zone)
    {
        // The walk stops at the first number without a node. A zone that is not in the tree
        // therefore gives an empty list as well, so an empty result means "nothing ticked" only
        // where the zone is known to be there.
        QList<int> ticked;
        for (int scene = 0; QTreeWidgetItem* node = dialog->SceneNode(zone, scene); ++scene)
            if (ItemImageIndex(node) == TfrmSelectBackupCondition::ChosenImage)
                ticked << scene;
            else
                EXPECT_EQ(ItemImageIndex(node), TfrmSelectBackupCondition::NotChosenImage);
        return ticked;
    }
    static int SceneCount(TfrmSelectBackupCondition* dialog, int zone)
    {
        // Numbering starts at 0, so the count is one more than the highest scene number: 501 nodes
        // end at scene 500.
        int count = 0;
        while (dialog->SceneNode(zone, count))
            ++count;
        return count;
    }
    static QStringList ChoiceRows(int bkdIndex, int zone)
    {
        // A row reads as "QueIndex|IsNeedBackup", so "3|1" is scene 3 chosen and "3|0" is scene 3
        // taken back. Scenes without a row do not appear.
        return Rows("select QueIndex, IsNeedBackup from tmpNeedBKQue where BKDIndex=? and ZoneIndex=? order by QueIndex",
                    {bkdIndex, zone});
    }
    static QList<int> Range(int first, int last)
    {
        // Both ends belong to the range: Range(0, 500) has 501 numbers.
        QList<int> scenes;
        for (int scene = first; scene <= last; ++scene)
            scenes << scene;
        return scenes;
    }
};

TEST_F(TBackupSelectionTest, DevicesGetTheirKeyOnceAndKeepItAcrossRuns)
{
    // The key belongs to subnet, device ID and type together. The third call repeats the first and
    // must find key 1 instead of adding a row.
    EXPECT_EQ(FindOrAddBackupDevice(1, Show240, 20), 1);
    EXPECT_EQ(FindOrAddBackupDevice(1, Dimmer12, 7), 2);
    EXPECT_EQ(FindOrAddBackupDevice(1, Show240, 20), 1);
    EXPECT_EQ(FindOrAddBackupDevice(1, Show240, 21), 3) << "another type at the address is another device";
    ASSERT_TRUE(SetSceneChosen(2, 1, 4, true));

    // What start-up and shut-down empty, and a new run of the program on the same project.
    EXPECT_FALSE(WorkingTables().contains("tmpNeedBKDevice"));
    EXPECT_FALSE(WorkingTables().contains("tmpNeedBKQue"));
    // The chosen scene of key 2 has to outlive this clearing as well as the closing and reopening
    // that follow.
    ASSERT_TRUE(ClearWorkingTables());
    // The path is taken while the database is still open, since the reopening needs it.
    const QString project = database->FilePath();
    CloseDatabase();
    ASSERT_TRUE(OpenPublicConnection(project));
    EXPECT_EQ(FindOrAddBackupDevice(1, Dimmer12, 7), 2);
    EXPECT_EQ(ChosenScenes(2, 1), QList<int>{4});

    // Keys 1 to 3 are in use, so after key 1 is deleted the next one is 3 + 1 = 4. Rows of
    // tmpNeedBKQue are tied to a device by this number alone; a reused key 1 would hand a new
    // device the scenes of the old one.
    ASSERT_TRUE(ExecSQL("delete from tmpNeedBKDevice where BKDIndex=1"));
    EXPECT_EQ(FindOrAddBackupDevice(1, 40, 7), 4) << "the highest + 1, not a freed key";
}

TEST_F(TBackupSelectionTest, ShowControllerScenesAreTickedAndKeptInBothLanguages)
{
    // Both languages run in one fixture, so the second pass meets the tables and bus counters of
    // the first. That is why rows are deleted and the reads are counted from a remembered value.
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(language == 0 ? "Chinese" : "English");
        OpenLanguageFile(language);
        // A search lists the models in the language of the run.
        ASSERT_TRUE(ExecSQL("update tmpDevice set Model=(select case when ?=0 then Model else ModelEng end from "
                            "defDeviceType where defDeviceType.DeviceType=tmpDevice.DeviceType)",
                            {language}));
        ASSERT_TRUE(ExecSQL("delete from tmpNeedBKQue"));
        // With no zone rows left the dialog has to ask the module, which the count of one more
        // read below depends on.
        ASSERT_TRUE(ExecSQL("delete from tmpZone"));
        const int configReads = Sent(0x100E);

        std::unique_ptr<TfrmSelectBackupCondition> dialog(OpenShowController());
        EXPECT_EQ(Sent(0x100E), configReads + 1) << "a module without zones in the working tables is read";
        EXPECT_EQ(dialog->lblCurDeviceIDValue->text(), "30");
        const QTreeWidgetItem* root = dialog->trvCondition->topLevelItem(0);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->text(0), GetLanguageText("frmSelectBackupCondition", "00002"));
        ASSERT_EQ(root->childCount(), 3);
        // Zones are children in order from index 0, so child 1 is zone 2. The remark was stored as
        // 20 characters, and its 16 trailing spaces must not show in the node.
        EXPECT_EQ(root->child(1)->text(0),
                  QStringLiteral("2-Hall (%1)").arg(GetLanguageText("frmQueControl", "00531")));
        EXPECT_EQ(SceneCount(dialog.get(), 2), 501);
        EXPECT_EQ(dialog->SceneNode(2, 500)->text(0), GetLanguageText("frmSelectBackupCondition", "00003") + "500");
        EXPECT_TRUE(TickedScenes(dialog.get(), 2).isEmpty());

        // Every scene of zone 2 at once: 501 rows, 0 to 500.
        SelectScene(dialog.get(), 2, 7);
        // Scene 7 merely says which zone is meant. The command covers the whole zone and adds rows
        // for scenes that had none.
        dialog->pomnuitemSelAllClick();
        const int bkdIndex = dialog->BKDIndex();
        // The smallest IsNeedBackup being 1 shows that no row of the zone was left at 0.
        EXPECT_EQ(Rows("select count(*), min(QueIndex), max(QueIndex), min(IsNeedBackup) from tmpNeedBKQue where "
                       "BKDIndex=? and ZoneIndex=2",
                       {bkdIndex}),
                  QStringList{"501|0|500|1"});
        EXPECT_EQ(TickedScenes(dialog.get(), 2), Range(0, 500));
        // The zone node is now the current item, so a scene is selected again before the next
        // step.
        EXPECT_EQ(dialog->trvCondition->currentItem(), dialog->SceneNode(2, 0)->parent());

        // A click ticks, a second one unticks; each is kept at once.
        SelectScene(dialog.get(), 1, 3);
        dialog->trvConditionClick(dialog->SceneNode(1, 3));
        EXPECT_EQ(ChoiceRows(bkdIndex, 1), QStringList{"3|1"});
        dialog->trvConditionClick(dialog->SceneNode(1, 3));
        // Unticking keeps the row and sets it to 0; it does not delete it.
        EXPECT_EQ(ChoiceRows(bkdIndex, 1), QStringList{"3|0"});
        dialog->trvConditionClick(dialog->SceneNode(1, 3));
        // An unselected scene does not react to a click.
        dialog->trvConditionClick(dialog->SceneNode(1, 4));
        EXPECT_EQ(ChoiceRows(bkdIndex, 1), QStringList{"3|1"});

        // The choice comes back with the device; its zones are not read again.
        dialog.reset(OpenShowController());
        // The first opening left the zones in tmpZone, so the second one sends no request.
        EXPECT_EQ(Sent(0x100E), configReads + 1);
        EXPECT_EQ(dialog->BKDIndex(), bkdIndex);
        EXPECT_EQ(TickedScenes(dialog.get(), 1), QList<int>{3});
        EXPECT_EQ(TickedScenes(dialog.get(), 2), Range(0, 500));
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
    }
}

// Every scene shows a box, ticked or not: the unticked one is drawn (not blank) and differs from the ticked one,
// so the tree says that a scene can be ticked.
// The module listed twice, under its model's English and Chinese names; the English row keeps three zones of an
// older read. The choice opened for the Chinese row reads the module's two zones into that row and lists those.
TEST_F(TBackupSelectionTest, TheChoiceListsTheZonesOfTheRowItWasOpenedFor)
{
    const quint16 type = TypeOf(Dimmer12);
    const int english = DIndexOf(Dimmer12);
    // The module's own config has zones 1 and 2 only. Zone 3 exists just in these planted rows and
    // so gives away a dialog that lists the wrong row.
    for (int zone = 1; zone <= 3; ++zone)
        ASSERT_TRUE(ExecSQL("insert into tmpZone(ZoneIndex, DIndex, QtyChns) values (?, ?, 4)", {zone, english}));
    OpenLanguageFile(0);
    SaveSearchedDevice(1, Dimmer12, type, 0, 0, false, QString(), true);
    const QString chinese = GetModelFrmDeviceType(type);
    const QString listed = Rows("select DIndex from tmpDevice where DeviceID=? and Model=?", {Dimmer12, chinese}).value(0);
    ASSERT_FALSE(listed.isEmpty());
    // With one shared row the checks below would prove nothing.
    ASSERT_NE(listed.toInt(), english);

    // OpenChoice is not used here, because the test has to pass the Chinese model name itself.
    std::unique_ptr<TfrmSelectBackupCondition> dialog(new TfrmSelectBackupCondition(nullptr));
    dialog->ReceiveValueFrmSrcForm(1, Dimmer12, type, 1, 12, chinese);
    // Zone 2 being there shows that the tree was filled, so the missing zone 3 is not just an
    // empty tree.
    EXPECT_NE(dialog->SceneNode(2, 0), nullptr);
    EXPECT_EQ(dialog->SceneNode(3, 0), nullptr) << "the other row's third zone is not the module's";
    EXPECT_EQ(Rows("select ZoneIndex from tmpZone where DIndex=? order by ZoneIndex", {listed.toInt()}),
              (QStringList{"1", "2"}));
    EXPECT_EQ(Rows("select count(*) from tmpZone where DIndex=?", {english}), QStringList{"3"});
}

TEST_F(TBackupSelectionTest, EverySceneShowsABoxTickedOrNot)
{
    // The first dialog serves to get the device its key. The tick is then written straight to the
    // table, so it takes a second opening to see it.
    std::unique_ptr<TfrmSelectBackupCondition> dialog(OpenChoice(Dimmer12, TypeOf(Dimmer12), 1, 12));
    ASSERT_TRUE(SetSceneChosen(dialog->BKDIndex(), 1, 2, true));
    dialog.reset(OpenChoice(Dimmer12, TypeOf(Dimmer12), 1, 12));
    // A lambda with a return value cannot use ASSERT, so a missing node gives a null image, which
    // is caught below.
    const auto image = [&](int scene) {
        const QTreeWidgetItem* node = dialog->SceneNode(1, scene);
        EXPECT_NE(node, nullptr);
        return node ? node->icon(0).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32) : QImage();
    };
    // Only pixels that are both fairly opaque and darker than 200 count. A transparent black pixel
    // has grey 0 but alpha 0, so it is left out, as is a light fill.
    const auto darkPixels = [](const QImage& box) {
        int dark = 0;
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x)
                if (qAlpha(box.pixel(x, y)) > 128 && qGray(box.pixel(x, y)) < 200)
                    ++dark;
        return dark;
    };
    const QImage unticked = image(1);
    const QImage ticked = image(2);
    ASSERT_FALSE(unticked.isNull());
    EXPECT_GE(darkPixels(unticked), 12) << "the unticked box has a visible frame";
    EXPECT_NE(unticked, ticked);
    EXPECT_GT(darkPixels(ticked), darkPixels(unticked)) << "the tick is drawn in the box";
}

TEST_F(TBackupSelectionTest, NoSceneOfAZoneUpdatesOnlyTheRowsItHas)
{
    std::unique_ptr<TfrmSelectBackupCondition> dialog(OpenChoice(Dimmer12, 7, 1, 12));
    ASSERT_EQ(SceneCount(dialog.get(), 1), 100);
    SelectScene(dialog.get(), 1, 2);
    // Zone 1 has no rows yet, and this command must not create any, unlike its counterpart, which
    // writes a row for each scene.
    dialog->pomnuitemNotSelAllClick();
    EXPECT_EQ(Rows("select count(*) from tmpNeedBKQue"), QStringList{"0"});
    EXPECT_TRUE(TickedScenes(dialog.get(), 1).isEmpty());

    ASSERT_TRUE(ChooseScenes(dialog->BKDIndex(), 2, 5, 6));
    // ChooseScenes wrote past the open dialog, so the tree is loaded anew to show scenes 5 and 6.
    dialog.reset(OpenChoice(Dimmer12, 7, 1, 12));
    EXPECT_EQ(TickedScenes(dialog.get(), 2), (QList<int>{5, 6}));
    SelectScene(dialog.get(), 2, 0);
    dialog->pomnuitemNotSelAllClick();
    EXPECT_EQ(ChoiceRows(dialog->BKDIndex(), 2), (QStringList{"5|0", "6|0"}));
    EXPECT_TRUE(TickedScenes(dialog.get(), 2).isEmpty());
    EXPECT_TRUE(dialog->pomnuitemNotSelAll->isEnabled());
}

TEST_F(TBackupSelectionTest, RangeDialogTicksARangeAndRefusesABackwardOne)
{
    std::unique_ptr<TfrmSelectBackupCondition> dialog(OpenShowController());
    // Scene 40 supplies the zone: the range dialog is given just the device key and the highest
    // scene number, yet its rows must land in zone 3.
    SelectScene(dialog.get(), 3, 40);
    auto* range = new TfrmInputQue(dialog.get());
    // The limit is 501 - 1 = 500, the last scene and not the number of nodes.
    range->ReceiveValueFrmSrcForm(QString::number(dialog->BKDIndex()), SceneCount(dialog.get(), 3) - 1);

    range->editFrmQue->setText("5");
    range->editToQue->setText("4");
    range->bitbtnOKClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmInputQue", "00003")});
    EXPECT_EQ(TestMessages().Captions, QStringList{range->windowTitle()});
    EXPECT_EQ(range->result(), 0) << "the dialog stays open";
    EXPECT_EQ(Rows("select count(*) from tmpNeedBKQue"), QStringList{"0"});

    // "N/A" passes the check and OK then does nothing; a number above the zone's scenes becomes 0.
    TestMessages().Clear();
    range->editToQue->setText("N/A");
    EXPECT_EQ(range->editToQue->text(), "N/A");
    range->bitbtnOKClick();
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    EXPECT_EQ(Rows("select count(*) from tmpNeedBKQue"), QStringList{"0"});
    range->editToQue->setText("501");
    EXPECT_EQ(range->editToQue->text(), "0");
    // Replacing 501 by 0 changes the text once more, and that must not bring a second message.
    EXPECT_EQ(TestMessages().Messages.size(), 1);

    range->editFrmQue->setText("498");
    range->editToQue->setText("500");
    range->bitbtnOKClick();
    EXPECT_EQ(range->result(), int(QDialog::Accepted));
    // Both ends are written, including 500, which is exactly the limit.
    EXPECT_EQ(ChoiceRows(dialog->BKDIndex(), 3), (QStringList{"498|1", "499|1", "500|1"}));
    EXPECT_EQ(TickedScenes(dialog.get(), 3), (QList<int>{498, 499, 500}));
    EXPECT_FALSE(dialog->SceneNode(3, 40)->isSelected());
}

TEST_F(TBackupSelectionTest, PopupServesOnlyASelectedScene)
{
    std::unique_ptr<TfrmSelectBackupCondition> dialog(OpenShowController());
    // Opening the dialog might leave a node selected, so the test removes any selection itself.
    dialog->trvCondition->clearSelection();
    dialog->pomnuitemSelAllClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmSelectBackupCondition", "00001")});
    EXPECT_EQ(Rows("select count(*) from tmpNeedBKQue"), QStringList{"0"});

    dialog->trvCondition->setCurrentItem(dialog->SceneNode(1, 0)->parent());
    // The signal is sent with the same point here and below, so the selected node decides about
    // the menu and not the position.
    emit dialog->trvCondition->customContextMenuRequested(QPoint(1, 1));
    EXPECT_FALSE(dialog->pomnuitemSelAll->isVisible());
    SelectScene(dialog.get(), 1, 0);
    emit dialog->trvCondition->customContextMenuRequested(QPoint(1, 1));
    EXPECT_TRUE(dialog->pomnuitemSelAll->isVisible());
    // The menu opens without blocking, as the check above runs while it is visible, so the test
    // has to close it.
    dialog->PopupMenu1->close();
}

TEST_F(TBackupSelectionTest, SilentModuleLeavesTheTreeEmpty)
{
    // The module falls silent before the first opening, when tmpZone has no rows for it to fall
    // back on.
    bus.FindDevice(1, Show240)->Silent = true;
    std::unique_ptr<TfrmSelectBackupCondition> dialog(OpenShowController());
    // Not even the root node is made when the zones cannot be read.
    EXPECT_EQ(dialog->trvCondition->topLevelItemCount(), 0);
    EXPECT_EQ(Rows("select count(*) from tmpNeedBKDevice"), QStringList{"1"}) << "the device has its key all the same";
}

} // namespace

} // namespace test_BackupSelection
