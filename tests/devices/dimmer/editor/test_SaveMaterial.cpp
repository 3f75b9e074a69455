// Building a material detail: the lamp and channel choice, the scratch copy of the scene and its start
// addresses, the 512-channel percent levels as stored and as previewed, the preview pacing, the save and its
// replace question, and the refusals before a start address is chosen.

#include "foundation/state/zanUserState.h"
#include "tests/devices/dimmer/editor/DMXMaterialTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace test_SaveMaterial {

namespace {

// The tests walk one path: a chooser picks a lamp type, a sub-type and some of its channels, and
// OpenSave hands that choice to the save form, which edits a scratch copy of the scene. A start
// address maps lamp channel n to scene channel start + n - 1; from then on a changed level goes to
// the scratch copy and out on the bus as a preview. Saving writes the levels by lamp channel to
// the material tables, while the scene keeps its own. The form's handlers are called directly, so
// order and counts do not depend on real time.
class SaveMaterial : public TDMXMaterialTest {
protected:
    void SetUp() override
    {
        TDMXMaterialTest::SetUp();
        // Scene 1 of zone 1 of the 512-channel controller: channels 1..12 at 10 x the channel, channel 10 at 128.
        Scene(Show512, 1, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, [](int c) { return c == 10 ? 128 : 10 * c; });
    }
};

// Each refusal has its own message: no lamp type stops the sub-type list from opening, and no
// checked channel stops the save form from being created.
TEST_F(SaveMaterial, TheChooserRefusesWithoutTypeOrCheckedChannelAndKeepsItsChannelsWhenTheTypeChanges)
{
    TfrmSetMaterial chooser;
    ASSERT_TRUE(chooser.ReceiveValueFrmSrcForm(1, Show512, 1, 1, 512));
    EXPECT_FALSE(chooser.cboSubTypeDropDown());
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmSetMaterial", "04159")});

    ChooseChannels(chooser, {});
    ASSERT_EQ(chooser.lsvChns->topLevelItemCount(), 3);
    EXPECT_EQ(chooser.lsvChns->topLevelItem(2)->text(1), "Colour");
    EXPECT_EQ(chooser.lsvChns->topLevelItem(2)->text(2), "30");
    TestMessages().Clear();
    chooser.bitbtnSetMaterialClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmSetMaterial", "04160")});
    EXPECT_EQ(FindForm(QLatin1String(SaveMaterialFormName)), nullptr);

    // A new type empties the sub-type list only. The three listed channels and CurLampSubType
    // still belong to the earlier choice.
    Choose(chooser.cboType, "Par");
    EXPECT_EQ(chooser.cboSubType->count(), 0);
    EXPECT_EQ(chooser.lsvChns->topLevelItemCount(), 3);
    EXPECT_EQ(chooser.CurLampSubType, MH3);
}

// With 300 channels the list is longer than an 8-bit counter can reach, so both buttons must count
// in a wider type.
TEST_F(SaveMaterial, SelectAllChecksEveryChannelOfALargeSubType)
{
    Exec("insert into defDMXLampSubType (DMXLampSubType, DMXLampType, QtyChns, Remark) values (7, 2, 300, 'Wall')");
    for (int channel = 1; channel <= 300; ++channel)
        Exec("insert into defDMXChnsPropertyOfCurSubType values (?, 7, 2, 50, 1)", {channel});
    TfrmSetMaterial chooser;
    Choose(chooser.cboType, "Par");
    ASSERT_TRUE(chooser.cboSubTypeDropDown());
    Choose(chooser.cboSubType, "Wall");
    chooser.bitbtnSelAllClick();
    EXPECT_EQ(chooser.CheckedChannels().size(), 300);
    chooser.bitbtnNotSelClick();
    EXPECT_TRUE(chooser.CheckedChannels().isEmpty());
}

// Style 0 on this controller shows levels in percent of 255, and the two ways back differ on
// purpose in the expected values. Typing 50 gives 127.5, stored as 128 but previewed as 127;
// typing 30 gives 76.5, which is 76 in both places.
TEST_F(SaveMaterial, PercentLevelsOfThe512ChannelModelAreStoredRoundedAndPreviewedTruncated)
{
    QueShowStyle = 0;
    TfrmSetMaterial chooser;
    ChooseChannels(chooser, {1, 3});
    TfrmSaveMaterial save;
    OpenSave(save, chooser, Show512, 1, 1, 512);
    EXPECT_EQ(save.strgrdChns->Cells(3, 0), Text("frmSetMaterial", "04163"));
    EXPECT_EQ(save.cboDMXStartAddr->count(), 3);
    EXPECT_EQ(LevelCells(save), (QStringList{"0", "0"}));

    Choose(save.cboDMXStartAddr, "10");
    // A stored 128 is shown as 50; lamp channel 3 is the scene's channel 12 (120: 47 %).
    EXPECT_EQ(LevelCells(save), (QStringList{"50", "47"}));
    ASSERT_EQ(Sent(0x1120), 1);
    const QByteArray first = bus.PayloadsOf(0x1120)[0];
    EXPECT_EQ(first.left(5), QByteArray("\x00\x0F\x01\x00\x01", 5));
    // Only the two chosen lamp channels pass through percent: 50 % becomes 127 and 47 % (119.85)
    // becomes 119, although 128 and 120 are stored. Channel 11 was not chosen and goes out as its
    // raw 110.
    EXPECT_EQ(PreviewLevels(first), (QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 127, 110, 119}));

