// Every file and folder the program opens or writes at the installer's choice, walked over from where the program
// lists its kinds (the device areas with a backup, the library pages, the file dialogs' kinds, the logic day
// types' backups and the project), against what may stand where a file is expected: a FIFO, a link to a file and
// a link to a folder outside the project, a file that cannot be read. Each ends with a refusal that names what it
// refused or with what it does for a file, never waiting on a FIFO, and leaves what lies outside the project as it
// was. A watchdog opens a FIFO's other end once a second has gone, so a place that waits on one is caught and ends
// (failing here) rather than holding the test. Every place that reads what stands there reads it once more, again
// and again, while a sound file is swapped for a FIFO as fast as can be: no read may wait on the FIFO either. The
// pictures, the remark list, the song and the backups are read once more from a sparse file far larger than any file
// of their kind: each is refused at once, by its name, without its bytes being taken into memory.

#include "tests/backup/BackupTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tests/endtoend/backup/FifoSwapper.h"
#include "app/families/zanFamilies.h"
#include "backup/zanBackupDatabase.h"
#include "backup/zanBackupHandlers.h"
#include "backup/zanDeviceRestoreRun.h"
#include "backup/zanIniBackup.h"
#include "backup/zanLibraryBackup.h"
#include "backup/zanLibraryFolders.h"
#include "devices/logic/backup/zanLogicDayTypeRestore.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanFileBounds.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/program/zanRemoveTree.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "ui/deviceviews/zanDeviceAddressPic.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/deviceviews/zanPictureFiles.h"
#include "devices/panel/pages/unitPanelPictureSheet.h"
#include "devices/panel/protocol/zanPanelPicture.h"
#include "devices/panel/protocol/zanPanelThermostatFrames.h"
#include "foundation/database/zanPublicConnection.h"
#include "touchscreen/design/zanDesignerPictureReader.h"
#include "touchscreen/pictures/zanDesignerPictureFiles.h"
#include "ui/forms/zanFileDialog.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace test_ChosenFiles {

namespace {

enum class TOdd { Fifo, LinkToFile, LinkToOutsideFolder, Unreadable };

// How many times a place reads a file that is swapped for a FIFO, and how many swaps at most go on during one read.
// Each read is a turn of the swapping (FifoSwapper.h), begun and ended without waiting for the swapping thread, so
// the counts are the same on a busy machine and no read waits for the other thread to get a processor: a place that
// opens by name after it looked meets the FIFO within the first few dozen reads.
constexpr int SwapReads = 100;
constexpr int SwapsPerRead = 400;

// The size of the sparse file read in place of a picture, a remark list, a song or an INI backup: more than any of
// them may have, and more than any memory holds (it takes no room on the disk), so that a read of it whole fails at
// once. A backup database is copied, not held in memory: its sparse file is past any backup's size, and small enough
// that a copy of it made in error costs seconds, not the disk.
constexpr qint64 SparseSize = qint64(1) << 40;
constexpr qint64 SparseBackupSize = qint64(2) << 30;

const char* Named(TOdd odd)
{
    switch (odd) {
    case TOdd::Fifo:
        return "a FIFO";
    case TOdd::LinkToFile:
        return "a link to a file outside";
    case TOdd::LinkToOutsideFolder:
        return "a link to a folder outside";
    case TOdd::Unreadable:
        return "a file that cannot be read";
    }
    return "";
}

// One place the program opens or writes at the installer's choice: what it is called, where the odd thing stands
// (given the folder the installer chose) and the program's own work on it, which gives what it said (a refusal, a
// message), if anything.
struct TPlace {
    QString Name;
    std::function<QString(const QString& folder)> OddPath;
    std::function<QString(const QString& folder)> Run;
    bool ReadsIt = true;   // the odd thing is read (a FIFO is refused naming it), not replaced
    // Makes the sound file the place reads at the path, for one that reads it without naming a FIFO it refuses;
    // every place that reads is run on a sound file swapped for a FIFO too (an empty one when this is not given).
    std::function<void(const QString& path)> Sound = {};
};

// Once a second has gone since it was armed, opens the other end of every FIFO among the paths again and again,
// until stopped or disarmed: a place that waits on one goes on (and is found to have waited) instead of waiting for
// ever. It is armed from the start, and again for each read of a row that reads many times.
class TWatchdog {
public:
    explicit TWatchdog(QStringList paths)
        : thread_([this, paths = std::move(paths)] {
              while (!stop_) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
                  const auto armed = armedAt_.load();
                  if (armed == Disarmed || Now() - armed < std::chrono::nanoseconds(std::chrono::seconds(1)).count())
                      continue;
                  // The open succeeds only when a reader waits on the FIFO.
                  for (const QString& path : paths)
                      if (const int end = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK); end >= 0) {
                          ::close(end);
                          waited_ = true;
                      }
              }
          })
    {
    }
    ~TWatchdog() { Stop(); }
    void Arm() { armedAt_ = Now(); }
    void Disarm() { armedAt_ = Disarmed; }
    void Stop()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    // Whether the program was found waiting on a FIFO after the second.
    bool Waited() const { return waited_; }

