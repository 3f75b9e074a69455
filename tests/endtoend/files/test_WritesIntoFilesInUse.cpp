// Every file the installer names for the program to write, aimed at a file the program has in use: a search of the
// sources finds each file dialog that asks for a file to write, and each has a row here that runs the program's work
// on the chosen file (a device's backup, an INI backup, a memory image, a library's and the designer's backup, a
// logic controller's day types, a song saved from a player). Aimed at the open project, its log, the backup template,
// a link or a hard link to one of them or the project spelt otherwise, the work fails naming the file in use before
// the device is asked anything, and the project, its log, the template and the folder chosen are as they were, byte
// for byte; aimed at a file of its own, it writes it. A dialog the search finds that no row covers fails the walk,
// and so does a row whose dialog is gone.

#include "tests/devices/room/protocol/AudioTestSupport.h"
#include "tests/support/FileTestSupport.h"
#include "tests/support/SimLoopTransport.h"
#include "tests/support/TestEnvironment.h"
#include "app/families/zanFamilies.h"
#include "backup/zanBackupDatabase.h"
#include "backup/zanBackupDevice.h"
#include "backup/zanDeviceBackupRun.h"
#include "backup/zanIniBackup.h"
#include "backup/zanLibraryBackup.h"
#include "backup/zanLibraryFolders.h"
#include "backup/zanMemoryBackup.h"
#include "devices/logic/backup/zanLogicDayTypeBackup.h"
#include "devices/room/audio/protocol/zanAudioDirectory.h"
#include "devices/room/audio/protocol/zanAudioFileTree.h"
#include "devices/room/audio/protocol/zanAudioTransfers.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/text/zanLanguage.h"
#include "tools/busim/sim/zanSimDimmer.h"
#include "tools/busim/sim/zanSimLogic.h"
#include "tools/busim/sim/zanSimMemory.h"
#include "tools/busim/sim/zanSimPanel.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <ostream>
#include <set>
#include <unistd.h>