    TypeLevel(save, 2, "30");
    TypeLevel(save, 1, "50");
    // The rows start at channel 1, so mid(9) begins at channel 10. Row 2 of the grid is lamp
    // channel 3, hence scene channel 12 with start address 10.
    EXPECT_EQ(ScratchRows(Show512, 1).mid(9), (QStringList{"10:128", "11:110", "12:76"}));
    EXPECT_EQ(PreviewLevels(bus.PayloadsOf(0x1120).back()).mid(9), (QList<int>{127, 110, 76}));

    Choose(save.cboMaterial, "Colours");
    ASSERT_TRUE(save.cboMaterialDtlDropDown());
    Choose(save.cboMaterialDtl, "Red");
    save.bitbtnSaveClick();
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
    // The stored detail is keyed by lamp channel (1 and 3), not by scene channel (10 and 12), so
    // it does not depend on the start address used while building it.
    EXPECT_EQ(StoredLevels(1, 1), (QStringList{"1:128", "3:76"}));
    EXPECT_EQ(Rows("select MaterialID||'-'||DMXLampSubType||'-'||DMXLampType from tblSubTypeMaterial"),
              QStringList{"1-5-1"});
    EXPECT_EQ(Rows("select MaterialDtlID||'-'||MaterialID from tblSubTypeMaterialDtl"), QStringList{"1-1"});
    EXPECT_FALSE(save.bitbtnSave->isEnabled());
    // The scene itself is as it was.
    EXPECT_EQ(SceneRows(Show512, 1).mid(9), (QStringList{"10:128", "11:110", "12:120"}));

    // Loaded again the detail shows its stored levels in percent.
    TfrmSaveMaterial again;
    OpenSave(again, chooser, Show512, 1, 1, 512);
    Choose(again.cboMaterial, "Colours");
    ASSERT_TRUE(again.cboMaterialDtlDropDown());
    Choose(again.cboMaterialDtl, "Red");
    // Showing rounds to nearest: the stored 76 is 29.8 % and must read 30 again. Truncating here
    // would make the level drop by one on loading.
    EXPECT_EQ(LevelCells(again), (QStringList{"50", "30"}));
}

// For this controller the style changes only the upper limit, 100 or 255. A typed 50 stays 50 in
// the scratch copy and in the preview, with no scaling to 255 even under style 0.
TEST_F(SaveMaterial, LevelsOutsideThePercentModelAreStoredAndPreviewedAsShown)
{
    Scene(Show240, 1, 1, {1, 2, 3}, [](int) { return 0; });
    for (const quint8 style : {quint8(0), quint8(1)}) {
        QueShowStyle = style;
        TfrmSetMaterial chooser;
        ChooseChannels(chooser, {2});
        TfrmSaveMaterial save;
        OpenSave(save, chooser, Show240, 1, 1, 240);
        EXPECT_EQ(save.CurMaxLevel, style == 1 ? 255 : 100);
        Choose(save.cboDMXStartAddr, "1");
        TypeLevel(save, 1, "50");
        EXPECT_EQ(ScratchRows(Show240, 1), (QStringList{"1:0", "2:50", "3:0"})) << int(style);
        EXPECT_EQ(PreviewLevels(bus.PayloadsOf(0x100C).back()), (QList<int>{0, 50, 0})) << int(style);
    }
}

