// The stand-alone designer's link pages driven as the installer drives them (tab clicks, the connect box, the
// transfer buttons) against the simulated screen on 127.0.0.3 at a port the test chooses: rooms and icons go up
// and come back as the same files on both sides, a download split over many reads is joined in order, an answer
// the link refuses leaves the files as they were, and unticking the connect box ends any wait.

#include "tests/touchscreen/PictureTestSupport.h"
#include "tests/touchscreen/editor/StandaloneLinkPagesSupport.h"
#include "foundation/program/zanProgramDir.h"
#include "tools/busim/sim/zanSimTouchScreen.h"
#include "touchscreen/standalone/link/zanStandaloneScreenLink.h"
#include "touchscreen/standalone/zanStandaloneDownloadPage.h"
#include "touchscreen/standalone/zanStandaloneIconFiles.h"
#include "touchscreen/standalone/zanStandaloneLists.h"
#include "touchscreen/standalone/zanStandaloneRoomFiles.h"
#include "touchscreen/standalone/zanStandaloneStore.h"
#include "touchscreen/standalone/zanStandaloneUploadPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <functional>

namespace test_StandaloneLinkEndToEnd {

namespace {

using TFile = TSimStandaloneScreen::TFile;

const QHostAddress ScreenAddress(QStringLiteral("127.0.0.3"));

class LinkEndToEnd : public TStandaloneLinkPagesTest {
protected:
    void SetUp() override
    {
        TStandaloneLinkPagesTest::SetUp();
        QString error;
        ASSERT_TRUE(screen.Start(ScreenAddress, 0, &error)) << error.toStdString();
        ASSERT_TRUE(TScreenAddressStore::Add(ScreenAddress.toString(), "Glimra"));
        // Two rooms, each with an icon.
        ASSERT_TRUE(StandaloneRoomFiles::WriteRoomList({"Hall", "Kitchen"}));
        ASSERT_TRUE(StandaloneStore::AddIcon("Hall", StandaloneLists::Light));
        ASSERT_TRUE(StandaloneStore::AddIcon("Kitchen", StandaloneLists::Curtain));
        OpenWindow();
        window->ScreenLink()->SetPort(screen.Port());
        upload = window->tabUpload;
        download = window->tabDownload;
    }
    void TearDown() override
    {
        window.reset();
        screen.Stop();
        TStandaloneLinkPagesTest::TearDown();
    }
    static bool WaitFor(const std::function<bool()>& done, int ms = 10000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < ms)
            QTest::qWait(10);
        return done();
    }
    // Ticks the page's connect box (it shows on both pages) and waits for the connection.
    void Connect(QCheckBox* box)
    {
        ASSERT_EQ(upload->cboIP->currentText(), "127.0.0.3(Glimra)");
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_TRUE(upload->chkConnect->isChecked());
        EXPECT_TRUE(download->CheckBox3->isChecked());
        ASSERT_TRUE(WaitFor([this] { return window->ScreenLink()->IsConnected(); }));
    }
    // Clicks the button and waits until the transfer it started has ended; the buttons and cursor are back then.
    void RunTransfer(QPushButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        const auto running = [this] { return upload->IsTransferRunning() || download->IsTransferRunning(); };
        EXPECT_TRUE(running()) << button->objectName().toStdString();
        ASSERT_TRUE(WaitFor([&] { return !running(); }));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        for (QPushButton* start : {upload->bitbtnCancelTimerUpload, upload->BitBtn6, download->BitBtn1, download->BitBtn2})
            EXPECT_TRUE(start->isEnabled()) << start->objectName().toStdString();
        EXPECT_FALSE(upload->bitbtnEditTimerSetup->isEnabled());
        EXPECT_FALSE(download->BitBtn4->isEnabled());
    }
    static QString Path(const QString& folder, const QString& name) { return UserFilePath(folder + '/' + name); }
    static QByteArray FileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }
    // Every file the screen holds of the kind is on the PC with the same bytes.
    static void ExpectOnThePC(const QString& folder, const QList<TFile>& onTheScreen)
    {
        ASSERT_FALSE(onTheScreen.isEmpty());
        for (const TFile& file : onTheScreen)
            EXPECT_EQ(FileBytes(Path(folder, file.Name)), file.Bytes) << file.Name.toStdString();
    }

    TSimTouchScreen screen;
    TStandaloneUploadPage* upload = nullptr;
    TStandaloneDownloadPage* download = nullptr;
};

