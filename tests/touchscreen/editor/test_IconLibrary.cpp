// The icon library and its two dialogs driven as the installer drives them, on a throw-away project and user
// folder: the list, adding with the 50 limit, pictures (size, name, built-in icons), deleting with every selected
// icon checked, order numbers and kinds with the apply-to-all box and a failing save, and the close rule.

#include "tests/support/ModalDialogShows.h"
#include "tests/support/TestEnvironment.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanRoomStore.h"
#include "touchscreen/icons/unitAddIcon.h"
#include "touchscreen/icons/unitModifyOrderNO.h"
#include "touchscreen/icons/unitSetTSIcon.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/grids/zanStringGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

namespace test_IconLibrary {

namespace {

// Fixture for the icon window. A test first puts its rows into the table with AddIcon, then calls
// Open, and after that works through real mouse and key events on the window's own widgets.
// Results are read from three places that have to agree: the list, the table (Icons) and the icon
// folder (IconFile). Messages and questions are collected by TestMessages, so a test clears that
// record before the step it wants to judge.
class IconLibraryTest : public TZanTest {
protected:
    // The base set-up runs first, then language and scale are fixed before a window exists. The
    // picture chooser is replaced by a function that notes the filter and hands back nextPicture,
    // so no file dialog opens and waits for a user.
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        LanguageType = 1;
        // Tests below expect shown pictures of exactly 60 by 60 pixels, so the screen scale must
        // not depend on the machine.
        ScreenScaleX = ScreenScaleY = 1.0f;
        ASSERT_TRUE(PrepareDesignerFolders());
        // The function holds a pointer to this fixture, which is why TearDown has to take it out
        // again before the fixture goes.
        SetPictureChooser([this](QWidget*, const QString& filter) {
            filters << filter;
            return nextPicture;
        });
    }
    // The order matters: the window goes first, while the chooser and the project it works with
    // still exist, then the chooser, and the base class last.
    void TearDown() override
    {
        window.reset();
        SetPictureChooser(nullptr);
        TZanTest::TearDown();
    }
    static QString Text(const char* key) { return GetLanguageText("frmSetTSIcon", key); }
    // Icons of the installer's own (no pictures unless given).
    static void AddIcon(int id, int orderNO, int type = 1, const QString& on = {}, const QString& off = {})
    {
        // A failed ASSERT in this helper leaves the helper, not the test that called it. The test
        // goes on with the icon missing, so the first failure reported is the one to look at.
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into defTouchScreenIcon(ID,BMPOnFileName,BMPOffFileName,OrderNO,"
                                           "Type) values(?,?,?,?,?)"),
                            {id, on, off, orderNO, type}));
    }
    // Icons 16 .. 16+count-1 with pictures, so that the library may close.
    static void AddIconsWithPictures(int count)
    {
        for (int i = 0; i < count; ++i)
            AddIcon(16 + i, 16 + i, 1, QStringLiteral("On%1.bmp").arg(16 + i), QStringLiteral("Off%1.bmp").arg(16 + i));
    }
    // Makes a real square bitmap in the throw-away source folder and returns its full path, ready
    // for nextPicture. The side also serves as the blue part of the colour, so it has to stay
    // within 0 to 255, and pictures of different sides differ in colour too.
    QString Bitmap(const QString& name, int side)
    {
        QImage picture(side, side, QImage::Format_RGB32);
        picture.fill(QColor(10, 200, side));
        const QString path = QDir(pictures.path()).filePath(name);
        EXPECT_TRUE(picture.save(path, "BMP"));
        return path;
    }
    // A file that cannot be opened gives a marker text, so that a missing file is not taken for an
    // empty one.
    static QByteArray FileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static QString IconFile(const QString& name) { return QDir(UserFilePath(UserFile::DesignerIcons)).filePath(name); }
    // A snapshot of the whole table, built-in icons included, one comma-joined text per row. Tests
    // take it before an action and compare it afterwards to show that nothing changed. Sorting by
    // ID keeps the comparison independent of the order numbers.
    static QStringList Icons()
    {
        return TableRows("select ID,BMPOnFileName,BMPOffFileName,OrderNO,Type from defTouchScreenIcon order by ID");
    }
    // Call it after the rows are in the table. The messages are cleared last, so whatever the
    // opening itself reports does not count in the test.
    void Open()
    {
        window = std::make_unique<TfrmSetTSIcon>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        TestMessages().Clear();
    }
    // The IDs in the order the list shows them, top to bottom, unlike Icons, which sorts by ID.
    // Use this one to check the sorting.
    QStringList ListedIDs() const
    {
        QStringList ids;
        for (int row = 0; row < window->lsv->topLevelItemCount(); ++row)
            ids << window->lsv->topLevelItem(row)->text(0);
        return ids;
    }
    // Looks the row up by the ID in column 0, because the position depends on the order numbers.
    // Gives null when the icon is not listed, which Click checks before it uses the item.
    QTreeWidgetItem* Item(int id) const
    {
        for (int row = 0; row < window->lsv->topLevelItemCount(); ++row)
            if (window->lsv->topLevelItem(row)->text(0).toInt() == id)
                return window->lsv->topLevelItem(row);
        return nullptr;
    }
    // Clicks the icon's row (Ctrl adds it to the selection).
    void Click(int id, Qt::KeyboardModifiers modifiers = {})
    {
        QTreeWidgetItem* item = Item(id);
        ASSERT_NE(item, nullptr) << id;
        // The row may lie outside the visible part of the list. Without scrolling, the centre of
        // its rectangle could fall outside the viewport and the click would miss it.
        window->lsv->scrollToItem(item);
        QTest::mouseClick(window->lsv->viewport(), Qt::LeftButton, modifiers,
                          window->lsv->visualItemRect(item).center());
    }

    // The dialog the button opens modally; `use` runs in it, then it is closed unless it closed itself.
    template <typename TDialog>
    static bool Through(QPushButton* button, const std::function<void(TDialog&)>& use)
    {
        // The click does not return while the modal dialog is open, so the work on the dialog has
        // to be handed over as a function that runs meanwhile. The last function ends the dialog;
        // without it the click would wait for ever. A dialog that already closed itself, as the
        // add dialog does after adding, is not rejected a second time.
        return ThroughModalDialog<TDialog>([button] { QTest::mouseClick(button, Qt::LeftButton); }, use,
                                           [](TDialog& dialog) {
                                               if (dialog.isVisible())
                                                   dialog.reject();
                                           });
    }

    // Source folder for the pictures a test offers, apart from the icon folder they are copied
    // into. It is removed together with the fixture.
    QTemporaryDir pictures;
    // The path the next call of the chooser returns. An empty one stands for a cancelled chooser.
    QString nextPicture;
    // The filter text of each chooser call, in the order of the calls.
    QStringList filters;
    // Empty until Open is called.
    std::unique_ptr<TfrmSetTSIcon> window;
};

