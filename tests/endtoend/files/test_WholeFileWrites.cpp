// Every file the program writes by copying or saving, walked over from the code's calls: a search of the sources finds
// each call of the copy and save helpers (WriteWholeFile, TWholeFileWriter, CopyChosenFile, CopyOpenedFile,
// CopyPictureFile, and the backups' CopyBackupTemplate, BuildBackupDatabase and BuildIniFile), and each has a case here that drives the program's work through it with its target on a full
// disk (a file system of the child's own, filled up: tests/support/FullDiskChild.h) and, for a copy, with a source it
// refuses. Afterwards nothing cut stands where the file was to go, what stood in the folder (the earlier file, the
// earlier picture, the earlier backup) is there byte for byte, the rows naming it are unchanged, and the work said
// it failed, naming the file and the reason. A call the search finds that no case covers fails the walk, and so does
// a case whose call is gone.

#include "tests/devices/room/protocol/AudioTestSupport.h"
#include "tests/support/SimLoopTransport.h"
#include "tests/support/FileTestSupport.h"
#include "tests/support/EarlierLayoutProject.h"
#include "tests/support/FullDiskChild.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestEnvironment.h"
#include "tests/touchscreen/FakeLinkClock.h"
#include "app/families/zanFamilies.h"
#include "backup/zanBackupDatabase.h"
#include "backup/zanBackupDevice.h"
#include "backup/zanBackupHandlers.h"
#include "backup/zanDeviceBackupRun.h"
#include "backup/zanIniBackup.h"
#include "backup/zanMemoryBackup.h"
#include "backup/zanBackupSnapshot.h"
#include "backup/zanLibraryBackup.h"
#include "backup/zanLibraryFolders.h"
#include "devices/room/audio/protocol/zanAudioDirectory.h"
#include "devices/room/audio/protocol/zanAudioFileTree.h"
#include "devices/logic/backup/zanLogicDayTypeBackup.h"
#include "devices/room/audio/protocol/zanAudioTransfers.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanWorkTable.h"
#include "foundation/database/zanProjectTemplate.h"
#include "foundation/database/zanSchemaSteps.h"
#include "foundation/database/zanSqliteFiles.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/program/zanRemoveTree.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanRoomStore.h"
#include "touchscreen/files/zanRoomConfigFile.h"
#include "touchscreen/link/unitTSDownloadPC.h"
#include "touchscreen/link/zanTouchScreenLink.h"
#include "touchscreen/link/zanUploadFiles.h"
#include "touchscreen/pictures/zanDesignerPictureFiles.h"
#include "touchscreen/standalone/UDModule.h"
#include "touchscreen/standalone/link/zanStandaloneTransferFiles.h"
#include "touchscreen/standalone/zanStandaloneIconFiles.h"
#include "touchscreen/standalone/zanStandaloneIconLibrary.h"
#include "touchscreen/standalone/zanStandaloneRoomCopy.h"
#include "touchscreen/standalone/zanStandaloneRoomFiles.h"
#include "touchscreen/standalone/zanStandaloneRooms.h"
#include "tools/busim/sim/zanSimDimmer.h"
#include "tools/busim/sim/zanSimLogic.h"
#include "tools/busim/sim/zanSimMemory.h"
#include "tools/busim/sim/zanSimPanel.h"
#include "tools/busim/sim/zanSimTouchScreen.h"
#include "ui/deviceviews/zanDeviceAddressPic.h"
#include "ui/deviceviews/zanDevicePic.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace test_WholeFileWrites {

namespace {

const QString sourceDir = QStringLiteral(TAVIX_SOURCE_DIR);

// The files that define the helpers: their calls of each other are theirs.
const QStringList HelperFiles{"foundation/program/zanWholeFile.cpp", "foundation/program/zanChosenFile.cpp",
                              "ui/deviceviews/zanPictureFiles.cpp", "backup/zanBackupDatabase.cpp",
                              "backup/zanBackupBuildingFile.cpp"};

using TCallSites = std::map<std::pair<QString, QString>, int>;   // (source below src/, helper) -> calls

// Every call of the helpers in the program's sources, by the file that makes it: in a function's body, so indented
// (a definition starts its line).
TCallSites FoundCalls()
{
    static const QRegularExpression call(
        QStringLiteral("\\b(WriteWholeFile|CopyChosenFile|CopyOpenedFile|CopyPictureFile|CopyBackupTemplate|"
                       "BuildBackupDatabase|BuildIniFile)\\s*\\(|"
                       "\\b(TWholeFileWriter)(?:\\s+[A-Za-z_]\\w*\\s*[({]|>\\s*\\()"));
    TCallSites found;
    QDirIterator it(sourceDir + "/src", {"*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(sourceDir + "/src").relativeFilePath(path);
        if (HelperFiles.contains(relative))
            continue;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n'))
            for (auto match = !line.isEmpty() && line.front().isSpace() ? call.globalMatch(line.section("//", 0, 0))
                                                     : QRegularExpressionMatchIterator();
                 match.hasNext();) {
                const QRegularExpressionMatch one = match.next();
                ++found[{relative, one.captured(1).isEmpty() ? one.captured(2) : one.captured(1)}];
            }
    }
    return found;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path())) << path.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
        << path.toStdString();
}

