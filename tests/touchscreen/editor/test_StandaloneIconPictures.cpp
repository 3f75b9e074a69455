// The stand-alone designer's icon pictures on its canvas: the folder Icon1/ filled from the shipped pictures when
// the window opens (never while it is only built), a picture the installer put there kept, each icon drawn as the
// on picture of its tool (pixel for pixel), a named tile where the picture is missing or does not read, and a
// replaced picture shown the next time the room is shown.

#include "tests/touchscreen/protocol/StandaloneTestSupport.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/zanDesignerPictureReader.h"
#include "touchscreen/standalone/Umain.h"
#include "touchscreen/standalone/zanStandaloneIconCanvas.h"
#include "touchscreen/standalone/zanStandaloneIconFiles.h"
#include "touchscreen/standalone/zanStandaloneIconImage.h"
#include "touchscreen/standalone/zanStandaloneLists.h"
#include "touchscreen/standalone/zanStandaloneRoomPage.h"
#include "touchscreen/zanTouchScreenForms.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

namespace test_StandaloneIconPictures {

namespace {

using namespace StandaloneLists;
namespace Files = StandaloneIconFiles;

class IconPicturesTest : public TStandaloneTest {
protected:
    void SetUp() override
    {
        TStandaloneTest::SetUp();
        RegisterTouchScreenForms();
    }
    void TearDown() override
    {
        window.reset();
        TStandaloneTest::TearDown();
    }
    // Builds the designer as the menu does; `shown` opens it as the installer sees it.
    void Build()
    {
        window.reset(static_cast<TfrmTouchScreen*>(CreateRegisteredForm("frmTouchScreen")));
        ASSERT_NE(window, nullptr);
        page = window->tabbasic;
    }
    void Open()
    {
        Build();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        page->SelectRoom(0);
        page->DeleteAllClick();
    }
    // Shows the first room again as a click on its node does.
    void ShowRoomAgain()
    {
        const QRect node = page->TvRmInfo->visualItemRect(page->TvRmInfo->topLevelItem(0));
        QTest::mouseClick(page->TvRmInfo->viewport(), Qt::LeftButton, {}, node.center());
    }
    QString IconFolder() const { return UserFilePath(UserFile::StandaloneIcons); }
    static void WritePicture(const QString& path, QSize size, QColor colour)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(path, "JPG", 100)) << path.toStdString();
    }
    // What the canvas draws for the icon of the slot.
    QImage Drawn(int slot) const
    {
        QToolButton* icon = page->grpImage->IconOfSlot(slot);
        return icon ? icon->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
    }
    static QImage FilePicture(const QString& path)
    {
        return ReadDesignerPicture(path).convertToFormat(QImage::Format_RGB32);
    }
    std::unique_ptr<TfrmTouchScreen> window;
    TStandaloneRoomPage* page = nullptr;
};

TEST_F(IconPicturesTest, BuildingTheWindowMakesNoFolderAndOpeningItFillsTheFolderFromTheShippedPictures)
{
    Build();
    EXPECT_FALSE(QDir(IconFolder()).exists()) << "a window only built touches no file";
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    for (int tool = 0; tool < ToolCount; ++tool)
        for (const QString& name : {Files::OnPictureName(tool), Files::OffPictureName(tool)}) {
            QFile copied(IconFolder() + '/' + name);
            QFile shipped(ShippedFilePath(UserFile::StandaloneIcons + '/' + name));
            ASSERT_TRUE(copied.open(QIODevice::ReadOnly)) << name.toStdString();
            ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << name.toStdString();
            EXPECT_EQ(copied.readAll(), shipped.readAll()) << name.toStdString();
        }
}