TEST_F(IconLibraryTest, ListsEveryIconButTheDefaultInOrderWithItsKindAndShowsTheChosenOnesPictures)
{
    // Order number 3 is shared with built-in icon 3, so the ID has to decide: 3 comes before 20,
    // and both before icon 4.
    AddIcon(20, 3, 2, QStringLiteral("Lamp1On.bmp"), QStringLiteral("Lamp1Off.bmp"));
    Open();
    const QStringList ids = ListedIDs();
    // The 15 built-in icons and icon 20. The default icon, ID 0, is in the table but not in the
    // list.
    ASSERT_EQ(ids.size(), 16);
    EXPECT_FALSE(ids.contains("0"));
    EXPECT_EQ(ids.mid(0, 5), QStringList({"1", "2", "3", "20", "4"})) << "order number 3, then its ID";
    EXPECT_EQ(Item(20)->text(2), "Curtain");
    EXPECT_EQ(window->lsv->headerItem()->text(1), Text("00016"));

    Click(20);
    EXPECT_EQ(window->stxtOnFileName->text(), "Lamp1On.bmp");
    EXPECT_EQ(window->stxtOffFileName->text(), "Lamp1Off.bmp");
    EXPECT_FALSE(window->imgOn->pixmap().isNull());
    EXPECT_EQ(window->imgOff->pixmap().size(), QSize(60, 60));
}

