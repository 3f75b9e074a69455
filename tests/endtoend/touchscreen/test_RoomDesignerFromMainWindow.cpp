// The room designer as an installer uses it: opened from the main window's touch-screen item, in Chinese and in
// English, on a room made from a sample picture; objects placed with the mouse, one dragged, one deleted, the
// window closed with Esc; opened again, the room shows what was left, renumbered. A backup window opened from the
// designer takes input while the designer runs.

#include "tests/endtoend/EditorBusTest.h"
#include "tests/endtoend/ModalDialogShows.h"
#include "foundation/program/zanProgramDir.h"
#include "mainwindow/zanMainMenus.h"
#include "touchscreen/design/unitEditImage.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanObjectImage.h"
#include "touchscreen/design/zanRoomStore.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace test_RoomDesignerFromMainWindow {

namespace {

// Runs the room designer through its real mouse, menu and keyboard paths and checks two things
// against each other: what the window shows and what the database keeps. The fixture makes room 1
// and its picture, and each test then opens the designer from the main window and does its work in
// a callback while the modal window is up. The object rows are read from the table only after the
// designer has closed, so they show what was stored and not what is on screen. The placing test
// goes round twice, once for each language, on the same room.
QStringList ObjectRows()
{
    QStringList rows;
    QSqlQuery query(PublicConnection);
    EXPECT_TRUE(query.exec(QStringLiteral(
        "select LampID, X, Y, LampIconToolID, LampRemark from tblGraphicsLampInfo order by RoomID, LampID")));
    while (query.next())
        rows << QStringLiteral("%1,%2,%3,%4,%5")
                    .arg(query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                         query.value(3).toString(), query.value(4).toString());
    return rows;
}

class RoomDesignerFromMainWindow : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        ASSERT_TRUE(PrepareDesignerFolders());
        // The tests rely on this being room 1: it is the number in the list text "Room:1
        // Name:Lounge" and the ID expected once the room is open.
        ASSERT_EQ(TRoomStore::NewRoom(QStringLiteral("Lounge.jpg")), 1);
        QImage picture(625, 377, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        // The file must carry the name given to the room above and lie in the designer's picture
        // folder, so the folders have to be prepared before this save.
        ASSERT_TRUE(picture.save(UserFilePath(UserFile::DesignerRoomPictures) + QStringLiteral("/Lounge.jpg"), "JPG"));
    }
    // The designer from the touch-screen menu item; `use` runs while it is shown, Esc closes it.
    void OpenDesigner(const std::function<void(TfrmEditImage&)>& use)
    {
        QAction* item = MainMenuItem(mainWindow.get(), QStringLiteral("mnuitemTouchScreen"));
        ASSERT_NE(item, nullptr);
        // The trigger does not return until the modal designer ends, so the work has to be handed
        // in as a callback. A failing ASSERT inside `use` leaves only that callback, and the test
        // goes on after this call.
        EXPECT_TRUE(ThroughModalDialog<TfrmEditImage>([item] { item->trigger(); }, use, [](TfrmEditImage& window) {
            QTest::keyClick(&window, Qt::Key_Escape);
        }));
    }
};