// A file made larger than its kind may be (sparse: it takes no room), so that the work refuses it as its source.
QString MakeOversized(const QString& path, qint64 size)
{
    EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write("BM") == 2 && file.resize(size)) << path.toStdString();
    return path;
}

// A picture of noise, so that no file format makes it small.
QImage Noise(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, QRandomGenerator::global()->generate() | 0xFF000000);
    return picture;
}

QString SavePicture(const QString& path, const QImage& picture, const char* format)
{
    EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    EXPECT_TRUE(picture.save(path, format, 100)) << path.toStdString();
    return path;
}

// The work's words: its own text and every message and error box.
QString Said(const QString& text)
{
    return text + '\n' + TestMessages().Messages.join('\n') + '\n' + TestMessages().Errors.join('\n');
}

// One call of a helper, and the program's work through it.
struct TWriteCase {
    QString Source;   // the file below src/ that makes the call
    QString Helper;
    QString Name;
    // Makes what the work needs, the earlier file included, and gives the folder the work writes into.
    std::function<QString()> Prepare;
    // The work: whether it succeeded; what it said goes into `said`.
    std::function<bool(QString& said)> Run;
    // Rows that name what is in the folder, which must stay as they were too.
    std::function<QString()> Rows = {};
    // For a copy: puts a source the work refuses in place of the sound one and gives its path.
    std::function<QString()> RefuseSource = {};
};

// What the cases share: where the full disk is, the child's home (beside it), what the picture chooser gives, the
// project to go back to, and the simulated bus of the devices a case asks (the player a song is saved from, the
// devices backed up).
struct TWalk {
    QString disk;
    QString home;
    QString chosen;
    QString project;
    int room = 0;
    TFakeWaitClock* clock = nullptr;
    std::unique_ptr<TSimBus> bus;
    std::unique_ptr<TSimLoopTransport> loop;

    QString Home(const QString& relative) const { return home + '/' + relative; }
    QString Disk(const QString& relative) const { return disk + '/' + relative; }

    // A simulated device on a bus of the case's own, which the program's requests now reach.
    TSimDevice& Simulated(quint8 subNetID, quint8 deviceID, quint16 deviceType)
    {
        bus = std::make_unique<TSimBus>();
        TSimDevice& device = bus->AddDevice(subNetID, deviceID, deviceType);
        loop = std::make_unique<TSimLoopTransport>(*bus, *clock);
        SetBusTransport(loop.get());
        return device;
    }
};

QString RowsOf(const QSqlDatabase& db, const QString& select)
{
    QSqlQuery query(db);
    QStringList rows;
    if (query.exec(select))
        while (query.next())
            for (int i = 0; i < query.record().count(); ++i)
                rows << query.value(i).toString();
    return rows.join('|');
}

QString FirstModel()
{
    return RowsOf(PublicConnection, "select Model from defDeviceType where Model<>'' order by DeviceType limit 1");
}

std::function<QString()> ProjectRowsOf(const QString& select)
{
    return [select] { return RowsOf(PublicConnection, select); };
}

// A connection of its own on a project file for one case's work.
class TProjectFile {
public:
    explicit TProjectFile(const QString& path)
    {
        QSqlDatabase db = AddSqliteConnection(name_);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open()) << path.toStdString();
    }
    ~TProjectFile()
    {
        Database().close();
        QSqlDatabase::removeDatabase(name_);
    }
    QSqlDatabase Database() const { return QSqlDatabase::database(name_, false); }

private:
    const QString name_ = QStringLiteral("case-project");
};

// The designer's data of side 'A' or 'B': a row of its tables and a file in each carried folder.
void MakeDesignerData(char side)
{
    const TLibraryBackupHandler& handler = *BackupHandlerOf(TLibraryPage::ScreenData);
    ASSERT_TRUE(ExecSQL("delete from tblNormalInfoTS"));
    ASSERT_TRUE(ExecSQL("insert into tblNormalInfoTS (NormalID, Remark) values (1, ?)", {QString(side)}));
    for (const TLibraryBackupFolder& carried : handler.Folders)
        ASSERT_NO_FATAL_FAILURE(WriteFile(UserFilePath(carried.UserFolder + "/Data.dat"), QByteArray(5000, side)));
}

// A device area whose backup is a database and needs no choice of scenes.
quint8 DatabaseBackupArea()
{
    for (int area = 0; area <= 255; ++area)
        if (const TBackupHandler* handler = BackupHandlerOf(quint8(area)); handler && !handler->LacksChoice)
            return quint8(area);
    ADD_FAILURE() << "no device area has a database backup";
    return 0;
}

