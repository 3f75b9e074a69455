// The room dialogs opened by the designer and the download window, driven as the installer does it: renaming a
// room renames its picture file with the row (and a failure leaves both as they were), names too long, unsafe or
// already used are refused; another icon for an object changes its kind; a room-list number is digits only.

#include "tests/support/TestEnvironment.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/unitEditRoomListNO.h"
#include "touchscreen/design/unitEditRoomName.h"
#include "touchscreen/design/unitModifyIconOfCurObject.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanRoomStore.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace test_RoomDialogs {

namespace {

// Fixture for the small room dialogs. A room is two things that have to stay in step: a row with
// the picture name and a file of that name in the pictures folder. RoomRows and PictureFiles read
// the two sides, and the tests compare both before and after an action.
class RoomDialogsTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        UseLanguage(1);
        ScreenScaleX = ScreenScaleY = 1.0f;
        // Must come before the rooms are made, since their picture files are written into these
        // folders.
        ASSERT_TRUE(PrepareDesignerFolders());
        hall = Room("Hall.jpg");
        study = Room("Study.jpg");
    }
    static void UseLanguage(quint8 language)
    {
        OpenLanguageFile(language);
        LanguageType = language;
    }
    static QString PicturesDir() { return UserFilePath(UserFile::DesignerRoomPictures); }
    // Writes a short text, not a picture. The rename tests look at file names and never at the
    // content.
    static void Touch(const QString& name)
    {
        QFile file(PicturesDir() + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("picture of " + name.toUtf8());
    }
    int Room(const QString& picture)
    {
        const std::optional<int> id = TRoomStore::NewRoom(picture);
        // A function that returns a value cannot use ASSERT, so a failure is recorded and the
        // caller gets -1.
        EXPECT_TRUE(id.has_value());
        Touch(picture);
        return id.value_or(-1);
    }
    // Sorted by name, so two snapshots can be compared directly.
    static QStringList PictureFiles() { return QDir(PicturesDir()).entryList(QDir::Files, QDir::Name); }
    static QStringList RoomRows() { return TableRows("select RoomID, RoomPicName from tblGraphicsRoomInfo order by 1"); }

    template <typename TDialog>
    std::unique_ptr<TDialog> Show()
    {
        // A fresh dialog for the caller, who owns it. It is shown without exec, so the test goes
        // on beside it, and messages from the opening are dropped.
        auto dialog = std::make_unique<TDialog>();
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        TestMessages().Clear();
        return dialog;
    }
    // Replaces the text the way a user does, key by key, so that checks made while typing take
    // part. An empty text just clears the field. Where a test calls setText instead, the whole
    // value arrives at once.
    static void Type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        for (const QChar character : text) {
            // keyClick takes a plain character and cannot carry a Chinese one. Such a character is
            // sent as the text of a key event with an unknown key.
            if (character.unicode() < 0x80)
                QTest::keyClick(field, character.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
        }
    }

    TTempUserDir user_;
    int hall = 0;
    int study = 0;
};

TEST_F(RoomDialogsTest, RenamingARoomStoresTheNewPictureNameAndRenamesItsFileInBothLanguages)
{
    // The second round builds on the first: Hall becomes Garden, then Garden becomes the Chinese
    // name. The order of the two languages therefore cannot be swapped without changing the names.
    for (const quint8 language : {quint8(1), quint8(0)}) {
        SCOPED_TRACE(language);
        UseLanguage(language);
        const QString oldName = language == 1 ? "Hall" : "Garden";
        const QString newName = language == 1 ? "Garden" : QStringLiteral("花园");
        // Cleared in each round, or the flag set by the first rename would hide a second one that
        // did not set it.
        IsHadSaved = false;
        auto dialog = Show<TfrmEditRoomName>();
        EXPECT_EQ(dialog->windowTitle(), GetLanguageText("frmEditRoomName", "00000"));
        dialog->ReceiveValueFrmSrcForm(hall, oldName);
        EXPECT_EQ(dialog->lblCurRoomIDValue->text(), QString::number(hall));
        EXPECT_EQ(dialog->editRoomName->text(), oldName);

        Type(dialog->editRoomName, newName);
        QTest::mouseClick(dialog->bitbtnSave, Qt::LeftButton);

        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmEditRoomName", "00005")});
        EXPECT_TRUE(IsHadSaved);
        EXPECT_EQ(dialog->lblCurRoomNameValue->text(), newName);
        // The dialog works with the bare name, while the row keeps the .jpg ending. The second
        // room shows that no other row is touched.
        EXPECT_EQ(RoomRows(), QStringList({QStringLiteral("1,%1.jpg").arg(newName), "2,Study.jpg"}));
        EXPECT_TRUE(PictureFiles().contains(newName + ".jpg"));
        // The old file must be gone as well: the picture is renamed, not copied.
        EXPECT_FALSE(PictureFiles().contains(oldName + ".jpg"));
    }
}