TEST_F(IconPicturesTest, EachIconIsDrawnAsTheOnPictureOfItsToolSeventySevenHigh)
{
    Open();
    const int tools[] = {Light, AirConditioner, Dvd, Curtain, Tv, Scene};
    for (const int tool : tools)
        page->AddIconOfTool(tool);
    for (int slot = 0; slot < int(std::size(tools)); ++slot) {
        SCOPED_TRACE(ToolNames()[tools[slot]].toStdString());
        const QImage file = FilePicture(Files::PicturePath(Files::OnPictureName(tools[slot])));
        ASSERT_EQ(file.height(), TStandaloneIconCanvas::IconHeight);
        EXPECT_EQ(Drawn(slot), file);
    }
    // Distinct tools, distinct pictures.
    EXPECT_NE(Drawn(0), Drawn(1));
}

TEST_F(IconPicturesTest, AMissingOrUnreadablePictureLeavesANamedTileThatStillSelectsItsIcon)
{
    ASSERT_TRUE(Files::Prepare());
    ASSERT_TRUE(QFile::remove(Files::PicturePath(Files::OnPictureName(AirConditioner))));
    {
        QFile damaged(Files::PicturePath(Files::OnPictureName(Dvd)));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write(QByteArray("\xFF\xD8\xFF\xE0 not a picture", 18));
    }
    Open();
    // Opening fills only what the folder lacks: the damaged picture stays, the deleted one comes back.
    EXPECT_TRUE(QFile::exists(Files::PicturePath(Files::OnPictureName(AirConditioner))));
    ASSERT_TRUE(QFile::remove(Files::PicturePath(Files::OnPictureName(AirConditioner))));
    for (const int tool : {Light, AirConditioner, Dvd})
        page->AddIconOfTool(tool);

    EXPECT_EQ(Drawn(0), FilePicture(Files::PicturePath(Files::OnPictureName(Light))));
    for (const int tool : {AirConditioner, Dvd}) {
        const int slot = tool; // placed after the light in tool order
        auto* tile = dynamic_cast<TStandaloneIconImage*>(page->grpImage->IconOfSlot(slot));
        ASSERT_NE(tile, nullptr);
        EXPECT_TRUE(tile->Picture().isNull()) << "a tile is drawn, not a picture";
        EXPECT_EQ(tile->text(), ToolNames()[tool] + QStringLiteral("\nDevice %1").arg(slot + 1));
        EXPECT_EQ(tile->height(), TStandaloneIconCanvas::IconHeight);
    }
    QTest::mouseClick(page->grpImage->IconOfSlot(2), Qt::LeftButton);
    EXPECT_EQ(page->asdIconProperty->Cells(1, 2), ToolNames()[Dvd]);
}

TEST_F(IconPicturesTest, APictureOfTheInstallersOwnIsKeptAndAReplacedOneShowsWhenTheRoomIsShownAgain)
{
    // The installer's own light picture, named in another letter case, before the designer first opens.
    ASSERT_TRUE(QDir().mkpath(IconFolder()));
    const QString own = IconFolder() + "/001.JPG";
    WritePicture(own, QSize(77, 77), Qt::red);
    QFile ownFile(own);
    ASSERT_TRUE(ownFile.open(QIODevice::ReadOnly));
    const QByteArray ownBytes = ownFile.readAll();
    ownFile.close();

    Open();
    EXPECT_EQ(QDir(IconFolder()).entryList({"001.*"}, QDir::Files, QDir::Name), QStringList({"001.JPG"}));
    ASSERT_TRUE(ownFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(ownFile.readAll(), ownBytes);
    page->AddIconOfTool(Light);
    EXPECT_EQ(Drawn(0), FilePicture(own));

    // Replaced by a taller picture of another colour: brought to the icon's height with its shape kept.
    WritePicture(own, QSize(100, 200), Qt::blue);
    ShowRoomAgain();
    const QImage drawn = Drawn(0);
    EXPECT_EQ(drawn.height(), TStandaloneIconCanvas::IconHeight);
    EXPECT_NEAR(drawn.width(), 77 / 2, 1);
    const QColor centre = drawn.pixelColor(drawn.rect().center());
    EXPECT_GT(centre.blue(), 200);
    EXPECT_LT(centre.red(), 60);
}

} // namespace

} // namespace test_StandaloneIconPictures