// The first library page whose backup is its database alone.
TLibraryPage DatabaseOnlyPage()
{
    for (const TLibraryPage page : LibraryPages)
        if (BackupHandlerOf(page)->Folders.empty())
            return page;
    ADD_FAILURE() << "no library page backs up its database alone";
    return LibraryPages[0];
}

// A picture in pic/ that a row names, and a picture to choose in place of it.
void MakeFormerPicture(TWalk& w)
{
    WriteFile(PictureFolder() + "/Former.png", FileBytes(SavePicture(w.Home("former.png"), Noise(8, 8), "PNG")));
    w.chosen = SavePicture(w.Home("Chosen.png"), Noise(64, 64), "PNG");
}

// Every call of the helpers, with the program's work through it.
std::vector<TWriteCase> Cases(TWalk& w)
{
    const auto refusedPicture = [&w] { return w.chosen = MakeOversized(w.Home("Oversized.bmp"), qint64(1) << 40); };
    // A room's configuration written in one form over the one written before.
    const auto roomConfiguration = [&w](const QString& name, bool (*writeForm)(int, const QString&, QString*)) {
        const QString path = UserFilePath(UserFile::DesignerRoomFiles + "/Hall.ini");
        return TWriteCase{"touchscreen/files/zanRoomConfigFile.cpp", "WriteWholeFile", name,
                          [&w, path] {
                              w.room = TRoomStore::NewRoom("Hall.bmp").value_or(-1);
                              WriteFile(path, "the earlier configuration");
                              return QFileInfo(path).path();
                          },
                          [&w, path, writeForm](QString& said) { return writeForm(w.room, path, &said); }};
    };
    return {
        {"ui/deviceviews/zanDevicePic.cpp", "TWholeFileWriter", "a model's picture",
         [&w] {
             MakeFormerPicture(w);
             EXPECT_TRUE(ExecSQL("update defDeviceType set PicName='Former.png' where Model=?", {FirstModel()}));
             return PictureFolder();
         },
         [](QString&) { return UpLoadPic(PublicQuery2, nullptr, FirstModel(), "Former.png"); },
         ProjectRowsOf("select Model, PicName from defDeviceType where PicName<>'' order by 1"), refusedPicture},
        {"ui/deviceviews/zanDeviceAddressPic.cpp", "CopyPictureFile", "an address's picture",
         [&w] {
             MakeFormerPicture(w);
             EXPECT_TRUE(ExecSQL("delete from tblPic"));
             EXPECT_TRUE(ExecSQL("insert into tblPic (SubNetID, DeviceID, PicName) values (1, 2, 'Former.png')"));
             return PictureFolder();
         },
         [](QString& said) {
             try {
                 return UpLoadAddressPic(nullptr, 1, 2);
             } catch (const std::exception& refused) {
                 said = ExceptionMessage(refused);
                 return false;
             }
         },
         ProjectRowsOf("select SubNetID, DeviceID, PicName from tblPic"), refusedPicture},
        {"touchscreen/pictures/zanDesignerPictureFiles.cpp", "WriteWholeFile", "a screen's picture",
         [&w] {
             EXPECT_TRUE(PrepareDesignerFolders());
             WriteFile(UserFilePath(UserFile::DesignerScreenPictures + "/Chosen.jpg"), "the earlier picture");
             w.chosen = SavePicture(w.Home("Chosen.jpg"), Noise(200, 120), "JPG");
             return UserFilePath(UserFile::DesignerScreenPictures);
         },
         [&w](QString& said) { return ConvertScreenPicture(w.chosen, &said).has_value(); }},
        {"touchscreen/design/zanDesignerFiles.cpp", "CopyChosenFile", "the designer's shipped icons",
         [] {
             EXPECT_TRUE(PrepareDesignerFolders());
             EXPECT_TRUE(QFile::remove(IconPicturePath(QString())));
             return UserFilePath(UserFile::DesignerIcons);
         },
         [](QString& said) { return PrepareDesignerFolders(&said); }},
        roomConfiguration("a room's configuration, INI form", RoomConfigFile::WriteIniForm),
        roomConfiguration("a room's configuration, text form", RoomConfigFile::WriteTextForm),
        {"touchscreen/files/zanTimerFile.cpp", "WriteWholeFile", "the timer file of an upload",
         [] {
             EXPECT_TRUE(PrepareDesignerFolders());
             WriteFile(UserFilePath(UserFile::DesignerTimer + "/TIMER"), "the earlier timer file");
             return UserFilePath(UserFile::DesignerTimer);
         },
         [](QString& said) { return WriteTimerForUpload(&said).has_value(); }},
        {"touchscreen/files/zanStagedFiles.cpp", "TWholeFileWriter", "a stand-alone screen's download",
         [] {
             WriteFile(UserFilePath(UserFile::StandaloneRoomFiles + "/Room.ini"), "the earlier room");
             return UserFilePath(UserFile::StandaloneRoomFiles);
         },
         [](QString& said) {
             return StandaloneTransferFiles::StoreDownload(UserFile::StandaloneRoomFiles, {{0, "Room.ini", 3}}, "new",
                                                           nullptr, &said);
         }},
        {"touchscreen/link/unitTSDownloadPC.cpp", "WriteWholeFile", "the room list sent back to a screen",
         [] {
             EXPECT_TRUE(PrepareDesignerFolders());
             WriteFile(UserFilePath(UserFile::DesignerReceivedFiles + "/RoomList.cfg"), "1,Lobby|");
             return UserFilePath(UserFile::DesignerReceivedFiles);
         },
         [](QString&) {
             TfrmTSDownloadPC window;
             for (const char* name : {"Lobby", "Office"}) {
                 auto* item = new QTreeWidgetItem(window.lsvRoomList);
                 item->setText(0, QString::number(window.lsvRoomList->topLevelItemCount()));
                 item->setText(1, QString::fromLatin1(name));
             }
             TestMessages().DefaultAnswer = true;
             QTest::mouseClick(window.bitbtnUpdateRoomList, Qt::LeftButton);
             TestMessages().DefaultAnswer = false;
             // It says nothing once the list is written and sent.
             return TestMessages().Messages.isEmpty();
         }},
        {"touchscreen/link/zanUploadFiles.cpp", "WriteWholeFile", "the icon list of an upload",
         [] {
             EXPECT_TRUE(PrepareDesignerFolders());
             WriteFile(UserFilePath(UserFile::DesignerIconList + "/TMP/light"), "the earlier list");
             return UserFilePath(UserFile::DesignerIconList);
         },
         [](QString& said) { return IconUploadFiles(&said).has_value(); }},
        {"touchscreen/link/zanUploadFiles.cpp", "CopyChosenFile", "the icon list kept once the screen took it",
         [] {
             EXPECT_TRUE(PrepareDesignerFolders());
             WriteFile(UserFilePath(UserFile::DesignerIconList + "/TMP/light"), QByteArray(9000, 'n'));
             WriteFile(UserFilePath(UserFile::DesignerIconList + "/light"), "the earlier list");
             return UserFilePath(UserFile::DesignerIconList);
         },
         [](QString& said) { return KeepUploadedIconList(&said); }, {},
         [] { return MakeOversized(UserFilePath(UserFile::DesignerIconList + "/TMP/light"), 17 << 20); }},
        {"touchscreen/link/zanTouchScreenDownloads.cpp", "WriteWholeFile", "the room list received from a screen",
         [] {
             EXPECT_TRUE(PrepareDesignerFolders());
             WriteFile(UserFilePath(UserFile::DesignerReceivedFiles + "/RoomList.cfg"), "1,Lobby|");
             return UserFilePath(UserFile::DesignerReceivedFiles);
         },
         [](QString& said) {
             TSimTouchScreen screen;
             EXPECT_TRUE(screen.Start(QHostAddress("127.0.0.3"), 0));
             screen.SetRoomList(QByteArray("1,Lobby|2,Office|").repeated(300));
             TFakeLinkClock clock;
             TTouchScreenLink link;
             link.SetPort(screen.Port());
             link.SetClock(&clock);
             link.SetHost("127.0.0.3");
             std::optional<TLinkResult> result;
             QObject::connect(&link, &TTouchScreenLink::Finished, [&result](const TLinkResult& r) { result = r; });
             EXPECT_TRUE(link.ReadRoomList());
             EXPECT_TRUE(QTest::qWaitFor([&result] { return result.has_value(); }, 10000));
             said = result ? result->Detail : QString();
             screen.Stop();
             return result && result->Outcome == TLinkOutcome::Completed;
         }},
        {"touchscreen/standalone/zanStandaloneRoomFiles.cpp", "WriteWholeFile", "the stand-alone screen's room files",
         [] {
             EXPECT_TRUE(DModule().Open());
             WriteFile(UserFilePath(UserFile::StandaloneRoomFiles + "/MasterRoom.ini"), "the earlier room");
             return UserFilePath(UserFile::StandaloneRoomFiles);
         },
         [](QString& said) { return StandaloneRoomFiles::WriteAllFiles({"MasterRoom"}, &said); }},
        {"touchscreen/standalone/zanStandaloneRoomCopy.cpp", "CopyChosenFile", "Paste Room",
         [] {
             EXPECT_TRUE(DModule().Open());
             EXPECT_TRUE(TStandaloneRooms::Load().has_value());
             WriteFile(UserFilePath(UserFile::StandaloneRoomFiles + "/MasterRoom.ini"), QByteArray(9000, 'r'));
             return UserFilePath(UserFile::StandaloneRoomFiles);
         },
         [](QString&) {
             std::optional<TStandaloneRooms> rooms = TStandaloneRooms::Load();
             return rooms && CopyStandaloneRoom(*rooms, "MasterRoom", "Copy MasterRoom");
         },
         [] {
             return RowsOf(DModule().Database(), "select RoomID, LampID from RmIcons order by 1, 2") + '/'
                    + RowsOf(DModule().Database(), "select RmName, SceNo from SceneInfos order by 1, 2");
         },
         [] { return MakeOversized(UserFilePath(UserFile::StandaloneRoomFiles + "/MasterRoom.ini"), 17 << 20); }},
        {"touchscreen/standalone/zanStandaloneIconLibrary.cpp", "WriteWholeFile", "a stand-alone screen's icon",
         [&w] {
             EXPECT_TRUE(StandaloneIconFiles::Prepare());
             w.chosen = SavePicture(w.Home("Icon.jpg"), Noise(StandaloneIconLibrary::PictureWidth, 60), "JPG");
             return UserFilePath(UserFile::StandaloneIcons);
         },
         [&w](QString& said) { return (said = StandaloneIconLibrary::ReplacePicture(1, true, w.chosen)).isEmpty(); }},
        {"touchscreen/standalone/zanStandaloneRooms.cpp", "WriteWholeFile", "a stand-alone room added",
         [] {
             EXPECT_TRUE(TStandaloneRooms::Load().has_value());
             return UserFilePath(UserFile::StandaloneRoomFiles);
         },
         [](QString&) {
             std::optional<TStandaloneRooms> rooms = TStandaloneRooms::Load();
             return rooms && rooms->Add("Extra");
         }},
        {"foundation/database/zanProjectTemplate.cpp", "CopyOpenedFile", "a new project",
         [&w] {
             EXPECT_TRUE(QDir().mkpath(w.Disk("projects")));
             return w.Disk("projects");
         },
         [&w](QString& said) {
             const bool opened = OpenPublicConnection(w.Disk("projects/Environment.db"), &said);
             EXPECT_TRUE(OpenPublicConnection(w.project));
             return opened;
         }},
        {"foundation/program/zanProfileIni.cpp", "WriteWholeFile", "an INI file",
         [&w] {
             WriteFile(w.Disk("ini/Remarks.ini"), "[Channels]\nRemark1=Hall\n");
             return w.Disk("ini");
         },
         [&w](QString& said) {
             TProfileIni ini(w.Disk("ini/Remarks.ini"));
             const bool written = ini.WriteString("Channels", "Remark2", QString(9000, 'k'));
             said = ini.WriteError();
             return written;
         }},
        {"backup/zanLibraryFolders.cpp", "CopyChosenFile", "a restore of the designer's data",
         [&w] {
             MakeDesignerData('A');
             EXPECT_TRUE(RunLibraryFolderBackup(TLibraryPage::ScreenData, w.Home("backups"), "Villa"));
             MakeDesignerData('B');
             return UserFilePath(UserFile::DesignerFolder);
         },
         [&w](QString& said) {
             return RunLibraryFolderRestore(TLibraryPage::ScreenData, w.Home("backups/Villa/Villa.db"), {}, &said)
                    == TLibraryRestoreResult::Succeeded;
         },
         ProjectRowsOf("select NormalID, Remark from tblNormalInfoTS"),
         [&w] {
             const QString carried = BackupHandlerOf(TLibraryPage::ScreenData)->Folders.front().NameInBackup;
             return MakeOversized(w.Home("backups/Villa/" + carried + "/Data.dat"), (qint64(1) << 30) + 1);
         }},
        {"backup/zanLibraryBackup.cpp", "BuildBackupDatabase", "a library backup",
         [&w] {
             EXPECT_TRUE(EnsureBackupTemplate() && QDir().mkpath(w.Disk("backups")));
             EXPECT_TRUE(RunLibraryBackup(DatabaseOnlyPage(), w.Disk("backups/Library.db")));
             return w.Disk("backups");
         },
         [&w](QString& said) {
             return RunLibraryBackup(DatabaseOnlyPage(), w.Disk("backups/Library.db"), {}, &said);
         }},
        {"backup/zanLibraryFolders.cpp", "TWholeFileWriter", "a new backup of the designer's data",
         [&w] {
             MakeDesignerData('A');
             EXPECT_TRUE(QDir().mkpath(w.Disk("backups")));
             return w.Disk("backups");
         },
         [&w](QString& said) {
             return RunLibraryFolderBackup(TLibraryPage::ScreenData, w.Disk("backups"), "Villa", {}, &said);
         },
         ProjectRowsOf("select Staged, Target from tblTouchScreenFileMoves")},
        {"foundation/database/zanProjectCopies.cpp", "TWholeFileWriter", "the copy kept before a project's upgrade",
         [&w] {
             // An earlier project in the journal mode that reads it without making anything beside it.
             const QString project = w.Disk("projects/Environment.db");
             EXPECT_TRUE(MakeEarlierLayoutProject(project, TEarlierLayout::BeforeSteps));
             TProjectFile earlier(project);
             EXPECT_TRUE(QSqlQuery(earlier.Database()).exec("pragma journal_mode=delete"));
             return w.Disk("projects");
         },
         [&w](QString& said) {
             TProjectFile earlier(w.Disk("projects/Environment.db"));
             return UpgradeProjectDatabase(earlier.Database(), w.Disk("projects/Environment.db"),
                                           ShippedFilePath("Database/schema"), &said)
                    == TProjectUpgrade::Upgraded;
         }},
        {"foundation/database/zanProjectTemplate.cpp", "TWholeFileWriter", "the new-project template",
         [&w] {
             WriteFile(w.Disk("template/NewProject.db"), "the earlier template");
             return w.Disk("template");
         },
         [&w](QString& said) {
             return WriteProjectTemplate(ShippedFilePath("Database/schema"), w.Disk("template/NewProject.db"), &said);
         }},
        {"touchscreen/standalone/UDModule.cpp", "TWholeFileWriter", "the stand-alone designer's database",
         [] {
             const QString folder = QFileInfo(UserFilePath(UserFile::DesignerDatabase)).path();
             EXPECT_TRUE(QDir().mkpath(folder));
             return folder;
         },
         [](QString& said) { return DModule().Open(&said); }},
        {"backup/zanDeviceBackupRun.cpp", "BuildBackupDatabase", "a device's backup",
         [&w] {
             EXPECT_TRUE(EnsureBackupTemplate());
             WriteFile(w.Disk("backups/Device.db"), "the earlier backup");
             return w.Disk("backups");
         },
         [&w](QString& said) {
             TDeviceBackupJob job;
             job.Device = MakeBackupDevice(1, 2, 0, DatabaseBackupArea(), "1");
             job.Path = w.Disk("backups/Device.db");
             job.Replace = true;
             return RunDeviceBackup(job, &said) == TDeviceBackupResult::Succeeded;
         }},
        {"devices/logic/backup/zanLogicDayTypeBackup.cpp", "BuildBackupDatabase", "a logic controller's day types",
         [&w] {
             EXPECT_TRUE(EnsureBackupTemplate());
             WriteFile(w.Disk("backups/DayTypes.db"), "the earlier backup");
             return w.Disk("backups");
         },
         [&w](QString& said) {
             return RunLogicDayTypeBackup({.SubNetID = 1, .DeviceID = 2, .DeviceType = 1102, .HolidayNo = 1,
                                           .LogicNumbers = {1}, .Path = w.Disk("backups/DayTypes.db"), .Step = {}},
                                          &said);
         }},
        // The backups' files are saved once the device has answered every request: the save at their end fails.
        {"backup/zanIniBackup.cpp", "BuildIniFile", "a device's INI backup",
         [&w] {
             RegisterSimDimmerKinds();
             w.Simulated(1, 2, 851);   // a 96-channel module, whose backup writes nothing else
             SaveSearchedDevice(1, 2, 851, 0, 0, false, QString(), true);
             WriteFile(w.Disk("backups/Cabinet.ini"), "[ChannelsRemark]\n0=earlier\n");
             return w.Disk("backups");
         },
         [&w](QString& said) {
             TDeviceBackupJob job;
             job.Device = MakeBackupDevice(1, 2, 851, GetDeviceAreaFrmDeviceType(851), "1");
             job.Path = w.Disk("backups/Cabinet.ini");
             job.Replace = true;
             const bool built = RunIniBackup(job, &said) == TDeviceBackupResult::Succeeded;
             EXPECT_FALSE(w.loop->Frames.empty()) << "the device was not asked";
             return built;
         }},
        {"backup/zanMemoryBackup.cpp", "BuildIniFile", "a device's memory image",
         [&w] {
             RegisterSimMemoryKinds();
             w.Simulated(1, 2, 7);   // the dimmer type with a simulated memory
             WriteFile(w.Disk("backups/Memory.ini"), "[BackupCPU]\nDeviceType=7\n");
             return w.Disk("backups");
         },
         [&w](QString& said) {
             const bool built = RunMemoryBackup(MakeBackupDevice(1, 2, 7, 1, "1"), w.Disk("backups/Memory.ini"), &said);
             EXPECT_FALSE(w.loop->Frames.empty()) << "the device was not asked";
             return built;
         }},
        {"backup/zanBackupSnapshot.cpp", "CopyOpenedFile", "the copy of a chosen backup",
         [&w] {
             QFile::remove(w.Home("chosen.db"));
             EXPECT_TRUE(CopyBackupTemplate(w.Home("chosen.db")));
             EXPECT_TRUE(QDir().mkpath(w.Disk("tmp")));
             return w.Disk("tmp");
         },
         [&w](QString& said) {
             // The program's own copies go into the temporary folder, here on the full disk.
             const QByteArray temporary = qgetenv("TMPDIR");
             qputenv("TMPDIR", QFile::encodeName(w.Disk("tmp")));
             bool copied = false;
             {
                 const TBackupSnapshot snapshot(w.Home("chosen.db"));
                 said = snapshot.Refusal();
                 copied = !snapshot.Path().isEmpty();
             }
             qputenv("TMPDIR", temporary);
             return copied;
         },
         {}, [&w] { return MakeOversized(w.Home("chosen.db"), (qint64(1) << 30) + 1); }},
        {"devices/room/audio/protocol/zanAudioTransfers.cpp", "TWholeFileWriter", "a song saved from a player",
         [&w] {
             RegisterSimAudioKinds();
             TSimDevice& player = w.Simulated(audio_test::Player902.SubNetID, audio_test::Player902.DeviceID,
                                              audio_test::Player902.DeviceType);
             PresetSimAudio(player);
             AddSimAudioFile(player, "TEST.MP3", QByteArray(9000, 's'));
             EXPECT_TRUE(ClearAudioRows());
             TAudioRootListing root;
             EXPECT_TRUE(ReadAudioRoot(audio_test::Player902, "3", root));
             WriteFile(w.Disk("songs/Test.mp3"), "the earlier song");
             return w.Disk("songs");
         },
         [&w](QString& said) {
             return DownloadAudioSong(audio_test::Player902, "3", {"TEST.MP3"}, w.Disk("songs/Test.mp3"), {}, {},
                                      &said)
                    == TAudioDownload::Done;
         }},
    };
}