TEST_F(RoomDialogsTest, ARenameThatIsRefusedOrFailsLeavesTheRowAndTheFilesAsTheyWere)
{
    Touch("Porch.jpg");   // a picture without a room
    // A room whose picture file is missing: only its row can tell that the name is taken.
    ASSERT_TRUE(TRoomStore::NewRoom("Garden.jpg").has_value());
    // One refused name, why it is refused, and the message expected for it.
    struct Case {
        const char* what;
        QString typed;
        QString message;
    };
    const QString nameUsed = GetLanguageText("frmEditRoomName", "00004");
    const QString unsafe = GetLanguageText("TouchScreenModel", "00000");
    // The first five names are taken, by a row or by a file alone, and letter case makes no
    // difference. The other four cannot serve as a name, and two blanks count as nothing typed.
    const Case cases[] = {
        {"its own name", "Hall", nameUsed},
        {"its own name in other letters", "HALL", nameUsed},
        {"another room's name", "study", nameUsed},
        {"a file of the folder", "Porch", nameUsed},
        {"another room's name without its file, in other letters", "garden", nameUsed},
        {"a path", "../Garden", unsafe},
        {"a comma", "a,b", unsafe},
        {"a bar", "a|b", unsafe},
        {"nothing", "  ", unsafe},
    };
    // Taken after the extra file and the extra room are in place, and valid to the end of the
    // test, since nothing below may change either side.
    const QStringList rows = RoomRows();
    const QStringList files = PictureFiles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IsHadSaved = false;
        auto dialog = Show<TfrmEditRoomName>();
        dialog->ReceiveValueFrmSrcForm(hall, "Hall");
        dialog->editRoomName->setText(c.typed);
        QTest::mouseClick(dialog->bitbtnSave, Qt::LeftButton);
        EXPECT_EQ(TestMessages().Messages, QStringList{c.message});
        EXPECT_FALSE(IsHadSaved);
        EXPECT_EQ(dialog->lblCurRoomNameValue->text(), "Hall");
        EXPECT_EQ(RoomRows(), rows);
        EXPECT_EQ(PictureFiles(), files);
    }

    // A row that cannot be written: the file already renamed goes back to its old name.
    ASSERT_TRUE(ExecSQL("create trigger NoRename before update on tblGraphicsRoomInfo "
                        "begin select raise(abort, 'refused'); end"));
    auto dialog = Show<TfrmEditRoomName>();
    dialog->ReceiveValueFrmSrcForm(hall, "Hall");
    dialog->editRoomName->setText("Cellar");
    QTest::mouseClick(dialog->bitbtnSave, Qt::LeftButton);
    EXPECT_FALSE(IsHadSaved);
    EXPECT_EQ(RoomRows(), rows);
    EXPECT_EQ(PictureFiles(), files);
}

