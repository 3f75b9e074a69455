// A room's scenes as an installer sets them, in Chinese and in English: from the main window's touch-screen item
// to the designer, the room opened, its scene command; two empty outside targets added, the first filled in the
// real control-target editor and shown again by the scene window; a scene remark typed, Tab, saved; the windows
// closed with Esc. Opened again, the scene window reads everything back, and nothing else changed.

#include "tests/endtoend/EditorBusTest.h"
#include "tests/endtoend/ModalDialogShows.h"
#include "tests/endtoend/TargetEditorShows.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "mainwindow/zanMainMenus.h"
#include "touchscreen/design/unitEditImage.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanRoomStore.h"
#include "touchscreen/scenes/unitAddObjectInTS.h"
#include "touchscreen/scenes/unitEditImageQue.h"
#include "touchscreen/scenes/unitEditQueRemarkInTS.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace test_ScenesFromDesigner {

namespace {

class ScenesFromDesigner : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        ASSERT_TRUE(PrepareDesignerFolders());
        ASSERT_EQ(TRoomStore::NewRoom(QStringLiteral("Lounge.jpg")), 1);
        ASSERT_EQ(TRoomStore::NewRoom(QStringLiteral("Porch.jpg")), 2);
    }
    // The designer from the main menu with the room open, then its scene window; `use` runs in the scene window,
    // Esc closes both.
    void OpenScenes(const std::function<void(TfrmEditImageQue&)>& use)
    {
        QAction* item = MainMenuItem(mainWindow.get(), QStringLiteral("mnuitemTouchScreen"));
        ASSERT_NE(item, nullptr);
        const auto escape = [](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); };
        EXPECT_TRUE(ThroughModalDialog<TfrmEditImage>(
            [item] { item->trigger(); },
            [&](TfrmEditImage& designer) {
                designer.lsvRooms->setCurrentItem(designer.lsvRooms->topLevelItem(0));
                ASSERT_EQ(designer.OpenRoomID(), 1);
                EXPECT_TRUE(ThroughModalDialog<TfrmEditImageQue>([&designer] { designer.bitbtnSetQue->click(); }, use,
                                                                 escape));
            },
            escape));
    }
};

TEST_F(ScenesFromDesigner, OutsideTargetsAndRemarksSetInBothLanguagesReadBackAfterReopening)
{
    const struct {
        quint8 Language;
        QString Title;
        QString SceneHeader;
    } cases[] = {
        {0, QStringLiteral("房间场景"), QStringLiteral("场景")},
        {1, QStringLiteral("Scenes of the room"), QStringLiteral("Scene")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tblGraphicsChnsInfoOfCurQue")));
        ASSERT_TRUE(ExecSQL(QStringLiteral("update tblGraphicsQueInfo set Remark=QueID, RemarkOff=''")));
        const QStringList otherRooms = TableRows(QStringLiteral("select * from tblGraphicsQueInfo where RoomID=2"));
        ShowMainWindow(c.Language, {});
        OpenScenes([&](TfrmEditImageQue& scenes) {
            EXPECT_EQ(scenes.windowTitle(), c.Title);
            EXPECT_EQ(scenes.strgrdQue->Cells(1, 0), c.SceneHeader);
            EXPECT_EQ(scenes.lblCurRoomRemarkValue->text(), QStringLiteral("Lounge"));
            EXPECT_TRUE(ThroughModalDialog<TfrmAddObjectInTS>(scenes.bitbtnAddNewObjectNotCurObject,
                                                              [](TfrmAddObjectInTS& dialog) {
                ASSERT_TRUE(GiveFocus(dialog.editObjectCount));
                QTest::keyClicks(dialog.editObjectCount, QStringLiteral("2"));
                TestMessages().Answers = {true};
                QTest::mouseClick(dialog.bitbtnAdd, Qt::LeftButton);
            }));
            ASSERT_EQ(scenes.strgrdChns->RowCount(), 3);
            EXPECT_EQ(scenes.strgrdChns->Cells(8, 1), QStringLiteral("NO"));

            // The first outside target becomes scene 2 of zone 1 of 1/9, typed into the control-target editor: an
            // outside target not filled in yet takes the editors like any other.
            EXPECT_TRUE(TypeSceneAsFirstTarget(scenes.bitbtnEditObjectOfNotCurRoom, 9));
            EXPECT_EQ(TableRows(QStringLiteral("select SubNetID,DeviceID,Kind,FirstParameter,SecondParameter from "
                                               "tblGraphicsChnsInfoOfCurQue where RoomID=1 and QueID=1 order by "
                                               "ObjectID")),
                      QStringList({"1,9,0,1,2", ",,,,"}))
                << "the second, not touched, is not written";
            EXPECT_EQ(scenes.strgrdChns->Cells(2, 1), QStringLiteral("1")) << "shown again after the save";
            EXPECT_EQ(scenes.strgrdChns->Cells(3, 1), QStringLiteral("9"));

            EXPECT_TRUE(ThroughModalDialog<TfrmEditQueRemarkInTS>(scenes.bitbtnEditQueRemark,
                                                                  [](TfrmEditQueRemarkInTS& dialog) {
                dialog.Grid->selectRow(2);
                ASSERT_TRUE(GiveFocus(dialog.editRemark));
                dialog.editRemark->selectAll();
                QTest::keyClicks(dialog.editRemark, QStringLiteral("Eve"));
                QTest::keyClick(dialog.editRemark, Qt::Key_Tab);
                QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
            }));
            EXPECT_EQ(scenes.strgrdQue->Cells(3, 3), QStringLiteral("Eve"));
        });
        mainWindow.reset();

        ShowMainWindow(c.Language, {});
        OpenScenes([](TfrmEditImageQue& scenes) {
            EXPECT_EQ(scenes.strgrdQue->Cells(3, 3), QStringLiteral("Eve"));
            EXPECT_EQ(scenes.strgrdChns->Cells(3, 1), QStringLiteral("9"));
            EXPECT_EQ(scenes.strgrdChns->Cells(1, 2), QStringLiteral("2"));
        });
        mainWindow.reset();
        EXPECT_EQ(TableRows(QStringLiteral("select ObjectID,Kind,SubNetID,DeviceID,IsOwnCurRoom from "
                                      "tblGraphicsChnsInfoOfCurQue order by ObjectID")),
                  QStringList({"1,0,1,9,0", "2,,,,0"}));
        EXPECT_EQ(TableRows(QStringLiteral("select QueID,Remark,RemarkOff from tblGraphicsQueInfo where RoomID=1")),
                  QStringList({"1,1,", "2,2,", "3,Eve,", "4,4,", "5,5,", "6,6,"}));
        EXPECT_EQ(TableRows(QStringLiteral("select * from tblGraphicsQueInfo where RoomID=2")), otherRooms);
    }
}

} // namespace

} // namespace test_ScenesFromDesigner
