// The room designer window on a throw-away project: placing objects with the icon tool bar (numbers, remark,
// positions kept inside the picture), dragging them (one write per drop), deleting one, all or the room, the
// current object reset when another room opens, a room whose picture is gone, a refused insert, and every
// command with no room open.

#include "tests/support/ModalDialogShows.h"
#include "tests/support/TestEnvironment.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/program/zanProgramDir.h"
#include "mainwindow/settings/zanSkin.h"
#include "touchscreen/design/unitEditAllLamp.h"
#include "touchscreen/design/unitEditImage.h"
#include "touchscreen/design/unitEditRoomName.h"
#include "touchscreen/design/unitModifyIconOfCurObject.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanObjectImage.h"
#include "touchscreen/design/zanObjectInfo.h"
#include "touchscreen/design/zanRoomStore.h"
#include "touchscreen/icons/unitSetTSIcon.h"
#include "touchscreen/link/unitPCToTouchScreen.h"
#include "touchscreen/timer/unitEditTouchScreen.h"
#include "touchscreen/zanTouchScreenForms.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/forms/zanFormRegistry.h"

#include <QAction>
#include <QButtonGroup>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QPushButton>
#include <QTabWidget>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

namespace test_EditImage {

namespace {

// The same number serves as the tail of the tool button's name, as the ID in defTouchScreenIcon
// and as the LampIconToolID of the objects placed, so the tests use it for all three.
constexpr int LampIcon = 1;   // a built-in lamp icon with its pictures shipped

// Each test starts with two rooms on full-size pictures and no window. The usual order is Open,
// OpenRoom, ChooseLampTool, ClickPicture: the tool refuses to be chosen without a room, and a
// click without a tool places nothing. Results are read twice, from the table with Objects and
// from the window with ShownPositions, so that a row without its image, or the reverse, shows up.
// Tests that need a further room make it before Open.
class EditImageTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        // The messages are compared with English literals, so the language number must match the
        // file opened just before.
        LanguageType = 1;
        // At scale 1 a click position, an image position and the stored X and Y are the same
        // numbers.
        ScreenScaleX = ScreenScaleY = 1.0f;
        // The room pictures below are saved into these folders. A failed assertion here ends
        // SetUp, and the test body is then not run.
        ASSERT_TRUE(PrepareDesignerFolders());
        RegisterTouchScreenForms();
        // The order matters: the tests expect Hall to be room 1 and Study room 2, both in the
        // list's texts and in the table.
        hall = Room("Hall.bmp", true);
        study = Room("Study.bmp", true);
    }
    void TearDown() override
    {
        // The window goes before the base class ends the test. Left to the fixture's destructor it
        // would live on past TearDown.
        window.reset();
        TZanTest::TearDown();
    }

