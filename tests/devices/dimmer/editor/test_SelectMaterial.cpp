// Choosing a material detail for a lamp of a scene: the materials of the sub-type, the pre-selection of the
// detail the scene already has, applying a detail at the lamp's channels with the scene editor's change mark,
// and the live output with its end.

#include "tests/devices/dimmer/editor/DMXMaterialTestSupport.h"

#include <QCheckBox>
#include <QListWidget>
#include <memory>

namespace test_SelectMaterial {

namespace {

class SelectMaterial : public TDMXMaterialTest {
protected:
    void SetUp() override
    {
        TDMXMaterialTest::SetUp();
        // Scene 2 of zone 1 of the 512-channel controller: channels 8..14 at 10 x the channel.
        Scene(Show512, 1, 2, {8, 9, 10, 11, 12, 13, 14}, [](int c) { return 10 * c; });
        StoreDetail(1, 1, {{1, 200}, {3, 100}});   // Red
        StoreDetail(1, 2, {{1, 100}, {3, 120}});   // Blue
        StoreDetail(1, 3, {{1, 100}, {3, 120}});   // Green: as Blue
    }
    // The chooser for the moving head at the start address in scene 2.
    std::unique_ptr<TfrmSelectMaterial> Open(int startAddr, int lampSubType = MH3)
    {
        auto dialog = std::make_unique<TfrmSelectMaterial>();
        EXPECT_TRUE(dialog->ReceiveValueFrmSrcForm(1, Show512, 1, 2, MovingHead, lampSubType, 3, startAddr, 512));
        return dialog;
    }
    static QStringList Items(const QListWidget* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }
    static QString Selected(const QListWidget* list)
    {
        return list->currentItem() ? list->currentItem()->text() : QString();
    }
    static void Click(QListWidget* list, const QString& item)
    {
        list->setCurrentRow(Items(list).indexOf(item));
        emit list->itemClicked(list->currentItem());
    }
};

TEST_F(SelectMaterial, TheDetailEqualToTheScenesLevelsOfTheLampIsPreselected)
{
    struct TCase {
        const char* Name;
        int StartAddr;
        QString Expected;
    };
    // At 10 the lamp holds 100, 110, 120: Blue and Green both equal it, Blue has the lower code. At 8 it holds
    // 80, 90, 100: no detail equals it. At 20 the scene holds none of its levels: no detail equals nothing.
    for (const TCase& c : {TCase{"Blue first", 10, "Blue"}, TCase{"none equal", 8, QString()},
                           TCase{"no levels", 20, QString()}}) {
        const auto dialog = Open(c.StartAddr);
        EXPECT_EQ(Items(dialog->lstMaterial), QStringList{"Colours"}) << c.Name;
        EXPECT_EQ(Selected(dialog->lstMaterial), "Colours") << c.Name;
        EXPECT_EQ(Items(dialog->lstMaterialDtl), (QStringList{"Red", "Blue", "Green"})) << c.Name;
        EXPECT_EQ(Selected(dialog->lstMaterialDtl), c.Expected) << c.Name;
    }
}

TEST_F(SelectMaterial, ADetailIsWrittenAtTheLampsChannelsAndTheSceneIsMarked)
{
    TfrmDMXSceneEditorFake sceneEditor;
    const auto dialog = Open(10);
    EXPECT_EQ(dialog->lblDMXStartAddrValue->text(), "10");
    EXPECT_EQ(dialog->lblQtyChnsValue->text(), "3");
    EXPECT_EQ(dialog->lblCurLampSubTypeValue->text(), "MH 3");
    Click(dialog->lstMaterialDtl, "Red");
    EXPECT_EQ(SceneRows(Show512, 2), (QStringList{"8:80", "9:90", "10:200", "11:110", "12:100", "13:130", "14:140"}));
    EXPECT_EQ(sceneEditor.Marked, QList<quint16>{2});
    EXPECT_EQ(Sent(0x1120), 0);   // no live output asked for

    // Another detail writes only the channels it stores.
    StoreDetail(1, 3, {{2, 7}});
    Click(dialog->lstMaterialDtl, "Green");
    EXPECT_EQ(SceneRows(Show512, 2).mid(2, 3), (QStringList{"10:200", "11:7", "12:100"}));
    EXPECT_EQ(sceneEditor.Marked, (QList<quint16>{2, 2}));
}

TEST_F(SelectMaterial, ASubTypeWithoutMaterialsOffersNothingToApply)
{
    Exec("insert into tblSubTypeMaterial values (2, 6, 2)");   // Gobos for the Par, without details
    for (const int subType : {MH3 + 100, 6}) {
        const auto dialog = std::make_unique<TfrmSelectMaterial>();
        ASSERT_TRUE(dialog->ReceiveValueFrmSrcForm(1, Show512, 1, 2, subType == 6 ? 2 : MovingHead, subType, 1, 10, 512));
        EXPECT_EQ(Items(dialog->lstMaterial), subType == 6 ? QStringList{"Gobos"} : QStringList{}) << subType;
        EXPECT_TRUE(Items(dialog->lstMaterialDtl).isEmpty()) << subType;
        TestMessages().Clear();
        dialog->lstMaterialDtlClick();
        EXPECT_EQ(TestMessages().Messages,
                  QStringList{Text("frmSelectMaterial", subType == 6 ? "04257" : "04256")}) << subType;
    }
    EXPECT_EQ(SceneRows(Show512, 2)[2], "10:100");
}

TEST_F(SelectMaterial, TheLiveOutputShowsTheWholeSceneAndUncheckingEndsIt)
{
    // A scene of 300 channels in zone 2, scene 300: 303 bytes follow the count.
    QList<int> channels;
    for (int channel = 1; channel <= 300; ++channel)
        channels << channel;
    Scene(Show512, 2, 300, channels, [](int c) { return c % 256; });
    auto dialog = std::make_unique<TfrmSelectMaterial>();
    ASSERT_TRUE(dialog->ReceiveValueFrmSrcForm(1, Show512, 2, 300, MovingHead, MH3, 3, 10, 512));
    dialog->chkIsOutputLamp->setChecked(true);
    dialog->chkIsOutputLampClick();
    ASSERT_EQ(Sent(0x1120), 1);
    const QByteArray payload = bus.PayloadsOf(0x1120)[0];
    EXPECT_EQ(payload.size(), 305);
    EXPECT_EQ(payload.left(5), QByteArray("\x01\x2F\x02\x01\x2C", 5));
    EXPECT_EQ(quint8(payload[5 + 9]), 10);

    Click(dialog->lstMaterialDtl, "Red");
    ASSERT_EQ(Sent(0x1120), 2);
    EXPECT_EQ(quint8(bus.PayloadsOf(0x1120)[1][5 + 9]), 200);

    dialog->chkIsOutputLamp->setChecked(false);
    dialog->chkIsOutputLampClick();
    ASSERT_EQ(Sent(0x1122), 1);
    EXPECT_EQ(bus.PayloadsOf(0x1122)[0], QByteArray("\x02\x01\x2C", 3));

    // Closing with the output on leaves the module in preview.
    dialog->chkIsOutputLamp->setChecked(true);
    dialog->chkIsOutputLampClick();
    dialog->show();
    dialog->bitbtnClose->click();
    EXPECT_EQ(Sent(0x1122), 1);
}

} // namespace

} // namespace test_SelectMaterial