TEST_F(IconLibraryTest, AddingStopsAtFiftyIconsBesidesTheDefault)
{
    AddIconsWithPictures(33);   // 15 built in + 33 = 48 listed
    Open();
    ASSERT_EQ(window->lsv->topLevelItemCount(), 48);
    // 48 listed: two more; "3" is refused with the range message and becomes "1".
    EXPECT_TRUE(Through<TfrmAddIcon>(window->bitbtnAdd, [](TfrmAddIcon& dialog) {
        EXPECT_EQ(dialog.lblFreeValue->text(), "2");
        EXPECT_EQ(dialog.lblUsedValue->text(), "48");
        ASSERT_TRUE(GiveFocus(dialog.editQtyIconBeAdd));
        QTest::keyClicks(dialog.editQtyIconBeAdd, "3");
        EXPECT_EQ(dialog.editQtyIconBeAdd->text(), "1");
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        // A kind has to be chosen, or the add is refused with a message.
        dialog.cboType->setCurrentIndex(0);
        QTest::mouseClick(dialog.bitbtnAdd, Qt::LeftButton);
    }));
    EXPECT_EQ(window->lsv->topLevelItemCount(), 49);

    // 49 listed: exactly one more.
    TestMessages().Clear();
    EXPECT_TRUE(Through<TfrmAddIcon>(window->bitbtnAdd, [](TfrmAddIcon& dialog) {
        EXPECT_EQ(dialog.FreeCount(), 1);
        dialog.editQtyIconBeAdd->setText("1");
        dialog.cboType->setCurrentIndex(1);
        QTest::mouseClick(dialog.bitbtnAdd, Qt::LeftButton);
    }));
    EXPECT_EQ(window->lsv->topLevelItemCount(), 50);

    // 50 listed: refused before the dialog opens.
    TestMessages().Clear();
    // A plain click, not Through: the refusal comes before a dialog is made, so the click returns
    // by itself. If a dialog did open here, the test would hang at this line.
    QTest::mouseClick(window->bitbtnAdd, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList({Text("00010") + " 50"}));
    EXPECT_EQ(window->lsv->topLevelItemCount(), 50);
}

