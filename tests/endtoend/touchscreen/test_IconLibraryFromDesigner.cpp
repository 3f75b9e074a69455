// The icon library as an installer uses it, in Chinese and in English: from the main window's touch-screen item to
// the designer and its icon command; an icon added with the add dialog, given its on and off pictures, the
// library uploaded to the simulated touch screen on loopback and a library the screen holds downloaded back, the
// windows closed with Esc. The designer's tool bar shows the new icons; opened again, the library reads
// everything back.

#include "tests/endtoend/EditorBusTest.h"
#include "tests/endtoend/ModalDialogShows.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanProgramDir.h"
#include "mainwindow/zanMainMenus.h"
#include "tools/busim/sim/zanSimTouchScreen.h"
#include "touchscreen/design/unitEditImage.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/files/zanScreenListFiles.h"
#include "touchscreen/icons/unitAddIcon.h"
#include "touchscreen/icons/unitSetTSIcon.h"
#include "touchscreen/link/unitPCToTouchScreen.h"
#include "touchscreen/link/unitTSDownloadPC.h"
#include "touchscreen/link/zanRoomUploadPage.h"
#include "touchscreen/link/zanScreenAddressStore.h"
#include "touchscreen/link/zanTouchScreenLink.h"
#include "ui/deviceviews/zanDevicePic.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace test_IconLibraryFromDesigner {

