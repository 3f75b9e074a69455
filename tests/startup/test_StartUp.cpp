// The program as it starts: a fresh user folder in which the first start creates the project, the main
// window's start-up with the login answered as a user would, the UDP way on loopback, a search against the
// simulator and the shut-down.

#include "tests/support/QStringPrinting.h"
#include "tests/support/WhenReady.h"
#include "tests/support/CommTestSupport.h"
#include "tests/support/FileTestSupport.h"
#include "tests/support/EarlierLayoutProject.h"
#include "tests/support/FullProjectDisk.h"
#include "tests/support/KilledChild.h"
#include "tests/support/TestForms.h"
#include "mainwindow/tools/unitModifyMAC.h"
#include "mainwindow/accounts/unitLogIn.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "mainwindow/settings/unitSetCommunicateWay.h"
#include "comm/transport/zanCommunicateWay.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanProjectCopies.h"
#include "app/families/zanFamilies.h"
#include "backup/zanBackupDatabase.h"
#include "backup/zanBackupSnapshot.h"
#include "ui/forms/zanFormRegistry.h"
#include "tools/gallery/lib/zanLayoutCheck.h"
#include "foundation/text/zanLanguage.h"
#include "ui/grids/zanListView.h"
#include "ui/grids/zanListView.h"
#include "mainwindow/zanMainWindowHooks.h"
#include "mainwindow/zanMainMenus.h"
#include "ui/forms/zanMessageBoxes.h"
#include "foundation/text/zanMessage.h"
#include "tools/busim/sim/zanSimUdpLink.h"
#include "mainwindow/accounts/zanUserAccounts.h"
#include "foundation/program/zanDataFolderLock.h"
#include "foundation/program/zanPasswordHash.h"
#include "foundation/program/zanProgramDir.h"
#include "mainwindow/zanStoredDevices.h"
#include "touchscreen/standalone/UDModule.h"
#include "touchscreen/standalone/link/zanStandaloneTransferFiles.h"
#include "touchscreen/zanTouchScreenForms.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/state/zanUserState.h"
#include "foundation/database/zanWorkTable.h"

#include <algorithm>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QThread>
#include <QSqlDatabase>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QStringEncoder>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

namespace test_StartUp {

namespace {

// The OK button's caption of the login dialog last answered.
QString lastLogInOKCaption;

// Answers the login dialog once it is shown: the given name and password, or Cancel.
void AnswerLogIn(std::optional<std::pair<QString, QString>> answer)
{
    QTimer::singleShot(0, [answer] {
        auto* dialog = dynamic_cast<TfrmLogIn*>(FindForm("frmLogIn"));
        ASSERT_NE(dialog, nullptr) << "no login dialog";
        lastLogInOKCaption = dialog->bitbtnOK->text();
        if (!answer) {
            dialog->bitbtnCancel->click();
            return;
        }
        dialog->editUserName->setText(answer->first);
        dialog->editPassword->setText(answer->second);
        dialog->bitbtnOK->click();
    });
}

// Every file under the folder with a digest of its content, to show that a run wrote nothing there.
QMap<QString, QByteArray> FolderSnapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files.insert(path.mid(folder.size()), QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    }
    return files;
}

// A copy of the built shipped files, made read-only as they are when installed.
class TReadOnlyShippedCopy {
public:
    TReadOnlyShippedCopy() : previous_(ShippedDir())
    {
        QDirIterator it(previous_, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // The build tree has the executables next to the shipped files: they are not part of them.
            if (QFileInfo(file).isExecutable())
                continue;
            const QString target = dir_.path() + file.mid(previous_.size());
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(file, target);
        }
        SetWritable(false);
        SetShippedDir(dir_.path());
    }
    ~TReadOnlyShippedCopy()
    {
        SetShippedDir(previous_);
        SetWritable(true);
    }
    QString Path() const { return dir_.path(); }

private:
    void SetWritable(bool writable)
    {
        const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const auto folder = readOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        QDirIterator it(dir_.path(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QStringList entries{dir_.path()};
        while (it.hasNext())
            entries << it.next();
        for (const QString& entry : entries) {
            const bool isFolder = QFileInfo(entry).isDir();
            const auto write = writable ? QFile::WriteOwner : QFile::Permissions();
            QFile::setPermissions(entry, (isFolder ? folder : readOnly) | write);
        }
    }
    QTemporaryDir dir_;
    QString previous_;
};

class TStartUpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetPublicVariants();
        ResetCommState();
        TestMessages().Clear();
        userDir = std::make_unique<TTempUserDir>();
        SetLocalAddressProvider([] { return QStringList{"127.0.0.1"}; });
        RegisterAllFamilies();
        MainWindowHooks() = {};
        // The bus switch of the PC's port answers the start-up question at once: its port is on sub-net 7.
        RegisterSimDeviceKind({BusSwitchType}, BusSwitchSimRules());
        bus.AddDevice(1, 200, BusSwitchType, "Switch").Memory["portinfo"] = QByteArray::fromHex("020307");
        simulator = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(simulator->Start());
    }
    void TearDown() override
    {
        main.reset();
        simulator.reset();
        CloseCommunicateWay();
        CloseDatabase();
        SetLocalAddressProvider({});
        SetReplyWaitClock(nullptr);
        SetBusTransport(nullptr);
        MainWindowHooks() = {};
        userDir.reset();
        ResetCommState();
        ResetPublicVariants();
    }
    void UseLanguage(quint8 language)
    {
        WriteTextFile(UserFilePath(UserFile::LanguageChoice),
                      QString("[Language]\nLanguage=%1\n").arg(language));
    }
    // The project database of the folder before the program starts (created from the schema).
    template <typename TAction>
    void PrepareProject(TAction action)
    {
        ASSERT_TRUE(OpenPublicConnection(EnvironmentDatabasePath()));
        action();
        CloseDatabase();
    }
    bool Start(std::optional<std::pair<QString, QString>> answer)
    {
        UserLevel = 3;
        main = std::make_unique<TfrmMainZanVelmora>();
        AnswerLogIn(answer);
        return main->FormCreate();
    }
    // A start that is to end before its log-in: a log-in dialog it shows all the same is cancelled and noted.
    bool StartWithoutLogIn()
    {
        UserLevel = 3;
        TestMessages().Clear();
        logInShown = false;
        main = std::make_unique<TfrmMainZanVelmora>();
        QTimer::singleShot(0, main.get(), [this] {
            if (auto* dialog = dynamic_cast<TfrmLogIn*>(FindForm("frmLogIn"))) {
                logInShown = true;
                dialog->bitbtnCancel->click();
            }
        });
        const bool started = main->FormCreate();
        QCoreApplication::processEvents();
        return started;
    }
    // Rows of a table of the project file, read through a connection of its own after the program closed it.
    int RowsInProjectFile(const QString& table)
    {
        int count = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "inspect");
            db.setDatabaseName(EnvironmentDatabasePath());
            if (db.open()) {
                QSqlQuery query(db);
                if (query.exec("select count(*) from " + table) && query.next())
                    count = query.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase("inspect");
        return count;
    }