    // A room on a picture as large as the designer's picture area (625 x 377, or the size given), with or
    // without its picture file.
    int Room(const QString& picture, bool withFile, QSize size = {625, 377})
    {
        // The row is made whether or not a picture follows. A failure is reported with EXPECT
        // because ASSERT cannot be used in a function that returns a value; the caller then gets
        // -1.
        const std::optional<int> id = TRoomStore::NewRoom(picture);
        EXPECT_TRUE(id.has_value());
        if (withFile) {
            QImage image(size, QImage::Format_RGB32);
            // The plain dark cyan is also the colour the background test looks for around an icon.
            image.fill(Qt::darkCyan);
            EXPECT_TRUE(image.save(UserFilePath(UserFile::DesignerRoomPictures) + '/' + picture, "BMP"));
        }
        return id.value_or(-1);
    }
    void Open()
    {
        window = std::make_unique<TfrmEditImage>();
        window->show();
        // Mouse events and the isVisible checks need a window that is really on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Whatever was reported during opening is dropped, so a test sees only the messages of its
        // own steps.
        TestMessages().Clear();
    }
    // Making the row current is what opens the room, as a user's click would. The room number
    // stands in column 1 of the list. Setting a row that is already current changes nothing, so
    // opening the same room afresh takes a detour through another one. If the list has no such
    // row, the loop does nothing and the assertion at the end fails.
    void OpenRoom(int roomID)
    {
        QTreeWidget* rooms = window->lsvRooms;
        for (int row = 0; row < rooms->topLevelItemCount(); ++row)
            if (rooms->topLevelItem(row)->text(1) == QString::number(roomID))
                rooms->setCurrentItem(rooms->topLevelItem(row));
        ASSERT_EQ(window->OpenRoomID(), roomID);
    }
    QToolButton* ToolOf(int iconID) const
    {
        // The result is null when the tool bar has no button for the icon, so callers check it
        // before the first use.
        return window->tobarLamp->findChild<QToolButton*>(QStringLiteral("tobtnIcon%1").arg(iconID));
    }
    void ChooseLampTool()
    {
        QToolButton* tool = ToolOf(LampIcon);
        ASSERT_NE(tool, nullptr);
        QTest::mouseClick(tool, Qt::LeftButton);
        // The click has to leave the tool pressed. A failure ends only this helper, not the
        // calling test, whose next picture clicks would then place nothing.
        ASSERT_TRUE(tool->isChecked());
    }
    // The position counts from the top left corner of the room picture, not of the window.
    void ClickPicture(int x, int y) { QTest::mouseClick(window->imgRoom, Qt::LeftButton, {}, QPoint(x, y)); }
    // Each object comes back as one text "LampID,X,Y,icon,remark", for example "0,100,100,1,Lamp".
    // The order by LampID keeps the comparison with a fixed list stable.
    QStringList Objects(int roomID) const
    {
        return TableRows(QStringLiteral("select LampID, X, Y, LampIconToolID, LampRemark from tblGraphicsLampInfo "
                                        "where RoomID=%1 order by LampID")
                             .arg(roomID));
    }
    // Gives one entry per image, in the order of the window's list. A hidden or destroyed image
    // gives (-1, -1) instead of being skipped, so that a leftover image makes the comparison fail.
    QList<QPoint> ShownPositions() const
    {
        QList<QPoint> positions;
        for (const QPointer<TObjectImage>& image : window->ObjectImages())
            positions << (image && image->isVisible() ? image->pos() : QPoint(-1, -1));
        return positions;
    }

    // Declared before the window, so it is destroyed after it.
    TTempUserDir user_;
    int hall = 0;
    int study = 0;
    std::unique_ptr<TfrmEditImage> window;
};

// The click becomes the top left corner of the new image. The third click lies too near the edge:
// with an image 60 wide and high the limits are 625 - 60 = 565 and 377 - 60 = 317, so (600, 370)
// is both stored and shown as (565, 317).
TEST_F(EditImageTest, ClicksWithALampToolPlaceNumberedObjectsKeptInsideThePicture)
{
    Open();
    OpenRoom(hall);
    ChooseLampTool();
    ClickPicture(100, 100);
    ClickPicture(200, 150);
    ClickPicture(600, 370);
    EXPECT_EQ(Objects(hall), QStringList({"0,100,100,1,Lamp", "1,200,150,1,Lamp", "2,565,317,1,Lamp"}))
        << "an object near the edge is stored where its image is shown";
    EXPECT_EQ(ShownPositions(), QList<QPoint>({{100, 100}, {200, 150}, {565, 317}}));
    EXPECT_TRUE(ToolOf(LampIcon)->isChecked()) << "the tool stays chosen for further objects";
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
}

// The limits come from the picture and not from the 625 x 377 area around it: 300 - 60 = 240 and
// 200 - 60 = 140. The click at (500, 350) lies beyond the picture and still places an object,
// moved to that corner.
TEST_F(EditImageTest, OnAPictureSmallerThanTheAreaObjectsStayOnThePicture)
{
    const int small = Room("Closet.bmp", true, {300, 200});
    Open();
    OpenRoom(small);
    ChooseLampTool();
    ClickPicture(500, 350);
    EXPECT_EQ(Objects(small), QStringList({"0,240,140,1,Lamp"}));
    TObjectImage* image = window->ObjectImages().value(0);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pos(), QPoint(240, 140));
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(1, 1));
    // Mouse positions count from the image itself. From the press at (1, 1) this is a move of
    // (-501, +29), so the image would go to (-261, 169). X is held at 0 and Y at 140.
    QTest::mouseMove(image, QPoint(-500, 30));
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(-500, 30));
    EXPECT_EQ(Objects(small), QStringList({"0,0,140,1,Lamp"}));
}