TEST_F(LinkEndToEnd, RoomsGoUpAsTheDesignerWroteThemAndComeBackAsTheSameFiles)
{
    EnterPage(upload);
    Connect(upload->chkConnect);
    RunTransfer(upload->bitbtnCancelTimerUpload);
    EXPECT_EQ(window->LinkStatus(), "3 room files uploaded to the Glimra.");
    // The PC is done once its bytes are written; the screen may still be reading them.
    ASSERT_TRUE(WaitFor([this] { return !screen.Transcript().filter("PC: <").isEmpty(); }));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(upload->lvListAll->topLevelItem(i)->checkState(0), Qt::Checked);
        EXPECT_EQ(upload->lvListAll->topLevelItem(i)->text(0), "Sent");
    }

    // One header with the list and the two rooms' files at their exact sizes, then exactly their bytes.
    const QString folder = UserFile::StandaloneRoomFiles;
    QString header = "StartSendFileFileName";
    qint64 total = 0;
    for (const QString name : {"RoomList.ini", "Hall.ini", "Kitchen.ini"}) {
        const QByteArray bytes = FileBytes(Path(folder, name));
        header += QStringLiteral("0,%1,%2;").arg(name).arg(bytes.size());
        total += bytes.size();
        EXPECT_EQ(screen.ReceivedFiles().value("RoomInfos/" + name), bytes) << name.toStdString();
    }
    EXPECT_EQ(screen.Standalone().Headers(), QStringList({header}));
    EXPECT_TRUE(screen.Transcript().contains(QStringLiteral("PC: <%1 bytes>").arg(total)))
        << screen.Transcript().join('\n').toStdString();
    EXPECT_TRUE(FileBytes(Path(folder, "Hall.ini")).contains("RoomENName=Hall"));

    // The screen's files come back in pieces of 7 bytes: the PC joins them into the same files.
    ASSERT_TRUE(QFile::remove(Path(folder, "Hall.ini")));
    WriteFile(Path(folder, "Kitchen.ini"), "changed on the PC");
    screen.Standalone().SetSplitSize(7);
    EnterPage(download);
    RunTransfer(download->BitBtn1);
    EXPECT_EQ(window->LinkStatus(), "3 room files downloaded from the Glimra.");
    ExpectOnThePC(folder, screen.Standalone().RoomFiles());
    EXPECT_TRUE(download->Memo1->toPlainText().contains("Received Hall.ini")) << download->Memo1->toPlainText().toStdString();
}

TEST_F(LinkEndToEnd, IconPicturesGoUpAndComeBackAsTheSameFiles)
{
    ASSERT_TRUE(StandaloneIconFiles::Prepare());
    for (int tool = 0; tool < 3; ++tool) {
        ASSERT_TRUE(WriteTwoColourPicture(StandaloneIconFiles::PicturePath(StandaloneIconFiles::OnPictureName(tool)),
                                          {77, 80 + tool}, "JPG"));
        ASSERT_TRUE(WriteTwoColourPicture(StandaloneIconFiles::PicturePath(StandaloneIconFiles::OffPictureName(tool)),
                                          {77, 70 + tool}, "JPG"));
    }
    EnterPage(upload);
    Connect(upload->chkConnect);
    RunTransfer(upload->BitBtn6);
    ASSERT_TRUE(WaitFor([this] { return !screen.Transcript().filter("PC: <").isEmpty(); }));
    const QDir icons(UserFilePath(UserFile::StandaloneIcons));
    const QStringList pictures = icons.entryList({"*.jpg"}, QDir::Files, QDir::Name);
    ASSERT_GE(pictures.size(), 6);
    EXPECT_EQ(window->LinkStatus(), QStringLiteral("%1 icon pictures uploaded to the Glimra.").arg(pictures.size()));
    for (const QString& name : pictures)
        EXPECT_EQ(screen.ReceivedFiles().value("Icon1/" + name), FileBytes(icons.filePath(name))) << name.toStdString();

    // The screen's pictures replace those of the PC.
    QList<TFile> onTheScreen = screen.Standalone().Icons();
    ASSERT_FALSE(onTheScreen.isEmpty());
    std::reverse(onTheScreen.begin(), onTheScreen.end());
    for (qsizetype i = 0; i < onTheScreen.size(); ++i) // each name now carries another picture's bytes
        onTheScreen[i].Bytes = screen.Standalone().Icons().at(i).Bytes;
    screen.Standalone().SetIcons(onTheScreen);
    EnterPage(download);
    RunTransfer(download->BitBtn2);
    EXPECT_EQ(window->LinkStatus(), QStringLiteral("%1 icon pictures downloaded from the Glimra.").arg(onTheScreen.size()));
    ExpectOnThePC(UserFile::StandaloneIcons, onTheScreen);
}