TEST_F(IconLibraryTest, ThreeIconsAddedAfterTheLargestNumbersHaveNoPicturesAndTheLibraryDoesNotCloseUntilTheyDo)
{
    // The largest ID (20) and the largest order number (18) differ on purpose, so the result shows
    // that each is counted on from its own maximum: the new icons get IDs 21 to 23 with order
    // numbers 19 to 21.
    AddIcon(20, 18, 1, QStringLiteral("A.bmp"), QStringLiteral("B.bmp"));
    Open();
    EXPECT_TRUE(Through<TfrmAddIcon>(window->bitbtnAdd, [](TfrmAddIcon& dialog) {
        dialog.editQtyIconBeAdd->setText("3");
        // The refused add leaves the dialog open, so a kind can be chosen and the same button
        // pressed again. The record still holds nothing but this message, because Open cleared it.
        QTest::mouseClick(dialog.bitbtnAdd, Qt::LeftButton);
        EXPECT_EQ(TestMessages().Messages, QStringList({GetLanguageText("TouchScreen", "00047")}))
            << "no kind chosen";
        // The list index starts at 0 and the stored kind at 1, so index 2 is saved as Type 3.
        dialog.cboType->setCurrentIndex(2);
        QTest::mouseClick(dialog.bitbtnAdd, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible()) << "closes after the add";
    }));
    EXPECT_EQ(TableRows("select ID,BMPOnFileName,BMPOffFileName,OrderNO,Type from defTouchScreenIcon where ID>20 "
                        "order by ID"),
              QStringList({"21,,,19,3", "22,,,20,3", "23,,,21,3"}));
    EXPECT_TRUE(window->IsChanged());

    // Both ways out, the button and the Escape key, must pass the same check. The plus sign turns
    // each lambda into a plain function pointer; without it the two would have different types and
    // could not stand in one list.
    for (const auto close : {+[](TfrmSetTSIcon& w) { QTest::mouseClick(w.bitbtnClose, Qt::LeftButton); },
                             +[](TfrmSetTSIcon& w) { QTest::keyClick(&w, Qt::Key_Escape); }}) {
        TestMessages().Clear();
        close(*window);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(TestMessages().Messages, QStringList({Text("00009")}));
    }
    // Both pictures for each new icon, then it closes and tells the designer.
    for (int id : {21, 22, 23}) {
        // The icon must be selected before a picture button is pressed. Each picture gets a name
        // of its own, such as N21On.bmp, since a name another picture already uses is refused.
        Click(id);
        nextPicture = Bitmap(QStringLiteral("N%1On.bmp").arg(id), 60);
        QTest::mouseClick(window->bitbtnSelBMPOn, Qt::LeftButton);
        nextPicture = Bitmap(QStringLiteral("N%1Off.bmp").arg(id), 60);
        QTest::mouseClick(window->bitbtnSelBMPOff, Qt::LeftButton);
    }
    EXPECT_EQ(filters.value(0), "bmp(*.bmp)");
    // The flag is global and may still be set from earlier steps. Cleared here, it can only be
    // true afterwards if closing the window set it.
    IsHadSaved = false;
    QTest::mouseClick(window->bitbtnClose, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(IsHadSaved);
}

TEST_F(IconLibraryTest, APictureIsCopiedInOnlyWhenItIsA60By60BitmapOfANameNoOtherPictureUses)
{
    // Icon 16 sits just past the built-in range, which ends at 15. It is left without pictures
    // here and takes one at the end of the test.
    AddIcon(16, 18, 1);   // the first icon after the built-in ones
    AddIcon(20, 16, 1, QStringLiteral("Mine.bmp"), QString());
    AddIcon(21, 17, 1, QStringLiteral("Other.bmp"), QStringLiteral("Shared.bmp"));
    Open();
    const QStringList before = Icons();

    QTest::mouseClick(window->bitbtnSelBMPOff, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList({Text("00014")})) << "nothing selected";

    // Each row breaks one rule and no other, so its message names the rule that was applied.
    // Fine.bmp, for example, would be accepted for another icon: the right size and a free name,
    // so the built-in icon is the reason. The sizes 64 and 59 lie on both sides of 60.
    const struct {
        int Icon;
        QString Picture;
        int Side;
        QString Message;
    } refused[] = {
        {12, "Fine.bmp", 60, Text("00029")},            // built in
        {15, "Fine.bmp", 60, Text("00029")},            // the last built-in icon
        {20, "Big.bmp", 64, Text("00015")},             // not 60 x 60
        {20, "Small.bmp", 59, Text("00015")},
        {20, "Shared.bmp", 60, Text("00008")},          // icon 21's off picture: replacing it would change 21
        {20, "OTHER.bmp", 60, Text("00008")},           // the same file in another letter case
        {20, "Mine.bmp", 60, Text("00008")},            // the icon's own on picture as its off picture
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.Picture.toStdString());
        Click(c.Icon);
        nextPicture = Bitmap(c.Picture, c.Side);
        TestMessages().Clear();
        QTest::mouseClick(window->bitbtnSelBMPOff, Qt::LeftButton);
        EXPECT_EQ(TestMessages().Messages, QStringList({c.Message}));
        EXPECT_EQ(Icons(), before);
        // This also works for Mine.bmp, Shared.bmp and OTHER.bmp: those names stand in table rows
        // alone, and no such file was ever put into the icon folder.
        EXPECT_FALSE(QFile::exists(IconFile(c.Picture))) << "nothing copied";
    }
    EXPECT_FALSE(window->IsChanged());
    // A PNG named .bmp is no bitmap.
    Click(20);
    const QString png = QDir(pictures.path()).filePath("Png.bmp");
    // The format given to save decides the content, not the ending of the name. The picture has
    // the right size and a free name, so its format is all that is left to refuse.
    QImage(60, 60, QImage::Format_RGB32).save(png, "PNG");
    nextPicture = png;
    TestMessages().Clear();
    QTest::mouseClick(window->bitbtnSelBMPOff, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList({Text("00015")}));

    // The chooser cancelled: nothing.
    nextPicture.clear();
    TestMessages().Clear();
    QTest::mouseClick(window->bitbtnSelBMPOff, Qt::LeftButton);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    EXPECT_EQ(Icons(), before);

    // A good one replaces a file of that name and is shown.
    QFile stale(IconFile("Night.bmp"));
    // A leftover file that no row refers to. A name counts as used because of the rows, so this
    // file does not block the new picture and its content must be replaced.
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("stale");
    stale.close();
    nextPicture = Bitmap("Night.bmp", 60);
    QTest::mouseClick(window->bitbtnSelBMPOff, Qt::LeftButton);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
    // Comparing the bytes shows that the new picture took the place of the old content, not merely
    // that a file of that name exists.
    EXPECT_EQ(FileBytes(IconFile("Night.bmp")), FileBytes(nextPicture));
    EXPECT_EQ(TableRows("select BMPOnFileName,BMPOffFileName from defTouchScreenIcon where ID=20"),
              QStringList({"Mine.bmp,Night.bmp"}));
    EXPECT_EQ(Item(20)->text(4), "Night.bmp");
    EXPECT_EQ(window->stxtOffFileName->text(), "Night.bmp");
    EXPECT_EQ(window->imgOff->pixmap().size(), QSize(60, 60));
    EXPECT_TRUE(window->IsChanged());

    // The first icon after the built-in ones takes its picture.
    Click(16);
    nextPicture = Bitmap("Sixteen.bmp", 60);
    TestMessages().Clear();
    QTest::mouseClick(window->bitbtnSelBMPOn, Qt::LeftButton);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
    EXPECT_EQ(TableRows("select BMPOnFileName from defTouchScreenIcon where ID=16"), QStringList({"Sixteen.bmp"}));
}