// The drag is followed step by step: the press selects, the moves shift only the image, and the
// release writes the row. The position is kept inside the picture during the moves too, not just
// at the drop.
TEST_F(EditImageTest, DraggingAnObjectKeepsItInsideAndStoresTheDropOnceReleasingTheTool)
{
    Open();
    OpenRoom(hall);
    ChooseLampTool();
    ClickPicture(100, 100);
    TObjectImage* image = window->ObjectImages().value(0);
    ASSERT_NE(image, nullptr);
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(10, 10));
    // CurrentLampID is an optional. An empty one is not equal to 0, so this also fails when no
    // object is current.
    EXPECT_EQ(window->CurrentLampID(), 0);
    EXPECT_TRUE(image->IsSelected());
    EXPECT_EQ(window->lblLampIDValue->text(), "0");
    // The pointer goes from (10, 10) to (300, 20) on the image, a move of (290, 10), which takes
    // it from (100, 100) to (390, 110).
    QTest::mouseMove(image, QPoint(300, 20));
    EXPECT_EQ(image->pos(), QPoint(390, 110));
    EXPECT_EQ(Objects(hall), QStringList({"0,100,100,1,Lamp"})) << "nothing is written while the drag goes on";
    EXPECT_FALSE(ToolOf(LampIcon)->isChecked()) << "dragging releases the placing tool";
    QTest::mouseMove(image, QPoint(900, 900));
    // The release position counts from the image where it now stands, at the limit. It asks for a
    // place still further out and is held at the same corner.
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(900, 900));
    EXPECT_EQ(image->pos(), QPoint(565, 317));
    EXPECT_EQ(Objects(hall), QStringList({"0,565,317,1,Lamp"}));
    EXPECT_EQ(window->lblXValue->text(), "565");
    EXPECT_TRUE(image->IsSelected()) << "the dropped object stays selected";
    // The object has moved to the far corner, so this point is bare picture.
    ClickPicture(10, 10);
    EXPECT_FALSE(image->IsSelected());
    EXPECT_EQ(Objects(hall).size(), 1) << "without a tool a click on the picture places nothing";
}

// The icon pictures' background is the colour of their bottom-left pixel: over the room it is left out, so that
// only the icon hides the room; the pressed object is drawn whole, which marks it as selected. The shipped lamp
// icon (false) has that colour in every corner; the other icon (true) has another colour in its top-left corner.
class ObjectBackgroundTest : public EditImageTest, public ::testing::WithParamInterface<bool> {};