// A backup whose disk fills once its template was copied: the work gives `fill` to the step it reports after, which
// fills the disk at its first call.
struct TLateFullDiskCase {
    QString Name;
    QString Target;   // below the disk
    std::function<void(TWalk&)> Prepare;
    std::function<bool(TWalk&, const std::function<void()>& fill, QString& said)> Run;
};

std::vector<TLateFullDiskCase> LateFullDiskCases()
{
    return {
        {"a device's backup", "backups/Panel.db",
         [](TWalk& w) {
             RegisterSimPanelKinds();
             w.Simulated(1, 2, 172);
             SaveSearchedDevice(1, 2, 172, 0, 0, false, QString(), true);
         },
         [](TWalk& w, const std::function<void()>& fill, QString& said) {
             TDeviceBackupJob job;
             job.Device = MakeBackupDevice(1, 2, 172, GetDeviceAreaFrmDeviceType(172), "1");
             job.Path = w.Disk("backups/Panel.db");
             job.Replace = true;
             job.ShowStep = [fill](const QString&) { fill(); };
             return RunDeviceBackup(job, &said) == TDeviceBackupResult::Succeeded;
         }},
        {"a logic controller's day types", "backups/DayTypes.db",
         [](TWalk& w) {
             RegisterSimLogicKinds();
             w.Simulated(1, 2, 1102);
         },
         [](TWalk& w, const std::function<void()>& fill, QString& said) {
             return RunLogicDayTypeBackup({.SubNetID = 1, .DeviceID = 2, .DeviceType = 1102, .HolidayNo = 1,
                                           .LogicNumbers = {1}, .Path = w.Disk("backups/DayTypes.db"),
                                           .Step = [fill](int) { fill(); }},
                                          &said);
         }},
        {"a library backup", "backups/Library.db", [](TWalk&) {},
         [](TWalk& w, const std::function<void()>& fill, QString& said) {
             return RunLibraryBackup(DatabaseOnlyPage(), w.Disk("backups/Library.db"), fill, &said);
         }},
    };
}