namespace {

const QHostAddress ScreenAddress(QStringLiteral("127.0.0.3"));

// A file that can't be opened yields the text "<missing>" instead of empty bytes, so a failed
// comparison shows at once whether the file was absent or merely empty.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Turns a bare file name, as the icon list holds it, into its path in the designer's icon folder.
QString IconFile(const QString& name)
{
    return QDir(UserFilePath(UserFile::DesignerIcons)).filePath(name);
}

// Each helper drives one dialog and runs its checks in callbacks while that dialog is open. The
// helpers return void because a failed ASSERT returns only from the function or lambda it stands
// in; the code that called it carries on.
class IconLibraryFromDesigner : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        ASSERT_TRUE(PrepareDesignerFolders());
        QString error;
        // Port 0 lets the system pick a free port, so the upload and download helpers have to pass
        // screen.Port() on to their dialogs.
        ASSERT_TRUE(screen.Start(ScreenAddress, 0, &error)) << error.toStdString();
        ASSERT_TRUE(TScreenAddressStore::Add(ScreenAddress.toString(), QStringLiteral("Hall")));
        // The chooser reads nextPicture when it is called, not when it is installed, so a test
        // sets nextPicture just before it clicks a picture button.
        SetPictureChooser([this](QWidget*, const QString&) { return nextPicture; });
    }
    void TearDown() override
    {
        // The chooser holds a pointer to this fixture, so it must be gone before the fixture is
        // destroyed.
        SetPictureChooser(nullptr);
        // GoogleTest runs TearDown even when an ASSERT in SetUp failed, so this can be reached
        // with a screen that never started.
        screen.Stop();
        TEditorBusTest::TearDown();
    }
    // The library from the designer's icon command; `use` runs in it, Esc closes it (unless `use` did), then
    // `afterwards` runs in the designer, and Esc closes the designer.
    void OpenLibrary(const std::function<void(TfrmEditImage&, TfrmSetTSIcon&)>& use,
                     const std::function<void(TfrmEditImage&)>& afterwards = {})
    {
        QAction* item = MainMenuItem(mainWindow.get(), QStringLiteral("mnuitemTouchScreen"));
        ASSERT_NE(item, nullptr);
        const auto escape = [](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); };
        // Triggering the item doesn't return until the modal designer closes, so all work on it is
        // passed in as a callback. The library is opened the same way inside that callback, which
        // nests the two dialogs as they are for the user.
        EXPECT_TRUE(ThroughModalDialog<TfrmEditImage>(
            [item] { item->trigger(); },
            [&](TfrmEditImage& designer) {
                EXPECT_TRUE(ThroughModalDialog<TfrmSetTSIcon>([&designer] { designer.mnuitemSetIcon->trigger(); },
                                                              [&](TfrmSetTSIcon& library) { use(designer, library); },
                                                              [](TfrmSetTSIcon& library) {
                                                                  // The callback may have closed the library itself,
                                                                  // as the first session of the test does; the key is
                                                                  // sent only to a library still showing.
                                                                  if (library.isVisible())
                                                                      QTest::keyClick(&library, Qt::Key_Escape);
                                                              }));
                // By now the library has closed, so the callback sees the designer as the library
                // left it. The default is an empty function, and calling that would throw.
                if (afterwards)
                    afterwards(designer);
            },
            escape));
    }
    // Writes a plain 60 by 60 picture to the temporary folder, not the icon folder, and returns
    // its full path. Different colours give files with different bytes, so swapped on and off
    // pictures would show up in the comparisons.
    QString Bitmap(const QString& name, QColor colour)
    {
        QImage picture(60, 60, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = QDir(pictures.path()).filePath(name);
        EXPECT_TRUE(picture.save(path, "BMP"));
        return path;
    }
    // Looks a row up by the icon ID in column 0 and gives nullptr if there is none, so callers
    // assert before using it. The test also reads column 2 (kind), 3 (on picture) and 4 (off
    // picture).
    static QTreeWidgetItem* Item(TfrmSetTSIcon& library, int id)
    {
        for (int row = 0; row < library.lsv->topLevelItemCount(); ++row)
            if (library.lsv->topLevelItem(row)->text(0).toInt() == id)
                return library.lsv->topLevelItem(row);
        return nullptr;
    }
    static void Click(TfrmSetTSIcon& library, int id)
    {
        QTreeWidgetItem* item = Item(library, id);
        ASSERT_NE(item, nullptr) << id;
        // The click goes to a point in the viewport, so the row has to be scrolled into view
        // before its rectangle is taken.
        library.lsv->scrollToItem(item);
        QTest::mouseClick(library.lsv->viewport(), Qt::LeftButton, {}, library.lsv->visualItemRect(item).center());
    }
    // One icon of the kind through the add dialog, typed and chosen with the keyboard.
    static void AddOneIcon(TfrmSetTSIcon& library, int kindDown)
    {
        EXPECT_TRUE(ThroughModalDialog<TfrmAddIcon>(
            [&library] { QTest::mouseClick(library.bitbtnAdd, Qt::LeftButton); },
            [kindDown](TfrmAddIcon& dialog) {
                ASSERT_TRUE(GiveFocus(dialog.editQtyIconBeAdd));
                QTest::keyClicks(dialog.editQtyIconBeAdd, "1");
                QTest::keyClick(dialog.editQtyIconBeAdd, Qt::Key_Tab);
                // Focus is set outright, so the helper doesn't depend on which field Tab reaches.
                ASSERT_TRUE(GiveFocus(dialog.cboType));
                // kindDown counts key presses, not kinds from zero: the test passes 2 and gets the
                // second kind, saved as type 2.
                for (int i = 0; i < kindDown; ++i)
                    QTest::keyClick(dialog.cboType, Qt::Key_Down);
                QTest::mouseClick(dialog.bitbtnAdd, Qt::LeftButton);
            },
            [](TfrmAddIcon& dialog) {
                // A dialog still open after the click is rejected, so its modal loop ends and the
                // test can report the failure instead of hanging.
                if (dialog.isVisible())
                    dialog.reject();
            }));
    }
    void UploadLibrary(TfrmSetTSIcon& library)
    {
        EXPECT_TRUE(ThroughModalDialog<TfrmPCToTouchScreen>(
            [&library] { QTest::mouseClick(library.bitbtnUploadIcon, Qt::LeftButton); },
            [this](TfrmPCToTouchScreen& upload) {
                // Must come before the upload click, since the simulated screen listens on a port
                // chosen at run time.
                upload.ScreenLink()->SetPort(screen.Port());
                ASSERT_TRUE(GiveFocus(upload.cboIP));
                // One press reaches the address SetUp stored. The check on the text ends the
                // callback before the upload click if another entry is current.
                QTest::keyClick(upload.cboIP, Qt::Key_Down);
                ASSERT_EQ(upload.cboIP->currentText(), "127.0.0.3-Hall");
                // The answer is queued before the click because the question comes up while the
                // upload is being started.
                TestMessages().Answers = {true};
                QTest::mouseClick(upload.TabSheet1->bitbtnUploadBitmap, Qt::LeftButton);
                // qWaitFor keeps handling events, so the transfer can proceed meanwhile. It
                // returns at once when nothing is running, and so relies on the click having
                // started the transfer before it returned.
                EXPECT_TRUE(QTest::qWaitFor([&upload] { return !upload.IsTransferRunning(); }, 30000));
            },
            [](TfrmPCToTouchScreen& upload) { QTest::keyClick(&upload, Qt::Key_Escape); }));
    }
    void DownloadLibrary(TfrmSetTSIcon& library)
    {
        EXPECT_TRUE(ThroughModalDialog<TfrmTSDownloadPC>(
            [&library] { QTest::mouseClick(library.bitbtnDownloadIcon, Qt::LeftButton); },
            [this](TfrmTSDownloadPC& download) {
                download.Link().SetPort(screen.Port());
                // A check box reacts only on its box and label, so the click is aimed near the
                // left edge; the centre of a wide control could miss both.
                QTest::mouseClick(download.chkConnect, Qt::LeftButton, {},
                                  QPoint(8, download.chkConnect->height() / 2));
                ASSERT_TRUE(download.chkConnect->isChecked());
                // The spy is connected before the click so that a transfer ending quickly isn't
                // missed.
                QSignalSpy finished(&download.Link(), &TTouchScreenLink::Finished);
                // The download button has to be on the page being shown before it can take a mouse
                // click.
                download.PageControl1->setCurrentWidget(download.TabSheet2);
                QTest::mouseClick(download.bitbtnDownloadBMP, Qt::LeftButton);
                // Only the arrival of the signal is awaited, not what it reports; the test judges
                // the result by the list and the files.
                EXPECT_TRUE(QTest::qWaitFor([&finished] { return !finished.isEmpty(); }, 30000));
            },
            [](TfrmTSDownloadPC& download) { QTest::keyClick(&download, Qt::Key_Escape); }));
    }
    // The screen holds the project's library and one icon more (18, an air conditioner) with its pictures.
    void ScreenHoldsOneIconMore(const QByteArray& on, const QByteArray& off)
    {
        // Starts from the project's current list, so it has to be called after icon 16 and its
        // pictures are in place. ID 18 leaves 17 unused, which shows that a downloaded icon keeps
        // its own number.
        QByteArray list = ScreenListFiles::IconList().value_or(QByteArray());
        list += "18,ScreenOn.bmp,ScreenOff.bmp,4\r\n";
        screen.SetIconList(list);
        for (const TScreenIcon& icon : ScreenListFiles::ParseIconList(list))
            for (const QString& name : {icon.OnPicture, icon.OffPicture})
                screen.SetIconPicture(name, FileBytes(IconFile(name)));
        // These two must follow the loop. The list already names icon 18, so the loop has set its
        // pictures from the icon folder, where they needn't exist yet, and this replaces them with
        // the intended bytes.
        screen.SetIconPicture(QStringLiteral("ScreenOn.bmp"), on);
        screen.SetIconPicture(QStringLiteral("ScreenOff.bmp"), off);
    }

    TSimTouchScreen screen;
    QTemporaryDir pictures;
    QString nextPicture;
};