TEST_F(SaveMaterial, NothingIsStoredOrPreviewedBeforeAStartAddressIsChosen)
{
    TfrmSetMaterial chooser;
    ChooseChannels(chooser, {1});
    TfrmSaveMaterial save;
    OpenSave(save, chooser, Show512, 1, 1, 512);
    // Taken after opening, because this is the untouched state the refused changes below are
    // compared with.
    const QStringList scratch = ScratchRows(Show512, 1);
    save.strgrdChns->SetRow(1);
    save.strgrdChnsSelectCell(1);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());   // placing the editor is no change

    save.scrbarBright->setValue(40);
    save.scrbarBrightScroll(QAbstractSlider::SliderNoAction);
    save.scrbarBrightExit();
    save.editBright->setText("60");
    save.editBrightChange();
    // The scroll, leaving the bar and the typed text together raise exactly two messages, and the
    // level cell falls back to 0.
    EXPECT_EQ(TestMessages().Messages, QStringList(2, Text("frmSaveMaterial", "04211")));
    EXPECT_EQ(LevelCells(save), QStringList{"0"});
    EXPECT_EQ(ScratchRows(Show512, 1), scratch);
    EXPECT_EQ(Sent(0x1120), 0);
}

TEST_F(SaveMaterial, ALampChannelTheSceneDoesNotHoldIsNeitherStoredNorPreviewed)
{
    TfrmSetMaterial chooser;
    ChooseChannels(chooser, {1, 3});
    TfrmSaveMaterial save;
    OpenSave(save, chooser, Show512, 1, 1, 512);
    Choose(save.cboDMXStartAddr, "11");   // lamp channel 3 would be the scene's channel 13
    EXPECT_EQ(LevelCells(save), (QStringList{"110", "0"}));
    TypeLevel(save, 2, "99");
    TypeLevel(save, 1, "7");
    EXPECT_EQ(ScratchRows(Show512, 1).mid(10), (QStringList{"11:7", "12:120"}));
    const QByteArray last = bus.PayloadsOf(0x1120).back();
    // The payload is five leading bytes plus one level for each of the scene's 12 channels; the 99
    // typed for the absent channel 13 must not lengthen it.
    EXPECT_EQ(last.size(), 5 + 12);
    EXPECT_EQ(PreviewLevels(last).mid(9), (QList<int>{128, 7, 120}));
}

TEST_F(SaveMaterial, ADragPreviewsAtTheTimersPaceAndThreeTimesAtItsEnd)
{
    TfrmSetMaterial chooser;
    ChooseChannels(chooser, {1});
    TfrmSaveMaterial save;
    OpenSave(save, chooser, Show512, 1, 1, 512);
    Choose(save.cboDMXStartAddr, "1");
    save.strgrdChns->SetRow(1);
    save.strgrdChnsSelectCell(1);
    const int before = Sent(0x1120);
    // SliderMove stands for a drag still going on and is subject to the pacing; SliderNoAction
    // further down ends it.
    auto drag = [&](int position) {
        save.scrbarBright->setSliderPosition(position);
        save.scrbarBrightScroll(QAbstractSlider::SliderMove);
    };

    drag(20);   // not yet allowed: the timer starts
    EXPECT_TRUE(save.timTimeOut->isActive());
    EXPECT_EQ(Sent(0x1120), before);
    save.timTimeOutTimer();   // nothing armed: previews are allowed from now on
    EXPECT_FALSE(save.timTimeOut->isActive());
    // Of the drags to 20, 30, 40, 50 and 60 only 30 and 60 are previewed. After a preview it takes
    // two timer ticks, one that disarms and one that allows, before the next drag may send.
    drag(30);
    EXPECT_EQ(Sent(0x1120), before + 1);
    drag(40);
    save.timTimeOutTimer();   // disarms
    drag(50);
    EXPECT_EQ(Sent(0x1120), before + 1);
    save.timTimeOutTimer();   // allows again
    drag(60);
    EXPECT_EQ(Sent(0x1120), before + 2);
    EXPECT_EQ(PreviewLevels(bus.PayloadsOf(0x1120).back())[0], 60);

    save.scrbarBright->setSliderPosition(70);
    save.scrbarBrightScroll(QAbstractSlider::SliderNoAction);
    // The end of the drag skips the pacing: three more previews on top of the two, all before any
    // further tick, so the module ends on the final level of 70.
    EXPECT_EQ(Sent(0x1120), before + 5);
    EXPECT_EQ(PreviewLevels(bus.PayloadsOf(0x1120).back())[0], 70);
    EXPECT_EQ(ScratchRows(Show512, 1)[0], "1:70");
    EXPECT_EQ(LevelCells(save), QStringList{"70"});
}