TEST_F(RoomDesignerFromMainWindow, ObjectsPlacedDraggedAndDeletedReadBackAfterReopeningInBothLanguages)
{
    const struct {
        quint8 Language;
        QString Title;
        QString RoomItem;
    } cases[] = {
        {0, QStringLiteral("触摸屏房间设计"), QStringLiteral("房间号:1 名称:Lounge")},
        {1, QStringLiteral("Touch-screen room designer"), QStringLiteral("Room:1 Name:Lounge")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        // The room is kept from one pass to the next but its objects are not, so that numbering
        // starts from 0 in both languages.
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tblGraphicsLampInfo")));
        ShowMainWindow(c.Language, {});
        OpenDesigner([&](TfrmEditImage& window) {
            EXPECT_EQ(window.windowTitle(), c.Title);
            ASSERT_EQ(window.lsvRooms->topLevelItemCount(), 1);
            EXPECT_EQ(window.lsvRooms->topLevelItem(0)->text(0), c.RoomItem);
            const QRect itemRect = window.lsvRooms->visualItemRect(window.lsvRooms->topLevelItem(0));
            // The list's viewport receives its mouse events, and visualItemRect gives viewport
            // coordinates, so the click lands on the row wherever the style puts it.
            QTest::mouseClick(window.lsvRooms->viewport(), Qt::LeftButton, {}, {20, itemRect.center().y()});
            ASSERT_EQ(window.OpenRoomID(), 1);
            auto* lamp = window.tobarLamp->findChild<QToolButton*>(QStringLiteral("tobtnIcon1"));
            ASSERT_NE(lamp, nullptr);
            QTest::mouseClick(lamp, Qt::LeftButton);
            // The icon is chosen once and stays chosen for all three clicks. Each object's
            // position is the point clicked, and the objects are numbered 0, 1 and 2 in this
            // order.
            for (const QPoint& at : {QPoint(40, 40), QPoint(300, 200), QPoint(500, 100)})
                QTest::mouseClick(window.imgRoom, Qt::LeftButton, {}, at);
            TObjectImage* dragged = window.ObjectImages().value(1);
            ASSERT_NE(dragged, nullptr);
            QTest::mousePress(dragged, Qt::LeftButton, {}, QPoint(5, 5));
            // The object stands at x 300 and the mouse goes 700 to the right, which would give
            // 1000. The drag is held inside the picture instead, and x ends at 565. The mouse's y
            // stays at 5, so the object's y stays at 200.
            QTest::mouseMove(dragged, QPoint(705, 5));
            QTest::mouseRelease(dragged, Qt::LeftButton, {}, QPoint(705, 5));
            EXPECT_EQ(window.lblXValue->text(), "565");
            // The click makes object 0 the one the delete command acts on, in place of the one
            // just dragged.
            QTest::mouseClick(window.ObjectImages().value(0), Qt::LeftButton);
            // The answer must be waiting before the command is triggered, because the question
            // comes up while trigger() is still running.
            TestMessages().Answers = {true};
            window.mnuitemDeleteLamp->trigger();
        });
        // Deleting object 0 leaves the others with their old numbers, so the rows start at 1 until
        // the room is opened again.
        EXPECT_EQ(ObjectRows(), QStringList({"1,565,200,1,Lamp", "2,500,100,1,Lamp"}));
        OpenDesigner([](TfrmEditImage& window) {
            window.lsvRooms->setCurrentItem(window.lsvRooms->topLevelItem(0));
            QList<QPoint> shown;
            for (const QPointer<TObjectImage>& image : window.ObjectImages())
                shown << image->pos();
            EXPECT_EQ(shown, QList<QPoint>({{565, 200}, {500, 100}}));
        });
        // The second visit only opened the room, yet 1 and 2 have become 0 and 1 in the table,
        // with positions, icon and remark unchanged.
        EXPECT_EQ(ObjectRows(), QStringList({"0,565,200,1,Lamp", "1,500,100,1,Lamp"})) << "renumbered on opening";
        mainWindow.reset();
    }
}

TEST_F(RoomDesignerFromMainWindow, ABackupWindowOpenedFromTheDesignerTakesInputWhileTheDesignerRuns)
{
    ShowMainWindow(1, {});
    OpenDesigner([](TfrmEditImage& window) {
        window.mnuitemDataBK->trigger();
        QWidget* backup = FindForm(QStringLiteral("frmDataBackup"));
        ASSERT_NE(backup, nullptr);
        // Being a child of the designer is what lets this window take input: Qt's modality blocks
        // other windows but not the modal window's own children.
        EXPECT_EQ(backup->parentWidget(), &window);
        EXPECT_TRUE(backup->isVisible());
        auto* pages = backup->findChild<QTabWidget*>(QStringLiteral("pageBackup"));
        ASSERT_NE(pages, nullptr);
        // The window comes up on the touch-screen page, so the later change to page 0 can only
        // come from the click on the tab.
        EXPECT_EQ(pages->currentIndex(), TfrmEditImage::BackupTouchScreenPage);
        // A click on another page's tab reaches it: the modal designer does not block its own window.
        QTabBar* tabs = pages->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        EXPECT_EQ(pages->currentIndex(), 0);
        backup->close();
    });
}

} // namespace

} // namespace test_RoomDesignerFromMainWindow
