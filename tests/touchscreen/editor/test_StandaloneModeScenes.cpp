// The special-scene page of the stand-alone designer: scenes listed from their stored targets, a new scene on the
// first free Mode number, targets added, saved under the scene's own Mode number and deleted, and a deleted scene
// that leaves the other scenes' targets where they were.

#include "tests/touchscreen/protocol/StandaloneTestSupport.h"
#include "touchscreen/standalone/Umain.h"
#include "touchscreen/standalone/zanStandaloneRows.h"
#include "touchscreen/standalone/zanStandaloneModeScenePage.h"
#include "touchscreen/standalone/zanStandaloneStore.h"
#include "touchscreen/standalone/zanStandaloneTargetGrid.h"
#include "touchscreen/standalone/zanStandaloneTargetRules.h"
#include "ui/grids/zanStringGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <memory>

namespace test_StandaloneModeScenes {

namespace {

namespace Store = StandaloneStore;
using namespace StandaloneTargetRules;

class SpecialScenesTest : public TStandaloneTest {
protected:
    void SetUp() override
    {
        TStandaloneTest::SetUp();
        // The last value is the run time in seconds: 30 here is what the grid shows as "0:30".
        const TSceneInfo light{1, "", 1, 5, 0, 1, 100, 30};
        ASSERT_TRUE(Store::SaveScene({"Mode1", 1, 0}, "Away", {light}));
        // Mode2 is left out on purpose of the checks below: the second node then has Mode number
        // 3, so a mix-up of node position and Mode number shows.
        ASSERT_TRUE(Store::SaveScene({"Mode3", 1, 0}, "Night", {light, TSceneInfo{2, "", 1, 6, 0, 1, 50, 0}}));
        window = std::make_unique<TfrmTouchScreen>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The scenes are stored before this point, since the page lists what it finds when it is
        // entered.
        window->PageControl1->setCurrentWidget(window->tabScene);
        page = window->tabScene;
    }
    void TearDown() override
    {
        // The window is destroyed before the base fixture is torn down; from then on the page
        // pointer must not be used.
        window.reset();
        TStandaloneTest::TearDown();
    }
    QStringList Nodes() const
    {
        QStringList names;
        for (int n = 0; n < page->TvSceneOut->topLevelItemCount(); ++n)
            names << page->TvSceneOut->topLevelItem(n)->text(0);
        return names;
    }
    std::unique_ptr<TfrmTouchScreen> window;
    // Owned by the window, and valid only as long as the window lives.
    TStandaloneModeScenePage* page = nullptr;
};

TEST_F(SpecialScenesTest, EnteringThePageListsTheScenesWithTargets)
{
    EXPECT_EQ(Nodes(), QStringList({"Away", "Night"}));
    // SelectScene takes the position in the tree, counted from 0, while CurrentMode gives the
    // stored number: position 1 is Mode3.
    page->SelectScene(1);
    EXPECT_EQ(page->CurrentMode(), 3);
    EXPECT_EQ(page->asdScene->Cells(1, 0), "Night");
    EXPECT_EQ(page->sGdscene->TargetCount(), 2);
    EXPECT_EQ(page->sGdscene->strgrd->Cells(RunTimeCol, 1), "0:30");
}

TEST_F(SpecialScenesTest, DeletingAnEarlierSceneLeavesTheLaterScenesTargetsWhereTheyWere)
{
    page->SelectScene(0);
    QTest::mouseClick(page->SpeedButton4, Qt::LeftButton);
    EXPECT_EQ(Nodes(), QStringList({"Night"}));
    EXPECT_TRUE(Store::SceneTargets("Mode1", 1)->isEmpty());
    // Night has moved up to position 0 but keeps Mode number 3. If targets were looked up by
    // position, it would now show those of another scene.
    page->SelectScene(0);
    EXPECT_EQ(page->CurrentMode(), 3);
    EXPECT_EQ(page->sGdscene->TargetCount(), 2);

    // A new scene takes the free Mode1, not the place of a node.
    QTest::mouseClick(page->SpeedButton3, Qt::LeftButton);
    // The new scene is the second node although its number, 1, is the lower one.
    page->SelectScene(1);
    EXPECT_EQ(page->CurrentMode(), 1);
    page->asdScene->SetCells(1, 0, "Morning");
    page->sGdscene->edtObjNum->setText("3");
    QTest::mouseClick(page->BitBtn3, Qt::LeftButton);
    QTest::mouseClick(page->BitBtn9, Qt::LeftButton);
    EXPECT_EQ(Store::SceneTargets("Mode1", 1)->size(), 3);
    EXPECT_EQ(Store::SceneTargets("Mode3", 1)->size(), 2);
    const QList<TSpecialScene> stored = Store::StoredSpecialScenes().value_or(QList<TSpecialScene>{});
    ASSERT_EQ(stored.size(), 2);
    // The stored list goes by Mode number, so Morning comes first even though it was saved last
    // and stands second in the tree.
    EXPECT_EQ(std::tuple(stored[0].Number, stored[0].SceRemark), std::tuple(1, QString("Morning")));
}

TEST_F(SpecialScenesTest, NoMoreThanEightScenesAndTargetsDeleteOneByOne)
{
    // Two scenes are there already, so six clicks fill the list and the last two must add nothing.
    for (int n = 0; n < 8; ++n)
        QTest::mouseClick(page->SpeedButton3, Qt::LeftButton);
    EXPECT_EQ(page->TvSceneOut->topLevelItemCount(), 8);
    page->SelectScene(1);
    page->sGdscene->strgrd->SetRow(1);
    // Deletes the first of Night's two targets, in the store as well as in the grid, without a
    // separate save.
    QTest::mouseClick(page->BitBtn10, Qt::LeftButton);
    EXPECT_EQ(page->sGdscene->TargetCount(), 1);
    const std::optional<QList<TSceneInfo>> left = Store::SceneTargets("Mode3", 1);
    ASSERT_TRUE(left);
    ASSERT_EQ(left->size(), 1);
    // The target left over keeps its number 2 and is not renumbered to 1.
    EXPECT_EQ(left->value(0).ObjNo, 2);
}

} // namespace

} // namespace test_StandaloneModeScenes