TEST_F(IconLibraryTest, DeletingChecksEverySelectedIconForABuiltInOne)
{
    AddIcon(30, 5, 1, QStringLiteral("A.bmp"), QStringLiteral("B.bmp"));   // listed before 12
    AddIcon(31, 40, 1, QStringLiteral("C.bmp"), QStringLiteral("D.bmp"));
    AddIcon(16, 41, 1, QStringLiteral("E.bmp"), QStringLiteral("F.bmp"));
    // A room with an object that uses icon 30. It shows at the end what becomes of an object whose
    // icon is deleted.
    const std::optional<int> room = TRoomStore::NewRoom(QStringLiteral("Hall.jpg"));
    ASSERT_TRUE(room.has_value());
    ASSERT_TRUE(TRoomStore::PlaceObject(*room, 0, 5, 5, 30));
    Open();
    const QStringList before = Icons();

    QTest::mouseClick(window->bitbtnDelete, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList({Text("00012")}));

    // 30 listed first with 12, then 12 first with 31, and the last built-in icon 15: each refused, no question,
    // nothing deleted.
    for (const auto& [first, second] : {std::pair{30, 12}, std::pair{12, 31}, std::pair{31, 15}}) {
        Click(first);
        Click(second, Qt::ControlModifier);
        // Makes sure the Ctrl click added to the selection and did not replace it; with a single
        // icon selected the pairs would prove nothing.
        ASSERT_EQ(window->lsv->selectedItems().size(), 2);
        TestMessages().Clear();
        QTest::mouseClick(window->bitbtnDelete, Qt::LeftButton);
        EXPECT_EQ(TestMessages().Messages, QStringList({Text("00028")}));
        EXPECT_TRUE(TestMessages().Questions.isEmpty());
        EXPECT_EQ(Icons(), before);
    }

    // Three of the installer's, 16 the first after the built-in ones: the question (No keeps them), then the
    // Delete key.
    Click(30);
    Click(31, Qt::ControlModifier);
    Click(16, Qt::ControlModifier);
    TestMessages().Clear();
    // One answer for each question, in turn: No for the button, Yes for the Delete key.
    TestMessages().Answers = {false, true};
    QTest::mouseClick(window->bitbtnDelete, Qt::LeftButton);
    EXPECT_EQ(Icons(), before);
    window->lsv->setFocus();
    QTest::keyClick(window->lsv, Qt::Key_Delete);
    EXPECT_EQ(TestMessages().Questions, QStringList({Text("00013"), Text("00013")}));
    // Two questions but one message: the attempt answered with No ends without reporting anything.
    EXPECT_EQ(TestMessages().Messages, QStringList({GetLanguageText("frmEditTouchScreen", "05541")}));
    EXPECT_EQ(TableRows("select count(*) from defTouchScreenIcon where ID in (16, 30, 31)"), QStringList({"0"}));
    EXPECT_EQ(ListedIDs().size(), 15);
    // The selected icons are gone, so the name shown beside the list has to go as well.
    EXPECT_TRUE(window->stxtOnFileName->text().isEmpty());
    EXPECT_EQ(TRoomStore::ObjectKind(*room, 0), TObjectKind::Lamp) << "the object falls back to the default icon";
    EXPECT_TRUE(window->IsChanged());
}