// Two objects with the same icon lie side by side, one selected and one not. The window is painted
// into an image, and two points of each object are compared: the bottom left corner, which is
// background, and a point where the icon draws. Only the corner may differ between the two
// objects.
TEST_P(ObjectBackgroundTest, ObjectsLetTheRoomShowAroundTheirIconAndTheSelectedOneIsDrawnWhole)
{
    if (GetParam()) {
        // The replacement picture is magenta with a yellow square in the top left corner and a
        // blue one in the middle. A background colour taken from the top left corner would be
        // yellow and leave the magenta showing. With a side of 60 the middle line is y = 30, which
        // crosses the blue square at x = 20, so the search for a drawn point below succeeds.
        QImage corners(ObjectIconSide, ObjectIconSide, QImage::Format_RGB32);
        corners.fill(Qt::magenta);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                corners.setPixelColor(x, y, Qt::yellow);
        for (int y = 20; y < 40; ++y)
            for (int x = 20; x < 40; ++x)
                corners.setPixelColor(x, y, Qt::blue);
        const QString lampPicture =
            TableRows(QStringLiteral("select BMPOnFileName from defTouchScreenIcon where ID=%1").arg(LampIcon)).value(0);
        // The file is replaced before the window is made, so the designer starts with the new
        // picture.
        ASSERT_TRUE(corners.save(IconPicturePath(lampPicture), "BMP"));
    }
    Open();
    OpenRoom(hall);
    ChooseLampTool();
    // The objects are 200 apart and do not overlap, so a point of one never shows the other.
    ClickPicture(100, 100);
    ClickPicture(300, 100);
    TObjectImage* other = window->ObjectImages().value(0);
    TObjectImage* selected = window->ObjectImages().value(1);
    ASSERT_TRUE(other && selected);
    // A press and release at one point selects the object without moving it, and the first object
    // stays unselected.
    QTest::mouseClick(selected, Qt::LeftButton, {}, QPoint(30, 30));
    ASSERT_TRUE(selected->IsSelected());

    // The expected colours are read from the same file the icon comes from, so the test holds for
    // the shipped picture and for the replaced one.
    const QImage icon(
        IconPicturePath(TableRows(QStringLiteral("select BMPOnFileName from defTouchScreenIcon where ID=%1")
                                      .arg(LampIcon))
                            .value(0)));
    ASSERT_FALSE(icon.isNull());
    const QPoint corner(0, icon.height() - 1);
    const QColor background = icon.pixelColor(corner);
    const QColor room(Qt::darkCyan);
    // With equal colours the corner would look the same whether the background is left out or
    // drawn, and the test would prove nothing.
    ASSERT_NE(background, room);
    // A point of the icon itself, on its middle line.
    QPoint drawn(0, icon.height() / 2);
    // The walk goes from the left edge to the first pixel unlike the background. The width is
    // tested before the pixel is read, so a line of pure background ends at x = width and fails
    // the assertion that follows.
    while (drawn.x() < icon.width() && icon.pixelColor(drawn) == background)
        drawn.rx()++;
    ASSERT_LT(drawn.x(), icon.width()) << "the icon draws something on its middle line";

    // Without a skin and in each skin, which gives every widget a background of its own.
    TSkinData skin;
    // The skin is switched off however the test ends, also when a failed assertion leaves the loop
    // early. The guard is declared after the skin and so runs while the skin still exists.
    const auto noSkin = qScopeGuard([&skin] { skin.SetActive(false); });
    // Number -1 stands for no skin, the others count the skins from 0. The cast keeps the
    // comparison signed: against an unsigned size -1 would become a huge number and the loop would
    // not run at all.
    for (int number = -1; number < int(SkinItemNames.size()); ++number) {
        SCOPED_TRACE(number < 0 ? std::string("no skin") : "skin " + std::to_string(number));
        if (number >= 0)
            ASSERT_TRUE(skin.LoadFromFile(SkinFilePath(number)));
        skin.SetActive(number >= 0);
        // The whole group box is painted with its children, so the result shows the images over
        // the room picture. Points are looked up at pos() plus a point of the icon, which requires
        // both to count from the same corner.
        const QImage shown = window->grpImage->grab().toImage();
        // Colours are compared as "#rrggbb" names, which makes a failure readable and leaves the
        // alpha value out.
        const auto shownAt = [&shown](const QPoint& point) { return shown.pixelColor(point).name(); };
        EXPECT_EQ(shownAt(other->pos() + corner), room.name()) << "the room shows around an icon";
        EXPECT_EQ(shownAt(other->pos() + drawn), icon.pixelColor(drawn).name());
        EXPECT_EQ(shownAt(selected->pos() + corner), background.name()) << "the selected one hides the room";
        EXPECT_EQ(shownAt(selected->pos() + drawn), icon.pixelColor(drawn).name());
    }
}

// Bool() runs the test with false and then true. The names may hold only letters, digits and
// underscores and must differ, as the test framework requires.
INSTANTIATE_TEST_SUITE_P(CornersAlikeOrNot, ObjectBackgroundTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "TopLeftCornerDiffers" : "ShippedLampIcon"; });

// Objects 0, 1 and 2 are placed and number 1 is deleted. The next object gets 3, not the free 1,
// as long as the room stays open. Opening the room again closes the gap: 2 becomes 1 and 3 becomes
// 2.
TEST_F(EditImageTest, ADeletedObjectsNumberIsNotReusedUntilTheRoomIsOpenedAgain)
{
    Open();
    OpenRoom(hall);
    ChooseLampTool();
    for (int x : {10, 110, 210})
        ClickPicture(x, 50);
    QTest::mouseClick(window->ObjectImages().value(1), Qt::LeftButton);
    TestMessages().Answers = {true};
    window->pomnuitemDeleteLamp->trigger();
    EXPECT_EQ(TestMessages().Questions.size(), 1);
    // The deleted object's image stays in the list, only hidden, so index 1 is still valid here
    // and the images behind it keep their places.
    EXPECT_FALSE(window->ObjectImages().value(1)->isVisible());
    EXPECT_FALSE(window->CurrentLampID().has_value());
    ChooseLampTool();
    ClickPicture(310, 50);
    EXPECT_EQ(Objects(hall), QStringList({"0,10,50,1,Lamp", "2,210,50,1,Lamp", "3,310,50,1,Lamp"}));
    // Going to the other room and back makes the designer load the hall again, which is when the
    // numbers are closed up in the table.
    OpenRoom(study);
    OpenRoom(hall);
    EXPECT_EQ(Objects(hall), QStringList({"0,10,50,1,Lamp", "1,210,50,1,Lamp", "2,310,50,1,Lamp"}));
    EXPECT_EQ(ShownPositions(), QList<QPoint>({{10, 50}, {210, 50}, {310, 50}}));

    // All objects at once, after asking.
    QTest::mouseClick(window->ObjectImages().value(0), Qt::LeftButton);
    // Answers are used up one per question: the first trigger gets No, the second Yes.
    TestMessages().Answers = {false, true};
    window->pomnuitemDeleteAll->trigger();
    EXPECT_EQ(Objects(hall).size(), 3) << "No keeps them";
    window->pomnuitemDeleteAll->trigger();
    EXPECT_TRUE(Objects(hall).isEmpty());
    EXPECT_TRUE(window->ObjectImages().isEmpty());
}

