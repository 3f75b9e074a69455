// The designer's picture commands as an installer uses them: the designer opened from the main window's
// touch-screen item, in Chinese and in English; a room made from a BMP and one from a JPEG through the File menu,
// the second given a new picture through the Edit menu, the designer closed with Esc. The rooms, their scenes and
// the stored 624 x 377 JPEGs read back afterwards.

#include "tests/endtoend/EditorBusTest.h"
#include "tests/support/ModalDialogShows.h"
#include "tests/touchscreen/PictureTestSupport.h"
#include "foundation/program/zanProgramDir.h"
#include "mainwindow/zanMainMenus.h"
#include "touchscreen/design/unitEditImage.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanDesignerPictureReader.h"
#include "ui/deviceviews/zanDevicePic.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace test_RoomPicturesFromMainWindow {

namespace {

// Takes pictures of several sizes and formats through the designer's own menu commands and checks
// the rooms, the scenes and the files left behind. The fixture puts its own chooser in place of
// the file dialog, so a test names the next file first and then triggers the command that asks for
// one. Both language passes add to the same tables and folder, and the final checks cover the
// rooms of both together.
QStringList RoomsWithScenes()
{
    QStringList rows;
    QSqlQuery query(PublicConnection);
    // The left join keeps a room that has no scenes, and counting QueID rather than rows gives it
    // 0 and not 1.
    EXPECT_TRUE(query.exec(QStringLiteral("select r.RoomID, r.RoomPicName, count(q.QueID) from tblGraphicsRoomInfo r "
                                          "left join tblGraphicsQueInfo q on q.RoomID=r.RoomID group by r.RoomID "
                                          "order by r.RoomID")));
    while (query.next())
        rows << QStringLiteral("%1,%2,%3").arg(query.value(0).toString(), query.value(1).toString(),
                                              query.value(2).toString());
    return rows;
}

class RoomPicturesFromMainWindow : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        ASSERT_TRUE(PrepareDesignerFolders());
        // The chooser reads the path when it is called, not when it is set, so one chooser serves
        // every command of the test.
        SetPictureChooser([this](QWidget*, const QString&) { return chosen_; });
    }
    void TearDown() override
    {
        // The chooser holds a pointer to this fixture and must be taken away before the fixture is
        // destroyed.
        SetPictureChooser({});
        TEditorBusTest::TearDown();
    }
    void Choose(const QString& name) { chosen_ = source_.path() + '/' + name; }
    void OpenDesigner(const std::function<void(TfrmEditImage&)>& use)
    {
        QAction* item = MainMenuItem(mainWindow.get(), QStringLiteral("mnuitemTouchScreen"));
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(ThroughModalDialog<TfrmEditImage>([item] { item->trigger(); }, use, [](TfrmEditImage& window) {
            QTest::keyClick(&window, Qt::Key_Escape);
        }));
    }

    QTemporaryDir source_;
    QString chosen_;
};

TEST_F(RoomPicturesFromMainWindow, RoomsMadeFromABmpAndAJpegAndGivenANewPictureInBothLanguages)
{
    const QString folder = UserFilePath(UserFile::DesignerRoomPictures);
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        // The number keeps the file names of the two passes apart, since the rooms of the first
        // pass are still there in the second.
        const QString n = QString::number(language);
        ASSERT_TRUE(WriteTwoColourPicture(source_.path() + "/Garden" + n + ".bmp", {1024, 768}, "BMP"));
        ASSERT_TRUE(WriteTwoColourPicture(source_.path() + "/Patio" + n + ".jpg", {2000, 1500}, "JPG"));
        // None of the three sources is 624 x 377, and this one also has its extension in capitals;
        // all must end as .jpg files of the one size.
        ASSERT_TRUE(WriteTwoColourPicture(source_.path() + "/Roof" + n + ".BMP", {624, 200}, "BMP"));
        ShowMainWindow(language, {});
        // Messages from opening the main window are dropped here, so the check after the designer
        // closes covers the designer's alone.
        TestMessages().Clear();
        OpenDesigner([&](TfrmEditImage& window) {
            Choose("Garden" + n + ".bmp");
            window.mnuitemOpenNew->trigger();
            ASSERT_EQ(window.lsvRooms->selectedItems().size(), 1);
            EXPECT_EQ(window.lsvRooms->selectedItems().first()->text(1), QString::number(window.OpenRoomID().value_or(0)))
                << "the new room is selected and open";
            Choose("Patio" + n + ".jpg");
            window.mnuitemOpenNew->trigger();
            // The room's number is kept to show that a new picture changes the open room and does
            // not make another.
            const std::optional<int> patio = window.OpenRoomID();
            Choose("Roof" + n + ".BMP");
            window.mnuitemAlterRoomPic->trigger();
            EXPECT_EQ(window.OpenRoomID(), patio);
            EXPECT_EQ(window.imgRoom->pixmap().size(), QSize(624, 377));
        });
        EXPECT_EQ(TestMessages().Messages, QStringList());
        mainWindow.reset();
    }
    // Each pass adds two rooms, and every room has six scenes. Room 2 was made from Patio0 and now
    // carries Roof0.jpg, the name of its new picture.
    EXPECT_EQ(RoomsWithScenes(), QStringList({"1,Garden0.jpg,6", "2,Roof0.jpg,6", "3,Garden1.jpg,6", "4,Roof1.jpg,6"}));
    // Hidden files are listed too, so a leftover working file would make the comparison fail. The
    // Patio pictures must be gone, as their rooms no longer use them.
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    EXPECT_EQ(files, QStringList({"Garden0.jpg", "Garden1.jpg", "Roof0.jpg", "Roof1.jpg"}));
    for (const QString& file : files)
        EXPECT_EQ(DecodeDesignerPicture(FileBytes(folder + '/' + file)).size(), QSize(624, 377)) << file.toStdString();
}

} // namespace

} // namespace test_RoomPicturesFromMainWindow