namespace test_WritesIntoFilesInUse {

namespace {

const QString sourceDir = QStringLiteral(TAVIX_SOURCE_DIR);

// The files below src/ that ask for a file to write: a save dialog of the program's own (ChooseSaveFileName) or the
// backup windows' one for a new file. The two files that make the dialogs are left out; anything else that opens a
// save dialog of Qt's is found as well.
std::set<QString> FoundSaveDialogs()
{
    static const QRegularExpression save(QStringLiteral(
        R"re(\bChooseSaveFileName\s*\(|\bChooseBackupFile\s*\(\s*this\s*,\s*\{\s*\.Save\s*=\s*true|AcceptSave|getSaveFileName)re"));
    std::set<QString> found;
    QDirIterator it(sourceDir + "/src", {"*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(sourceDir + "/src").relativeFilePath(path);
        if (relative == "ui/forms/zanFileDialog.cpp" || relative == "backup/zanBackupFileDialog.cpp")
            continue;
        QString code;
        for (const QString& line : QString::fromUtf8(FileBytes(path)).split('\n'))
            code += line.section("//", 0, 0) + '\n';
        if (save.match(code).hasMatch())
            found.insert(relative);
    }
    return found;
}

// One piece of the program's work on a file the installer chose to write.
struct TWriteRow {
    QString Dialog;   // the file below src/ whose dialog chooses the file
    QString Name;
    // Makes what the work needs: the device it asks, answering on `bus`.
    std::function<void(TSimBus& bus)> Prepare;
    // The work on the file chosen: whether it succeeded; what it said goes into `said`.
    std::function<bool(const QString& chosen, QString& said)> Run;
    // Where the work on the chosen file Sound.db puts it, in the folder.
    QString WrittenAs = QStringLiteral("Sound.db");
    // What the installer chooses in `folder` for the work to write the file `target` in use; the file itself when
    // not given.
    std::function<QString(const QString& folder, const QString& target)> Aim = {};
};

void PrintTo(const TWriteRow& row, std::ostream* out)
{
    *out << row.Name.toStdString();
}

TDeviceBackupJob BackupJob(quint16 deviceType, const QString& target)
{
    TDeviceBackupJob job;
    job.Device = MakeBackupDevice(1, 2, deviceType, GetDeviceAreaFrmDeviceType(deviceType), "1");
    job.Path = target;
    job.Replace = true;
    return job;
}

// The backup of the designer's data goes into a folder <dir>/<name>/ holding <name>.db, named after the chosen file
// <dir>/<name>.db: a file in use is aimed at through a link standing there.
QString LinkInBackupFolder(const QString& folder, const QString& target)
{
    static int links = 0;
    const QString name = QStringLiteral("Linked%1").arg(++links);
    EXPECT_TRUE(QDir(folder).mkpath(name));
    EXPECT_EQ(::symlink(QFile::encodeName(target).constData(),
                        QFile::encodeName(QStringLiteral("%1/%2/%2.db").arg(folder, name)).constData()),
              0);
    return QStringLiteral("%1/%2.db").arg(folder, name);
}

std::vector<TWriteRow> Rows()
{
    return {
        {"backup/unitDataBackup.cpp", "a device's backup",
         [](TSimBus& bus) {
             RegisterSimPanelKinds();
             bus.AddDevice(1, 2, 172);
             SaveSearchedDevice(1, 2, 172, 0, 0, false, QString(), true);
         },
         [](const QString& target, QString& said) {
             return RunDeviceBackup(BackupJob(172, target), &said) == TDeviceBackupResult::Succeeded;
         }},
        {"backup/unitDataBackup.cpp", "a device's INI backup",
         [](TSimBus& bus) {
             RegisterSimDimmerKinds();
             bus.AddDevice(1, 2, 851);   // a 96-channel module
             SaveSearchedDevice(1, 2, 851, 0, 0, false, QString(), true);
         },
         [](const QString& target, QString& said) {
             return RunIniBackup(BackupJob(851, target), &said) == TDeviceBackupResult::Succeeded;
         }},
        {"backup/unitDataBackupMemory.cpp", "a device's memory image",
         [](TSimBus& bus) {
             RegisterSimMemoryKinds();
             bus.AddDevice(1, 2, 7);   // the dimmer type with a simulated memory
         },
         [](const QString& target, QString& said) {
             return RunMemoryBackup(MakeBackupDevice(1, 2, 7, 1, "1"), target, &said);
         }},
        {"backup/unitDataBackupLibraries.cpp", "the IR code library's backup",
         [](TSimBus&) { ASSERT_TRUE(BackupHandlerOf(TLibraryPage::CodeLibrary)->Folders.empty()); },
         [](const QString& target, QString& said) {
             return RunLibraryBackup(TLibraryPage::CodeLibrary, target, {}, &said);
         }},
        {"backup/unitDataBackupLibraries.cpp", "the designer's data, backed up into a folder", [](TSimBus&) {},
         [](const QString& chosen, QString& said) {
             return RunLibraryFolderBackup(TLibraryPage::ScreenData, QFileInfo(chosen).path(),
                                           QFileInfo(chosen).completeBaseName(), {}, &said);
         },
         "Sound/Sound.db", LinkInBackupFolder},
        {"devices/logic/backup/unitBackData.cpp", "a logic controller's day types",
         [](TSimBus& bus) {
             RegisterSimLogicKinds();
             bus.AddDevice(1, 2, 1102);
         },
         [](const QString& target, QString& said) {
             return RunLogicDayTypeBackup({.SubNetID = 1, .DeviceID = 2, .DeviceType = 1102, .HolidayNo = 1,
                                           .LogicNumbers = {1}, .Path = target, .Step = {}},
                                          &said);
         }},
        {"devices/room/audio/pages/unitTuvradioSongTransfers.cpp", "a song saved from a player",
         [](TSimBus& bus) {
             using namespace audio_test;
             RegisterSimAudioKinds();
             TSimDevice& player = bus.AddDevice(Player902.SubNetID, Player902.DeviceID, Player902.DeviceType);
             PresetSimAudio(player);
             AddSimAudioFile(player, "TEST.MP3", QByteArray(9000, 's'));
             ASSERT_TRUE(ClearAudioRows());
             TAudioRootListing root;
             ASSERT_TRUE(ReadAudioRoot(Player902, "3", root));
         },
         [](const QString& target, QString& said) {
             return DownloadAudioSong(audio_test::Player902, "3", {"TEST.MP3"}, target, {}, {}, &said)
                    == TAudioDownload::Done;
         }},
    };
}

TEST(WritesIntoFilesInUse, EveryDialogThatChoosesAFileToWriteHasARow)
{
    std::set<QString> covered;
    for (const TWriteRow& row : Rows())
        covered.insert(row.Dialog);
    const std::set<QString> found = FoundSaveDialogs();
    for (const QString& dialog : found)
        EXPECT_TRUE(covered.count(dialog)) << "no row runs the work of the dialog in " << dialog.toStdString();
    for (const QString& dialog : covered)
        EXPECT_TRUE(found.count(dialog)) << "a row's dialog is gone from " << dialog.toStdString();
}

class TWritesIntoFilesInUseTest : public TCommTest, public ::testing::WithParamInterface<TWriteRow> {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        OpenLanguageFile(1);
        RegisterAllFamilies();
        ASSERT_TRUE(chosen.isValid());
        ASSERT_TRUE(EnsureBackupTemplate());
        SetBusTransport(&loop);
    }
    void TearDown() override
    {
        SetBusTransport(&transport);
        TCommTest::TearDown();
    }

    QString Chosen(const QString& name) const { return chosen.filePath(name); }
    // The files that must stay as they were, by a digest of their bytes.
    QString KeptState() const
    {
        const QString project = PublicConnection.databaseName();
        QCryptographicHash digest(QCryptographicHash::Sha1);
        for (const QByteArray& bytes : {FolderState(chosen.path()).toUtf8(), FileBytes(project),
                                        FileBytes(project + "-wal"), FileBytes(BackupTemplatePath())})
            digest.addData(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1));
        return QString::fromLatin1(digest.result().toHex()) + ' ' + FolderEntries(chosen.path()).join(',');
    }