// Adds helpers for the order dialog. Its grid has a heading in row 0, the icon's ID in column 1,
// the order number in column 2 and the kind in column 3. An edit goes into the grid first and
// marks its row; the database changes when Save is pressed.
class OrderNumbersTest : public IconLibraryTest {
protected:
    // The order dialog from the library, the installer's icon 20 chosen.
    void ThroughOrderDialog(const std::function<void(TfrmModifyOrderNO&)>& use)
    {
        // The dialog opens for an icon of the installer's own; with a built-in one selected the
        // button just gives a message. A test therefore has to add icon 20 before it calls this.
        Click(20);
        EXPECT_TRUE(Through<TfrmModifyOrderNO>(window->bitbtnModifyOrderNO, use));
    }
    static int Row(const TfrmModifyOrderNO& dialog, int id)
    {
        // Starts at 1 to skip the heading. The result is -1 when the icon has no row.
        for (int row = 1; row < dialog.strgrd->RowCount(); ++row)
            if (dialog.strgrd->Cells(1, row).toInt() == id)
                return row;
        return -1;
    }
    static void Choose(TfrmModifyOrderNO& dialog, int row)
    {
        // Choosing a row brings up the edit field for its order number. If the field stayed
        // hidden, the typing that follows would go nowhere.
        dialog.strgrd->SetRow(row);
        ASSERT_TRUE(dialog.editNewOrderNO->isVisible());
    }
};