// The child: the cases, on the full disk. The user's folder lies on the disk, the project and the child's home beside
// it.
class TWholeFileWritesChild : public TCommTest {
protected:
    void SetUp() override
    {
        walk.disk = FullDiskFolder();
        if (walk.disk.isEmpty())
            GTEST_SKIP() << "run by TWholeFileWritesTest only";
        TCommTest::SetUp();
        OpenLanguageFile(1);
        LanguageType = 1;
        RegisterAllFamilies();
        SetUserDir(walk.Disk("user"));
        walk.home = QDir::homePath();
        walk.project = database->FilePath();
        walk.clock = &clock;
        SetPictureChooser([this](QWidget*, const QString&) { return walk.chosen; });
    }
    void TearDown() override
    {
        if (walk.disk.isEmpty())
            return;
        SetPictureChooser({});
        SetBusTransport(&transport);
        TCommTest::TearDown();
    }

    // The case's work on the full disk, and with its source refused: each fails by name and changes nothing.
    void Walk(const TWriteCase& write)
    {
        for (const bool refusedSource : {false, true}) {
            if (refusedSource && !write.RefuseSource)
                continue;
            SCOPED_TRACE((write.Name + (refusedSource ? " from a refused source" : " onto a full disk")).toStdString());
            const QString folder = write.Prepare();
            ASSERT_FALSE(folder.isEmpty());
            const QString refused = refusedSource ? write.RefuseSource() : QString();
            const QString before = FolderState(folder);
            const QString rowsBefore = write.Rows ? write.Rows() : QString();
            TestMessages().Clear();
            QString said;
            bool done = true;
            {
                std::optional<TFullDisk> full;
                if (!refusedSource)
                    ASSERT_TRUE(full.emplace().IsFull());
                done = write.Run(said);
            }
            said = Said(said);
            EXPECT_FALSE(done) << "it took a failed write for whole";
            if (refusedSource)
                EXPECT_TRUE(said.contains(QDir::toNativeSeparators(refused))) << "said: " << said.toStdString();
            else
                EXPECT_TRUE(said.contains(QDir::toNativeSeparators(walk.disk)) && said.contains(TFullDisk::Reason())
                            && !said.contains("cannot be read") && !said.contains("Unknown error"))
                    << "said: " << said.toStdString();
            EXPECT_EQ(FolderState(folder).toStdString(), before.toStdString())
                << "a cut file stands, or the earlier one went";
            if (write.Rows)
                EXPECT_EQ(write.Rows().toStdString(), rowsBefore.toStdString());
            if (DModule().IsOpen())
                DModule().Close();
            SetBusTransport(&transport);
            ASSERT_TRUE(RemoveTree(walk.Disk("user")) && RemoveTree(walk.Home("backups")));
        }
    }