    QTemporaryDir chosen;
    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
};

TEST_P(TWritesIntoFilesInUseTest, FailsNamingTheFileInUseAndWritesAFileOfItsOwn)
{
    const TWriteRow& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(row.Prepare(bus));
    const QString project = PublicConnection.databaseName();
    const QString realProject = QFileInfo(project).canonicalFilePath();
    ASSERT_TRUE(QFileInfo::exists(project + "-wal")) << "the project is open in its journal mode";
    const QString spelt = QFileInfo(project).path() + "/../" + QFileInfo(QFileInfo(project).path()).fileName()
                          + "/./" + QFileInfo(project).fileName();
    ASSERT_EQ(::symlink(QFile::encodeName(project).constData(), QFile::encodeName(Chosen("Project.db")).constData()), 0);
    ASSERT_EQ(::link(QFile::encodeName(BackupTemplatePath()).constData(), QFile::encodeName(Chosen("Template.db")).constData()),
              0);
    const struct {
        const char* Name;
        QString Target;
        QString InUse;   // the file the refusal names
    } inUse[] = {
        {"the open project", project, realProject},
        {"its log", project + "-wal", realProject + "-wal"},
        {"a link to the project", Chosen("Project.db"), realProject},
        {"the project spelt otherwise", spelt, realProject},
        {"the backup template", BackupTemplatePath(), BackupTemplatePath()},
        {"a hard link to the template", Chosen("Template.db"), BackupTemplatePath()},
    };
    for (const auto& target : inUse) {
        SCOPED_TRACE(target.Name);
        const QString aimed = row.Aim ? row.Aim(chosen.path(), target.Target) : target.Target;
        const QString before = KeptState();
        const std::size_t asked = loop.Frames.size();
        TestMessages().Clear();
        QString said;
        EXPECT_FALSE(row.Run(aimed, said));
        said += TestMessages().Messages.join('\n') + TestMessages().Errors.join('\n');
        EXPECT_TRUE(said.contains(QDir::toNativeSeparators(target.InUse) + ',') && said.contains("in use"))
            << "said: " << said.toStdString();
        EXPECT_EQ(loop.Frames.size(), asked) << "the device was asked";
        EXPECT_EQ(KeptState().toStdString(), before.toStdString());
    }
    QString said;
    EXPECT_TRUE(row.Run(Chosen("Sound.db"), said)) << said.toStdString();
    EXPECT_GT(QFileInfo(Chosen(row.WrittenAs)).size(), 0);
    EXPECT_GT(GetIntFrmSQL("select count(*) as N from defDeviceType", "N"), 0) << "the project is the project still";
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, TWritesIntoFilesInUseTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<TWriteRow>& info) { return "Row" + std::to_string(info.index); });

} // namespace

} // namespace test_WritesIntoFilesInUse
