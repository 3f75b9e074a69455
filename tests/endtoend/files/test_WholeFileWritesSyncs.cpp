// A save syncs once: a folder's copy (a backup of the designer's data and its restore, the designer's first copy of
// its shipped icons) and the designer's store of what it downloaded from a screen (an icon library of 200 pictures)
// flush their files at their end, once all stand whole, not each as it is written; a model's picture
// chosen is flushed once, before its row names it; the settings a save writes key by key are saved and flushed once,
// together; a settings file an installer keeps elsewhere through a link keeps its link. Flushes are counted where the
// program asks for them (tests/support/SyncCounters.h), saves by the names the file system gives the file (inotify).

#include "tests/support/FileTestSupport.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/SyncCounters.h"
#include "tests/support/TestEnvironment.h"
#include "tests/touchscreen/ScreenIconLibrary.h"
#include "app/families/zanFamilies.h"
#include "backup/zanLibraryBackup.h"
#include "backup/zanLibraryFolders.h"
#include "devices/logic/protocol/zanLogicBlockCache.h"
#include "devices/logic/protocol/zanLogicRemarkCache.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/program/zanRemoveTree.h"
#include "mainwindow/tools/unitModifyMAC.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "ui/deviceviews/zanDevicePic.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <sys/inotify.h>
#include <unistd.h>

namespace test_WholeFileWritesSyncs {

namespace {

// How many times a file of that name was given its name in its folder while the object lived: one for each save.
class TSavesOf {
public:
    explicit TSavesOf(const QString& path) : name_(QFile::encodeName(QFileInfo(path).fileName()))
    {
        descriptor_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        EXPECT_GE(descriptor_, 0);
        EXPECT_GE(inotify_add_watch(descriptor_, QFile::encodeName(QFileInfo(path).path()).constData(),
                                    IN_MOVED_TO | IN_CREATE),
                  0);
    }
    ~TSavesOf() { ::close(descriptor_); }
    TSavesOf(const TSavesOf&) = delete;
    TSavesOf& operator=(const TSavesOf&) = delete;

    int Count()
    {
        alignas(inotify_event) char buffer[1 << 16];
        for (ssize_t got; (got = ::read(descriptor_, buffer, sizeof buffer)) > 0;)
            for (const char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && name_ == event->name)
                    ++count_;
                at += sizeof(inotify_event) + event->len;
            }
        return count_;
    }

private:
    QByteArray name_;
    int descriptor_ = -1;
    int count_ = 0;
};

constexpr int DownloadedIcons = 100;

class TSyncsTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        RegisterAllFamilies();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(UserFilePath(UserFile::LanguageChoice)).path()));
    }

    TTempUserDir userDir_;
};