    TWalk walk;
};

TEST_F(TWholeFileWritesChild, DISABLED_EveryCallOfTheHelpersFailsByNameOnAFullDiskAndKeepsWhatStood)
{
    for (const TWriteCase& write : Cases(walk))
        Walk(write);
}

// The template is copied, the device answers, and the disk fills while the backup is written: it fails naming the
// backup (not the file it is built in) and the system's reason, and the earlier backup stays.
TEST_F(TWholeFileWritesChild, DISABLED_ABackupWhoseDiskFillsAfterItsTemplateNamesTheBackupAndTheReason)
{
    for (const TLateFullDiskCase& backup : LateFullDiskCases()) {
        SCOPED_TRACE(backup.Name.toStdString());
        ASSERT_TRUE(EnsureBackupTemplate());
        const QString target = walk.Disk(backup.Target);
        WriteFile(target, "the earlier backup");
        backup.Prepare(walk);
        const QString before = FolderState(QFileInfo(target).path());
        TestMessages().Clear();
        std::optional<TFullDisk> full;
        QString said;
        const bool done = backup.Run(walk, [&full] { if (!full) full.emplace(); }, said);
        ASSERT_TRUE(full && full->IsFull()) << "the disk was not filled: the backup reported no step";
        full.reset();
        said = Said(said);
        EXPECT_FALSE(done) << "it took a failed write for whole";
        EXPECT_TRUE(said.contains(QDir::toNativeSeparators(target)) && said.contains(TFullDisk::Reason()))
            << "said: " << said.toStdString();
        EXPECT_FALSE(said.contains(".writing-") || said.contains(".part")) << "said: " << said.toStdString();
        EXPECT_EQ(FolderState(QFileInfo(target).path()).toStdString(), before.toStdString())
            << "a cut file stands, or the earlier one went";
        SetBusTransport(&transport);
        ASSERT_TRUE(RemoveTree(walk.Disk("user")) && RemoveTree(walk.Disk("backups")));
    }
}