// Replacing means that the old rows of this detail and sub-type go first. Lamp channel 2 is not
// checked in the chooser, so its stored 22 is neither loaded into the scratch copy, which keeps
// the scene's 20, nor present after a Yes.
TEST_F(SaveMaterial, SavingAStoredDetailAsksAndYesReplacesAllItsLevelsForTheSubType)
{
    StoreDetail(1, 2, {{1, 11}, {2, 22}, {3, 33}});
    // The same detail of another sub-type is not touched.
    ASSERT_TRUE(SaveMaterialDtlLevels({.LampType = 2, .LampSubType = 6, .MaterialID = 1, .MaterialDtlID = 2}, {{1, 5}}));
    TfrmSetMaterial chooser;
    ChooseChannels(chooser, {1, 3});
    TfrmSaveMaterial save;
    OpenSave(save, chooser, Show512, 1, 1, 512);
    Choose(save.cboDMXStartAddr, "1");
    Choose(save.cboMaterial, "Colours");
    ASSERT_TRUE(save.cboMaterialDtlDropDown());
    Choose(save.cboMaterialDtl, "Blue");
    // Each stored level lands on its own channel's row and in the scratch copy.
    EXPECT_EQ(LevelCells(save), (QStringList{"11", "33"}));
    EXPECT_EQ(ScratchRows(Show512, 1).mid(0, 3), (QStringList{"1:11", "2:20", "3:33"}));
    TypeLevel(save, 2, "200");

    // The answer No must leave all three old rows and the edited 200 unsaved, so that the second
    // click can still store it.
    TestMessages().Answers = {false};
    save.bitbtnSaveClick();
    ASSERT_EQ(TestMessages().Questions.size(), 1);
    EXPECT_EQ(TestMessages().Questions[0], QString(Text("frmSaveMaterial", "04213")).replace("%", "Blue"));
    EXPECT_EQ(StoredLevels(1, 2), (QStringList{"1:11", "2:22", "3:33"}));

    TestMessages().Answers = {true};
    save.bitbtnSaveClick();
    EXPECT_EQ(StoredLevels(1, 2), (QStringList{"1:11", "3:200"}));
    EXPECT_EQ(Rows("select LevelValue from tblDMXChnsOfMaterialDtl where DMXLampSubType=6"), QStringList{"5"});
}

// The refusals come in turn: first no material, then a material without a detail, both with the
// same message, then a user without the right to modify.
TEST_F(SaveMaterial, SavingWithoutMaterialOrDetailOrRightStoresNothing)
{
    TfrmSetMaterial chooser;
    ChooseChannels(chooser, {1});
    TfrmSaveMaterial save;
    OpenSave(save, chooser, Show512, 1, 1, 512);
    save.bitbtnSaveClick();
    Choose(save.cboMaterial, "Colours");
    save.bitbtnSaveClick();
    EXPECT_EQ(TestMessages().Messages, QStringList(2, Text("frmSaveMaterial", "04212")));
    EXPECT_FALSE(save.bitbtnSave->isEnabled());

    ASSERT_TRUE(save.cboMaterialDtlDropDown());
    Choose(save.cboMaterialDtl, "Red");
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    save.bitbtnSaveClick();
    EXPECT_TRUE(StoredLevels(1, 1).isEmpty());
    EXPECT_TRUE(save.bitbtnSave->isEnabled());

    // A failing insert rolls the whole save back and leaves the button for another try.
    CurUserIsCanModify = true;
    // In SQLite, abort undoes only the refused statement. A material row written earlier in the
    // same save therefore disappears only if the save rolls back its own transaction.
    Exec("create trigger refuse before insert on tblDMXChnsOfMaterialDtl begin select raise(abort, 'refused'); end");
    save.bitbtnSaveClick();
    EXPECT_TRUE(Rows("select MaterialID from tblSubTypeMaterial").isEmpty());
    EXPECT_TRUE(save.bitbtnSave->isEnabled());
}

} // namespace

} // namespace test_SaveMaterial