    // The requests the bus saw with this operation code.
    int RequestsOf(quint16 op) const
    {
        return int(std::count_if(bus.Requests.begin(), bus.Requests.end(),
                                 [op](const QByteArray& frame) { return TFrameView(frame).OperationCode() == op; }));
    }

    static constexpr quint16 BusSwitchType = 1300;
    TSimBus bus;
    std::unique_ptr<TSimUdpLink> simulator;
    std::unique_ptr<TTempUserDir> userDir;
    std::unique_ptr<TfrmMainZanVelmora> main;
    bool logInShown = false;
};

TEST_F(TStartUpTest, FirstStartLogsInOpensTheWayOnLoopbackAndShutsDownCleanly)
{
    QStringList steps;
    MainWindowHooks().StartSystemAutoCheck = [&] {
        steps << QString("auto check after %1 switch question(s)").arg(RequestsOf(0xFF00));
    };
    MainWindowHooks().StopSystemAutoCheck = [&] { steps << "auto check stopped"; };
    ASSERT_TRUE(Start(std::pair<QString, QString>{"admin", "admin"}))
        << (TestMessages().Messages + TestMessages().Errors).join('\n').toStdString();

    EXPECT_EQ(LanguageType, 1) << "no Default.ini: English";
    EXPECT_TRUE(QFile::exists(EnvironmentDatabasePath())) << "a new project was created";
    EXPECT_TRUE(IsLogIn);
    EXPECT_EQ(CurUserName, "admin");
    EXPECT_EQ(PCSubNetID, 7) << "the bus switch's answer";
    EXPECT_EQ(PCDeviceID, 254);
    EXPECT_EQ(PCDeviceTypeHi, 0xFF);
    EXPECT_TRUE(IsUDPOpen && IsWayOpen);
    EXPECT_EQ(PCIPAddr, "127.0.0.1");
    EXPECT_EQ(main->StatusPanel(0), "Communication way: network (UDP)");
    EXPECT_EQ(main->StatusPanel(2), "PC address:127.0.0.1");
    EXPECT_EQ(main->windowTitle(), " Tavix Configuration Software V10.15.002");
    EXPECT_TRUE(main->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(main->MenuItem("mnuitemTestCommand")->isVisible());
    EXPECT_EQ(main->MenuItem("mnuitemEIB")->text(), "EIB converters...");
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();

    SaveSearchedDevice(1, 10, 423, 0, 0, true, "Hall", true);
    main->close();
    steps << "closed";
    EXPECT_EQ(steps, QStringList({"auto check after 1 switch question(s)", "auto check stopped", "closed"}));
    EXPECT_TRUE(IsAppClosing);
    EXPECT_FALSE(IsUDPOpen);
    EXPECT_FALSE(IsWayOpen);
    EXPECT_EQ(CurrentUDPTransport(), nullptr);
    EXPECT_EQ(CurrentUDPReceive(), nullptr);
    EXPECT_FALSE(PublicConnection.isOpen());
    EXPECT_EQ(RowsInProjectFile("tmpDevice"), 0) << "this run's devices are not kept";
    EXPECT_EQ(RowsInProjectFile("tblRight"), 1);
    EXPECT_EQ(RowsInProjectFile("tblSystemSubNetID where SubNetID=7"), 1);
}

TEST_F(TStartUpTest, TheFirstStartCreatesTheProjectInTheUserFolderAndWritesNothingShipped)
{
    const TReadOnlyShippedCopy shipped;
    const auto before = FolderSnapshot(shipped.Path());
    ASSERT_TRUE(before.contains("/Database/schema/step-001/10-foundation.sql"));
    ASSERT_FALSE(QFile::exists(UserFilePath(UserFile::ProjectDatabase)));

    ASSERT_TRUE(Start(std::pair<QString, QString>{"admin", "admin"}))
        << (TestMessages().Messages + TestMessages().Errors).join('\n').toStdString();
    EXPECT_TRUE(IsLogIn && IsWayOpen);
    EXPECT_EQ(EnvironmentDatabasePath(), userDir->Path() + "/Database/Environment.db");
    EXPECT_TRUE(QFile::exists(EnvironmentDatabasePath()));
    // What the README's table says a first start makes, and no more.
    for (const QString& later : {UserFile::LanguageChoice, QString("Database/Backup.db"), UserFile::MACLogFolder,
                                 UserFile::Pictures, UserFile::Icons})
        EXPECT_FALSE(QFile::exists(UserFilePath(later))) << later.toStdString() << " appears only when used";
    main->MenuItem("mnuitemChinese")->trigger();
    main->close();

    EXPECT_EQ(FolderSnapshot(shipped.Path()), before) << "the shipped files are as they were";
    EXPECT_EQ(RowsInProjectFile("tblRight"), 1);
    EXPECT_TRUE(QFile::exists(userDir->Path() + "/language/Default.ini")) << "the language choice is the user's";
}

TEST_F(TStartUpTest, ASecondStartKeepsTheUsersProjectAccountsAndLanguage)
{
    ASSERT_TRUE(Start(std::pair<QString, QString>{"admin", "admin"}));
    ASSERT_TRUE(AddAccount("keeper", "kept pw"));
    ASSERT_TRUE(AddNewDeviceToDB(0, QString::fromUtf8("12路继电器"), 3, 30));
    main->MenuItem("mnuitemChinese")->trigger();
    main->close();
    main.reset();
    CloseCommunicateWay();
    ResetCommState();
    ResetPublicVariants();
    TestMessages().Clear();

    ASSERT_TRUE(Start(std::pair<QString, QString>{"keeper", "kept pw"}))
        << (TestMessages().Messages + TestMessages().Errors).join('\n').toStdString();
    EXPECT_EQ(CurUserName, "keeper");
    EXPECT_EQ(LanguageType, 0);
    EXPECT_TRUE(IsStoredAddress(3, 30));
    main->close();
}

TEST_F(TStartUpTest, ALoginThatFailsEndsTheProgram)
{
    EXPECT_FALSE(Start(std::nullopt));
    EXPECT_TRUE(bus.Requests.empty()) << "nothing reaches the bus before a login";
    EXPECT_FALSE(IsLogIn);
    EXPECT_TRUE(IsAppClosing);
    EXPECT_FALSE(IsUDPOpen);
    EXPECT_FALSE(PublicConnection.isOpen());
}

TEST_F(TStartUpTest, AProjectOfANewerProgramEndsTheStartUpAndIsLeftUntouched)
{
    PrepareProject([] { ASSERT_TRUE(ExecSQL("PRAGMA user_version = 999")); });
    QFile project(EnvironmentDatabasePath());
    ASSERT_TRUE(project.open(QIODevice::ReadOnly));
    const QByteArray bytes = project.readAll();
    project.close();
    // Should the program go on to the login anyway, the dialog is cancelled and that is seen.
    const auto loginShown = std::make_shared<bool>(false);
    QTimer::singleShot(0, [loginShown] {
        if (auto* dialog = dynamic_cast<TfrmLogIn*>(FindForm("frmLogIn"))) {
            *loginShown = true;
            dialog->bitbtnCancel->click();
        }
    });

    main = std::make_unique<TfrmMainZanVelmora>();
    EXPECT_FALSE(main->FormCreate());
    QCoreApplication::processEvents();
    EXPECT_FALSE(*loginShown);
    ASSERT_EQ(TestMessages().Errors.size(), 1);
    EXPECT_TRUE(TestMessages().Errors[0].startsWith(
        GetLanguageText("public", "99960").replace('%', EnvironmentDatabasePath())))
        << TestMessages().Errors[0].toStdString();
    EXPECT_TRUE(bus.Requests.empty());
    EXPECT_FALSE(PublicConnection.isOpen());
    ASSERT_TRUE(project.open(QIODevice::ReadOnly));
    EXPECT_EQ(project.readAll(), bytes);
}

// A project whose disk is full cannot keep its log and shared memory beside it: the start says that, naming the file
// and the system's reason, not that the project is damaged, ends before the login and leaves the project as it was.
TEST_F(TStartUpTest, AProjectOnAFullDiskIsNamedAsUnwritableNotDamagedAndLeftAsItWas)
{
    PrepareProject([] {});   // a project of this program, which keeps a log beside it
    const QString project = EnvironmentDatabasePath();
    const QByteArray bytes = FileBytes(project);
    const auto loginShown = std::make_shared<bool>(false);
    QTimer::singleShot(0, [loginShown] {
        if (auto* dialog = dynamic_cast<TfrmLogIn*>(FindForm("frmLogIn"))) {
            *loginShown = true;
            dialog->bitbtnCancel->click();
        }
    });
    {
        const TFullProjectDisk full(project);
        ASSERT_TRUE(full.IsFull());
        main = std::make_unique<TfrmMainZanVelmora>();
        EXPECT_FALSE(main->FormCreate());
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(*loginShown);
    EXPECT_FALSE(PublicConnection.isOpen());
    ASSERT_EQ(TestMessages().Errors.size(), 1) << TestMessages().Errors.join('\n').toStdString();
    const QString said = TestMessages().Errors[0];
    const QString damaged = GetLanguageText("public", "99962").section('&', 0, 0).replace('%', project);
    EXPECT_TRUE(said.startsWith(GetLanguageText("other", "06101").section('&', 0, 0).replace('%', project))
                && said.contains(project + "-") && said.contains(TFullProjectDisk::Reason()) && !said.contains(damaged))
        << said.toStdString();
    EXPECT_EQ(FileBytes(project), bytes);
}

TEST_F(TStartUpTest, InChineseAUserWithoutTheAdminRightNeverSeesTheCommandTest)
{
    UseLanguage(0);
    PrepareProject([] { ASSERT_TRUE(AddAccount("worker", "pw")); });
    ASSERT_TRUE(Start(std::pair<QString, QString>{"worker", "pw"}));
    EXPECT_EQ(LanguageType, 0);
    EXPECT_EQ(lastLogInOKCaption, QString::fromUtf8("确定")) << "the login dialog speaks the chosen language";
    EXPECT_EQ(main->MenuItem("mnuitemEnglish")->isChecked(), false);
    EXPECT_EQ(main->MenuItem("mnuitemChinese")->isChecked(), true);
    EXPECT_FALSE(main->MenuItem("mnuitemTestCommand")->isVisible());
    EXPECT_FALSE(main->MenuItem("mnuitemAddNewAccount")->isEnabled());
    EXPECT_TRUE(main->MenuItem("mnuitemDALI")->isVisible()) << "the language step ran";
    EXPECT_EQ(PCDeviceID, 254);
    EXPECT_EQ(main->StatusPanel(2), QString::fromUtf8("电脑地址：127.0.0.1"));
    main->show();
    QCoreApplication::processEvents();
    const QStringList problems = CheckFormLayout(main.get());
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

TEST_F(TStartUpTest, ClosingTheProgramEndsAWaitAtOnce)
{
    ASSERT_TRUE(Start(std::pair<QString, QString>{"admin", "admin"}));
    WhileARequestWaits(main.get(), [this] { main->close(); });
    TBusRequest request;
    request.SubNetID = 9;
    request.DeviceID = 9;   // nobody answers
    request.Op = 0x000E;
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(RunBusRequest(request), TWaitOutcome::Closing);
    // Its tries would take 8 s; what a busy machine needs to end it is far less than one of them.
    EXPECT_LT(elapsed.elapsed(), request.TimeoutMs);
    EXPECT_FALSE(IsUDPOpen);
}

TEST_F(TStartUpTest, TheCommunicationSettingsReopenTheWayAtOnce)
{
    ASSERT_TRUE(Start(std::pair<QString, QString>{"admin", "admin"}));
    CloseCommunicateWay();   // as if the socket had been lost
    ASSERT_FALSE(IsUDPOpen);
    TfrmSetCommunicateWay dialog;
    dialog.rdobtnInputocalIP->click();
    QTest::keyClicks(dialog.maskeditIP, "127.0.0.1");
    dialog.bitbtnSave->click();
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
    EXPECT_TRUE(IsUDPOpen && IsWayOpen);
    EXPECT_NE(CurrentUDPReceive(), nullptr);
    EXPECT_FALSE(dialog.bitbtnSave->isEnabled());

    const int before = RequestsOf(0x000E);
    TBusRequest request;
    request.SubNetID = 1;
    request.DeviceID = 200;
    request.Op = 0x000E;
    EXPECT_EQ(RunBusRequest(request), TWaitOutcome::Replied) << "the reopened way reaches the bus";
    EXPECT_GT(RequestsOf(0x000E), before);
    main->close();
}

// The child: a run that keeps finding devices and reading them, until it is killed.
TEST(KilledProgramChild, DISABLED_ReadsDevicesUntilKilled)
{
    const QString databaseFile = KilledChildArgument();
    ASSERT_FALSE(databaseFile.isEmpty()) << "run by the start after a killed run only";
    ASSERT_TRUE(OpenPublicConnection(databaseFile));
    for (int device = 1;; ++device) {
        ASSERT_TRUE(RunInTransaction([device] {
            return ExecSQL("insert into tmpDevice(DIndex, SubNetID, DeviceID, DeviceType, Model) values (?, 1, ?, 423, 'R')",
                           {device, device % 250})
                   && ExecSQL("insert into tmpZone(DIndex, ZoneIndex) values (?, 1)", {device})
                   && ExecSQL("insert into tmpQue(DIndex, ZoneIndex, QueIndex) values (?, 1, 1)", {device});
        }));
        if (device == 1)
            TellParentReady();
    }
}

TEST_F(TStartUpTest, AStartAfterAKilledRunFindsNoWorkingRowsAndTheProjectIntact)
{
    PrepareProject([] {
        ASSERT_TRUE(ExecSQL("insert into tblDevice(DIndex, SubNetID, DeviceID, DeviceType) values (1, 1, 10, 423)"));
        ASSERT_TRUE(AddAccount("worker", "pw"));
    });
    ASSERT_TRUE(RunChildUntilKilled("KilledProgramChild.DISABLED_ReadsDevicesUntilKilled", EnvironmentDatabasePath(), 50));
    ASSERT_GT(RowsInProjectFile("tmpDevice"), 0) << "the killed run left its rows";
    const int definitionRows = RowsInProjectFile("tmpWarnState");
    ASSERT_GT(definitionRows, 0);

    ASSERT_TRUE(Start(std::pair<QString, QString>{"admin", "admin"}));
    const QStringList working = WorkingTables();
    EXPECT_TRUE(working.contains("tmpDevice") && working.contains("tmpQue"));
    for (const QString& table : working)
        EXPECT_EQ(GetIntFrmSQL("select count(*) as N from " + table, "N"), 0) << table.toStdString();
    EXPECT_FALSE(working.contains("tmpWarnState"));
    main->close();
    EXPECT_EQ(RowsInProjectFile("tmpWarnState"), definitionRows) << "definition rows are kept";
    EXPECT_EQ(RowsInProjectFile("tblDevice"), 1);
    EXPECT_EQ(RowsInProjectFile("tblRight"), 2);
    EXPECT_EQ(RowsInProjectFile("pragma_integrity_check where integrity_check='ok'"), 1);
}

// The child: stores a download of the stand-alone designer's pictures whose second picture cannot take its place
// (a folder lies there), so that its move stays in the journal, frees the place and waits to be killed.
TEST(KilledDownloadChild, DISABLED_LeavesAJournalUntilKilled)
{
    const QStringList argument = KilledChildArgument().split('|');
    ASSERT_EQ(argument.size(), 2) << "run by the start after a killed download only";
    SetUserDir(argument[1]);
    OpenLanguageFile(1);
    ASSERT_TRUE(OpenPublicConnection(argument[0]));
    const QString blocked = UserFilePath(UserFile::StandaloneIcons + "/Tool2.jpg");
    ASSERT_TRUE(QDir().mkpath(blocked));
    QString error;
    // Its second picture not in place, the download does not say it succeeded.
    ASSERT_FALSE(StandaloneTransferFiles::StoreDownload(UserFile::StandaloneIcons,
                                                        {{1, "Tool1.jpg", 5}, {1, "Tool2.jpg", 5}}, "new 1new 2",
                                                        nullptr, &error));
    ASSERT_TRUE(error.contains("next start")) << error.toStdString();
    ASSERT_TRUE(QDir(blocked).removeRecursively());
    TellParentReady();
    for (;;)
        QThread::msleep(100);
}

// A run killed with a download's moves in its journal: the next start puts the files in place before the
// installer can open anything that reads them.
TEST_F(TStartUpTest, AStartFinishesTheDownloadAKilledRunLeftInItsJournal)
{
    PrepareProject([] {});
    ASSERT_TRUE(RunChildUntilKilled("KilledDownloadChild.DISABLED_LeavesAJournalUntilKilled",
                                    EnvironmentDatabasePath() + '|' + userDir->Path(), 0));
    const QString pictures = UserFilePath(UserFile::StandaloneIcons);
    ASSERT_EQ(RowsInProjectFile("tblTouchScreenFileMoves"), 1) << "the killed run left the second picture's move";
    ASSERT_EQ(FileBytes(pictures + "/Tool1.jpg"), "new 1");
    ASSERT_FALSE(QFile::exists(pictures + "/Tool2.jpg"));

    // The touch-screen designer fills its start-up step as at every start (SetUp emptied the steps).
    RegisterTouchScreenForms();
    ASSERT_TRUE(Start(std::pair<QString, QString>{"admin", "admin"}))
        << (TestMessages().Messages + TestMessages().Errors).join('\n').toStdString();
    EXPECT_EQ(FileBytes(pictures + "/Tool2.jpg"), "new 2");
    EXPECT_EQ(GetIntFrmSQL("select count(*) as N from tblTouchScreenFileMoves", "N"), 0);
    EXPECT_EQ(QDir(pictures).entryList({".staged-*", ".*.writing-*"}, QDir::Files | QDir::Hidden), QStringList());
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
    main->close();
}

// The child: takes a restore's own copy of a backup and waits to be killed while it holds it.
TEST(KilledRestoreChild, DISABLED_HoldsItsCopyUntilKilled)
{
    const QString backup = KilledChildArgument();
    ASSERT_FALSE(backup.isEmpty()) << "run by the start after a killed restore only";
    const TBackupSnapshot copy(backup);
    ASSERT_TRUE(copy.IsSound()) << copy.Refusal().toStdString();
    TellParentReady();
    for (;;)
        QThread::msleep(100);
}

// A restore killed while it held its own copy of the backup leaves the copy's folder in the program's folder of
// copies: the next start removes it, and keeps the copy of a program that is still running (this one's).
TEST_F(TStartUpTest, AStartRemovesTheCopyAKilledRestoreLeftAndKeepsThoseOfARunningProgram)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QByteArray kept = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const auto restore = qScopeGuard([&kept] { qputenv("TMPDIR", kept); });
    PrepareProject([] {});
    const QString backup = userDir->Path() + "/kept.db";
    ASSERT_TRUE(CopyBackupTemplate(backup));
    const auto copies = [] {
        return QDir(PrivateCopiesFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    ASSERT_TRUE(RunChildUntilKilled("KilledRestoreChild.DISABLED_HoldsItsCopyUntilKilled", backup, 0, temporary.path()));
    const QStringList left = copies();
    ASSERT_EQ(left.size(), 1) << "the killed restore left its copy";
    const TBackupSnapshot running(backup);
    ASSERT_TRUE(running.IsSound());
    ASSERT_EQ(copies().size(), 2);
    ASSERT_EQ(QFileInfo(QFileInfo(running.Path()).path()).path(), PrivateCopiesFolder());

    ASSERT_TRUE(Start(std::pair<QString, QString>{"admin", "admin"}))
        << (TestMessages().Messages + TestMessages().Errors).join('\n').toStdString();
    EXPECT_EQ(copies(), QStringList{QFileInfo(QFileInfo(running.Path()).path()).fileName()});
    EXPECT_TRUE(QFileInfo::exists(running.Path()));
    main->close();
}

// The child: takes the data folder's lock as a running program does and holds it until killed ("hold") or ends
// ("end"), or finds it held by its parent ("held") or free ("free"); its result says whether it found so.
TEST(DataFolderChild, DISABLED_TakesTheDataFolderLock)
{
    const QStringList argument = KilledChildArgument().split('|');
    ASSERT_EQ(argument.size(), 2) << "run by the data folder's starts only";
    TDataFolderLock lock;
    QString refusal;
    const bool taken = lock.Take(argument[0], &refusal);
    TellParentReady();
    if (argument[1] == "held") {
        EXPECT_FALSE(taken);
        EXPECT_TRUE(refusal.contains(QStringLiteral("(process %1 on ").arg(::getppid()))) << refusal.toStdString();
        return;
    }
    ASSERT_TRUE(taken) << refusal.toStdString();
    if (argument[1] == "hold")
        for (;;)
            QThread::msleep(100);
}

const QString DataFolderChild = QStringLiteral("DataFolderChild.DISABLED_TakesTheDataFolderLock");

// A start on a data folder that another running program holds says so, naming the folder and that program, and
// opens nothing: no project is made or opened, no log-in is asked, nothing reaches the bus. Killed, that program
// leaves its lock file, which the next start takes over.
TEST_F(TStartUpTest, ASecondStartOnAFolderAnotherProgramHoldsSaysSoAndOpensNothing)
{
    {
        TRunningChild holder(DataFolderChild, userDir->Path() + "|hold");
        ASSERT_TRUE(holder.IsReady());
        EXPECT_TRUE(FileBytes(userDir->Path() + "/tavix.lock").startsWith(QByteArray::number(holder.ProcessId()) + ' '));
        EXPECT_FALSE(StartWithoutLogIn());
        ASSERT_EQ(TestMessages().Messages.size(), 1);
        EXPECT_TRUE(TestMessages().Messages.front().startsWith(
            QStringLiteral("Another program already works on the data folder %1 (process %2 on %3). This start opens "
                           "nothing")
                .arg(QDir::toNativeSeparators(userDir->Path()))
                .arg(holder.ProcessId())
                .arg(QSysInfo::machineHostName())))
            << TestMessages().Messages.front().toStdString();
        EXPECT_FALSE(logInShown);
        EXPECT_FALSE(QFile::exists(EnvironmentDatabasePath()));
        EXPECT_FALSE(PublicConnection.isOpen());
        EXPECT_TRUE(bus.Requests.empty());
        main.reset();
        ASSERT_TRUE(holder.Kill());
    }
    TestMessages().Clear();
    ASSERT_TRUE(Start(std::pair<QString, QString>{"admin", "admin"}))
        << (TestMessages().Messages + TestMessages().Errors).join('\n').toStdString();
    main->close();
}

// A running start holds the folder (another program finds it held, naming this one) until it shuts down; a program
// that ended by itself leaves the folder free.
TEST_F(TStartUpTest, AStartHoldsItsFolderUntilItEndsAndAProgramThatEndedLeavesItFree)
{
    TRunningChild ended(DataFolderChild, userDir->Path() + "|end");
    ASSERT_TRUE(ended.IsReady() && ended.WaitUntilEnded());
    ASSERT_TRUE(Start(std::pair<QString, QString>{"admin", "admin"}))
        << (TestMessages().Messages + TestMessages().Errors).join('\n').toStdString();
    TRunningChild second(DataFolderChild, userDir->Path() + "|held");
    EXPECT_TRUE(second.IsReady() && second.WaitUntilEnded()) << "another program found the folder free";
    main->close();
    TRunningChild after(DataFolderChild, userDir->Path() + "|free");
    EXPECT_TRUE(after.IsReady() && after.WaitUntilEnded()) << "the folder stayed held";
}

// A lock file that cannot be used (a folder stands there) ends the start with its reason, opening nothing.
TEST_F(TStartUpTest, ALockFileThatCannotBeUsedEndsTheStartNamingWhy)
{
    ASSERT_TRUE(QDir().mkpath(userDir->Path() + "/tavix.lock"));
    EXPECT_FALSE(StartWithoutLogIn());
    ASSERT_EQ(TestMessages().Messages.size(), 1);
    const QString said = TestMessages().Messages.front();
    EXPECT_TRUE(said.startsWith(QStringLiteral("The program does not start on the data folder %1: its lock file cannot "
                                               "be used. The file %2 was not opened: it is no plain file")
                                    .arg(QDir::toNativeSeparators(userDir->Path()),
                                         QDir::toNativeSeparators(userDir->Path() + "/tavix.lock"))))
        << said.toStdString();
    EXPECT_FALSE(logInShown);
    EXPECT_FALSE(QFile::exists(EnvironmentDatabasePath()));
}

class ANewProject : public TStartUpTest, public ::testing::WithParamInterface<bool> {};

// A new project is made for a missing file and for a file that holds nothing (0 bytes); its shipped secrets get
// salts of their own when first used, the account's at the log-in.
TEST_P(ANewProject, GivesTheShippedPasswordsSaltsOfTheirOwnWhenFirstUsed)
{
    if (GetParam()) {
        QDir().mkpath(QFileInfo(EnvironmentDatabasePath()).path());
        QFile empty(EnvironmentDatabasePath());
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    const auto hashes = [] {
        QSqlQuery query(PublicConnection);
        QStringList found;
        for (const char* sql : {"select PSW from tblRight where UserName='admin'", "select PSW from tblMACModifyPassword"})
            found << (query.exec(sql) && query.next() ? query.value(0).toString() : QString());
        return found;
    };
    QStringList shipped;
    {
        const TTempDatabase schemaOnly;
        shipped = hashes();
    }
    ASSERT_TRUE(Start(std::pair<QString, QString>{"admin", "admin"})) << "the shipped password still logs in";
    EXPECT_EQ(hashes()[1], shipped[1]) << "the service password is not used yet";
    EXPECT_TRUE(IsMACEditorPassword("58417760495")) << "the service password still unlocks";
    const QStringList own = hashes();
    ASSERT_EQ(own.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(IsPasswordHash(own[i]));
        EXPECT_NE(own[i].section('$', 2, 2), shipped[i].section('$', 2, 2));
    }
    main->close();
}

INSTANTIATE_TEST_SUITE_P(MissingOrEmptyFile, ANewProject, ::testing::Bool());

class AnEarlierReleasesProject : public TStartUpTest, public ::testing::WithParamInterface<TEarlierLayout> {};

// The user starts the program on the project an earlier release left: it opens, the user logs in with the
// account kept there and finds the devices and the DMX lamp library as they were.
TEST_P(AnEarlierReleasesProject, OpensWithEverythingTheUserKept)
{
    const bool hasDmxLamps = GetParam() == TEarlierLayout::BeforeSteps;
    ASSERT_TRUE(MakeEarlierLayoutProject(EnvironmentDatabasePath(), GetParam()));
    ASSERT_TRUE(Start(std::pair<QString, QString>{EarlierLayoutUser, EarlierLayoutPassword}))
        << (TestMessages().Messages + TestMessages().Errors).join('\n').toStdString();
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();
    EXPECT_EQ(CurUserName, EarlierLayoutUser);
    EXPECT_TRUE(IsStoredAddress(1, 10));
    QSqlQuery remark(PublicConnection);
    ASSERT_TRUE(remark.exec("select Remark from tblDevice where SubNetID=1 and DeviceID=10") && remark.next());
    EXPECT_EQ(remark.value(0).toString(), QString::fromUtf8("客厅调光"));
    remark.finish();
    main->close();
    EXPECT_EQ(RowsInProjectFile("defDMXChnsPropertyOfCurSubType"), hasDmxLamps ? 1 : 0);
    EXPECT_EQ(KeptCopies(EnvironmentDatabasePath()),
              QStringList{EnvironmentDatabasePath() + (hasDmxLamps ? ".step2.bak" : ".step1.bak")});
}

INSTANTIATE_TEST_SUITE_P(Layouts, AnEarlierReleasesProject,
                         ::testing::Values(TEarlierLayout::BeforeSteps, TEarlierLayout::BeforeDmxLampTables),
                         [](const auto& info) {
                             return info.param == TEarlierLayout::BeforeSteps ? "BeforeSteps" : "BeforeDmxLampTables";
                         });

// A project file cut short is named as damaged in one message, with the copy an earlier upgrade kept; the
// program ends before the login and writes nothing beside it or into it.
TEST_F(TStartUpTest, ADamagedProjectIsNamedAsDamagedAndLeftAsItWas)
{
    UseLanguage(0);
    const QString project = EnvironmentDatabasePath();
    ASSERT_TRUE(MakeEarlierLayoutProject(project, TEarlierLayout::BeforeSteps));
    QFile file(project);
    ASSERT_TRUE(QFile::copy(project, project + ".step1.bak"));
    ASSERT_TRUE(file.resize(file.size() * 40 / 100));
    const auto folder = FolderSnapshot(QFileInfo(project).path());
    const auto loginShown = std::make_shared<bool>(false);
    QTimer::singleShot(0, [loginShown] {
        if (auto* dialog = dynamic_cast<TfrmLogIn*>(FindForm("frmLogIn"))) {
            *loginShown = true;
            dialog->bitbtnCancel->click();
        }
    });

    main = std::make_unique<TfrmMainZanVelmora>();
    EXPECT_FALSE(main->FormCreate());
    QCoreApplication::processEvents();
    EXPECT_FALSE(*loginShown);
    EXPECT_TRUE(bus.Requests.empty());
    EXPECT_FALSE(PublicConnection.isOpen());
    ASSERT_EQ(TestMessages().Errors.size(), 1) << TestMessages().Errors.join('\n').toStdString();
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
    EXPECT_TRUE(TestMessages().Errors[0].startsWith(
        GetLanguageText("public", "99962").replace('%', project).replace('&', "database disk image is malformed") +
        "\n" + GetLanguageText("public", "99963") + "\n" + project + ".step1.bak\n"))
        << TestMessages().Errors[0].toStdString();
    EXPECT_TRUE(TestMessages().Errors[0].contains(QString::fromUtf8("已损坏")));
    EXPECT_EQ(FolderSnapshot(QFileInfo(project).path()), folder);
}

// The stand-alone designer's database is opened by the designer, never at start: a damaged file or a folder in its
// place (true) leaves the start-up, the login and the way to the bus as they are, and the designer then names the
// file.
class ADesignerDatabaseThatCannotBeOpened : public TStartUpTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ADesignerDatabaseThatCannotBeOpened, LeavesTheStartUpAloneAndTheDesignerReportsIt)
{
    const QString designer = UserFilePath(UserFile::DesignerDatabase);
    ASSERT_TRUE(QDir().mkpath(GetParam() ? designer : QFileInfo(designer).path()));
    if (!GetParam())
        WriteTextFile(designer, QString(4096, QLatin1Char('Z')));
    // The project database is made beside it: only the designer's file (or folder) must stay as it was.
    const auto designerState = [&] {
        return GetParam() ? FolderSnapshot(designer).keys().join('/').toUtf8() : FileBytes(designer);
    };
    const QByteArray before = designerState();

    ASSERT_TRUE(Start(std::pair<QString, QString>{"admin", "admin"}))
        << (TestMessages().Messages + TestMessages().Errors).join('\n').toStdString();
    if (MainWindowHooks().CreateDesignerData)
        MainWindowHooks().CreateDesignerData();
    EXPECT_TRUE(IsUDPOpen && IsWayOpen);
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();

    EXPECT_FALSE(DModule().OpenOrReport());
    ASSERT_EQ(TestMessages().Errors.size(), 1);
    EXPECT_TRUE(TestMessages().Errors[0].contains(designer)) << TestMessages().Errors[0].toStdString();
    EXPECT_EQ(designerState(), before);
    EXPECT_EQ(QFileInfo(designer).isDir(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(DamagedOrAFolder, ADesignerDatabaseThatCannotBeOpened, ::testing::Bool());

// An upgrade that fails at every start (here: a project that records step 1 yet already holds a table step 2
// makes) leaves the project as it was and one copy of it, however often the user tries.
TEST_F(TStartUpTest, ThreeFailingStartsKeepOneCopy)
{
    PrepareProject([] { ASSERT_TRUE(ExecSQL("PRAGMA user_version = 1")); });
    const QString copy = EnvironmentDatabasePath() + ".step1.bak";
    for (int start = 1; start <= 3; ++start) {
        main = std::make_unique<TfrmMainZanVelmora>();
        EXPECT_FALSE(main->FormCreate());
        ASSERT_EQ(TestMessages().Errors.size(), 1);
        EXPECT_TRUE(TestMessages().Errors[0].startsWith(GetLanguageText("public", "99961").replace('%', copy)))
            << TestMessages().Errors[0].toStdString();
        EXPECT_EQ(KeptCopies(EnvironmentDatabasePath()), QStringList{copy}) << "start " << start;
        main.reset();
        ResetPublicVariants();
        TestMessages().Clear();
    }
}

// A stand-in for the search window: what the dispatcher and the list filler use of it.
class TSearchWindowStandIn final : public TZanFormOf<QWidget>, public ISearchWindowLink {
public:
    TSearchWindowStandIn() : TZanFormOf<QWidget>(nullptr, SearchFormName)
    {
        list = new QTreeWidget(this);
        list->setObjectName("lsvOnlineDevice");
        SetUpListView(list, {"", "", "", "", "", ""});
    }
    int AdvSearchIndex() const override { return 0; }
    QTreeWidget* list;
};

class SearchAgainstTheSimulator : public TStartUpTest, public ::testing::WithParamInterface<quint8> {};

TEST_P(SearchAgainstTheSimulator, FindsTheDevicesAndListsThemWithTheirRemarks)
{
    UseLanguage(GetParam());
    bus.AddDevice(1, 20, 603, QByteArray("Room 101"));
    QStringEncoder gbk("GBK");
    bus.AddDevice(1, 10, 423, gbk.encode(QString::fromUtf8("走廊灯")));
    bus.AddDevice(2, 5, 172, QByteArray("Door panel"));
    ASSERT_TRUE(Start(std::pair<QString, QString>{"admin", "admin"}));
    ASSERT_TRUE(IsWayOpen);

    TSearchWindowStandIn search;
    EXPECT_EQ(RunBusRequest(BroadcastSearch(2000, [&] { return search.list->topLevelItemCount() == 4; })),
              TWaitOutcome::Replied);
    EXPECT_EQ(SubItem(search.list->topLevelItem(0), 3).trimmed().isEmpty(), false);

    // Adding the results fills the on-line list from tmpDevice.
    ASSERT_TRUE(main->RefreshOnLineDeviceList(false, false, 0, 0));
    QTreeWidget* list = main->lsvDeviceOnLine;
    ASSERT_EQ(list->topLevelItemCount(), 4);
    QStringList rows;
    for (int i = 0; i < 4; ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        rows << QStringList({SubItem(row, 0), SubItem(row, 1), SubItem(row, 2), SubItem(row, 3).trimmed()}).join('/');
        EXPECT_EQ(ItemImageIndex(row), 0) << "on line";
    }
    const bool chinese = GetParam() == 0;
    EXPECT_EQ(rows, QStringList({QString::fromUtf8(chinese ? "1/10/4路继电器电流检测型/走廊灯"
                                                            : "1/10/Relay 4ch current monitored/走廊灯"),
                                 QString::fromUtf8(chinese ? "1/20/酒店客房控制模块/Room 101"
                                                            : "1/20/Hotel room module/Room 101"),
                                 QString::fromUtf8(chinese ? "1/200/8口总线交换机/Switch" : "1/200/Bus switch 8 ports/Switch"),
                                 QString::fromUtf8(chinese ? "2/5/8键LED面板/Door panel" : "2/5/LED panel 8 keys/Door panel")}));
    EXPECT_TRUE(main->StatusPanel(3).endsWith("4"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty() && TestMessages().Errors.isEmpty());

    main->close();
    EXPECT_FALSE(IsUDPOpen);
    EXPECT_FALSE(PublicConnection.isOpen());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SearchAgainstTheSimulator, ::testing::Values(quint8(0), quint8(1)),
                         [](const ::testing::TestParamInfo<quint8>& info) {
                             return std::string(info.param == 0 ? "Chinese" : "English");
                         });

// Before any search, the devices' unasked search answers (the demo's announcements) list, marked off line, only
// the devices whose frames no family's reply unit takes and the audio players, whose reply unit hands every frame
// on; a device of a family that answers for its devices waits for a search.
TEST_F(TStartUpTest, BeforeASearchTheAnnouncementsListOnlyTheDevicesNoReplyUnitTakes)
{
    ASSERT_TRUE(Start(std::pair<QString, QString>{"admin", "admin"}));
    const struct {
        quint8 Device;
        quint16 Type;
        const char* Kind;
        bool Listed;
    } devices[] = {{10, 423, "relay module", false},  {11, 80, "dry contact sensor", false},
                   {12, 91, "linear sensor", false},   {13, 114, "12-channel sensor", false},
                   {14, 302, "IR sender", false},      {15, 3055, "security module", false},
                   {16, 3049, "newer security module", false}, {17, 898, "energy meter", false},
                   {18, 33, "GPRS module", false},     {19, 307, "multi-function sensor", false},
                   {20, 901, "audio player", true},    {21, 2600, "card reader", true},
                   {22, 1040, "newer EIB converter", true}};
    QStringList expected;
    for (const auto& d : devices) {
        bus.AddDevice(3, d.Device, d.Type, QByteArray(d.Kind).left(20), QByteArray::fromHex("5A56000000030000"));
        if (d.Listed)
            expected << QStringLiteral("3/%1").arg(d.Device);
    }
    main->show();
    QApplication::setActiveWindow(main.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));

    simulator->Announce();
    // The simulator answers in order: once a question asked after the announcements is answered, every
    // announcement has been taken in. (A MAC read: the search answers are no answer to it.)
    TBusRequest mac;
    mac.SubNetID = 3;
    mac.DeviceID = 10;
    mac.Op = 0xF003;
    ASSERT_EQ(RunBusRequest(mac), TWaitOutcome::Replied);
    ASSERT_TRUE(main->isActiveWindow()) << "the main window stayed active meanwhile";

    QStringList listed;
    for (int i = 0; i < main->lsvDeviceOnLine->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = main->lsvDeviceOnLine->topLevelItem(i);
        listed << SubItem(row, 0) + "/" + SubItem(row, 1);
        EXPECT_EQ(ItemImageIndex(row), 1) << "heard, not searched: off line";
    }
    EXPECT_EQ(listed, expected);
    EXPECT_TRUE(TestMessages().Messages.isEmpty() && TestMessages().Errors.isEmpty());
    main->close();
}

// On an X display where no window manager runs (the suite's name puts it on one, scripts/with-xvfb.sh): nothing
// but the program makes its main window active after the log-in dialog has gone, and only an active main window
// lists the devices that announce themselves. Without any input the window is active and shows them.
class StartUpOnAnXDisplay : public TStartUpTest {};

TEST_F(StartUpOnAnXDisplay, WithoutAWindowManagerTheMainWindowIsActiveAndShowsTheDevicesHeardWithoutInput)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: run through ctest (scripts/with-xvfb.sh)";
    bus.AddDevice(3, 21, 2600, "card reader", QByteArray::fromHex("5A56000000030000"));
    ASSERT_TRUE(Start(std::pair<QString, QString>{"admin", "admin"}));
    main->ShowStarted();
    ASSERT_TRUE(QTest::qWaitFor([this] { return main->isActiveWindow(); }, 10000))
        << "the main window is not active after the log-in";

    // The list's rows as they were last painted.
    class TPaintedRows final : public QObject {
    public:
        explicit TPaintedRows(QTreeWidget* list) : list_(list) { list->viewport()->installEventFilter(this); }
        int Rows = -1;
    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                Rows = list_->topLevelItemCount();
            return false;
        }
    private:
        QTreeWidget* list_;
    } painted(main->lsvDeviceOnLine);
    simulator->Announce();
    EXPECT_TRUE(QTest::qWaitFor([&] { return painted.Rows == 1; }, 10000))
        << "the device heard is not shown: " << main->lsvDeviceOnLine->topLevelItemCount() << " listed, "
        << painted.Rows << " painted";
    EXPECT_EQ(main->StatusPanel(3), GetLanguageText("frmSearchDevice", "00803") + "1");
    main->close();
}

TEST_F(StartUpOnAnXDisplay, WithoutAWindowManagerAWindowOpenedFromTheMenuTakesTheFocusAndHandsItBack)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: run through ctest (scripts/with-xvfb.sh)";
    ASSERT_TRUE(Start(std::pair<QString, QString>{"admin", "admin"}));
    main->ShowStarted();
    ASSERT_TRUE(QTest::qWaitFor([this] { return main->isActiveWindow(); }, 10000));

    // Nobody else gives a new window the focus here: without it Esc and Tab would go on reaching the main window.
    MainMenuItem(main.get(), QStringLiteral("mnuitemDataBackup"))->trigger();
    QWidget* backup = FindForm(QStringLiteral("frmDataBackup"));
    ASSERT_NE(backup, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([backup] { return QApplication::activeWindow() == backup; }, 10000))
        << "the backup window opened from the menu is not the active window";
    backup->close();
    EXPECT_TRUE(QTest::qWaitFor([this] { return main->isActiveWindow(); }, 10000))
        << "the main window does not take the focus back";
    main->close();
}

TEST_F(StartUpOnAnXDisplay, WithoutAWindowManagerAMessageBoxHandsTheFocusBackToItsWindow)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: run through ctest (scripts/with-xvfb.sh)";
    ASSERT_TRUE(Start(std::pair<QString, QString>{"admin", "admin"}));
    main->ShowStarted();
    MainMenuItem(main.get(), QStringLiteral("mnuitemDataBackup"))->trigger();
    QWidget* backup = FindForm(QStringLiteral("frmDataBackup"));
    ASSERT_NE(backup, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([backup] { return QApplication::activeWindow() == backup; }, 10000));

    // The box the program shows, answered with Enter once it has the focus.
    SetMessageSink(&PlatformMessageSink());
    bool answered = false;
    QTimer::singleShot(0, [&answered] {
        if (!QTest::qWaitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeWindow()) != nullptr; }, 10000))
            return;
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->accept();
            answered = true;
        }
    });
    ShowMessageBox(QStringLiteral("Choose a device first."));
    SetMessageSink(&TestMessages());
    ASSERT_TRUE(answered) << "the box never came up";
    EXPECT_TRUE(QTest::qWaitFor([backup] { return QApplication::activeWindow() == backup; }, 10000))
        << "the window the box was shown over does not take the focus back";
    backup->close();
    main->close();
}

} // namespace

} // namespace test_StartUp