TEST_F(EditImageTest, OpeningAnotherRoomLeavesNoCurrentObjectSoADeleteThereRemovesNothing)
{
    // Both rooms hold an object with number 0 on purpose. A current number left over from the hall
    // would fit the study's object, and the delete would hit it.
    ASSERT_TRUE(TRoomStore::PlaceObject(hall, 0, 10, 10, LampIcon));
    ASSERT_TRUE(TRoomStore::PlaceObject(study, 0, 20, 20, LampIcon));
    Open();
    OpenRoom(hall);
    QTest::mouseClick(window->ObjectImages().value(0), Qt::LeftButton);
    ASSERT_EQ(window->CurrentLampID(), 0);
    OpenRoom(study);
    EXPECT_FALSE(window->CurrentLampID().has_value());
    // Any question would now be answered with Yes, so a delete that gets as far as asking would
    // also be carried out and show in the rows.
    TestMessages().DefaultAnswer = true;
    window->pomnuitemDeleteLamp->trigger();
    window->pomnuitemDeleteAll->trigger();
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
    EXPECT_EQ(Objects(study), QStringList({"0,20,20,1,Lamp"}));
    EXPECT_EQ(Objects(hall), QStringList({"0,10,10,1,Lamp"}));
}

// A room just opened shows its last object in the side panel, yet no object is pressed: the properties of one
// object say that one must be chosen, and open for the object pressed. A click on an empty spot of the picture
// empties the side panel, and the object commands are again as before any press: the properties ask for an
// object, the delete neither asks nor deletes the object pressed before.
TEST_F(EditImageTest, ObjectPropertiesWithNoObjectPressedSayThatOneMustBeChosen)
{
    ASSERT_TRUE(TRoomStore::PlaceObject(hall, 0, 10, 10, LampIcon));
    // With two objects the last one is number 1, which tells "the last object is shown" apart from
    // "the first one is shown".
    ASSERT_TRUE(TRoomStore::PlaceObject(hall, 1, 110, 10, LampIcon));
    Open();
    OpenRoom(hall);
    ASSERT_EQ(window->lblLampIDValue->text(), "1");
    ASSERT_FALSE(window->CurrentLampID().has_value());
    window->mnuitemSetLampProperty->trigger();
    EXPECT_EQ(TestMessages().Messages, QStringList({"Please choose an object on the room picture first!"}));

    TestMessages().Clear();
    QTest::mouseClick(window->ObjectImages().value(0), Qt::LeftButton);
    // The result says whether a window of this type came up while the command ran. Its contents do
    // not matter here, hence the empty step.
    EXPECT_TRUE(ThroughModalDialog<TfrmEditAllLamp>([this] { window->mnuitemSetLampProperty->trigger(); },
                                                    [](TfrmEditAllLamp&) {}));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();

    // The objects cover x from 10 to 70 and from 110 to 170 near the top edge, so (300, 200) is
    // bare picture.
    ClickPicture(300, 200);
    ASSERT_EQ(window->lblLampIDValue->text(), QString());
    EXPECT_FALSE(ThroughModalDialog<TfrmEditAllLamp>([this] { window->mnuitemSetLampProperty->trigger(); },
                                                     [](TfrmEditAllLamp&) {}))
        << "opened for the object pressed before";
    EXPECT_EQ(TestMessages().Messages, QStringList({"Please choose an object on the room picture first!"}));
    // A Yes is ready for any question, so a wrong delete would remove a row as well as ask.
    TestMessages().DefaultAnswer = true;
    window->pomnuitemDeleteLamp->trigger();
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
    EXPECT_EQ(Objects(hall), QStringList({"0,10,10,1,Lamp", "1,110,10,1,Lamp"}));
}