private:
    static constexpr qint64 Disarmed = -1;
    static qint64 Now()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    std::atomic<qint64> armedAt_{Now()};
    std::atomic<bool> stop_{false};
    std::atomic<bool> waited_{false};
    std::thread thread_;
};

class TChosenFilesTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        RegisterAllFamilies();
        ASSERT_TRUE(outside.isValid() && chosen.isValid());
        SetPictureChooser([this](QWidget*, const QString&) { return pictureChoice; });
    }
    void TearDown() override
    {
        SetPictureChooser({});
        TZanTest::TearDown();
    }
    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(bytes);
    }
    // What lies outside the project, as each case finds it: a file, and a folder holding a file and a folder.
    void MakeOutside()
    {
        ASSERT_TRUE(RemoveTree(outside.filePath("file.db")) && RemoveTree(outside.filePath("folder")));
        WriteFile(outside.filePath("file.db"), "a file outside the project");
        ASSERT_TRUE(QDir().mkpath(outside.filePath("folder/inner")));
        WriteFile(outside.filePath("folder/kept.txt"), "kept");
        WriteFile(outside.filePath("folder/inner/kept.jpg"), "kept too");
    }
    // Every path and the bytes of every file below the folder outside the project.
    QStringList OutsideState() const
    {
        QStringList state;
        QDirIterator it(outside.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            state << path + '=' + QString::fromUtf8(QFileInfo(path).isFile() ? ReadWholeFile(path) : QByteArray());
        }
        state.sort();
        return state;
    }
    void MakeOdd(const QString& path, TOdd odd)
    {
        ASSERT_TRUE(RemoveTree(path));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        const QByteArray name = QFile::encodeName(path);
        switch (odd) {
        case TOdd::Fifo:
            ASSERT_EQ(::mkfifo(name.constData(), 0600), 0);
            break;
        case TOdd::LinkToFile:
            ASSERT_EQ(::symlink(QFile::encodeName(outside.filePath("file.db")).constData(), name.constData()), 0);
            break;
        case TOdd::LinkToOutsideFolder:
            ASSERT_EQ(::symlink(QFile::encodeName(outside.filePath("folder")).constData(), name.constData()), 0);
            break;
        case TOdd::Unreadable:
            WriteFile(path, "no reader may read this");
            ASSERT_EQ(::chmod(name.constData(), 0), 0);
            break;
        }
    }
    // A sound backup made by this program: the template's copy, holding no device.
    QString SoundBackup(const QString& folder) const
    {
        const QString path = QDir(folder).filePath("sound.db");
        if (!QFileInfo::exists(path))
            EXPECT_TRUE(CopyBackupTemplate(path));
        return path;
    }
    void Walk(const TPlace& place)
    {
        for (const TOdd odd : {TOdd::Fifo, TOdd::LinkToFile, TOdd::LinkToOutsideFolder, TOdd::Unreadable}) {
            SCOPED_TRACE((place.Name + " as " + Named(odd)).toStdString());
            const QString folder = chosen.filePath(QString::number(++cases));
            ASSERT_TRUE(QDir().mkpath(folder));
            ASSERT_NO_FATAL_FAILURE(MakeOutside());
            const QString odder = place.OddPath(folder);
            ASSERT_NO_FATAL_FAILURE(MakeOdd(odder, odd));
            const QStringList before = OutsideState();
            TestMessages().Clear();
            TWatchdog watchdog({odder});
            QString said = place.Run(folder);
            watchdog.Stop();
            EXPECT_FALSE(watchdog.Waited()) << "the program waited on it for more than a second";
            EXPECT_EQ(OutsideState(), before) << "something outside the project changed";
            said += TestMessages().Messages.join('\n') + TestMessages().Errors.join('\n');
            if (odd == TOdd::Fifo && place.ReadsIt)
                EXPECT_TRUE(said.contains(QDir::toNativeSeparators(odder))) << "said: " << said.toStdString();
            ::chmod(QFile::encodeName(odder).constData(), 0600);
        }
        if (place.ReadsIt || place.Sound)
            SwapRow(place);
    }
    // The place's work on a sound file, run again and again while the file is swapped for a FIFO as fast as can be:
    // a read that looks at the path and then opens it meets the FIFO now and then, and must not wait on it.
    void SwapRow(const TPlace& place)
    {
        SCOPED_TRACE((place.Name + " swapped for a FIFO").toStdString());
        const QString folder = chosen.filePath(QString::number(++cases));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = place.OddPath(folder);
        ASSERT_TRUE(RemoveTree(path));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        if (place.Sound)
            place.Sound(path);
        else
            WriteFile(path, {});
        TFifoSwapper swapper(path, SwapsPerRead);
        ASSERT_TRUE(swapper.IsValid());
        TWatchdog watchdog({swapper.Fifo()});
        int reads = 0;
        for (; reads < SwapReads && !watchdog.Waited(); ++reads) {
            swapper.BeginTurn();
            watchdog.Arm();
            place.Run(folder);
            watchdog.Disarm();
            swapper.EndTurn();
        }
        watchdog.Stop();
        EXPECT_FALSE(watchdog.Waited()) << "the program waited on the FIFO for more than a second, at read " << reads
                                        << " (" << swapper.Swaps() << " swaps)";
        TestMessages().Clear();
    }
    // The place's work on a sparse file far larger than any file of its kind: it ends at once (throws nothing, such
    // as a failed allocation), and a place that reads what stands there names the file it refused and its size.
    void SparseRow(const TPlace& place, qint64 size = SparseSize)
    {
        SCOPED_TRACE((place.Name + " as a sparse file past its bound").toStdString());
        const QString folder = chosen.filePath(QString::number(++cases));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = place.OddPath(folder);
        ASSERT_TRUE(RemoveTree(path));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(size)) << path.toStdString();
        }
        TestMessages().Clear();
        QString said;
        EXPECT_NO_THROW(said = place.Run(folder));
        said += TestMessages().Messages.join('\n') + TestMessages().Errors.join('\n');
        if (place.ReadsIt)
            EXPECT_TRUE(said.contains(QDir::toNativeSeparators(path)) && said.contains(QString::number(size)))
                << "said: " << said.toStdString();
        TestMessages().Clear();
        QFile::remove(path);
    }
    // The chosen file itself, and the journal and the log SQLite reads beside a sound backup.
    void WalkBackupFile(const QString& name, const std::function<QString(const QString& path)>& run, bool says = true)
    {
        const TPlace chosenFile{name, [](const QString& folder) { return folder + "/chosen.db"; },
                                [run](const QString& folder) { return run(folder + "/chosen.db"); }, says,
                                [](const QString& path) { EXPECT_TRUE(CopyBackupTemplate(path)); }};
        Walk(chosenFile);
        SparseRow(chosenFile, SparseBackupSize);
        for (const char* beside : {"-journal", "-wal"})
            Walk({name + " with its " + beside,
                  [this, beside](const QString& folder) { return SoundBackup(folder) + beside; },
                  [this, run](const QString& folder) { return run(SoundBackup(folder)); }, says,
                  [](const QString& path) { WriteFile(path, {}); }});
    }

    // The readers every picture read from a file goes through, and the program's takes of a picture the installer
    // chose: into the model and device pictures, onto a panel, as a thermostat's or a panel key's icon, as a touch
    // screen's picture or into the designer. Those that choose it say which file they refused.
    void WalkChosenPictures()
    {
        const struct {
            const char* Name;
            const char* File;
            std::function<QString(const QString& path)> Read;
            bool Says = false;
        } readers[] = {
            {"a picture", "chosen.png",
             [](const QString& path) {
                 QString refusal;
                 ReadShownPicture(path, &refusal);
                 return refusal;
             },
             true},
            {"a pixmap", "chosen.png", [](const QString& path) { return ReadPixmapFile(path).isNull() ? path : QString(); }},
            {"an icon", "chosen.ico", [](const QString& path) { return ReadIconFile(path).isNull() ? path : QString(); }},
            {"a model's picture", "chosen.jpg",
             [this](const QString& path) {
                 pictureChoice = path;
                 QSqlQuery query(PublicConnection);
                 UpLoadPic(query, nullptr, QStringLiteral("Chosen model"), {});
                 // Taken again at the next read: a file of that name in pic/ is kept.
                 QFile::remove(PictureFilePath(QStringLiteral("chosen.jpg")));
                 return QString();
             },
             true},
            {"a device's picture", "chosen.jpg",
             [this](const QString& path) {
                 pictureChoice = path;
                 try {
                     UpLoadAddressPic(nullptr, 1, 2);
                 } catch (const std::exception& refused) {
                     return ExceptionMessage(refused);
                 }
                 return QString();
             },
             true},
            {"a panel's picture", "chosen.bmp",
             [this](const QString& path) {
                 pictureChoice = path;
                 QLabel shown;
                 LoadPanelPicture(&shown, 16, 16, {});
                 return QString();
             },
             true},
            {"a panel key's picture", "chosen.bmp", [](const QString& path) { return ReadPanelBmp(path).isNull() ? path : QString(); }},
            {"a thermostat's icon", "chosen.bmp",
             [](const QString& path) { return ThermostatIconPackets(path, 1) ? QString() : path; }},
            {"a touch screen's picture", "chosen.jpg",
             [](const QString& path) {
                 QString error;
                 ConvertScreenPicture(path, &error);
                 return error;
             }},
            {"a designer's picture", "chosen.jpg",
             [](const QString& path) {
                 QString error;
                 ReadDesignerPicture(path, &error);
                 return error;
             }},
        };
        for (const auto& reader : readers) {
            const QString file = QString::fromLatin1(reader.File);
            const TPlace place{reader.Name, [file](const QString& folder) { return folder + '/' + file; },
                               [file, read = reader.Read](const QString& folder) { return read(folder + '/' + file); },
                               reader.Says, [](const QString& path) {
                                   QImage picture(16, 16, QImage::Format_Mono);
                                   picture.fill(0);
                                   EXPECT_TRUE(picture.save(path)) << path.toStdString();
                               }};
            Walk(place);
            // The choosers name the file and its size in their message; the others give nothing.
            SparseRow({place.Name, place.OddPath, place.Run, reader.Says});
        }
    }

    QTemporaryDir outside;
    QTemporaryDir chosen;
    TTempUserDir user;
    QString pictureChoice;
    int cases = 0;
};