// The flushes of a copy: a file flushed as it was written waited for the disk with the rest of the copy still to write.
// Each copied file is flushed once all stand under their names, at the copy's end, by its name.
TEST_F(TSyncsTest, AFoldersCopyFlushesItsFilesAtItsEndOnceEachStandsWhole)
{
    constexpr int Files = 200;
    const QString rooms = UserFilePath(UserFile::DesignerRoomFiles);
    ASSERT_TRUE(QDir().mkpath(rooms));
    for (int n = 1; n <= Files; ++n) {
        QFile file(rooms + QStringLiteral("/Room%1.ini").arg(n));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QByteArray(512, 'r')) == 512);
    }
    const QTemporaryDir backups;
    ASSERT_TRUE(backups.isValid());
    const QString icons = UserFilePath(UserFile::DesignerIcons);
    const QStringList shippedIcons = QDir(ShippedFilePath(UserFile::DesignerIcons)).entryList(QDir::Files, QDir::Name);
    const struct {
        const char* Name;
        std::function<bool()> Copy;
        QRegularExpression Copied;   // the names of the files the copy writes
        int Count;
    } copies[] = {
        {"a backup of the designer's data",
         [&backups] { return RunLibraryFolderBackup(TLibraryPage::ScreenData, backups.path(), "Villa"); },
         QRegularExpression("^Room\\d+\\.ini$"), Files},
        {"its restore",
         [&backups] {
             return RunLibraryFolderRestore(TLibraryPage::ScreenData, backups.filePath("Villa/Villa.db"))
                    == TLibraryRestoreResult::Succeeded;
         },
         QRegularExpression("^Room\\d+\\.ini$"), Files},
        {"the designer's first copy of its shipped icons", [&icons] { return RemoveTree(icons) && PrepareDesignerFolders(); },
         QRegularExpression("^(" + shippedIcons.join('|').replace('.', "\\.") + ")$"), int(shippedIcons.size())},
        // Each picture waits beside its place, under a name of its own that holds the picture's, for the journal to
        // put it there.
        {"the designer's store of 200 icon pictures downloaded from a screen",
         [] {
             return RoomDownloadStore::StoreReceivedIcons(ScreenIconList(DownloadedIcons),
                                                          ScreenIconPictures(DownloadedIcons, 64));
         },
         QRegularExpression("^\\.?(On|Off)\\d+\\.bmp"), DownloadedIcons * 2},
    };
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy.Name);
        ForgetSyncedFiles();
        ASSERT_TRUE(copy.Copy()) << TestMessages().Messages.join('\n').toStdString();
        // A file flushed as it was written is flushed through the descriptor it was written on, before it had its
        // name: the system names it "#<inode> (deleted)" then.
        QStringList copied;
        for (const QString& flushed : SyncedFiles()) {
            EXPECT_NE(flushed, "syncfs") << "a flush of the whole file system waits for every program's writes";
            if (copy.Copied.match(QFileInfo(flushed).fileName()).hasMatch())
                copied << flushed;
        }
        EXPECT_EQ(copied.size(), copy.Count) << "not every file the copy wrote was flushed under its name, once";
        copied.removeDuplicates();
        EXPECT_EQ(copied.size(), copy.Count) << "a file was flushed twice";
    }
    EXPECT_EQ(FolderEntries(rooms).size(), Files);
    QStringList iconsThen = shippedIcons;
    for (const RoomDownloadStore::TReceivedIconPicture& picture : ScreenIconPictures(DownloadedIcons, 64))
        iconsThen << picture.Name;
    iconsThen.sort();
    EXPECT_EQ(FolderEntries(icons), iconsThen) << "every picture in its place, nothing left beside them";
}

// A model's picture chosen is on the disk before the model's row names it, and is then only put in its place: it is
// flushed once, whatever name it had then.
TEST_F(TSyncsTest, AModelsChosenPictureIsFlushedOnce)
{
    const QTemporaryDir chosen;
    ASSERT_TRUE(chosen.isValid());
    const QString picture = chosen.filePath("Photo.png");
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(picture, "PNG"));
    SetPictureChooser([picture](QWidget*, const QString&) { return picture; });
    ForgetSyncedFiles();
    const bool uploaded = UpLoadPic(PublicQuery2, nullptr, QStringLiteral("12路继电器"), QString());
    SetPictureChooser(nullptr);
    ASSERT_TRUE(uploaded) << TestMessages().Errors.join('\n').toStdString();
    const QString folder = QDir(PictureFolder()).canonicalPath();
    QStringList flushed;
    for (const QString& file : SyncedFiles())
        if (QFileInfo(file).path() == folder)
            flushed << file;
    EXPECT_EQ(flushed.size(), 1) << flushed.join(", ").toStdString();
    EXPECT_EQ(FolderEntries(PictureFolder()), QStringList{"Photo.png"});
}

TEST_F(TSyncsTest, TheSettingsASaveWritesKeyByKeyAreSavedAndFlushedOnce)
{
    const struct {
        const char* Name;
        QString File;
        std::function<bool()> Save;
    } saves[] = {
        {"the MAC editor's counter (8 keys)", UserFilePath(UserFile::LanguageChoice),
         [] { return WriteMACEditorCounter({1, 2, 3, 4, 5, 6, 7, 8}); }},
        {"a logic number's 24 blocks in the block cache", LogicBlockCachePath(),
         [] { return SaveLogicNOToCache(24, 7, 1102); }},
        {"a logic number's remark renewed in its cache", LogicRemarkCachePath(TLogicRemarkCache::LogicNumbers),
         [] {
             QString why;
             return RenewLogicRemarkInCache(TLogicRemarkCache::LogicNumbers, 7, "Hall", why);
         }},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.Name);
        // Saved before, so that the save replaces a file with its sections.
        ASSERT_TRUE(save.Save());
        TSavesOf file(save.File);
        const qint64 before = SyncCount();
        ASSERT_TRUE(save.Save());
        EXPECT_EQ(file.Count(), 1);
        EXPECT_EQ(SyncCount() - before, 1);
    }
    // A settings file the program relies on at every key keeps saving at every key.
    const QString settings = UserFilePath(QStringLiteral("Every.ini"));
    TSavesOf file(settings);
    TProfileIni ini(settings);
    for (const char* key : {"One", "Two", "Three"})
        ASSERT_TRUE(ini.WriteString("Keys", key, "1"));
    EXPECT_EQ(file.Count(), 3);
}