TEST_F(EditImageTest, AnotherIconAndARoomNameChosenInTheirDialogsShowInTheDesigner)
{
    // Used both as the row in the dialog's list and as the icon number expected in the table: the
    // list counts from 0, so icon 7 is its eighth row.
    constexpr int curtainIcon = 7;
    Open();
    OpenRoom(hall);
    ChooseLampTool();
    ClickPicture(100, 100);
    TObjectImage* image = window->ObjectImages().value(0);
    ASSERT_NE(image, nullptr);
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(10, 10));
    // Released where it was pressed: the object becomes current and keeps its place, which the row
    // with 100,100 confirms further down.
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(window->CurrentLampID(), 0);

    EXPECT_TRUE(ThroughModalDialog<TfrmModifyIconOfCurObject>(
        [this] { window->pomnuitemModifyIconOfCurObject->trigger(); },
        [](TfrmModifyIconOfCurObject& dialog) {
            QListWidgetItem* curtain = dialog.lsv->item(curtainIcon);
            // List rows are painted on the viewport, so the click must go there, at the middle of
            // the row's rectangle.
            QTest::mouseClick(dialog.lsv->viewport(), Qt::LeftButton, {}, dialog.lsv->visualItemRect(curtain).center());
            QTest::mouseClick(dialog.bitbtnApply, Qt::LeftButton);
        }));
    EXPECT_EQ(TRoomStore::ObjectKind(hall, 0), TObjectKind::Curtain);
    // Only the icon number changes; the number, the place and the remark of the object stay.
    EXPECT_EQ(Objects(hall), QStringList({"0,100,100,7,Lamp"}));
    ASSERT_NE(window->ObjectImages().value(0), nullptr) << "the room is opened again with the new icon";

    EXPECT_TRUE(ThroughModalDialog<TfrmEditRoomName>([this] { window->pomnuitemEditRoomRemark->trigger(); },
                                                     [](TfrmEditRoomName& dialog) {
                                                         // The old name is selected first so that typing
                                                         // replaces it instead of adding to it.
                                                         dialog.editRoomName->selectAll();
                                                         QTest::keyClicks(dialog.editRoomName, "Garden");
                                                         QTest::mouseClick(dialog.bitbtnSave, Qt::LeftButton);
                                                     }));
    EXPECT_EQ(window->lsvRooms->topLevelItem(0)->text(0), "Room:1 Name:Garden");
    // The room's name is the name of its picture file, so renaming the room must move the file
    // along: the new one exists and the old one is gone.
    EXPECT_TRUE(QFile::exists(UserFilePath(UserFile::DesignerRoomPictures) + "/Garden.bmp"));
    EXPECT_FALSE(QFile::exists(UserFilePath(UserFile::DesignerRoomPictures) + "/Hall.bmp"));
}

TEST_F(EditImageTest, TheSearchListsMatchingRoomsAndARoomWithoutItsPictureIsMarkedAndKept)
{
    const int lost = Room("Lost.bmp", false);
    Open();
    const auto listed = [this] {
        QStringList rooms;
        for (int row = 0; row < window->lsvRooms->topLevelItemCount(); ++row)
            rooms << window->lsvRooms->topLevelItem(row)->text(0);
        return rooms;
    };
    EXPECT_EQ(listed(), QStringList({"Room:1 Name:Hall", "Room:2 Name:Study", "Room:3 Name:Lost (picture missing)"}));
    // The search ignores case, as "st" finds Study and "HALL" finds Hall. The quote and the
    // percent sign are taken as plain characters: in an SQL text the one would end the string and
    // the other, as a wildcard, would match every room.
    const struct {
        const char* Search;
        QStringList Rooms;
        bool NoneFound;
    } cases[] = {
        {"st", {"Room:2 Name:Study", "Room:3 Name:Lost (picture missing)"}, false},
        {"HALL", {"Room:1 Name:Hall"}, false},
        {"'", {}, true},
        {"%", {}, true},
    };
    for (const auto& c : cases) {
        TestMessages().Clear();
        window->editRoomPicName->setText(QLatin1String(c.Search));
        QTest::keyClick(window->editRoomPicName, Qt::Key_Return);
        EXPECT_EQ(listed(), c.Rooms) << c.Search;
        EXPECT_EQ(TestMessages().Messages, c.NoneFound ? QStringList({"No room matches the search."}) : QStringList())
            << c.Search;
    }
    // The last search left the list empty. An empty search brings all rooms back, without which
    // OpenRoom would find no row for the lost room.
    window->editRoomPicName->clear();
    window->bitbtnSearchRoomClick();
    TestMessages().Clear();
    // The room does become the open one although its picture cannot be shown; OpenRoom itself
    // asserts that.
    OpenRoom(lost);
    EXPECT_EQ(TestMessages().Messages, QStringList({"The picture of this room is missing."}));
    EXPECT_FALSE(window->imgRoom->isVisible());
    EXPECT_EQ(TableRows(QStringLiteral("select RoomID from tblGraphicsRoomInfo order by RoomID")),
              QStringList({"1", "2", "3"}));
}