TEST_F(LinkEndToEnd, AListTheLinkRefusesIsReportedAndLeavesTheFilesAsTheyWere)
{
    const QString folder = UserFile::StandaloneRoomFiles;
    screen.Standalone().SetRoomFiles({{"RoomList.ini", "[Room]\r\nRoomCount=0\r\n"}, {"Attic.ini", "[Room]\r\n"}});
    const QByteArray before = FileBytes(Path(folder, "RoomList.ini"));
    EnterPage(download);
    Connect(download->CheckBox3);
    for (const auto fault : {TSimStandaloneScreen::TFault::HostileName, TSimStandaloneScreen::TFault::NegativeSize,
                             TSimStandaloneScreen::TFault::HugeSize}) {
        SCOPED_TRACE(static_cast<int>(fault));
        screen.Standalone().SetFault(fault);
        if (!window->ScreenLink()->IsOpen())
            Connect(download->CheckBox3);
        RunTransfer(download->BitBtn1);
        EXPECT_TRUE(window->LinkStatus().startsWith("The Glimra's file list is refused")) << window->LinkStatus().toStdString();
        EXPECT_EQ(FileBytes(Path(folder, "RoomList.ini")), before);
        EXPECT_FALSE(QFile::exists(Path(folder, "Attic.ini")));
        EXPECT_FALSE(QFile::exists(UserFilePath("x")));
    }
}

TEST_F(LinkEndToEnd, UntickingTheConnectBoxEndsAnyWait)
{
    const QString folder = UserFile::StandaloneRoomFiles;
    screen.Standalone().SetRoomFiles({{"RoomList.ini", QByteArray(500, 'r')}, {"Attic.ini", QByteArray(500, 'a')}});
    const struct {
        const char* What;
        bool IsUpload;
    } cases[] = {{"an upload waiting for the go-ahead", true}, {"a download whose data stop halfway", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        screen.SetHoldReplies(c.IsUpload);
        screen.Standalone().SetFault(c.IsUpload ? TSimStandaloneScreen::TFault::None
                                                : TSimStandaloneScreen::TFault::StopMidway);
        QWidget* page = c.IsUpload ? static_cast<QWidget*>(upload) : download;
        QCheckBox* box = c.IsUpload ? upload->chkConnect : download->CheckBox3;
        QPushButton* start = c.IsUpload ? upload->bitbtnCancelTimerUpload : download->BitBtn1;
        QPushButton* cancel = c.IsUpload ? upload->bitbtnEditTimerSetup : download->BitBtn4;
        EnterPage(page);
        Connect(box);
        const QByteArray before = FileBytes(Path(folder, "RoomList.ini"));
        screen.ClearTranscript();
        const qsizetype sent = screen.Commands().size();
        QTest::mouseClick(start, Qt::LeftButton);
        ASSERT_TRUE(WaitFor([&] { return screen.Commands().size() > sent; }));
        // The screen holds its answer, or sent the first half of the data and stopped.
        ASSERT_TRUE(WaitFor([&] {
            return c.IsUpload ? screen.HeldReplyCount() > 0 : !screen.Transcript().filter("TS: <").isEmpty();
        }));
        EXPECT_FALSE(start->isEnabled());
        EXPECT_TRUE(cancel->isEnabled());
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_FALSE(upload->IsTransferRunning());
        EXPECT_FALSE(download->IsTransferRunning());
        EXPECT_FALSE(upload->chkConnect->isChecked());
        EXPECT_FALSE(download->CheckBox3->isChecked());
        EXPECT_TRUE(start->isEnabled());
        EXPECT_FALSE(cancel->isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(window->ScreenLink()->IsOpen());
        // The upload wrote the list anew, as it was; the download put nothing of what arrived in place.
        EXPECT_EQ(FileBytes(Path(folder, "RoomList.ini")), before);
        EXPECT_FALSE(QFile::exists(Path(folder, "Attic.ini")));
        screen.SetHoldReplies(false);
    }
}

TEST_F(LinkEndToEnd, ClosingTheWindowDuringATransferEndsItAndGivesTheCursorBack)
{
    screen.SetHoldReplies(true);
    EnterPage(upload);
    Connect(upload->chkConnect);
    QTest::mouseClick(upload->bitbtnCancelTimerUpload, Qt::LeftButton);
    ASSERT_TRUE(upload->IsTransferRunning());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    window.reset();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace

} // namespace test_StandaloneLinkEndToEnd