TEST_F(TChosenFilesTest, EveryDeviceKindsBackupAndTheRestoreWindowsChoice)
{
    int kinds = 0;
    for (int area = 0; area <= 255; ++area) {
        const TBackupDevice target = MakeBackupDevice(1, 2, 0, quint8(area), QStringLiteral("1"));
        if (IsDeviceRestoreArea(quint8(area))) {
            ++kinds;
            WalkBackupFile(QStringLiteral("the backup of area %1").arg(area), [target](const QString& path) {
                QString why;
                RunDeviceRestore({target, path, {}}, &why);
                return why;
            });
        }
        if (IniBackupHandlerOf(quint8(area))) {
            ++kinds;
            const TPlace iniBackup{QStringLiteral("the INI backup of area %1").arg(area),
                                   [](const QString& folder) { return folder + "/chosen.ini"; },
                                   [target](const QString& folder) {
                                       QString why;
                                       RunIniRestore({target, folder + "/chosen.ini", {}}, &why);
                                       return why;
                                   }};
            Walk(iniBackup);
            SparseRow(iniBackup);
        }
    }
    EXPECT_GT(kinds, 10);
    // Choosing a backup in the restore window reads its device type: a FIFO is not waited on.
    WalkBackupFile(
        "the restore window's choice", [](const QString& path) { return QString::number(BackupDeviceType(path).value_or(0)); },
        false);
}