TEST_F(RoomDialogsTest, AFifteenthByteOfTheRoomNameIsCutOffWithTheLengthMessage)
{
    auto dialog = Show<TfrmEditRoomName>();
    dialog->ReceiveValueFrmSrcForm(hall, "Hall");
    // The general length message has a % where the limit goes, which is 14 bytes here.
    const QString tooLong = GetLanguageText("2006-10-26", "00001").replace('%', "14");

    // Fifteen letters of one byte each: A to N fill the 14 bytes, and the O is dropped with a
    // single message.
    Type(dialog->editRoomName, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(dialog->editRoomName->text(), "ABCDEFGHIJKLMN");
    EXPECT_EQ(TestMessages().Messages, QStringList{tooLong});

    // A Chinese character takes two bytes: the eighth one does not fit.
    TestMessages().Clear();
    // Seven characters take 7 x 2 = 14 bytes and fit exactly; the eighth would make 16. Type
    // clears the Latin text first, so the count starts again from nothing.
    Type(dialog->editRoomName, QStringLiteral("一二三四五六七八"));
    EXPECT_EQ(dialog->editRoomName->text(), QStringLiteral("一二三四五六七"));
    EXPECT_EQ(TestMessages().Messages, QStringList{tooLong});
}

TEST_F(RoomDialogsTest, AnotherIconTurnsTheObjectIntoAnotherKind)
{
    constexpr int lampIcon = 1;
    // Used as an icon ID and, further down, as a position in the list. The two agree because the
    // default icon, ID 0, stands first.
    constexpr int curtainIcon = 7;
    ASSERT_TRUE(TRoomStore::PlaceObject(hall, 0, 10, 10, lampIcon));
    IsHadSaved = false;
    auto dialog = Show<TfrmModifyIconOfCurObject>();
    EXPECT_EQ(dialog->windowTitle(), GetLanguageText("TouchScreen", "00050"));
    // The 15 built-in icons and the default one. The library window leaves the default icon out of
    // its list; this dialog offers it.
    ASSERT_EQ(dialog->lsv->count(), 16) << "every icon of the library, the default icon included";
    EXPECT_EQ(dialog->lsv->item(0)->text(), "DefaultOn.bmp");

    // Tells the dialog the room, its name, the object's present icon and the number of the object
    // in the room, the same 0 it was placed under.
    dialog->ReceiveValueFrmSrcForm(hall, "Hall", lampIcon, 0);
    EXPECT_EQ(dialog->stxtID->text(), QString::number(lampIcon));
    EXPECT_EQ(dialog->stxtIconType->text(), "Lamp");
    EXPECT_FALSE(dialog->bitbtnApply->isEnabled()) << "the object's own icon is no change";

    QListWidgetItem* curtain = dialog->lsv->item(curtainIcon);
    QTest::mouseClick(dialog->lsv->viewport(), Qt::LeftButton, {}, dialog->lsv->visualItemRect(curtain).center());
    EXPECT_EQ(dialog->stxtID->text(), QString::number(curtainIcon));
    EXPECT_EQ(dialog->stxtIconType->text(), "Curtain");
    EXPECT_FALSE(dialog->imgSel->pixmap().isNull());
    ASSERT_TRUE(dialog->bitbtnApply->isEnabled());
    QTest::mouseClick(dialog->bitbtnApply, Qt::LeftButton);

    EXPECT_TRUE(IsHadSaved);
    // The new icon is now the object's own, so there is nothing left to apply.
    EXPECT_FALSE(dialog->bitbtnApply->isEnabled());
    // Both are read back from the store: the icon was saved, and the object's kind follows from
    // it.
    EXPECT_EQ(TRoomStore::ObjectIconID(hall, 0), curtainIcon);
    EXPECT_EQ(TRoomStore::ObjectKind(hall, 0), TObjectKind::Curtain);
}

TEST_F(RoomDialogsTest, ARoomListNumberIsDigitsOnlyAndInRange)
{
    // What is typed, what the field then shows, and whether a message is due. The limit is the
    // largest signed 32-bit number: 2147483647 stays, and one more turns into 0 at its last digit.
    // In 12a the two digits are accepted and the letter resets the field to 0.
    const struct Case {
        QString typed;
        QString shown;
        bool message;
    } cases[] = {
        {"12", "12", false},          {"2147483647", "2147483647", false}, {"12a", "0", true},
        {"2147483648", "0", true},    {"5-", "0", true},                    {"N/A", "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        auto dialog = Show<TfrmEditRoomListNO>();
        dialog->ReceiveValueFrmSrcForm("3", "Hall");
        EXPECT_EQ(dialog->lblOldRoomNOValue->text(), "3");
        EXPECT_EQ(dialog->lblOldRoomName->text(), "Hall");
        Type(dialog->editNewRoomNO, c.typed);
        EXPECT_EQ(dialog->editNewRoomNO->text(), c.shown);
        // Checks whether there was a message, not how many, since a text with several wrong
        // characters can bring more than one.
        EXPECT_EQ(TestMessages().Messages.isEmpty(), !c.message) << TestMessages().Messages.join('|').toStdString();
    }

    auto dialog = Show<TfrmEditRoomListNO>();
    dialog->ReceiveValueFrmSrcForm("3", "Hall");
    Type(dialog->editNewRoomNO, "");
    QTest::mouseClick(dialog->bitbtnOK, Qt::LeftButton);
    // No number is handed out until OK has accepted one, so the caller can tell a refusal from a
    // value.
    EXPECT_FALSE(dialog->NewRoomNO().has_value()) << "an empty number is refused";
    EXPECT_TRUE(dialog->isVisible());
    // The same dialog is used again: the refusal left it open, and a valid number then closes it
    // as accepted.
    Type(dialog->editNewRoomNO, "42");
    QTest::mouseClick(dialog->bitbtnOK, Qt::LeftButton);
    EXPECT_EQ(dialog->NewRoomNO(), std::optional<QString>("42"));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

} // namespace

} // namespace test_RoomDialogs