// Each language goes through two sessions: the first adds, uploads and downloads, the second opens
// a new main window and reads back. The simulated screen and the folders are shared by both
// languages.
TEST_F(IconLibraryFromDesigner, AnIconAddedWithItsPicturesIsUploadedAndADownloadedOneReadsBackAfterReopening)
{
    const QByteArray screenOn = FileBytes(Bitmap("s-on.bmp", Qt::yellow));
    const QByteArray screenOff = FileBytes(Bitmap("s-off.bmp", Qt::darkYellow));
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(language);
        // Removes icons 16 and 18 left by the previous language, so that the next icon added gets
        // ID 16 again.
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from defTouchScreenIcon where ID>15")));
        screen.ClearTranscript();
        ShowMainWindow(language, {});
        // The language is part of the names, so files from the first pass can't satisfy the checks
        // of the second.
        const QString on = QStringLiteral("Lang%1On.bmp").arg(language);
        const QString off = QStringLiteral("Lang%1Off.bmp").arg(language);
        // Set while the library is open and compared after it has closed, hence declared outside
        // both callbacks.
        int toolButtons = 0;
        OpenLibrary([&](TfrmEditImage& designer, TfrmSetTSIcon& library) {
            EXPECT_EQ(library.windowTitle(), GetLanguageText("frmSetTSIcon", "00000"));
            toolButtons = designer.toolButtons->buttons().size();
            AddOneIcon(library, 2);   // the second kind: a curtain
            ASSERT_NE(Item(library, 16), nullptr);
            EXPECT_EQ(Item(library, 16)->text(2), language == 0 ? QStringLiteral("窗帘") : QStringLiteral("Curtain"));
            // Cleared so that the list holds just what the next click reports.
            TestMessages().Clear();
            QTest::mouseClick(library.bitbtnUploadIcon, Qt::LeftButton);
            EXPECT_EQ(TestMessages().Messages, QStringList({GetLanguageText("frmSetTSIcon", "00009")}))
                << "no upload before the new icon has its pictures";

            // The new row is selected first, so that the pictures chosen next go to icon 16.
            Click(library, 16);
            nextPicture = Bitmap(on, Qt::red);
            QTest::mouseClick(library.bitbtnSelBMPOn, Qt::LeftButton);
            nextPicture = Bitmap(off, Qt::blue);
            QTest::mouseClick(library.bitbtnSelBMPOff, Qt::LeftButton);
            EXPECT_EQ(library.stxtOffFileName->text(), off);

            UploadLibrary(library);
            const QMap<QString, QByteArray> received = screen.ReceivedFiles();
            // For language 0 the list must contain "16,Lang0On.bmp,Lang0Off.bmp,2": ID, on
            // picture, off picture, type. It is searched, not compared whole, because the
            // project's other icons are in it too.
            EXPECT_TRUE(received.value(QStringLiteral("LIGHT")).contains(("16," + on + "," + off + ",2").toUtf8()))
                << received.value(QStringLiteral("LIGHT")).toStdString();
            // Compared with the copy in the icon folder, which is where the library keeps a chosen
            // picture.
            EXPECT_EQ(received.value(QStringLiteral("Icon/") + on), FileBytes(IconFile(on)));
            EXPECT_EQ(received.value(QStringLiteral("Icon/") + off), FileBytes(IconFile(off)));

            ScreenHoldsOneIconMore(screenOn, screenOff);
            DownloadLibrary(library);
            ASSERT_NE(Item(library, 18), nullptr) << "the list shows the downloaded library";
            EXPECT_EQ(Item(library, 18)->text(3), "ScreenOn.bmp");
            EXPECT_EQ(FileBytes(IconFile("ScreenOn.bmp")), screenOn);
            TestMessages().Clear();
            // Esc closes the library: every icon has its pictures.
            QTest::keyClick(&library, Qt::Key_Escape);
            EXPECT_FALSE(library.isVisible());
            EXPECT_TRUE(TestMessages().Messages.isEmpty());
        }, [&](TfrmEditImage& designer) {
            // Two more than before: icon 16 from the add dialog and icon 18 from the download.
            EXPECT_EQ(designer.toolButtons->buttons().size(), toolButtons + 2) << "the tool bar shows both new icons";
        });
        // Destroying the main window makes the next session start from what was stored.
        mainWindow.reset();

        ShowMainWindow(language, {});
        OpenLibrary([&](TfrmEditImage&, TfrmSetTSIcon& library) {
            ASSERT_NE(Item(library, 16), nullptr);
            EXPECT_EQ(Item(library, 16)->text(3), on);
            EXPECT_EQ(Item(library, 16)->text(4), off);
            ASSERT_NE(Item(library, 18), nullptr);
            EXPECT_EQ(Item(library, 18)->text(4), "ScreenOff.bmp");
        });
        // The table must agree with the dialog: exactly two rows above 15, with no trace of the
        // unused ID 17.
        EXPECT_EQ(TableRows("select ID,BMPOnFileName,BMPOffFileName,Type from defTouchScreenIcon where ID>15 "
                            "order by ID"),
                  QStringList({QStringLiteral("16,%1,%2,2").arg(on, off), "18,ScreenOn.bmp,ScreenOff.bmp,4"}));
        mainWindow.reset();
    }
}

} // namespace

} // namespace test_IconLibraryFromDesigner
