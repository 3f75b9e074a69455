// The material dialogs as an installer uses them, in both languages, against the 240-channel show controller:
// the lamp's channels chosen, the saving dialog opened from there, levels set with the module showing them live,
// the detail stored; then the detail applied to the same lamp type in another scene.

#include "tests/devices/dimmer/editor/DMXMaterialTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

namespace test_MaterialsEndToEnd {

namespace {

// Follows one material detail through its whole life: levels typed for a lamp's channels in scene
// 1, stored as a detail, then applied to the same lamp type in scene 2. The saving dialog opens
// modally from the channel chooser, so it is driven by a timer callback queued before the click.
// Working tables and 0x100C requests are compared after each half, since live output and stored
// scene must not be confused.
class MaterialsEndToEnd : public TDMXMaterialTest {};

TEST_F(MaterialsEndToEnd, ADetailIsBuiltLiveStoredAndAppliedToALampOfAnotherScene)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        OpenLanguageFile(language);
        // The second language repeats the same steps, so the details of the first must go;
        // otherwise "Colours" and "Red" would exist already.
        Exec("delete from tblDMXChnsOfMaterialDtl");
        Exec("delete from tblSubTypeMaterialDtl");
        Exec("delete from tblSubTypeMaterial");
        Exec("delete from tmpEditQueBright");
        // Scene 1 starts at 5 and scene 2 at 0, so an untouched channel can be told from a changed
        // one in either scene.
        Scene(Show240, 1, 1, {1, 2, 3, 4, 5, 6}, [](int) { return 5; });
        Scene(Show240, 1, 2, {1, 2, 3, 4, 5, 6}, [](int) { return 0; });
        bus.Requests.clear();

        TfrmSetMaterial chooser;
        ASSERT_TRUE(chooser.ReceiveValueFrmSrcForm(1, Show240, 1, 1, 240));
        ChooseChannels(chooser, {1, 2, 3});
        bool built = false;
        QTimer::singleShot(0, [&] {
            auto* save = dynamic_cast<TfrmSaveMaterial*>(QApplication::activeModalWidget());
            // A failed check leaves only this callback, with built still false, so the outer test
            // sees it as well.
            ASSERT_NE(save, nullptr);
            Choose(save->cboDMXStartAddr, "1");
            TypeLevel(*save, 1, "30");
            TypeLevel(*save, 2, "60");
            TypeLevel(*save, 3, "90");
            Choose(save->cboMaterial, "Colours");
            ASSERT_TRUE(save->cboMaterialDtlDropDown());
            Choose(save->cboMaterialDtl, "Red");
            save->bitbtnSaveClick();
            save->btibtnClose->click();
            built = true;
        });
        chooser.bitbtnSetMaterialClick();
        ASSERT_TRUE(built) << int(language);
        EXPECT_EQ(StoredLevels(1, 1), (QStringList{"1:30", "2:60", "3:90"})) << int(language);
        ASSERT_FALSE(bus.PayloadsOf(0x100C).empty());
        // The last six bytes are channels 1 to 6: 0x1E, 0x3C and 0x5A are 30, 60 and 90, the rest
        // keep their 5. The length 11 is given because the text contains zero bytes.
        EXPECT_EQ(bus.PayloadsOf(0x100C).back(), QByteArray("\x00\x09\x01\x00\x01\x1E\x3C\x5A\x05\x05\x05", 11));
        // Previewing and storing the detail leave the scene itself alone.
        EXPECT_EQ(SceneRows(Show240, 1), (QStringList{"1:5", "2:5", "3:5", "4:5", "5:5", "6:5"}));
        EXPECT_EQ(Sent(0x100E) + Sent(0x1001), 0);   // nothing but previews went to the module

        // Has to exist before the detail is applied, as it records which scenes get marked as
        // changed.
        TfrmDMXSceneEditorFake sceneEditor;
        TfrmSelectMaterial select;
        ASSERT_TRUE(select.ReceiveValueFrmSrcForm(1, Show240, 1, 2, MovingHead, MH3, 3, 4, 240));
        EXPECT_EQ(select.lstMaterialDtl->currentItem(), nullptr);
        select.chkIsOutputLamp->setChecked(true);
        select.lstMaterialDtl->setCurrentRow(0);
        // Selecting a row from code emits no itemClicked, so the click is emitted by hand.
        emit select.lstMaterialDtl->itemClicked(select.lstMaterialDtl->currentItem());
        // The detail was built on channels 1 to 3 but lands on 4 to 6, where this lamp starts; the
        // levels move with the lamp's address.
        EXPECT_EQ(SceneRows(Show240, 2), (QStringList{"1:0", "2:0", "3:0", "4:30", "5:60", "6:90"})) << int(language);
        EXPECT_EQ(sceneEditor.Marked, QList<quint16>{2});
        EXPECT_EQ(bus.PayloadsOf(0x100C).back(), QByteArray("\x00\x09\x01\x00\x02\x00\x00\x00\x1E\x3C\x5A", 11));
        EXPECT_EQ(select.windowTitle(), GetLanguageText("frmSelectMaterial", "04250"));
    }
}

} // namespace

} // namespace test_MaterialsEndToEnd