TEST_F(TChosenFilesTest, EveryLibraryPageAndTheLogicDayTypes)
{
    for (const TLibraryPage page : LibraryPages) {
        const TLibraryBackupHandler* handler = BackupHandlerOf(page);
        ASSERT_NE(handler, nullptr) << int(page);
        const QString name = QStringLiteral("library page %1").arg(int(page));
        if (handler->Folders.empty()) {
            WalkBackupFile(name, [page](const QString& path) {
                QString why;
                RunLibraryRestore(page, path, {}, {}, &why);
                return why;
            });
            // A backup replaces what stands in its place, a link as a link.
            Walk({name + "'s backup", [](const QString& folder) { return folder + "/made.db"; },
                  [page](const QString& folder) {
                      QString why;
                      EXPECT_TRUE(RunLibraryBackup(page, folder + "/made.db", {}, &why)) << why.toStdString();
                      EXPECT_FALSE(QFileInfo(folder + "/made.db").isSymLink());
                      return why;
                  },
                  false});
            continue;
        }
        WalkBackupFile(name, [page](const QString& path) {
            QString why;
            RunLibraryFolderRestore(page, path, {}, &why);
            return why;
        });
        // The folder a backup goes into is refused when something else stands in its place.
        Walk({name + "'s backup folder", [](const QString& folder) { return folder + "/Villa"; },
              [page](const QString& folder) {
                  QString why;
                  EXPECT_FALSE(RunLibraryFolderBackup(page, folder, "Villa", {}, &why));
                  return why;
              },
              false});
        QStringList inBackup{QStringLiteral("Villa.db")};
        for (const TLibraryBackupFolder& carried : handler->Folders)
            inBackup << carried.NameInBackup;
        // In the backup folder: what stands in the database's or a carried folder's place is replaced as it stands.
        for (const QString& entry : inBackup)
            Walk({name + "'s backup of " + entry, [entry](const QString& folder) { return folder + "/Villa/" + entry; },
                  [page](const QString& folder) {
                      QString why;
                      EXPECT_TRUE(RunLibraryFolderBackup(page, folder, "Villa", {}, &why)) << why.toStdString();
                      return why;
                  },
                  false});
        for (const TLibraryBackupFolder& carried : handler->Folders) {
            // Among the user's folders: a restore replaces what stands in the folder's place as it stands.
            Walk({name + "'s restore into " + carried.UserFolder,
                  [carried, page](const QString& folder) {
                      EXPECT_TRUE(RunLibraryFolderBackup(page, folder, "Made"));
                      return UserFilePath(carried.UserFolder);
                  },
                  [page](const QString& folder) {
                      QString why;
                      RunLibraryFolderRestore(page, folder + "/Made/Made.db", {}, &why);
                      return why;
                  },
                  false});
        }
    }
    WalkBackupFile("the logic day types' backup", [](const QString& path) {
        TLogicBackupContents contents;
        QString why;
        ReadLogicBackupContents(path, contents, &why);
        QString refusal;
        RunLogicDayTypeRestore({path, 1, 2, 1102, 1, {1}, {}}, &refusal);
        return why + '\n' + refusal;
    });
}