TEST_F(EditImageTest, AToolNeedsAnOpenRoomAndARefusedInsertLeavesNoImage)
{
    Open();
    QToolButton* tool = ToolOf(LampIcon);
    ASSERT_NE(tool, nullptr);
    QTest::mouseClick(tool, Qt::LeftButton);
    // The refused tool springs back, so it does not stay pressed and look chosen.
    EXPECT_FALSE(tool->isChecked());
    EXPECT_EQ(TestMessages().Messages, QStringList({"Please open a room before choosing an icon!"}));

    OpenRoom(hall);
    ChooseLampTool();
    // The icon leaves the library while its tool is chosen: the store refuses the object.
    ASSERT_TRUE(ExecSQL(QStringLiteral("delete from defTouchScreenIcon where ID=%1").arg(LampIcon)));
    TestMessages().Clear();
    ClickPicture(50, 50);
    EXPECT_TRUE(Objects(hall).isEmpty());
    EXPECT_TRUE(window->ObjectImages().isEmpty()) << "no image stays without its row";
    // One click gives one message, even though both the row and the image had to be given up.
    EXPECT_EQ(TestMessages().Messages.size(), 1);
}

TEST_F(EditImageTest, DeletingTheRoomAsksAndRemovesItWithItsObjects)
{
    ASSERT_TRUE(TRoomStore::PlaceObject(hall, 0, 10, 10, LampIcon));
    Open();
    // No room has been opened yet, so the command explains itself and asks nothing.
    window->pomnuitemDeleteRoom->trigger();
    EXPECT_EQ(TestMessages().Messages, QStringList({"Please open the room to delete first!"}));
    OpenRoom(hall);
    TestMessages().Answers = {false, true};
    window->pomnuitemDeleteRoom->trigger();
    EXPECT_EQ(Objects(hall).size(), 1);
    window->pomnuitemDeleteRoom->trigger();
    EXPECT_TRUE(Objects(hall).isEmpty());
    // Only the study is left in the list, and it is not opened in place of the deleted room.
    EXPECT_EQ(window->lsvRooms->topLevelItemCount(), 1);
    EXPECT_FALSE(window->OpenRoomID().has_value());
    EXPECT_FALSE(window->imgRoom->isVisible());
    EXPECT_TRUE(window->pomnuitemDeleteRoom->isEnabled());
}

