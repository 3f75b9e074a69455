// The stand-alone designer's upload and download pages without a screen: what entering the upload page lists,
// the address lists of both pages kept as one, the connect box without an address, and the icon library's size
// checks driven by a double click on a picture.

#include "tests/touchscreen/PictureTestSupport.h"
#include "tests/touchscreen/editor/StandaloneLinkPagesSupport.h"
#include "touchscreen/standalone/link/zanStandaloneScreenLink.h"
#include "touchscreen/standalone/zanStandaloneDownloadPage.h"
#include "touchscreen/standalone/zanStandaloneIconFiles.h"
#include "touchscreen/standalone/zanStandaloneRows.h"
#include "touchscreen/standalone/zanStandaloneStore.h"
#include "touchscreen/standalone/zanStandaloneUploadPage.h"
#include "ui/deviceviews/zanDevicePic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QTreeWidget>

namespace test_StandaloneLinkPages {

namespace {

class LinkPagesTest : public TStandaloneLinkPagesTest {
protected:
    // The choosers set in the picture test capture its local variables by reference, so none of
    // them may stay installed once the test body has returned.
    void TearDown() override
    {
        SetPictureChooser(nullptr);
        TStandaloneLinkPagesTest::TearDown();
    }
    // The text of one column, top to bottom. Child items are not visited, so the result has one
    // entry per top-level row.
    static QStringList Column(QTreeWidget* list, int column)
    {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts << list->topLevelItem(i)->text(column);
        return texts;
    }
    static QStringList Entries(QComboBox* combo)
    {
        QStringList entries;
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
        return entries;
    }
    // A file that cannot be opened gives an empty array, just as an empty file does. Two
    // unreadable files would therefore compare equal, which is why the test asserts that its
    // pictures were written before it compares bytes.
    static QByteArray FileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(LinkPagesTest, EnteringTheUploadPageListsRoomsThenSpecialScenesAndTheTenIconsOfTheLibrary)
{
    TSceneInfo target;
    target.SubID = 1;
    target.DevID = 2;
    ASSERT_TRUE(StandaloneStore::SaveScene({StandaloneStore::SpecialSceneName(2), 1, 0}, "Evening", {target}));
    ASSERT_TRUE(TScreenAddressStore::Add("127.0.0.4", QString()));
    ASSERT_TRUE(TScreenAddressStore::Add("127.0.0.3", "Hall"));
    OpenWindow();
    TStandaloneUploadPage* page = window->tabUpload;
    EnterPage(page);

    EXPECT_EQ(Column(page->lvListAll, 1), QStringList({"MasterRoom", "SaloonRoom", "ChildRoom", "Evening"}));
    EXPECT_EQ(page->lvListAll->topLevelItem(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(Column(page->lsv, 0), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(page->lsv->topLevelItem(0)->text(1), "Light");
    EXPECT_EQ(page->lsv->topLevelItem(9)->text(1), "Scene");
    // Rows are numbered from 1 but items from 0, so item 9 is icon 10. Its two picture names
    // differ only in padding: the on picture has three digits, the off picture has none.
    EXPECT_EQ(page->lsv->topLevelItem(9)->text(2), "010.jpg");
    EXPECT_EQ(page->lsv->topLevelItem(9)->text(3), "10.jpg");
    EXPECT_EQ(page->stxtOnFileName->text(), "001.jpg") << "the first row is shown";
    EXPECT_EQ(window->LinkStatus(), "Upload your settings to the Glimra!");
    // No address is preset: both pages offer the project's list, in address order.
    const QStringList addresses{"127.0.0.3(Hall)", "127.0.0.4"};
    EXPECT_EQ(Entries(page->cboIP), addresses);
    EXPECT_EQ(Entries(window->tabDownload->cboIPDl), addresses);
}

TEST_F(LinkPagesTest, AnAddressChosenOnOnePageIsTheOtherPagesAndTheConnectBoxNeedsOne)
{
    OpenWindow();
    TStandaloneUploadPage* upload = window->tabUpload;
    TStandaloneDownloadPage* download = window->tabDownload;
    EnterPage(upload);
    // Without any address the box does not stay ticked, and nothing is opened.
    QTest::mouseClick(upload->chkConnect, Qt::LeftButton);
    EXPECT_FALSE(upload->chkConnect->isChecked());
    EXPECT_FALSE(download->CheckBox3->isChecked());
    EXPECT_FALSE(window->ScreenLink()->IsOpen());

    // The addresses are stored while the window is already open, so the download page has to offer
    // them when it is entered, not just when the window is built.
    ASSERT_TRUE(TScreenAddressStore::Add("127.0.0.3", "Hall"));
    ASSERT_TRUE(TScreenAddressStore::Add("127.0.0.4", "Kitchen"));
    EnterPage(download);
    download->cboIPDl->setFocus();
    // On a closed combo box the Down key steps to the next entry. One step reaches the second
    // address, so the first one was current after entering the page, and the upload page must
    // follow without being entered.
    QTest::keyClick(download->cboIPDl, Qt::Key_Down);
    EXPECT_EQ(download->cboIPDl->currentText(), "127.0.0.4(Kitchen)");
    EXPECT_EQ(upload->cboIP->currentText(), "127.0.0.4(Kitchen)");
    // Entering a page must bring its address list up to date without falling back to the first
    // entry.
    EnterPage(upload);
    EXPECT_EQ(upload->cboIP->currentText(), "127.0.0.4(Kitchen)") << "entering a page keeps the chosen address";
    upload->cboIP->setFocus();
    // The same link in the other direction: a choice on the upload page reaches the download page.
    QTest::keyClick(upload->cboIP, Qt::Key_Up);
    EXPECT_EQ(download->cboIPDl->currentText(), "127.0.0.3(Hall)");
}

TEST_F(LinkPagesTest, APictureReplacesTheLibrarysOnlyWhenItIs77WideAndAtMost87High)
{
    StandaloneIconFiles::Prepare();
    // The library counts its icons from 0, so index 2 is the third row, the one named "003.jpg"
    // below. Both of its pictures are written here so that they exist with a known, permitted size
    // before the window opens.
    const QString onPicture = StandaloneIconFiles::PicturePath(StandaloneIconFiles::OnPictureName(2));
    const QString offPicture = StandaloneIconFiles::PicturePath(StandaloneIconFiles::OffPictureName(2));
    ASSERT_TRUE(WriteTwoColourPicture(onPicture, {77, 87}, "JPG"));
    ASSERT_TRUE(WriteTwoColourPicture(offPicture, {77, 87}, "JPG"));
    OpenWindow();
    TStandaloneUploadPage* page = window->tabUpload;
    EnterPage(page);
    // The double clicks below act on the pictures of the current row, so this has to be the row
    // whose two files the test compares.
    page->lsv->setCurrentItem(page->lsv->topLevelItem(2)); // DVD
    ASSERT_EQ(page->stxtOnFileName->text(), "003.jpg");

    const QString chosen = userDir->Path() + "/chosen.jpg";
    const QString width = "The width of Picture must be 77pix";
    const QString height = "The Height of Picture can not be more than 87pix";
    // The limits are tried from both sides: 77 x 87 is taken, while 78 wide or 88 high is not. 60
    // x 90 breaks both rules and gives the height message alone. The last case has a permitted
    // size and a .jpg name but PNG content, so the content decides and not the name.
    const struct {
        QSize Size;
        const char* Format;
        QString Message; // empty: taken
    } cases[] = {
        {{77, 80}, "JPG", QString()},
        {{77, 87}, "JPG", QString()},
        {{60, 80}, "JPG", width},
        {{78, 80}, "JPG", width},
        {{77, 88}, "JPG", height},
        {{60, 90}, "JPG", height},
        {{77, 80}, "PNG", chosen + " is no JPEG picture"},
    };
    // The on and the off picture go through the same cases, as each has its own label and its own
    // library file.
    for (const bool isOn : {true, false}) {
        QLabel* image = isOn ? page->imgOn : page->imgOff;
        const QString library = isOn ? onPicture : offPicture;
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 %2x%3 %4")
                             .arg(isOn ? "on" : "off")
                             .arg(c.Size.width())
                             .arg(c.Size.height())
                             .arg(c.Format)
                             .toStdString());
            // The chosen file has the same path in all cases, so the previous picture is removed
            // first and cannot be taken for the new one.
            QFile::remove(chosen);
            ASSERT_TRUE(WriteTwoColourPicture(chosen, c.Size, c.Format));
            // Read anew for each case, because a picture that is taken changes the library. The
            // refused cases come after 77 x 87 was taken, so it is that picture they must leave in
            // place.
            const QByteArray before = FileBytes(library);
            QString filter;
            // Stands in for the file dialog: it notes the filter it is offered and answers with
            // the prepared file at once, so nothing waits for a user.
            SetPictureChooser([&](QWidget*, const QString& offered) {
                filter = offered;
                return chosen;
            });
            TestMessages().Clear();
            QTest::mouseDClick(image, Qt::LeftButton);
            EXPECT_EQ(filter, "jpg Files (*.jpg)");
            if (c.Message.isEmpty()) {
                EXPECT_EQ(TestMessages().Messages, QStringList());
                // Comparing bytes shows that the file is copied as it is; encoding the JPEG again
                // could change them even at the same size.
                EXPECT_EQ(FileBytes(library), FileBytes(chosen));
                // The label shows the picture in its own size, not stretched to the largest one
                // permitted.
                EXPECT_EQ(image->pixmap().size(), c.Size);
            } else {
                EXPECT_EQ(TestMessages().Messages, QStringList({c.Message}));
                EXPECT_EQ(TestMessages().Captions, QStringList({window->windowTitle()}));
                EXPECT_EQ(FileBytes(library), before);
            }
        }
    }
    // Cancelling the file dialog changes nothing.
    const QByteArray before = FileBytes(onPicture);
    // An empty path is the answer of a cancelled dialog. It must pass silently, without the
    // message that a file which is no JPEG picture gets.
    SetPictureChooser([](QWidget*, const QString&) { return QString(); });
    TestMessages().Clear();
    QTest::mouseDClick(page->imgOn, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList());
    EXPECT_EQ(FileBytes(onPicture), before);
}

} // namespace

} // namespace test_StandaloneLinkPages