// The parent: the calls found against the cases, and the cases in a child on a full disk.
TEST(TWholeFileWritesTest, EveryCallOfTheCopyAndSaveHelpersHasACase)
{
    const TCallSites found = FoundCalls();
    ASSERT_FALSE(found.empty());
    // The cases' calls, as the child's table names them (listing it runs none of them).
    TWalk none;
    TCallSites covered;
    for (const TWriteCase& write : Cases(none))
        ++covered[{write.Source, write.Helper}];
    for (const auto& [call, count] : found)
        EXPECT_EQ(covered[call], count) << "src/" << call.first.toStdString() << " calls " << call.second.toStdString()
                                        << " " << count << " times";
    for (const auto& [call, count] : covered)
        EXPECT_TRUE(found.count(call)) << "no call left for the case of src/" << call.first.toStdString() << " ("
                                       << call.second.toStdString() << ")";
}

TEST(TWholeFileWritesTest, EveryCallFailsByNameOnAFullDiskOrARefusedSourceAndKeepsWhatStood)
{
    if (!CanMountOwnFileSystem())
        GTEST_SKIP() << "no mount namespace can be made here: the walk needs a file system of its own";
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString output;
    EXPECT_EQ(RunFullDiskChild("TWholeFileWritesChild.*", TFullDiskWay::FileSystem, folder.path(), &output), 0)
        << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 2 tests")) << output.toStdString();
}

} // namespace

} // namespace test_WholeFileWrites