TEST_F(EditImageTest, EveryCommandWithoutARoomSaysWhyOrThatItsWindowIsNotAvailable)
{
    // The file chooser is replaced by one that returns an empty path at once, which counts as
    // cancelled. The replacement outlives this window, so the guard on the next line puts the
    // default back for the tests that follow.
    SetPictureChooser([](QWidget*, const QString&) { return QString(); });
    const auto defaultChooser = qScopeGuard([] { SetPictureChooser({}); });
    Open();
    window->lsvRooms->clearSelection();
    ASSERT_FALSE(window->OpenRoomID().has_value());
    // An empty message means that the command must stay silent. Each command runs on its own
    // cleared message list, so a surplus message is found as well as a missing one.
    const struct {
        QAction* Command;
        QString Message;
    } cases[] = {
        {window->mnuitemOpenNew, QString()},   // the chooser cancelled: no room, nothing to say
        {window->mnuitemAlterRoomPic, "Please open a room first!"},
        {window->pomnuitemSetAllLampProperty, "Please open a room first!"},
        {window->pomnuitemEditRoomRemark, "Please open a room first!"},
        {window->pomnuitemSetLampProperty, "Please open a room first!"},
        {window->mnuitemDeleteLamp, QString()},
        {window->pomnuitemModifyIconOfCurObject, QString()},
    };
    for (const auto& c : cases) {
        TestMessages().Clear();
        c.Command->trigger();
        EXPECT_EQ(TestMessages().Messages, c.Message.isEmpty() ? QStringList() : QStringList({c.Message}))
            << c.Command->objectName().toStdString();
    }
    // The icon library needs no room: it opens modally; a library left unchanged keeps the tool bar.
    const int toolButtons = window->toolButtons->buttons().size();
    TestMessages().Clear();
    EXPECT_TRUE(ThroughModalDialog<TfrmSetTSIcon>([&] { window->mnuitemSetIcon->trigger(); },
                                                  [](TfrmSetTSIcon& library) {
                                                      EXPECT_EQ(library.lsv->topLevelItemCount(), 15);
                                                  }));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    EXPECT_EQ(window->toolButtons->buttons().size(), toolButtons);
    // The timer needs no room: its window opens modally with its pages.
    TestMessages().Clear();
    EXPECT_TRUE(ThroughModalDialog<TfrmEditTouchScreen>(
        [&] { window->mnuitemEditTiimer->trigger(); },
        [](TfrmEditTouchScreen& timer) { EXPECT_GE(timer.pageTimer->count(), 2); },
        [](TfrmEditTouchScreen& timer) { timer.close(); }));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    TestMessages().Clear();
    QTest::mouseClick(window->bitbtnSetQue, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList({"Please open a room first!"}));
}

TEST_F(EditImageTest, EachMenuOfTheBarOpensUnderAClickOnItsTitleInBothLanguages)
{
    // The language is set before the window is made, and the window is destroyed at the end of
    // each round, so each one is built wholly in its own language.
    for (const quint8 language : {quint8(1), quint8(0)}) {
        SCOPED_TRACE(int(language));
        OpenLanguageFile(language);
        LanguageType = language;
        Open();
        QMenuBar* bar = window->MainMenu;
        EXPECT_EQ(bar->geometry(), QRect(0, 0, window->width(), bar->sizeHint().height()));
        const auto clickTitle = [bar](QMenu* menu) {
            const QRect title = bar->actionGeometry(menu->menuAction());
            // A title that does not fit into the bar would have no place to click. The assertion
            // ends only this lambda; the calling test goes on.
            ASSERT_TRUE(bar->rect().contains(title)) << menu->title().toStdString();
            QTest::mouseClick(bar, Qt::LeftButton, {}, title.center());
            ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); })) << menu->title().toStdString();
        };
        for (QMenu* menu : {window->mnuFile, window->mnuEdit, window->mnuTransfer, window->mnuBackup}) {
            clickTitle(menu);
            // The open menu is closed again before the next title is clicked, since an open menu
            // would take that click itself.
            QTest::keyClick(menu, Qt::Key_Escape);
            EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
        }
        // An item chosen with the mouse runs its command: the timer window opens over the designer.
        clickTitle(window->mnuEdit);
        EXPECT_TRUE(ThroughModalDialog<TfrmEditTouchScreen>(
            [this] {
                QTest::mouseClick(window->mnuEdit, Qt::LeftButton, {},
                                  window->mnuEdit->actionGeometry(window->mnuitemEditTiimer).center());
            },
            [](TfrmEditTouchScreen&) {}, [](TfrmEditTouchScreen& timer) { timer.close(); }));
        // Assigning a new window in Open would make it before destroying the old one. Resetting
        // here keeps the two from existing at the same time.
        window.reset();
    }
}

TEST_F(EditImageTest, TheTransferMenuOpensTheUploadWindowOverTheDesigner)
{
    Open();
    // Owner and caption are noted while the upload window is up and compared after it has closed.
    QWidget* owner = nullptr;
    QString caption;
    const bool shown = ThroughModalDialog<TfrmPCToTouchScreen>(
        [this] { window->mnuitemPCToTouch->trigger(); },
        [&](TfrmPCToTouchScreen& upload) {
            owner = upload.parentWidget();
            caption = upload.windowTitle();
        });
    EXPECT_TRUE(shown);
    EXPECT_EQ(owner, window.get());
    EXPECT_EQ(caption, GetLanguageText("frmPCToTouchScreen", "05555"));
    EXPECT_EQ(TestMessages().Messages, QStringList()) << "no longer \"not available yet\"";
}

} // namespace

} // namespace test_EditImage