TEST_F(TChosenFilesTest, EveryKindOfTheFileDialogsAndTheProject)
{
    std::set<TFileKind> walked;
    for (const TFileKind kind : FileKinds) {
        switch (kind) {
        case TFileKind::Backup:
            // Every backup is walked over by the kinds and pages that make them, above.
            break;
        case TFileKind::Picture:
            WalkChosenPictures();
            break;
        case TFileKind::RemarkList: {
            // What the remark dialogs show when they refuse the file.
            const TPlace remarks{"a remark list", [](const QString& folder) { return folder + "/chosen.ini"; },
                                 [](const QString& folder) { return TProfileIni(folder + "/chosen.ini").ReadRefusal(); }};
            Walk(remarks);
            SparseRow(remarks);
            break;
        }
        case TFileKind::Song: {
            // A song is opened as the upload opens it, and read block by block from there.
            const TPlace song{"a song", [](const QString& folder) { return folder + "/chosen.mp3"; },
                              [](const QString& folder) {
                                  QFile file;
                                  return OpenChosenFile(folder + "/chosen.mp3", file, FileBound::Song);
                              }};
            Walk(song);
            SparseRow(song);
            break;
        }
        }
        walked.insert(kind);
    }
    EXPECT_EQ(walked.size(), std::size(FileKinds));
    // The project database, and the journal, log and shared memory SQLite keeps beside it.
    const QString project = database->FilePath();
    for (const char* beside : {"", "-journal", "-wal", "-shm"})
        Walk({QStringLiteral("the project%1").arg(QLatin1String(beside)),
              [beside](const QString& folder) { return folder + "/Environment.db" + beside; },
              [beside, project](const QString& folder) {
                  QString why;
                  if (*beside && !QFileInfo::exists(folder + "/Environment.db"))
                      EXPECT_TRUE(QFile::copy(project, folder + "/Environment.db"));
                  OpenPublicConnection(folder + "/Environment.db", &why);
                  EXPECT_TRUE(OpenPublicConnection(project));
                  return why;
              },
              true,
              [beside, project](const QString& path) {
                  if (*beside)
                      WriteFile(path, {});
                  else
                      EXPECT_TRUE(QFile::copy(project, path));
              }});
}

} // namespace

} // namespace test_ChosenFiles