TEST_F(OrderNumbersTest, TypedNumbersAndChosenKindsOfTheMarkedRowsAreSaved)
{
    AddIcon(20, 16, 1, QStringLiteral("A.bmp"), QStringLiteral("B.bmp"));
    AddIcon(21, 17, 1, QStringLiteral("C.bmp"), QStringLiteral("D.bmp"));
    Open();
    Click(3);
    QTest::mouseClick(window->bitbtnModifyOrderNO, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList({Text("00029")})) << "a built-in icon is not changed here";

    ThroughOrderDialog([&](TfrmModifyOrderNO& dialog) {
        // The 15 built-in icons, icons 20 and 21, and the heading row make 18.
        ASSERT_EQ(dialog.strgrd->RowCount(), 18) << "every listed icon, built-in ones too";
        Choose(dialog, Row(dialog, 20));
        EXPECT_EQ(dialog.editNewOrderNO->text(), "16");
        // The field needs the focus, because the Tab key below writes the value by moving the
        // focus away.
        ASSERT_TRUE(GiveFocus(dialog.editNewOrderNO));
        dialog.editNewOrderNO->selectAll();
        // The keys arrive one at a time: 2 and 25 are accepted, and the third digit makes 256,
        // which is out of range and is replaced by 1.
        QTest::keyClicks(dialog.editNewOrderNO, "256");
        EXPECT_EQ(dialog.editNewOrderNO->text(), "1") << "out of range: the range message and 1";
        dialog.editNewOrderNO->selectAll();
        QTest::keyClicks(dialog.editNewOrderNO, "2");
        QTest::keyClick(dialog.editNewOrderNO, Qt::Key_Tab);   // leaving it writes the row
        EXPECT_EQ(dialog.strgrd->Cells(2, Row(dialog, 20)), "2");
        EXPECT_TRUE(dialog.IsRowChanged(Row(dialog, 20)));
        dialog.cboType->setCurrentIndex(3);
        // Setting the index from code does not send this signal; Qt sends it when a user picks an
        // entry. It is sent by hand so that the dialog takes over the kind.
        emit dialog.cboType->activated(3);
        EXPECT_EQ(dialog.strgrd->Cells(3, Row(dialog, 20)), "Air conditioner");
        // The change stays with the chosen row; icon 21 is neither marked nor, as the table shows
        // afterwards, saved differently.
        EXPECT_FALSE(dialog.IsRowChanged(Row(dialog, 21)));
        TestMessages().Clear();
        QTest::mouseClick(dialog.bitbtnSave, Qt::LeftButton);
        EXPECT_EQ(TestMessages().Messages, QStringList({GetLanguageText("frmModifyOrderNO", "00001")}));
        EXPECT_FALSE(dialog.IsRowChanged(Row(dialog, 20)));
    });
    EXPECT_EQ(TableRows("select ID,OrderNO,Type from defTouchScreenIcon where ID>=20 order by ID"),
              QStringList({"20,2,4", "21,17,1"}));
    // Icon 20 now shares order number 2 with built-in icon 2, and the smaller ID goes first.
    EXPECT_EQ(ListedIDs().mid(0, 3), QStringList({"1", "2", "20"})) << "the list follows the new order";
    EXPECT_TRUE(window->IsChanged());
}

TEST_F(OrderNumbersTest, TheApplyToAllBoxGivesEveryRowTheKindAndAFailedSaveKeepsEveryMark)
{
    AddIcon(20, 16, 1, QStringLiteral("A.bmp"), QStringLiteral("B.bmp"));
    Open();
    // The database refuses icon 10's row (an appliance, after six lamps the save has stored): nothing may be
    // kept, and every mark stays.
    ASSERT_TRUE(ExecSQL(QStringLiteral("create trigger RefuseIcon10 before update on defTouchScreenIcon when "
                                       "old.ID=10 begin select raise(abort, 'refused'); end")));
    const QStringList before = Icons();
    ThroughOrderDialog([&](TfrmModifyOrderNO& dialog) {
        // The box has to be ticked before the kind is picked, because picking is the moment at
        // which the kind is handed to the rows.
        dialog.chkSyn->setChecked(true);
        Choose(dialog, Row(dialog, 20));
        dialog.cboType->setCurrentIndex(1);
        emit dialog.cboType->activated(1);
        int marked = 0;
        for (int row = 1; row < dialog.strgrd->RowCount(); ++row) {
            EXPECT_EQ(dialog.strgrd->Cells(3, row), "Curtain") << row;
            marked += dialog.IsRowChanged(row) ? 1 : 0;
        }
        // Of the 16 listed icons 3 were curtains already. They get the same kind again, which is
        // no change, so 16 - 3 = 13 rows are marked.
        EXPECT_EQ(marked, 13) << "the rows that were no curtain, built-in ones included";
        TestMessages().Clear();
        QTest::mouseClick(dialog.bitbtnSave, Qt::LeftButton);
        EXPECT_TRUE(dialog.IsRowChanged(Row(dialog, 1))) << "rows saved before the failing one stay marked";
        EXPECT_TRUE(dialog.IsRowChanged(Row(dialog, 20)));
        // The button stays usable, so the installer can try again with the marks still in place.
        EXPECT_TRUE(dialog.bitbtnSave->isEnabled());
    });
    EXPECT_EQ(Icons(), before);
    EXPECT_FALSE(window->IsChanged());
}

} // namespace

} // namespace test_IconLibrary