// Every place in the program that saves a settings file at every write (TProfileIni's default) and writes it more
// than once there (two writes, or one in a loop) is found by a search of the sources: none may, since each write would
// be a save and a flush of its own. Such work saves once, at its end (TSaving::OnFlush and Flush).
TEST(TSettingsSavesWalk, NoWorkSavesASettingsFileKeyByKey)
{
    static const QRegularExpression declared(
        QStringLiteral("^(\\s*)(?:const\\s+)?TProfileIni\\s+(\\w+)\\s*(?:\\(|=)(.*)$"));
    QStringList found;
    int settingsFiles = 0;
    QDirIterator it(QStringLiteral(TAVIX_SOURCE_DIR) + "/src", {"*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        for (qsizetype at = 0; at < lines.size(); ++at) {
            const QRegularExpressionMatch match = declared.match(lines[at]);
            if (!match.hasMatch() || match.captured(3).contains("TSaving::"))
                continue;
            ++settingsFiles;
            const QString name = match.captured(2);
            const QRegularExpression write(QStringLiteral("\\b%1\\.(WriteString|WriteInteger|WriteBool|EraseSection|"
                                                          "DeleteKey)\\(").arg(name));
            int writes = 0;
            bool inLoop = false;
            // The rest of the function: up to the brace that ends it, at the start of a line.
            for (qsizetype line = at + 1; line < lines.size() && !lines[line].startsWith('}'); ++line) {
                inLoop = inLoop || lines[line].contains(QRegularExpression("\\b(for|while)\\s*\\("));
                if (write.match(lines[line]).hasMatch() && (++writes > 1 || inLoop))
                    found << QStringLiteral("%1:%2 (%3)")
                                 .arg(QDir(TAVIX_SOURCE_DIR).relativeFilePath(path))
                                 .arg(line + 1)
                                 .arg(name);
            }
        }
    }
    EXPECT_GT(settingsFiles, 5) << "the search found no settings files: it no longer finds what it looks for";
    EXPECT_EQ(found, QStringList()) << "saves a settings file key by key";
}

TEST_F(TSyncsTest, ASettingsFileThatIsALinkStaysALink)
{
    const QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString kept = elsewhere.filePath("Default.ini");
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("[Language]\nLanguage=1\n") > 0);
    }
    const QString settings = UserFilePath(UserFile::LanguageChoice);
    QFile::remove(settings);
    ASSERT_TRUE(QFile::link(kept, settings));
    ASSERT_TRUE(WriteMACEditorCounter({1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_TRUE(TProfileIni(settings).WriteString("Language", "Language", "0"));
    EXPECT_TRUE(QFileInfo(settings).isSymLink()) << "the link became a plain file";
    const TProfileIni written(kept);
    EXPECT_EQ(written.ReadString("Language", "Language"), "0");
    EXPECT_EQ(written.ReadString("MAC", "MAC8"), "08");
    EXPECT_EQ(FolderEntries(elsewhere.path()), QStringList{"Default.ini"});
    // A link naming nothing is a file that cannot be read: never written over, and nothing made where it points.
    QFile::remove(settings);
    ASSERT_TRUE(QFile::link(elsewhere.filePath("Missing.ini"), settings));
    EXPECT_FALSE(TProfileIni(settings).WriteString("Language", "Language", "1"));
    EXPECT_TRUE(QFileInfo(settings).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("Missing.ini")));
}

} // namespace

} // namespace test_WholeFileWritesSyncs
